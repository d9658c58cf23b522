#include "foundation/wutil_gradient.h"

#include <algorithm>  // std::max, std::min, std::clamp
#include <climits>    // INT32_MIN, INT32_MAX
#include <cmath>      // std::sqrt, std::atan2, std::cos, std::sin
#include <random>     // Rozo_Random_Rect
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"          // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"    // IN_Between_longint_RGB
#include "foundation/pascal_math.h"      // pas_round, pas_div, pas_mod
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "foundation/wutil_draw.h"       // bitblt_fast_bitmap_xy
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"            // GetClientRect
#include "foundation/wmain_state.h"           // interface_sombre

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;
constexpr COLORREF kNoir = 0x000000;

COLORREF blend(COLORREF a, COLORREF b, double p, double t) { return IN_Between_longint_RGB(a, b, p, t); }

// Inclusive bounds of pixel loops, limited to what the context can show: a
// pixel outside its clip box is dropped anyway, and a wild rectangle must
// not cost billions of calls. Colours depend on the full rectangle, so only
// the loop bounds change, never a pixel's colour.
struct Bornes {
  std::int32_t x1, y1, x2, y2;
};
Bornes visibles(HDC dc, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  RECT clip{};
  if (GetClipBox(dc, &clip) == ERROR) return Bornes{0, 0, -1, -1};
  // Normalised, and inclusive of its far edges: with a scaled or flipped
  // mapping a logical unit is not a pixel, and one loop step more is harmless.
  const std::int64_t cx1 = std::min(clip.left, clip.right), cx2 = std::max(clip.left, clip.right);
  const std::int64_t cy1 = std::min(clip.top, clip.bottom), cy2 = std::max(clip.top, clip.bottom);
  auto borne = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN + 1, INT32_MAX - 1));
  };
  return Bornes{borne(std::max(x1, cx1)), borne(std::max(y1, cy1)), borne(std::min(x2, cx2)),
                borne(std::min(y2, cy2))};
}

// Largest picture the fast corner gradients allocate (8192 x 8192).
constexpr std::int64_t kPixelsMax = std::int64_t(1) << 26;

COLORREF arc_en_ciel(double hue) { return Get_HLS_RGB(hue, 0.5, 1.0); }

// A line with a new 1-pixel solid pen, the context's pen put back afterwards.
void trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void degrade_colonnes(HDC dc, const TRect& r, COLORREF a, COLORREF b) {
  const double t = static_cast<double>(r.right) - r.left;
  const Bornes v = visibles(dc, r.left, r.top, r.right, r.bottom);
  for (std::int32_t x = v.x1; x <= v.x2; ++x) trait(dc, x, r.top, x, r.bottom, blend(a, b, double(x) - r.left, t));
}

// Each channel times the factor, rounded and clamped to 0..255.
COLORREF multiplie(std::int32_t red, std::int32_t green, std::int32_t blue, double factor) {
  auto canal = [factor](std::int32_t v) {
    const std::int64_t n = pas_round(static_cast<long double>(v) * factor);
    return static_cast<BYTE>(std::clamp<std::int64_t>(n, 0, 255));
  };
  return RGB(canal(red), canal(green), canal(blue));
}

double distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// A corner gradient written through a fast bitmap: length over the picture.
void remplit_diagonale(TFastBitmap2& fb, std::int32_t width, std::int32_t height, double length, COLORREF a,
                       COLORREF b, std::int32_t x0 = 0, std::int32_t y0 = 0) {
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) fb.SetPixel(x, y, blend(a, b, distance(x0 + x, y0 + y), length));
}

void diagonale_bitmap(HDC dc, HBITMAP bitmap, COLORREF a, COLORREF b, bool full_diagonal) {
  BITMAP info{};
  if (bitmap == nullptr || GetObject(bitmap, sizeof info, &info) == 0) return;
  const std::int32_t w = info.bmWidth, h = info.bmHeight;
  if (w <= 0 || h <= 0 || std::int64_t(w) * h > kPixelsMax) return;
  TFastBitmap2 fb;
  fb.Creer(w, h);
  if (fb.Scan0 == nullptr) {
    fb.Free();
    return;
  }
  const double length = full_diagonal ? distance(w, h) : distance(w - 1, h - 1);
  remplit_diagonale(fb, w, h, length, a, b);
  bitblt_fast_bitmap_xy(dc, 0, 0, 0, 0, w, h, fb);
  fb.Free();
}

