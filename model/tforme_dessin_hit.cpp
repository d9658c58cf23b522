// Hit testing of the path shape: which part of the shape lies under a
// point, the node and curve segment under it, its region, rays, simple
// measures, the fill by a click, the minimal approach to another shape and
// the two commands that fill a box with generated shapes (inserted
// ellipses, the grid of small circles or squares).
//
// Sections: segment tests; selection; nodes; region and ray; measures;
// fill and approach; generated shapes.

#include <algorithm>  // min, max
#include <climits>    // INT32_MAX
#include <cmath>      // sqrt, cos, sin, atan2, fabs
#include <string>
#include <typeinfo>   // typeid
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"       // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/marqueurs.h"     // demi_taille_point_controle
#include "foundation/my_math.h"       // dist_droite, projette_droite
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // ptonline, angle_degree
#include "model/calque.h"             // TCalque
#include "model/index_color.h"        // T_index_color_deux
#include "model/o_listtabpt.h"        // o_listtabpt
#include "model/points.h"             // TD3Point
#include "model/tforme_dessin.h"
#include "model/wformes2.h"             // tforme_groupe
#include "framework/status_line.h"    // Unit_status::Show_string

namespace {

// Band around an upright or level segment, twips.
constexpr std::int64_t kBande = 60;
// Largest box of an inserted ellipse: 16 inches.
constexpr double kBoiteMax = 23040;

// Exact type test, false on null. The loops below use it to pass over polyNode, whose coordinates
// are not counted as a point of the outline.
template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}


// The edges belong to the box. The bounds are 64 bits wide so that callers can add a band or a
// half-side to page coordinates without overflow.
bool dans_boite(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, const TPoint& p) {
  return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
}

// The square of half-side h around (cx, cy).
bool dans_carre(std::int64_t cx, std::int64_t cy, std::int64_t h, const TPoint& p) {
  return dans_boite(cx - h, cy - h, cx + h, cy + h, p);
}

// Worked in double, as the squares of twip distances would soon exceed 32 bits.
double dist(double ax, double ay, double bx, double by) { return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)); }

}  // namespace

// ---- segment tests ---------------------------------------------------------------------------------

std::int32_t Tforme_dessin::tolerance_de_selection() const {
  // Max_epaisseur already answers 220 at least.
  return Max_epaisseur();
}

// Tells whether p lies on the segment between two nodes. d receives the distance to the line as
// soon as both nodes exist, even when the answer is false; with a null node it keeps its value.
bool Tforme_dessin::sur_ligne_deux_node(const TestNode* a, const TestNode* b, const TPoint& p, double& d) const {
  if (!a || !b) return false;
  const std::int64_t ax = std::int64_t(a->x) + x, ay = std::int64_t(a->y) + y;
  const std::int64_t bx = std::int64_t(b->x) + x, by = std::int64_t(b->y) + y;
  d = dist_droite(std::int32_t(ax), std::int32_t(ay), std::int32_t(bx), std::int32_t(by), p.x, p.y);
  const std::int64_t l = std::min(ax, bx), r = std::max(ax, bx), t = std::min(ay, by), bo = std::max(ay, by);
  // For an upright or level segment the grown box decides alone. From (0, 0) to (1000, 0) the
  // point (1040, 50) is accepted and (500, 61) refused.
  if (ax == bx || ay == by) return dans_boite(l - kBande, t - kBande, r + kBande, bo + kBande, p);
  // A slanted segment: inside the frame, within twice the tolerance of the
  // line, and on the segment at the resolution of 60 twips.
  if (!dans_boite(rect.left, rect.top, rect.right, rect.bottom, p)) return false;
  // A tolerance of 220 lets the point lie up to 440 twips from the line.
  if (2.0 * tolerance_de_selection() < d) return false;
  // Coordinates are reduced to cells of 60 twips before the test, the division truncating towards
  // zero: 119 falls in cell 1.
  auto g = [](std::int64_t v) { return std::int32_t(v / kBande); };
  const std::int32_t px = g(p.x), py = g(p.y);
  // The sorted bounds no longer tell which way the segment slants, so both diagonals of its box
  // are tried. The distance test above has already refused points that are near the other diagonal
  // but far from the segment.
  return ptonline(g(l), g(t), g(r), g(bo), px, py) == 2 || ptonline(g(r), g(t), g(l), g(bo), px, py) == 2;
}

