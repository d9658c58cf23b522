// What the selection tool finds under the pointer among the selected paths
// of a collection: the place of a dimension (the yellow dot) and the
// straight segment that carries the line markers; and the layer of a
// multi-layer pick.

#include <cmath>
#include <cstdint>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/my_math.h"   // projette_droite
#include "foundation/utile.h"     // millieu_2pt, angle_radian
#include "model/calque.h"         // TCalque
#include "model/col_dessin.h"     // tcol_dessin_main
#include "model/col_plan.h"       // tcol_plan
#include "model/font_ob2.h"       // elementlist, ligneNode
#include "model/noeuds_chemin.h"  // TestNode, QuarteNode, QuartiNode
#include "model/selection_list.h" // tcol_select
#include "model/tforme_dessin.h"  // Tforme_dessin

namespace {

// The selected element of entry k when it is exactly a path shape.
Tforme_dessin* chemin_de_l_entree(tcol_dessin_main& c, std::int32_t k) {
  // Gives null for a missing entry, a missing element or another class, and the callers skip that
  // entry. The class test must stay ahead of the static_cast, which checks nothing itself.
  const tindex* e = c.col_select->At(k);
  if (e == nullptr) return nullptr;
  TForme* f = c.formindex(e);
  if (f == nullptr || !f->Est_de_la_classe("Tforme_dessin")) return nullptr;
  return static_cast<Tforme_dessin*>(f);
}

// The subtraction is made in double, so two far apart coordinates cannot overflow a 32-bit integer
// before hypot.
std::int32_t distance_arrondie(T2DPOINT a, T2DPOINT b) {
  return std::int32_t(std::nearbyint(std::hypot(double(a.x) - b.x, double(a.y) - b.y)));
}

}  // namespace

