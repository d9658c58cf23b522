// Figures built on a selected circle: inscribed squares and triangles, a
// rosette, arcs and circles inside it, a concentric circle, radii, a
// diameter, and green axes through a circle, a frame or quarter arcs.
//
// The circle is the last selected path: its origin is the centre and its
// node 1 the radius point.
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/hls_rvb.h"   // Get_HLS_RGB
#include "foundation/pascal_math.h"  // rnd
#include "foundation/utile.h"     // idistance, angle_radian
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/font_ob2.h"       // elementlist
#include "model/noeuds_chemin.h"  // QuarteNode
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/commandes_installees.h"  // cercles_concentriques_installes
#include "view/disque_window.h"

namespace {

// Draws construction figures from the selected circle, mostly by adding new paths to its layer. A
// typical command gets the layer and a copy of the circle's geometry from debut, builds each path
// from Ds_Start_path to Ds_Add_ce_chemin, then calls Ds_Oublier_le_chemin once and Redraw with its
// kUndo number. Node offsets are counted from the path's start point, not from the previous node,
// so (0, 0) leads back to the start. Y grows downwards, hence the minus signs before the sines.
constexpr std::int32_t kAideCercle = 1503;  // "ms_cercle"
constexpr std::int32_t kUndoPlacerUnCercle = 1565;
constexpr std::int32_t kUndoPlacerUnCarre = 1567;
constexpr std::int32_t kUndoLeTriangle = 1972;
constexpr std::int32_t kUndoTriangleEquilateral = 1562;
constexpr std::int32_t kUndoCercleConcentrique = 1560;
constexpr std::int32_t kUndoPointsCardinaux = 2295;
constexpr std::int32_t kUndoUnDiametre = 1957;
constexpr std::int32_t kUndoOrientationDuRayon = 1725;
constexpr std::int32_t kUndoCreerDesAxes = 1412;
// Green is the middle byte, so the value is the same in RGB and in COLORREF order.
constexpr std::uint32_t kVert = 0x00FF00;
constexpr std::int32_t kStyleAxe = 4;


// The circle: the last selected element when it is a path with a node 1.
struct Tcercle {
  // Points at the layer's own element, while the numbers below are copies: x, y is the centre and
  // dx, dy the offset of node 1 from it. Moving the node later does not change rint or rd.
  Tforme_dessin* d = nullptr;
  std::int32_t x = 0, y = 0, dx = 0, dy = 0;
  std::int32_t rint() const { return idistance(0, 0, dx, dy); }
  double rd() const { return std::hypot(double(dx), double(dy)); }
};

// Fills r only on success. Any path with a node 1 passes, circle or not; commands that need a true
// circle also call is_un_cercle.
bool cercle_choisi(TCalque& c, Tcercle& r) {
  auto* d = dynamic_cast<Tforme_dessin*>(c.last_selection());
  // The cast gives null for other kinds of element, so this test has to refuse null before d is
  // dereferenced below.
  if (!Est_exactement<Tforme_dessin>(d)) return false;
  TestNode* n = d->elements->noeud(1);
  if (n == nullptr) return false;
  r = {d, d->x, d->y, n->x, n->y};
  return true;
}

// The help test, the layer and the circle; 8228 when `avertir` and the
// last selected element is not such a path.
TCalque* debut(TDisque_window& w, Tcercle& r, bool avertir, std::int32_t aide = kAideCercle) {
  // A null layer ends the command without a message; the warning below concerns only the
  // selection.
  TCalque* c = Commencer_la_construction(w, aide);
  if (c == nullptr) return nullptr;
  if (!cercle_choisi(*c, r)) {
    if (avertir) MessageBox(w.hwindow, kChaineAucunObjetSelectionne, kBoiteErreur);
    return nullptr;
  }
  return c;
}

// Adds a single segment from (x, y) to (x + dx, y + dy). The caller still has to call
// Ds_Oublier_le_chemin after its last segment.
void ligne(TCalque& c, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, const char* nom = nullptr) {
  c.Ds_Start_path(x, y);
  c.Ds_Add_ligne(dx, dy);
  if (nom != nullptr) c.Ds_add_un_nom(nom);
  c.Ds_Add_ce_chemin();
}

void axe_vert(TCalque& c, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, const char* nom) {
  c.Ds_Start_path(x, y);
  c.Ds_Add_ligne(dx, dy);
  if (nom != nullptr) c.Ds_add_un_nom(nom);
  // Colour and style apply to the path being built, so they are set before it is added.
  c.Ds_Set_stroke_color(kVert);
  c.Ds_Set_stroke_style(kStyleAxe);
  c.Ds_Add_ce_chemin();
}

}  // namespace

