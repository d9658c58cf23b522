// Fast pixel access: TFastBitmap, TFastBitmap2, TFastBitmap_8bits and the
// blur of a bitmap handle.
//
// Index
//   1. the "too large" report
//   2. TFastBitmap
//   3. TFastBitmap2: binding, pixel access, drawing
//   4. TFastBitmap_8bits
//   5. Applique_flou on a handle

#include "foundation/u_fast_bitmap.h"

#include <algorithm>  // std::max, std::min
#include <cmath>      // std::sqrt, std::cos
#include <cstdio>     // std::fputs
#include <new>        // std::bad_alloc
#include <numbers>    // std::numbers::pi

#include "foundation/boite_de_message.h"  // boite_de_message
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/u_fast_bitmap_p.h"
#include "foundation/utile.h"  // distance
#include "foundation/wutil_draw.h"  // loadandshow
#include "platform/gdi/gdi.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"
#include "platform/win/dialogs.h"  // MB_ICONSTOP, MB_OKCANCEL

using fast_bitmap_p::clamp_byte;
using fast_bitmap_p::round_px;

// ---- 1. the "too large" report ------------------------------------------------------------
namespace {

// The report of a picture too large to convert for pixel access: string
// 8204 of the program's table ("Fichier trop volumineux."), in a stop box
// with OK and Cancel, owned by `owner`.
void report_too_large(HWND owner) {
  if (boite_de_message != nullptr) boite_de_message(owner, 8204, MB_ICONSTOP | MB_OKCANCEL);
}

COLORREF read_bgr(const std::uint8_t* p) { return RGB(p[2], p[1], p[0]); }

void write_bgr(std::uint8_t* p, COLORREF c) {
  p[0] = GetBValue(c);
  p[1] = GetGValue(c);
  p[2] = GetRValue(c);
}

}  // namespace

// ---- 2. TFastBitmap -------------------------------------------------------------------------

TFastBitmap::TFastBitmap(HWND window) : abitmap(new TBitmap), awindow(window) {}

TFastBitmap::~TFastBitmap() {
  Liberation_de_la_scanline();
  delete abitmap;
}

void TFastBitmap::Assign(TPersistent* source) {
  abitmap->Assign(source);
  Liberation_de_la_scanline();
}

bool TFastBitmap::Lecture_de_la_scanline() {
  Liberation_de_la_scanline();
  if (abitmap->PixelFormat() != pf24bit) {
    try {
      abitmap->SetPixelFormat(pf24bit);
    } catch (const EOutOfResources&) {
      report_too_large(awindow);
      return false;
    } catch (const std::bad_alloc&) {
      report_too_large(awindow);
      return false;
    }
  }
  const int w = abitmap->Width(), h = abitmap->Height();
  if (w <= 0 || h <= 0) return true;  // nothing to address: every access is outside
  scan.resize(std::size_t(h));
  for (int y = 0; y < h; ++y) scan[std::size_t(y)] = static_cast<std::uint8_t*>(abitmap->ScanLine(y));
  size = 4 * h;
  return true;
}

void TFastBitmap::Liberation_de_la_scanline() {
  scan.clear();
  scan.shrink_to_fit();
  size = 0;
}

COLORREF TFastBitmap::Get_pixel(std::int32_t x, std::int32_t y) {
  if (scan.empty() && !Lecture_de_la_scanline()) return 0;
  if (x < 0 || y < 0 || x >= abitmap->Width() || y >= std::int32_t(scan.size())) return 0;
  return read_bgr(scan[std::size_t(y)] + std::size_t(x) * 3);
}

void TFastBitmap::Set_pixel(std::int32_t x, std::int32_t y, COLORREF colour) {
  if (scan.empty() && !Lecture_de_la_scanline()) return;
  if (x < 0 || y < 0 || x >= abitmap->Width() || y >= std::int32_t(scan.size())) return;
  write_bgr(scan[std::size_t(y)] + std::size_t(x) * 3, colour);
}

std::int32_t TFastBitmap::Width() const { return abitmap->Width(); }
std::int32_t TFastBitmap::Height() const { return abitmap->Height(); }

void TFastBitmap::For_a_rectangle_filling(COLORREF colour) {
  const std::int32_t w = Width(), h = Height();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) Set_pixel(x, y, colour);
}