bool Tforme_dessin::sur_rectangle_point_of_bezier_spline(const TPoint& p) const {
  // Reversed extremes, so that the first node sets the four bounds. Without a node the box stays
  // inverted and refuses the point.
  std::int64_t l = INT32_MAX, t = INT32_MAX, r = std::int64_t(INT32_MIN) + 1, b = std::int64_t(INT32_MIN) + 1;
  for (std::int32_t i = 0; i < elements->count(); ++i) {
    const TestNode* n = elements->noeud(i);
    if (!n) continue;
    const std::int64_t nx = std::int64_t(n->x) + x, ny = std::int64_t(n->y) + y;
    l = std::min(l, nx);
    t = std::min(t, ny);
    r = std::max(r, nx);
    b = std::max(b, ny);
  }
  // Grown by the same band as the segment test: the box of a level or
  // upright segment is flat and would refuse the whole band.
  return dans_boite(l - kBande, t - kBande, r + kBande, b + kBande, p);
}

bool Tforme_dessin::sur_ligne(const TPoint& p, double& d) const {
  if (!elements || elements->count() < 2) return false;
  // The segment test runs first and fills d; the box of the nodes can still refuse the point
  // afterwards.
  return sur_ligne_deux_node(elements->noeud(0), elements->noeud(1), p, d) && sur_rectangle_point_of_bezier_spline(p);
}

// ---- selection ---------------------------------------------------------------------------------------

bool Tforme_dessin::test_du_cercle(const TPoint& p, std::int32_t tolerance, double& e) const {
  const TestNode* premier = elements->noeud(0);
  const TestNode* bord = elements->noeud(1);
  if (!premier || !bord) return false;
  // The radius runs from node 0 to node 1, so it holds even when the centre node has left the
  // origin.
  const double r = dist(0, 0, double(bord->x) - premier->x, double(bord->y) - premier->y);
  const double d = dist(double(premier->x) + x, double(premier->y) + y, p.x, p.y);
  e = std::fabs(d - r);
  // e is the distance to the rim. With a radius of 500 and a tolerance of 220, a point 300 from
  // the centre has e = 200 and is accepted; at 100 from the centre e is 400, and just a filled
  // circle accepts it.
  return tolerance >= e || (un_cercle_remplit() && r >= d);
}

bool Tforme_dessin::Is_selection(const TPoint& p, double& distance) {
  if (!elements) return false;
  const std::int32_t n = elements->count();
  const std::int64_t h = demi_taille_point_controle;
  // A lone node has no outline: the point must fall in the control square around the origin.
  if (n == 1) {
    distance = dist(x, y, p.x, p.y);
    return dans_carre(x, y, h, p);
  }
  if (un_cercle() || un_cercle_remplit()) {
    // The reach is at least two marker half-sizes and grows with the tolerance of the stroke.
    const std::int32_t tol = std::max<std::int32_t>(std::int32_t(2 * h), tolerance_de_selection());
    double e = 0;
    bool touche = test_du_cercle(p, tol, e);
    distance = e;
    const TestNode* premier = elements->noeud(0);
    if (!touche && premier && (premier->x != 0 || premier->y != 0)) {
      // A circle whose centre node was moved: centre the origin on it, the
      // page geometry unchanged, and ask again.
      const std::int32_t dx = premier->x, dy = premier->y;
      // This query can change the shape, but just after a miss and with a displaced centre node.
      // The origin takes the offset and the other nodes lose it, so their page positions hold.
      x += dx;
      y += dy;
      for (std::int32_t i = 1; i < elements->count(); ++i) {
        TestNode* k = elements->noeud(i);
        if (k && !est<polyNode>(k)) {
          k->x -= dx;
          k->y -= dy;
        }
      }
      // Node 0 is set after the loop, which starts at 1; calcul then brings the derived data into
      // line before the second test.
      elements->noeud(0)->x = 0;
      elements->noeud(0)->y = 0;
      calcul();
      touche = test_du_cercle(p, tol, e);
      distance = e;
    }
    return touche;
  }
  if (n == 2) {
    // The direct line test reads the nodes, so it serves a line without deformations; a deformed
    // one goes to the inherited test.
    if (une_ligne() && deforme->count() == 0) return sur_ligne(p, distance);
    return tforme_tab::Is_selection(p, distance);
  }
  // The arrays answer yes or no, and distance keeps the value the caller gave it.
  if (listtabpt) return listtabpt->sur(p, this);
  if (n < 4) return tforme_tab::Is_selection(p, distance);
  for (std::int32_t i = 1; i <= n - 2; ++i)
    if (sur_ligne_deux_node(elements->noeud(0), elements->noeud(i), p, distance)) return true;
  return false;
}

