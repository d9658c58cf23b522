// Tdbbitmap: life cycle and output (write-back, smoothing, half-size
// reduction), pixels, flood fill, fills and runs. The lines are in
// u_fast_bitmap_db_lines.cpp.
//
// Index
//   1. switches and the copy to a device context
//   2. life cycle and output
//   3. pixels and flood fill
//   4. fills, outlines and runs

#include "foundation/u_fast_bitmap_db.h"

#include <algorithm>  // std::min, std::max, std::fill_n
#include <cmath>      // std::sqrt
#include <new>        // std::bad_alloc
#include <vector>     // flood-fill stack, shade table

#include "foundation/hls_rvb.h"  // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_fast_bitmap_p.h"
#include "foundation/utile.h"  // distance, idistance, single_distance
#include "platform/base/surface.h"  // the bitmap's memory, for the write-back
#include "platform/vcl/graphics.h"
#include "platform/vcl/thread_park.h"  // run_row_slices: the reduction's bands
#include "platform/gdi/whole_copy.h"  // whole_copy_target: the reduced rows written in place

using fast_bitmap_p::clamp_byte;
using fast_bitmap_p::round32;
using fast_bitmap_p::round_px;

// ---- 1. switches and the copy to a device context ---------------------------------------------

LongBool Anti_alisasing_flou_soften = 0;
LongBool Anti_alisasing_flou_Blur_more = 0;
LongBool Anti_alisasing_double = 0;