// Compares the candidates of all selected paths through one shared best, so the nearest wins
// whatever its shape or kind. The outputs are written as candidates are met, and may have changed
// even when the answer is false: read them only after true.
bool tcol_dessin_main::sur_cotation_souris(T2DPOINT p, T2DPOINT& milieu, T2DPOINT& p1, T2DPOINT& p2,
                                           TKind_of_Cotation& genre, Tforme_dessin*& forme, std::int32_t& i1,
                                           std::int32_t& i2) {
  if (col_select == nullptr || col_select->Count() == 0) return false;
  std::int32_t best = 2147483647;
  for (std::int32_t k = 0; k < col_select->Count(); ++k) {
    Tforme_dessin* f = chemin_de_l_entree(*this, k);
    // A shape whose cotation already has a debut or a fin is passed over.
    if (f == nullptr || f->cotation.debut != 0 || f->cotation.fin != 0) continue;
    elementlist* el = f->Get_elements();
    if (el == nullptr) continue;
    const T2DPOINT o{f->x, f->y};
    auto absolu = [&](const TestNode* n) { return T2DPOINT{o.x + n->x, o.y + n->y}; };
    // The kinds are tested in order and the first that answers yes decides how the shape is
    // searched; the later branches are not tried for it.
    if (f->is_avec_des_lignes()) {
      for (std::int32_t i = 1; i < el->count(); ++i) {
        TestNode* n = el->noeud(i);
        TestNode* avant = el->noeud(i - 1);
        if (n == nullptr || avant == nullptr || dynamic_cast<ligneNode*>(n) == nullptr) continue;
        const T2DPOINT A = absolu(avant), B = absolu(n);
        T2DPOINT M;
        millieu_2pt(A, B, &M);
        const std::int32_t d = distance_arrondie(M, p);
        // At equal distance the later segment wins, because of >=. A segment of no length is
        // refused before best changes, so it cannot hide a real one.
        if (best >= d && (A.x != B.x || A.y != B.y)) {
          best = d;
          milieu = M;
          p1 = A;
          p2 = B;
          genre = KOC_Segment;
          forme = f;
          i1 = i - 1;
          i2 = i;
        }
      }
    } else if (f->is_un_cercle()) {
      // The pointer is compared with the circle's centre, while the dot goes halfway along the
      // radius to node 1. For a node at (300, -400) from the centre, r is 500, the dot is at (150,
      // -200), p1 at (300, -400) and p2 opposite at (-300, 400).
      const std::int32_t d = distance_arrondie(o, p);
      TestNode* n1 = el->noeud(1);
      if (d <= best && n1 != nullptr) {
        const double r = std::nearbyint(std::hypot(double(n1->x), double(n1->y)));
        const double a = angle_radian(0, 0, n1->x, n1->y);
        auto au = [&](double ang, double ray) {
          return T2DPOINT{o.x + std::int32_t(std::nearbyint(std::cos(ang) * ray)),
                          o.y + std::int32_t(std::nearbyint(-std::sin(ang) * ray))};
        };
        milieu = au(a, r / 2);
        p1 = au(a, r);
        p2 = au(a + M_PI, r);
        genre = KOC_cercle;
        best = d;
        forme = f;
        i1 = 0;
        i2 = 1;
      }
    } else if (f->is_un_diametre()) {
      // Here the distance is the shape's own idistance to the pointer, not the distance to the
      // dot, which is the middle of the line from the origin to node 1.
      const std::int32_t d = f->idistance(p.x, p.y);
      TestNode* n1 = el->noeud(1);
      if (d <= best && n1 != nullptr) {
        milieu = T2DPOINT{o.x + n1->x / 2, o.y + n1->y / 2};
        p1 = o;
        p2 = T2DPOINT{o.x + n1->x, o.y + n1->y};
        genre = KOC_Diametre;
        best = d;
        forme = f;
        i1 = 0;
        i2 = 1;
      }
    } else if (f->is_avec_des_cercle_ou_des_arc()) {
      for (std::int32_t i = 1; i < el->count(); ++i) {
        TestNode* n = el->noeud(i);
        TestNode* avant = el->noeud(i - 1);
        if (n == nullptr || avant == nullptr) continue;
        const bool quarte = dynamic_cast<QuarteNode*>(n) != nullptr;
        const bool quarti = dynamic_cast<QuartiNode*>(n) != nullptr;
        if (!quarte && !quarti) continue;
        const T2DPOINT A = absolu(avant), B = absolu(n);
        T2DPOINT M;
        millieu_2pt(A, B, &M);
        const std::int32_t d = distance_arrondie(M, p);
        if (best < d) continue;
        best = d;
        if (A.x == B.x || A.y == B.y) continue;
        // The way from A to B, right or left and down or up, tells which quarter is drawn; y grows
        // downwards. QuartiNode takes the opposite quarter from QuarteNode for the same two
        // points, so its kinds and corner order are swapped. From (0, 0) to (100, 100), a
        // QuarteNode gives KOC_QUART_NE with p1 = (0, 100), a QuartiNode KOC_QUART_SO with p1 =
        // (100, 0).
        const bool droite = B.x > A.x, bas = B.y > A.y;
        // The two corners of the quarter's box: (A.x, B.y) and (B.x, A.y).
        const T2DPOINT c1{A.x, B.y}, c2{B.x, A.y};
        bool premier_c1;
        if (quarte) {
          genre = droite ? (bas ? KOC_QUART_NE : KOC_QUART_NO) : (bas ? KOC_QUART_SE : KOC_QUART_SO);
          premier_c1 = droite == bas;
        } else {
          genre = droite ? (bas ? KOC_QUART_SO : KOC_QUART_SE) : (bas ? KOC_QUART_NO : KOC_QUART_NE);
          premier_c1 = droite != bas;
        }
        p1 = premier_c1 ? c1 : c2;
        p2 = premier_c1 ? c2 : c1;
        milieu = M;
        forme = f;
      }
    }
  }
  // The limit is strict, in drawing units. With no candidate, best still holds its starting
  // maximum and the answer is false.
  return best < 888;
}

