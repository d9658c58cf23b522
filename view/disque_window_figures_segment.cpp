// Figures built on a selected straight segment: polygons with the segment
// as a side or radius, circles and half circles on it, its midpoint, a
// marker, a perpendicular, a tip, a compass needle with its dial, arrows,
// and squares on segments.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/utile.h"  // angle_radian
#include "foundation/pascal_math.h"  // rnd
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/font_ob2.h"       // elementlist, ligneNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/couleur_de_creation.h"  // couleur_du_bouton_droit
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kAideLigne = 1500;  // "ms_ligne"
// Label numbers handed to Redraw once a figure is finished; a redraw in the middle of a command
// passes -1 instead.
constexpr std::int32_t kUndoFleche = 1469;
constexpr std::int32_t kUndoLeTriangle = 1972;
constexpr std::int32_t kUndoPlacerUnCarre = 1567;
constexpr std::int32_t kUndoPlacerUnCercle = 1565;
constexpr std::int32_t kUndoMarqueur = 1563;
constexpr std::int32_t kUndoDemiCercle = 1558;
constexpr std::int32_t kUndoOrthogonal = 1428;
constexpr std::int32_t kUndoCercle = 1406;
constexpr std::int32_t kUndoCarre = 1372;
constexpr std::int32_t kUndoCarreDiagonales = 1371;
constexpr std::int32_t kQuestionCercle = 8946;
constexpr std::int32_t kQuestionDivisions = 8948;
constexpr std::int32_t kQuestionDemiCercle = 8949;
// Colours are 0x00BBGGRR values with the red byte lowest, so 0x0000FF is red and 0xFFFF00 is blue
// plus green.
constexpr std::uint32_t kRouge = 0x0000FF;
constexpr std::uint32_t kCyan = 0xFFFF00;

// cx and cy turn an angle and a length into an offset. Angles turn counter-clockwise while y grows
// downward, hence the minus in cy: angle pi/2 with length 100 gives (0, -100), straight up.
double cx(double a, double l) { return l * std::cos(a); }
double cy(double a, double l) { return -l * std::sin(a); }

// The segment: the last selected path with a node 1.
struct Tsegment {
  // The struct borrows d and never frees it. x, y is the path's position and dx, dy is node 1 as
  // an offset from it; L and a hold that same offset in polar form. All the numbers are copies, so
  // they still describe the original segment after a command has edited the nodes.
  Tforme_dessin* d = nullptr;
  std::int32_t x = 0, y = 0, dx = 0, dy = 0;
  double L = 0, a = 0;
};

// Fills s only on success. Node 0 is not read: the segment is taken to start at the path's own
// position. Further nodes are accepted too, so a command that needs a bare segment must test for a
// count of 2 itself.
bool segment_choisi(TCalque& c, Tsegment& s) {
  auto* d = dynamic_cast<Tforme_dessin*>(c.last_selection());
  if (!Est_exactement<Tforme_dessin>(d)) return false;
  TestNode* n = d->elements->noeud(1);
  if (n == nullptr) return false;
  s = {d, d->x, d->y, n->x, n->y, std::hypot(double(n->x), double(n->y)), angle_radian(0, 0, n->x, n->y)};
  return true;
}

// Common opening of the segment commands: null means either that the construction could not begin
// or that the selection has no usable segment, and the caller then just returns. s is valid only
// when the result is not null.
TCalque* debut(TDisque_window& w, Tsegment& s, std::int32_t aide = kAideLigne) {
  TCalque* c = Commencer_la_construction(w, aide);
  if (c == nullptr || !segment_choisi(*c, s)) return nullptr;
  return c;
}

}  // namespace

void TDisque_window::ligne_ajouter_une_pointe() {
  Tsegment s;
  TCalque* c = debut(*this, s, -1);
  if (c == nullptr) return;
  s.d->set_name("Pointe");
  if (s.d->elements->count() != 2) return;
  const double f = s.L / 8;
  // Node 1 gives way to the two ends of a base centred on it, while node 0 becomes the apex. With
  // a horizontal segment of 800, f is 100 and the new nodes are (800, -100) and (800, 100). The
  // positions come from s, so they don't depend on the node taken out here.
  s.d->elements->atfree(1);
  s.d->elements->add_ligne(rnd(cx(s.a, s.L) + cx(s.a + std::numbers::pi / 2, f)), rnd(cy(s.a, s.L) + cy(s.a + std::numbers::pi / 2, f)));
  s.d->elements->add_ligne(rnd(cx(s.a, s.L) + cx(s.a - std::numbers::pi / 2, f)), rnd(cy(s.a, s.L) + cy(s.a - std::numbers::pi / 2, f)));
  s.d->Add_poly();
  s.d->calcul();
  Redraw(kUndoFleche);
}