// ---- 3. TFastBitmap2 ----------------------------------------------------------------------------
namespace {

bool inside(const TFastBitmap_base& b, std::int64_t x, std::int64_t y) {
  return b.Scan0 && x >= 0 && y >= 0 && x < b.W && y < b.H;
}

// Addresses are computed as integers so that a bad offset is only a number
// until it has been checked against the pixel memory.
std::uintptr_t address_of(const TFastBitmap_base& b, std::int64_t byte_offset, std::int64_t y) {
  return std::uintptr_t(b.Scan0) + std::uintptr_t(byte_offset) + std::uintptr_t(y * std::int64_t(b.MLS));
}

// Whether `bytes` bytes at p lie within the rows of the bound bitmap.
bool in_memory(const TFastBitmap_base& b, std::uintptr_t p, std::int64_t bytes) {
  if (!b.Scan0 || b.W <= 0 || b.H <= 0) return false;
  const std::uintptr_t first = std::uintptr_t(b.Scan0);
  const std::uintptr_t last = first + std::uintptr_t((b.H - 1) * std::int64_t(b.MLS));
  const std::uintptr_t lo = std::min(first, last);
  const std::uintptr_t hi = std::max(first, last) + std::uintptr_t(b.W) * 3;
  return p >= lo && p + std::uintptr_t(bytes) <= hi;
}

}  // namespace

void TFastBitmap2::Creer(std::int32_t width, std::int32_t height) {
  Bmp = new TBitmap;
  try {
    Bmp->SetPixelFormat(pf24bit);
    Bmp->SetSize(width, height);
  } catch (const std::exception&) {
    // Determine finds the bitmap empty and leaves the record unbound.
  }
  Determine();
}

void TFastBitmap2::Copy(TBitmap* bitmap) {
  Bmp = bitmap;
  Determine();
}

void TFastBitmap2::Handle(HBITMAP handle) {
  Bmp = new TBitmap;
  ancien_handle = Bmp->Handle();
  try {
    Bmp->SetHandle(handle);
  } catch (const std::exception&) {
    // Not a bitmap handle: the record stays unbound.
  }
  Determine();
}

void TFastBitmap2::Init(TBitmap* bitmap) {
  Bmp = new TBitmap;
  try {
    Bmp->Assign(bitmap);
  } catch (const std::exception&) {
    // No memory for the copy: Determine finds it empty and leaves the
    // record unbound, which every user of the record tests before drawing.
  }
  Determine();
}

void TFastBitmap2::Determine() {
  Scan0 = nullptr;
  if (!Bmp) return;
  try {
    const std::int32_t w = Bmp->Width(), h = Bmp->Height();
    if (w == 0 || h == 0) return;
    if (Bmp->PixelFormat() != pf24bit) Bmp->SetPixelFormat(pf24bit);
    auto* row0 = static_cast<std::uint8_t*>(Bmp->ScanLine(0));
    MLS = h > 1 ? static_cast<std::uint8_t*>(Bmp->ScanLine(1)) - row0 : 0;
    BPP = 3;
    W = w;
    H = h;
    Scan0 = row0;
  } catch (const std::exception&) {
    Scan0 = nullptr;
  }
}

void TFastBitmap2::Free() {
  if (!Bmp) return;
  if (HBITMAP h = Bmp->ReleaseHandle()) DeleteObject(h);
  delete Bmp;
  Bmp = nullptr;
  Scan0 = nullptr;
}

COLORREF TFastBitmap2::GetPixel_Real(double x, double y) const {
  const std::int64_t ix = round_px(x), iy = round_px(y);
  if (!inside(*this, ix, iy)) return 0xFFFFFF;
  return GetPixel(std::int32_t(ix), std::int32_t(iy));
}

COLORREF TFastBitmap2::GetPixel_in_limite_variation_Y(std::int32_t offset, std::int32_t y) const {
  const std::uintptr_t p = address_of(*this, offset, y);
  if (!in_memory(*this, p, 3)) return 0;
  return read_bgr(reinterpret_cast<const std::uint8_t*>(p));
}

COLORREF TFastBitmap2::GetPixel_in_limite_variation_Y_sans_tab(const std::uint8_t* address, std::int32_t y) const {
  const std::uintptr_t p = std::uintptr_t(address) + std::uintptr_t(y * std::int64_t(MLS));
  if (!in_memory(*this, p, 3)) return 0;
  return read_bgr(reinterpret_cast<const std::uint8_t*>(p));
}

