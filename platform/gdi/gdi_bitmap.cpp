// Bitmaps and DIBs: CreateBitmap, CreateCompatibleBitmap, CreateDIBSection,
// GetDIBits/SetDIBits and the DIB blits, colour tables.
//
// A DIB is read and written through DibLayout, which knows its rows
// (bottom-up for a positive height, each padded to 4 bytes), its colour
// table and its pixel format (1, 4, 8, 16, 24 or 32 bits; BI_RGB or
// BI_BITFIELDS).

#include <algorithm>  // std::min, std::max
#include <cstdlib>    // std::abs
#include <cstring>    // memcpy, memset
#include <mutex>      // surface locks

#include "platform/base/picture_size.h"  // within_picture_budget
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/metafile.h"

namespace platform {

namespace {

// Describes a caller's DIB without owning its pixels: parse() fills every field from the header,
// and the reading methods then work on a row pointer the caller has already located. Colours come
// out as 0x00RRGGBB whatever the source depth. Nothing here checks that the pixel memory is as
// large as the header implies, so that stays a precondition on the caller.
struct DibLayout {
  int width = 0;
  int height = 0;  // rows, always positive
  int bpp = 0;
  bool bottom_up = true;
  int stride = 0;  // bytes per row
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits
  // Position of the lowest set bit and count of contiguous set bits of each mask. The 5-5-5 red
  // mask 0x7C00 gives shift 10 and width 5.
  int shifts[3] = {0, 0, 0};
  int widths[3] = {8, 8, 8};