void TDisque_window::ligne_ajouter_une_aiguille_de_bousolle() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr || s.d->elements->count() != 2) return;
  const std::int32_t mx = s.x + s.dx / 2, my = s.y + s.dy / 2;
  const double f = s.L / 8;
  // The first side point must go in at index 1, between the two ends; the other one and the return
  // to (0, 0) are appended. The outline then runs start, side, tip, other side, start: a lozenge
  // whose half width is an eighth of its length. Appending both sides would make it cross itself.
  s.d->elements->atinsert(1, new ligneNode(mx + rnd(cx(s.a + std::numbers::pi / 2, f)) - s.x, my + rnd(cy(s.a + std::numbers::pi / 2, f)) - s.y));
  s.d->elements->add_ligne(mx + rnd(cx(s.a - std::numbers::pi / 2, f)) - s.x, my + rnd(cy(s.a - std::numbers::pi / 2, f)) - s.y);
  s.d->elements->add_ligne(0, 0);
  s.d->Add_poly();
  s.d->brush1.lbColor = kCyan;
  s.d->calcul();
  // Shown before each question, so that the user sees what is asked about.
  Redraw(-1);
  if (MessageBox(hwindow, kQuestionCercle, kBoiteQuestion) == kReponseOui) {
    // 4 * f is half the segment, so the circle around the midpoint passes through both ends of the
    // needle.
    c->Ds_Start_path(mx, my);
    c->Ds_Add_cercle_elem(4 * f);
    c->Ds_add_un_nom("Cercle");
    c->Ds_Add_ce_chemin();
    Redraw(-1);
  }
  if (MessageBox(hwindow, kQuestionDivisions, kBoiteQuestion) == kReponseOui) {
    // 72 marks, one every 5 degrees, each running from the dial inward to 80 % of its radius. The
    // angles stop at 355 because 360 would repeat the first mark.
    for (int i = 0; i < 360; i += 5) {
      const double t = i * std::numbers::pi / 180;
      c->Ds_Start_path(mx + cx(t, 4 * f), my + cy(t, 4 * f));
      // The line's end is an offset from the start of the path, so the rounded start is subtracted
      // from the absolute end point.
      c->Ds_Add_ligne(mx + cx(t, 0.8 * 4 * f) - rnd(mx + cx(t, 4 * f)), my + cy(t, 0.8 * 4 * f) - rnd(my + cy(t, 4 * f)));
      if (i % 10 == 0) c->Ds_Set_stroke_color(kRouge);
      c->Ds_add_un_nom("Div=" + std::to_string(i) + "°");
      c->Ds_Add_ce_chemin();
    }
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoFleche);
}

void TDisque_window::ligne_ajouter_une_ligne_avec_une_fleche() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  s.d->set_name("Arrow");
  // The arrow is a setting of the selected path itself: no node or new path is added, and calcul
  // is run after the fields have changed.
  s.d->cotation.fin = 1;
  s.d->cotation.bool_check_ferme = -1;
  s.d->cotation.bool_check_colore = -1;
  s.d->cotation.bool_check_incurver = -1;
  s.d->cotation.une_couleur_bien_choisie = kRouge;
  s.d->calcul();
  Redraw(kUndoFleche);
}

void TDisque_window::menu_boite_magique_ajouter_une_fleche_arrow() {
  TCalque* c = Commencer_la_construction(*this, kAideLigne);
  if (c == nullptr) return;
  // The flag is passed through the whole selection and tested after it. An empty selection, or one
  // without a plain path, therefore ends in the message as well.
  bool fait = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i));
    if (Est_exactement<Tforme_dessin>(d)) d->S_Affecter_une_fleche(fait);
  }
  if (!fait) {
    MessageBox(hwindow, kChaineUneLigne, kBoiteErreur);
    return;
  }
  Redraw(kUndoFleche);
}

