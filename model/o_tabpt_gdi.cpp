// The plain GDI renderer of point arrays: the ordinary painting (body,
// second pass, stroke effects, dash styles, border, light, regular
// circles), the outline alone and the variable-width stroke. Points are
// twips; the DC's mapping turns them into pixels.

#include <cmath>  // cos, sin
#include <vector>

#include "foundation/hls_rvb.h"        // hls_to_tcolorref
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/utile.h"    // distance_2pt
#include "model/de_doted.h"      // the dash painters and the pen motif
#include "model/o_tabpt_gdi_p.h"
#include "model/tforme_color.h"
#include "model/tforme_tab.h"  // the multi-colour variable width
#include "model/u_effet.h"  // spring, thorns, cat hair

using namespace tabpt_gdi;

namespace {

// Draws with the pen currently in the DC, so callers select theirs first.
void polyline(HDC dc, const T2DPOINT* p, std::int32_t n) {
  const std::vector<POINT> g = points_gdi(p, n);
  Polyline(dc, g.data(), n);
}

// The second pass under the stroke: a polyline in the second brush's
// colour and the second width.
void deuxieme_passage(HDC dc, const tforme_color& st, const T2DPOINT* p, std::int32_t n) {
  // Zero must be caught here: GDI draws a pen of width 0 one pixel wide instead of not at all.
  if (!st.avec_deuxieme_passage || st.epaisseur_seconde == 0) return;
  Selection pen(dc, CreatePen(PS_SOLID, st.epaisseur_seconde, st.brush2.lbColor), true);
  polyline(dc, p, n);
}

// Circles of diameter D spaced along the stroke, rainbow or plain.
void cercles_reguliers(HDC dc, const tforme_color& st, const T2DPOINT* tab, std::int32_t n) {
  const std::int32_t D = st.with_circle_who_as_diameter_of;
  if (D <= 0 || n < 1) return;
  double total = 0;
  // The count comes from the stroke's length: 1000 twips with D = 100 give ten circles, and a
  // stroke much shorter than D gives none.
  for (std::int32_t i = 1; i < n; ++i) total += distance_2pt(tab[i - 1], tab[i]);
  // The count is a 16-bit value, as every count of the renderers.
  const std::int64_t nombre = std::min<std::int64_t>(pas_round(total / D), kMax_points_tabpt);
  if (nombre < 1) return;
  std::int32_t pas = 0;
  if (st.Dans_ce_cas_afficher_une_division_concentrique && st.Number_of_division_concentrique != 0)
    pas = rnd(double(D) / st.Number_of_division_concentrique);
  // A negative division count would make the radius loop grow instead of shrink. A step rounded to
  // 0, such as 10 / 50, stays 0 and takes the single-circle branch, which avoids a modulo by zero.
  if (pas < 0) pas = -pas;
  Selection brush(dc, GetStockObject(HOLLOW_BRUSH), false);
  for (std::int64_t i = 1; i <= nombre; ++i) {
    // Circles are placed by point index, not by distance: four circles on 20 points fall on points
    // 5, 10, 15 and 20. Spacing is therefore even only if the points are. With few points the
    // rounding can give 0, hence the clamp to 1.
    std::int32_t idx = rnd(double(i) / double(nombre) * n);
    idx = std::clamp(idx, 1, n);
    const T2DPOINT c = tab[idx - 1];
    COLORREF col = st.couleur_numerique_du_dessin_des_cercles;
    if (st.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel)
      hls_to_tcolorref(double(i) / double(nombre) * 360, 0.5, 1, col);
    Selection pen(dc, CreatePen(PS_SOLID, 1, col), true);
    if (pas > 0) {
      // Radii are multiples of the step, from the largest that fits in D: D = 100 with a step of
      // 33 gives 99, 66 and 33.
      for (std::int32_t r = D - D % pas; r >= 1; r -= pas) Ellipse(dc, c.x - r, c.y - r, c.x + r, c.y + r);
    } else {
      Ellipse(dc, c.x - D, c.y - D, c.x + D, c.y + D);
    }
  }
}

}  // namespace

