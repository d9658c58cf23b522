// Images: pixel storage in the four supported formats, conversions, PNG
// (through cairo's reader and writer) and BMP files, GDI bitmap exchange,
// locked bits and image attributes.
//
// Index
//   1. pixel formats and ImageData
//   2. image attributes
//   3. files: PNG, BMP, the registered reader
//   4. Image and Bitmap
//   5. ImageAttributes

#include <cairo.h>

#include <algorithm>  // clamp, min
#include <cmath>      // pow, lround
#include <cstring>    // memcpy
#include <fstream>    // file reading and writing
#include <mutex>      // the reader registration
#include <string>     // paths

#include "platform/gdiplus/gdiplus_p.h"
#include "platform/system/paths.h"  // to_linux_path: names in either spelling

namespace platform {

namespace {
// Guards registered_reader. set_image_file_reader writes the pointer under this lock, and
// load_image_file copies it under the same lock before use.
std::mutex reader_lock;
ImageFileReader registered_reader = nullptr;
}  // namespace

// Replaces whatever reader was set before. Passing nullptr turns the fallback off, and
// load_image_file then reports UnknownImageFormat for files it can't decode itself.
void set_image_file_reader(ImageFileReader reader) {
  std::lock_guard<std::mutex> g(reader_lock);
  registered_reader = reader;
}

}  // namespace platform