// Twelve circles of the same radius R have their centres every 30 degrees on a ring of radius R /
// 6. With R = 600, i = 0 is centred at (x + 100, y) and i = 3 at (x, y - 100).
void TDisque_window::boite_magique_effectuer_une_rosace() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const std::int32_t R = r.rint();
  for (int i = 0; i < 12; ++i) {
    const double t = i * std::numbers::pi / 6;
    c->Ds_Start_path(r.x + std::cos(t) * R / 6.0, r.y - std::sin(t) * R / 6.0);
    c->Ds_Add_cercle_elem(R);
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::boite_magique_dessiner_inverte_arc_inside_this_circle() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const std::int32_t R = r.rint();
  // Starts at the top of the circle, so the offsets lead to its right, bottom and left points and
  // back. With R = 100, (100, 100) from the top is the point (x + 100, y).
  c->Ds_Start_path(r.x, r.y - R);
  c->Ds_Add_Quarti(R, R);
  c->Ds_Add_Quarti(0, 2 * R);
  c->Ds_Add_Quarti(-R, R);
  c->Ds_Add_Quarti(0, 0);
  c->Ds_Close_path();
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::boite_magique_dessiner_quatre_arc_de_cercle() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const std::int32_t R = rnd(r.rd());
  // Corners of the square around the circle. Each path goes from the centre to one corner and
  // returns by a second quarter arc, which makes a closed petal.
  const std::int32_t v[4][2] = {{R, R}, {-R, -R}, {-R, R}, {R, -R}};
  for (const auto& p : v) {
    c->Ds_Start_path(r.x, r.y);
    c->Ds_Add_Quart(p[0], p[1]);
    c->Ds_Add_Quart(0, 0);
    c->Ds_Close_path();
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::boite_magique_dessiner_quatre_cercle_inscrit_dans_ce_cercle() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const double m = r.rint() / 2.0;
  // The centres are m away from the circle's centre on both axes, so neighbours are 2m apart and
  // just touch: with R = 200, m is 100 and they are 200 apart.
  const double v[4][2] = {{m, m}, {-m, m}, {-m, -m}, {m, -m}};
  for (const auto& p : v) {
    c->Ds_Start_path(r.x + p[0], r.y + p[1]);
    c->Ds_Add_cercle_elem(m);
    c->Ds_Close_path();
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::boite_magique_dessiner_des_carres_inscrit_dans_un_cercle() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const std::int32_t R = r.rint();
  for (int i = 0; i <= 12; ++i) {
    // Each square is turned 15 degrees further than the last. A square repeats after 90 degrees,
    // so i = 6 falls on the corners of i = 0.
    const double a = i * std::numbers::pi / 12;
    std::int32_t px[4], py[4];
    for (int m = 0; m < 4; ++m) {
      px[m] = rnd(R * std::cos(a + m * std::numbers::pi / 2));
      py[m] = rnd(-R * std::sin(a + m * std::numbers::pi / 2));
    }
    c->Ds_Start_path(r.x + px[0], r.y + py[0]);
    // The corners were computed from the centre; subtracting corner 0 turns them into offsets from
    // the start point.
    for (int m = 1; m < 4; ++m) c->Ds_Add_ligne(px[m] - px[0], py[m] - py[0]);
    c->Ds_Add_ligne(0, 0);
    c->Ds_Close_path();
    c->Ds_Set_Stroke(6);
    // The hue advances by 60 per square, so i = 2 gives 120. Dividing by 6.0 matters: in integers,
    // the first six would all get 0.
    const COLORREF teinte = Get_HLS_RGB(i / 6.0 * 360, 0.5, 1);
    c->Ds_Set_stroke_color(teinte);
    c->Ds_Set_Fill_color(teinte);
    c->Ds_Add_ce_chemin();
    if (Tforme_dessin* d = c->Ds_chemin()) d->avec_remplissage = false;
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCarre);
}

void TDisque_window::boite_magique_dessiner_un_carre_inscrit_dans_un_cercle() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const std::int32_t R = r.rint();
  // The square stands on a corner: top, left, bottom, right, then top again.
  c->Ds_Start_path(r.x, r.y - R);
  c->Ds_Add_ligne(-R, R);
  c->Ds_Add_ligne(0, 2 * R);
  c->Ds_Add_ligne(R, R);
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCarre);
}