void TFastBitmap2::SetPixel_simple(std::int32_t x, std::int32_t y, COLORREF colour) { SetPixel(x, y, colour); }

void TFastBitmap2::SetPixel_in_limite(std::int32_t x, std::int32_t y, COLORREF colour) {
  if (!Scan0) return;
  if (!inside(*this, x, y)) {
    Scan0 = nullptr;  // the write would have faulted
    return;
  }
  write_bgr(Scan0 + std::intptr_t(y) * MLS + std::intptr_t(x) * 3, colour);
}

void TFastBitmap2::Set_Pixel_in_limite_variation_Y(std::int32_t offset, std::int32_t y, COLORREF colour) {
  if (!Scan0) return;
  const std::uintptr_t p = address_of(*this, offset, y);
  if (!in_memory(*this, p, 3)) {
    Scan0 = nullptr;
    return;
  }
  write_bgr(reinterpret_cast<std::uint8_t*>(p), colour);
}

void TFastBitmap2::Set_Pixel_in_limite_variation_Y_sans_tab(std::uint8_t* address, std::int32_t y, COLORREF colour) {
  if (!Scan0) return;
  const std::uintptr_t p = std::uintptr_t(address) + std::uintptr_t(y * std::int64_t(MLS));
  if (!in_memory(*this, p, 3)) {
    Scan0 = nullptr;
    return;
  }
  write_bgr(reinterpret_cast<std::uint8_t*>(p), colour);
}

void TFastBitmap2::SetPixel_in_limite_msl(std::uint8_t* address, COLORREF colour) {
  if (!Scan0) return;
  if (!in_memory(*this, std::uintptr_t(address), 3)) {
    Scan0 = nullptr;
    return;
  }
  write_bgr(address, colour);
}

void TFastBitmap2::SetPixel_transparent(std::int32_t x, std::int32_t y, COLORREF colour) {
  if (!inside(*this, x, y)) return;
  const COLORREF old = GetPixel_in_limite(x, y);
  auto mix = [](BYTE o, BYTE c) { return clamp_byte(round_px(o / 2.0 + c / 2.0)); };
  SetPixel_in_limite(x, y,
                     RGB(mix(GetRValue(old), GetRValue(colour)), mix(GetGValue(old), GetGValue(colour)),
                         mix(GetBValue(old), GetBValue(colour))));
}

void TFastBitmap2::RectangleFilling(COLORREF colour) {
  if (!Scan0) return;
  for (std::int32_t y = 0; y < H; ++y) {
    std::uint8_t* p = Scan0 + std::intptr_t(y) * MLS;
    for (std::int32_t x = 0; x < W; ++x, p += 3) write_bgr(p, colour);
  }
}

void TFastBitmap2::ligne_horizontale(std::int32_t y, COLORREF colour) {
  for (std::int32_t x = 0; x < W && Scan0; ++x) SetPixel(x, y, colour);
}

void TFastBitmap2::ligne_vertical(std::int32_t x, COLORREF colour) {
  for (std::int32_t y = 0; y < H && Scan0; ++y) SetPixel(x, y, colour);
}

void TFastBitmap2::ligne_horizontale_fromage(std::int32_t x1, std::int32_t x2, std::int32_t y, COLORREF colour) {
  // Only the columns inside can change: the run is walked over those alone.
  for (std::int32_t x = std::max(x1, 0); x <= x2 && x < W; ++x) SetPixel(x, y, colour);
}

void TFastBitmap2::ligne_verticale_fromage(std::int32_t x, std::int32_t y1, std::int32_t y2, COLORREF colour) {
  for (std::int32_t y = std::max(y1, 0); y <= y2 && y < H; ++y) SetPixel(x, y, colour);
}

void TFastBitmap2::Rozo_rectangle_soft(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                       COLORREF colour) {
  const double D = distance(x1, y1, x2, y2);
  for (std::int64_t x = x1; x <= x2 && Scan0; ++x)
    for (std::int64_t y = y1; y <= y2 && Scan0; ++y) {
      const double dy = double(y - y1), dx = double(x - x1);
      const double d = std::sqrt(dy * dy + dx * dx);
      SetPixel_in_limite(std::int32_t(x), std::int32_t(y), IN_Between_longint_RGB(colour, 0xFFFFFF, d, D));
    }
}

