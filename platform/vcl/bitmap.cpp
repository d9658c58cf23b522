// TBitmap: size, pixel formats, handles, palettes, scan lines, canvas,
// assignment and drawing. The BMP file format is in bitmap_bmp.cpp.
//
// The pixels live in a platform surface behind the HBITMAP: 32 bits for
// pfDevice and pf32bit, 24 for pf24bit, 8 (palette indices) for pf8bit and
// also for pf1bit and pf4bit, whose packed rows ScanLine hands out from
// `packed_` (see graphics.h).

#include <algorithm>  // min
#include <cstring>    // memcpy
#include <map>
#include <mutex>
#include <new>        // bad_alloc

#include "platform/base/picture_size.h"  // within_picture_budget
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/bitmap_p.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace platform::vcl {

// Folds the 15-bit, 16-bit and custom formats into pf24bit, since no surface is kept in them. Code
// that stores format_ from a caller's value runs it through here first, so the helpers below
// needn't handle those three.
TPixelFormat normal_format(TPixelFormat f) {
  return (f == pf15bit || f == pf16bit || f == pfCustom) ? pf24bit : f;
}

int surface_bpp(TPixelFormat f) {
  // The three palette formats share one byte per pixel, so drawing and copying never deal with
  // packed bits; only ScanLine and the BMP code pack them.
  switch (f) {
    case pf1bit:
    case pf4bit:
    case pf8bit: return 8;
    case pf24bit: return 24;
    default: return 32;
  }
}

bool is_palette_format(TPixelFormat f) { return f == pf1bit || f == pf4bit || f == pf8bit; }

// Returns 0 for every format whose surface rows already have the layout ScanLine hands out, pf8bit
// included. Callers use that 0 to mean "no packed copy".
int packed_bits(TPixelFormat f) { return f == pf1bit ? 1 : (f == pf4bit ? 4 : 0); }

int palette_size(TPixelFormat f) { return f == pf1bit ? 2 : (f == pf4bit ? 16 : (f == pf8bit ? 256 : 0)); }

std::vector<COLORREF> default_palette(TPixelFormat f) {
  std::vector<COLORREF> p;
  if (f == pf1bit) {
    p = {RGB(0, 0, 0), RGB(255, 255, 255)};
  } else if (f == pf4bit) {
    // The sixteen colours of 4-bit device-independent bitmaps.
    p = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
         RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
         RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
         RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  } else if (f == pf8bit) {
    // A 6 x 6 x 6 colour cube, then a ramp of 40 greys.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) p.push_back(RGB(r * 51, g * 51, b * 51));
    // 216 cube colours and 40 greys fill exactly 256 entries. Adding 19, about half of 39, rounds
    // to the nearest level: i = 1 gives 274 / 39 = 7, and i = 39 gives 9964 / 39 = 255.
    for (int i = 0; i < 40; ++i) {
      const int v = (i * 255 + 19) / 39;
      p.push_back(RGB(v, v, v));
    }
  }
  // Stays empty for formats without a palette.
  return p;
}

// Rows are padded to whole 32-bit words. At 1 bit, a width of 10 gives (10 + 31) / 32 = 1 word, 4
// bytes; a width of 33 gives 2 words, 8 bytes.
int packed_stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

}  // namespace platform::vcl

using namespace platform::vcl;

// ---- the bitmap's canvas -----------------------------------------------------------
// A memory DC with the bitmap selected; freed whenever the bitmap changes
// its handle, made again on the next use.
class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* owner) : owner_(owner) {}
  // Frees the DC here because a base class destructor could no longer reach this class's
  // DestroyHandle.
  ~TBitmapCanvas() override { free_dc(); }

  // Detaches the DC before destroying it, so the canvas holds no dead handle and calls
  // CreateHandle again when next used. Does nothing when no DC is allocated.
  void free_dc() {
    if (!HandleAllocated()) return;
    HDC dc = detach_dc();
    DestroyHandle(dc);
  }

 protected:
  void CreateHandle() override {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) throw EOutOfResources("Out of system resources");
    // Handle() may have to build the image, which runs drop_handle and so free_dc on this same
    // canvas. That is harmless because the new DC is attached only afterwards. A bitmap without an
    // image leaves the DC's default bitmap selected.
    if (HBITMAP h = owner_->Handle()) old_bitmap_ = SelectObject(dc, h);
    attach_dc(dc);
  }
  void DestroyHandle(HDC dc) override {
    // The DC gets its first bitmap back before it goes, so the owner's bitmap is no longer
    // selected anywhere and can be deleted.
    if (old_bitmap_) SelectObject(dc, old_bitmap_);
    old_bitmap_ = nullptr;
    DeleteDC(dc);
  }
  // Pixels written through ScanLine reach the surface before anything is drawn over them. This
  // also marks the packed copy stale, so the next ScanLine call sees the drawing.
  void before_drawing() override { owner_->sync_to_surface(); }

 private:
  TBitmap* owner_;
  // What the DC held before our bitmap; null while nothing of ours is selected.
  HGDIOBJ old_bitmap_ = nullptr;
};

