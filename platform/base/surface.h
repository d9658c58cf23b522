#pragma once
// A 32-bit pixel surface: what every window's content and every GDI bitmap
// is made of. Pixels are 0x00RRGGBB, rows top-down, stride in pixels.
// Windows keep their surface between paints, so pixels drawn outside a paint
// (rubber bands, reticles) stay, and GetPixel on a window DC reads them back.

#include <cstdint>  // uint32_t
#include <mutex>    // per-surface lock: workers draw on their own DCs
#include <vector>   // pixel storage

#include "platform/base/types.h"

namespace platform {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height, 0x00RRGGBB
  std::recursive_mutex lock;           // held while drawing into the pixels
  RECT dirty{0, 0, 0, 0};              // union of changed pixels since the last present

  Surface() = default;
  Surface(int w, int h, std::uint32_t fill = 0x00FFFFFF) { resize(w, h, fill); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Keeps the overlapping pixels, fills the rest.
  void resize(int w, int h, std::uint32_t fill = 0x00FFFFFF);
  std::uint32_t* row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
  const std::uint32_t* row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Grows `dirty` to cover r (clipped to the surface).
  void mark_dirty(const RECT& r);
};

// COLORREF (0x00BBGGRR) <-> surface pixel (0x00RRGGBB).
constexpr std::uint32_t pixel_from_colorref(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF colorref_from_pixel(std::uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

}  // namespace platform
