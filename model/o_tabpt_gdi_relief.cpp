// Volume effects of point arrays: the relief (GDI, GDI+ and metafile), the
// projection towards a vanishing point and the rays (GDI+).
//
// Sections: relief; projection; rays.

#include <cmath>  // cos, sin, fabs
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "model/u_relief.h"    // t_col_4coins, the ordinary relief's facets
#include "foundation/hls_rvb.h"  // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/utile.h"    // distance, angle_radian
#include "model/font_ob2.h"      // ligneNode, polyNode
#include "model/index_color.h"   // T_Col_point_couleur
#include "model/o_tabpt_gdi_p.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"  // Tforme_dessin, the projection's generated shapes
#include "model/u_cherie.h"       // the special reliefs
#include "platform/gdiplus/gdiplus.h"

using namespace tabpt_gdi;

// ---- relief -------------------------------------------------------------------------------------------

namespace {

// The ordinary relief's facets: C the array's centre, L the light point
// beyond the bounding box's top-left corner toward the relief angle; each
// segment of each ring (without the closing edge) adds its facets.
std::unique_ptr<t_col_4coins> facettes(o_tabpt& t, HDC dc, const Trec_Relief& relief) {
  // Both the centre and the light point stay in the array's own units; a scale comes in only when
  // the GDI+ methods paint the facets.
  TPoint c{};
  t.get_centre(c);
  TRect r{};
  t.get_dimension_exterieur(r);
  const double a = relief.angle * std::numbers::pi / 180;
  // The corner's distance is added so that the relief length counts from beyond the box: a corner
  // 500 away and a length of 200 put the light 700 from the centre.
  const double d = distance(c.x, c.y, r.left, r.top) + relief.longeur;
  const TPoint L{rnd(c.x + std::cos(a) * d), rnd(c.y - std::sin(a) * d)};
  auto col = std::make_unique<t_col_4coins>(c, L, double(relief.angle), double(relief.longeur));
  pour_chaque_anneau(t, [&](std::int32_t debut, std::int32_t n) {
    // The inner loop starts at a ring's second point, so no facet bridges two rings.
    for (std::int32_t k = debut + 1; k < debut + n; ++k) col->ajoute_deux_point(dc, t.tab[k - 1], t.tab[k]);
  });
  return col;
}

const T_Col_point_couleur* couleurs_du_relief(const Trec_Relief& r, const T_Col_point_couleur* colours) {
  // Without the multiple colour flag the stops are dropped, even when the caller supplies them,
  // and the painters receive null.
  return r.check_multiple_color_relief ? colours : nullptr;
}

}  // namespace

void o_tabpt::affiche_poly_relief(HDC dc, const Trec_Relief& relief, T_Col_point_couleur* colours) {
  const std::int32_t n = Npt_16();
  if (!dc || !tab || n < 2) return;
  const T_Col_point_couleur* c = couleurs_du_relief(relief, colours);
  const bool hls = relief.Check_relief_HLS != 0;
  // The kinds of relief exclude one another and the first flag that matches wins: simple depth,
  // then the flower, then the path transitions, then the ordinary facets.
  if (relief.relief_simple_profondeur) {
    Pour_toi_ligne_relief(dc, nullptr, tab, n, c, hls, relief);
  } else if (relief.relief_Roue_de_paon) {
    // Here relief_ondulatoire is only an option of the flower; in the next branch it helps to
    // choose the kind of relief.
    call_relief_special_flower(dc, nullptr, tab, n, c, hls, relief, relief.relief_Roue_de_paon_bordure != 0,
                               relief.relief_Roue_de_paon_relier != 0, relief.relief_ondulatoire != 0,
                               relief.edit_nombre_boucle);
  } else if (relief.Check_transition_du_chemin && relief.relief_ondulatoire) {
    // Needs both flags, so it has to be tested before the branch on the transition alone, which
    // would otherwise catch this case.
    call_relief_special_ray_gdi(dc, nullptr, tab, n, relief, c, hls, relief.relief_symetrique != 0,
                                relief.relief_Ray_sinusoidal != 0, relief.edit_nombre_boucle, false);
  } else if (relief.Check_transition_du_chemin) {
    call_relief_special_fondu(dc, nullptr, tab, n, c, hls, relief, relief.relief_symetrique != 0, false);
  } else {
    // The facets are built for this one call and freed at the end of the statement.
    facettes(*this, dc, relief)
        ->paint(dc, relief.color, relief.lumiere, relief.minimum, relief.decalage_lumiere, c, hls,
                relief.Check_relief_Exp != 0, relief.check_qui_sestompe != 0);
  }
}