void TDisque_window::boite_magique_dessiner_un_triangle_inscrit_dans_un_cercle() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  const double R = r.rd();
  // Directions of the two sides leaving the top point. An inscribed equilateral triangle has sides
  // of R times the square root of 3, hence 1.732: with R = 100 the other corners are at offsets
  // (-87, 150) and (87, 150).
  const double a1 = 240 * std::numbers::pi / 180, a2 = 300 * std::numbers::pi / 180;
  c->Ds_Start_path(r.x, rnd(r.y - R));
  c->Ds_Add_ligne(rnd(1.732 * R * std::cos(a1)), rnd(-1.732 * R * std::sin(a1)));
  c->Ds_Add_ligne(rnd(1.732 * R * std::cos(a2)), rnd(-1.732 * R * std::sin(a2)));
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoLeTriangle);
}

void TDisque_window::cercle_tracer_un_triangle_equilateral() {
  Tcercle r;
  TCalque* c = debut(*this, r, false);
  if (c == nullptr) return;
  const std::int32_t R = r.rint();
  // Positions of the two lower corners on the circle, seen from its centre. Adding R moves them to
  // offsets from the top: with R = 100, the first is (87, 100 + 50).
  const double a = -30 * std::numbers::pi / 180, b = 210 * std::numbers::pi / 180;
  // Node offsets from the top point (x, y - R).
  c->Ds_Start_path(r.x, r.y - R);
  c->Ds_Add_ligne(rnd(R * std::cos(a)), R - rnd(R * std::sin(a)));
  c->Ds_Add_ligne(rnd(R * std::cos(b)), R - rnd(R * std::sin(b)));
  c->Ds_Add_ligne(0, 0);
  c->Ds_add_un_nom("équilatéral");
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  c->Ajoute_index_dernier();
  Redraw(kUndoTriangleEquilateral);
}

void TDisque_window::cercle_tracer_un_cercle_concentrique() {
  Tcercle r;
  TCalque* c = debut(*this, r, true);
  if (c == nullptr) return;
  c->Ds_Start_path(r.x, r.y);
  // Integer division: a radius of 101 gives 50.
  c->Ds_Add_cercle_elem(r.rint() / 2);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Selectionner_le_resultat(*c, c->count() - 1);
  Redraw(kUndoCercleConcentrique);
}

void TDisque_window::Positionner_quatre_rayons() {
  Tcercle r;
  TCalque* c = debut(*this, r, false);
  if (c == nullptr || !r.d->is_un_cercle()) return;
  // The first radius follows the direction of node 1, and the others are turned by 90 degrees
  // each.
  const double a = angle_radian(0, 0, r.dx, r.dy);
  for (int m = 0; m < 4; ++m) {
    const double t = a + m * std::numbers::pi / 2;
    ligne(*c, r.x, r.y, rnd(r.rd() * std::cos(t)), rnd(-r.rd() * std::sin(t)));
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPointsCardinaux);
}

void TDisque_window::Positionner_le_diametre() {
  Tcercle r;
  TCalque* c = debut(*this, r, false);
  if (c == nullptr || !r.d->is_un_cercle()) return;
  // Goes from node 1 through the centre to the opposite point, in whole numbers without rounding.
  // With centre (50, 50) and node (30, 40), it runs from (80, 90) to (20, 10).
  ligne(*c, r.x + r.dx, r.y + r.dy, -2 * r.dx, -2 * r.dy, "Diamètre");
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoUnDiametre);
}

void TDisque_window::Positionner_le_rayon_vers_le_point_de_controle() {
  Tcercle r;
  TCalque* c = debut(*this, r, false);
  if (c == nullptr) return;
  ligne(*c, r.x, r.y, r.dx, r.dy);
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoOrientationDuRayon);
}

// Adds no path: it moves node 1 of the circle itself, keeping its distance from the centre. A node
// at (30, 40) becomes (50, 0) for id 69. Any id other than 68 to 70 means north.
void TDisque_window::positionner_le_rayon_selon_une_direction(std::int32_t id) {
  Tcercle r;
  TCalque* c = debut(*this, r, false);
  if (c == nullptr) return;
  const std::int32_t R = r.rint();
  // Cannot be null, because cercle_choisi has already required this node.
  TestNode* n = r.d->elements->noeud(1);
  switch (id) {
    case 68: n->x = 0, n->y = R; break;   // south
    case 69: n->x = R, n->y = 0; break;   // east
    case 70: n->x = -R, n->y = 0; break;  // west
    default: n->x = 0, n->y = -R; break;  // north
  }
  r.d->calcul();
  Redraw(kUndoOrientationDuRayon);
}

