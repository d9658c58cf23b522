// Joins of two selected paths and circles, and the bridges between two
// straight lines: a hop where one crosses the other, a connector dot on
// the crossing, and one line brought onto the other.
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "foundation/my_math.h"       // Single_Chercher_equation_coef_axplusb, projette_droite
#include "foundation/utile.h"         // angle_degree, angle_radian
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/win.h"       // GetKeyState
#include "view/cadre_de_construction.h"
#include "view/couleur_de_creation.h"  // couleur_du_bouton_gauche
#include "view/disque_window.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

// kUndoJoindre and kUndoCercles each serve two commands; kAideLignes is shared by the three
// commands on straight lines.
constexpr std::int32_t kAideLignes = 1141;
constexpr std::int32_t kUndoJoindre = 1345;
constexpr std::int32_t kUndoCercles = 1743;
constexpr std::int32_t kUndoPonter = 1586;
constexpr std::int32_t kUndoConnecteur = 1585;
constexpr std::int32_t kUndoAjuster = 1584;
constexpr std::int32_t kParalleles = 8353;  // "Les deux droites sont parallèles."


// Callers just return on null, as the beep has already told the user.
TCalque* calque_ou_bip(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) bip();
  return c;
}

// The help test first; then, like the joins, a beep without a layer.
TCalque* aide_puis_calque_ou_bip(TDisque_window& w, std::int32_t aide) {
  // Null from here means the help test took the command, so there is no beep. A negative number
  // skips the test, which the second pass of Relier_deux_lignes relies on.
  if (aide >= 0 && w.is_aide_context(std::uint16_t(aide))) return nullptr;
  return calque_ou_bip(w);
}

// A path with a node 1: a straight line for the bridges.
Tforme_dessin* ligne(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  // Callers read node 1 without testing it again. Later nodes are not looked at, so a longer path
  // is treated as the line through its first segment.
  if (!Est_exactement<Tforme_dessin>(d) || d->elements->noeud(1) == nullptr) return nullptr;
  return d;
}

// Both elements distinct paths of the exact class.
bool deux_chemins(TCalque& c, Tforme_dessin*& premier, Tforme_dessin*& dernier) {
  // Both pointers are set even when the answer is false, so callers must look at the answer first.
  // With a single element selected, first and last are the same and the test fails.
  premier = dynamic_cast<Tforme_dessin*>(c.first_selection());
  dernier = dynamic_cast<Tforme_dessin*>(c.last_selection());
  return Est_exactement<Tforme_dessin>(premier) && Est_exactement<Tforme_dessin>(dernier) && premier != dernier;
}

std::int32_t degres_arrondis(const TestNode* n) { return rnd(angle_degree(0, 0, n->x, n->y)); }

// X and Y are set just for trouve; the other two values leave them as the caller had them.
enum class Tcroisement { paralleles, aucun, trouve };

// The crossing of the infinite lines of L1 and L2. `exact_connecteur`: the
// connector's reading, Y from the unrounded X of the general case.
Tcroisement croisement(Tforme_dessin* L1, Tforme_dessin* L2, bool exact_connecteur, double& X, double& Y) {
  const TestNode* n1 = L1->elements->noeud(1);
  const TestNode* n2 = L2->elements->noeud(1);
  // Directions are compared in whole degrees, so lines at 30.2 and 30.4 count as parallel. A
  // difference of 180 is the same direction drawn the other way.
  const std::int32_t e = std::abs(degres_arrondis(n1) - degres_arrondis(n2));
  if (e == 0 || e == 180) return Tcroisement::paralleles;
  const double x1 = L1->x, y1 = L1->y, x2 = L2->x, y2 = L2->y;
  const double dx1 = n1->x, dy1 = n1->y, dx2 = n2->x, dy2 = n2->y;
  // A vertical line has no equation y = ax + b, so a vertical crossing a horizontal is answered
  // directly from the two positions.
  if (dx1 == 0 && dy2 == 0) {
    X = x1;
    Y = y2;
    return Tcroisement::trouve;
  }
  if (dy1 == 0 && dx2 == 0) {
    X = x2;
    Y = y1;
    return Tcroisement::trouve;
  }
  float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  Single_Chercher_equation_coef_axplusb(float(x1), float(y1), float(x1 + dx1), float(y1 + dy1), a1, b1);
  Single_Chercher_equation_coef_axplusb(float(x2), float(y2), float(x2 + dx2), float(y2 + dy2), a2, b2);
  constexpr double eps = 1e-10;
  // A slope close to zero has two readings: with dy1 at 0 the line is horizontal and Y is known,
  // otherwise it is handled as vertical and X is known. The other line's equation gives the
  // missing coordinate.
  if (std::abs(a1) <= eps) {
    if (dy1 == 0) {
      Y = y1;
      X = rnd((Y - b2) / a2);
    } else {
      X = x1;
      Y = rnd(X * a2 + b2);
    }
  } else if (std::abs(a2) <= eps) {
    if (dy2 == 0) {
      Y = y2;
      X = rnd((Y - b1) / a1);
    } else {
      X = x2;
      Y = rnd(X * a1 + b1);
    }
  } else {
    // Equal slopes can still get past the test in degrees; the division below would then be by
    // zero.
    if (double(a1) - double(a2) == 0) return Tcroisement::aucun;
    // From a1 x + b1 = a2 x + b2. With y = x and y = -x + 200 this gives 200 / 2 = 100.
    const double q = (double(b2) - b1) / (double(a1) - a2);
    X = exact_connecteur ? q : rnd(q);
    // Rounding X first shifts Y on steep lines: with q = 10.4, a1 = 3 and b1 = 0, the exact
    // reading gives 31.2 and the rounded one 30.
    Y = exact_connecteur ? q * a1 + b1 : rnd(X * a1 + b1);
  }
  return Tcroisement::trouve;
}

}  // namespace