  // Reads the header; false for what GDI would reject or this layer cannot read.
  bool parse(const BITMAPINFO* info, UINT usage, const DcState* dc) {
    if (!info) return false;
    const BITMAPINFOHEADER& hd = info->bmiHeader;
    if (hd.biSize < sizeof(BITMAPINFOHEADER) || hd.biWidth <= 0 || hd.biHeight == 0 || hd.biPlanes != 1) return false;
    // Bounding the height on both sides before it is negated below matters: the most negative LONG
    // has no positive counterpart.
    if (hd.biWidth > 1 << 16 || hd.biHeight > 1 << 16 || hd.biHeight < -(1 << 16)) return false;
    if (!platform::codecs::within_picture_budget(hd.biWidth, hd.biHeight < 0 ? -std::int64_t(hd.biHeight) : hd.biHeight)) return false;
    width = hd.biWidth;
    height = hd.biHeight < 0 ? -hd.biHeight : hd.biHeight;
    bottom_up = hd.biHeight > 0;
    bpp = hd.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    stride = Surface::row_bytes(width, bpp);
    // The table is located from the size the header states, not from bmiColors, so a header longer
    // than BITMAPINFOHEADER is stepped over whole.
    const auto* table = reinterpret_cast<const std::uint8_t*>(info) + hd.biSize;
    if (hd.biCompression == BI_BITFIELDS) {
      if (bpp != 16 && bpp != 32) return false;
      std::memcpy(masks, table, sizeof(masks));
    } else if (hd.biCompression == BI_RGB) {
      // BI_RGB carries no masks, so the standard ones are filled in here: 5-5-5 for 16 bits, eight
      // bits per channel for 32.
      if (bpp == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
      if (bpp == 32) masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    } else {
      return false;  // run-length encoded DIBs are not used by the program
    }
    for (int c = 0; c < 3; ++c) {
      if (bpp != 16 && bpp != 32) break;
      // An empty mask has no lowest set bit, and the search just below would never end on it.
      if (masks[c] == 0) return false;
      int s = 0;
      while (!((masks[c] >> s) & 1)) ++s;
      // The bound of 32 stops the count for a mask that reaches bit 31, where a further shift
      // would be undefined.
      int w = 0;
      while (s + w < 32 && ((masks[c] >> (s + w)) & 1)) ++w;
      shifts[c] = s;
      widths[c] = w;
    }
    if (bpp <= 8) {
      // Zero in biClrUsed means a full table. Other counts are capped at what the depth can index:
      // for 8 bits, 16 stays 16 and 300 becomes 256.
      const int n = hd.biClrUsed ? int(std::min<DWORD>(hd.biClrUsed, 1u << bpp)) : 1 << bpp;
      palette.resize(std::size_t(n));
      for (int i = 0; i < n; ++i) {
        if (usage == DIB_PAL_COLORS) {
          // WORD indices into the DC's logical palette.
          const WORD idx = reinterpret_cast<const WORD*>(table)[i];
          const GdiPalette* pal = dc && dc->palette ? dc->palette.get() : nullptr;
          // An index past the logical palette, or a DC without one, gives black instead of failing
          // the parse.
          const PALETTEENTRY e = pal && idx < pal->entries.size() ? pal->entries[idx] : PALETTEENTRY{};
          palette[std::size_t(i)] = (std::uint32_t(e.peRed) << 16) | (std::uint32_t(e.peGreen) << 8) | e.peBlue;
        } else {
          // RGBQUAD entries are stored blue, green, red, reserved, hence the reversed byte order.
          const std::uint8_t* q = table + 4 * i;
          palette[std::size_t(i)] = (std::uint32_t(q[2]) << 16) | (std::uint32_t(q[1]) << 8) | q[0];
        }
      }
    }
    return true;
  }

  // Memory offset of image row y (top-down).
  std::size_t row_offset(int y) const { return std::size_t(bottom_up ? height - 1 - y : y) * std::size_t(stride); }

  // Packed formats put the leftmost pixel in the high bits. With 4 bits, a byte 0x3A holds 3 for x
  // = 0 and 10 for x = 1; with 1 bit, x = 9 is bit 6 of the second byte.
  int index_at(const std::uint8_t* row, int x) const {
    switch (bpp) {
      case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
      case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
      default: return row[x];
    }
  }

  // Extracts channel c of a raw 16 or 32-bit pixel and scales it to 0..255. A 5-bit value of 16
  // gives (16 * 255 + 15) / 31 = 132, rounded to nearest, and 31 gives exactly 255.
  std::uint32_t channel(std::uint32_t v, int c) const {
    const std::uint32_t raw = (v & masks[c]) >> shifts[c];
    // Wide channels keep their top eight bits: a 10-bit 1023 is shifted right by 2 and gives 255.
    if (widths[c] >= 8) return (raw >> (widths[c] - 8)) & 0xFF;
    // Widen short channels so that full scale stays 255.
    const std::uint32_t max = (1u << widths[c]) - 1;
    return max ? (raw * 255 + max / 2) / max : 0;
  }

  // The first n pixels of a row, 0x00RRGGBB: 24-bit rows and 32-bit rows of
  // the usual masks are read by bytes, the other formats pixel by pixel.
  void read_row(const std::uint8_t* row, int n, std::uint32_t* out) const {
    if (bpp == 24) {
      read_row24(row, n, out);
      return;
    }
    // With these masks a little-endian pixel is already 0x00RRGGBB once its top byte is cleared,
    // so the per-channel work can be skipped.
    if (bpp == 32 && masks[0] == 0xFF0000 && masks[1] == 0x00FF00 && masks[2] == 0x0000FF) {
      for (int x = 0; x < n; ++x) {
        std::uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        out[x] = v & 0x00FFFFFF;
      }
      return;
    }
    for (int x = 0; x < n; ++x) out[x] = pixel(row, x);
  }

  // Reads one pixel of any supported depth. x is not checked against the width, so callers clip it
  // first.
  std::uint32_t pixel(const std::uint8_t* row, int x) const {
    switch (bpp) {
      case 24: {
        const std::uint8_t* p = row + 3 * x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
      }
      case 16:
      case 32: {
        std::uint32_t v = 0;
        if (bpp == 16) {
          std::uint16_t w;
          // memcpy is used because the caller's row pointer need not be aligned for a 16-bit read.
          std::memcpy(&w, row + 2 * x, 2);
          v = w;
        } else {
          std::memcpy(&v, row + 4 * x, 4);
        }
        return (channel(v, 0) << 16) | (channel(v, 1) << 8) | channel(v, 2);
      }
      default: {
        const int i = index_at(row, x);
        // A table cut short by biClrUsed can leave indices without an entry; they read as black.
        return i < int(palette.size()) ? palette[std::size_t(i)] : 0;
      }
    }
  }
};

// The colour table GetDIBits answers for 8-bit requests of true-colour
// bitmaps: a 6 x 6 x 6 cube and a ramp of 40 greys.
std::vector<std::uint32_t> halftone_palette() {
  std::vector<std::uint32_t> p;
  // Blue varies fastest, so a cube colour sits at 36r + 6g + b: r = 1, g = 2, b = 3 is entry 51,
  // colour 0x336699. The 216 cube entries and 40 greys together fill the 256 an 8-bit index can
  // reach.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) p.push_back(std::uint32_t(r * 51) << 16 | std::uint32_t(g * 51) << 8 | std::uint32_t(b * 51));
  for (int i = 0; i < 40; ++i) {
    // Spreads the greys over the full range with truncation: i = 1 gives 6, i = 39 gives 255.
    const std::uint32_t v = std::uint32_t(i * 255 / 39);
    p.push_back(v << 16 | v << 8 | v);
  }
  return p;
}

// Takes ownership of the surface and registers the bitmap for a handle. The two flags steer later
// calls: `dib` is what the colour table functions require, and `mono` marks a surface whose bytes
// are only 0 or 1 and which is reported as 1 bit deep.
HBITMAP new_bitmap(std::unique_ptr<Surface> s, bool dib, bool mono) {
  auto b = std::make_shared<GdiBitmap>();
  b->surface = std::move(s);
  b->dib_section = dib;
  b->mono = mono;
  return static_cast<HBITMAP>(register_object(b));
}

// Monochrome pixels are stored one per byte, as indices into a black and white palette, so other
// code can test row(y)[x] directly. Packing to real bits happens only when pixels are handed out.
std::unique_ptr<Surface> mono_surface(int w, int h) {
  auto s = std::make_unique<Surface>();
  s->palette = {0x000000, 0xFFFFFF};
  s->reset(w, h, 8, 0x000000);
  return s;
}

}  // namespace

HBITMAP create_bitmap_surface(int w, int h, int bpp, bool bottom_up, std::uint32_t fill) {
  if (w <= 0 || h <= 0 || (bpp != 32 && bpp != 24 && bpp != 8)) return nullptr;
  if (!platform::codecs::within_picture_budget(w, h)) return nullptr;
  // A black one writes no pixel: a large picture's fresh memory reads as
  // zeros, and whoever writes a page first takes its fault.
  auto s = std::make_unique<Surface>();
  // The top byte of the fill is not part of the colour, so 0xFF000000 also counts as black.
  if ((fill & 0x00FFFFFF) == 0)
    s->reset_black(w, h, bpp, bottom_up);
  else
    s->reset(w, h, bpp, fill, bottom_up);
  return new_bitmap(std::move(s), true, false);
}

// A whole DIB as a 32-bit top-down surface (StretchDIBits, SetDIBitsToDevice).
// `first_scan`/`scans` say which scan lines `bits` holds (counted as GDI
// counts them: from the bottom for bottom-up DIBs).
static std::unique_ptr<Surface> surface_from_dib(const DibLayout& L, const void* bits, int first_scan, int scans) {
  auto s = std::make_unique<Surface>(L.width, L.height, 32, 0);
  const auto* base = static_cast<const std::uint8_t*>(bits);
  // `bits` begins at first_scan, not at scan 0, so the memory offset is relative while the image
  // row is absolute. For a bottom-up DIB 100 rows high with first_scan 20, the first row in memory
  // lands on image row 79.
  for (int j = first_scan; j < first_scan + scans && j < L.height; ++j) {
    if (j < 0) continue;
    const int y = L.bottom_up ? L.height - 1 - j : j;
    const std::uint8_t* row = base + std::size_t(j - first_scan) * std::size_t(L.stride);
    std::uint32_t* out = s->row32(y);
    for (int x = 0; x < L.width; ++x) out[x] = L.pixel(row, x);
  }
  return s;
}

}  // namespace platform

using namespace platform;

// Device-dependent pixels are given top row first. A zero side yields a 1 x 1 monochrome bitmap
// instead of a failure, and null bits leave the bitmap black.
HBITMAP CreateBitmap(int w, int h, UINT planes, UINT bits_per_pixel, const void* bits) {
  if (w < 0 || h < 0 || planes != 1) return nullptr;
  if (w == 0 || h == 0) return new_bitmap(mono_surface(1, 1), false, true);
  // No bitmap past the memory of a picture (its sides within 2^16 too).
  if (w > 1 << 16 || h > 1 << 16 || !platform::codecs::within_picture_budget(w, h)) return nullptr;
  // The row size computed next rounds up to whole 16-bit words: 10 pixels of 1 bit take 2 bytes,
  // and 3 pixels of 24 bits take 10 rather than 9.
  const auto* src = static_cast<const std::uint8_t*>(bits);
  // Rows of device-dependent bitmaps are aligned on 16 bits.
  const std::size_t stride = std::size_t(((w * int(bits_per_pixel) + 15) / 16) * 2);
  switch (bits_per_pixel) {
    case 1: {
      auto s = mono_surface(w, h);
      if (src)
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) s->row(y)[x] = (src[std::size_t(y) * stride + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1;
      return new_bitmap(std::move(s), false, true);
    }
    case 8:
    case 24:
    case 32: {
      auto s = std::make_unique<Surface>(w, h, int(bits_per_pixel), 0);
      // Copied row by row because the source stride need not match the surface's own.
      if (src)
        for (int y = 0; y < h; ++y) std::memcpy(s->row(y), src + std::size_t(y) * stride, std::size_t(w) * (bits_per_pixel / 8));
      // Clears the unused top byte, so stored 32-bit pixels are plain 0x00RRGGBB.
      if (bits_per_pixel == 32)
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) s->row32(y)[x] &= 0x00FFFFFF;
      return new_bitmap(std::move(s), false, false);
    }
    default: return nullptr;
  }
}

HBITMAP CreateCompatibleBitmap(HDC dc, int w, int h) {
  // A null DC is accepted, while a non-null handle that does not resolve is refused.
  if (dc && !lookup_dc(dc)) return nullptr;
  if (w < 0 || h < 0) return nullptr;
  if (w == 0 || h == 0) return new_bitmap(mono_surface(1, 1), false, true);
  if (w > 1 << 16 || h > 1 << 16 || !platform::codecs::within_picture_budget(w, h)) return nullptr;
  // Always true colour: every display DC here is 32 bits deep. Black, as
  // create_bitmap_surface makes it: no pixel written (a paint's back buffer
  // was written whole twice, here and by the paint's background).
  auto s = std::make_unique<Surface>();
  s->reset_black(w, h, 32, false);
  return new_bitmap(std::move(s), false, false);
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  // Cleared before any check, so every failing path leaves the caller with a null pointer.
  if (bits) *bits = nullptr;
  if (section) return nullptr;  // file-mapped sections are not supported
  std::shared_ptr<DcState> dc = hdc ? lookup_dc(hdc) : nullptr;
  DibLayout L;
  if (!L.parse(info, usage, dc.get())) return nullptr;
  // The caller writes straight into the surface's storage, so only depths the surface keeps in
  // that same form can be offered; 1, 4 and 16 bits would need a conversion step.
  if (L.bpp != 8 && L.bpp != 24 && L.bpp != 32) return nullptr;
  // Explicit masks are accepted only when they describe the layout the surface already uses.
  if (L.bpp == 32 && info->bmiHeader.biCompression == BI_BITFIELDS &&
      (L.masks[0] != 0xFF0000 || L.masks[1] != 0xFF00 || L.masks[2] != 0xFF))
    return nullptr;
  auto s = std::make_unique<Surface>();
  if (L.bpp == 8) {
    s->palette = L.palette;
    // Padded with black to 256 entries, so every possible byte value has a colour and
    // SetDIBColorTable can reach all of them.
    s->palette.resize(256, 0);
  }
  // The row order follows the header's sign, since the caller addresses this memory by the DIB's
  // own convention.
  s->reset(L.width, L.height, L.bpp, 0, L.bottom_up);
  std::fill(s->storage.begin(), s->storage.end(), 0);
  // Taken before the surface pointer is moved away. The move transfers ownership of the Surface
  // object without relocating its storage, so the address remains good while the bitmap lives.
  void* mem = s->storage.data();
  HBITMAP h = new_bitmap(std::move(s), true, false);
  if (h && bits) *bits = mem;
  return h;
}

// Works in three modes. Null bits with a zero bit count describes the bitmap; null bits with a
// format fills in the image size and colour table; otherwise scan lines are converted and their
// number returned.
int GetDIBits(HDC hdc, HBITMAP hbmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  auto bmp = lookup_bitmap(hbmp);
  if (!bmp || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  if (hdc && !lookup_dc(hdc)) return 0;
  Surface& s = *bmp->surface;
  std::lock_guard<std::recursive_mutex> lk(s.lock);
  BITMAPINFOHEADER& hd = info->bmiHeader;
  if (!bits && hd.biBitCount == 0) {
    // Describe the bitmap itself.
    hd.biWidth = s.width;
    hd.biHeight = s.height;
    hd.biPlanes = 1;
    // A monochrome bitmap reports 1 bit although its surface stores a byte per pixel.
    hd.biBitCount = WORD(bmp->mono ? 1 : s.bpp);
    hd.biCompression = BI_RGB;
    hd.biSizeImage = DWORD(Surface::row_bytes(s.width, hd.biBitCount)) * DWORD(s.height);
    hd.biClrUsed = 0;
    return 1;
  }
  const int bpp = hd.biBitCount;
  if ((bpp != 1 && bpp != 8 && bpp != 24 && bpp != 32) || (hd.biCompression != BI_RGB && hd.biCompression != BI_BITFIELDS))
    return 0;
  if (hd.biWidth <= 0 || hd.biHeight == 0) return 0;
  const int width = hd.biWidth, height = hd.biHeight < 0 ? -hd.biHeight : hd.biHeight;
  const bool bottom_up = hd.biHeight > 0;
  const int stride = Surface::row_bytes(width, bpp);
  hd.biSizeImage = DWORD(stride) * DWORD(height);
  // Colour table for indexed requests.
  std::vector<std::uint32_t> table;
  if (bpp == 1) table = {0x000000, 0xFFFFFF};
  if (bpp == 8) {
    // An 8-bit bitmap answers with its own colours; deeper and monochrome ones are matched to the
    // fixed halftone table.
    table = s.bpp == 8 && !bmp->mono ? s.palette : halftone_palette();
    table.resize(256, 0);
  }
  if (bpp <= 8 && usage == DIB_RGB_COLORS) {
    auto* q = reinterpret_cast<std::uint8_t*>(info->bmiColors);
    // The caller's BITMAPINFO must have room for the whole table: 2 entries for 1 bit, 256 for 8
    // bits, whatever biClrUsed says.
    for (std::size_t i = 0; i < table.size(); ++i) {
      q[4 * i] = std::uint8_t(table[i]);
      q[4 * i + 1] = std::uint8_t(table[i] >> 8);
      q[4 * i + 2] = std::uint8_t(table[i] >> 16);
      q[4 * i + 3] = 0;
    }
  }
  if (bpp == 32 && hd.biCompression == BI_BITFIELDS) {
    const DWORD m[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    std::memcpy(info->bmiColors, m, sizeof(m));
  }
  if (!bits) return 1;
  Surface lookup;  // nearest-colour search over the requested table
  if (bpp == 8) {
    lookup.palette = table;
  }
  auto* out = static_cast<std::uint8_t*>(bits);
  int copied = 0;
  // j counts scan lines of the requested DIB, while output starts at the beginning of `bits`,
  // whatever `start` is.
  for (UINT j = start; j < start + lines && j < UINT(height); ++j) {
    const int y = bottom_up ? height - 1 - int(j) : int(j);
    std::uint8_t* row = out + std::size_t(j - start) * std::size_t(stride);
    // Zeroing first covers the padding and any columns beyond the bitmap, and the 1-bit case below
    // depends on it because it only sets bits.
    std::memset(row, 0, std::size_t(stride));
    ++copied;
    // Rows below the bitmap stay zero but are counted as copied.
    if (y >= s.height) continue;
    const int w = std::min(width, s.width);
    // Indices are copied as they are when both sides share the palette. A colour search could
    // replace an index by another entry of equal colour.
    const bool same_indices = bpp == 8 && s.bpp == 8 && !bmp->mono;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = s.get(x, y);
      switch (bpp) {
        case 32: {
          const std::uint32_t px = v & 0x00FFFFFF;
          std::memcpy(row + 4 * x, &px, 4);
          break;
        }
        case 24:
          row[3 * x] = std::uint8_t(v);
          row[3 * x + 1] = std::uint8_t(v >> 8);
          row[3 * x + 2] = std::uint8_t(v >> 16);
          break;
        case 8: row[x] = same_indices ? s.row(y)[x] : lookup.nearest_index(v); break;
        default: {
          // 1 bit: light pixels are 1 (white).
          const int lum = int((v >> 16) & 0xFF) * 30 + int((v >> 8) & 0xFF) * 59 + int(v & 0xFF) * 11;
          // The weights add up to 100, so the threshold is a luminance of 128. Pure green scores
          // 255 * 59 = 15045 and becomes white; pure red scores 7650 and becomes black. Monochrome
          // sources skip this and keep their stored bit.
          if (bmp->mono ? s.row(y)[x] != 0 : lum >= 128 * 100) row[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
          break;
        }
      }
    }
  }
  return copied;
}

int SetDIBits(HDC hdc, HBITMAP hbmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  auto bmp = lookup_bitmap(hbmp);
  if (!bmp || !bits) return 0;
  std::shared_ptr<DcState> dc = hdc ? lookup_dc(hdc) : nullptr;
  DibLayout L;
  if (!L.parse(info, usage, dc.get())) return 0;
  Surface& s = *bmp->surface;
  std::lock_guard<std::recursive_mutex> lk(s.lock);
  const auto* base = static_cast<const std::uint8_t*>(bits);
  const int w = std::min(L.width, s.width);
  // Raw indices may be copied only if the DIB's table matches the start of the surface's palette.
  // The size test must come first, since std::equal would otherwise read past the shorter palette.
  const bool same_indices = L.bpp == 8 && s.bpp == 8 && !bmp->mono && L.palette.size() <= s.palette.size() &&
                            std::equal(L.palette.begin(), L.palette.end(), s.palette.begin());
  int done = 0;
  std::vector<std::uint32_t> ligne;  // one row converted, for surfaces other than 32-bit
  for (UINT j = start; j < start + lines && j < UINT(L.height); ++j) {
    // Counted before the clipping test, so the result is the number of scan lines consumed,
    // including those that fall below the bitmap.
    ++done;
    const int y = L.bottom_up ? L.height - 1 - int(j) : int(j);
    if (y >= s.height) continue;
    const std::uint8_t* row = base + std::size_t(j - start) * std::size_t(L.stride);
    if (same_indices) {
      std::memcpy(s.row(y), row, std::size_t(w));
      continue;
    }
    // Tested ahead of the depth cases because a monochrome surface also has 8 bits per pixel and
    // must receive only 0 or 1.
    if (bmp->mono) {
      // Light pixels become white (1), the others black (0).
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = L.pixel(row, x);
        const int lum = int((v >> 16) & 0xFF) * 30 + int((v >> 8) & 0xFF) * 59 + int(v & 0xFF) * 11;
        s.row(y)[x] = lum >= 128 * 100 ? 1 : 0;
      }
      continue;
    }
    if (s.bpp == 32) {
      // A 32-bit surface row has the same pixel form as read_row's output, so it is filled without
      // an intermediate buffer.
      L.read_row(row, w, s.row32(y));
    } else if (s.bpp == 24 && L.bpp == 24) {
      std::memcpy(s.row(y), row, std::size_t(w) * 3);
    } else {
      ligne.resize(std::size_t(w));
      L.read_row(row, w, ligne.data());
      // write_row takes the converted colours and stores them in the surface's own format.
      s.write_row(y, 0, w, ligne.data());
    }
  }
  s.mark_dirty(RECT{0, 0, s.width, s.height});
  return done;
}

int StretchDIBits(HDC hdc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (auto* mf = platform::metafile_of(hdc))
    mf->StretchDIBits(xd, yd, wd, hd, xs, ys, ws, hs, bits, info, usage, rop);
  auto dc = lookup_dc(hdc);
  if (!dc) return 0;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  // Raster operations that ignore the source are run before `bits` is examined, so null bits are
  // valid for them.
  if (!rop3_uses_source(rop)) return blit(*dc, xd, yd, wd, hd, nullptr, rop) ? std::abs(hs) : 0;
  if (!bits) return 0;
  DibLayout L;
  if (!L.parse(info, usage, dc.get())) return 0;
  auto img = surface_from_dib(L, bits, 0, L.height);
  BlitSource src;
  // `src` only borrows the converted image, so `img` has to outlive the blit.
  src.pixels = img.get();
  // The source origin of a bottom-up DIB is its lower-left corner.
  src.x = xs;
  src.w = ws;
  // Turns a lower-left origin into the top row of the converted image. With height 100, ys = 10
  // and hs = 20, the source starts at row 70 and covers rows 70 to 89.
  src.y = L.bottom_up ? L.height - ys - hs : ys;
  src.h = hs;
  if (L.bottom_up && hs < 0) src.y = L.height - ys, src.h = hs;
  return blit(*dc, xd, yd, wd, hd, &src, rop) ? L.height : 0;
}

int SetDIBitsToDevice(HDC hdc, int xd, int yd, DWORD w, DWORD h, int xs, int ys, UINT start, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
  auto dc = lookup_dc(hdc);
  if (!dc || !bits) return 0;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  DibLayout L;
  if (!L.parse(info, usage, dc.get())) return 0;
  auto img = surface_from_dib(L, bits, int(start), int(lines));
  BlitSource src;
  src.pixels = img.get();
  src.x = xs;
  src.w = int(w);
  src.y = L.bottom_up ? L.height - ys - int(h) : ys;
  src.h = int(h);
  // One device pixel per DIB pixel whatever the mapping: the size is in
  // device units, the origin in logical ones.
  const POINT o = lp_to_dp(*dc, POINT{xd, yd});
  // Copies only the DcAttrs part of the DC. The origin has to be converted before this point,
  // while the caller's mapping is still in force.
  DcAttrs saved = *dc;
  dc->map_mode = MM_TEXT;
  dc->window_org = POINT{0, 0};
  dc->viewport_org = POINT{0, 0};
  // Equal extents and zero origins make logical and device units the same, so the blit takes `o`
  // and the size unscaled.
  dc->window_ext = dc->viewport_ext = SIZE{1, 1};
  const BOOL ok = blit(*dc, o.x, o.y, int(w), int(h), &src, SRCCOPY);
  // Restored through the base class, whether or not the blit succeeded, leaving the other DC state
  // untouched.
  static_cast<DcAttrs&>(*dc) = saved;
  return ok ? int(std::min<UINT>(lines, UINT(L.height))) : 0;
}

namespace {

// Finds the 8-bit DIB section selected into a memory DC, or null for anything else. The DC lock is
// released on return; the shared pointers keep the DC and bitmap alive for the caller.
std::shared_ptr<GdiBitmap> dib_of_dc(HDC hdc, std::shared_ptr<DcState>& dc) {
  dc = lookup_dc(hdc);
  if (!dc) return nullptr;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  if (dc->kind != DcKind::Memory || !dc->bitmap || !dc->bitmap->dib_section || dc->bitmap->surface->bpp != 8) return nullptr;
  return dc->bitmap;
}

}  // namespace

UINT GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors) {
  std::shared_ptr<DcState> dc;
  auto bmp = dib_of_dc(hdc, dc);
  if (!bmp || !colors) return 0;
  const Surface& s = *bmp->surface;
  UINT n = 0;
  // Stops at the end of the palette or the count, whichever comes first: with 256 entries, start
  // 250 and count 10 return 6. A start past the end returns 0.
  for (UINT i = start; i < s.palette.size() && n < count; ++i, ++n)
    colors[n] = RGBQUAD{BYTE(s.palette[i]), BYTE(s.palette[i] >> 8), BYTE(s.palette[i] >> 16), 0};
  return n;
}

UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors) {
  std::shared_ptr<DcState> dc;
  auto bmp = dib_of_dc(hdc, dc);
  if (!bmp || !colors) return 0;
  Surface& s = *bmp->surface;
  std::lock_guard<std::recursive_mutex> lk(s.lock);
  UINT n = 0;
  for (UINT i = start; i < s.palette.size() && n < count; ++i, ++n)
    s.palette[i] = (std::uint32_t(colors[n].rgbRed) << 16) | (std::uint32_t(colors[n].rgbGreen) << 8) | colors[n].rgbBlue;
  // The stored indices do not change, but the colours they stand for do, so the whole surface is
  // marked.
  s.mark_dirty(RECT{0, 0, s.width, s.height});
  return n;
}