// The inherited answer is kept in c as the fallback. More precise hits are tried in order (single
// node, node under the point, line, circle, corner handle, outline), and the first that succeeds
// is returned.
tsur Tforme_dessin::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  const tsur c = tforme_tab::Sur_selection(p, tool, distance);
  // A hit on the rotation handle wins over the tests below, and a shape without nodes has nothing
  // more to test.
  if (c == Tsur_rotation_bitmap || !elements) return c;
  const std::int32_t n = elements->count();
  if (n > 2) {
    for (std::int32_t i = 0; i < n; ++i) {
      const TestNode* k = elements->noeud(i);
      if (!k || est<polyNode>(k)) continue;
      // Lowers the reported distance to that of the nearest node, whatever part is finally
      // returned.
      distance = std::min(distance, dist(double(k->x) + x, double(k->y) + y, p.x, p.y));
    }
  }
  if (c == Tsur_premier_point_degra || c == Tsur_deuxieme_point_degra) {
    if (une_ligne()) {
      // Starts from the current distance, because the segment test leaves d untouched when a node
      // is missing.
      double d = distance;
      sur_ligne_deux_node(elements->noeud(0), elements->noeud(1), p, d);
      distance = d;
    }
    return c;
  }
  const std::int64_t h = demi_taille_point_controle;
  if (n == 1 && dans_carre(x, y, h, p)) {
    distance = dist(x, y, p.x, p.y);
    return TSur_total;
  }
  // Nodes can be picked while the shape has no deformation; otherwise this test is passed over.
  if (deforme->count() == 0) {
    if (TestNode* k = elements->Sur_lequel(TPoint{std::int32_t(std::int64_t(p.x) - x),
                                                  std::int32_t(std::int64_t(p.y) - y)})) {
      // Picking a node also draws it in colour, so this query has a visible effect.
      k->Plot_colory_node(x, y);
      return TSur_point_ligne;
    }
  }
  if (une_ligne()) {
    // A local distance keeps the value gathered above from being replaced by the distance to the
    // line.
    double d = distance;
    if (sur_ligne(p, d)) return TSur_total;
  } else if (un_cercle() || un_cercle_remplit()) {
    double e = 0;
    if (test_du_cercle(p, tolerance_de_selection(), e)) return TSur_total;
  } else {
    // A rounded rectangle's corner handle, within half a marker of the
    // point, is taken before the outline: the arrow tool drags the radius.
    TPoint poignee{0, 0};
    // The distance is examined after Point_de_l_equation has answered true, when the handle
    // position has been filled in.
    const bool sur_la_poignee = Point_de_l_equation(poignee) &&
                                dist(poignee.x, poignee.y, p.x, p.y) <= demi_taille_marqueur / 2;
    if (sur_la_poignee) return TSur_rectarond;
    if (listtabpt && listtabpt->sur(p, this)) return TSur_courbe;
  }
  return c;
}

bool Tforme_dessin::sur_evider(const TPoint& p) { return listtabpt && listtabpt->sur_evider(p); }

bool Tforme_dessin::sur_evider_vtype(const TPoint& p) { return sur_evider(p); }

