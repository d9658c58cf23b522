// The layer's construction commands: mechanical figures along an axis,
// circles spread round a circle, gradients and per-selection operations.

#include <algorithm>  // min
#include <cmath>
#include <cstring>  // strncpy
#include <limits>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian, idistance
#include "model/calque.h"
#include "model/col_dessin_commandes_p.h"  // Sablier
#include "model/index_color.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/tformedk.h"       // tformedk_demisphere
#include "model/wformes2.h"  // tforme_groupe

namespace {



// P moved r in direction t, each product rounded on its own.
TPoint vers(TPoint p, double r, double t) { return {p.x + rnd(std::cos(t) * r), p.y - rnd(std::sin(t) * r)}; }

}  // namespace

// ---- figures along an axis -------------------------------------------------------------------

void TCalque::Ds_add_vis(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t L,
                         std::int32_t D, bool axis, bool filled, bool threads, std::uint32_t fill_colour,
                         std::uint32_t outline_colour, std::uint32_t thread_colour, std::uint32_t axis_colour,
                         const std::string& name) {
  // All points are built from the direction u of the axis and its two normals, g and d. L sets the
  // length of the outline, while (x2, y2) gives it only its direction; the thread lines and the
  // axis are placed from B.
  const TPoint A{x1, y1}, B{x2, y2};
  const double u = angle_radian(x1, y1, x2, y2), g = u + std::numbers::pi / 2, d = u - std::numbers::pi / 2;
  // D / 2 is an integer division here. With D = 100 and L = 500, h is 25, H is 143 and s is 400. L
  // must exceed 4 * h for the shank to have a positive length.
  const std::int32_t h = rnd(std::sin(std::numbers::pi / 6) * (D / 2));
  const std::int32_t H = rnd(std::cos(std::numbers::pi / 6) * (D / 2)) + D;
  const std::int32_t s = L - 4 * h;
  const TPoint M = vers(A, 2 * h, u);
  Ds_Start_path(A.x, A.y);
  // With those numbers and the axis pointing right from (0, 0), the upper half goes through (0,
  // -143), the rim of the head, (50, -50) and (450, -50), the shank, and (500, 0), the tip. The
  // lower half mirrors it on the way back.
  for (const TPoint p : {vers(A, H, g), vers(M, D / 2.0, g), vers(vers(M, D / 2.0, g), s, u), vers(A, L, u),
                         vers(vers(M, D / 2.0, d), s, u), vers(M, D / 2.0, d), vers(A, H, d), A})
    Ds_Add_relative_ligne(p.x, p.y, true);
  if (filled) {
    Ds_Close_path();
    // This sets the stroke colour as well, so the outline colour has to follow it.
    Ds_de_cette_couleur(fill_colour);
    Ds_Set_stroke_color(outline_colour);
  }
  if (!name.empty()) Ds_add_un_nom(name);
  // The outline must be in the layer before the thread lines start their own paths, since starting
  // a path deletes one not yet added.
  Ds_Add_ce_chemin();
  if (threads)
    for (const double cote : {g, d}) {
      // The thread lines run at 0.8 of the shank's half-width: 40 from the axis when D is 100 and
      // the shank edge is at 50.
      const TPoint a = vers(M, 0.8 * D / 2, cote), b = vers(vers(B, 2 * h, u), 0.8 * D / 2, cote);
      Ds_Start_path(a.x, a.y);
      Ds_Add_relative_ligne(b.x, b.y, true);
      Ds_Set_stroke_color(thread_colour);
      Ds_add_un_nom("Filet");
      Ds_Add_ce_chemin();
    }
  if (axis) {
    // The axis line sticks out by a tenth of L beyond both A and B, 50 units at each end for L =
    // 500.
    const TPoint a = vers(A, 0.1 * L, u + std::numbers::pi), b = vers(B, 0.1 * L, u);
    Ds_add_un_axe(a.x, a.y, b.x, b.y, axis_colour);
  }
}

