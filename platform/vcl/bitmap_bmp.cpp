// TBitmap's BMP file format: reading (1, 4, 8, 16, 24, 32 bits; RLE4, RLE8,
// bit fields; OS/2 and newer headers; bottom-up and top-down rows) and
// writing (uncompressed, the bitmap's own depth).

#include <algorithm>  // fill
#include <cstring>    // memcpy
#include <vector>

#include "platform/base/picture_size.h"  // claimed_size_refusal
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/bitmap_p.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

using namespace platform::vcl;

namespace {

[[noreturn]] void invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

// Builds the value byte by byte, so neither alignment nor the machine's byte order matters. The
// bytes 28 00 00 00 (hex) give 40.
std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// Lowest byte first, the reverse of u32.
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(std::uint8_t(x >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}

// One colour channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  // For the mask 0x7C00, shift is 10 and max is 31, the largest value the channel can hold.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    // A zero mask has no lowest bit to find; the loop below would never meet one.
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    max = m >> shift;
  }
  std::uint8_t get(std::uint32_t v) const {
    if (!max) return 0;
    // With mask 0x7C00 the pixel 0x4000 holds 16, and 16 * 255 / 31 = 131. A full channel, 31,
    // gives exactly 255.
    return std::uint8_t(((v & mask) >> shift) * 255u / max);
  }
};

void read_exact(TStream* s, void* buf, std::int64_t n) {
  // A short read means a truncated file and throws; a length of zero reads nothing.
  if (n > 0 && s->Read(buf, n) != n) invalid();
}

// RLE8 / RLE4 into an index buffer of w x h, bottom-up rows; undefined
// pixels stay 0. Escapes: 0 0 end of line, 0 1 end of bitmap, 0 2 dx dy
// move, 0 n absolute run (padded to a word); else a run of n pixels.
// `cut` tells data that ends before the end of the bitmap and the last row.
std::vector<std::uint8_t> decode_rle(const std::vector<std::uint8_t>& data, int w, int h, bool four, bool& cut) {
  std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h), 0);
  // Assumed cut until an end mark or a full set of rows proves otherwise, so each early break
  // below leaves it set.
  cut = true;
  int x = 0, y = 0;  // y counts rows from the bottom
  std::size_t i = 0;
  auto put = [&](std::uint8_t v) {
    // Pixels past the right edge are dropped, but x still advances. A run never wraps into the
    // next row; only an escape changes y.
    if (x < w && y < h) out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = v;
    ++x;
  };
  while (i + 1 < data.size() && y < h) {
    const std::uint8_t n = data[i], v = data[i + 1];
    i += 2;
    if (n > 0) {
      // In RLE4 the two halves of the byte alternate, high half first: n = 5 with 0x3A gives 3, A,
      // 3, A, 3.
      for (int k = 0; k < n; ++k) put(four ? std::uint8_t((k & 1) ? (v & 15) : (v >> 4)) : v);
      continue;
    }
    if (v == 0) {
      x = 0;
      ++y;
    } else if (v == 1) {
      cut = false;
      break;
    } else if (v == 2) {
      // The two jump bytes may be missing at the end of the data.
      if (i + 1 >= data.size()) break;
      x += data[i];
      y += data[i + 1];
      i += 2;
    } else {
      // In RLE4, v = 5 pixels take 3 bytes, and the padding to a word makes the step below 4. The
      // pixels are checked against the end of the data before any is read.
      const std::size_t bytes = four ? (std::size_t(v) + 1) / 2 : v;
      if (i + bytes > data.size()) break;
      for (int k = 0; k < v; ++k) {
        const std::uint8_t b = data[i + (four ? std::size_t(k / 2) : std::size_t(k))];
        put(four ? std::uint8_t((k & 1) ? (b & 15) : (b >> 4)) : b);
      }
      i += (bytes + 1) & ~std::size_t(1);
    }
  }
  // Data that has moved past the top row is complete even without an end mark.
  if (y >= h) cut = false;
  return out;
}

}  // namespace

