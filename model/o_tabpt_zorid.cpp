// Own renderer of point arrays: the band helpers shared by its sources and
// the outline (Methode_Zorid). The fill is in o_tabpt_zorid_remplir.cpp,
// the effects in o_tabpt_zorid_effets.cpp, edge growth in
// o_tabpt_zorid_croissance.cpp.

#include <algorithm>  // min, max
#include <cmath>      // nearbyint, isfinite
#include <cstdint>
#include <limits>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round
#include "model/col_plan_filaire.h"  // vue_filaire
#include "model/o_tabpt.h"
#include "model/o_tabpt_zorid_p.h"
#include "model/tforme_color.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "foundation/wmain_state.h"                 // video_inverse

namespace o_tabpt_zorid {

namespace {

constexpr std::int64_t kIndefini = std::numeric_limits<std::int64_t>::min();

}  // namespace

Bande bande_de(const Tdbbitmap& b, const TRect* area) {
  Bande r;
  r.left = 0, r.top = 0, r.right = b.W - 1, r.bottom = b.H - 1;
  if (area) {
    r.left = std::max<std::int32_t>(r.left, area->left);
    r.top = std::max<std::int32_t>(r.top, area->top);
    r.right = std::min<std::int32_t>(r.right, area->right);
    r.bottom = std::min<std::int32_t>(r.bottom, area->bottom);
  }
  return r;
}

void ligne_fine(Tdbbitmap& b, const Bande& bande, double x1, double y1, double x2, double y2, COLORREF c) {
  if (bande.vide()) return;
  // The row above and the column left of the band may double into it.
  const std::int64_t row_lo = std::int64_t(bande.top) - 1, row_hi = bande.bottom;
  const std::int64_t col_lo = std::int64_t(bande.left) - 1, col_hi = bande.right;
  if (x1 == x2) {
    const std::int64_t x = arrondi(x1), a = arrondi(y1), e = arrondi(y2);
    if (x == kIndefini || a == kIndefini || e == kIndefini || x < col_lo || x > col_hi) return;
    for (std::int64_t y = std::max(std::min(a, e), row_lo); y <= std::min(std::max(a, e), row_hi); ++y)
      poser(b, bande, x, y, c);
    return;
  }
  if (y1 == y2) {
    const std::int64_t y = arrondi(y1), a = arrondi(x1), e = arrondi(x2);
    if (y == kIndefini || a == kIndefini || e == kIndefini || y < row_lo || y > row_hi) return;
    for (std::int64_t x = std::max(std::min(a, e), col_lo); x <= std::min(std::max(a, e), col_hi); ++x)
      poser(b, bande, x, y, c);
    return;
  }
  // Slopes in extended precision kept as doubles, as the rasteriser does.
  // The walk follows the axis whose slope is the larger once both are
  // rounded: that is the rows whenever |dy| >= |dx| (the one quotient is
  // then at least 1, the other at most 1), otherwise the columns, except
  // when the two differ so little that both quotients may round to 1; only
  // then are both worked out. A line is walked with one division, made
  // after its ends are clipped to the band.
  const long double dx = static_cast<long double>(x1) - x2, dy = static_cast<long double>(y1) - y2;
  const long double ax = std::fabs(dx), ay = std::fabs(dy);
  bool along_rows = ay >= ax;
  if (!along_rows && ax - ay <= ax * 0x1p-50L) {
    const double slope = static_cast<double>(dy / dx), inverse = static_cast<double>(dx / dy);
    along_rows = std::fabs(slope) >= std::fabs(inverse);
  }
  std::int64_t first, last;
  double acc;
  if (along_rows) {
    const bool from_second = y1 >= y2;
    first = arrondi(from_second ? y2 : y1), last = arrondi(from_second ? y1 : y2);
    acc = from_second ? x2 : x1;
  } else {
    const bool from_second = x1 >= x2;
    first = arrondi(from_second ? x2 : x1), last = arrondi(from_second ? x1 : x2);
    acc = from_second ? y2 : y1;
  }
  if (first == kIndefini || last == kIndefini) return;
  const std::int64_t from = std::max(first, along_rows ? row_lo : col_lo);
  const std::int64_t to = std::min(last, along_rows ? row_hi : col_hi);
  if (from > to) return;
  const double step = along_rows ? static_cast<double>(dx / dy) : static_cast<double>(dy / dx);
  if (!std::isfinite(step)) return;
  // The other coordinate is summed step by step from the line's start, so
  // a position has the same value whatever band walks it.
  const std::int64_t skipped = from - first;
  if (skipped <= (std::int64_t(1) << 22)) {
    for (std::int64_t i = 0; i < skipped; ++i) acc += step;
  } else {
    acc = static_cast<double>(acc + static_cast<long double>(step) * skipped);
  }
  for (std::int64_t a = from; a <= to; ++a) {
    acc += step;
    const std::int64_t o = arrondi(acc);
    if (o == kIndefini) continue;
    if (along_rows) poser(b, bande, o, a, c);
    else poser(b, bande, a, o, c);
  }
}

void bloc_3x3(Tdbbitmap& b, const Bande& bande, std::int64_t x, std::int64_t y, COLORREF c) {
  // Column by column, as SetPixel_Cinq paints it.
  for (std::int64_t dx = -1; dx <= 1; ++dx)
    for (std::int64_t dy = -1; dy <= 1; ++dy) poser(b, bande, x + dx, y + dy, c);
}

void cadre(Tdbbitmap& b, const Bande& bande, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
           COLORREF c) {
  if (bande.vide()) return;
  const std::int64_t col_lo = std::max<std::int64_t>(x1, std::int64_t(bande.left) - 1);
  const std::int64_t col_hi = std::min<std::int64_t>(x2, bande.right);
  for (std::int64_t x = col_lo; x <= col_hi; ++x) {
    poser(b, bande, x, y1, c);
    poser(b, bande, x, y2, c);
  }
  const std::int64_t row_lo = std::max<std::int64_t>(y1, std::int64_t(bande.top) - 1);
  const std::int64_t row_hi = std::min<std::int64_t>(y2, bande.bottom);
  for (std::int64_t y = row_lo; y <= row_hi; ++y) {
    poser(b, bande, x1, y, c);
    poser(b, bande, x2, y, c);
  }
}

Vers_pixel::Vers_pixel(double a_scale) : scale(a_scale), x0(origine_zorid.x), y0(origine_zorid.y) {}

COLORREF couleur_du_crayon(const tforme_color& style) {
  const COLORREF c = style.couleur_pinceau;
  if (!video_inverse) return c;
  if (c == RGB(0, 0, 0)) return RGB(255, 255, 255);
  if (c == RGB(255, 255, 255)) return RGB(0, 0, 0);
  return c;
}

}  // namespace o_tabpt_zorid