void o_tabpt::affi_gdi_plus_poly_relief(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, const Trec_Relief& relief,
                                        T_Col_point_couleur* colours, double scale) {
  const std::int32_t n = Npt_16();
  // dc is not tested, as it is only handed on to facettes; the painting itself goes through g.
  if (!g || !tab || n < 2 || !(scale > 0)) return;
  const T_Col_point_couleur* c = couleurs_du_relief(relief, colours);
  const bool hls = relief.Check_relief_HLS != 0;
  // The same order of tests as in affiche_poly_relief, so that a given set of flags selects the
  // same kind of relief in both renderers. A change to one chain needs the same change in the
  // other.
  if (relief.relief_simple_profondeur) {
    Pour_toi_ligne_relief_gdi_plus(g, tab, n, w, c, hls, relief, scale);
  } else if (relief.relief_Roue_de_paon) {
    call_relief_special_flower_gdi_plus(g, tab, n, w, c, hls, relief, scale, relief.relief_Roue_de_paon_bordure != 0,
                                        relief.relief_Roue_de_paon_relier != 0, relief.relief_ondulatoire != 0,
                                        relief.edit_nombre_boucle);
  } else if (relief.Check_transition_du_chemin && relief.relief_ondulatoire) {
    call_relief_special_ray_gdi_plus(g, tab, n, w, relief, c, hls, relief.relief_symetrique != 0,
                                     relief.relief_Ray_sinusoidal != 0, relief.edit_nombre_boucle, false, scale);
  } else if (relief.Check_transition_du_chemin) {
    call_relief_special_fondu_gdi_plus(g, tab, n, w, c, hls, relief, relief.relief_symetrique != 0, false, scale);
  } else {
    auto f = facettes(*this, dc, relief);
    // Smoothing only chooses the painter; the facets and the arguments are the same for both.
    if (relief.check_Smoothing) {
      // The light and the minimum are passed as fractions, 50 becoming 0.5, while the GDI painter
      // takes them undivided.
      f->rozo_uniforme(g, relief.color, w, relief.lumiere / 100.0, relief.minimum / 100.0, relief.decalage_lumiere,
                       c, scale, hls, relief.Check_relief_Exp != 0, relief.check_qui_sestompe != 0,
                       relief.check_transparence_du_chemin != 0);
    } else {
      f->rozo_gdi_plus(g, relief.color, w, relief.lumiere / 100.0, relief.minimum / 100.0, relief.decalage_lumiere,
                       c, scale, hls, relief.Check_relief_Exp != 0, relief.check_qui_sestompe != 0,
                       relief.check_transparence_du_chemin != 0);
    }
  }
}

void o_tabpt::affiche_poly_meta_relief(HDC dc, HDC reference, const Trec_Relief& relief) {
  if (!dc || !tab || Npt_16() < 2) return;
  // The metafile gets the ordinary facets whatever special relief is set, and no colour stops.
  facettes(*this, dc, relief)->paint_meta(dc, reference, relief.color, relief.lumiere, relief.minimum);
}

// ---- projection towards a vanishing point -------------------------------------------------------