// ---- life ---------------------------------------------------------------------------
TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

// The canvas goes first: its DC has handle_ selected, and GDI doesn't delete a bitmap that is
// selected into a DC.
TBitmap::~TBitmap() {
  canvas_.reset();
  if (handle_) DeleteObject(handle_);
  free_palette_handle();
}

// palette_ is only a cache built from colors_ or a handle given to SetPalette, so dropping it
// loses no colours.
void TBitmap::free_palette_handle() {
  if (palette_) DeleteObject(palette_);
  palette_ = nullptr;
}

// Leaves size, format and colours alone; the caller sets them or lets make_handle build a new
// image from them. The canvas object survives, only its DC is freed.
void TBitmap::drop_handle() {
  if (canvas_) static_cast<TBitmapCanvas*>(canvas_.get())->free_dc();
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

// ---- packed rows of pf1bit and pf4bit -------------------------------------------------
void TBitmap::sync_to_surface() {
  // The flag means that packed_ was handed out and may hold newer pixels than the surface.
  // Clearing it makes the next ScanLine call pack the surface afresh.
  if (!packed_current_) return;
  packed_current_ = false;
  platform::Surface* s = platform::bitmap_surface(handle_);
  const int bits = packed_bits(format_);
  if (!s || bits == 0) return;
  const int stride = packed_stride(width_, bits);
  std::lock_guard<std::recursive_mutex> g(s->lock);
  for (int y = 0; y < height_; ++y) {
    // Packed rows lie bottom-up and surface rows top-down. The leftmost pixel is in the highest
    // bits: at 1 bit, x = 10 is byte 1, bit 5; at 4 bits, x = 3 is the low half of byte 1.
    const std::uint8_t* src = packed_.data() + std::size_t(height_ - 1 - y) * std::size_t(stride);
    std::uint8_t* dst = s->row(y);
    for (int x = 0; x < width_; ++x)
      dst[x] = bits == 1 ? std::uint8_t((src[x >> 3] >> (7 - (x & 7))) & 1)
                         : std::uint8_t((x & 1) ? (src[x >> 1] & 15) : (src[x >> 1] >> 4));
  }
  s->mark_dirty(RECT{0, 0, width_, height_});
}

// ---- size and format ------------------------------------------------------------------
void TBitmap::replace_image(int w, int h, TPixelFormat f, const std::vector<COLORREF>* palette, bool keep_pixels) {
  // Common path for every change of size or format. The new surface is built completely before the
  // old one is dropped, so running out of memory throws with the old picture still in place.
  f = normal_format(f);
  w = std::max(w, 0);
  h = std::max(h, 0);
  std::vector<COLORREF> colors;
  if (is_palette_format(f)) {
    // A given palette wins, then the current colours if the format stays, then the default table.
    // The copy matters because `palette` often points at colors_ itself, which is overwritten
    // below.
    if (palette && !palette->empty())
      colors = *palette;
    else if (format_ == f && !colors_.empty())
      colors = colors_;
    else
      colors = default_palette(f);
    if (int(colors.size()) > palette_size(f)) colors.resize(std::size_t(palette_size(f)));
  }
  // The old surface is read below, so pending scan line edits must be in it. Without keep_pixels
  // they are dropped together with the old image.
  if (keep_pixels) sync_to_surface();
  HBITMAP fresh = nullptr;
  if (w > 0 && h > 0) {
    // No picture past the memory budget of one picture, at 32 bits a
    // pixel, whatever its format: it is shown in 32 bits.
    if (!platform::codecs::within_picture_budget(w, h)) throw EOutOfResources("Out of system resources");
    // Areas not covered by old pixels show the canvas brush colour, or white if no canvas was ever
    // asked for.
    const COLORREF fill = canvas_ ? ColorToRGB(canvas_->Brush()->Color()) : RGB(255, 255, 255);
    const std::uint32_t px = platform::pixel_from_colorref(fill);
    // Made in the brush colour at once: a picture of many megapixels is
    // written once, not first black and then again. Palette pictures take
    // their colour once their palette is in.
    const bool palette_picture = surface_bpp(f) == 8;
    try {
      fresh = platform::create_bitmap_surface(w, h, surface_bpp(f), true, palette_picture ? 0x000000 : px);
    } catch (const std::bad_alloc&) {
      // A failed allocation joins the check below and is reported as EOutOfResources like any
      // other failure.
      fresh = nullptr;
    }
    platform::Surface* s = platform::bitmap_surface(fresh);
    if (!s) {
      if (fresh) DeleteObject(fresh);
      throw EOutOfResources("Out of system resources");
    }
    std::lock_guard<std::recursive_mutex> g(s->lock);
    // The palette has to be in place before set() is given colours and before the layouts are
    // compared.
    if (s->bpp == 8) {
      s->palette.clear();
      for (COLORREF c : colors) s->palette.push_back(platform::pixel_from_colorref(c));
    }
    if (palette_picture) {
      // Only the first row goes through set(); the others are plain copies of its bytes.
      for (int x = 0; x < w; ++x) s->set(x, 0, px);
      const std::size_t row_bytes = std::size_t(s->row_bytes());
      for (int y = 1; y < h; ++y) std::memcpy(s->row(y), s->row(0), row_bytes);
    }
    platform::Surface* old = platform::bitmap_surface(handle_);
    if (keep_pixels && old) {
      std::lock_guard<std::recursive_mutex> og(old->lock);
      const int cw = std::min(w, old->width), ch = std::min(h, old->height);
      // Index bytes mean the same colours only under equal palettes. Otherwise each pixel travels
      // as a colour through get() and set(), which is also how a change of depth converts the
      // picture.
      const bool same_layout = old->bpp == s->bpp && (s->bpp != 8 || old->palette == s->palette);
      for (int y = 0; y < ch; ++y) {
        if (same_layout) {
          std::memcpy(s->row(y), old->row(y), std::size_t(cw) * std::size_t(s->bpp / 8));
        } else {
          for (int x = 0; x < cw; ++x) s->set(x, y, old->get(x, y));
        }
      }
    }
    s->mark_dirty(RECT{0, 0, w, h});
  }
  // Both surface locks ended with the block above, so the old surface isn't locked when it is
  // destroyed.
  drop_handle();
  handle_ = fresh;
  width_ = w;
  height_ = h;
  // Must compare before colors_ is replaced: a cached HPALETTE is valid only for the colours it
  // was built from.
  if (colors != colors_) free_palette_handle();
  colors_ = std::move(colors);
  format_ = f;
  packed_.clear();
  packed_current_ = false;
  // Comes last, when handle, size, format and colours agree again.
  Changed();
}

void TBitmap::make_handle() {
  // Needed after ReleaseHandle, which gives the image away but keeps the size. The replacement is
  // filled with the background colour, not the old pixels.
  if (handle_ || Empty()) return;
  replace_image(width_, height_, format_, &colors_, false);
}

void TBitmap::SetSize(int w, int h) {
  // An unchanged size is ignored only while an image exists; after ReleaseHandle the same call
  // builds a new one.
  if (w == width_ && h == height_ && (handle_ || Empty())) return;
  replace_image(w, h, format_, &colors_, true);
}

void TBitmap::SetPixelFormat(TPixelFormat f) {
  f = normal_format(f);
  if (f == format_) return;
  // pfDevice and pf32bit share their memory layout: only the name changes.
  if ((f == pf32bit && format_ == pfDevice) || (f == pfDevice && format_ == pf32bit)) {
    format_ = f;
    Changed();
    return;
  }
  // Without a palette argument the target format gets its default table, and the pixels are
  // converted to it. Going from pf8bit to pf4bit therefore uses the sixteen standard colours, not
  // the first sixteen of the old table.
  replace_image(width_, height_, f, nullptr, true);
}

void TBitmap::SetHandleType(TBitmapHandleType t) {
  if (t == HandleType()) return;
  SetPixelFormat(t == bmDDB ? pfDevice : pf32bit);
}

void TBitmap::SetMonochrome(bool on) {
  if (on == Monochrome()) return;
  // Turning monochrome off gives pfDevice, not the format the bitmap had before.
  SetPixelFormat(on ? pf1bit : pfDevice);
}

// ---- scan lines and handles ---------------------------------------------------------------
void* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= height_ || width_ <= 0) throw EInvalidGraphicOperation("Scan line index out of range");
  // Direct pixel access turns a device bitmap into pf32bit. The memory layout is the same, so the
  // image isn't rebuilt.
  if (format_ == pfDevice) format_ = pf32bit;
  make_handle();
  platform::Surface* s = platform::bitmap_surface(handle_);
  if (!s) throw EInvalidGraphicOperation("Scan line index out of range");
  const int bits = packed_bits(format_);
  if (bits == 0) return s->row(y);
  const int stride = packed_stride(width_, bits);
  // While the packed copy is current it is handed out as it stands, since a caller may have
  // written to it; packing again would lose those edits.
  if (!packed_current_) {
    // Zeroed because the loop only ORs bits in; it also keeps the padding at the row ends zero.
    packed_.assign(std::size_t(stride) * std::size_t(height_), 0);
    std::lock_guard<std::recursive_mutex> g(s->lock);
    for (int row = 0; row < height_; ++row) {
      const std::uint8_t* src = s->row(row);
      std::uint8_t* dst = packed_.data() + std::size_t(height_ - 1 - row) * std::size_t(stride);
      for (int x = 0; x < width_; ++x) {
        if (bits == 1)
          dst[x >> 3] |= std::uint8_t((src[x] & 1) << (7 - (x & 7)));
        else
          dst[x >> 1] |= std::uint8_t((x & 1) ? (src[x] & 15) : ((src[x] & 15) << 4));
      }
    }
    packed_current_ = true;
  }
  // With three rows, y = 0 is the last packed row, at 2 * stride. Writes through this pointer
  // reach the surface at the next sync_to_surface.
  return packed_.data() + std::size_t(height_ - 1 - y) * std::size_t(stride);
}