namespace Gdiplus {

using detail::Access;
using detail::ImageData;
using detail::premultiply;
using detail::unpremultiply;

// ---- 1. pixel formats and ImageData --------------------------------------------

namespace {

// alloc, LockBits and the wrapping Bitmap constructor test this first. The helpers below rely on
// it, because they treat any format that isn't one of the 32-bit ones as 24-bit.
bool supported(PixelFormat f) {
  return f == PixelFormat32bppARGB || f == PixelFormat32bppPARGB || f == PixelFormat32bppRGB ||
         f == PixelFormat24bppRGB;
}

// Bytes per row, rounded up to a multiple of 4. A 24-bit row 5 pixels wide needs 15 bytes and gets
// 16; 32-bit rows are multiples of 4 already.
long stride_for(int w, PixelFormat f) {
  return f == PixelFormat24bppRGB ? ((long(w) * 3 + 3) / 4) * 4 : long(w) * 4;
}

// Goes through memcpy because p may be unaligned, for instance inside a caller's buffer with an
// odd stride. The value comes out in the host's byte order.
std::uint32_t load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void store32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// A pixel of format f at p, straight or premultiplied as asked.
std::uint32_t read_px(PixelFormat f, const std::uint8_t* p, bool premul) {
  switch (f) {
    case PixelFormat32bppARGB: {
      const std::uint32_t v = load32(p);
      return premul ? premultiply(v) : v;
    }
    case PixelFormat32bppPARGB: {
      const std::uint32_t v = load32(p);
      return premul ? v : unpremultiply(v);
    }
    // The fourth byte of this format carries no alpha, so whatever it holds is replaced by 255. An
    // opaque pixel is the same straight or premultiplied, which is why premul is not looked at
    // here or in the 24-bit case.
    case PixelFormat32bppRGB: return load32(p) | 0xFF000000u;
    default: return 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
  }
}

// Inverse of read_px: premul says which form v is in, and the format decides which form is stored.
// A value is converted only when the two differ, so matching forms pass through without rounding.
void write_px(PixelFormat f, std::uint8_t* p, std::uint32_t v, bool premul) {
  switch (f) {
    case PixelFormat32bppARGB: store32(p, premul ? unpremultiply(v) : v); break;
    case PixelFormat32bppPARGB: store32(p, premul ? v : premultiply(v)); break;
    // Formats without alpha keep the straight colour and drop the alpha; nothing is blended with a
    // background. A premultiplied 0x80800000 (half-transparent red) is stored as 0xFFFF0000, full
    // red.
    case PixelFormat32bppRGB: store32(p, (premul ? unpremultiply(v) : v) | 0xFF000000u); break;
    default: {
      const std::uint32_t s = premul ? unpremultiply(v) : v;
      p[0] = std::uint8_t(s);
      p[1] = std::uint8_t(s >> 8);
      p[2] = std::uint8_t(s >> 16);
      break;
    }
  }
}

int bytes_per_pixel(PixelFormat f) { return f == PixelFormat24bppRGB ? 3 : 4; }

}  // namespace

namespace detail {

// Gives the image zeroed storage of its own and lets go of any external buffer. On failure it
// returns before touching a field, so a fresh image stays at width 0, which the getters below read
// as "no image". Resolution and lock state are not changed.
bool ImageData::alloc(int width, int height, PixelFormat fmt) {
  if (!supported(fmt) || width <= 0 || height <= 0) return false;
  const long st = stride_for(width, fmt);
  // The product is formed in double so that it can't overflow an integer type. 16384 x 16384 at 4
  // bytes is exactly 1 GiB and still passes.
  if (double(st) * height > double(1u << 30)) return false;  // 1 GiB: refuse rather than fail later
  w = width;
  h = height;
  format = fmt;
  stride = st;
  ext = nullptr;
  // An opaque 32-bit image must start as opaque black, so its alpha bytes are set to 255. The
  // alpha formats stay all zero, which is fully transparent.
  const std::uint8_t fill_alpha = (fmt == PixelFormat32bppRGB) ? 0xFF : 0x00;
  own.assign(std::size_t(st) * std::size_t(height), 0);
  if (fill_alpha)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) row(y)[4 * x + 3] = fill_alpha;
  return true;
}

// The pixel accessors from here on do no range check of their own; callers such as GetPixel and
// SetPixel test x and y first. get and set use straight colours, the _premul forms premultiplied
// ones, whatever the stored format is.
ARGB ImageData::get(int x, int y) const { return read_px(format, row(y) + x * bytes_per_pixel(format), false); }
void ImageData::set(int x, int y, ARGB c) { write_px(format, row(y) + x * bytes_per_pixel(format), c, false); }
std::uint32_t ImageData::get_premul(int x, int y) const {
  return read_px(format, row(y) + x * bytes_per_pixel(format), true);
}
void ImageData::set_premul(int x, int y, std::uint32_t p) {
  write_px(format, row(y) + x * bytes_per_pixel(format), p, true);
}
std::uint32_t ImageData::get_premul_raw(int x, int y) {
  return read_px(format, raw_row(y) + x * bytes_per_pixel(format), true);
}
void ImageData::set_premul_raw(int x, int y, std::uint32_t p) {
  write_px(format, raw_row(y) + x * bytes_per_pixel(format), p, true);
}

// Copies a rectangle, cut to the image, into a new premultiplied buffer with a frame of border
// pixels on all four sides. In a 10-pixel-wide image, x = 8 and rw = 5 leave 2 columns; with
// border 1 the result is 4 wide.
std::shared_ptr<Pixels> ImageData::premultiplied(int x, int y, int rw, int rh, const AttributesData* attrs,
                                                 int border, ARGB border_color) const {
  auto px = std::make_shared<Pixels>();
  x = std::clamp(x, 0, w);
  y = std::clamp(y, 0, h);
  rw = std::clamp(rw, 0, w - x);
  rh = std::clamp(rh, 0, h - y);
  px->w = rw + 2 * border;
  px->h = rh + 2 * border;
  // The whole buffer gets the border colour first and the loop then overwrites the inside, so the
  // frame needs no pass of its own.
  px->px.assign(std::size_t(px->w) * std::size_t(px->h), premultiply(border_color));
  // Attributes that change nothing take the short way. Otherwise apply needs straight colours, so
  // the pixel is read with get, adjusted, and premultiplied last.
  const bool plain = !attrs || attrs->identity();
  for (int j = 0; j < rh; ++j) {
    std::uint32_t* out = px->px.data() + std::size_t(j + border) * std::size_t(px->w) + std::size_t(border);
    for (int i = 0; i < rw; ++i)
      out[i] = plain ? get_premul(x + i, y + j) : premultiply(attrs->apply(get(x + i, y + j)));
  }
  return px;
}

// ---- 2. image attributes -------------------------------------------------------------

ARGB AttributesData::apply(ARGB c) const {
  // The steps run in a fixed order, each on the result of the one before: remap, colour key,
  // matrix, gamma. A remap entry must match all 32 bits, alpha included, and the first match wins,
  // so later duplicates of an old colour have no effect.
  for (const ColorMap& m : remap)
    if (m.oldColor.GetValue() == c) {
      c = m.newColor.GetValue();
      break;
    }
  int a = int(c >> 24), r = int((c >> 16) & 0xFF), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
  // The key is tested on the remapped colour. Red, green and blue must each lie within their
  // limits, both ends included; alpha plays no part. A hit returns fully transparent at once and
  // skips the matrix and gamma.
  if (has_key) {
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (in(r, (key_low >> 16) & 0xFF, (key_high >> 16) & 0xFF) && in(g, (key_low >> 8) & 0xFF, (key_high >> 8) & 0xFF) &&
        in(b, key_low & 0xFF, key_high & 0xFF))
      return 0;
  }
  // With the skip-grays flag, pixels whose three colour channels are equal bypass the matrix but
  // still go through gamma.
  if (has_matrix && !(matrix_flags == ColorMatrixFlagsSkipGrays && r == g && g == b)) {
    // The colour is a row vector multiplied from the left, and the constant 1.0 makes the fifth
    // matrix row an offset. With an identity matrix plus m[4][0] = 0.4, red 51 becomes 0.2 + 0.4 =
    // 0.6, stored as 153. The fifth column is not used.
    const double v[5] = {r / 255.0, g / 255.0, b / 255.0, a / 255.0, 1.0};
    int out[4];
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int i = 0; i < 5; ++i) s += v[i] * matrix.m[i][j];
      // Clamped before scaling, because a matrix can push a channel below 0 or above 1 and the
      // result must fit in a byte.
      out[j] = int(std::lround(std::clamp(s, 0.0, 1.0) * 255));
    }
    r = out[0];
    g = out[1];
    b = out[2];
    a = out[3];
  }
  // Gamma acts on the colour channels only; alpha stays as it is. With gamma 2, 128 becomes 255 *
  // (128/255)^2, rounded to 64, while 0 and 255 keep their values.
  if (has_gamma && gamma > 0) {
    auto gc = [&](int v) { return int(std::lround(255 * std::pow(v / 255.0, double(gamma)))); };
    r = gc(r);
    g = gc(g);
    b = gc(b);
  }
  return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
}

}  // namespace detail

