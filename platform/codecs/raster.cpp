// Raster <-> TBitmap exchange for the codecs.

#include <cstring>  // memcpy
#include <mutex>    // surface lock

#include "platform/base/surface.h"
#include "platform/codecs/raster_p.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace platform::codecs {

// The dimensions and the indexed flag are set before row_bytes() is asked. Pixels start at zero;
// palette and alpha are not touched.
void Raster::allocate(int w, int h, bool is_indexed) {
  width = w;
  height = h;
  indexed = is_indexed;
  pixels.assign(row_bytes() * std::size_t(h), 0);
}

COLORREF Raster::color(std::size_t i) const {
  if (indexed) {
    const std::uint8_t k = pixels[i];
    // An index beyond the palette reads as black, so short palettes need no padding.
    return k < palette.size() ? palette[k] : 0;
  }
  const std::uint8_t* p = &pixels[i * 3];
  return RGB(p[0], p[1], p[2]);
}

// The product is taken in 64 bits, so it cannot overflow for sides that fit 32 bits.
bool acceptable_size(std::int64_t w, std::int64_t h) { return w > 0 && h > 0 && w * h <= kMaxPixels; }


void raster_to_bitmap(const Raster& raster, TBitmap* bitmap) {
  // Calls the override of the actual class, so a TNGBitmap loses its opacity here too. A raster
  // without pixels leaves the bitmap in this state, and raster.alpha stays with the caller.
  bitmap->Assign(nullptr);
  if (raster.width <= 0 || raster.height <= 0) return;
  bitmap->SetPixelFormat(raster.indexed ? pf8bit : pf24bit);
  bitmap->SetSize(raster.width, raster.height);
  if (raster.indexed) {
    std::vector<COLORREF> palette = raster.palette;
    if (palette.empty()) palette.push_back(0);
    bitmap->SetColorTable(palette);
  }
  const std::size_t row_bytes = raster.row_bytes();
  for (int y = 0; y < raster.height; ++y) {
    const std::uint8_t* src = raster.pixels.data() + std::size_t(y) * row_bytes;
    auto* dst = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    if (raster.indexed) {
      std::memcpy(dst, src, row_bytes);
    } else {
      for (int x = 0; x < raster.width; ++x, src += 3, dst += 3) {
        // Raster pixels are stored R, G, B and the bitmap's rows B, G, R.
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
      }
    }
  }
  bitmap->SetModified(true);
}

// Gives a raster without pixels for a null or empty bitmap or one without a surface. Indices are
// kept only when asked for and when the surface holds one byte a pixel; otherwise the pixels come
// out as RGB.
Raster raster_from_bitmap(TBitmap* bitmap, bool keep_palette) {
  Raster r;
  if (!bitmap || bitmap->Empty()) return r;
  const TPixelFormat f = bitmap->PixelFormat();
  const bool palette_format = f == pf1bit || f == pf4bit || f == pf8bit;
  std::vector<COLORREF> table = palette_format ? bitmap->ColorTable() : std::vector<COLORREF>{};
  HBITMAP h = bitmap->Handle();  // also brings packed 1- and 4-bit rows to the surface
  Surface* s = bitmap_surface(h);
  if (!s) return r;
  // The mutex has to be recursive: RgbRows below locks it again on the same thread, which would
  // deadlock with a plain one.
  std::lock_guard<std::recursive_mutex> g(s->lock);
  const bool indexed = keep_palette && palette_format && s->bpp == 8;
  r.allocate(s->width, s->height, indexed);
  if (indexed) {
    r.palette = table;
    if (r.palette.empty())
      for (std::uint32_t p : s->palette) r.palette.push_back(colorref_from_pixel(p));
    // A pixel is one byte, so entries past 256 could not be reached.
    if (r.palette.size() > 256) r.palette.resize(256);
    for (int y = 0; y < s->height; ++y) std::memcpy(r.pixels.data() + std::size_t(y) * r.row_bytes(), s->row(y), r.row_bytes());
    return r;
  }
  // The rows are read as RGB rows: the lock is held already, and taken again.
  RgbRows rows(bitmap);
  for (int y = 0; y < rows.height(); ++y)
    std::memcpy(r.pixels.data() + std::size_t(y) * r.row_bytes(), rows.row(y), r.row_bytes());
  return r;
}

RgbRows::RgbRows(TBitmap* bitmap) {
  if (!bitmap || bitmap->Empty()) return;
  surface_ = bitmap_surface(bitmap->Handle());  // also brings packed 1- and 4-bit rows to the surface
  if (!surface_) return;
  // Held in a member, so the surface stays locked for as long as this object lives. The early
  // returns above take no lock.
  lock_ = std::unique_lock<std::recursive_mutex>(surface_->lock);
  width_ = surface_->width;
  height_ = surface_->height;
  words_.resize(std::size_t(width_));
  bytes_.resize(std::size_t(width_) * 3);
}

// The result points into a buffer shared by all rows: the next call overwrites it, so callers copy
// or use the row first.
const std::uint8_t* RgbRows::row(int y) {
  surface_->read_row(y, 0, width_, words_.data());  // 0x00RRGGBB
  std::uint8_t* dst = bytes_.data();
  for (int x = 0; x < width_; ++x, dst += 3) {
    const std::uint32_t p = words_[std::size_t(x)];
    dst[0] = std::uint8_t(p >> 16);
    dst[1] = std::uint8_t(p >> 8);
    dst[2] = std::uint8_t(p);
  }
  return bytes_.data();
}

// Bytes from one pixel to the next in own_row(): 3 or 4 for 24 and 32 bpp, 0 when there is no
// surface or another depth. own_row() itself does not test for a surface.
int RgbRows::own_step() const {
  if (!surface_) return 0;
  return surface_->bpp == 24 ? 3 : surface_->bpp == 32 ? 4 : 0;
}

const std::uint8_t* RgbRows::own_row(int y) const { return surface_->row(y); }

Raster expand_to_rgb(const Raster& raster) {
  // An RGB raster is returned as a full copy, so the caller may change the result freely.
  if (!raster.indexed) return raster;
  Raster out;
  out.allocate(raster.width, raster.height, false);
  out.alpha = raster.alpha;
  const std::size_t n = raster.pixel_count();
  for (std::size_t i = 0; i < n; ++i) {
    const COLORREF c = raster.color(i);
    out.pixels[i * 3] = GetRValue(c);
    out.pixels[i * 3 + 1] = GetGValue(c);
    out.pixels[i * 3 + 2] = GetBValue(c);
  }
  return out;
}

// The rest of a stream, for the decoders that want the whole file at once.
std::vector<std::uint8_t> read_rest(TStream* stream, const char* format) {
  // Counts from the current position, not the start: size 100 at position 40 reads 60 bytes. Both
  // limits are tested before the buffer is allocated; exactly 1 GiB still passes.
  const std::int64_t size = stream->Size() - stream->Position();
  if (size <= 0) throw EInvalidGraphic(std::string(format) + " image is not valid: the file is empty");
  if (size > (std::int64_t(1) << 30)) throw EInvalidGraphic(std::string(format) + " image is not valid: the file is too large");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  stream->ReadBuffer(bytes.data(), size);
  return bytes;
}

}  // namespace platform::codecs