HBITMAP TBitmap::Handle() {
  make_handle();
  // Whoever uses the handle reads the surface, so packed edits go there first. The bitmap still
  // owns the handle; ReleaseHandle gives it away.
  sync_to_surface();
  return handle_;
}

void TBitmap::SetHandle(HBITMAP h) {
  if (h == handle_) return;
  // Checked before anything is dropped, so an invalid handle throws and leaves the current image
  // intact. From here on the bitmap owns h and will delete it.
  platform::Surface* s = platform::bitmap_surface(h);
  if (h && !s) throw EInvalidGraphicOperation("Invalid bitmap handle");
  drop_handle();
  free_palette_handle();
  handle_ = h;
  packed_.clear();
  packed_current_ = false;
  colors_.clear();
  if (!s) {
    width_ = height_ = 0;
    Changed();
    return;
  }
  width_ = s->width;
  height_ = s->height;
  // Size and format are read from the surface. An 8-bit surface becomes pf8bit even if it came
  // from a pf1bit or pf4bit bitmap, as the depth is the same for all three.
  if (s->bpp == 8) {
    format_ = pf8bit;
    for (std::uint32_t p : s->palette) colors_.push_back(platform::colorref_from_pixel(p));
  } else if (s->bpp == 24) {
    format_ = pf24bit;
  } else {
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION only for a DIB section; for a device bitmap it returns
    // the smaller size of a BITMAP.
    const bool dib = GetObject(h, int(sizeof ds), &ds) == int(sizeof ds);
    format_ = dib ? pf32bit : pfDevice;
  }
  Changed();
}