// ---- 3. files ---------------------------------------------------------------------------

namespace {

// Read position over a file held in memory, passed to cairo as the closure of png_read. It only
// points at the bytes, so the vector must outlive the decoding.
struct Reader {
  const std::vector<std::uint8_t>* data;
  std::size_t pos = 0;
};

cairo_status_t png_read(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  // cairo expects exactly length bytes per call, so a request reaching past the end is reported as
  // an error, not answered in part. A truncated PNG ends here.
  if (r->pos + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

Status load_png(const std::vector<std::uint8_t>& bytes, ImageData& out) {
  Reader r{&bytes, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(png_read, &r);
  // cairo reports failure through a surface in an error state, not a null pointer, so the status
  // must be tested, and the surface is destroyed on this path too.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return UnknownImageFormat;
  }
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  Status st = Ok;
  if (!data || !out.alloc(w, h, alpha ? PixelFormat32bppARGB : PixelFormat32bppRGB)) {
    // UnknownImageFormat makes load_image_file try the registered reader, so a PNG that cairo
    // can't handle, or that alloc refuses, gets a second chance.
    st = UnknownImageFormat;
  } else {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = load32(data + std::size_t(y) * std::size_t(stride) + std::size_t(x) * 4);
        // cairo's ARGB32 pixels are premultiplied while the target format is straight, hence the
        // conversion. Without alpha the top byte is undefined and is set to 255.
        out.set(x, y, alpha ? unpremultiply(v) : (v | 0xFF000000u));
      }
  }
  cairo_surface_destroy(s);
  return st;
}

// Puts the value together byte by byte, so the host's byte order doesn't matter. The caller must
// have checked that at + 3 lies inside the vector; le16 likewise needs at + 1.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
         (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint16_t(b[at] | (b[at + 1] << 8));
}

// Value of a bit field scaled to 0..255.
int field(std::uint32_t v, std::uint32_t mask) {
  // An empty mask has no lowest set bit for the loop below to stop at, so it must be handled
  // first.
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const std::uint32_t m = mask >> shift;
  // m is the largest value the field can hold, so a full field maps to 255. With mask 0x7C00 and v
  // = 0x4000 the field is 16 of 31, which gives 132.
  return int(std::lround(double((v & mask) >> shift) * 255.0 / double(m)));
}

// Reads the header, then the masks or palette, then checks that all rows are present before it
// allocates or touches pixels. Variants it doesn't read return UnknownImageFormat, which passes
// the file on to the registered reader.
Status load_bmp(const std::vector<std::uint8_t>& b, ImageData& out) {
  // 26 bytes are the 14-byte file header plus the 12-byte core header, the smallest form read
  // below. The longer header has its own size test.
  if (b.size() < 26) return UnknownImageFormat;
  const std::uint32_t offset = le32(b, 10);
  const std::uint32_t hsize = le32(b, 14);
  long w = 0, h = 0;
  int bpp = 0;
  std::uint32_t compression = 0, colours = 0;
  std::size_t palette_at = 14 + hsize;
  int palette_entry = 4;
  // This header has 16-bit dimensions and palette entries of 3 bytes, without the fourth filler
  // byte of the later headers.
  if (hsize == 12) {  // the old core header
    w = le16(b, 18);
    h = std::int16_t(le16(b, 20));
    bpp = le16(b, 24);
    palette_entry = 3;
  } else if (hsize >= 40 && b.size() >= 14 + 40) {
    w = std::int32_t(le32(b, 18));
    h = std::int32_t(le32(b, 22));
    bpp = le16(b, 28);
    compression = le32(b, 30);
    colours = le32(b, 46);
  } else {
    return UnknownImageFormat;
  }
  // A negative height marks rows stored from the top down. The sign is kept here, since h is made
  // positive next.
  const bool top_down = h < 0;
  h = h < 0 ? -h : h;
  if (w <= 0 || h <= 0 || w > 65535 || h > 65535) return UnknownImageFormat;
  std::uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  // Default layout of 16-bit pixels without bit fields: 5 bits each for red, green and blue, with
  // the top bit unused.
  if (bpp == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  }
  // The three colour masks sit at byte 54 in either case: right after a 40-byte header, or inside
  // a larger one. Only in the first case do they push the palette back by 12 bytes. An alpha mask
  // is taken only from headers of at least 56 bytes.
  if (compression == 3 /* bit fields */) {
    std::size_t at = 14 + 40;
    if (hsize >= 52) at = 14 + 40;  // masks inside the larger headers, same place
    if (b.size() < at + 12 || (bpp != 16 && bpp != 32)) return UnknownImageFormat;
    masks[0] = le32(b, at);
    masks[1] = le32(b, at + 4);
    masks[2] = le32(b, at + 8);
    if (hsize >= 56 && b.size() >= at + 16) masks[3] = le32(b, at + 12);
    if (hsize == 40) palette_at += 12;
  } else if (compression != 0) {
    return UnknownImageFormat;  // run-length encoded files are not read here
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return UnknownImageFormat;
  std::vector<ARGB> palette;
  if (bpp <= 8) {
    // A colour count of 0 means the full palette for the depth, for example 16 entries at 4 bits.
    // The cap at 256 keeps a huge count in the header from driving the loop.
    std::size_t n = colours ? colours : (1u << bpp);
    n = std::min<std::size_t>(n, 256);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t at = palette_at + i * std::size_t(palette_entry);
      if (at + 3 > b.size()) return UnknownImageFormat;
      palette.push_back(0xFF000000u | (ARGB(b[at + 2]) << 16) | (ARGB(b[at + 1]) << 8) | b[at]);
    }
  }
  // Rows are padded to whole 32-bit units. A 1-bit row 33 pixels wide takes (33 + 31) / 32 = 2
  // units, 8 bytes.
  const std::size_t row_bytes = ((std::size_t(w) * std::size_t(bpp) + 31) / 32) * 4;
  // Testing offset first keeps the subtraction from wrapping, and dividing instead of multiplying
  // row_bytes by h avoids overflow. After this line the pixel loop can read its rows without
  // further checks.
  if (offset > b.size() || (b.size() - offset) / row_bytes < std::size_t(h)) return UnknownImageFormat;
  // A 32-bit file has alpha only if it names a mask for it; otherwise the fourth byte is ignored
  // and the image is opaque.
  const bool alpha = bpp == 32 && masks[3] != 0;
  if (!out.alloc(int(w), int(h), alpha ? PixelFormat32bppARGB : (bpp == 24 ? PixelFormat24bppRGB : PixelFormat32bppRGB)))
    return OutOfMemory;
  for (long y = 0; y < h; ++y) {
    // Without a negative height the file's first row is the bottom one, so y = 0 reads row h - 1.
    const std::uint8_t* src = b.data() + offset + row_bytes * std::size_t(top_down ? y : h - 1 - y);
    for (long x = 0; x < w; ++x) {
      ARGB c = 0xFF000000u;
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          const long bit = x * bpp;
          // Pixels are packed from the high bits down. At 4 bits, x = 3 starts at bit 12: byte 1,
          // shifted right by 8 - 4 - 4 = 0, so it is the low half of that byte.
          const int idx = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
          // A palette may be shorter than the depth allows; an index past its end becomes opaque
          // black.
          c = std::size_t(idx) < palette.size() ? palette[std::size_t(idx)] : 0xFF000000u;
          break;
        }
        case 16:
        case 32: {
          const std::uint32_t v = bpp == 16 ? std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8))
                                            : load32(src + 4 * x);
          c = (ARGB(masks[3] ? field(v, masks[3]) : 255) << 24) | (ARGB(field(v, masks[0])) << 16) |
              (ARGB(field(v, masks[1])) << 8) | ARGB(field(v, masks[2]));
          break;
        }
        default: c |= (ARGB(src[3 * x + 2]) << 16) | (ARGB(src[3 * x + 1]) << 8) | src[3 * x]; break;
      }
      out.set(int(x), int(y), c);
    }
  }
  return Ok;
}

