#pragma once
// A pixel surface: what every window's content and every GDI bitmap is made
// of. Windows keep their surface between paints, so pixels drawn outside a
// paint (rubber bands, reticles) stay, and GetPixel on a window DC reads them.
//
// Formats: 32 bpp (0x00RRGGBB words; window surfaces and most bitmaps),
// 24 bpp (blue, green, red bytes, rows padded to 4 bytes) and 8 bpp (palette
// indices), so that DIB sections and TBitmap scan lines are the very memory
// GDI draws into. Rows are addressed top-down through row(y) whatever the
// memory order; `stride` is the signed byte step from row y to row y + 1.

#include <cstdint>  // uint8_t, uint32_t
#include <mutex>    // per-surface lock: workers draw on their own DCs
#include <vector>   // pixel storage, palette

#include "platform/base/large_blocks.h"  // LargeBlockAllocator
#include "platform/base/types.h"

namespace platform {

struct Surface {
  int width = 0;
  int height = 0;
  int bpp = 32;                         // 32, 24 or 8
  bool bottom_up = false;               // memory order of DIBs with positive height
  std::vector<std::uint8_t, LargeBlockAllocator<std::uint8_t>> storage;  // the pixel memory
  std::vector<std::uint32_t> palette;   // 8 bpp: 0x00RRGGBB entries
  std::recursive_mutex lock;            // held while drawing into the pixels
  RECT dirty{0, 0, 0, 0};               // union of changed pixels since the last present

  Surface() = default;
  Surface(int w, int h, int bits_per_pixel = 32, std::uint32_t fill = 0x00FFFFFF, bool bottom_up_rows = false) {
    reset(w, h, bits_per_pixel, fill, bottom_up_rows);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Bytes of one row in memory (4-byte aligned for 24 and 8 bpp).
  static int row_bytes(int w, int bits_per_pixel) { return ((w * bits_per_pixel + 31) / 32) * 4; }
  int row_bytes() const { return row_bytes(width, bpp); }

  // New size and format; every pixel becomes `fill` (0x00RRGGBB).
  void reset(int w, int h, int bits_per_pixel, std::uint32_t fill = 0x00FFFFFF, bool bottom_up_rows = false);
  // New size and format, every byte zero (black; palette index 0 at 8 bpp).
  // A large surface's memory comes fresh from the system already zero, so no
  // pixel is written here: the first to write a page takes its fault (the
  // band workers of a picture made this way share that work).
  void reset_black(int w, int h, int bits_per_pixel, bool bottom_up_rows = false);
  // Same format, new size: keeps the overlapping pixels, fills the rest.
  void resize(int w, int h, std::uint32_t fill = 0x00FFFFFF);

  // Start of the top-down row y.
  std::uint8_t* row(int y) {
    const int r = bottom_up ? height - 1 - y : y;
    return storage.data() + std::size_t(r) * std::size_t(row_bytes());
  }
  const std::uint8_t* row(int y) const { return const_cast<Surface*>(this)->row(y); }
  std::uint32_t* row32(int y) { return reinterpret_cast<std::uint32_t*>(row(y)); }
  const std::uint32_t* row32(int y) const { return reinterpret_cast<const std::uint32_t*>(row(y)); }
  // Signed byte step between successive top-down rows.
  long stride() const { return bottom_up ? -long(row_bytes()) : long(row_bytes()); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Pixel access in 0x00RRGGBB whatever the format; no bounds check.
  std::uint32_t get(int x, int y) const;
  void set(int x, int y, std::uint32_t rgb);
  // Pixels x0..x0 + n - 1 of row y as 0x00RRGGBB words, and back: the
  // forms of get and set for whole runs (copies between formats move rows,
  // not a call per pixel). No bounds check.
  void read_row(int y, int x0, int n, std::uint32_t* out) const;
  void write_row(int y, int x0, int n, const std::uint32_t* in);
  // Palette index nearest to rgb (8 bpp).
  std::uint8_t nearest_index(std::uint32_t rgb) const;

  // Grows `dirty` to cover r (clipped to the surface).
  void mark_dirty(const RECT& r);
};

inline std::uint32_t Surface::get(int x, int y) const {
  const std::uint8_t* p = row(y);
  switch (bpp) {
    case 32: return reinterpret_cast<const std::uint32_t*>(p)[x] & 0x00FFFFFF;
    case 24: p += 3 * x; return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    default: {
      const std::uint8_t i = p[x];
      return i < palette.size() ? palette[i] & 0x00FFFFFF : 0;
    }
  }
}

inline void Surface::set(int x, int y, std::uint32_t rgb) {
  std::uint8_t* p = row(y);
  switch (bpp) {
    case 32: reinterpret_cast<std::uint32_t*>(p)[x] = rgb & 0x00FFFFFF; break;
    case 24: p += 3 * x; p[0] = std::uint8_t(rgb); p[1] = std::uint8_t(rgb >> 8); p[2] = std::uint8_t(rgb >> 16); break;
    default: p[x] = nearest_index(rgb); break;
  }
}

// n pixels of a 24-bit row (blue, green, red bytes) to 0x00RRGGBB words and
// back.
void read_row24(const std::uint8_t* bytes, int n, std::uint32_t* out);
void write_row24(std::uint8_t* bytes, int n, const std::uint32_t* in);

// COLORREF (0x00BBGGRR) <-> surface pixel (0x00RRGGBB).
constexpr std::uint32_t pixel_from_colorref(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF colorref_from_pixel(std::uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

}  // namespace platform
