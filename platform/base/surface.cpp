#include "platform/base/surface.h"

#include <algorithm>  // std::min, std::max
#include <cstring>    // memcpy
#include <vector>     // one row of the fill

namespace platform {

namespace {

// Size, format and row order of `s`; an 8-bit surface without a palette
// gets a grey ramp until the owner installs its own.
void set_format(Surface& s, int w, int h, int bits_per_pixel, bool bottom_up_rows) {
  s.width = std::max(w, 0);
  s.height = std::max(h, 0);
  s.bpp = (bits_per_pixel == 24 || bits_per_pixel == 8) ? bits_per_pixel : 32;
  s.bottom_up = bottom_up_rows;
  if (s.bpp == 8 && s.palette.empty()) {
    s.palette.resize(256);
    for (std::uint32_t i = 0; i < 256; ++i) s.palette[i] = (i << 16) | (i << 8) | i;
  }
}

}  // namespace

void Surface::reset(int w, int h, int bits_per_pixel, std::uint32_t fill, bool bottom_up_rows) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  set_format(*this, w, h, bits_per_pixel, bottom_up_rows);
  // One row is made (its padding zero) and copied to every row, each byte
  // written once: a window-sized bitmap was a call per pixel after a first
  // pass of zeros.
  const std::size_t rb = std::size_t(row_bytes());
  std::vector<std::uint8_t> modele(rb, 0);
  const std::uint32_t v = fill & 0x00FFFFFF;
  for (int x = 0; x < width; ++x) switch (bpp) {
      case 32: std::memcpy(&modele[std::size_t(x) * 4], &v, 4); break;
      case 24:
        modele[std::size_t(x) * 3] = std::uint8_t(v);
        modele[std::size_t(x) * 3 + 1] = std::uint8_t(v >> 8);
        modele[std::size_t(x) * 3 + 2] = std::uint8_t(v >> 16);
        break;
      default: modele[std::size_t(x)] = x == 0 ? nearest_index(v) : modele[0]; break;
    }
  const std::size_t n = rb * std::size_t(height);
  storage.clear();
  if (storage.capacity() < n) {
    storage.shrink_to_fit();  // the old memory goes before the new is asked for
    storage.reserve(n);
  }
  for (int y = 0; y < height; ++y) storage.insert(storage.end(), modele.begin(), modele.end());
  dirty = RECT{0, 0, width, height};
}

void Surface::reset_black(int w, int h, int bits_per_pixel, bool bottom_up_rows) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  set_format(*this, w, h, bits_per_pixel, bottom_up_rows);
  const std::size_t n = std::size_t(row_bytes()) * std::size_t(height);
  // Old memory goes first (it would not read as zeros), then a fresh block
  // sized without a write: only a small one, from the heap, is cleared.
  decltype(storage)().swap(storage);
  storage.resize(n);
  if (n < kLargeBlockThreshold) std::fill(storage.begin(), storage.end(), std::uint8_t(0));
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

// Four pixels are three words of a 24-bit row: loaded and stored a word at
// a time (byte by byte, each store could be the next pixel's source, and
// the compiler read every pixel again).
void read_row24(const std::uint8_t* p, int n, std::uint32_t* out) {
  int i = 0;
  for (; i + 4 <= n; i += 4, p += 12) {
    std::uint64_t bas;
    std::uint32_t haut;
    std::memcpy(&bas, p, 8);
    std::memcpy(&haut, p + 8, 4);
    out[i] = std::uint32_t(bas) & 0xFFFFFF;
    out[i + 1] = std::uint32_t(bas >> 24) & 0xFFFFFF;
    out[i + 2] = std::uint32_t(bas >> 48) | ((haut & 0xFF) << 16);
    out[i + 3] = haut >> 8;
  }
  for (; i < n; ++i, p += 3) out[i] = (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

void write_row24(std::uint8_t* p, int n, const std::uint32_t* in) {
  int i = 0;
  for (; i + 4 <= n; i += 4, p += 12) {
    // Built in registers: words put together in memory and read back wider
    // stall the store forwarding.
    const std::uint64_t a = in[i] & 0xFFFFFF, b = in[i + 1] & 0xFFFFFF, c = in[i + 2] & 0xFFFFFF, d = in[i + 3];
    const std::uint64_t bas = a | (b << 24) | (c << 48);
    const std::uint32_t haut = std::uint32_t(c >> 16) | (d << 8);
    std::memcpy(p, &bas, 8);
    std::memcpy(p + 8, &haut, 4);
  }
  for (; i < n; ++i, p += 3) {
    const std::uint32_t v = in[i];
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
  }
}

void Surface::read_row(int y, int x0, int n, std::uint32_t* out) const {
  const std::uint8_t* p = row(y);
  switch (bpp) {
    case 32: {
      const std::uint32_t* w = reinterpret_cast<const std::uint32_t*>(p) + x0;
      for (int i = 0; i < n; ++i) out[i] = w[i] & 0x00FFFFFF;
      break;
    }
    case 24: read_row24(p + std::size_t(x0) * 3, n, out); break;
    default:
      for (int i = 0; i < n; ++i) out[i] = get(x0 + i, y);
      break;
  }
}

void Surface::write_row(int y, int x0, int n, const std::uint32_t* in) {
  std::uint8_t* p = row(y);
  switch (bpp) {
    case 32: {
      std::uint32_t* w = reinterpret_cast<std::uint32_t*>(p) + x0;
      for (int i = 0; i < n; ++i) w[i] = in[i] & 0x00FFFFFF;
      break;
    }
    case 24: write_row24(p + std::size_t(x0) * 3, n, in); break;
    default:
      for (int i = 0; i < n; ++i) set(x0 + i, y, in[i]);
      break;
  }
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