// Hands cairo's output to the open stream. A failed write is returned as an error, which
// save_image_file turns into Win32Error.
cairo_status_t png_write(void* closure, const unsigned char* data, unsigned int length) {
  auto* f = static_cast<std::ofstream*>(closure);
  f->write(reinterpret_cast<const char*>(data), length);
  return f->good() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

std::string lower_extension(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory name: "/a.b/file" has no extension.
  // Otherwise the result includes the dot, so "X.PNG" gives ".png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string e = path.substr(dot);
  // The cast matters because tolower is undefined for negative values, which plain char can hold
  // for non-ASCII bytes.
  for (char& ch : e) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return e;
}

}  // namespace

namespace detail {

Status load_image_file(const std::string& name, ImageData& out) {
  const std::string path = platform::to_linux_path(name);
  std::ifstream f(path, std::ios::binary);
  if (!f) return FileNotFound;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  static const std::uint8_t png_sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Status own = UnknownImageFormat;
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), png_sig, 8) == 0) own = load_png(bytes, out);
  else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') own = load_bmp(bytes, out);
  // Only UnknownImageFormat goes on to the fallback. Success ends here, and so does OutOfMemory
  // from load_bmp.
  if (own != UnknownImageFormat) return own;
  // Formats and variants not read here (JPEG, GIF, compressed BMP...) go to
  // the codecs' reader.
  out = ImageData{};
  // The pointer is copied and the lock released before the call, so a slow reader doesn't block
  // set_image_file_reader.
  platform::ImageFileReader reader = nullptr;
  {
    std::lock_guard<std::mutex> g(platform::reader_lock);
    reader = platform::registered_reader;
  }
  if (reader) {
    platform::Surface s;
    // The order counts: the reader must succeed and fill s before its size is tested and used for
    // alloc. The result is opaque; this path takes over no alpha.
    if (reader(path, s) && s.width > 0 && s.height > 0 && out.alloc(s.width, s.height, PixelFormat32bppRGB)) {
      for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) out.set(x, y, 0xFF000000u | s.get(x, y));
      return Ok;
    }
  }
  return UnknownImageFormat;
}