void TBitmap::LoadFromStream(TStream* stream) {
  if (!stream) invalid();
  // All offsets count from here, not from the start of the stream, so a bitmap embedded in other
  // data can be read.
  const std::int64_t start = stream->Position();
  const std::int64_t total = stream->Size() - start;
  std::uint8_t fh[14];
  read_exact(stream, fh, 14);
  if (fh[0] != 'B' || fh[1] != 'M') invalid();
  const std::uint32_t off_bits = u32(fh + 10);
  std::uint8_t hs_buf[4];
  read_exact(stream, hs_buf, 4);
  const std::uint32_t hs = u32(hs_buf);
  // 12 is the OS/2 header; the others start with the 40-byte one. The upper limit keeps a damaged
  // size field from causing a large allocation.
  if (hs != 12 && (hs < 40 || hs > 1024)) invalid();
  std::vector<std::uint8_t> h(hs, 0);
  // The size field is put back in front so that the offsets below are those of the whole header.
  std::memcpy(h.data(), hs_buf, 4);
  read_exact(stream, h.data() + 4, std::int64_t(hs) - 4);

  std::int64_t width = 0, height = 0;
  int bits = 0;
  std::uint32_t compression = BI_RGB, colors_used = 0;
  std::uint32_t masks[3] = {0, 0, 0};
  const bool core = hs == 12;
  if (core) {
    // The OS/2 header has unsigned 16-bit sides, so its rows are always bottom-up.
    width = u16(h.data() + 4);
    height = u16(h.data() + 6);
    bits = u16(h.data() + 10);
  } else {
    // Signed here: a negative height marks rows stored top-down.
    width = std::int32_t(u32(h.data() + 4));
    height = std::int32_t(u32(h.data() + 8));
    bits = u16(h.data() + 14);
    compression = u32(h.data() + 16);
    colors_used = u32(h.data() + 32);
    // Headers of 52 bytes or more contain the masks; with a 40-byte header they follow it and are
    // read below.
    if (hs >= 52) {
      masks[0] = u32(h.data() + 40);
      masks[1] = u32(h.data() + 44);
      masks[2] = u32(h.data() + 48);
    }
  }
  if (compression == BI_BITFIELDS && hs == 40) {
    std::uint8_t m[12];
    read_exact(stream, m, 12);
    masks[0] = u32(m);
    masks[1] = u32(m + 4);
    masks[2] = u32(m + 8);
  }
  const bool top_down = height < 0;
  // Done in 64 bits, where even the most negative 32-bit height can be negated.
  if (top_down) height = -height;
  const bool bits_ok = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  // Run-length data must match its depth and be bottom-up, because decode_rle counts rows only
  // from the bottom.
  const bool compression_ok = compression == BI_RGB || (compression == BI_RLE8 && bits == 8 && !top_down) ||
                              (compression == BI_RLE4 && bits == 4 && !top_down) ||
                              (compression == BI_BITFIELDS && (bits == 16 || bits == 32));
  if (width < 0 || !bits_ok || !compression_ok) invalid();
  // Colour table.
  std::vector<COLORREF> colors;
  if (bits <= 8) {
    // A count of 0 means the full table for the depth, such as 16 entries at 4 bits.
    std::uint32_t count = colors_used ? colors_used : (1u << bits);
    if (count > 256) invalid();
    const int entry = core ? 3 : 4;
    std::vector<std::uint8_t> table(std::size_t(count) * std::size_t(entry));
    read_exact(stream, table.data(), std::int64_t(table.size()));
    // The whole table was read, to keep the stream position right, but entries the depth can't
    // address are left out: a 1-bit image keeps two.
    for (std::uint32_t i = 0; i < count && i < (1u << bits); ++i) {
      const std::uint8_t* e = table.data() + std::size_t(i) * std::size_t(entry);
      colors.push_back(RGB(e[2], e[1], e[0]));
    }
    if (colors.empty()) colors = default_palette(bits == 1 ? pf1bit : (bits == 4 ? pf4bit : pf8bit));
  }
  const std::int64_t header_end = stream->Position() - start;
  // The stated offset is used only if it lies after the headers and inside the stream; otherwise
  // the pixels are taken to follow the colour table directly.
  const std::int64_t data_at = off_bits >= header_end && off_bits < total ? off_bits : header_end;
  // Sides beyond 2^20 pixels are taken for a damaged header, and no more
  // pixels are made than the pixel data (after the header and the colour
  // table) can describe: an uncompressed image holds every row, a
  // run-length one at most 255 pixels for two bytes. The escapes that skip
  // pixels (end of line, jumps) are not counted: a picture made of skipped
  // pixels is no picture, and they made a 1 KB file a picture of a million
  // pixels a side.
  {
    const std::int64_t data = std::max<std::int64_t>(total - data_at, 0);
    const std::int64_t stride_bytes = ((width * bits + 31) / 32) * 4;
    const bool rle_data = compression == BI_RLE8 || compression == BI_RLE4;
    // A 24-bit image 100 pixels wide has rows of 300 bytes, so 3000 bytes of data leave room for
    // 10 rows, 1000 pixels. The same 3000 bytes of run-length data could give 382500.
    std::int64_t room = rle_data ? data * 255 / 2 : (stride_bytes > 0 ? data / stride_bytes * width : 0);
    if (width > (1 << 20) || height > (1 << 20)) room = 0;
    const std::string refus = platform::codecs::claimed_size_refusal(width, height, room, total);
    if (!refus.empty()) throw EInvalidGraphic("Bitmap image is not valid: " + refus);
  }

  const TPixelFormat format =
      bits == 1 ? pf1bit : bits == 4 ? pf4bit : bits == 8 ? pf8bit : bits == 32 ? pf32bit : pf24bit;
  const int w = int(width), hh = int(height);
  // A picture with a zero side is accepted and makes the bitmap empty, in the file's format.
  if (w == 0 || hh == 0) {
    replace_image(0, 0, format, &colors, false);
    return;
  }
  const std::int64_t stride = ((width * bits + 31) / 32) * 4;
  const bool rle = compression == BI_RLE8 || compression == BI_RLE4;
  // An uncompressed image must be all there before anything is made of it.
  if (!rle && total - data_at < stride * height) invalid();
  std::vector<std::uint8_t> rle_data;
  if (rle) {
    // The decoder needs one byte per pixel on top of the surface, hence a limit of 2^28 pixels for
    // it.
    if (width * height > (std::int64_t(1) << 28)) invalid();
    rle_data.resize(std::size_t(total - data_at));
  }
  stream->SetPosition(start + data_at);
  std::vector<std::uint8_t> idx;
  if (rle) {
    read_exact(stream, rle_data.data(), std::int64_t(rle_data.size()));
    bool cut = false;
    // Decoded before replace_image, so a refused file leaves the current picture as it was.
    idx = decode_rle(rle_data, w, hh, compression == BI_RLE4, cut);
    // A file cut short is refused, not shown with its missing rows blank.
    if (cut)
      throw EInvalidGraphic("Bitmap image is not valid: the run-length data ends before the picture (the file is cut)");
  }

  replace_image(w, hh, format, &colors, false);
  platform::Surface* s = platform::bitmap_surface(handle_);
  if (!s) invalid();
  std::lock_guard<std::recursive_mutex> g(s->lock);
  if (rle) {
    for (int row = 0; row < hh; ++row)
      std::memcpy(s->row(hh - 1 - row), idx.data() + std::size_t(row) * std::size_t(w), std::size_t(w));
    s->mark_dirty(RECT{0, 0, w, hh});
    return;
  }
  Channel r(masks[0]), gch(masks[1]), b(masks[2]);
  // Without masks, 16-bit pixels are 5-5-5: red in bits 10 to 14, green in 5 to 9, blue in 0 to 4.
  if (bits == 16 && compression == BI_RGB) {
    r = Channel(0x7C00);
    gch = Channel(0x03E0);
    b = Channel(0x001F);
  }
  std::vector<std::uint8_t> line(static_cast<std::size_t>(stride));
  for (int i = 0; i < hh; ++i) {
    read_exact(stream, line.data(), stride);
    // File rows are read in order and placed by y: in a bottom-up image of 3 rows, the first one
    // read goes to y = 2.
    const int y = top_down ? i : hh - 1 - i;
    std::uint8_t* dst = s->row(y);
    const std::uint8_t* src = line.data();
    switch (bits) {
      case 1:
        for (int x = 0; x < w; ++x) dst[x] = std::uint8_t((src[x >> 3] >> (7 - (x & 7))) & 1);
        break;
      case 4:
        for (int x = 0; x < w; ++x) dst[x] = std::uint8_t((x & 1) ? (src[x >> 1] & 15) : (src[x >> 1] >> 4));
        break;
      // Copies w bytes, not the stride, so the row padding stays out of the surface.
      case 8: std::memcpy(dst, src, std::size_t(w)); break;
      case 16:
        for (int x = 0; x < w; ++x) {
          const std::uint32_t v = u16(src + 2 * x);
          // pf24bit surface rows hold blue, green, red, the same order as in the file, which is
          // why the 24-bit case can copy whole rows.
          dst[3 * x] = b.get(v);
          dst[3 * x + 1] = gch.get(v);
          dst[3 * x + 2] = r.get(v);
        }
        break;
      case 24: std::memcpy(dst, src, std::size_t(w) * 3); break;
      default:
        for (int x = 0; x < w; ++x) {
          const std::uint32_t v = u32(src + 4 * x);
          std::uint32_t px = v & 0x00FFFFFF;  // blue, green, red, unused
          if (compression == BI_BITFIELDS)
            px = (std::uint32_t(r.get(v)) << 16) | (std::uint32_t(gch.get(v)) << 8) | b.get(v);
          reinterpret_cast<std::uint32_t*>(dst)[x] = px;
        }
        break;
    }
  }
  s->mark_dirty(RECT{0, 0, w, hh});
}