void o_tabpt::affiche_poly(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  if (!dc || !tab || n < 2) return;
  // Without a style only an open line is drawn, using whatever pen the DC holds.
  if (!style) {
    if (nw == 0) polyline(dc, tab, n);
    return;
  }
  tforme_color& st = *style;
  const bool lumiere = rendu_complet && st.rec_lumiere.activer;
  // The light and the border are the outline: the body gets no pen.
  HGDIOBJ pen_precedent = nullptr;
  if (rendu_complet && (st.rec_lumiere.activer || st.avec_bordure))
    pen_precedent = SelectObject(dc, GetStockObject(NULL_PEN));
  // May be called repeatedly: the saved pen is cleared once restored. Every exit after this point
  // has to go through it, or the DC would keep the null pen.
  auto rendre_le_pen = [&] {
    if (pen_precedent) SelectObject(dc, pen_precedent);
    pen_precedent = nullptr;
  };

  const std::int32_t R = local_get_rayon();
  if (nw == 0) {
    deuxieme_passage(dc, st, tab, n);
    if (st.epaisseur != 0) {
      // When the motif painter returns true it has replaced the stroke, and the return also skips
      // the line styles, border, light and circles below. On false the ordinary modes take over.
      if (st.rec_motif_plume.activer && spline_paint_with_dash_style(dc, tab, n, st.epaisseur, st.rec_motif_plume)) {
        rendre_le_pen();
        return;
      }
      switch (st.mode_tracer) {
        case TDM_Ligne:
        case TDM_Flecher: polyline(dc, tab, n); break;
        case TDM_Collier: dessin_colier_sur_spline(dc, style, R); break;
        case TDM_rubalise: dessin_rubalise_sur_spline(dc, style, R); break;
        case TDM_Maillon: dessin_maillon_sur_spline(dc, style, R); break;
        case TDM_Empennage: dessin_spline_avec_Empennage(dc, style); break;
        case TDM_Epaissir: dessin_Epaissir(dc, style); break;
        case TDM_ressort: dessin_ressort_sur_spline(dc, R, n, tab, false); break;
        case TDM_chenille: dessin_ressort_sur_spline(dc, R, n, tab, true); break;
        case TDM_Epine: dessin_en_epine(dc, R, n, tab, style, true); break;
        case TDM_losange: dessin_en_epine(dc, R, n, tab, style, false); break;
        case TDM_poil_de_chat: dessin_de_poil_de_chat(dc, R, n, tab, style); break;
        default: break;
      }
    }
  } else if (nw == 1) {
    deuxieme_passage(dc, st, tab, n);
    const std::vector<POINT> p = points_gdi(tab, n);
    // Polyline leaves the inside untouched, whereas Polygon fills it with the DC's current brush.
    if (st.transparence_des_corps) {
      Polyline(dc, p.data(), n);
    } else {
      Polygon(dc, p.data(), n);
    }
    if (st.rec_motif_plume.activer && spline_paint_with_dash_style(dc, tab, n, st.epaisseur, st.rec_motif_plume)) {
      rendre_le_pen();
      return;
    }
  } else {
    // All rings go into one PolyPolygon call so that the DC's fill mode can treat inner rings as
    // holes, which separate Polygon calls could not do. The counts split p in ring order.
    const std::vector<POINT> p = points_gdi(tab, n);
    const std::vector<INT> comptes = comptes_des_anneaux(*this);
    {
      Selection creux(dc, st.transparence_des_corps ? GetStockObject(HOLLOW_BRUSH) : nullptr, false);
      PolyPolygon(dc, p.data(), comptes.data(), int(comptes.size()));
    }
    // Unlike the cases above, the result is ignored here: border and light still follow the motif.
    if (st.rec_motif_plume.activer) {
      pour_chaque_anneau(*this, [&](std::int32_t debut, std::int32_t c) {
        spline_paint_with_dash_style(dc, tab + debut, c, st.epaisseur, st.rec_motif_plume);
      });
    }
  }

  // These dashes are added over the body already drawn; other values of style_line add nothing.
  switch (st.style_line) {
    case 101: rozo_dot_line(dc, nullptr, tab, n, st.couleur_pinceau, st.epaisseur, st.transparence_ligne, 1); break;
    case 102: rozo_dash_line(dc, nullptr, tab, n, st.couleur_pinceau, st.epaisseur, st.transparence_ligne, 1); break;
    case 103:
      rozo_dashdot_line(dc, nullptr, tab, n, st.couleur_pinceau, st.epaisseur, st.transparence_ligne, 1);
      break;
    case 104:
      rozo_dashdash_line(dc, nullptr, tab, n, st.couleur_pinceau, st.epaisseur, st.transparence_ligne, 1);
      break;
    case 105:
    case 106: paint_square(dc, tab, n, st.couleur_pinceau, st.epaisseur, st.transparence_ligne); break;
    default: break;
  }

  if (rendu_complet && st.avec_bordure) dessin_bordure(dc, style);
  // The border is painted while the null pen is still selected, the light only after the caller's
  // pen is back. The call after this block covers the paths without light.
  if (lumiere) {
    rendre_le_pen();
    dessin_lumiere(dc, style);
  }
  rendre_le_pen();

  if (nw <= 1 && st.with_regular_circle_on_the_rozo) cercles_reguliers(dc, st, tab, n);
}