Status save_image_file(const std::string& name, const ImageData& img) {
  if (img.w <= 0 || img.h <= 0) return InvalidParameter;
  const std::string path = platform::to_linux_path(name);
  const std::string ext = lower_extension(path);
  if (ext == ".png") {
    cairo_surface_t* s = cairo_image_surface_create(img.has_alpha() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                                    img.w, img.h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return OutOfMemory;
    }
    // cairo requires a flush before its pixels are accessed directly and mark_dirty afterwards;
    // otherwise it may work from stale data.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        store32(data + std::size_t(y) * std::size_t(stride) + std::size_t(x) * 4, img.get_premul(x, y));
    cairo_surface_mark_dirty(s);
    std::ofstream f(path, std::ios::binary);
    // A file that can't be opened gives AccessDenied, one that fails during writing Win32Error.
    // Both paths still reach the destroy below.
    Status st = f ? Ok : AccessDenied;
    if (st == Ok && cairo_surface_write_to_png_stream(s, png_write, &f) != CAIRO_STATUS_SUCCESS) st = Win32Error;
    cairo_surface_destroy(s);
    return st;
  }
  if (ext == ".bmp") {
    // 24-bit rows for opaque formats; 32-bit rows with an alpha mask (a
    // 108-byte header with bit fields) for the alpha formats.
    const bool alpha = img.has_alpha();
    const int bpp = alpha ? 32 : 24;
    const std::uint32_t header = alpha ? 108 : 40;
    const std::uint32_t offset = 14 + header;
    const std::size_t row = ((std::size_t(img.w) * std::size_t(bpp) + 31) / 32) * 4;
    // Starting from zeros leaves the header fields not set below, and the padding at the end of
    // each row, at 0. An opaque row of 5 pixels has 15 bytes of colour and 1 of padding.
    std::vector<std::uint8_t> b(offset + row * std::size_t(img.h), 0);
    // Writes the low byte first whatever the host's order, matching le32 on the reading side.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, std::uint32_t(b.size()));
    put32(10, offset);
    put32(14, header);
    put32(18, std::uint32_t(img.w));
    put32(22, std::uint32_t(img.h));  // bottom-up rows
    // The number of colour planes, which the BMP format fixes at 1.
    b[26] = 1;
    b[28] = std::uint8_t(bpp);
    put32(30, alpha ? 3 : 0);  // bit fields : plain
    put32(34, std::uint32_t(row * std::size_t(img.h)));
    if (alpha) {
      // The masks start at byte 54, where load_bmp looks for them. The header of 108 bytes is
      // large enough for it to accept the alpha mask at 66 as well, so alpha survives saving and
      // loading.
      put32(54, 0x00FF0000);
      put32(58, 0x0000FF00);
      put32(62, 0x000000FF);
      put32(66, 0xFF000000);
      put32(70, 0x73524742);  // colour space "sRGB"
    }
    for (int y = 0; y < img.h; ++y) {
      // Matches the positive height in the header: image row 0 goes to the end of the pixel data.
      std::uint8_t* dst = b.data() + offset + row * std::size_t(img.h - 1 - y);
      for (int x = 0; x < img.w; ++x) {
        const ARGB c = img.get(x, y);
        std::uint8_t* p = dst + std::size_t(x) * std::size_t(bpp / 8);
        p[0] = std::uint8_t(c);
        p[1] = std::uint8_t(c >> 8);
        p[2] = std::uint8_t(c >> 16);
        if (alpha) p[3] = std::uint8_t(c >> 24);
      }
    }
    std::ofstream f(path, std::ios::binary);
    if (!f) return AccessDenied;
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return f.good() ? Ok : Win32Error;
  }
  return UnknownImageFormat;
}

}  // namespace detail

// ---- 4. Image and Bitmap --------------------------------------------------------------

Image::Image() : d_(std::make_unique<ImageData>()) {}

// A constructor can't return a status, so the result waits in last_ until GetLastStatus is called.
// A null name gives InvalidParameter and leaves the image empty.
Image::Image(const char* filename, BOOL) : d_(std::make_unique<ImageData>()) {
  last_ = filename ? detail::load_image_file(filename, *d_) : InvalidParameter;
}

// The object is a Bitmap behind an Image pointer and belongs to the caller. A file that fails to
// load still yields an object, so test GetLastStatus, not the pointer.
Image* Image::FromFile(const char* filename, BOOL icm) { return new Bitmap(filename, icm); }
Image::~Image() = default;