// Only shapes that une_ligne accepts are looked at, through their nodes 0 and 1. p1, p2 and forme
// are set together, just before true is returned; on false, forme is null and the points are
// untouched.
bool tcol_dessin_main::is_sur_un_segment_de_droite(TPoint p, TPoint& p1, TPoint& p2, Tforme_dessin*& forme) {
  forme = nullptr;
  if (col_select == nullptr || col_select->Count() == 0) return false;
  double best = 1e38;
  for (std::int32_t k = 0; k < col_select->Count(); ++k) {
    Tforme_dessin* f = chemin_de_l_entree(*this, k);
    if (f == nullptr || !f->une_ligne()) continue;
    TestNode* a = f->Get_elements()->noeud(0);
    TestNode* b = f->Get_elements()->noeud(1);
    if (a == nullptr || b == nullptr) continue;
    const TPoint A{f->x + a->x, f->y + a->y}, B{f->x + b->x, f->y + b->y};
    if (A.x == B.x && A.y == B.y) continue;
    Point2D pied;
    if (!projette_droite(Point2D{double(p.x), double(p.y)}, Point2D{double(A.x), double(A.y)},
                         Point2D{double(B.x), double(B.y)}, pied))
      continue;
    const double d = std::hypot(std::nearbyint(pied.x) - p.x, std::nearbyint(pied.y) - p.y);
    // The distance sets no limit here, as any finite d is below 1e38: a segment is kept or passed
    // over by the answer of projette_droite.
    if (d < best) {
      p1 = A;
      p2 = B;
      forme = f;
      return true;  // the first straight segment of the selection wins
    }
  }
  return false;
}

// Forwards to the active layer; without one the answer is false and no output is touched.
bool tcol_plan::sur_cotation_souris(T2DPOINT p, T2DPOINT& milieu, T2DPOINT& p1, T2DPOINT& p2,
                                    TKind_of_Cotation& genre, Tforme_dessin*& forme, std::int32_t& i1,
                                    std::int32_t& i2) {
  TCalque* c = calque_actif();
  return c != nullptr && c->sur_cotation_souris(p, milieu, p1, p2, genre, forme, i1, i2);
}

bool tcol_plan::is_sur_un_segment_de_droite(TPoint p, TPoint& p1, TPoint& p2, Tforme_dessin*& forme) {
  // Cleared before the layer is looked up, so the caller finds null even when there is no active
  // layer.
  forme = nullptr;
  TCalque* c = calque_actif();
  return c != nullptr && c->is_sur_un_segment_de_droite(p, p1, p2, forme);
}

// Returns the index of the first layer hit, searching from layer 0 up, and the element's place in
// it. Without a hit both are -1.
std::int32_t tcol_plan::is_selection_multicalque(const TPoint& p, std::int32_t& position) {
  position = -1;
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i) {
    TCalque* c = calque(i);
    if (c == nullptr) continue;
    std::int32_t index = -1;
    if (c->is_selection_calque(p, index)) {
      // In a layer of 10 elements, index 9 becomes position 0 and index 0 becomes 9.
      position = c->count() - 1 - index;  // counted from the top
      return i;
    }
  }
  return -1;
}

// With tous_les_calques the two-argument overload searches every visible layer. Otherwise only the
// active one is tried, and a missing or hidden active layer returns before any selection is
// cleared.
bool tcol_plan::is_selection(const TPoint& p, bool add, bool tous_les_calques) {
  if (tous_les_calques) return is_selection(p, add);
  TCalque* c = calque_actif();
  if (c == nullptr || c->visible == 0) return false;
  try {
    // A pick without Shift starts a new selection, also when it hits nothing:
    // a click on empty paper clears the selection.
    if (!add) vide_toutes_les_selections();
    // The first call only tells whether the layer is hit. The selection itself is made by the
    // second, whose qualified name picks the version of tcol_dessin_main.
    std::int32_t touche = -1;
    if (!c->is_selection_calque(p, touche)) return false;
    c->tcol_dessin_main::is_selection(p, add);
    return true;
  } catch (...) {
    // A pick that failed selects nothing; the failure is reported with its
    // cause rather than passed off as a click on empty paper.
    Signaler_l_echec("Sélection au point cliqué sur le calque « " + c->nom + " »");
    return false;
  }
}