void TBitmap::SaveToStream(TStream* stream) {
  if (!stream) return;
  // The rows are packed again from the surface below, so edits made through ScanLine must be there
  // first.
  sync_to_surface();
  const int bits = format_ == pf1bit ? 1 : format_ == pf4bit ? 4 : format_ == pf8bit ? 8 : format_ == pf24bit ? 24 : 32;
  const std::vector<COLORREF> colors = bits <= 8 ? colors_ : std::vector<COLORREF>();
  // An empty bitmap still writes a valid header and colour table, with both sides 0 and no pixel
  // data.
  platform::Surface* s = Empty() ? nullptr : platform::bitmap_surface(Handle());
  const int w = s ? width_ : 0, hh = s ? height_ : 0;
  const std::uint32_t stride = std::uint32_t(((std::int64_t(w) * bits + 31) / 32) * 4);
  const std::uint32_t image = stride * std::uint32_t(hh);
  // File header, info header and four bytes per colour: 54 for true colour, 62 with two colours,
  // 1078 with 256.
  const std::uint32_t off = 14 + 40 + 4 * std::uint32_t(colors.size());
  std::vector<std::uint8_t> out;
  out.reserve(off + image);
  out.push_back('B');
  out.push_back('M');
  put32(out, off + image);
  put32(out, 0);
  put32(out, off);
  put32(out, 40);
  put32(out, std::uint32_t(w));
  put32(out, std::uint32_t(hh));  // positive: bottom-up rows
  put16(out, 1);
  put16(out, std::uint16_t(bits));
  put32(out, BI_RGB);
  put32(out, image);
  put32(out, 0);
  put32(out, 0);
  // The real number of colours, so LoadFromStream reads back a table shorter than the full one
  // correctly.
  put32(out, std::uint32_t(colors.size()));
  put32(out, 0);
  for (COLORREF c : colors) {
    out.push_back(GetBValue(c));
    out.push_back(GetGValue(c));
    out.push_back(GetRValue(c));
    out.push_back(0);
  }
  if (s) {
    std::lock_guard<std::recursive_mutex> g(s->lock);
    std::vector<std::uint8_t> line(stride);
    // From the last surface row up, to match the positive height in the header.
    for (int y = hh - 1; y >= 0; --y) {
      // The one line buffer serves every row, and the 1-bit and 4-bit cases only OR into it, so
      // the previous row has to be cleared out.
      std::fill(line.begin(), line.end(), 0);
      const std::uint8_t* src = s->row(y);
      switch (bits) {
        case 1:
          for (int x = 0; x < w; ++x) line[std::size_t(x >> 3)] |= std::uint8_t((src[x] & 1) << (7 - (x & 7)));
          break;
        case 4:
          for (int x = 0; x < w; ++x)
            line[std::size_t(x >> 1)] |= std::uint8_t((x & 1) ? (src[x] & 15) : ((src[x] & 15) << 4));
          break;
        case 8: std::memcpy(line.data(), src, std::size_t(w)); break;
        case 24: std::memcpy(line.data(), src, std::size_t(w) * 3); break;
        default:
          for (int x = 0; x < w; ++x) {
            // The fourth byte is unused in this format and is written as 0, whatever the surface
            // holds there.
            const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(src)[x] & 0x00FFFFFF;
            std::memcpy(line.data() + 4 * x, &px, 4);
          }
          break;
      }
      out.insert(out.end(), line.begin(), line.end());
    }
  }
  // The file is assembled in memory and handed over in a single write.
  stream->WriteBuffer(out.data(), std::int64_t(out.size()));
}