// The copy gets its own storage through alloc, even when the source wraps a caller's buffer. An
// empty source gives an empty copy; resolution is carried over, but a pending error or lock is
// not.
Image* Image::Clone() const {
  auto* b = new Bitmap();
  const ImageData& s = *d_;
  ImageData& d = *b->d_;
  if (s.w > 0 && d.alloc(s.w, s.h, s.format))
    for (int y = 0; y < s.h; ++y) std::memcpy(d.row(y), s.row(y), std::size_t(stride_for(s.w, s.format)));
  d.dpi_x = s.dpi_x;
  d.dpi_y = s.dpi_y;
  return b;
}

UINT Image::GetWidth() const { return UINT(d_->w); }
UINT Image::GetHeight() const { return UINT(d_->h); }
// Width 0 stands for an image that was never filled, so the format field is not reported then.
// GetType uses the same test.
PixelFormat Image::GetPixelFormat() const { return d_->w > 0 ? d_->format : PixelFormatUndefined; }
REAL Image::GetHorizontalResolution() const { return d_->dpi_x; }
REAL Image::GetVerticalResolution() const { return d_->dpi_y; }
ImageType Image::GetType() const { return d_->w > 0 ? ImageTypeBitmap : ImageTypeUnknown; }

Status Image::GetPhysicalDimension(SizeF* size) const {
  if (!size) return set(InvalidParameter);
  *size = SizeF(REAL(d_->w), REAL(d_->h));
  return Ok;
}

Status Image::GetBounds(RectF* rect, Unit* unit) const {
  if (!rect || !unit) return set(InvalidParameter);
  *rect = RectF(0, 0, REAL(d_->w), REAL(d_->h));
  *unit = UnitPixel;
  return Ok;
}

Status Image::Save(const char* filename, const void*, const void*) const {
  if (!filename) return set(InvalidParameter);
  return set(detail::save_image_file(filename, *d_));
}

// Reading the status clears it: after a failure the first call returns the error and the next
// returns Ok.
Status Image::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

Bitmap::Bitmap(const char* filename, BOOL icm) : Image(filename, icm) {}

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
  if (!d_->alloc(width, height, format)) last_ = InvalidParameter;
}

// With a scan0 the bitmap works on the caller's memory without copying it, so that memory must
// stay valid as long as the bitmap is used. With a null scan0 it allocates its own rows and
// ignores stride.
Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0) {
  if (!scan0) {
    if (!d_->alloc(width, height, format)) last_ = InvalidParameter;
    return;
  }
  const long min_stride = supported(format) ? long(width) * bytes_per_pixel(format) : 0;
  // The magnitude is compared because a negative stride describes rows running upwards in memory.
  // It need only cover the pixels, with no rounding to 4: 15 bytes are enough for 5 pixels at 24
  // bits.
  if (!supported(format) || width <= 0 || height <= 0 || std::labs(long(stride)) < min_stride) {
    last_ = InvalidParameter;
    return;
  }
  d_->w = width;
  d_->h = height;
  d_->format = format;
  d_->stride = stride;
  d_->ext = scan0;
}

Bitmap::Bitmap(HBITMAP hbm, HPALETTE palette) {
  platform::Surface* s = platform::bitmap_surface(hbm);
  if (!s || !d_->alloc(s->width, s->height, PixelFormat32bppRGB)) {
    last_ = InvalidParameter;
    return;
  }
  std::vector<PALETTEENTRY> entries;
  // The palette counts only for 8-bit surfaces, whose bytes are then used as indices into it. In
  // other cases entries stays empty and the surface's own get supplies the colour.
  if (palette && s->bpp == 8) {
    entries.resize(256);
    // The second resize trims the list to the number of entries actually returned. If that is 0,
    // the list is empty and the loop falls back to s->get.
    entries.resize(GetPaletteEntries(palette, 0, 256, entries.data()));
  }
  // Held for the whole copy, so code that takes the same lock can't change the pixels halfway
  // through. The mutex is recursive, so a thread already holding it doesn't block itself.
  std::lock_guard<std::recursive_mutex> g(s->lock);
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      std::uint32_t rgb;
      if (!entries.empty()) {
        const std::uint8_t i = s->row(y)[x];
        const PALETTEENTRY e = i < entries.size() ? entries[i] : PALETTEENTRY{};
        rgb = (std::uint32_t(e.peRed) << 16) | (std::uint32_t(e.peGreen) << 8) | e.peBlue;
      } else {
        rgb = s->get(x, y);
      }
      d_->set(x, y, 0xFF000000u | rgb);
    }
}

// Takes only the resolution from target, not its pixels; the new bitmap starts fully transparent.
Bitmap::Bitmap(INT width, INT height, Graphics* target) {
  if (!d_->alloc(width, height, PixelFormat32bppPARGB)) {
    last_ = InvalidParameter;
    return;
  }
  if (target) {
    d_->dpi_x = target->GetDpiX();
    d_->dpi_y = target->GetDpiY();
  }
}

Bitmap* Bitmap::FromFile(const char* filename, BOOL icm) { return new Bitmap(filename, icm); }
Bitmap* Bitmap::FromHBITMAP(HBITMAP hbm, HPALETTE palette) { return new Bitmap(hbm, palette); }