bool Tforme_dessin::Is_selection_concentrique(const TPoint& p, std::int32_t& distance) {
  // The arrays are asked with the page point, the nodes with the point relative to the origin.
  if (listtabpt) return listtabpt->is_selection_concentrique(p, distance);
  if (!elements) return false;
  return elements->is_selection_concentrique(
      TPoint{std::int32_t(std::int64_t(p.x) - x), std::int32_t(std::int64_t(p.y) - y)}, distance);
}

// ---- nodes ------------------------------------------------------------------------------------------

std::int32_t Tforme_dessin::Get_index_element(TDPoint* n) {
  if (!n || !elements) return -1;
  return elements->IndexOf(n);
}

std::int32_t Tforme_dessin::Sur_spline(TDPoint* n) {
  if (!n || !elements) return -1;
  return elements->sur_spline(n);
}

// ---- region and ray ---------------------------------------------------------------------------------

HRGN Tforme_dessin::get_region() {
  if (!elements || elements->count() <= 1) return nullptr;
  // Without arrays the nodes build the region, placed by the origin.
  if (!listtabpt) return elements->Get_region(x, y);
  if (is_fermer()) return tforme_tab::get_region();
  // An open path is closed just long enough to take its region, then opened again. The region must
  // be obtained before the reopening.
  fermer_dessin();
  HRGN r = tforme_tab::get_region();
  ouvrir_dessin(0);
  return r;
}

bool Tforme_dessin::ray_trace(const TPoint& p, double& distance, metalist* hits) {
  if (listtabpt) return tforme_tab::ray_trace(p, distance, hits);
  if (!elements || !hits) return false;
  if (!elements->Ray_trace(p, x, y, distance, epaisseur)) return false;
  // The list receives a new entry carrying the stroke width, transparency and colours of this
  // shape as they are at the time of the hit.
  hits->insert(new T_index_color_deux(epaisseur, transparent, brush1.lbColor, couleur_pinceau));
  return true;
}

// ---- measures ---------------------------------------------------------------------------------------

std::int32_t Tforme_dessin::idistance(std::int32_t px, std::int32_t py) const {
  return rnd(dist(x, y, px, py));
}

bool Tforme_dessin::identique(node* other) const {
  // A null pointer or another class gives null here and the answer false.
  const auto* o = dynamic_cast<const Tforme_dessin*>(other);
  if (!o || !o->elements || !elements) return false;
  const std::int32_t n = elements->count();
  // Two shapes are identical when origin, node count and nodes match. Comparing the counts first
  // lets the loop use one index for both lists; style is not compared.
  if (o->elements->count() != n || o->x != x || o->y != y) return false;
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const TestNode* a = elements->noeud(i);
    const TestNode* b = o->elements->noeud(i);
    if (!a || !a->Point_egal(b)) return false;
  }
  return true;
}

std::int32_t Tforme_dessin::cherche_longeur() const { return elements ? elements->cherche_longeur() : 0; }

double Tforme_dessin::cherche_angle() const {
  if (!elements || elements->count() != 2) return 0;
  const TestNode* b = elements->noeud(1);
  // The angle is taken from the shape's origin to node 1, whatever the position of node 0.
  return b ? angle_degree_2pt(TPoint{0, 0}, TPoint{b->x, b->y}) : 0;
}

// ---- fill and approach -----------------------------------------------------------------------------

bool Tforme_dessin::set_painture(const TPoint& p, std::uint32_t colour, TRect& r) {
  // An open path has no inside to fill.
  if (!is_fermer()) return false;
  return TForme::set_painture(p, colour, r);
}

double Tforme_dessin::indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) {
  if (!other) return 1.01e36;
  // A group is approached member by member: the path's own search knows
  // only elements with point arrays, which a group has not.
  if (auto* g = dynamic_cast<tforme_groupe*>(other)) {
    // 1.01e36 serves throughout this search as the answer "no approach found". It exceeds
    // distances on the page, so std::min discards it, and a group without members returns it.
    double mini = 1.01e36;
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
      if (TForme* m = g->membre(i)) mini = std::min(mini, avec_cette_forme(list, m, d, p));
    return mini;
  }
  return avec_cette_forme(list, other, d, p);
}