namespace {

// Copies a bitmap to (0, 0) of dc through a memory context compatible with
// the screen.
void copy_to_dc(HDC dc, HBITMAP bitmap, int width, int height) {
  if (!dc || !bitmap) return;
  HDC mem = CreateCompatibleDC(nullptr);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(dc, 0, 0, width, height, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
}


}  // namespace

// ---- 2. life cycle and output ------------------------------------------------------------------

Tdbbitmap::Tdbbitmap(TBitmap* bitmap) : abitmap(bitmap) { Initialise(); }

Tdbbitmap::Tdbbitmap(TBitmap* bitmap, std::int32_t w, std::int32_t h) : abitmap(bitmap) {
  bitmap_a_dimensionner = allouer(w, h, false) && bitmap != nullptr;
}

void Tdbbitmap::fill_all(COLORREF fond) {
  if (pointer_bitmap) std::fill_n(pointer_bitmap.get(), std::size_t(W) * std::size_t(H), swap(fond));
}

void Tdbbitmap::fill_rows(COLORREF fond, std::int32_t top, std::int32_t bottom) {
  top = std::max(top, 0), bottom = std::min(bottom, H);
  if (!pointer_bitmap || top >= bottom) return;
  // Rows are bottom-up: top..bottom - 1 are one block of memory.
  std::fill_n(&pointer_bitmap[index(0, bottom - 1)], std::size_t(bottom - top) * std::size_t(W), swap(fond));
}

Tdbbitmap::Tdbbitmap(Tdbbitmap& toile, std::int32_t first, std::int32_t end) : band_(true) {
  W = toile.W, H = toile.H;
  bitmap_struct = toile.bitmap_struct;
  taille_bitmap = toile.taille_bitmap;
  flood_color = toile.flood_color;
  pointer_bitmap = platform::LargeArray<std::uint32_t>(toile.pointer_bitmap.get(), platform::LargeBlockDeleter{0});
  rows_first = std::clamp(first, 0, H);
  rows_end = std::clamp(end, rows_first, H);
}

Tdbbitmap::~Tdbbitmap() {
  if (band_) (void)pointer_bitmap.release();  // the canvas's pixels
}

void Tdbbitmap::Initialise() {
  if (!allouer(true)) return;
  GetDIBits(abitmap->Canvas()->Handle(), abitmap->Handle(), 0, UINT(H), pointer_bitmap.get(), &bitmap_struct,
            DIB_RGB_COLORS);
}

bool Tdbbitmap::allouer(bool zero) {
  return allouer(abitmap ? abitmap->Width() : 0, abitmap ? abitmap->Height() : 0, zero);
}

bool Tdbbitmap::allouer(std::int32_t w, std::int32_t h, bool zero) {
  W = H = 0;
  rows_first = rows_end = 0;
  taille_bitmap = 0;
  pointer_bitmap.reset();
  if (w <= 0 || h <= 0) return false;
  const std::size_t n = std::size_t(w) * std::size_t(h);
  // A canvas of the drawing window is some 33 MB filled at once: in large
  // pages its first paint takes a few dozen page faults, not thousands.
  pointer_bitmap = platform::make_large_array<std::uint32_t>(n, zero);
  if (!pointer_bitmap) return false;  // too large to paint: the canvas stays empty and draws nothing
  taille_bitmap = fast_bitmap_p::saturate32(std::int64_t(w) * h * 4);
  BITMAPINFOHEADER& hd = bitmap_struct.bmiHeader;
  hd.biSize = 40;
  hd.biWidth = w;
  hd.biHeight = h;  // positive: rows bottom-up
  hd.biPlanes = 1;
  hd.biBitCount = 32;
  hd.biCompression = BI_RGB;
  hd.biSizeImage = 0;
  hd.biXPelsPerMeter = 1;
  hd.biYPelsPerMeter = 1;
  hd.biClrUsed = 0;
  hd.biClrImportant = 0;
  W = w;
  H = h;
  rows_first = 0, rows_end = h;
  return true;
}

void Tdbbitmap::ecrire_dans_le_bitmap() {
  if (!abitmap) return;
  if (bitmap_a_dimensionner) {
    bitmap_a_dimensionner = false;
    abitmap->SetPixelFormat(pf24bit);
    abitmap->SetSize(W, H);
  }
  HBITMAP handle = abitmap->Handle();
  platform::Surface* s = platform::bitmap_surface(handle);
  if (!s || (s->bpp != 24 && s->bpp != 32) || s->width < W || s->height < H) {
    SetDIBits(nullptr, handle, 0, UINT(H), pointer_bitmap.get(), &bitmap_struct, DIB_RGB_COLORS);
    return;
  }
  std::lock_guard<std::recursive_mutex> lock(s->lock);
  for (std::int32_t y = 0; y < H; ++y) {
    const std::uint32_t* in = &pointer_bitmap[index(0, y)];
    if (s->bpp == 32) {
      std::uint32_t* out = s->row32(y);
      for (std::int32_t x = 0; x < W; ++x) out[x] = in[x] & 0x00FFFFFFu;
    } else {
      platform::write_row24(s->row(y), W, in);  // blue, green, red bytes
    }
  }
  s->mark_dirty(RECT{0, 0, s->width, s->height});
}

void Tdbbitmap::Map_bitmap(HDC dc, const TRect& r) {
  if (W <= 0 || H <= 0) return;
  ecrire_dans_le_bitmap();
  if (dc) copy_to_dc(dc, abitmap->Handle(), r.right, r.bottom);
}

void Tdbbitmap::Applique_bitmap(HDC dc, const TRect& r) {
  if (Anti_alisasing_flou_soften) smoothing_pass(r);
  Map_bitmap(dc, r);
}

void Tdbbitmap::smoothing_pass(const TRect& r) {
  const bool eight = Anti_alisasing_flou_Blur_more != 0;
  // Beyond the bitmap nothing is written, so the pass stops at its edge.
  const std::int32_t right = std::min(r.right, W), bottom = std::min(r.bottom, H);
  if (right <= 0 || bottom <= 0) return;
  std::uint32_t* const buf = pointer_bitmap.get();
  // Buffer words, 0x00RRGGBB; a neighbour outside reads as 0xFFFFFFFF,
  // 255 in every channel. Channels are taken alike from every neighbour,
  // so the byte order does not matter to the means.
  auto word = [&](std::int32_t x, std::int32_t y) -> std::uint32_t {
    return contains(x, y) ? buf[index(x, y)] : 0xFFFFFFFFu;
  };
  auto ch = [](std::uint32_t v, int shift) { return std::int32_t((v >> shift) & 0xFF); };
  auto smooth4 = [&](std::int32_t x, std::int32_t y) {
    std::uint32_t c, l, rr, u, d;
    if (x > 0 && y > 0 && x + 1 < W && y + 1 < H) {
      const std::uint32_t* p = buf + index(x, y);  // rows are bottom-up: the row above is W words on
      c = p[0], l = p[-1], rr = p[1], u = p[W], d = p[-W];
    } else {
      c = word(x, y), l = word(x - 1, y), rr = word(x + 1, y), u = word(x, y - 1), d = word(x, y + 1);
    }
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      out |= std::uint32_t((2 * ch(c, shift) + ch(l, shift) + ch(rr, shift) + ch(u, shift) + ch(d, shift)) / 6) << shift;
    return out;
  };
  if (!eight && !Anti_alisasing_double) {
    // Row by row gives the same pixels as column by column here: either
    // way a pixel reads its left and upper neighbours smoothed and its right
    // and lower ones not yet, and writes only itself.
    for (std::int32_t y = 0; y < bottom; ++y)
      for (std::int32_t x = 0; x < right; ++x) buf[index(x, y)] = smooth4(x, y);
    return;
  }
  // Column by column, in place; the doubled write of Setpixel and the
  // diagonal neighbours both depend on that order.
  for (std::int32_t x = 0; x < right; ++x)
    for (std::int32_t y = 0; y < bottom; ++y) {
      std::uint32_t out;
      if (eight) {
        const std::uint32_t c = word(x, y), l = word(x - 1, y), rr = word(x + 1, y), u = word(x, y - 1),
                            d = word(x, y + 1), a = word(x - 1, y - 1), b = word(x + 1, y - 1),
                            e = word(x - 1, y + 1), f = word(x + 1, y + 1);
        out = 0;
        for (int shift = 0; shift <= 16; shift += 8)
          out |= std::uint32_t((6 * ch(c, shift) + ch(l, shift) + ch(rr, shift) + ch(u, shift) + ch(d, shift) +
                                ch(a, shift) + ch(b, shift) + ch(e, shift) + ch(f, shift)) /
                               14)
                 << shift;
      } else {
        out = smooth4(x, y);
      }
      Setpixel(x, y, swap(out));  // Setpixel takes an RGB value
    }
}

void Tdbbitmap::Quadruple(HDC dc, const TRect& r) {
  if (!dc || W <= 0 || H <= 0) return;
  ecrire_dans_le_bitmap();
  Quadruple_en_bandes(dc, r, 1);
}

platform::Surface* Tdbbitmap::surface_moitie() {
  const std::int32_t hw = W / 2, hh = H / 2;
  platform::Surface* half = moitie ? platform::bitmap_surface(moitie->Handle()) : nullptr;
  if (half && half->width == hw && half->height == hh && half->bpp == 32) return half;
  moitie.reset();
  try {
    auto fresh = std::make_unique<TBitmap>();
    fresh->SetPixelFormat(pf32bit);
    fresh->SetSize(hw, hh);
    moitie = {fresh.release(), [](TBitmap* b) { delete b; }};
    half = platform::bitmap_surface(moitie->Handle());
  } catch (const std::exception&) {
    return nullptr;  // no memory for the reduction: the full picture is shown instead
  }
  return half && half->bpp == 32 ? half : nullptr;
}

// Every position of the bitmap is averaged with its right and lower
// neighbours and written at half its coordinates, so each result pixel
// keeps the last block written there: the one whose top-left corner is
// (2i + 1, 2j + 1), pulled back one pixel along an axis that runs out.
void Tdbbitmap::reduire(platform::Surface& half, POINT o, std::int32_t j0, std::int32_t j1) const {
  const std::int32_t hw = W / 2;
  // Columns whose block needs no pulling back: 2i + 2 <= W - 1.
  const std::int32_t libres = std::min(hw, (W - 1) / 2);
  // Red and blue summed in one word (each sum below 2^10, 16 bits apart),
  // green in another; a quarter of each, rounded down, is the mean.
  auto moyenne = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const std::uint32_t rb = (a & 0xFF00FFu) + (b & 0xFF00FFu) + (c & 0xFF00FFu) + (d & 0xFF00FFu);
    const std::uint32_t g = (a & 0xFF00u) + (b & 0xFF00u) + (c & 0xFF00u) + (d & 0xFF00u);
    return ((rb >> 2) & 0xFF00FFu) | ((g >> 2) & 0xFF00u);
  };
  for (std::int32_t j = j0; j < j1; ++j) {
    const std::int32_t y = std::min(2 * j + 1, H - 2);
    const std::uint32_t* haut = &pointer_bitmap[index(0, y)];
    const std::uint32_t* bas = haut - W;  // rows are bottom-up: row y + 1 is W words before
    std::uint32_t* out = half.row32(j + o.y) + o.x;
    for (std::int32_t i = 0; i < libres; ++i) {
      const std::int32_t x = 2 * i + 1;
      out[i] = moyenne(haut[x], haut[x + 1], bas[x], bas[x + 1]);
    }
    for (std::int32_t i = libres; i < hw; ++i) {
      const std::int32_t x = std::min(2 * i + 1, W - 2);
      out[i] = moyenne(haut[x], haut[x + 1], bas[x], bas[x + 1]);
    }
  }
}