// Unlike the commands above, it treats the whole selection, skipping elements that are not
// circles, and ends with Selection_changer rather than Redraw.
void TDisque_window::Effets_cercle_ajouter_le_rayon() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i));
    if (!Est_exactement<Tforme_dessin>(d) || !d->is_un_cercle()) continue;
    TestNode* n = d->elements->noeud(1);
    if (n == nullptr) continue;
    ligne(*c, d->x, d->y, n->x, n->y);
  }
  c->Ds_Oublier_le_chemin();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
}

void TDisque_window::Ajouter_des_cercles_concentrique(std::int32_t a) {
  if (cercles_concentriques_installes) cercles_concentriques_installes(*this, a);
}

void TDisque_window::tracer_des_axes_sur_les_quartier() {
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  if (c == nullptr || c->count_sel() == 0) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (Est_exactement<Tforme_dessin>(d)) {
    // The nodes are read first: the new paths go on top of the layer.
    const std::int32_t ox = d->x, oy = d->y;
    struct Tpaire { TPoint a, b; };
    std::vector<Tpaire> arcs;
    // An arc runs from the node before it to its own node, so the scan starts at 1 and looks back
    // one place.
    for (std::int32_t k = 1; k < d->elements->count(); ++k) {
      TestNode* b = d->elements->noeud(k);
      TestNode* a = d->elements->noeud(k - 1);
      if (a == nullptr || b == nullptr || typeid(*b) != typeid(QuarteNode)) continue;
      arcs.push_back({{a->x, a->y}, {b->x, b->y}});
    }
    for (const Tpaire& p : arcs) {
      const TPoint A = p.a, B = p.b;
      // Right and up, or left and down: the two axes meet at (B.x, A.y). From A (0, 0) to B (100,
      // -100), they meet at (100, 0).
      if ((A.x < B.x && B.y < A.y) || (B.x < A.x && A.y < B.y)) {
        axe_vert(*c, ox + A.x, oy + A.y, B.x - A.x, 0, nullptr);
        axe_vert(*c, ox + B.x, oy + A.y, 0, B.y - A.y, nullptr);
      } else if ((A.x < B.x && A.y < B.y) || (B.x < A.x && B.y < A.y)) {
        axe_vert(*c, ox + A.x, oy + B.y, 0, A.y - B.y, nullptr);
        axe_vert(*c, ox + A.x, oy + B.y, B.x - A.x, 0, nullptr);
      }
    }
    c->Ds_Oublier_le_chemin();
  }
  Redraw(kUndoCreerDesAxes);
}

void TDisque_window::cercle_tracer_les_axes_du_cercle() {
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  if (c == nullptr || c->count_sel() == 0) return;
  TForme* f = c->last_selection();
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  const bool chemin = Est_exactement<Tforme_dessin>(d);
  if (!chemin && !Est_exactement<Tforme_TBitMap>(f)) return;
  // chemin is tested first because d is null for a bitmap.
  if (chemin && (d->is_un_cercle() || d->is_un_disque())) {
    TestNode* n = d->elements->noeud(1);
    if (n == nullptr) return;
    const std::int32_t R = idistance(0, 0, n->x, n->y);
    // Each axis passes the circle by a tenth of the radius at both ends: R = 100 gives a start 110
    // before the centre and a length of 220.
    const std::int32_t e = rnd(R * 1.1);
    const std::int32_t l = rnd(2 * R * 1.1);
    axe_vert(*c, d->x - e, d->y, l, 0, "Axe horizontal");
    axe_vert(*c, d->x, d->y - e, 0, l, "Axe vertical");
  } else {
    // Other paths and bitmaps use their frame: its middle replaces the centre, and each axis is a
    // tenth longer than the side it follows.
    const std::int32_t cx = (f->left() + f->right()) / 2, cy = (f->top() + f->bottom()) / 2;
    const std::int32_t w = f->la_largeur(), h = f->la_hauteur();
    axe_vert(*c, rnd(cx - (w / 2) * 1.1), cy, rnd(w * 1.1), 0, "Axe horizontal");
    axe_vert(*c, cx, rnd(cy - (h / 2) * 1.1), 0, rnd(h * 1.1), "Axe vertical");
  }
  c->Ds_Oublier_le_chemin();
  // Both branches add exactly two axes, so the last two indexes are the horizontal axis and then
  // the vertical one.
  c->Ajoute_un_index(c->count() - 2);
  c->Ajoute_un_index(c->count() - 1);
  Redraw(kUndoCreerDesAxes);
}