// Hue of the direction from the centre to (x, y), counter-clockwise on the
// screen (y grows downward), 0 <= hue < 360.
double angle_ecran(std::int32_t dx, std::int32_t dy) {
  double a = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
  if (a < 0) a += 360.0;
  if (a >= 360.0) a -= 360.0;
  return a;
}

// Visits the polar pixels of whole angles 0..359 and radii from `from` down
// to `to`.
template <class Colour>
void pixels_polaires(HDC dc, std::int32_t x, std::int32_t y, std::int32_t from, std::int32_t to, Colour colour) {
  for (std::int32_t deg = 0; deg <= 359; ++deg) {
    const double t = deg * std::numbers::pi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    for (std::int32_t n = from; n >= to; --n) {
      const auto px = static_cast<std::int32_t>(pas_round(n * c + x));
      const auto py = static_cast<std::int32_t>(pas_round(n * s + y));
      SetPixelV(dc, px, py, colour(deg, n));
    }
  }
}

}  // namespace

// ---- 1. column gradients ---------------------------------------------------------

void RozoRectColor(HDC dc, const TRect& r, COLORREF a, COLORREF b) { degrade_colonnes(dc, r, a, b); }
void dessin_a_vers_b(HDC dc, const TRect& r, COLORREF a, COLORREF b) { degrade_colonnes(dc, r, a, b); }
void dessin_rose(HDC dc, const TRect& r, COLORREF c) { degrade_colonnes(dc, r, 0x6075F9, c); }
void dessin_blanc(HDC dc, const TRect& r, COLORREF c) { degrade_colonnes(dc, r, c, kBlanc); }

void dessin_bleu(HDC dc, const TRect& r, double factor, COLORREF c) {
  degrade_colonnes(dc, r, multiplie(GetRValue(c), GetGValue(c), GetBValue(c), factor), kBlanc);
}
void dessin_pink(HDC dc, const TRect& r, double factor) {
  degrade_colonnes(dc, r, multiplie(0xF9, 0x75, 0x60, factor), kBlanc);
}
void dessin_cyan(HDC dc, const TRect& r, double factor) {
  degrade_colonnes(dc, r, multiplie(0xCF, 0xE6, 0xFD, factor), kBlanc);
}
void set_window_cyan(HWND window, HDC dc, double factor) {
  RECT r{};
  if (!GetClientRect(window, &r)) return;
  dessin_cyan(dc, r, factor);
}
void dessin_jaune(HDC dc, const TRect& r) { degrade_colonnes(dc, r, 0x00FFFF, 0xFFFF00); }
void dessin_vert_foncer(HDC dc, const TRect& r) { degrade_colonnes(dc, r, 0x008000, kNoir); }
void destin_gris(HDC dc, const TRect& r, COLORREF c) { degrade_colonnes(dc, r, c, kNoir); }
void destin_noir(HDC dc, const TRect& r) { degrade_colonnes(dc, r, 0xC0C0C0, 0x606060); }

