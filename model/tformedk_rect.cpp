// The shapes defined by a rectangle: geometry, the tube frame they draw
// alone, the marine frame, and the records they all share.

#include <algorithm>  // min, max, clamp
#include <cmath>      // sqrt, abs

#include "foundation/entier_borne.h"  // borne32_symetrique
#include "foundation/hls_rvb.h"           // tcolorref_to_hls, hls_to_tcolorref, Get_HLS_RGB
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/origine_pixel.h"          // origine_pixel
#include "model/points.h"                 // tresize
#include "model/tformedk_p.h"

using namespace tformedk_detail;

namespace {

// The rectangle's corners in device pixels with the dc's present mapping.
void coins_en_pixels(HDC dc, const tformedk_rect_inimitable& f, POINT (&p)[2]) {
  p[0] = POINT{f.x, f.y};
  // The sum is formed in 64 bits, so a corner near the 32-bit limit cannot overflow before
  // borne32_symetrique brings it back.
  p[1] = POINT{borne32_symetrique(std::int64_t(f.x) + f.l), borne32_symetrique(std::int64_t(f.y) + f.h)};
  LPtoDP(dc, p, 2);
}

// A solid brush selected for one step and deleted with it.
class Tbrosse {
 public:
  Tbrosse(HDC dc, std::uint32_t colour) : dc_(dc), brosse_(CreateSolidBrush(colour)) {
    ancienne_ = SelectObject(dc, brosse_);
  }
  // The earlier brush goes back first, because GDI does not delete an object that is still
  // selected in a device context.
  ~Tbrosse() {
    SelectObject(dc_, ancienne_);
    DeleteObject(brosse_);
  }
  Tbrosse(const Tbrosse&) = delete;
  Tbrosse& operator=(const Tbrosse&) = delete;

 private:
  HDC dc_;
  HBRUSH brosse_;
  HGDIOBJ ancienne_ = nullptr;
};

}  // namespace

// ---- creation and geometry -----------------------------------------------------------------

tformedk_rect_inimitable::tformedk_rect_inimitable(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_)
    : tformedk(x_, y_, 0, 0, false) {
  // In 64 bits: a width read from a damaged file may be anything.
  if (l_ < 0) x = borne32_symetrique(std::int64_t(x) + l_);
  // A negative height means that the given corner is the bottom one: y = 100 with h_ = -30 becomes
  // y = 70 and h = 30.
  if (h_ < 0) y = borne32_symetrique(std::int64_t(y) + h_);
  l = borne32_symetrique(std::abs(std::int64_t(l_)));
  h = borne32_symetrique(std::abs(std::int64_t(h_)));
  calcul();
}

// rect is derived from x, y, l and h; Is_selection and _paint read it and see a new size only
// after this has run.
void tformedk_rect_inimitable::calcul() {
  rect = TRect{x, y, borne32_symetrique(std::int64_t(x) + l), borne32_symetrique(std::int64_t(y) + h)};
}

// Left and top edges are inside, right and bottom ones outside, so an empty rectangle is never
// hit. distance is written only on a hit.
bool tformedk_rect_inimitable::Is_selection(const TPoint& p, double& distance) {
  const bool dedans = p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
  if (dedans) distance = 0;
  return dedans;
}

// The flag is read first, so the choice rests on its state at entry. If it was clear, the size is
// saved; if set, the saved size comes back and a following resize starts from the original: with l
// = 200, factors 1.1 and then 1.2 give 220 and then 240, not 264.
void tformedk_rect_inimitable::Preparer_un_redimmensionnement() {
  const bool deja = af_clone_effectuer;
  tformedk::Preparer_un_redimmensionnement();
  if (deja) l = clone_l, h = clone_h;
  else clone_l = l, clone_h = h;
}

void tformedk_rect_inimitable::Finalisation_du_redimmensionnement() {
  if (!af_clone_effectuer) return;
  tformedk::Finalisation_du_redimmensionnement();
  l = clone_l, h = clone_h;
}