double Tforme_dessin::for_groupe(metalist* list, TForme* e, double& d, T2DPOINT& p) {
  // The roles are swapped for a group: it is asked for its approach to this shape.
  if (e->Est_de_la_classe("tforme_groupe")) return e->indiquer_la_distance_mini_d_approche(list, this, d, p);
  // The inherited search compares point arrays, so a shape that has none is out of reach.
  if (!dynamic_cast<tforme_tab*>(e) || !static_cast<tforme_tab*>(e)->listtabpt) return 1.01e36;
  return tforme_tab::indiquer_la_distance_mini_d_approche(list, e, d, p);
}

double Tforme_dessin::avec_cette_forme(metalist* list, TForme* e, double& d, T2DPOINT& p) {
  if (!elements) return 1.01e36;
  // A shape without arrays or made of straight lines is measured from its nodes. Past the next
  // test just circles and discs remain.
  if (!listtabpt || elements->que_des_lignes())
    return elements->Indiquer_la_distance_mini_d_approche(x, y, list, e, d, p);
  if (!is_un_cercle() && !is_un_disque()) return for_groupe(list, e, d, p);

  const double c1x = x, c1y = y, r1 = get_rayon();
  if (e->is_un_cercle() || e->is_un_disque()) {
    const double c2x = e->Get_x(), c2y = e->Get_y(), r2 = e->get_rayon();
    // Angles counted with y upwards.
    const double theta = std::atan2(-(c2y - c1y), c2x - c1x);
    // The nearest points lie on the line of centres. Circles at (0, 0) with radius 100 and at
    // (1000, 0) with radius 200 give a = (100, 0), b = (800, 0) and a gap of 700. The sine is
    // subtracted because page y runs downwards. p is midway between the centres, here (500, 0).
    const double ax = c1x + r1 * std::cos(theta), ay = c1y - r1 * std::sin(theta);
    const double bx = c2x + r2 * std::cos(theta + std::numbers::pi), by = c2y - r2 * std::sin(theta + std::numbers::pi);
    p.x = std::int32_t((std::int64_t(x) + e->Get_x()) / 2);
    p.y = std::int32_t((std::int64_t(y) + e->Get_y()) / 2);
    const double l = dist(ax, ay, bx, by);
    if (list) list->insert(new TD3Point(double(p.x), double(p.y), bx, by, ax, ay, l));
    // d gathers the smallest distance over successive calls, while the return value concerns this
    // pair.
    d = std::min(d, l);
    return l;
  }
  if (e->is_une_ligne()) {
    try {
      elementlist* le = e->get_elements();
      // The line runs from the other shape's origin to its node 1, which is an offset from that
      // origin.
      const TestNode* v = le ? le->noeud(1) : nullptr;
      if (!v) return 1.01e36;
      const double sx = e->Get_x(), sy = e->Get_y();
      Point2D f;
      if (!projette_droite(sx, sy, sx + v->x, sy + v->y, c1x, c1y, f)) return 1.01e36;
      // The foot is rounded before the angle is taken, so the point on the circle faces the foot
      // that is actually listed.
      f.x = rnd(f.x);
      f.y = rnd(f.y);
      const double theta = std::atan2(-(f.y - c1y), f.x - c1x);
      // For a circle at (0, 0) with radius 100 and a level line at y = 500, the foot is (0, 500),
      // the circle point (0, 100), the distance 400 and p (0, 300).
      const double ax = rnd(c1x + r1 * std::cos(theta)), ay = rnd(c1y - r1 * std::sin(theta));
      p.x = std::int32_t((std::int64_t(f.x) + std::int64_t(ax)) / 2);
      p.y = std::int32_t((std::int64_t(f.y) + std::int64_t(ay)) / 2);
      const double l = dist(ax, ay, f.x, f.y);
      if (list) list->insert(new TD3Point(double(p.x), double(p.y), f.x, f.y, ax, ay, l));
      d = std::min(d, l);
      return l;
    } catch (const std::bad_alloc&) {
      return 1.01e36;  // no memory to list this point: it is out of reach, the others answer
    }
  }
  return for_groupe(list, e, d, p);
}

// ---- generated shapes -------------------------------------------------------------------------------