void Tdbbitmap::Quadruple_en_bandes(HDC dc, const TRect& r, std::int32_t bandes) {
  if (!dc || W <= 0 || H <= 0) return;
  const std::int32_t hw = W / 2, hh = H / 2;
  if (hw <= 0 || hh <= 0) return;  // nothing to copy
  auto reduire_dans = [&](platform::Surface& s, POINT o) {
    // Held by the calling thread while the workers write their rows.
    std::lock_guard<std::recursive_mutex> lock(s.lock);
    platform::run_row_slices(hh, bandes, 16, [this, &s, o](int j0, int j1) { reduire(s, o, j0, j1); });
    s.mark_dirty(RECT{o.x, o.y, o.x + hw, o.y + hh});
  };
  POINT o{0, 0};
  if (r.right / 2 == hw && r.bottom / 2 == hh) {
    if (platform::Surface* cible = platform::whole_copy_target(dc, hw, hh, o)) {
      reduire_dans(*cible, o);
      return;
    }
  }
  platform::Surface* half = surface_moitie();
  if (!half) return;
  reduire_dans(*half, POINT{0, 0});
  copy_to_dc(dc, moitie->Handle(), r.right / 2, r.bottom / 2);
}

// ---- 3. pixels and flood fill ------------------------------------------------------------------