// Each side has its own factor, so the proportions may change; calcul comes last because rect
// needs the new l and h.
void tformedk_rect_inimitable::resize(const tresize& change) {
  tformedk::resize(change);
  l = rnd(static_cast<long double>(l) * change.pourx);
  h = rnd(static_cast<long double>(h) * change.poury);
  calcul();
}

// The width decides: 200 by 80 becomes 200 by 200, with the top left corner in place.
void tformedk_rect_inimitable::Transformer_cette_selection_en_forme_d_une_surface_carre() {
  h = l;
  calcul();
}

// ---- renderers ------------------------------------------------------------------------------

void tformedk_rect_inimitable::paint(HDC dc, TRect* clip) {
  POINT p[2];
  // The corners are converted while the caller's mapping still holds; Tvue_gdi below switches the
  // context to pixels.
  coins_en_pixels(dc, *this, p);
  // The difference of two points 1440 units apart cancels the origin and leaves the horizontal
  // scale: 96 pixels between them give about 0.067. Tformedk_cadre_marin::Affiche reads the result
  // for its border.
  POINT b[2] = {{0, 0}, {1440, 1440}};
  LPtoDP(dc, b, 2);
  pixels_par_twip_ = double(b[1].x - b[0].x) / 1440.0;
  Tvue_gdi v(dc, *this, clip);
  Affiche(dc, v.clip, p[0].x, p[0].y, p[1].x, p[1].y, brush1.lbColor);
}

void tformedk_rect_inimitable::_paint(HDC dc, TRect* clip) {
  // Rectangle takes rect in logical units, so it has to run before Tvue_gdi changes the mapping.
  if (contour_rectangulaire()) Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  POINT p[2];
  coins_en_pixels(dc, *this, p);
  Tvue_gdi v(dc, *this, clip);
  TRect c = v.clip;
  Affiche_paint(dc, &c, p[0].x, p[0].y, p[1].x, p[1].y);
}

// The band worker's clip goes on: each worker writes only its own band, so
// that no pixel is blended twice.
void tformedk_rect_inimitable::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  const TPoint o = origine_pixel;
  // The far edges are rounded from the sum, so shapes that touch in the drawing touch in pixels
  // too. With x = 14, l = 14 and a scale of 10 the edges fall on 1 and 3; rounding l by itself
  // would give 2.
  Zorid_Rect(target, rnd(x / scale) - o.x, rnd(y / scale) - o.y, rnd((std::int64_t(x) + l) / scale) - o.x,
             rnd((std::int64_t(y) + h) / scale) - o.y, clip);
}

