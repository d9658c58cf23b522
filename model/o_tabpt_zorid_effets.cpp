// Own renderer of point arrays: the relief, the went stroke and the laser
// and neon border.

#include <algorithm>  // min, max, clamp
#include <cmath>      // cos, sin, isfinite
#include <cstdint>
#include <limits>
#include <numbers>  // pi

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/pascal_math.h"    // pas_round, pas_div
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/o_tabpt.h"
#include "model/o_tabpt_zorid_p.h"
#include "model/tforme_color.h"
#include "model/tforme_tab.h"  // the went stroke's shape fields

using namespace o_tabpt_zorid;

namespace {

bool echelle_valide(double scale) { return scale > 0 && std::isfinite(scale); }

// A rounded value held within 32 bits (pas_round's lowest integer for NaN
// stays far outside any bitmap).
std::int64_t arrondi64(long double v) { return pas_round(v); }

}  // namespace

// ---- relief -------------------------------------------------------------------------------------

void o_tabpt::Methode_Zorid_Relief(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                                   tforme_color* style, const TRect& area) {
  if (!target || !style || !echelle_valide(scale) || Npt_16() < 2) return;
  const Bande bande = bande_de(*target, &area);
  if (bande.vide()) return;
  const Vers_pixel d(scale);
  const Trec_Relief& relief = style->rec_relief;
  const double theta = relief.angle * std::numbers::pi / 180;
  // The depth in pixels; a depth past the bitmap's size reaches nothing more.
  const std::int64_t n = std::clamp<std::int64_t>(arrondi64(relief.longeur / scale), 0,
                                                  std::int64_t(target->W) + target->H + 2);
  const T_Col_point_couleur* stops = relief.col_relief;
  const bool par_arrets = relief.check_multiple_color_relief && stops && stops->Count() > 0;

  // The colours along the depth, the same for every pixel walked.
  std::vector<COLORREF> couleurs(std::size_t(n) + 1);
  std::vector<std::int64_t> ox(std::size_t(n) + 1), oy(std::size_t(n) + 1);
  for (std::int64_t c = 0; c <= n; ++c) {
    if (par_arrets) {
      std::int32_t t = 255;
      const double position = n == 0 ? 0.0 : double(c) * 1000 / double(n);
      couleurs[std::size_t(c)] =
          stops->in_between_color(position, relief.Check_relief_HLS != 0, relief.Check_relief_Exp != 0, t);
    } else {
      couleurs[std::size_t(c)] = IN_Between_longint_RGB(style->couleur_pinceau, relief.color, double(c), double(n));
    }
    ox[std::size_t(c)] = arrondi64(std::cos(theta) * double(c));
    oy[std::size_t(c)] = -arrondi64(std::sin(theta) * double(c));
  }
  auto extruder = [&](std::int64_t x, std::int64_t y) {
    for (std::int64_t c = 0; c <= n; ++c)
      bloc_3x3(*target, bande, x + ox[std::size_t(c)], y + oy[std::size_t(c)], couleurs[std::size_t(c)]);
  };
  // A relief reaches at most n + 1 pixels from the walked pixel.
  const std::int64_t portee = n + 2;

  pour_chaque_anneau(*this, [&](const Anneau& a) {
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k) {
      const std::int64_t x1 = arrondi64(d.x(tab[k].x)), y1 = arrondi64(d.y(tab[k].y));
      const std::int64_t x2 = arrondi64(d.x(tab[k + 1].x)), y2 = arrondi64(d.y(tab[k + 1].y));
      const std::int64_t lim = std::int64_t(1) << 40;
      if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) > lim) continue;
      const std::int64_t dx = x2 - x1, dy = y2 - y1;
      if (std::abs(dx) >= std::abs(dy)) {
        if (dx == 0) continue;
        const long double slope = static_cast<long double>(dy) / dx;
        // Only the columns whose extrusion can reach the band are walked.
        const std::int64_t from = std::max(std::min(x1, x2), std::int64_t(bande.left) - portee);
        const std::int64_t to = std::min(std::max(x1, x2), std::int64_t(bande.right) + portee);
        for (std::int64_t x = from; x <= to; ++x) extruder(x, y1 + arrondi64((x - x1) * slope));
      } else {
        const long double slope = static_cast<long double>(dx) / dy;
        const std::int64_t from = std::max(std::min(y1, y2), std::int64_t(bande.top) - portee);
        const std::int64_t to = std::min(std::max(y1, y2), std::int64_t(bande.bottom) + portee);
        for (std::int64_t y = from; y <= to; ++y) extruder(x1 + arrondi64((y - y1) * slope), y);
      }
    }
  });
}

// ---- went stroke ----------------------------------------------------------------------------------