using namespace o_tabpt_zorid;

namespace {

// max(round(width / scale / 2), 1): a half-width in pixels, held within
// what a pen can use.
std::int32_t demi_largeur(std::int32_t width, double scale) {
  const std::int64_t w = pas_round(static_cast<long double>(width) / scale / 2);
  return std::int32_t(std::clamp<std::int64_t>(w, 1, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void o_tabpt::Methode_Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                            tforme_color* style, bool flag, const TRect& area) {
  if (flag || !target || !style || !(scale > 0) || !std::isfinite(scale)) return;
  const std::int32_t n = Npt_16();
  if (n <= 0) return;
  try {
    const Bande bande = bande_de(*target, &area);
    const Vers_pixel d(scale);
    const bool deuxieme = style->avec_deuxieme_passage && style->epaisseur_seconde != 0;

    // An array whose pixels cannot reach the band is left at once: each
    // band worker sees every shape, and most shapes miss most bands. So
    // this reads no more of the style than the pens' widths first (every
    // other line of a style read per shape and band was a cache miss that
    // cost the bands more than the pixels they share out).
    // Nothing drawn here reaches further from the points than the widest
    // pen, plus one pixel of rounding and one of doubling.
    // The device row grows with the point's y (a positive scale), so the
    // extreme points give the extreme rows: two divisions, not one a point.
    std::int32_t y_min = tab[0].y, y_max = y_min;
    for (std::int32_t i = 1; i < n; ++i) y_min = std::min(y_min, tab[i].y), y_max = std::max(y_max, tab[i].y);
    const double haut = d.y(y_min), bas = d.y(y_max);
    {
      // First against a bound of the half-widths that needs no rounding in
      // extended precision (each rounds to at most half a pixel more, and
      // is at least 1): most shapes miss most bands.
      const double plus_large = std::max(std::fabs(double(style->epaisseur)),
                                         deuxieme ? std::fabs(double(style->epaisseur_seconde)) : 0.0);
      const double borne = std::max(plus_large / scale / 2 + 1, 1.0) + 2;
      if (bas + borne < bande.top || haut - borne > bande.bottom) return;
    }
    const std::int32_t W = demi_largeur(style->epaisseur, scale);
    const std::int32_t W2 = deuxieme ? demi_largeur(style->epaisseur_seconde, scale) : 1;
    const double portee = double(std::max(W, W2)) + 2;
    if (bas + portee < bande.top || haut - portee > bande.bottom) return;

    const Bande bande2 = second ? bande_de(*second, &area) : Bande{};
    const COLORREF C = couleur_du_crayon(*style);
    const COLORREF couleur2 = style->brush2.lbColor;
    const PTStyle pen = PTStyle(style->pen_terminated_style);
    // The thick lines keep to the band's rows themselves.
    const TRect rows{bande.left, bande.top, bande.right, bande.bottom};

    auto epaisse = [&](const T2DPOINT& p, const T2DPOINT& q, COLORREF c, std::int32_t e) {
      if (bande.vide()) return;
      target->Zorid_line_epaisseur(d.x(p.x), d.y(p.y), d.x(q.x), d.y(q.y), c, e, style->transparent, pen, rows);
    };
    auto fine = [&](Tdbbitmap& b, const Bande& bd, const T2DPOINT& p, const T2DPOINT& q) {
      ligne_fine(b, bd, d.x(p.x), d.y(p.y), d.x(q.x), d.y(q.y), C);
    };
    // Consecutive points only: a ring's closing edge is drawn when the ring
    // repeats its first point.
    auto segments = [&](const Anneau& a, auto&& f) {
      for (std::int32_t i = a.debut + 1; i < a.debut + a.count; ++i) f(tab[i - 1], tab[i]);
    };
    auto tous_les_segments = [&](auto&& f) { pour_chaque_anneau(*this, [&](const Anneau& a) { segments(a, f); }); };

    if (nw <= 0) {
      const Anneau tout{0, n};
      if (deuxieme) segments(tout, [&](const T2DPOINT& p, const T2DPOINT& q) { epaisse(p, q, couleur2, W2); });
      if (W == 1 || vue_filaire)
        segments(tout, [&](const T2DPOINT& p, const T2DPOINT& q) { fine(*target, bande, p, q); });
      else
        segments(tout, [&](const T2DPOINT& p, const T2DPOINT& q) { epaisse(p, q, C, W); });
      return;
    }

    if (rendu_complet) Zorid_Fill_polygone(target, style, clip, scale, &area);
    const bool un_anneau = nw == 1;
    if (un_anneau && deuxieme)
      tous_les_segments([&](const T2DPOINT& p, const T2DPOINT& q) { epaisse(p, q, couleur2, W2); });
    if (second) tous_les_segments([&](const T2DPOINT& p, const T2DPOINT& q) { fine(*second, bande2, p, q); });
    if (style->epaisseur == 0) return;
    if (style->epaisseur <= 6 || vue_filaire) {
      tous_les_segments([&](const T2DPOINT& p, const T2DPOINT& q) { fine(*target, bande, p, q); });
      return;
    }
    if (!un_anneau && deuxieme)
      tous_les_segments([&](const T2DPOINT& p, const T2DPOINT& q) { epaisse(p, q, couleur2, W2); });
    tous_les_segments([&](const T2DPOINT& p, const T2DPOINT& q) { epaisse(p, q, C, W); });
  } catch (...) {
    // A failure while drawing ends the call: the bitmap keeps what was drawn.
    Signaler_l_echec("Dessin d'un tracé");
  }
}