// Returns rows top first, packed to 16-bit alignment as CreateBitmap takes them. A null `out` asks
// for the full size, and `bytes` does not limit that answer.
LONG GetBitmapBits(HBITMAP hbmp, LONG bytes, void* out) {
  auto bmp = lookup_bitmap(hbmp);
  if (!bmp || bytes < 0) return 0;
  const Surface& s = *bmp->surface;
  const int bpp = bmp->mono ? 1 : s.bpp;
  const std::size_t stride = std::size_t(((s.width * bpp + 15) / 16) * 2);
  const std::size_t total = stride * std::size_t(s.height);
  if (!out) return LONG(total);
  std::lock_guard<std::recursive_mutex> lk(bmp->surface->lock);
  // The complete image is built here first, so a small `bytes` can cut it at any point, even
  // within a row.
  std::vector<std::uint8_t> buf(total, 0);
  for (int y = 0; y < s.height; ++y) {
    std::uint8_t* row = buf.data() + std::size_t(y) * stride;
    // Packs the stored 0 or 1 bytes back into bits, leftmost pixel in the high bit.
    if (bmp->mono) {
      for (int x = 0; x < s.width; ++x)
        if (s.row(y)[x]) row[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
    } else {
      std::memcpy(row, s.row(y), std::size_t(s.width) * std::size_t(s.bpp / 8));
    }
  }
  const std::size_t n = std::min(total, std::size_t(bytes));
  std::memcpy(out, buf.data(), n);
  return LONG(n);
}