void TCalque::Ds_add_vis_options(std::int32_t x, std::int32_t y, std::int32_t D, bool, std::uint32_t colour,
                                 LongBool axes, LongBool slot, LongBool cross) {
  // Flips the 24 colour bits so that the slot and the cross contrast with the figure beneath:
  // 0x0000FF becomes 0xFFFF00.
  const std::uint32_t inverse = colour ^ 0xFFFFFF;
  if (axes) {
    // The centre lines are one and a half diameters long: for D = 100 they run from 75 before the
    // centre to 75 after it.
    const std::int32_t k = rnd(1.5 * D) / 2, m = (3 * D) / 2;
    Ds_Start_path(x - k, y);
    Ds_Add_ligne(m, 0);
    Ds_Set_stroke_style(4);
    Ds_Add_ce_chemin();
    Ds_Start_path(x, y - k);
    Ds_Add_ligne(0, m);
    Ds_Set_stroke_style(4);
    Ds_Add_ce_chemin();
  }
  if (slot) {
    const double a = std::numbers::pi / 4;
    const TPoint P1 = vers({x, y}, D / 2.0, a), P2 = vers({x, y}, D / 2.0, a + std::numbers::pi);
    // The corners go round the slot, both at one end and then both at the other in reverse;
    // another order would make the sides cross. For D = 120 the slot is 120 long and 20 wide, at
    // 45 degrees.
    const TPoint c[4] = {vers(P1, D / 12.0, a + std::numbers::pi / 2), vers(P1, D / 12.0, a - std::numbers::pi / 2), vers(P2, D / 12.0, a - std::numbers::pi / 2),
                         vers(P2, D / 12.0, a + std::numbers::pi / 2)};
    Ds_Start_path(c[0].x, c[0].y);
    for (int i = 1; i < 4; ++i) Ds_Add_relative_ligne(c[i].x, c[i].y, true);
    Ds_Close_path();
    Ds_de_cette_couleur(inverse);
    Ds_Add_ce_chemin();
  }
  if (cross) Ds_add_curciforme(x, y, D, 6, inverse);
}

void TCalque::Ds_add_cercle_options(std::int32_t x, std::int32_t y, std::int32_t D, bool close, std::uint32_t colour,
                                    LongBool axes, LongBool slot, LongBool cross) {
  // The circle goes into the layer first and its marks after it, as separate elements.
  Ds_add_cercle(x, y, D, close, colour);
  Ds_add_vis_options(x, y, D, close, colour, axes, slot, cross);
}

void TCalque::Ds_add_cercle_bezier_options(std::int32_t x, std::int32_t y, std::int32_t D, bool close,
                                           std::uint32_t colour, LongBool axes, LongBool slot, LongBool cross) {
  // Integer division truncates towards zero, so mq is exactly -q and mr exactly -r, even when D is
  // odd.
  const std::int32_t r = D / 2, q = D / 4, mq = (-D) / 4, mr = (-D) / 2;
  Ds_Start_path(x + r, y);
  // Offsets from the rightmost point of the circle, in four groups of three: two control points,
  // then an end point. For D = 400 the quarters end at (-200, 200), (-400, 0), (-200, -200) and
  // (0, 0), that is bottom, left, top and right.
  const std::int32_t n[12][2] = {{0, q},       {mq, r},      {mr, r},  {mr - q, r}, {-D, q},  {-D, 0},
                                 {-D, mq},     {-D + q, mr}, {mr, mr}, {mq, mr},    {0, mq},  {0, 0}};
  for (const auto& p : n) Ds_Add_Bezier(p[0], p[1]);
  Ds_Add_ce_chemin();
  Ds_add_vis_options(x, y, D, close, colour, axes, slot, cross);
}

void TCalque::Ds_add_curciforme(std::int32_t x, std::int32_t y, std::int32_t D, std::int32_t n, std::uint32_t colour) {
  if (n < 1) return;
  const TPoint P0 = vers({x, y}, D / 4.0, 0);
  Ds_Start_path(P0.x, P0.y);
  for (std::int32_t i = 1; i <= n; ++i) {
    // The remainder brings the last angle back to exactly 0, so the last vertex equals the origin
    // to the unit and is skipped; Ds_Close_path then closes the outline. For D = 120 the vertices
    // lie 30 from the centre.
    const TPoint p = vers({x, y}, D / 4.0, 2 * std::numbers::pi * (i % n) / n);
    Ds_Add_relative_ligne(p.x, p.y, true);
  }
  Ds_de_cette_couleur(colour);
  Ds_Close_path();
  Ds_Add_ce_chemin();
}