void TDisque_window::boite_magique_ajouter_un_pentagone() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  TestNode* n0 = s.d->elements->noeud(0);
  TestNode* n1 = s.d->elements->noeud(1);
  // Length and angle are measured before node 0 is moved further down; taken later they would no
  // longer describe the segment.
  const double e = std::hypot(double(n1->x - n0->x), double(n1->y - n0->y));
  const double g = angle_radian(s.x + n0->x, s.y + n0->y, s.x + n1->x, s.y + n1->y);
  // The offsets start from the path's position, not from the previous node, so the segment is a
  // radius of the pentagon and not a side. For a horizontal segment of 100 the vertices are (100,
  // 0), (31, -95), (-81, -59), (-81, 59) and (31, 95).
  for (int k = 1; k <= 4; ++k) s.d->elements->add_ligne(rnd(cx(g + k * 72 * std::numbers::pi / 180, e)), rnd(cy(g + k * 72 * std::numbers::pi / 180, e)));
  TestNode* dernier = s.d->elements->noeud(s.d->elements->count() - 1);
  // Node 0 was the centre. Putting it on the last vertex closes the outline and removes the spoke
  // from the centre to node 1.
  n0->x = dernier->x;
  n0->y = dernier->y;
  s.d->calcul();
  Redraw(kUndoLeTriangle);
}

void TDisque_window::rozo_a_triangle_equilateral_avec_deux_points() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  // This equals a plus 120 degrees, the direction from node 1 to the third vertex. With a = 0 and
  // L = 100 the vertex is (100 - 50, -87) = (50, -87), at distance 100 from both ends.
  const double t = s.a - std::numbers::pi - std::numbers::pi / 3;
  s.d->elements->add_ligne(s.dx + rnd(cx(t, s.L)), s.dy + rnd(cy(t, s.L)));
  s.d->elements->add_ligne(0, 0);
  s.d->calcul();
  Redraw(kUndoLeTriangle);
}

void TDisque_window::rozo_a_square_with_two_node() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  // The square lies on the side reached by turning -90 degrees from the segment, the opposite side
  // to the triangle's. With a = 0 and L = 100 the corners are (100, 0), (100, 100), (0, 100), then
  // back to (0, 0).
  const std::int32_t x2 = s.dx + rnd(cx(s.a - std::numbers::pi / 2, s.L)), y2 = s.dy + rnd(cy(s.a - std::numbers::pi / 2, s.L));
  s.d->elements->add_ligne(x2, y2);
  s.d->elements->add_ligne(x2 + rnd(cx(s.a + std::numbers::pi, s.L)), y2 + rnd(cy(s.a + std::numbers::pi, s.L)));
  s.d->elements->add_ligne(0, 0);
  s.d->calcul();
  Redraw(kUndoPlacerUnCarre);
}

void TDisque_window::rozo_a_circle_with_two_node() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  c->Ds_Start_path(s.x, s.y);
  c->Ds_Add_cercle_diametre(s.dx, s.dy);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::plot_a_node_au_centre_d_un_segment() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  // A path with a start and no line is the marker. The integer halves drop the fraction toward
  // zero: a dx of 5 or -5 gives 2 or -2.
  c->Ds_Start_path(s.x + s.dx / 2, s.y + s.dy / 2);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoMarqueur);
}

void TDisque_window::ligne_au_centre_d_un_segment() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  // Half the length along the angle leads to the midpoint. The radius follows the segment: 50 for
  // a length of 1000.
  c->Ds_add_cercle(s.x + rnd(s.L * std::cos(s.a) / 2), s.y - rnd(s.L * std::sin(s.a) / 2), rnd(s.L / 20), false,
                   couleur_du_bouton_droit);
  c->Ds_add_un_nom("Marqueur");
  c->Ds_Oublier_le_chemin();
  // The marker is taken to be the last element of the layer, so nothing may be added between its
  // creation and this line.
  Selectionner_le_resultat(*c, c->count() - 1);
  Redraw(kUndoMarqueur);
}