void o_tabpt::Methode_Zorid_Went(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                                 tforme_color* style, bool flag) {
  const std::int32_t npt = Npt_16();
  if (flag || !target || !style || !echelle_valide(scale) || npt <= 0) return;
  const Bande bande = bande_de(*target, clip);
  if (bande.vide()) return;
  const TRect limite{bande.left, bande.top, bande.right, bande.bottom};
  const Vers_pixel d(scale);
  const auto* forme = dynamic_cast<const tforme_tab*>(style);
  const bool arc_en_ciel = forme && forme->plusieurs_couleurs();
  const bool revenir = forme && forme->revenir_au_millieu;
  const bool progressif = forme && forme->Succession_progressive;
  COLORREF A = 0, B = 0;
  if (arc_en_ciel) {
    A = Get_HLS_RGB(0, forme->Luminosite, forme->Contraste);
    B = Get_HLS_RGB(359, forme->Luminosite, forme->Contraste);
  }
  const double e = style->epaisseur, ew = style->epaisseur_went;
  const std::uint8_t kind = style->pen_terminated_style;

  // k and n as the design counts them; kr and nr the point's place in its
  // own ring, for the widths that come back to the middle.
  auto tamponner = [&](const T2DPOINT& p, std::int32_t k, std::int32_t n, std::int32_t kr, std::int32_t nr) {
    long double taille;
    if (revenir) {
      const std::int32_t m = pas_div(nr, 2);
      if (m == 0)
        taille = e;
      else
        taille = pas_round(e + (ew - e) * (kr < m ? kr : nr - kr) / m);
    } else {
      taille = n == 0 ? e : pas_round(e + (ew - e) * k / n);
    }
    const double R = double(taille / scale);
    const COLORREF c = arc_en_ciel ? IN_Between_longint_HLS(A, B, k, n)
                                   : IN_Between_longint_RGB(style->couleur_pinceau, style->brush1.lbColor, k, n);
    const double x = d.x(p.x), y = d.y(p.y);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(R)) return;
    switch (kind) {
      case 2:
        target->Fillrect_real(x - R, y - R, x + R, y + R, c, limite);
        break;
      case 1:
        target->FillCircle_single(float(x), float(y), float(R), c, progressif, limite);
        break;
      case 0:
        cadre(*target, bande, pas_round(x - R), pas_round(y - R), pas_round(x + R), pas_round(y + R), c);
        break;
      default:
        break;
    }
  };

  if (nw <= 1) {
    // The last point gets no stamp.
    for (std::int32_t k = 1; k <= npt - 1; ++k) tamponner(tab[k - 1], k, npt, k, npt);
    return;
  }
  std::int32_t k = 0;
  pour_chaque_anneau(*this, [&](const Anneau& a) {
    for (std::int32_t i = 0; i < a.count; ++i) {
      ++k;
      tamponner(tab[a.debut + i], k, a.count, i + 1, a.count);
    }
  });
}

// ---- laser and neon border ------------------------------------------------------------------------

void o_tabpt::Methode_Zorid_bordure_laser_neon_quest(Tdbbitmap* target, double scale, const TRect* clip,
                                                     tforme_color* style, const TRect& area) {
  if (!target || !style || !echelle_valide(scale) || Npt_16() < 2) return;
  const Bande bande = bande_de(*target, &area);
  if (bande.vide()) return;
  const TRect limite{bande.left, bande.top, bande.right, bande.bottom};
  // Integer twips per pixel. Below half a twip per pixel that integer is
  // 0: the border then divides by the scale itself, as the outline does.
  const std::int64_t s = pas_round(scale);
  const Vers_pixel d(scale);
  const auto x0 = std::int32_t(d.x0), y0 = std::int32_t(d.y0);
  auto divise = [&](std::int64_t v) { return s > 0 ? pas_div(v, s) : std::int64_t(pas_round(v / scale)); };
  // A half-width past the bitmap's size covers nothing more.
  const std::int32_t e = std::int32_t(std::clamp<std::int64_t>(pas_div(divise(style->bordure), std::int64_t(2)),
                                                               -(std::int64_t(target->W) + target->H + 2),
                                                               std::int64_t(target->W) + target->H + 2));
  const PTStyle pen = PTStyle(style->pen_terminated_style);
  auto px = [&](std::int32_t v, std::int32_t o) {
    return std::int32_t(std::clamp<std::int64_t>(divise(v) - o, INT32_MIN / 2, INT32_MAX / 2));
  };
  pour_chaque_anneau(*this, [&](const Anneau& a) {
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k)
      target->Zorid_line_epaisseur_int(px(tab[k].x, x0), px(tab[k].y, y0), px(tab[k + 1].x, x0),
                                       px(tab[k + 1].y, y0), style->couleur_pinceau, e, pen, *style, limite);
  });
}