Image* Bitmap::Clone() const { return Image::Clone(); }

Bitmap* Bitmap::Clone(const RectF& rect, PixelFormat format) const {
  // Each value is rounded by itself, halves away from zero: X = 2.5 becomes 3 and Width = 4.4
  // becomes 4.
  return Clone(INT(std::lround(rect.X)), INT(std::lround(rect.Y)), INT(std::lround(rect.Width)),
               INT(std::lround(rect.Height)), format);
}

// The rectangle must lie wholly inside the image; it is not clipped. On failure the caller still
// gets an object to delete, empty and holding InvalidParameter.
Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) const {
  auto* b = new Bitmap();
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > d_->w || y + height > d_->h ||
      !b->d_->alloc(width, height, format)) {
    b->last_ = InvalidParameter;
    return b;
  }
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) b->d_->set_premul(i, j, d_->get_premul(x + i, y + j));
  b->d_->dpi_x = d_->dpi_x;
  b->d_->dpi_y = d_->dpi_y;
  return b;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
  if (!color || x < 0 || y < 0 || x >= d_->w || y >= d_->h) return set(InvalidParameter);
  *color = Color(d_->get(x, y));
  return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
  if (x < 0 || y < 0 || x >= d_->w || y >= d_->h) return set(InvalidParameter);
  // Refused during a lock, because UnlockBits may write the locked area back and overwrite the
  // change. GetPixel has no such test and reads the image as it was before the write-back.
  if (d_->locked) return set(WrongState);
  d_->set(x, y, color.GetValue());
  return Ok;
}

// Hands out a converted copy of the area, not the image's own rows; UnlockBits carries changes
// back. Only one lock can exist at a time, and a null rect means the whole image.
Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
  if (!data || !supported(format) || !(flags & (ImageLockModeRead | ImageLockModeWrite))) return set(InvalidParameter);
  if (d_->locked) return set(WrongState);
  const Rect r = rect ? *rect : Rect(0, 0, d_->w, d_->h);
  if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || r.X + r.Width > d_->w || r.Y + r.Height > d_->h)
    return set(InvalidParameter);
  std::uint8_t* base;
  long stride;
  // The caller supplies Scan0 and Stride here. The stride may be negative, so its magnitude is
  // checked against the bytes a row needs.
  if (flags & ImageLockModeUserInputBuf) {
    if (!data->Scan0 || std::labs(long(data->Stride)) < long(r.Width) * bytes_per_pixel(format))
      return set(InvalidParameter);
    base = static_cast<std::uint8_t*>(data->Scan0);
    stride = data->Stride;
  } else {
    stride = stride_for(r.Width, format);
    // This buffer belongs to the image and is released by UnlockBits, so Scan0 must not be used
    // after that.
    d_->lock_buffer.assign(std::size_t(stride) * std::size_t(r.Height), 0);
    base = d_->lock_buffer.data();
  }
  // Premultiplied values are used as soon as either side stores them. With both sides
  // premultiplied nothing is converted; with only one, a single conversion is done; between
  // straight formats values stay straight.
  const bool premul = format == PixelFormat32bppPARGB || d_->format == PixelFormat32bppPARGB;
  for (int y = 0; y < r.Height; ++y)
    for (int x = 0; x < r.Width; ++x) {
      const std::uint32_t v =
          read_px(d_->format, d_->row(r.Y + y) + (r.X + x) * bytes_per_pixel(d_->format), premul);
      // The offset is computed as a signed long, so a negative stride steps backwards from base.
      // The pixels are copied for write-only locks too, so areas the caller leaves alone keep
      // their colours.
      write_px(format, base + long(y) * stride + x * bytes_per_pixel(format), v, premul);
    }
  // Rectangle, flags and format are kept in the image because UnlockBits takes them from here, not
  // from the caller's BitmapData.
  d_->locked = true;
  d_->lock_rect = r;
  d_->lock_flags = flags;
  d_->lock_format = format;
  data->Width = UINT(r.Width);
  data->Height = UINT(r.Height);
  data->Stride = INT(stride);
  data->PixelFormat = format;
  data->Scan0 = base;
  return Ok;
}

// Scan0 and Stride do come from data, so it must be the structure filled in by LockBits, with
// those two fields unchanged.
Status Bitmap::UnlockBits(BitmapData* data) {
  if (!data || !d_->locked) return set(WrongState);
  const Rect r = d_->lock_rect;
  const PixelFormat format = d_->lock_format;
  // Changes made under a read-only lock are dropped here.
  if (d_->lock_flags & ImageLockModeWrite) {
    const auto* base = static_cast<const std::uint8_t*>(data->Scan0);
    const bool premul = format == PixelFormat32bppPARGB || d_->format == PixelFormat32bppPARGB;
    if (base)
      for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
          const std::uint32_t v = read_px(format, base + long(y) * data->Stride + x * bytes_per_pixel(format), premul);
          write_px(d_->format, d_->row(r.Y + y) + (r.X + x) * bytes_per_pixel(d_->format), v, premul);
        }
  }
  d_->locked = false;
  // Must follow the copy back, since Scan0 may point into this buffer. clear alone would keep the
  // memory, so shrink_to_fit asks for its release.
  d_->lock_buffer.clear();
  d_->lock_buffer.shrink_to_fit();
  return Ok;
}