void TCalque::Ds_add_boulon(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t,
                            std::int32_t D) {
  const TPoint A{x1, y1};
  const double u = angle_radian(x1, y1, x2, y2), g = u + std::numbers::pi / 2, d = u - std::numbers::pi / 2, arriere = u + std::numbers::pi;
  // For D = 120 these give W = 300, F = 80 and w = 150. The figure is then 300 across the axis and
  // 80 deep, with inner edges 75 on either side of the axis.
  const std::int32_t o = D / 2, W = 2 * D + o, F = D - D / 3, w = W / 2;
  auto trait = [&](TPoint a, TPoint b) {
    Ds_Start_path(a.x, a.y);
    Ds_Add_relative_ligne(b.x, b.y, true);
    Ds_Add_ce_chemin();
  };
  // Four strokes parallel to the axis, going back from A, away from the second point. The two
  // strokes after the loop join the outer ones at the front and at the back, so the figure makes
  // six elements.
  for (const TPoint p : {vers(A, W / 2.0, g), vers(A, W / 2.0, d), vers(A, w / 2.0, g), vers(A, w / 2.0, d)})
    trait(p, vers(p, F, arriere));
  trait(vers(A, W / 2.0, g), vers(A, W / 2.0, d));
  trait(vers(vers(A, W / 2.0, g), F, arriere), vers(vers(A, W / 2.0, d), F, arriere));
}

void TCalque::Ds_add_tube_aux_boulons(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                      std::int32_t D, std::uint32_t colour) {
  const double u = angle_radian(x1, y1, x2, y2);
  // Each side is an element of its own, D / 2 from the axis. Both ends are shifted in the same
  // direction, which keeps the sides parallel, and the ends stay open.
  for (const double cote : {u + std::numbers::pi / 2, u - std::numbers::pi / 2}) {
    const TPoint a = vers({x1, y1}, D / 2.0, cote), b = vers({x2, y2}, D / 2.0, cote);
    Ds_Start_path(a.x, a.y);
    Ds_Add_relative_ligne(b.x, b.y, true);
    Ds_Set_stroke_color(colour);
    Ds_Add_ce_chemin();
  }
}

void TCalque::Ds_add_un_axe(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::uint32_t colour) {
  Ds_Start_path(x1, y1);
  // When both ends coincide the line node is skipped, yet the form is still inserted with its name
  // and style.
  Ds_Add_relative_ligne(x2, y2, true);
  Ds_Set_stroke_style(103);
  Ds_Set_stroke_color(colour);
  Ds_Add_name_l_element("Axe");
  Ds_Add_ce_chemin();
}

void TCalque::Ds_vis_a_six_pan_creux(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t s) {
  const double u = angle_radian(x1, y1, x2, y2);
  // Each vertex is computed from the one before, so a change to one step moves those that follow.
  // The head extends s behind the given point; for s = 100 its back face is 160 long, between two
  // slanted edges of 20 at 45 degrees to the axis.
  const TPoint P0 = vers({x1, y1}, s, u - std::numbers::pi / 2);
  const TPoint P1 = vers(P0, s, u + std::numbers::pi);
  const TPoint P2 = vers(P1, 0.2 * s, u + 3 * std::numbers::pi / 4);
  const TPoint P3 = vers(P2, 1.6 * s, u + std::numbers::pi / 2);
  const TPoint P4 = vers(P3, 0.2 * s, u + std::numbers::pi / 4);
  const TPoint P5 = vers(P4, s, u);
  Ds_Start_path(P0.x, P0.y);
  for (const TPoint p : {P1, P2, P3, P4, P5, P0}) Ds_Add_relative_ligne(p.x, p.y, true);
  Ds_Add_ce_chemin();
}