// Moves the nodes of the first selected path to the end of the last selected one, then deletes the
// first. The surviving path keeps its position and its own nodes.
void TDisque_window::Relier_deux_chemin_de_dessin() {
  const std::uint32_t debut = GetTickCount();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  TForme* F = c->first_selection();
  TForme* L = c->last_selection();
  auto* f = dynamic_cast<Tforme_dessin*>(F);
  auto* l = dynamic_cast<Tforme_dessin*>(L);
  if (F == nullptr || L == nullptr || F == L || f == nullptr || l == nullptr) {
    bip();
    return;
  }
  // Converts offsets from one path's origin to the other's. With f at 500 and l at 200, a node at
  // 40 becomes 340, and both mean 540 on the layer.
  const std::int32_t dx = f->x - l->x, dy = f->y - l->y;
  for (std::int32_t i = 0; i < f->elements->count(); ++i) {
    TestNode* n = f->elements->noeud(i);
    if (n == nullptr) continue;
    // A starting point becomes a line node, which draws the link between the two paths; copied as
    // it was, it would start a separate piece.
    if (typeid(*n) == typeid(pointNode)) {
      l->elements->insert(new ligneNode(n->x + dx, n->y + dy));
    } else {
      auto* copie = static_cast<TestNode*>(n->Clone());
      copie->x = n->x + dx;
      copie->y = n->y + dy;
      l->elements->insert(copie);
    }
  }
  c->vide_selection();
  c->free_item(f);
  // The index is looked up after the deletion, which may have moved l down by one.
  c->Ajoute_un_index(c->IndexOf(l));
  l->calcul();
  Invalidate();
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoJoindre, std::int64_t(GetTickCount() - debut),
                                                              TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Joindre_deux_chemins() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin *f = nullptr, *l = nullptr;
  // The two pointers serve for the check alone; the layer's join works from its own selection.
  if (!deux_chemins(*c, f, l)) return;
  c->Joindre_deux_chemin(hwindow);
  Redraw(kUndoJoindre);
}

void TDisque_window::Joindre_deux_cercles() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin *f = nullptr, *l = nullptr;
  if (!deux_chemins(*c, f, l) || !f->is_un_cercle() || !l->is_un_cercle()) return;
  c->Joindre_deux_cercles(hwindow, true);
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action(kUndoCercles, TK_Pas_d_indication_du_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Joindre_deux_diametres() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin *f = nullptr, *l = nullptr;
  if (!deux_chemins(*c, f, l)) return;
  // Discs are accepted here as well as circles. The false passed to the layer is what sets this
  // command apart from Joindre_deux_cercles.
  if (!(f->is_un_cercle() || f->is_un_disque()) || !(l->is_un_cercle() || l->is_un_disque())) return;
  c->Joindre_deux_cercles(hwindow, false);
  Redraw(kUndoCercles);
}