void tformedk_rect_inimitable::Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                       std::int32_t y2, std::uint32_t colour) {
  // The tube's thickness is a tenth of the shorter side, but at least 1, so u is at least 0.5 and
  // can divide below. A frame of 200 by 100 gets t = 10 and u = 5.
  const std::int64_t t = std::max<std::int64_t>(1, std::min<std::int64_t>(std::int64_t(x2) - x1, std::int64_t(y2) - y1) / 10);
  const double u = double(t) / 2;
  const std::int64_t t2 = t / 2;
  double H = 0, L0 = 0, S = 0;
  tcolorref_to_hls(colour, H, L0, S);
  // Hue and saturation stay; the lightness varies but never goes under 0.25. The floor also
  // catches the negative values of an odd t: with t = 11 and t2 = 5, the top side's innermost row
  // asks for 1 - 6 / 5.5.
  auto teinte = [&](double L) {
    COLORREF c = 0;
    hls_to_tcolorref(H, L < 0.25 ? 0.25 : L, S, c);
    return c;
  };
  auto coin = [&](std::int64_t cx, std::int64_t cy, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb) {
    xa = std::max<std::int64_t>(xa, clip.left), xb = std::min<std::int64_t>(xb, clip.right);
    ya = std::max<std::int64_t>(ya, clip.top), yb = std::min<std::int64_t>(yb, clip.bottom);
    for (std::int64_t px = xa; px <= xb; ++px)
      for (std::int64_t py = ya; py <= yb; ++py) {
        const double v = std::sqrt(double(px - cx) * double(px - cx) + double(py - cy) * double(py - cy));
        if (!(v < double(t))) continue;
        // Lightness climbs to 1 at v = u and falls again: with t = 10, both v = 2 and v = 8 give
        // 0.4.
        SetPixelV(dc, std::int32_t(px), std::int32_t(py), teinte(v <= u ? v / u : 1 - (v - u) / u));
      }
  };
  coin(std::int64_t(x1) + t, std::int64_t(y1) + t, x1, std::int64_t(x1) + t, y1, std::int64_t(y1) + t);
  coin(std::int64_t(x2) - t, std::int64_t(y1) + t, std::int64_t(x2) - t, x2, y1, std::int64_t(y1) + t);
  coin(std::int64_t(x1) + t, std::int64_t(y2) - t, x1, std::int64_t(x1) + t, std::int64_t(y2) - t, y2);
  coin(std::int64_t(x2) - t, std::int64_t(y2) - t, std::int64_t(x2) - t, x2, std::int64_t(y2) - t, y2);
  auto trait = [&](std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, double L) {
    HPEN stylo = CreatePen(PS_SOLID, 1, teinte(L));
    HGDIOBJ ancien = SelectObject(dc, stylo);
    MoveToEx(dc, borne32_symetrique(ax), borne32_symetrique(ay), nullptr);
    LineTo(dc, borne32_symetrique(bx), borne32_symetrique(by));
    SelectObject(dc, ancien);
    DeleteObject(stylo);
  };
  const std::int64_t gauche = std::int64_t(x1) + t, droite = std::int64_t(x2) - t;
  const std::int64_t haut = std::int64_t(y1) + t, bas = std::int64_t(y2) - t;
  // With t = 10, row y1 + 5 gets lightness 1 while y1 and y1 + 10 get 0, which continues the
  // corners' shading.
  for (std::int64_t py = std::max<std::int64_t>(y1, clip.top); py <= std::min<std::int64_t>(haut, clip.bottom); ++py)
    trait(gauche, py, droite, py, 1 - double(std::abs(py - y1 - t2)) / u);
  for (std::int64_t py = std::max<std::int64_t>(bas, clip.top); py <= std::min<std::int64_t>(y2, clip.bottom); ++py)
    trait(gauche, py, droite, py, 1 - double(std::abs(py + t2 - y2)) / u);
  // The upright sides run only between haut and bas, so that the corners keep their rounding.
  for (std::int64_t px = std::max<std::int64_t>(x1, clip.left); px <= std::min<std::int64_t>(gauche, clip.right); ++px)
    trait(px, haut, px, bas, 1 - double(std::abs(px - x1 - t2)) / u);
  for (std::int64_t px = std::max<std::int64_t>(droite, clip.left); px <= std::min<std::int64_t>(x2, clip.right); ++px)
    trait(px, haut, px, bas, 1 - double(std::abs(px + t2 - x2)) / u);
}

// ---- records ------------------------------------------------------------------------------------

void tformedk_rect_inimitable::Export_ato_width_height(TStream* s) {
  Export_ato_data(s, l, 361);
  Export_ato_data(s, h, 362);
}

// The order is base fields, size, the kind's own fields, then close_dkato. Tformedk_cadre_marin
// adds its divisions, border and colours through the third step.
void tformedk_rect_inimitable::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, false, false);
  Export_ato_width_height(s);
  Export_ato_particulariter(s);
  close_dkato(s);
}

void tformedk_rect_inimitable::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2603, l);
  out->Export_ato_binaire_integer(2604, h);
}

void tformedk_rect_inimitable::Out_Xml_digit_param(TStream* s) {
  Out_Xml_Rectangle(s);
  Out_Xml_data(s, "x", x);
  Out_Xml_data(s, "y", y);
  Out_Xml_data(s, "l", l);
  Out_Xml_data(s, "h", h);
}

// ---- marine frame ---------------------------------------------------------------------------------

Tformedk_cadre_marin::Tformedk_cadre_marin(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_)
    : tformedk_rect_inimitable(x_, y_, l_, h_), bordure(_10mm_to_log_pouce(50)) {}