void TCalque::Ds_add_position_cle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t s,
                                  bool four, std::uint32_t, std::uint32_t colour) {
  // The angle is kept twice, u in radians for vers and a in degrees for Ds_Follow_ray.
  const double u = angle_radian(x1, y1, x2, y2), a = u * 180 / std::numbers::pi;
  const TPoint P = vers({x1, y1}, s, u + std::numbers::pi);
  auto marque = [&](TPoint debut, double second) {
    Ds_Start_path(debut.x, debut.y);
    Ds_Follow_ray(a, s / 2.0);
    Ds_Follow_ray(second, s / 2.0);
    Ds_Set_stroke_color(colour);
    Ds_Add_ce_chemin();
  };
  // The two marks start s / 2 either side of the axis, run parallel to it, then bend 45 degrees
  // towards it; hence the opposite signs. The optional inner pair starts at s / 4 and bends by 30.
  marque(vers(P, s / 2.0, u + std::numbers::pi / 2), a - 45);
  marque(vers(P, s / 2.0, u - std::numbers::pi / 2), a + 45);
  if (four) {
    marque(vers(P, s / 4.0, u + std::numbers::pi / 2), a - 30);
    marque(vers(P, s / 4.0, u - std::numbers::pi / 2), a + 30);
  }
}

void TCalque::Ds_add_un_trait_perpendiculaire_a_l_axe_a_cette_distance(std::int32_t x1, std::int32_t y1,
                                                                      std::int32_t x2, std::int32_t y2,
                                                                      std::int32_t distance, std::int32_t length,
                                                                      bool doubled, std::uint32_t colour) {
  const double u = angle_radian(x1, y1, x2, y2), g = u + std::numbers::pi / 2, d = u - std::numbers::pi / 2;
  const TPoint C = vers({x1, y1}, distance, u);
  const double h = length / 2.0;
  auto trait = [&](TPoint a, TPoint b, bool colore) {
    Ds_Start_path(a.x, a.y);
    Ds_Add_relative_ligne(b.x, b.y, true);
    if (colore) Ds_Set_stroke_color(colour);
    Ds_Add_ce_chemin();
  };
  // The first line is drawn without setting a stroke colour; only the strokes of the doubled form
  // receive colour.
  trait(vers(C, h, d), vers(C, h, g), false);
  if (!doubled) return;
  // The second line lies K further along the axis and is shorter by K at each end, so the joining
  // strokes slant at 45 degrees. For length = 200, h is 100, K is 10 and the second line reaches
  // 90 on each side.
  const double K = 0.1 * h;
  const TPoint Cp = vers({x1, y1}, distance + K, u);
  trait(vers(Cp, 0.9 * h, g), vers(Cp, 0.9 * h, d), true);
  trait(vers(Cp, 0.9 * h, g), vers(C, h, g), true);
  trait(vers(Cp, 0.9 * h, d), vers(C, h, d), true);
}

// ---- circles round a circle ------------------------------------------------------------------

// The radius of n circles round a circle of radius R: the first i for which
// two neighbours of radius i, their centres R + i from the centre, leave a
// gap of at most 4 twips (the points taken in single precision).
std::int32_t Rayon_des_cercles_autour(double R, std::int32_t n) {
  for (std::int32_t i = 1; i <= 50000; ++i) {
    const double s = R + i;
    const double c0x = s, c0y = 0, c1x = std::cos(2 * std::numbers::pi / n) * s, c1y = -std::sin(2 * std::numbers::pi / n) * s;
    const double t = std::atan2(-(c1y - c0y), c1x - c0x);
    // The two points face each other on the line joining the centres, one on each rim, so their
    // distance is the gap. For R = 100 and n = 4, i = 234 leaves about 4.35 and i = 235 about
    // 3.76, so 235 is returned.
    const float ax = float(c0x + std::cos(t) * i), ay = float(c0y - std::sin(t) * i);
    const float bx = float(c1x + std::cos(t + std::numbers::pi) * i), by = float(c1y - std::sin(t + std::numbers::pi) * i);
    if (std::hypot(double(ax) - bx, double(ay) - by) <= 4) return i;
  }
  // Reached when the circles don't close up within 50000 steps. With n = 2 the gap stays at 2 * R
  // whatever the radius, so R = 100 ends here with 50100.
  return std::int32_t(R) + 50000;
}