// The caller becomes the owner, so the handle first gets any packed edits and is taken out of the
// canvas DC. Size, format and colours stay, and the next use builds a blank image from them.
HBITMAP TBitmap::ReleaseHandle() {
  sync_to_surface();
  if (canvas_) static_cast<TBitmapCanvas*>(canvas_.get())->free_dc();
  HBITMAP h = handle_;
  handle_ = nullptr;
  packed_.clear();
  packed_current_ = false;
  return h;
}

// ---- palettes ----------------------------------------------------------------------------
std::vector<COLORREF> TBitmap::ColorTable() const { return colors_; }

// Replaces the colours under unchanged indices, so the picture changes its look; SetPixelFormat
// instead converts the pixels. Ignored for formats without a palette and for an empty table.
void TBitmap::SetColorTable(const std::vector<COLORREF>& colors) {
  if (!is_palette_format(format_) || colors.empty()) return;
  std::vector<COLORREF> c = colors;
  if (int(c.size()) > palette_size(format_)) c.resize(std::size_t(palette_size(format_)));
  sync_to_surface();
  if (platform::Surface* s = platform::bitmap_surface(handle_)) {
    std::lock_guard<std::recursive_mutex> g(s->lock);
    s->palette.clear();
    for (COLORREF x : c) s->palette.push_back(platform::pixel_from_colorref(x));
    s->mark_dirty(RECT{0, 0, s->width, s->height});
  }
  if (c != colors_) free_palette_handle();
  colors_ = std::move(c);
  Changed();
}