namespace wutil_detail {
void colonne_double(HDC dc, std::int32_t x, const TRect& r, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  for (std::int32_t i = 0; i < 2; ++i) {
    MoveToEx(dc, x + i, r.top, nullptr);
    LineTo(dc, x + i, r.bottom);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}
}  // namespace wutil_detail

// ---- 2. corner gradients ---------------------------------------------------------------

void Rozo_rectangle_soft(HDC dc, const TRect& r, COLORREF a, COLORREF b) {
  const double length = distance(static_cast<double>(r.right) - r.left, static_cast<double>(r.bottom) - r.top);
  const Bornes v = visibles(dc, r.left, r.top, r.right, r.bottom);
  for (std::int32_t y = v.y1; y <= v.y2; ++y)
    for (std::int32_t x = v.x1; x <= v.x2; ++x)
      SetPixelV(dc, x, y, blend(a, b, distance(double(x) - r.left, double(y) - r.top), length));
}

void Rozo_diagonale_display(HDC dc, const TRect& r, COLORREF a, COLORREF b) {
  const double dw = static_cast<double>(r.right) - r.left, dh = static_cast<double>(r.bottom) - r.top;
  const double length = std::sqrt(dw * dw + dh * dh);
  const Bornes v = visibles(dc, r.left, r.top, r.right, r.bottom);
  for (std::int32_t y = v.y1; y <= v.y2; ++y) {
    const double dy = static_cast<double>(y) - r.top;
    for (std::int32_t x = v.x1; x <= v.x2; ++x) {
      const double dx = static_cast<double>(x) - r.left;
      SetPixelV(dc, x, y, blend(a, b, std::sqrt(dx * dx + dy * dy), length));
    }
  }
}

void Rozo_diagonale_display(HDC dc, std::int32_t width, std::int32_t height, COLORREF a, COLORREF b) {
  Rozo_diagonale_display(dc, TRect{0, 0, width, height}, a, b);
}

void Rozo_diagonale_xy(HDC dc, std::int32_t x, std::int32_t y, std::int32_t unused1, std::int32_t unused2,
                       std::int32_t width, std::int32_t height, COLORREF a, COLORREF b) {
  if (width <= 0 || height <= 0 || std::int64_t(width) * height > kPixelsMax) return;
  // Only the part the context can show is worked out: a transparent control
  // paints its owner's whole background into a picture of its own size, and
  // a dialog repaints dozens of them. Each pixel's colour depends on its place
  // in the whole rectangle only, so the part is the whole one's pixels. (A
  // context whose logical unit is not its pixel, or a recording one, gets
  // the whole rectangle, as its clip box says nothing exact of its pixels.)
  std::int32_t x0 = 0, y0 = 0, w = width, h = height;
  const DWORD sorte = GetObjectType(dc);
  if ((sorte == OBJ_MEMDC || sorte == OBJ_DC) && GetMapMode(dc) == MM_TEXT) {
    const Bornes v = visibles(dc, x, y, std::int64_t(x) + width - 1, std::int64_t(y) + height - 1);
    if (v.x1 > v.x2 || v.y1 > v.y2) return;
    x0 = v.x1 - x;
    y0 = v.y1 - y;
    w = std::min(v.x2 - v.x1 + 1, width - x0);
    h = std::min(v.y2 - v.y1 + 1, height - y0);
  }
  TFastBitmap2 fb;
  fb.Creer(w, h);
  if (fb.Scan0 == nullptr) {
    fb.Free();
    return;
  }
  remplit_diagonale(fb, w, h, distance(width - 1, height - 1), a, b, x0, y0);
  bitblt_fast_bitmap_xy(dc, x + x0, y + y0, unused1, unused2, w, h, fb);
  fb.Free();
}

void Rozo_diagonale_rect(HDC dc, const TRect& r, COLORREF a, COLORREF b) {
  Rozo_diagonale_xy(dc, r.left, r.top, 0, 0, r.right - r.left, r.bottom - r.top, a, b);
}

void Rozo_diagonale(HDC dc, HBITMAP bitmap, COLORREF a, COLORREF b) { diagonale_bitmap(dc, bitmap, a, b, false); }
void Rozo_rectangle_soft(HDC dc, HBITMAP bitmap, COLORREF a, COLORREF b) {
  diagonale_bitmap(dc, bitmap, a, b, true);
}

// ---- 3. soft rectangles ------------------------------------------------------------------

namespace {
// The colour with the lightness of a fading row; a rectangle one row high
// has no fading part (its middle row is its only row).
COLORREF ligne_fondue(COLORREF colour, std::int32_t y, std::int32_t y1, std::int32_t y2) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(colour, h, l, s);
  const double f = y2 == y1 ? 0.0 : (static_cast<double>(y) - y1) / (static_cast<double>(y2) - y1);
  return Get_HLS_RGB(h, 1.0 - f, s);
}
}  // namespace

void Soft_rectangle(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour) {
  const auto milieu = static_cast<std::int32_t>((std::int64_t(y1) + y2) / 2);
  const Bornes v = visibles(dc, x1, y1, x2, y2);
  for (std::int32_t y = v.y1; y <= std::min(milieu, v.y2); ++y)
    trait(dc, x1, y, x2, y, ligne_fondue(colour, y, y1, y2));
  for (std::int32_t y = std::max(milieu, v.y1); y <= v.y2; ++y) trait(dc, x1, y, x2, y, colour);
}