// Uses the last selected form as the central circle and adds n new ones without altering it.
// Returns false, adding nothing, when n is below 2 or nothing is selected.
bool TCalque::Repartir_des_cercles_autour_de_ce_cercle(std::int32_t n) {
  if (n < 2) return false;
  TForme* e = last_selection();
  if (!e) return false;
  const double R = e->get_rayon();
  const std::int32_t r = Rayon_des_cercles_autour(R, n);
  const TPoint O{e->Get_x(), e->Get_y()};
  for (std::int32_t k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n;
    const TPoint c = vers(O, R + r, a);
    Ds_Start_path(c.x, c.y);
    // The rim point is an offset from the new centre, pointing away from the central circle; its y
    // is negated because y grows downwards.
    Ds_Add_cercle_point(rnd(std::cos(a) * r), -rnd(std::sin(a) * r));
    Ds_Add_ce_chemin();
  }
  return true;
}

// ---- per-selection operations ------------------------------------------------------------------

void TCalque::Decomposer_ce_cercle_en_segment() {
  if (TForme* e = last_selection())
    if (o_listtabpt* l = e->get_listtabpt()) l->Decomposer_ce_cercle_en_segment(this);
}

void TCalque::Supprimer_les_deformations() {
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) f->Supprimer_les_deformations();
}

void TCalque::Chercher_les_handles() {
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) f->Chercher_les_handles();
}

void TCalque::select_to_metafile(HDC dc) {
  // Covers practically the whole 32-bit range, so that the area passed to paint excludes no part
  // of the drawing.
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) f->paint(dc, &tout);
}

std::int32_t TCalque::Cherche_le_nombre_de_elements_identiques() {
  // Every pair of up to 5000 elements is compared: the wait cursor shows
  // while it lasts and the previous cursor comes back.
  const commandes::Sablier sablier;
  // The work grows with the square of the count: 5000 elements already make about 12.5 million
  // pairs. Beyond that the result is 0, the same as when no duplicate exists.
  if (count() > 5000) return 0;
  std::int32_t n = 0;
  // Each form is compared only with the elements before it, so a pair counts once. If identique
  // gives 1 for a match, three identical forms count 3: one for the second, two for the third.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* f = dynamic_cast<Tforme_dessin*>(at(i)))
      for (std::int32_t j = 0; j < i; ++j) n += f->identique(at(j));
  return n;
}

// Works in two passes: it picks the node of the single selected form nearest to the given point,
// then moves that node onto the nearest node of another form. Returns false, with nothing moved,
// if either is not found.
bool TCalque::Coller_au_point_le_plus_proche(TPoint point) {
  if (count_sel() != 1) return false;
  TForme* e = formindex(0);
  // The exact type is required: forms derived from Tforme_dessin are refused, which a dynamic_cast
  // would let through.
  if (!e || typeid(*e) != typeid(Tforme_dessin)) return false;
  auto* f = static_cast<Tforme_dessin*>(e);
  TestNode* N = nullptr;
  std::int32_t meilleur = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t i = 0; i < f->elements->count(); ++i)
    if (TestNode* p = f->elements->noeud(i)) {
      const std::int32_t dd = idistance(f->x + p->x, f->y + p->y, point.x, point.y);
      // The strict comparison keeps the first of several nodes at the same distance.
      if (dd < meilleur) meilleur = dd, N = p;
    }
  if (!N) return false;
  const TPoint n{f->x + N->x, f->y + N->y};
  bool trouve = false;
  TPoint cible{};
  meilleur = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t i = 0; i < count(); ++i) {
    node* autre = at(i);
    // The form itself is left out, or its own node would win at distance 0. Null is tested before
    // typeid, which throws on a null pointer.
    if (autre == f || !autre || typeid(*autre) != typeid(Tforme_dessin)) continue;
    auto* g = static_cast<Tforme_dessin*>(autre);
    for (std::int32_t k = 0; k < g->elements->count(); ++k)
      if (TestNode* p = g->elements->noeud(k)) {
        const std::int32_t dd = idistance(g->x + p->x, g->y + p->y, n.x, n.y);
        if (dd < meilleur) meilleur = dd, cible = {g->x + p->x, g->y + p->y}, trouve = true;
      }
  }
  if (!trouve) return false;
  // The target is absolute and the node relative, so the origin is subtracted. With the form at
  // (100, 100), a target at (250, 80) is stored as (150, -20); the origin and the other nodes keep
  // their values.
  N->x = cible.x - f->x;
  N->y = cible.y - f->y;
  f->calcul();
  return true;
}