void TFastBitmap2::RozoRectColor(const TRect& r, COLORREF c1, COLORREF c2) {
  for (std::int64_t x = r.left; x < r.right && Scan0; ++x) {
    const COLORREF c = IN_Between_longint_RGB(c1, c2, double(x - r.left), double(std::int64_t(r.right) - r.left));
    for (std::int64_t y = r.top; y < r.bottom && Scan0; ++y) SetPixel_in_limite(std::int32_t(x), std::int32_t(y), c);
  }
}

void TFastBitmap2::Cercle(std::uint16_t x, std::uint16_t y, std::uint16_t r, COLORREF colour, bool) {
  if (r == 0) return;
  // The square of the radius is a 16-bit number, as it always was.
  const std::uint16_t R2 = std::uint16_t(r * r);
  for (std::int32_t f = 0; f <= r; ++f)
    for (std::int32_t g = 0; g <= r; ++g)
      if (f * f + g * g <= R2) {
        SetPixel(x + f, y + g, colour);
        SetPixel(x - f, y + g, colour);
        SetPixel(x + f, y - g, colour);
        SetPixel(x - f, y - g, colour);
      }
}

namespace {

// Paints a pictogram row by row: for k in 0..last, the half width w(k) on
// rows y + k and y - k, mirrored about the column x.
template <class HalfWidth>
void pictogram(TFastBitmap2& b, std::int32_t x, std::int32_t y, std::int32_t last, COLORREF colour,
               bool half_transparent, HalfWidth half_width) {
  // Rows and columns beyond these limits are outside on both sides, so the
  // walk stops there rather than running through a huge size.
  const std::int64_t row_limit = std::max<std::int64_t>(y, std::int64_t(b.H) - 1 - y);
  const std::int64_t col_limit = std::max<std::int64_t>(x, std::int64_t(b.W) - 1 - x);
  const std::int64_t k_last = std::min<std::int64_t>(last, row_limit);
  for (std::int64_t k = 0; k <= k_last; ++k) {
    const std::int64_t w = std::min<std::int64_t>(half_width(double(k)), col_limit);
    for (std::int64_t j = 0; j <= w; ++j) {
      const std::int32_t xp = fast_bitmap_p::saturate32(x + j), xm = fast_bitmap_p::saturate32(x - j);
      const std::int32_t yp = fast_bitmap_p::saturate32(y + k), ym = fast_bitmap_p::saturate32(y - k);
      if (half_transparent) {
        b.SetPixel_transparent(xp, yp, colour);
        b.SetPixel_transparent(xm, yp, colour);
        b.SetPixel_transparent(xp, ym, colour);
        b.SetPixel_transparent(xm, ym, colour);
      } else {
        b.SetPixel(xp, yp, colour);
        b.SetPixel(xm, yp, colour);
        b.SetPixel(xp, ym, colour);
        b.SetPixel(xm, ym, colour);
      }
    }
  }
}

}  // namespace

void TFastBitmap2::triangle(std::int32_t x, std::int32_t y, std::int32_t s, COLORREF colour, bool half_transparent) {
  if (s == 0) return;
  pictogram(*this, x, y, s, colour, half_transparent, [](double k) { return round_px(k * std::sqrt(2.0)); });
}

void TFastBitmap2::Square(std::int32_t x, std::int32_t y, std::int32_t s, COLORREF colour, bool half_transparent) {
  if (s == 0) return;
  pictogram(*this, x, y, s, colour, half_transparent, [s](double k) -> std::int64_t {
    if (k == 0) return 0;
    const std::int64_t r = round_px(std::sqrt(2.0 / (k / s)));
    return r == fast_bitmap_p::kIndefinite ? r : r * s;
  });
}

void TFastBitmap2::Sablier(std::int32_t x, std::int32_t y, std::int32_t s, COLORREF colour, bool half_transparent) {
  if (s == 0) return;
  pictogram(*this, x, y, s, colour, half_transparent,
            [s](double m) { return round_px(s * std::cos((m - s) * std::numbers::pi / (2.0 * s))); });
}