void Tdbbitmap::Setpixel_transparent(std::int32_t x, std::int32_t y, COLORREF colour, double alpha) {
  // A band's other rows would drop the write: no blend is worked out there.
  if (!contains(x, y) || !own_row(y)) return;
  const COLORREF old = Getpixel_in_limite(x, y);
  auto mix = [alpha](BYTE c, BYTE o) { return clamp_byte(round_px((1 - alpha) * c + alpha * o)); };
  Setpixel_in_limite(x, y,
                     RGB(mix(GetRValue(colour), GetRValue(old)), mix(GetGValue(colour), GetGValue(old)),
                         mix(GetBValue(colour), GetBValue(old))));
}

void Tdbbitmap::Cross_pixel(std::int32_t x, std::int32_t y, COLORREF colour) {
  Setpixel(x, y, colour);
  Setpixel(x - 1, y - 1, colour);
  Setpixel(x + 1, y + 1, colour);
  Setpixel(x - 1, y + 1, colour);
  Setpixel(x + 1, y - 1, colour);
}

void Tdbbitmap::SetPixel_Cinq(std::int32_t x, std::int32_t y, COLORREF colour) {
  for (std::int32_t dx = -1; dx <= 1; ++dx)
    for (std::int32_t dy = -1; dy <= 1; ++dy) Setpixel(x + dx, y + dy, colour);
}

void Tdbbitmap::Flood_Fill(std::int32_t x, std::int32_t y) {
  // Painting white over white would never end.
  if (swap(flood_color) == 0x00FFFFFF) return;
  // A band fills within its own rows: the pixels it may not write would
  // stay white and be visited again and again.
  if (!own_row(y) || Getpixel(x, y) != 0x00FFFFFF) return;
  // The depth-first order of the recursive fill, kept on a stack of our own
  // so that a large region cannot exhaust the thread's stack: the order
  // matters when Setpixel also paints the pixel below right.
  struct Frame {
    std::int32_t x, y;
    std::int32_t next;  // neighbour to try next: left, right, up, down
  };
  std::vector<Frame> stack;
  Setpixel(x, y, flood_color);
  stack.push_back({x, y, 0});
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == 4) {
      stack.pop_back();
      continue;
    }
    const std::int32_t k = f.next++;
    std::int32_t nx = f.x, ny = f.y;
    bool ok = false;
    switch (k) {
      case 0: nx = f.x - 1, ok = nx >= 0; break;
      case 1: nx = f.x + 1, ok = nx < W; break;
      case 2: ny = f.y - 1, ok = ny >= rows_first; break;
      default: ny = f.y + 1, ok = ny < rows_end; break;
    }
    if (!ok || Getpixel(nx, ny) != 0x00FFFFFF) continue;
    Setpixel(nx, ny, flood_color);
    stack.push_back({nx, ny, 0});
  }
}

