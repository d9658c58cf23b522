#include "platform/base/surface.h"

#include <algorithm>  // std::min, std::max

namespace platform {

void Surface::resize(int w, int h, std::uint32_t fill) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  std::lock_guard<std::recursive_mutex> guard(lock);
  std::vector<std::uint32_t> next(std::size_t(w) * std::size_t(h), fill);
  const int cw = std::min(w, width);
  const int ch = std::min(h, height);
  for (int y = 0; y < ch; ++y)
    std::copy_n(pixels.data() + std::size_t(y) * std::size_t(width), cw, next.data() + std::size_t(y) * std::size_t(w));
  pixels.swap(next);
  width = w;
  height = h;
  dirty = RECT{0, 0, w, h};
}

void Surface::mark_dirty(const RECT& r) {
  RECT c{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, width),
         std::min<LONG>(r.bottom, height)};
  if (c.left >= c.right || c.top >= c.bottom) return;
  if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) {
    dirty = c;
    return;
  }
  dirty.left = std::min(dirty.left, c.left);
  dirty.top = std::min(dirty.top, c.top);
  dirty.right = std::max(dirty.right, c.right);
  dirty.bottom = std::max(dirty.bottom, c.bottom);
}

}  // namespace platform