std::int32_t Tforme_dessin::Inserer_des_ellipses(TForme* rc, TCalque* layer, std::int32_t n) {
  // Adds to the layer ellipses that share the centre of rc's box and returns how many were added.
  // A null argument or a count below 1 gives 0.
  if (!rc || !layer || n <= 0) return 0;
  const double w = double(rc->rect.right) - rc->rect.left, h = double(rc->rect.bottom) - rc->rect.top;
  const std::int32_t cx = rc->get_millieu_x(), cy = rc->get_millieu_y();
  std::vector<Tforme_dessin*> faites;
  bool signale = false;  // one report for the rings
  for (std::int32_t c = 1; c <= n; ++c) {
    // The width grows while the height shrinks. A box of 3000 by 2000 with n = 4 gives 750 x 1500,
    // 1500 x 1000 and 2250 x 500. The last turn has height 0 and is refused by the lower limit of
    // 90, so at most n - 1 ellipses appear.
    const double wc = c * w / n, hc = h * (n - c) / n;
    if (!(wc < kBoiteMax && hc < kBoiteMax && wc > 90 && hc > 90)) continue;
    try {
      layer->Ds_Start_path(cx, cy);
      layer->Ds_Add_ellipse_elem(wc, hc);
      layer->Ds_Calcul();
      Tforme_dessin* f = layer->Ds_chemin();
      // The computed shape is measured again, since its box may differ from the size asked for.
      // One that is too large is passed over before it is added to the layer.
      if (!f || f->la_largeur() >= kBoiteMax || f->la_hauteur() >= kBoiteMax) continue;
      // The count is read before the path is added, so it is the index the new shape is about to
      // take.
      layer->addindex(layer->count());
      layer->Ds_Add_ce_chemin();
      faites.push_back(f);
    } catch (...) {
      // A failure costs one ring and the loop goes on; the message appears once however many fail.
      if (!signale) Signaler_l_echec("Ajout d'une ellipse concentrique à « " + std::string(rc->name) + " »");
      signale = true;
    }
  }
  const std::int32_t k = std::int32_t(faites.size());
  for (std::int32_t j = 0; j < k; ++j) {
    // The hues are shared out among the ellipses really added, hence this second loop once k is
    // known. Three ellipses get 0, 120 and 240 degrees.
    const COLORREF couleur = Get_HLS_RGB(double(j) * 360.0 / k, 0.5, 1.0);
    faites[j]->couleur_pinceau = couleur;
    faites[j]->brush1.lbColor = couleur;
  }
  if (k > 0) {
    const char* s = k >= 2 ? "s" : "";
    Unit_status::Show_string(std::to_string(k) + " Ellipse" + s + " insérée" + s + " sur la feuille");
  }
  return k;
}

void Tforme_dessin::ORTF_menu(TForme* forme, metalist* list, std::int32_t command) {
  // The command number is used as the count of ellipses. If list is not a TCalque the cast gives
  // null and nothing is inserted.
  Inserer_des_ellipses(forme, dynamic_cast<TCalque*>(list), command);
}

void Tforme_dessin::Set_this_color(Tforme_dessin* petit, std::int32_t i, std::int32_t j, std::int32_t w,
                                   std::int32_t h, bool teinte, bool luminosite) const {
  // The cell's centre, from its column, row and size.
  const double mx = (double(rect.left) + rect.right) / 2, my = (double(rect.top) + rect.bottom) / 2;
  // i and j count from 0, hence the half cell added to reach the centre.
  const double px = double(rect.left) + i * double(w) + w / 2.0, py = double(rect.top) + j * double(h) + h / 2.0;
  const double D = dist(0, 0, mx, my);
  const double d = dist(mx, my, px, py);
  // Lightness falls as the cell lies farther from the centre of the box: with D = 1000 and d = 250
  // it is 0.75. The clamp keeps it within 0 and 1, and D = 0 takes the middle value instead of
  // dividing by zero.
  const double clair = D > 0 ? std::clamp((D - d) / D, 0.0, 1.0) : 0.5;
  COLORREF couleur;
  if (teinte) {
    // The hue is the direction of the cell seen from the centre of the box, so the colours turn
    // around it.
    double a = angle_degree(rnd(mx), rnd(my), rnd(px), rnd(py));
    couleur = Get_HLS_RGB(a, luminosite ? clair : 0.5, 1.0);
  } else {
    couleur = couleur_pinceau;
    // Without teinte the shape's own hue and saturation are kept and the lightness alone varies;
    // with neither option its colour is taken unchanged.
    if (luminosite) {
      double H = 0, L = 0, S = 0;
      tcolorref_to_hls(couleur, H, L, S);
      couleur = Get_HLS_RGB(H, clair, S);
    }
  }
  petit->couleur_pinceau = couleur;
  petit->brush1.lbColor = couleur;
  petit->Add_poly();
  // Run last, after the colours and Add_poly, so that the computed shape takes them into account.
  petit->calcul();
}