// ---- 4. fills, outlines and runs ---------------------------------------------------------------

void Tdbbitmap::FillRectangle_Initial(std::uint16_t w, std::uint16_t h, COLORREF colour) {
  // The caller keeps w and h within the bitmap; held to it here all the same.
  const std::int32_t cols = std::min<std::int32_t>(w, W), rows = std::min<std::int32_t>(h, rows_end);
  if (cols <= 0 || rows <= 0) return;
  const std::uint32_t v = swap(colour);
  for (std::int32_t y = rows_first; y < rows; ++y) std::fill_n(&pointer_bitmap[index(0, y)], cols, v);
}

void Tdbbitmap::FillRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour) {
  const std::int32_t c0 = std::max(x1, 0), c1 = std::min(x2, W - 1);
  const std::int32_t r0 = std::max(y1, 0), r1 = std::min(y2, H - 1);
  for (std::int32_t x = c0; x <= c1; ++x)
    for (std::int32_t y = r0; y <= r1; ++y) Setpixel(x, y, colour);
}

void Tdbbitmap::FillRect_limite(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                                const TRect& clip) {
  const std::int32_t r0 = std::max({clip.top, rows_first, y1}), r1 = std::min({clip.bottom, y2, rows_end - 1});
  const std::int32_t c0 = std::max(0, x1), c1 = std::min({clip.right, x2, W - 1});
  if (c0 > c1) return;
  const std::uint32_t v = swap(colour);
  for (std::int32_t y = r0; y <= r1; ++y) std::fill_n(&pointer_bitmap[index(c0, y)], c1 - c0 + 1, v);
}

void Tdbbitmap::Fillrect_real(double x1, double y1, double x2, double y2, COLORREF colour, const TRect& clip) {
  FillRect_limite(round32(x1), round32(y1), round32(x2), round32(y2), colour, clip);
}

void Tdbbitmap::RoundRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t r,
                          COLORREF colour, const TRect& clip) {
  const std::int32_t r0 = std::max({clip.top, rows_first, y1}), r1 = std::min({clip.bottom, y2, rows_end - 1});
  const std::int32_t c0 = std::max(0, x1), c1 = std::min(x2, W - 1);
  const std::int64_t left = std::int64_t(x1) + r;        // end of the left corner squares
  const std::int64_t right = std::int64_t(x2) - r;       // start of the top-right square, arc centres' x
  const std::int64_t top = std::int64_t(y1) + r;         // end of the top squares, arc centres' y
  const std::int64_t bottom = std::int64_t(y2) - r;      // above the bottom squares, arc centres' y
  const std::uint32_t v = swap(colour);
  auto within = [r](std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy) {
    return distance(double(x), double(y), double(cx), double(cy)) <= r;
  };
  for (std::int32_t y = r0; y <= r1; ++y)
    for (std::int32_t x = c0; x <= c1; ++x) {
      bool paint = true;
      if (x < left && y < top)
        paint = within(x, y, left, top);
      else if (x >= right && y < top)
        paint = within(x, y, right, top);
      else if (x >= right + 1 && y > bottom)
        paint = within(x, y, right, bottom);
      else if (x < left && y > bottom)
        paint = within(x, y, left, bottom);
      if (paint) pointer_bitmap[index(x, y)] = v;
    }
}

void Tdbbitmap::RoundRect_single(float x1, float y1, float x2, float y2, float r, COLORREF colour,
                                 const TRect& clip) {
  RoundRect(round32(x1), round32(y1), round32(x2), round32(y2), round32(r), colour, clip);
}

void Tdbbitmap::Drawrect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour) {
  // Only positions inside can change anything: the sides are walked there.
  for (std::int32_t x = std::max(x1, 0); x <= x2 && x < W; ++x) {
    Setpixel(x, y1, colour);
    Setpixel(x, y2, colour);
  }
  for (std::int32_t y = std::max(y1, 0); y <= y2 && y < H; ++y) {
    Setpixel(x1, y, colour);
    Setpixel(x2, y, colour);
  }
}