void TCalque::Selectionner_Parametre_des_Degraders_couleur(std::uint32_t premiere, std::uint32_t seconde) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) {
      if (!f->col_degra) f->col_degra = std::make_unique<T_Col_point_couleur>();
      // The old stops go first, leaving exactly two. The kind of gradient is not touched here,
      // only its colours.
      f->col_degra->Freeall();
      f->col_degra->insert(new T_index_color(0, premiere, true));
      f->col_degra->insert(new T_index_color(1000, seconde, true));
    }
}

namespace {

// For a group, works down to the members and leaves the group itself unchanged. The frame stays
// that of the selected form at every depth, so the members share one gradient area.
void degrade_radial(TForme* e, const TRect& cadre, type_degrader kind) {
  if (auto* g = dynamic_cast<tforme_groupe*>(e)) {
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
      if (TForme* m = g->membre(i)) degrade_radial(m, cadre, kind);
    return;
  }
  e->degrader.degrader = kind;
  // Existing colour stops are kept; the two default ones are added only when the list is missing
  // or empty.
  if (!e->col_degra || e->col_degra->Count() == 0) {
    if (!e->col_degra) e->col_degra = std::make_unique<T_Col_point_couleur>();
    e->col_degra->insert(new T_index_color(0, 0xFF0000, true));
    e->col_degra->insert(new T_index_color(1000, 0xFFFFFF, true));
  }
  if (kind == degra_deux_point) {
    // A fifth of the form's own width, taken off all four sides of the frame, top and bottom
    // included. A single form from (0, 0) to (1000, 500) gives W = 200 and the points (200, 200)
    // and (800, 300).
    const std::int32_t W = (e->rect.right - e->rect.left) / 5;
    e->degrader.x1 = cadre.left + W;
    e->degrader.y1 = cadre.top + W;
    e->degrader.x2 = cadre.right - W;
    e->degrader.y2 = cadre.bottom - W;
  }
  if (e->fermable()) {
    if (auto* f = dynamic_cast<Tforme_dessin*>(e)) Add_poly(f);
    e->calcul();
  }
}

}  // namespace

void TCalque::Selectionner_Parametre_des_Degraders_radial(std::uint8_t kind) {
  // The number is cast without a check, so the caller must pass a valid type_degrader value.
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) degrade_radial(f, f->rect, type_degrader(kind));
}

bool TCalque::Selectionner_le_fondu_enchainer() {
  bool change = false;
  // The cast gives null both for a null entry and for a form of another type, so one test covers
  // the two.
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (auto* l = dynamic_cast<tforme_ligne*>(formindex(k))) {
      l->fondu_enchainer = !l->fondu_enchainer;
      // Switching the effect on forces this value; switching it off again does not restore the
      // earlier one.
      if (l->fondu_enchainer) l->transparent = 255;
      change = true;
    }
  return change;
}

// ---- Phong hemispheres ---------------------------------------------------------------------------

void TCalque::Ds_add_Phong(std::int32_t x, std::int32_t y, std::int32_t d, std::uint32_t colour, const std::string&) {
  // The form is inserted directly, without Ds_Start_path, so a path under construction stays as it
  // is. The radius is an integer half: d = 101 gives 50.
  auto* h = new tformedk_demisphere(x, y, d / 2, 50, 50, 80, false, false, false, false, false, true, 0);
  h->brush1.lbColor = colour;
  h->set_name("Phong");
  metalist::insert(h);
}

void TCalque::Ds_Add_A_Phong_Light(std::int32_t x, std::int32_t y, std::int32_t d, std::int32_t phong,
                                   const std::string& name) {
  // Here the caller supplies the value that Ds_add_Phong fixes at 80, and the form is computed
  // before it is inserted.
  auto* h = new tformedk_demisphere(x, y, d / 2, 90, 90, phong, false, false, false, false, false, true, 0);
  h->calcul();
  h->set_name(name.substr(0, 31));  // 31 bytes here; the setter drops a character cut in two
  metalist::insert(h);
}