void o_tabpt::affi_gdi_plus_poly_projection_vers_un_point_de_fuite(Gdiplus::Graphics* g, tforme_color* style,
                                                                   float scale, metalist* list) {
  const std::int32_t n = Npt_16();
  if (!style || !tab || n < 2 || !(scale > 0)) return;
  // One target is enough. When both are given, g is painted and the list stays untouched.
  if (!g && !list) return;
  const tforme_color& st = *style;
  const Trec_point_de_fuite& pf = st.rec_point_de_fuite;
  const double s = scale;
  double h, l, sat;
  tcolorref_to_hls(st.couleur_pinceau, h, l, sat);
  // The middle of the plain box of the points (no thickness given to a
  // flat box): a flat array's middle stays on its own line.
  TPoint M{};
  Get_millieu_de_ces_points(M);
  const double a = pf.vers_point_de_fuite * std::numbers::pi / 180;
  const double D = pf.distance_du_centre_au_point_de_fuite;
  // V is the vanishing point already divided by the scale, for use as a polygon corner. P0 below
  // is the same point before scaling, rounded to whole units, from which the angles are measured.
  const Point2D V{(M.x + std::cos(a) * D) / s, (M.y - std::sin(a) * D) / s};
  // The cone's apex and the directions of the first and last points from
  // it; the teepee needs them too, so they are always taken.
  const TPoint P0{rnd(M.x + std::cos(a) * D), rnd(M.y - std::sin(a) * D)};
  // Whole degrees, like the results of beta.
  const double a1 = rnd(angle_radian(P0.x, P0.y, tab[0].x, tab[0].y) * 180 / std::numbers::pi);
  const double a2 = rnd(angle_radian(P0.x, P0.y, tab[n - 1].x, tab[n - 1].y) * 180 / std::numbers::pi);
  const double R = pf.distance_de_projection_de_l_arrondit;
  // Spreads the directions evenly from a1 to a2 by point number, not by the points' real
  // positions: a1 = 0, a2 = 90 and n = 3 give 30, 60 and 90.
  auto beta = [&](std::int32_t i) { return double(rnd(a1 + (a2 - a1) * i / n)); };
  // The point at distance R from the apex in the given direction in degrees; the scale is applied
  // last, to match the other corners.
  auto autour = [&](double deg) {
    const double b = deg * std::numbers::pi / 180;
    return Point2D{(P0.x + std::cos(b) * R) / s, (P0.y - std::sin(b) * R) / s};
  };
  // Takes a 1-based point number, as the loop below counts from 1.
  auto point = [&](std::int32_t i) { return Point2D{tab[i - 1].x / s, tab[i - 1].y / s}; };

  for (std::int32_t i = 1; i <= n - 1; ++i) {
    std::vector<Point2D> poly{point(i), point(i + 1)};
    // The teepee has priority over the cone. Whichever shape is chosen, each polygon starts with
    // the segment's two points and the branch adds the corners on the far side.
    if (pf.enable_effet_teepee) {
      poly.push_back(autour(beta(i)));
    } else if (pf.enable_tronc_de_cone && pf.enable_tronc_de_cone_relier) {
      // Half a turn is added, so 30 degrees becomes 210. The next segment asks for this same point
      // as its beta(i) corner, so neighbouring polygons share an edge.
      poly.push_back(autour(beta(i + 1) + 180));
      poly.push_back(autour(beta(i) + 180));
    } else if (pf.enable_tronc_de_cone) {
      // Unjoined, each polygon is a triangle with its own far corner.
      poly.push_back(autour(beta(i) + 180));
    } else {
      poly.push_back(V);
    }
    COLORREF c = st.couleur_pinceau;  // no colour method chosen: the pen colour
    // i stops at n - 1, so f stays strictly between 0 and 1: 5 points give 0.2, 0.4, 0.6 and 0.8.
    // The hue below therefore does not reach 360, which would repeat red.
    const double f = double(i) / n;
    if (pf.methode_arc_en_ciel) {
      hls_to_tcolorref(f * 360, 0.5, 1, c);
    } else if (pf.methode_gradians_gris) {
      hls_to_tcolorref(h, f, 1, c);
    } else if (pf.methode_faire_varier_l_intensite_au_millieu) {
      // Lightest at the middle: with 4 points, segment 2 gets 1 and segments 1 and 3 get 0.75.
      hls_to_tcolorref(h, 1 - std::fabs(i - n / 2.0) / n, 1, c);
    } else if (pf.methode_faire_varier_l_intensite_au_millieu_plus_clair) {
      // Half the fall of the method above: the same segments 1 and 3 get 0.875.
      hls_to_tcolorref(h, 1 - std::fabs(i - n / 2.0) / n / 2, 1, c);
    }
    // Only the outline is inverted; the fill keeps c.
    const COLORREF trait = pf.methode_inverse_le_border ? c ^ 0xFFFFFFu : c;

    if (g) {
      std::vector<Gdiplus::PointF> p;
      for (const Point2D& q : poly) p.push_back(Gdiplus::PointF(float(q.x), float(q.y)));
      // This flag governs the fill alone, since DrawPolygon closes the outline in either case.
      if (pf.bool_close_fermeture_polygone) {
        Gdiplus::SolidBrush brush(Gdiplus::Color(st.transparent, GetRValue(c), GetGValue(c), GetBValue(c)));
        g->FillPolygon(&brush, p.data(), int(p.size()));
      }
      Gdiplus::Pen pen(Gdiplus::Color(st.transparence_ligne, GetRValue(trait), GetGValue(trait), GetBValue(trait)),
                       float(st.epaisseur / s));
      g->DrawPolygon(&pen, p.data(), int(p.size()));
      continue;
    }
    // No graphics: each polygon becomes a path shape of its own, origin at
    // its first point and the other points as line nodes relative to it.
    std::vector<TPoint> q;
    // Rounded before the differences are taken, so the nodes added to the first point land exactly
    // on the rounded corners.
    for (const Point2D& v : poly) q.push_back(TPoint{rnd(v.x), rnd(v.y)});
    // The raw pointer goes to the list at the end of the loop and is not deleted here.
    auto* forme = new Tforme_dessin(q[0].x, q[0].y);  // its start node at (0, 0)
    for (std::size_t k = 1; k < q.size(); ++k) forme->elements->Add(new ligneNode(q[k].x - q[0].x, q[k].y - q[0].y));
    // Stands for the fill of the GDI+ branch, under the same flag.
    if (pf.bool_close_fermeture_polygone) forme->elements->Add(new polyNode(0, 0));
    forme->couleur_pinceau = trait;
    forme->brush1.lbColor = c;
    forme->calcul();
    list->Add(forme);
  }
}