void Tdbbitmap::Drawrect_transparent(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                     COLORREF colour, double alpha) {
  // Only the rows this canvas writes are walked (a band's, or all): a frame
  // drawn band by band meets each pixel in the same order as in one piece.
  const bool haut = own_row(y1), bas = own_row(y2);
  if (haut || bas)
    for (std::int32_t x = std::max(x1, 0); x <= x2 && x < W; ++x) {
      if (haut) Setpixel_transparent(x, y1, colour, alpha);
      if (bas) Setpixel_transparent(x, y2, colour, alpha);
    }
  for (std::int32_t y = std::max({y1, 0, rows_first}); y <= y2 && y < std::min(H, rows_end); ++y) {
    Setpixel_transparent(x1, y, colour, alpha);
    Setpixel_transparent(x2, y, colour, alpha);
  }
}

void Tdbbitmap::Drawrect_round(double x1, double y1, double x2, double y2, COLORREF colour) {
  Drawrect(round32(x1), round32(y1), round32(x2), round32(y2), colour);
}

void Tdbbitmap::FillCircle(std::int32_t x, std::int32_t y, std::int32_t r, COLORREF colour, bool shaded,
                           const TRect& clip) {
  const std::int64_t X = x, Y = y, R = r;
  if (r == 0 || X + R < 0 || Y + R < 0 || X - R >= W || Y - R >= H) return;
  double hue = 0, lightness = 0, saturation = 0;
  if (shaded) tcolorref_to_hls(colour, hue, lightness, saturation);
  // The shade depends only on the rounded distance to the centre.
  std::vector<COLORREF> shade;
  if (shaded && R <= 65536) {
    shade.resize(std::size_t(R) + 1);
    for (std::int64_t d = 0; d <= R; ++d) shade[std::size_t(d)] = Get_HLS_RGB(hue, 0.5 + 0.5 * double(d) / double(R), 1);
  }
  // Both halves are limited to the band on both sides, so each band paints
  // exactly its own rows of the disc, whatever band holds the centre.
  const std::int64_t top = std::max<std::int64_t>({clip.top, rows_first}),
                     bottom = std::min<std::int64_t>(clip.bottom, rows_end - 1);
  auto rounded_distance = [&](std::int64_t i, std::int64_t e) {
    const double dx = double(i - X), dy = double(e - Y);
    return round_px(std::sqrt(dx * dx + dy * dy));
  };
  auto paint_row = [&](std::int64_t row, std::int64_t first) {
    if (row < top || row > bottom) return;
    const std::int64_t c0 = std::max<std::int64_t>(first, 0), c1 = std::min<std::int64_t>(2 * X - first, W - 1);
    if (!shaded) {
      if (c0 <= c1) std::fill_n(&pointer_bitmap[index(std::int32_t(c0), std::int32_t(row))], c1 - c0 + 1, swap(colour));
      return;
    }
    for (std::int64_t i = c0; i <= c1; ++i) {
      const std::int64_t d = rounded_distance(i, row);
      const COLORREF c = d >= 0 && d < std::int64_t(shade.size())
                             ? shade[std::size_t(d)]
                             : Get_HLS_RGB(hue, 0.5 + 0.5 * double(d) / double(R), 1);
      pointer_bitmap[index(std::int32_t(i), std::int32_t(row))] = swap(c);
    }
  };
  // Upper rows from the top of the disc down to the centre row, each with
  // its mirror below the centre; only rows whose row or mirror lies in the
  // band are visited.
  auto upper_row = [&](std::int64_t e) {
    // First column from the left whose rounded distance is within r: start
    // where the circle's equation puts the edge and settle it by the
    // rounded test, which only grows away from the centre column.
    const double dy = double(e - Y);
    std::int64_t i = X - std::int64_t(std::sqrt(std::max(0.0, double(R) * double(R) - dy * dy)));
    i = std::max(i, X - R);
    while (i > X - R && rounded_distance(i - 1, e) <= R) --i;
    while (i < X && rounded_distance(i, e) > R) ++i;
    paint_row(e, i);
    if (2 * Y - e != e) paint_row(2 * Y - e, i);
  };
  const std::int64_t a0 = std::max(Y - R, top), a1 = std::min(Y, bottom);              // the row is in the band
  const std::int64_t b0 = std::max(Y - R, 2 * Y - bottom), b1 = std::min(Y, 2 * Y - top);  // its mirror is
  if (a0 > a1 || b0 > b1 || b0 > a1 + 1 || a0 > b1 + 1) {
    for (std::int64_t e = a0; e <= a1; ++e) upper_row(e);
    for (std::int64_t e = b0; e <= b1; ++e)
      if (e < a0 || e > a1) upper_row(e);
  } else {
    for (std::int64_t e = std::min(a0, b0); e <= std::max(a1, b1); ++e) upper_row(e);
  }
}

