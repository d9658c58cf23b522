// Constructions on one selected straight segment: a rectangle on it as a
// diagonal, an arrow, the other diagonal of a square, an equilateral
// triangle and a graduated ruler.
#include <cmath>
#include <cstdint>
#include <numbers>  // std::numbers::pi

#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/pascal_math.h"   // rnd
#include "foundation/relation.h"      // log_pouce_to_10mm, _10mm_to_log_pouce
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"

namespace {

// Builds constructions from a straight segment taken in the active layer's selection. The menu
// methods share one path: fetch the layer, check the selection, compute points with an angle and a
// length, then add nodes to the selected path or new paths to the layer, and finish with a repaint
// and an undo entry. Node coordinates are offsets from their shape's x and y, so page positions
// are sums of the two. The page's y axis points down, hence the minus sign in front of the sines.
constexpr std::int32_t kUndoRectangle = 1284;
constexpr std::int32_t kUndoFleche = 1469;
constexpr std::int32_t kUndoCarreDiagonales = 1371;
constexpr std::int32_t kUndoDegres = 2007;
constexpr std::int32_t kUndoReglette = 1439;
constexpr std::int32_t kQuestionCarre = 8947;
constexpr std::int32_t kQuestionSelection = 8945;
constexpr std::int32_t kQuestionCercle = 8946;
// The bytes run blue, green, red from high to low, as in a Windows COLORREF: full red is 0x0000FF,
// not 0xFF0000.
constexpr std::uint32_t kBleu = 0xFF0000, kRouge = 0x0000FF, kVert = 0x00FF00, kJaune = 0x00FFFF;

// Exactly one element selected, a path that is a straight line. `mauvais`
// tells a path that is not a line (the arrow and the diagonal say so).
Tforme_dessin* droite_seule(TCalque& c, bool& mauvais) {
  // Reset first, so that a wrong number or kind of element comes back as nullptr with `mauvais`
  // false, and the callers then stay silent.
  mauvais = false;
  if (c.count_sel() != 1) return nullptr;
  auto* d = dynamic_cast<Tforme_dessin*>(c.first_selection());
  if (!Est_exactement<Tforme_dessin>(d)) return nullptr;
  // The second node is tested here once, so callers may use noeud(1) without checking it again.
  if (!d->is_une_ligne() || d->elements->noeud(1) == nullptr) {
    mauvais = true;
    return nullptr;
  }
  return d;
}

TCalque* calque_ou_bip(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) bip();
  return c;
}

}  // namespace

// Looser than the other constructions: it takes the last selected element, whatever the number
// selected, and asks only for a second node. The path itself stays unchanged; the rectangle is a
// new path whose opposite corners are the shape's origin and that node.
void TDisque_window::Menu_Effet_sur_les_lignes_dessiner_un_rectangle() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(d) || d->elements->noeud(1) == nullptr) {
    MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  TestNode* n = d->elements->noeud(1);
  c->Ds_Start_path(d->x, d->y);
  c->Ds_Add_rectangle(n->x, n->y, false);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoRectangle);
}

// Turns the segment itself into an arrow by adding two nodes level with its start, an eighth of
// its length to either side. A segment from (0,0) to (800,0) gives d = 100 and the nodes (0,0),
// (0,-100), (800,0), (0,100).
void TDisque_window::Menu_Boite_magique_ajouter_une_fleche() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  bool mauvais = false;
  Tforme_dessin* s = droite_seule(*c, mauvais);
  if (s == nullptr) {
    if (mauvais) MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  TestNode* n0 = s->elements->noeud(0);
  TestNode* n1 = s->elements->noeud(1);
  const double a = angle_radian(n0->x, n0->y, n1->x, n1->y);
  const double d = std::hypot(double(n1->x - n0->x), double(n1->y - n0->y)) / 8;
  // Inserting at index 1 puts this corner between the start and the tip, and the other corner is
  // appended after the tip. With both on the same side of the tip in the list, the outline would
  // cross itself. Angle and length are computed beforehand, since the tip moves to index 2.
  s->elements->atinsert(1, new ligneNode(rnd(d * std::cos(a + std::numbers::pi / 2)), rnd(-d * std::sin(a + std::numbers::pi / 2))));
  s->elements->add_ligne(rnd(d * std::cos(a - std::numbers::pi / 2)), rnd(-d * std::sin(a - std::numbers::pi / 2)));
  s->Add_poly();
  s->calcul();
  s->couleur_pinceau = kBleu;
  s->brush1.lbColor = kJaune;
  Redraw(kUndoFleche);
}