void o_tabpt::dessine_le_contour(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || !tab || n < 1) return;
  const tforme_color& st = *style;
  // The modulo brings any non-negative style into GDI's 0 to 3: 102 becomes 2, PS_DOT.
  Selection pen(dc, CreatePen(pas_mod(st.style_line, 4), st.epaisseur, st.couleur_pinceau), true);
  auto segment = [&](std::int32_t j) {  // tab[j] to tab[j + 1]
    // At width 1 only the segment's end point is set, so the line looks continuous only where the
    // points are dense.
    if (st.epaisseur == 1) {
      SetPixel(dc, tab[j + 1].x, tab[j + 1].y, st.couleur_pinceau);
    } else {
      MoveToEx(dc, tab[j].x, tab[j].y, nullptr);
      LineTo(dc, tab[j + 1].x, tab[j + 1].y);
    }
  };
  if (nw <= 1) {
    // With n = 5, j runs from 0 to 2 and the drawing stops at tab[3].
    for (std::int32_t j = 0; j <= n - 3; ++j) segment(j);
  } else {
    pour_chaque_anneau(*this, [&](std::int32_t a, std::int32_t c) {
      // The highest j is a + c - 2, so j + 1 is still the ring's own last point and no line
      // crosses into the next ring. A ring of two points draws nothing.
      for (std::int32_t j = a + 1; j <= a + c - 2; ++j) segment(j);
    });
  }
}

void o_tabpt::affiche_paint_when(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || !tab || n < 1) return;
  // The cast gives null for any other kind of style, which then takes the single-colour path
  // below.
  if (const auto* forme = dynamic_cast<tforme_tab*>(style); forme && forme->plusieurs_couleurs()) {
    affiche_paint_when_multi_color(dc, style);
    return;
  }
  const tforme_color& st = *style;
  // Segment i (1-based, i to i + 1) gets the width blended over the array.
  auto segment = [&](std::int32_t i) {
    // i is measured against the whole array, so with several rings the width carries on from one
    // to the next instead of starting again. Each segment needs a new pen because its width may
    // differ.
    const std::int32_t w = IN_Between(st.epaisseur, st.epaisseur_went, i, n);
    Selection pen(dc, CreatePen(PS_SOLID, w, st.couleur_pinceau), true);
    MoveToEx(dc, tab[i - 1].x, tab[i - 1].y, nullptr);
    LineTo(dc, tab[i].x, tab[i].y);
  };
  if (nw <= 1) {
    for (std::int32_t i = 1; i <= n - 2; ++i) segment(i);
  } else {
    pour_chaque_anneau(*this, [&](std::int32_t a0, std::int32_t c) {
      // segment() counts points from 1 while the ring's start counts from 0, hence the shift.
      const std::int32_t a = a0 + 1;
      for (std::int32_t i = a + 1; i <= a + c - 2; ++i) segment(i);
    });
  }
}