void Tdbbitmap::FillCircle_single(float x, float y, float r, COLORREF colour, bool shaded, const TRect& clip) {
  if (r == 0) return;
  FillCircle(round32(x), round32(y), round32(r), colour, shaded, clip);
}

void Tdbbitmap::FillRectSoft(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                             const TRect& clip) {
  const std::int32_t cx = std::int32_t((std::int64_t(x1) + x2) / 2), cy = std::int32_t((std::int64_t(y1) + y2) / 2);
  const float D = single_distance(float(x1), float(y1), float(cx), float(cy));
  double hue = 0, lightness = 0, saturation = 0;
  tcolorref_to_hls(colour, hue, lightness, saturation);
  const std::int32_t r0 = std::max({clip.top, 0, y1}), r1 = std::min({clip.bottom, y2, H});
  const std::int32_t c0 = std::max(0, x1), c1 = std::min(x2, W);
  for (std::int32_t y = r0; y <= r1; ++y)
    for (std::int32_t x = c0; x <= c1; ++x) {
      const float d = single_distance(float(x), float(y), float(cx), float(cy));
      // A rectangle of one pixel has no distance to fade over: its centre colour.
      const double ratio = D > 0 ? double(d) / double(D) : 0.0;
      Setpixel(x, y, Get_HLS_RGB(hue, 0.5 + 0.5 * ratio, 1));
    }
}

void Tdbbitmap::Zorid_line_hori(std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF colour) {
  if (y < 0 || y >= H) return;
  for (std::int32_t x = std::max(0, x1); x <= std::min(x2, W - 1); ++x) Setpixel(x, y, colour);
}

void Tdbbitmap::Zorid_line_verti(std::int32_t x, std::int32_t y1, std::int32_t y2, COLORREF colour) {
  if (x < 0 || x >= W) return;
  for (std::int32_t y = std::max(0, y1); y <= std::min(y2, H - 1); ++y) Setpixel(x, y, colour);
}

void Tdbbitmap::Zorid_line_hori_transparente(std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF colour,
                                             std::uint8_t alpha) {
  if (y < 0 || y >= H) return;
  auto mix = [alpha](std::int32_t c, std::int32_t o) { return alpha * c / 255 + (255 - alpha) * o / 255; };
  for (std::int32_t x = std::max(0, x1); x <= std::min(x2, W - 1); ++x) {
    const COLORREF old = Getpixel_in_limite(x, y);
    Setpixel_in_limite(x, y,
                       RGB(mix(GetRValue(colour), GetRValue(old)), mix(GetGValue(colour), GetGValue(old)),
                           mix(GetBValue(colour), GetBValue(old))));
  }
}

void Tdbbitmap::Zorid_tracer_origine(float x, float y, float s, COLORREF colour, bool) {
  const double X = x, Y = y, S = s, L = 4.0 * S;
  Zorid_line_single(X - L, Y, X + L, Y, colour);
  Zorid_line_single(X - L, Y, X - S, Y + S, colour);
  Zorid_line_single(X + L, Y, X + S, Y - S, colour);
  Zorid_line_single(X + L, Y, X + S, Y + S, colour);
  Zorid_line_single(X - L, Y, X - S, Y - S, colour);
  Zorid_line_single(X, Y - L, X, Y + L, colour);
  Zorid_line_single(X, Y - L, X - S, Y - S, colour);
  Zorid_line_single(X, Y - L, X + S, Y - S, colour);
  Zorid_line_single(X, Y + L, X - S, Y + S, colour);
  Zorid_line_single(X, Y + L, X + S, Y + S, colour);
}
