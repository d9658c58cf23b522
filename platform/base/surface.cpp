#include "platform/base/surface.h"

#include <algorithm>  // std::min, std::max

namespace platform {

void Surface::reset(int w, int h, int bits_per_pixel, std::uint32_t fill, bool bottom_up_rows) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  width = std::max(w, 0);
  height = std::max(h, 0);
  bpp = (bits_per_pixel == 24 || bits_per_pixel == 8) ? bits_per_pixel : 32;
  bottom_up = bottom_up_rows;
  storage.assign(std::size_t(row_bytes()) * std::size_t(height), 0);
  if (bpp == 8 && palette.empty()) {
    // A grey ramp until the owner installs its own palette.
    palette.resize(256);
    for (std::uint32_t i = 0; i < 256; ++i) palette[i] = (i << 16) | (i << 8) | i;
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) set(x, y, fill);
  dirty = RECT{0, 0, width, height};
}

void Surface::resize(int w, int h, std::uint32_t fill) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  Surface old;
  old.width = width;
  old.height = height;
  old.bpp = bpp;
  old.bottom_up = bottom_up;
  old.storage.swap(storage);
  old.palette = palette;
  reset(w, h, bpp, fill, bottom_up);
  const int cw = std::min(width, old.width);
  const int ch = std::min(height, old.height);
  const std::size_t bytes = std::size_t(cw) * std::size_t(bpp / 8);
  for (int y = 0; y < ch; ++y) std::copy_n(old.row(y), bytes, row(y));
}

std::uint8_t Surface::nearest_index(std::uint32_t rgb) const {
  int best = 0;
  long best_d = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = long((palette[i] >> 16) & 0xFF) - long((rgb >> 16) & 0xFF);
    const long dg = long((palette[i] >> 8) & 0xFF) - long((rgb >> 8) & 0xFF);
    const long db = long(palette[i] & 0xFF) - long(rgb & 0xFF);
    const long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = int(i);
      if (d == 0) break;
    }
  }
  return std::uint8_t(best);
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