void TDisque_window::Ponter_deux_lignes() {
  TCalque* c = aide_puis_calque_ou_bip(*this, kAideLignes);
  if (c == nullptr) return;
  // The order of selection matters: the line selected first is L2, the one that receives the hop,
  // and the last one stays as it is.
  Tforme_dessin* L1 = ligne(c->last_selection());
  Tforme_dessin* L2 = ligne(c->first_selection());
  if (L1 == nullptr || L2 == nullptr || L1 == L2) return;
  double X = 0, Y = 0;
  const Tcroisement r = croisement(L1, L2, false, X, Y);
  if (r == Tcroisement::paralleles) {
    MessageBox(hwindow, kParalleles, kBoiteErreur);
    return;
  }
  if (r == Tcroisement::aucun) return;
  const TestNode* n2 = L2->elements->noeud(1);
  const double t = angle_radian(0, 0, n2->x, n2->y);
  // Unit vector along L2; the sine is negated because ordinates grow downwards.
  const double ux = std::cos(t), uy = -std::sin(t);
  // The hop starts 100 before the crossing and ends 100 after it. For a line from (0, 0) to (1000,
  // 0) crossed at 400, the nodes become 300 as a line, 500 as an arc, then the old end at 1000.
  L2->elements->atinsert(1, new ligneNode(rnd(X - 100 * ux - L2->x), rnd(Y - 100 * uy - L2->y)));
  L2->elements->atinsert(2, new bombicerclenode(rnd(X + 100 * ux - L2->x), rnd(Y + 100 * uy - L2->y)));
  L2->calcul();
  Redraw(kUndoPonter);
}

void TDisque_window::Connecter_deux_lignes() {
  TCalque* c = aide_puis_calque_ou_bip(*this, kAideLignes);
  if (c == nullptr) return;
  Tforme_dessin* L1 = ligne(c->last_selection());
  Tforme_dessin* L2 = ligne(c->first_selection());
  if (L1 == nullptr || L2 == nullptr || L1 == L2) return;
  double X = 0, Y = 0;
  const Tcroisement r = croisement(L1, L2, true, X, Y);
  if (r == Tcroisement::paralleles) {
    MessageBox(hwindow, kParalleles, kBoiteErreur);
    return;
  }
  // With no crossing, nothing is drawn or recorded, but the window and the selection are still
  // refreshed.
  if (r == Tcroisement::trouve) {
    c->Ds_add_cercle(rnd(X), rnd(Y), 100, true, couleur_du_bouton_gauche);
    c->Ds_add_un_nom("Connecteur");
    c->Ds_Oublier_le_chemin();
    Redraw(kUndoConnecteur);
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

// Brings R onto the infinite line through Q by moving the end of R that is nearer to it; Q stays
// put. The second pass swaps the roles.
void TDisque_window::Relier_deux_lignes(bool seconde_passe) {
  TCalque* c = aide_puis_calque_ou_bip(*this, seconde_passe ? -1 : kAideLignes);
  if (c == nullptr) return;
  Tforme_dessin* Q = ligne(seconde_passe ? c->first_selection() : c->last_selection());
  Tforme_dessin* R = ligne(seconde_passe ? c->last_selection() : c->first_selection());
  if (Q == nullptr || R == nullptr || Q == R) return;
  TestNode* rn = R->elements->noeud(1);
  const TestNode* qn = Q->elements->noeud(1);
  const Point2D R0{double(R->x), double(R->y)}, R1{double(R->x + rn->x), double(R->y + rn->y)};
  const Point2D Q0{double(Q->x), double(Q->y)}, Q1{double(Q->x + qn->x), double(Q->y + qn->y)};
  Point2D p0{}, p1{};
  if (!projette_droite(R0, Q0, Q1, p0) || !projette_droite(R1, Q0, Q1, p1)) return;
  const float d0 = single_distance(float(R0.x), float(R0.y), float(p0.x), float(p0.y));
  const float d1 = single_distance(float(R1.x), float(R1.y), float(p1.x), float(p1.y));
  // The start is nearer, so it moves, and node 1 is corrected by the opposite amount to keep the
  // far end in place: a start going from 0 to 20 turns an offset of 100 into 80. On a tie the
  // other branch moves the end.
  if (d1 > d0) {
    rn->x -= rnd(p0.x - R0.x);
    rn->y -= rnd(p0.y - R0.y);
    R->x = rnd(p0.x);
    R->y = rnd(p0.y);
  } else {
    rn->x = rnd(p1.x - R0.x);
    rn->y = rnd(p1.y - R0.y);
  }
  R->calcul();
  // The second pass stops here, so the outer call redraws and records once for both lines.
  if (seconde_passe) return;
  // With the left Ctrl key down, Q is then adjusted to R as already moved. The inner call returns
  // before this test, so there is no further recursion.
  if (GetKeyState(VK_LCONTROL) < 0) Relier_deux_lignes(true);
  Redraw(kUndoAjuster);
  Selection_changer(true, T_afficher, T_Set_dirty);
}