void TFastBitmap2::Feuille(std::int32_t x, std::int32_t y, std::int32_t s, COLORREF colour, bool half_transparent,
                           double divisor) {
  if (s == 0) return;
  pictogram(*this, x, y, s, colour, half_transparent,
            [s, divisor](double k) { return round_px(s * std::cos(k * std::numbers::pi / (s * divisor))); });
}

void TFastBitmap2::Set_Bitmap_except_color(HDC dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                           COLORREF skip) {
  for (std::int64_t r = 0; r <= h && Scan0; ++r)
    for (std::int64_t c = 0; c <= w && Scan0; ++c) {
      const COLORREF px = ::GetPixel(dc, int(c), int(r));
      if (px == skip) continue;
      const std::uintptr_t at = address_of(*this, (x + c) * 3, y + r);
      SetPixel_in_limite_msl(reinterpret_cast<std::uint8_t*>(at), px);
    }
}

void TFastBitmap2::Showbitmap(HDC dc) {
  if (!Bmp || Bmp->Empty()) return;
  loadandshow(dc, Bmp->Handle());
}

void TFastBitmap2::Applique_flou() {
  for (std::int32_t x = 0; x < W && Scan0; ++x)
    for (std::int32_t y = 0; y < H && Scan0; ++y) {
      const COLORREF c = GetPixel(x, y), l = GetPixel(x - 1, y), r = GetPixel(x + 1, y);
      const COLORREF u = GetPixel(x, y - 1), d = GetPixel(x, y + 1);
      auto ch = [&](BYTE (*get)(COLORREF)) {
        return (2 * get(c) + get(l) + get(r) + get(u) + get(d)) / 6;
      };
      SetPixel(x, y, RGB(ch(GetRValue), ch(GetGValue), ch(GetBValue)));
    }
}

// ---- 4. TFastBitmap_8bits ---------------------------------------------------------------------

void TFastBitmap_8bits::Copy(TBitmap* bitmap) {
  Bmp = bitmap;
  Scan0 = nullptr;
  if (!Bmp) return;
  try {
    const std::int32_t w = Bmp->Width(), h = Bmp->Height();
    if (w == 0 || h == 0) return;
    if (Bmp->PixelFormat() != pf8bit) Bmp->SetPixelFormat(pf8bit);
    auto* row0 = static_cast<std::uint8_t*>(Bmp->ScanLine(0));
    MLS = h > 1 ? static_cast<std::uint8_t*>(Bmp->ScanLine(1)) - row0 : 0;
    W = w;
    H = h;
    Scan0 = row0;
  } catch (const std::exception&) {
    Scan0 = nullptr;
  }
}

std::uint8_t TFastBitmap_8bits::GetPixel(std::int32_t x, std::int32_t y) const {
  if (!inside(*this, x, y)) return 0;
  return Scan0[std::intptr_t(y) * MLS + x];
}

void TFastBitmap_8bits::SetPixel(std::int32_t x, std::int32_t y, std::uint8_t index) {
  if (!inside(*this, x, y)) return;
  Scan0[std::intptr_t(y) * MLS + x] = index;
}

// ---- 5. Applique_flou on a handle ------------------------------------------------------------

void Applique_flou(HBITMAP handle, std::uint16_t, std::uint16_t) {
  if (!handle) return;
  // The handle's own size and format are used: a bitmap adopting a handle
  // takes both from it.
  TBitmap wrapper;
  try {
    wrapper.SetHandle(handle);
  } catch (const std::exception&) {
    return;  // not a bitmap
  }
  try {
    if (wrapper.PixelFormat() == pf24bit) {
      TFastBitmap2 record;
      record.Copy(&wrapper);
      if (record.Scan0) record.Applique_flou();
    } else if (!wrapper.Empty()) {
      // Binding converts to 24 bits, and converting would replace the
      // caller's handle by a new one (deleting the old): blur a 24-bit copy
      // and paint it back into the caller's bitmap instead.
      TBitmap copy;
      copy.Assign(&wrapper);
      TFastBitmap2 record;
      record.Copy(&copy);
      if (record.Scan0) {
        record.Applique_flou();
        BitBlt(wrapper.Canvas()->Handle(), 0, 0, copy.Width(), copy.Height(), copy.Canvas()->Handle(), 0, 0, SRCCOPY);
      }
    }
  } catch (const std::exception&) {
    // A preview that cannot be blurred stays as it was.
  }
  wrapper.ReleaseHandle();
}