// The plain rows are mirrored about the rectangle (y2 - (y - y1)), not drawn
// at y2 - y: with a top edge other than 0 the latter would reach up to row 0
// of the context, outside the rectangle. For a top edge of 0 both agree.
void soft_rectangle_inverse(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                            COLORREF colour) {
  const std::int64_t milieu = (std::int64_t(y1) + y2) / 2;
  // Row y2 - (y - y1) is visible for y in [y1 + y2 - v.y2, y1 + y2 - v.y1].
  const Bornes v = visibles(dc, x1, y1, x2, y2);
  const std::int64_t premier = std::int64_t(y1) + y2 - v.y2, dernier = std::int64_t(y1) + y2 - v.y1;
  for (std::int64_t y = std::max<std::int64_t>(y1, premier); y <= std::min(milieu, dernier); ++y) {
    const auto row = static_cast<std::int32_t>(std::int64_t(y2) - (y - y1));
    trait(dc, x1, row, x2, row, ligne_fondue(colour, static_cast<std::int32_t>(y), y1, y2));
  }
  for (std::int64_t y = std::max(milieu, premier); y <= std::min<std::int64_t>(y2, dernier); ++y) {
    const auto row = static_cast<std::int32_t>(std::int64_t(y2) - (y - y1));
    trait(dc, x1, row, x2, row, colour);
  }
}

void Soft_rectangle_rectangulaire(HDC dc, const TRect& r, COLORREF colour) {
  Soft_rectangle(dc, r.left, r.top, r.right, r.bottom, colour);
}

void Soft_rectangle_with_gradation(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   COLORREF fill, COLORREF tick, std::int32_t n) {
  Soft_rectangle(dc, x1, y1, x2, y2, fill);
  if (n <= 0) return;
  const std::int64_t pas = pas_div(std::int64_t(x2) - x1, std::int64_t(n));
  // A step of 0 (more ticks than columns) would divide by zero below.
  if (pas <= 0) return;
  const Bornes v = visibles(dc, x1, y1, x2, y2);
  for (std::int32_t x = v.x1; x <= v.x2; ++x) {
    if (pas_mod(std::int64_t(x), pas) != 0) continue;
    trait(dc, x, y1, x, y1 + 5, tick);
    trait(dc, x, y2, x, y2 - 5, tick);
  }
}

namespace {
void anneaux_arrondis(HDC dc, const TRect& r, COLORREF dehors, COLORREF dedans) {
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ old_brush = GetCurrentObject(dc, OBJ_BRUSH);
  for (std::int32_t i = 0; i <= 5; ++i) {
    HBRUSH brush = CreateSolidBrush(blend(dehors, dedans, i, 5));
    SelectObject(dc, brush);
    RoundRect(dc, r.left + i, r.top + i, r.right - i, r.bottom - i, 6, 6);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
  }
  SelectObject(dc, old_pen);
}
}  // namespace

void smooth_round_rectangle(HDC dc, const TRect& r, COLORREF c) { anneaux_arrondis(dc, r, c, kBlanc); }
void smooth_round_rectangle_inverse(HDC dc, const TRect& r, COLORREF c) { anneaux_arrondis(dc, r, kBlanc, c); }

// ---- 4. discs and colour marks -------------------------------------------------------------

void Rozo_mini_raindow_circle(HDC dc, TPoint centre, std::int32_t r) {
  const Bornes v = visibles(dc, std::int64_t(centre.x) - r, std::int64_t(centre.y) - r, std::int64_t(centre.x) + r,
                           std::int64_t(centre.y) + r);
  for (std::int32_t y = v.y1; y <= v.y2; ++y)
    for (std::int32_t x = v.x1; x <= v.x2; ++x) {
      const std::int32_t dx = x - centre.x, dy = y - centre.y;
      if (distance(dx, dy) < r) SetPixelV(dc, x, y, arc_en_ciel(angle_ecran(dx, dy)));
    }
}