void TDisque_window::Menu_Boite_magique_ajouter_une_diagonale() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  bool mauvais = false;
  Tforme_dessin* s = droite_seule(*c, mauvais);
  if (s == nullptr) {
    if (mauvais) MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  TestNode* n0 = s->elements->noeud(0);
  TestNode* n1 = s->elements->noeud(1);
  const TPoint P0{s->x + n0->x, s->y + n0->y}, P1{s->x + n1->x, s->y + n1->y};
  // The quarter turn gives the direction of the other diagonal, which has the same length and the
  // same middle. For (0,0) to (200,0), M is (100,0), A is (100,-100) and B is (100,100).
  const double a = angle_radian(P0.x, P0.y, P1.x, P1.y) + std::numbers::pi / 2;
  const double f = std::hypot(double(P1.x - P0.x), double(P1.y - P0.y));
  const TPoint M{(P0.x + P1.x) / 2, (P0.y + P1.y) / 2};
  const TPoint A{rnd(M.x + f / 2 * std::cos(a)), rnd(M.y - f / 2 * std::sin(a))};
  const TPoint B{rnd(M.x + f / 2 * std::cos(a + std::numbers::pi)), rnd(M.y - f / 2 * std::sin(a + std::numbers::pi))};
  // Count taken before anything is added: the new paths are those from this index to the end, one
  // or two of them depending on the answer below.
  const std::int32_t avant = c->count();
  c->Ds_Start_path(A.x, A.y);
  c->Ds_Add_ligne(B.x - A.x, B.y - A.y);
  c->Ds_Add_ce_chemin();
  if (MessageBox(hwindow, kQuestionCarre, kBoiteQuestion) == kReponseOui) {
    c->Ds_Start_path(P0.x, P0.y);
    // The corners alternate between the two diagonals, P0, A, P1, B, so that consecutive points
    // are joined by sides. The final (0, 0) is an offset too and returns to P0.
    for (TPoint p : {A, P1, B}) c->Ds_Add_ligne(p.x - P0.x, p.y - P0.y);
    c->Ds_Add_ligne(0, 0);
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Invalidate();
  if (MessageBox(hwindow, kQuestionSelection, kBoiteQuestion) == kReponseOui) {
    // The new indexes are added to the selection, which is not cleared first.
    for (std::int32_t i = avant; i < c->count(); ++i) c->Ajoute_un_index(i);
    Invalidate();
  }
  // Recorded once, after both questions, so that a single undo entry covers the diagonal and the
  // optional square.
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action(kUndoCarreDiagonales, TK_Pas_d_indication_du_temps);
}

// Extends the selected segment into a closed triangle. The third corner lies at the segment's own
// length, turned by 60 degrees, which makes all three sides equal: (1000,0) gives the corner
// (500,-866). An unsuitable selection is refused without a message.
void TDisque_window::Menu_Boite_magique_ajouter_un_triangle_isocelle() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  bool mauvais = false;
  Tforme_dessin* s = droite_seule(*c, mauvais);
  if (s == nullptr) return;
  TestNode* n1 = s->elements->noeud(1);
  const double L = std::hypot(double(n1->x), double(n1->y));
  const double b = angle_radian(0, 0, n1->x, n1->y) + std::numbers::pi / 3;
  s->elements->add_ligne(rnd(L * std::cos(b)), -rnd(L * std::sin(b)));
  s->elements->add_ligne(0, 0);
  s->calcul();
  if (MessageBox(hwindow, kQuestionCercle, kBoiteQuestion) == kReponseOui) {
    TestNode* n2 = s->elements->noeud(2);
    TestNode* n3 = s->elements->noeud(3);
    TestNode* n1b = s->elements->noeud(1);
    if (n2 != nullptr && n3 != nullptr) {
      // Node 3 is the return to the origin and stands for the first corner, so the mean of nodes 1
      // to 3 is the triangle's centre, which is also that of the circle through its corners.
      // Adding 3 * s->x before dividing makes it a page position. With the origin at (0,0) and the
      // corners above, C is (500,-288) and r is 578.
      const TPoint C{(n1b->x + n2->x + n3->x + 3 * s->x) / 3, (n1b->y + n2->y + n3->y + 3 * s->y) / 3};
      const std::int32_t r = rnd(std::hypot(double(s->x + n2->x - C.x), double(s->y + n2->y - C.y)));
      c->Ds_Start_path(C.x, C.y);
      c->Ds_Add_cercle_elem(r);
      c->Ds_Add_ce_chemin();
      c->Ds_Oublier_le_chemin();
    }
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The subtraction is done on unsigned 32-bit ticks before widening, so it stays right if the
  // counter wraps. The time includes the wait for the user's answer.
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoDegres, std::int64_t(GetTickCount() - debut),
                                                              TK_Afficher_le_temps);
}