// Lays a grid over the box and puts a small circle (kind 0) or square (kind 1) in the cells that
// lie on the shape. The pieces go into target, and changed becomes true once a cell is retained.
void Tforme_dessin::Fill_when_meet_it(std::int32_t n, bool& changed, std::int32_t kind, metalist* target,
                                      bool teinte, bool luminosite) {
  if (!listtabpt || !target || n <= 0) return;
  const std::int64_t largeur = std::int64_t(rect.right) - rect.left, hauteur = std::int64_t(rect.bottom) - rect.top;
  if (largeur <= 0 || hauteur <= 0) return;
  const std::int32_t w = std::int32_t(largeur / n);
  // The rows follow the proportions of the box, so that cells are nearly square: 3000 by 2000 with
  // n = 10 gives w = 300, m = 6 and h = 333.
  const std::int32_t m = std::int32_t(std::int64_t(n) * hauteur / largeur);
  // Also protects the division by m: a box of 3000 by 1000 with n = 2 gives m = 0 and is left
  // unfilled.
  if (w <= 0 || m <= 0) return;
  const std::int32_t h = std::int32_t(hauteur / m);
  bool signale = false;  // one report for the filling
  // The loops run one column and one row further than n and m, as the whole divisions may leave a
  // remainder. Cells beyond the shape are refused by the test of p1 and p2.
  for (std::int32_t i = 0; i <= n; ++i) {
    for (std::int32_t j = 0; j <= m; ++j) {
      // p1 lies half a width below the top of the cell and p2 half a width above its bottom. In
      // the first cell of 300 by 333 they are at (150, 150) and (150, 183) from the corner of the
      // box. Both must lie on the shape.
      const TPoint p1{std::int32_t(rect.left + std::int64_t(i) * w + w / 2), std::int32_t(rect.top + std::int64_t(j) * h + w / 2)};
      const TPoint p2{std::int32_t(rect.left + std::int64_t(i + 1) * w - w / 2),
                      std::int32_t(rect.top + std::int64_t(j + 1) * h - w / 2)};
      if (!listtabpt->sur(p1, this) || !listtabpt->sur(p2, this)) continue;
      if (kind != 0 && kind != 1) continue;
      changed = true;
      try {
        auto* petit = new Tforme_dessin(p1.x, p1.y);
        if (kind == 0) {
          // Nodes are relative to p1, so this is a circle of radius w / 2 centred there, as wide
          // as the cell.
          petit->elements->insert(new cercleNode(w / 2, 0));
          petit->set_name("Cercle");
        } else {
          // The square has a side of w / 2 and its top left corner at p1; the path returns to (0,
          // 0).
          petit->elements->add_ligne(w / 2, 0);
          petit->elements->add_ligne(w / 2, w / 2);
          petit->elements->add_ligne(0, w / 2);
          petit->elements->add_ligne(0, 0);
          petit->set_name("Carré");
        }
        // The piece joins target before it is computed and coloured; Set_this_color then computes
        // it again with its final colours.
        target->insert(petit);
        petit->calcul();
        Set_this_color(petit, i, j, w, h, teinte, luminosite);
      } catch (...) {
        // A failing cell does not stop the filling, and the failure is announced once for the
        // whole grid.
        if (!signale) Signaler_l_echec("Remplissage de « " + std::string(name) + " »");
        signale = true;
      }
    }
  }
}