// Blends the image over the background into a new 32-bit bitmap without alpha, whose handle goes
// to the caller. The alpha of the background itself is ignored.
Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* out) const {
  if (!out || d_->w <= 0) return set(InvalidParameter);
  HBITMAP hbm = platform::create_bitmap_surface(d_->w, d_->h, 32, false);
  platform::Surface* s = platform::bitmap_surface(hbm);
  if (!s) return set(OutOfMemory);
  const ARGB bg = background.GetValue();
  for (int y = 0; y < d_->h; ++y)
    for (int x = 0; x < d_->w; ++x) {
      const ARGB c = d_->get(x, y);
      const double a = (c >> 24) / 255.0;
      std::uint32_t rgb = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        // The shifts 0, 8 and 16 are blue, green and red. For 0x80FF0000 over white, a is 128/255:
        // red stays 255, green and blue become 127, giving 0xFF7F7F.
        const double v = ((c >> shift) & 0xFF) * a + ((bg >> shift) & 0xFF) * (1 - a);
        rgb |= std::uint32_t(std::lround(v)) << shift;
      }
      s->set(x, y, rgb);
    }
  *out = hbm;
  return Ok;
}

Status Bitmap::SetResolution(REAL dpi_x, REAL dpi_y) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  // Only the stored resolution changes; pixels are not resampled.
  if (!(dpi_x > 0) || !(dpi_y > 0)) return set(InvalidParameter);
  d_->dpi_x = dpi_x;
  d_->dpi_y = dpi_y;
  return Ok;
}

// ---- 5. ImageAttributes -----------------------------------------------------------------

ImageAttributes::ImageAttributes() : d_(std::make_unique<detail::AttributesData>()) {}
ImageAttributes::~ImageAttributes() = default;

// Copies all settings into separate storage, so later changes to one object don't reach the other.
// A pending error status is not copied.
ImageAttributes* ImageAttributes::Clone() const {
  auto* a = new ImageAttributes();
  *a->d_ = *d_;
  return a;
}

// The matrix is copied, so the caller needn't keep it. The adjust type is ignored here and in the
// methods below: each object holds one set of adjustments.
Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags, ColorAdjustType) {
  if (!matrix) return last_ = InvalidParameter;
  d_->has_matrix = true;
  d_->matrix = *matrix;
  d_->matrix_flags = flags;
  return Ok;
}

Status ImageAttributes::ClearColorMatrix(ColorAdjustType) {
  // Only the flag is reset; the old matrix values stay but apply no longer looks at them. The key
  // and gamma are cleared the same way.
  d_->has_matrix = false;
  return Ok;
}

// The limits are compared channel by channel, both ends included. If low exceeds high in any one
// channel, no colour matches.
Status ImageAttributes::SetColorKey(const Color& low, const Color& high, ColorAdjustType) {
  d_->has_key = true;
  d_->key_low = low.GetValue();
  d_->key_high = high.GetValue();
  return Ok;
}

Status ImageAttributes::ClearColorKey(ColorAdjustType) {
  d_->has_key = false;
  return Ok;
}

Status ImageAttributes::SetRemapTable(UINT count, const ColorMap* map, ColorAdjustType) {
  // A null map is accepted with count 0 and leaves the table empty. The entries are copied and
  // replace the earlier table entirely.
  if (!map && count) return last_ = InvalidParameter;
  d_->remap.assign(map, map + count);
  return Ok;
}

Status ImageAttributes::ClearRemapTable(ColorAdjustType) {
  d_->remap.clear();
  return Ok;
}

Status ImageAttributes::SetGamma(REAL gamma, ColorAdjustType) {
  // Refuses zero, negative values and NaN, and leaves an earlier gamma in force.
  if (!(gamma > 0)) return last_ = InvalidParameter;
  d_->has_gamma = true;
  d_->gamma = gamma;
  return Ok;
}

Status ImageAttributes::ClearGamma(ColorAdjustType) {
  d_->has_gamma = false;
  return Ok;
}

Status ImageAttributes::SetWrapMode(WrapMode wrap, const Color& color, BOOL) {
  // The range test relies on WrapModeTile being the first and WrapModeClamp the last value of the
  // enum.
  if (wrap < WrapModeTile || wrap > WrapModeClamp) return last_ = InvalidParameter;
  d_->has_wrap = true;
  d_->wrap = wrap;
  d_->wrap_color = color.GetValue();
  return Ok;
}

// Drops all adjustments, the wrap mode included, by going back to default-built data. An error not
// yet read stays in last_.
Status ImageAttributes::Reset(ColorAdjustType) {
  *d_ = detail::AttributesData{};
  return Ok;
}

// Returns the last error once and clears it, as Image does. Setters that succeed don't touch
// last_, so an earlier error stays until it is read here.
Status ImageAttributes::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

}  // namespace Gdiplus