void TDisque_window::Menu_Boite_magique_dessiner_une_regle_a_partir_dune_droite() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  bool mauvais = false;
  Tforme_dessin* s = droite_seule(*c, mauvais);
  if (s == nullptr) return;
  TestNode* n1 = s->elements->noeud(1);
  const double L = std::hypot(double(n1->x), double(n1->y));
  const double a = angle_radian(0, 0, n1->x, n1->y), b = a + std::numbers::pi / 2;
  // Adds one mark as a path of its own, starting at distance t along the segment and running l
  // units at a right angle to it. A null colour leaves the stroke colour unset.
  auto trait = [&](double t, double l, const std::uint32_t* couleur) {
    const double x0 = s->x + t * std::cos(a), y0 = s->y - t * std::sin(a);
    c->Ds_Start_path(x0, y0);
    c->Ds_Add_relative_ligne(x0 + l * std::cos(b), y0 - l * std::sin(b));
    if (couleur != nullptr) c->Ds_Set_stroke_color(*couleur);
    c->Ds_Add_ce_chemin();
  };
  if (unite_affichage == TCorrd_Pouce) {
    for (std::int32_t t = 0; t <= rnd(L); ++t) {
      // The largest step is tested first because multiples of 1440 are also multiples of 360 and
      // 180. A length of 2880 gives 3 long marks, 6 medium and 8 short.
      if (t % 1440 == 0) trait(t, 480, &kBleu);
      else if (t % 360 == 0) trait(t, 120, &kRouge);
      else if (t % 180 == 0) trait(t, 80, &kVert);
    }
  } else {
    const std::int32_t n = log_pouce_to_10mm(L);
    for (std::int32_t i = 0; i <= n; ++i) {
      // Each position is converted back from its whole index rather than summed, so rounding does
      // not build up along the ruler. With n = 250, long marks fall at 0, 100 and 200, and 23
      // short ones at the other multiples of 10.
      const double t = _10mm_to_log_pouce(i);
      if (i % 100 == 0) trait(t, 480, &kBleu);
      else if (i % 10 == 0) trait(t, 120, nullptr);
    }
  }
  c->Ds_Oublier_le_chemin();
  // The segment becomes the ruler's outline, 480 units high like the longest marks and on the same
  // side. From (2880,0) the added nodes are (2880,-480), (0,-480) and (0,0).
  s->elements->add_ligne(rnd(L * std::cos(a) + 480 * std::cos(b)), -rnd(L * std::sin(a) + 480 * std::sin(b)));
  s->elements->add_ligne(rnd(480 * std::cos(b)), -rnd(480 * std::sin(b)));
  s->elements->add_ligne(0, 0);
  s->calcul();
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoReglette, std::int64_t(GetTickCount() - debut),
                                                              TK_Afficher_le_temps);
}