// ---- rays ---------------------------------------------------------------------------------------

namespace {

// A temporary path shape of one step: the moved points drawn as an open
// polyline with the current drawing attributes (as a new shape gets them),
// the step's transparency and, with colour transitions, the stops' colour.
struct EtapeDeRayon {
  // A single shape serves for all the steps; preparer must set it up again before each drawing.
  std::unique_ptr<tforme_color> forme;
  EtapeDeRayon() : forme(std::make_unique<tforme_color>(0, 0, 0, 0)) {}

  void preparer(const TRec_Rayon& rays, const T_Col_point_couleur* stops, std::int32_t j, std::int32_t n) {
    // Falls in even steps down to 0: with n = 5 the values are 204, 153, 102, 51 and 0.
    forme->Set_transparence(255 - rnd(255.0 * j / n));
    if (rays.rayon_check_couleurs_transitions && stops) {
      // A local copy is passed on, so the call cannot alter the transparency just set on the
      // shape.
      std::int32_t t = forme->transparent;
      forme->couleur_pinceau = stops->in_between_color(double(j) * 1000 / n, rays.rayon_check_hls,
                                                       rays.rayon_check_exp, t);
    }
  }
  void dessiner(Gdiplus::Graphics* g, const std::vector<T2DPOINT>& pts, double scale) {
    // One point makes no line, which also covers arrays of a single point.
    if (pts.size() < 2) return;
    // The temporary array has no ring table, so the points form one open piece; pts outlives it.
    o_tabpt chemin(std::int32_t(pts.size()), 0, pts.data(), nullptr);
    chemin.affiche_rozo(g, forme.get(), float(scale), false, 0);
  }
};

// The offset is rounded apart from the point, so all points of a step move by the same whole
// amount and the shape is not distorted.
T2DPOINT decale_de(T2DPOINT p, double d, double o) {
  return T2DPOINT{p.x + rnd(std::cos(d) * o), p.y - rnd(std::sin(d) * o)};
}

}  // namespace

void o_tabpt::affi_gdi_plus_poly_rayon(HDC, Gdiplus::Graphics* g, std::uint16_t, tforme_color* style,
                                       const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale) {
  const std::int32_t npt = Npt_16();
  const std::int32_t n = rays.rayon_nombre_d_element;
  if (!g || !style || !tab || npt < 1 || n < 1 || !(scale > 0)) return;
  // The caller's stops come first; without them the style's own gradient is used, and it may be
  // null, which preparer checks.
  const T_Col_point_couleur* stops = colours ? colours : style->col_degra.get();
  const double d = rays.rayon_direction * std::numbers::pi / 180;
  EtapeDeRayon etape;
  // One buffer for all the steps, fully overwritten at each of them.
  std::vector<T2DPOINT> pts(static_cast<std::size_t>(npt));
  for (std::int32_t j = 1; j <= n; ++j) {
    // Starts at one step's distance, not at 0: a length of 1000 in 4 steps gives 250, 500, 750 and
    // 1000, so the array's own place is not redrawn.
    const double o = double(rays.rayon_longeur) * j / n;
    for (std::int32_t i = 0; i < npt; ++i) pts[std::size_t(i)] = decale_de(tab[i], d, o);
    etape.preparer(rays, stops, j, n);
    etape.dessiner(g, pts, scale);
  }
}

void o_tabpt::affi_gdi_plus_poly_rayon_by_dot(HDC, Gdiplus::Graphics* g, std::uint16_t, tforme_color* style,
                                              const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale) {
  const std::int32_t npt = Npt_16();
  const std::int32_t n = rays.rayon_nombre_d_element;
  if (!g || !style || !tab || npt < 2 || n < 1 || !(scale > 0)) return;
  const T_Col_point_couleur* stops = colours ? colours : style->col_degra.get();
  const double d = rays.rayon_direction * std::numbers::pi / 180;
  EtapeDeRayon etape;
  // The segment is the outer loop: its whole fan of steps is painted before the next segment
  // begins, so later segments lie over earlier ones. In affi_gdi_plus_poly_rayon the whole path is
  // painted at each step instead.
  for (std::int32_t i = 1; i < npt; ++i) {
    for (std::int32_t j = 1; j <= n; ++j) {
      const double o = double(rays.rayon_longeur) * j / n;
      // Has to be repeated for each segment, because the shape still carries the values of the
      // previous segment's last step.
      etape.preparer(rays, stops, j, n);
      etape.dessiner(g, std::vector<T2DPOINT>{decale_de(tab[i - 1], d, o), decale_de(tab[i], d, o)}, scale);
    }
  }
}