HPALETTE TBitmap::Palette() {
  // Built on first request and kept until the colours change. The bitmap owns it; the result is
  // null if there are no colours and none was set.
  if (!palette_ && !colors_.empty()) {
    // LOGPALETTE already contains one entry, so this leaves room for one more than is used.
    std::vector<std::uint8_t> mem(sizeof(LOGPALETTE) + colors_.size() * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(colors_.size());
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      PALETTEENTRY& e = lp->palPalEntry[i];
      e.peRed = GetRValue(colors_[i]);
      e.peGreen = GetGValue(colors_[i]);
      e.peBlue = GetBValue(colors_[i]);
      e.peFlags = 0;
    }
    palette_ = CreatePalette(lp);
  }
  return palette_;
}

void TBitmap::SetPalette(HPALETTE pal) {
  if (pal == palette_) return;
  std::vector<COLORREF> colors;
  if (pal) {
    PALETTEENTRY entries[256];
    const UINT n = GetPaletteEntries(pal, 0, 256, entries);
    for (UINT i = 0; i < n && i < 256; ++i) colors.push_back(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
  }
  SetColorTable(colors);
  // SetColorTable drops the old handle only when the colours differ, so it is released here in any
  // case before pal takes its place. A null pal leaves the colour table as it was.
  free_palette_handle();
  palette_ = pal;  // owned from now on
}

// The caller owns the result. colors_ is untouched, so a later Palette() call builds another
// handle.
HPALETTE TBitmap::ReleasePalette() {
  HPALETTE p = Palette();
  palette_ = nullptr;
  return p;
}

// ---- canvas and transparency --------------------------------------------------------------
TCanvas* TBitmap::Canvas() {
  // Only the canvas object is made here; its DC follows when its handle is first needed.
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(this);
  return canvas_.get();
}

TColor TBitmap::TransparentColor() {
  if (transparent_mode_ == tmFixed && transparent_color_ != clDefault) return transparent_color_;
  if (Empty()) return clDefault;
  // In automatic mode the bottom left pixel decides: for a height of 32 that is (0, 31). The
  // answer can change as the picture is drawn on.
  return Canvas()->Pixels(0, height_ - 1);
}

void TBitmap::SetTransparentColor(TColor c) {
  transparent_color_ = c;
  // Passing clDefault returns to the automatic choice.
  transparent_mode_ = c == clDefault ? tmAuto : tmFixed;
}

// ---- assignment and drawing ------------------------------------------------------------------
void TBitmap::Assign(TPersistent* source) {
  if (source == this) return;
  if (!source) {
    // A null source empties the bitmap but keeps its format and, for palette formats, its colours.
    replace_image(0, 0, format_, nullptr, false);
    return;
  }
  auto* b = dynamic_cast<TBitmap*>(source);
  if (!b) {
    TPersistent::Assign(source);  // the picture draws itself on this bitmap
    return;
  }
  // The copy below reads the source's surface, so its packed edits must be there first.
  b->sync_to_surface();
  replace_image(b->width_, b->height_, b->format_, &b->colors_, false);
  platform::Surface* from = platform::bitmap_surface(b->handle_);
  platform::Surface* to = platform::bitmap_surface(handle_);
  if (from && to) {
    std::lock_guard<std::recursive_mutex> g1(from->lock);
    std::lock_guard<std::recursive_mutex> g2(to->lock);
    const std::size_t bytes = std::size_t(to->width) * std::size_t(to->bpp / 8);
    for (int y = 0; y < to->height && y < from->height; ++y) {
      if (from->bpp == to->bpp)
        std::memcpy(to->row(y), from->row(y), bytes);
      else
        for (int x = 0; x < to->width; ++x) to->set(x, y, from->get(x, y));
    }
  }
  format_ = b->format_;  // pfDevice stays pfDevice
  SetTransparent(b->Transparent());
  // Copied as stored, not through TransparentColor(), so an automatic source stays automatic in
  // the copy.
  transparent_color_ = b->transparent_color_;
  transparent_mode_ = b->transparent_mode_;
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r) {
  if (!canvas || Empty()) return;
  HDC src = Canvas()->Handle();
  HDC dst = canvas->Handle();
  if (!src || !dst) return;
  const int dw = r.right - r.left, dh = r.bottom - r.top;
  if (!Transparent()) {
    // Only this opaque path follows the canvas's CopyMode; the transparent one uses fixed raster
    // operations.
    StretchBlt(dst, r.left, r.top, dw, dh, src, 0, 0, width_, height_, canvas->CopyMode());
    return;
  }
  // Transparent: destination AND mask (white where transparent), then OR
  // the picture with its transparent pixels made black.
  const std::uint32_t key = platform::pixel_from_colorref(ColorToRGB(TransparentColor()));
  HBITMAP mask = platform::create_bitmap_surface(width_, height_, 32, false);
  HBITMAP image = platform::create_bitmap_surface(width_, height_, 32, false);
  platform::Surface* ms = platform::bitmap_surface(mask);
  platform::Surface* is = platform::bitmap_surface(image);
  platform::Surface* me = platform::bitmap_surface(handle_);
  if (ms && is && me) {
    std::lock_guard<std::recursive_mutex> g(me->lock);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const std::uint32_t p = me->get(x, y);
        const bool clear = p == key;
        // Over a destination of 0x123456, a key pixel gives AND 0xFFFFFF, OR 0, which leaves
        // 0x123456. Any other pixel p gives AND 0, OR p, which is p.
        ms->set(x, y, clear ? 0x00FFFFFF : 0);
        is->set(x, y, clear ? 0 : p);
      }
    HDC mdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mdc, mask);
    StretchBlt(dst, r.left, r.top, dw, dh, mdc, 0, 0, width_, height_, SRCAND);
    SelectObject(mdc, image);
    StretchBlt(dst, r.left, r.top, dw, dh, mdc, 0, 0, width_, height_, SRCPAINT);
    // The DC's own bitmap goes back in, so neither temporary is still selected when it is deleted.
    SelectObject(mdc, old);
    DeleteDC(mdc);
  }
  // Outside the block above, so if only one of the two was made it is still freed.
  if (mask) DeleteObject(mask);
  if (image) DeleteObject(image);
}