void Soft_circle(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r) {
  const Bornes v = visibles(dc, std::int64_t(x) - r, std::int64_t(y) - r, std::int64_t(x) + r, std::int64_t(y) + r);
  for (std::int32_t py = v.y1; py <= v.y2; ++py)
    for (std::int32_t px = v.x1; px <= v.x2; ++px) {
      const std::int32_t dx = px - x, dy = py - y;
      if (pas_round(distance(dx, dy)) <= r) SetPixelV(dc, px, py, arc_en_ciel(angle_ecran(dx, dy)));
    }
}

void Dessine_un_rond_arc_en_ciel(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r) {
  pixels_polaires(dc, x, y, r, 0, [](std::int32_t deg, std::int32_t) { return arc_en_ciel(deg); });
}

void Dessine_un_rond_d_une_couleur_a_l_autre(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, COLORREF centre,
                                             COLORREF bord) {
  if (r < 1) return;
  pixels_polaires(dc, x, y, r, 0, [&](std::int32_t, std::int32_t n) { return blend(centre, bord, n, r); });
}

void Dessine_un_rond_lumineux(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, COLORREF colour,
                              double plancher) {
  if (r < 1) return;
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(colour, h, l, s);
  pixels_polaires(dc, x, y, r, 1, [&](std::int32_t, std::int32_t n) {
    return Get_HLS_RGB(h, std::max(static_cast<double>(n) / r, plancher), 1.0);
  });
}

HBITMAP Creer_un_bitmap(COLORREF colour) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 14, 14);
  HDC mem = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (bitmap == nullptr || mem == nullptr) {
    if (mem) DeleteDC(mem);
    return bitmap;
  }
  HGDIOBJ old = SelectObject(mem, bitmap);
  Soft_rectangle(mem, -2, -2, 16, 16, kBlanc);
  Dessine_un_rond_lumineux(mem, 7, 7, 8, colour, 0.75);
  SelectObject(mem, old);
  DeleteDC(mem);
  return bitmap;
}

void Rozo_Random_Rect(HDC dc, const TRect& r) {
  thread_local std::minstd_rand generateur{std::random_device{}()};  // the bands paint at once
  std::uniform_int_distribution<int> canal(0, 254);
  const Bornes v = visibles(dc, r.left, r.top, std::int64_t(r.right) - 1, std::int64_t(r.bottom) - 1);
  for (std::int32_t y = v.y1; y <= v.y2; ++y)
    for (std::int32_t x = v.x1; x <= v.x2; ++x)
      SetPixelV(dc, x, y, RGB(canal(generateur), canal(generateur), canal(generateur)));
}

void Rozo_Rainbow_Rect(HDC dc, const TRect& r) {
  const double width = static_cast<double>(r.right) - r.left;
  const Bornes v = visibles(dc, r.left, r.top, std::int64_t(r.right) - 1, std::int64_t(r.bottom) - 1);
  for (std::int32_t x = v.x1; x <= v.x2; ++x) {
    const COLORREF c = arc_en_ciel((double(x) - r.left) * 360.0 / width);
    for (std::int32_t y = v.y1; y <= v.y2; ++y) SetPixelV(dc, x, y, c);
  }
}

void Change_in_pink_color(HDC dc, const TRect& r, COLORREF colour) {
  constexpr COLORREF kGrisSombre = 0x606060;
  const bool sombre = interface_sombre;
  const COLORREF remplacement = sombre ? kGrisSombre : colour;
  auto tous_au_dessus = [](COLORREF p, int seuil) {
    return GetRValue(p) > seuil && GetGValue(p) > seuil && GetBValue(p) > seuil;
  };
  const Bornes v = visibles(dc, r.left, r.top, r.right, r.bottom);
  for (std::int32_t y = v.y1; y <= v.y2; ++y)
    for (std::int32_t x = v.x1; x <= v.x2; ++x) {
      COLORREF p = GetPixel(dc, x, y);
      if (p == CLR_INVALID) continue;
      if (sombre && tous_au_dessus(p, 232)) {
        p = kGrisSombre;
        SetPixelV(dc, x, y, p);
      }
      if (tous_au_dessus(p, 235)) SetPixelV(dc, x, y, remplacement);
    }
}