void TDisque_window::ligne_tracer_un_demi_cercle() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  if (MessageBox(hwindow, kQuestionDemiCercle, kBoiteQuestion) == kReponseOui) {
    c->Ds_add_demi_cercle(TPoint{s.x, s.y}, s.L, s.a);
    c->Ds_Add_ce_chemin();
  } else {
    // The nodes of this path are offsets from the midpoint, so both ends are rewritten relative to
    // it: with x = 100 and dx = 50, mx is 125 and the ends lie at -25 and 25.
    const std::int32_t mx = (2 * s.x + s.dx) / 2, my = (2 * s.y + s.dy) / 2;
    std::int32_t v;
    if (s.a == 0)
      v = s.x + s.dx - mx;
    else if (std::fabs(s.a * 180 / std::numbers::pi - 90) < 1)
      v = s.y - my;
    else
      v = -rnd(std::sin(s.a - std::numbers::pi / 2) * s.L / 2 * 1.085);
    c->Ds_Start_path(mx, my);
    c->Ds_Add_ellipse(v, v);
    c->Ds_Add_ellipse(s.x - mx, s.y - my);
    c->Ds_Add_ellipse(s.x + s.dx - mx, s.y + s.dy - my);
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  c->select_dernier();
  Redraw(kUndoDemiCercle);
}

void TDisque_window::ligne_tracer_un_axe_orthogonale() {
  Tsegment s;
  TCalque* c = debut(*this, s);
  if (c == nullptr) return;
  const double m = s.L / 2, d = s.a + std::numbers::pi / 2;
  // The axis starts half a length to one side of the middle and runs a full length back through
  // it. For a horizontal segment of 100 centred on (50, 0) it starts at (50, -50) and the line
  // offset is (0, 100).
  c->Ds_Start_path(s.d->get_millieu_x() + rnd(cx(d, m)), s.d->get_millieu_y() + rnd(cy(d, m)));
  c->Ds_Add_ligne(rnd(cx(d + std::numbers::pi, 2 * m)), rnd(cy(d + std::numbers::pi, 2 * m)));
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoOrthogonal);
  // The new axis joins the selection after the redraw, so the change of selection has to be
  // announced separately.
  c->Ajoute_index_dernier();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::ligne_ajouter_un_cercle() {
  TCalque* c = Commencer_la_construction(*this, kAideLigne);
  if (c == nullptr) return;
  // The count before the work serves twice: an unchanged count means that no circle was made, and
  // otherwise the indexes from avant on are the new circles. This relies on new elements going at
  // the end of the layer.
  const std::int32_t avant = c->count();
  // The chosen paths are listed first, so the loop that adds circles doesn't walk a selection
  // while the layer is changing.
  std::vector<Tforme_dessin*> choisis;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i)); Est_exactement<Tforme_dessin>(d))
      choisis.push_back(d);
  bool fait = false;
  for (Tforme_dessin* d : choisis)
    if (d->is_avec_des_lignes()) c->Ajouter_un_cercle(d, fait);
  if (c->count() == avant) {
    MessageBox(hwindow, kChaineUnElementDeDessin, kBoiteErreur);
    return;
  }
  // The circles replace the selection instead of joining it.
  c->vide_selection();
  for (std::int32_t i = avant; i < c->count(); ++i) c->Ajoute_un_index(i);
  Redraw(kUndoCercle);
}

void TDisque_window::ligne_ajouter_un_carre() {
  TCalque* c = Commencer_la_construction(*this, kAideLigne);
  if (c == nullptr) return;
  bool fait = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i));
    if (Est_exactement<Tforme_dessin>(d) && d->elements->count() == 2) c->Ajouter_un_carre_parfait(d, fait);
  }
  if (!fait) {
    MessageBox(hwindow, kChaineUneLigne, kBoiteErreur);
    return;
  }
  Redraw(kUndoCarre);
}

void TDisque_window::ligne_ajouter_un_carre_avec_ses_diagonal() {
  TCalque* c = Commencer_la_construction(*this, kAideLigne);
  if (c == nullptr) return;
  const std::int32_t avant = c->count();
  std::vector<Tforme_dessin*> choisis;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i)); Est_exactement<Tforme_dessin>(d) && d->une_ligne())
      choisis.push_back(d);
  if (choisis.empty()) {
    MessageBox(hwindow, kChaineUneLigne, kBoiteErreur);
    return;
  }
  for (Tforme_dessin* d : choisis) {
    // The flag starts afresh for each segment: the square call reports into it and the diagonal
    // call receives it, so one segment's result does not carry over to the next.
    bool fait = false;
    c->Ajouter_un_carre_parfait(d, fait);
    c->Do_carre_diagonal(d, fait);
  }
  // The selection is not emptied here, so the new elements are added to what was already selected.
  for (std::int32_t i = avant; i < c->count(); ++i) c->Ajoute_un_index(i);
  Redraw(kUndoCarreDiagonales);
}