// ---- files by extension -------------------------------------------------------------------
namespace {

struct Codecs {
  // Guards both maps.
  std::mutex m;
  std::map<std::string, TBitmap::Loader> loaders;
  std::map<std::string, TBitmap::Saver> savers;
};

Codecs& codecs() {
  // Constructed on first call, so registrations made while other files' static objects are
  // initialised find it ready.
  static Codecs c;
  return c;
}

std::string ext_key(const std::string& name_or_ext) {
  // Accepts a bare extension or a file name: "BMP" is used as it is, while anything with a dot or
  // slash goes through ExtractFileExt. Both end up in lower case without the dot.
  std::string e = name_or_ext.find_first_of(".\\/") == std::string::npos ? name_or_ext : ExtractFileExt(name_or_ext);
  if (!e.empty() && e[0] == '.') e.erase(0, 1);
  return LowerCase(e);
}

}  // namespace

void TBitmap::RegisterLoader(const std::string& extension, Loader loader) {
  auto& c = codecs();
  std::lock_guard<std::mutex> g(c.m);
  // Registering an extension again replaces its earlier loader.
  c.loaders[ext_key(extension)] = std::move(loader);
}

void TBitmap::RegisterSaver(const std::string& extension, Saver saver) {
  auto& c = codecs();
  std::lock_guard<std::mutex> g(c.m);
  c.savers[ext_key(extension)] = std::move(saver);
}

void TBitmap::LoadFromFile(const std::string& file_name) {
  Loader loader;
  {
    auto& c = codecs();
    std::lock_guard<std::mutex> g(c.m);
    auto it = c.loaders.find(ext_key(ExtractFileExt(file_name)));
    // The loader is copied and called after the lock is gone. The mutex isn't recursive, so a
    // loader that itself loads a file or registers another would otherwise deadlock.
    if (it != c.loaders.end()) loader = it->second;
  }
  if (loader)
    loader(file_name, this);
  else
    TGraphic::LoadFromFile(file_name);
}

void TBitmap::SaveToFile(const std::string& file_name) {
  Saver saver;
  {
    auto& c = codecs();
    std::lock_guard<std::mutex> g(c.m);
    auto it = c.savers.find(ext_key(ExtractFileExt(file_name)));
    if (it != c.savers.end()) saver = it->second;
  }
  // As in loading, the saver runs without the lock, and an extension nobody registered falls back
  // to TGraphic.
  if (saver)
    saver(file_name, this);
  else
    TGraphic::SaveToFile(file_name);
}