// Export_ato_particulariter writes the same six values under other numbers, so a new one belongs
// in both.
void Tformedk_cadre_marin::Under_Export_ato_binaire(node* out) {
  tformedk_rect_inimitable::Under_Export_ato_binaire(out);
  out->Export_ato_binaire_integer(2801, division_hori);
  out->Export_ato_binaire_integer(2802, division_verti);
  out->Export_ato_binaire_integer(2803, bordure);
  out->Export_ato_binaire_couleur(2804, std::int32_t(Couleur_des_coins));
  out->Export_ato_binaire_couleur(2805, std::int32_t(Couleur_des_marques));
  out->Export_ato_binaire_couleur(2806, std::int32_t(Couleur_des_separation));
}

void Tformedk_cadre_marin::Export_ato_particulariter(TStream* s) {
  Export_ato_data(s, division_hori, 589);
  Export_ato_data(s, division_verti, 590);
  Export_ato_data(s, bordure, 606);
  Export_ato_data(s, std::int32_t(Couleur_des_coins), 591);
  Export_ato_data(s, std::int32_t(Couleur_des_marques), 611);
  Export_ato_data(s, std::int32_t(Couleur_des_separation), 612);
}

void Tformedk_cadre_marin::Affiche(HDC dc, TRect, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   std::uint32_t) {
  // The absolute value covers a mapping that runs leftwards. A bordure of 720 at 96 pixels per
  // 1440 units gives 48.
  const std::int32_t bw = std::clamp<std::int32_t>(rnd(std::abs(bordure * pixels_par_twip_)), 0, 1000000);
  auto rectangle = [&](std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    Rectangle(dc, borne32_symetrique(a), borne32_symetrique(b), borne32_symetrique(c), borne32_symetrique(d));
  };
  auto couleur = [&](std::int32_t i) { return i % 2 == 0 ? Couleur_des_marques : Couleur_des_separation; };
  if (division_hori > 0) {
    // Cells are cut from the real width, so rounding does not add up: 100 pixels in 3 cells are
    // cut at 0, 33, 67 and 100, and each right edge equals the next left one.
    const double c = (double(x2) - x1) / division_hori;
    for (std::int32_t i = 0; i < division_hori; ++i) {
      Tbrosse b(dc, couleur(i));
      const std::int64_t L = rnd(x1 + c * i), R = rnd(x1 + c * (i + 1));
      rectangle(L, y1, R, std::int64_t(y1) - bw);
      rectangle(L, y2, R, std::int64_t(y2) + bw);
    }
  }
  if (division_verti > 0) {
    const double d = (double(y2) - y1) / division_verti;
    for (std::int32_t j = 0; j < division_verti; ++j) {
      Tbrosse b(dc, couleur(j));
      const std::int64_t T = rnd(y1 + d * j), B = rnd(y1 + d * (j + 1));
      rectangle(x1, T, std::int64_t(x1) - bw, B);
      rectangle(x2, T, std::int64_t(x2) + bw, B);
    }
  }
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(Couleur_des_coins, H, L, S);
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  // Largest first, since each smaller square is painted over the one before; the opposite order
  // would hide the gradient. With bw = 10 the lightness is 0.5 at n = 10, 0.75 at n = 5 and 1 at n
  // = 0; bw = 0 is set apart to avoid 0 / 0.
  for (std::int32_t n = bw; n >= 0; --n) {
    Tbrosse b(dc, Get_HLS_RGB(H, bw == 0 ? 1.0 : double(bw - n) / (2.0 * bw) + 0.5, 1));
    rectangle(std::int64_t(x1) - n, std::int64_t(y1) - n, x1, y1);
    rectangle(std::int64_t(x1) - n, std::int64_t(y2) + n, x1, std::int64_t(y2) + 1);
    rectangle(std::int64_t(x2) + n, std::int64_t(y2) + n, std::int64_t(x2) + 1, std::int64_t(y2) + 1);
    rectangle(std::int64_t(x2) + n, std::int64_t(y1) - n, std::int64_t(x2) + 1, y1);
  }
  SelectObject(dc, ancien_stylo);
}
