// Two straight segments: cut at their crossing into four pieces, prolonged
// until they meet (or the strokes of one polyline joined at their
// meeting points), and the two segments on top of the layer selected.
#include <cmath>
#include <cstdint>

#include "foundation/my_math.h"       // Lines_Intersect, Single_Chercher_equation_coef_axplusb, projette_droite
#include "foundation/pascal_math.h"   // rnd
#include "foundation/utile.h"         // angle_degree
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"

namespace {

// Reshapes straight segments of the active layer at the points where their lines meet. The
// two-segment commands take the first and last selected elements, check that each has two nodes,
// read the ends as absolute positions, then write moved nodes back relative to the element's
// origin and call calcul(). A single selected polyline instead gets a new path built through the
// layer's Ds_ calls. The last command only changes the selection.
constexpr std::int32_t kUndoCouper = 1776;
constexpr std::int32_t kUndoProlonger = 1895;
constexpr std::int32_t kChaineDeuxSegments = 8926;
constexpr std::int32_t kChaineParalleles = 9030;

// Gives null for a failed cast, a type refused by Est_exactement or a node count other than 2, so
// one null test covers the use of nodes 0 and 1.
Tforme_dessin* segment_de_deux_noeuds(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return Est_exactement<Tforme_dessin>(d) && d->elements->count() == 2 ? d : nullptr;
}

TPoint bout(Tforme_dessin* d, std::int32_t k) {
  TestNode* n = d->elements->noeud(k);
  return {d->x + n->x, d->y + n->y};
}

// Inverse of bout: with d->x = 100, moving to p.x = 130 stores 30. The caller must run calcul()
// afterwards.
void vers(Tforme_dessin* d, std::int32_t k, TPoint p) {
  TestNode* n = d->elements->noeud(k);
  n->x = p.x - d->x;
  n->y = p.y - d->y;
}

struct Tdroite {
  float a = 0, b = 0;
};
Tdroite droite(TPoint p, TPoint q) {
  Tdroite d;
  Single_Chercher_equation_coef_axplusb(float(p.x), float(p.y), float(q.x), float(q.y), d.a, d.b);
  return d;
}
// Solves a1*X + b1 = a2*X + b2, so the slopes must differ or the division is by zero. For y = 2x +
// 1 and y = -x + 7, X = (7 - 1) / (2 + 1) = 2 and Y = 7 - 2 = 5.
TPoint croisement(Tdroite d1, Tdroite d2) {
  const double X = (double(d2.b) - d1.b) / (double(d1.a) - d2.a);
  const double Y = d2.b + double(d2.a) * X;
  return {rnd(X), rnd(Y)};
}

// Both 90 and 270 count, so the order of the two ends does not matter.
bool vertical(TPoint p, TPoint q) {
  const double a = angle_degree(p.x, p.y, q.x, q.y);
  return std::fabs(a - 90) < 1e-9 || std::fabs(a - 270) < 1e-9;
}

}  // namespace

void TDisque_window::Couper_ces_deux_segments_de_droite() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  Tforme_dessin* F = segment_de_deux_noeuds(c->first_selection());
  Tforme_dessin* L = segment_de_deux_noeuds(c->last_selection());
  // With one element selected, first and last are the same pointer; F != L keeps it from being cut
  // against itself.
  if (F != nullptr && L != nullptr && F != L) {
    const TPoint f0 = bout(F, 0), f1 = bout(F, 1), l0 = bout(L, 0), l1 = bout(L, 1);
    std::int32_t x = 0, y = 0;
    if (Lines_Intersect(f0.x, f0.y, f1.x, f1.y, l0.x, l0.y, l1.x, l1.y, x, y) == GI_Intersect) {
      // The new pieces run from the crossing to the old far ends, copied before vers() moves node
      // 1. If (0,0)-(100,100) is cut at (50,50), F keeps (0,0)-(50,50) and a new piece goes on to
      // (100,100).
      for (TPoint fin : {f1, l1}) {
        auto* morceau = new Tforme_dessin(x, y);
        morceau->elements->add_ligne(fin.x - x, fin.y - y);
        morceau->epaisseur = F->epaisseur;
        morceau->calcul();
        c->metalist::insert(morceau);
      }
      vers(F, 1, {x, y});
      vers(L, 1, {x, y});
      L->epaisseur = F->epaisseur;
      F->calcul();
      L->calcul();
    }
  }
  Redraw(kUndoCouper);
}

void TDisque_window::Menu_Boite_magique_prolonger_deux_droites() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  if (c->count_sel() == 1) {
    Prolonger_les_traits_d_une_polyligne(*c);
    return;
  }
  Tforme_dessin* Q = c->count_sel() == 2 ? segment_de_deux_noeuds(c->last_selection()) : nullptr;
  Tforme_dessin* R = c->count_sel() == 2 ? segment_de_deux_noeuds(c->first_selection()) : nullptr;
  if (Q == nullptr || R == nullptr || Q == R) {
    MessageBox(hwindow, kChaineDeuxSegments, kBoiteErreur);
    return;
  }
  const TPoint q0 = bout(Q, 0), q1 = bout(Q, 1), r0 = bout(R, 0), r1 = bout(R, 1);
  const Tdroite dq = droite(q0, q1), dr = droite(r0, r1);
  TPoint I{0, 0};
  if (dq.a == 0 && dr.a == 0) {
    Point2D P{}, A{}, B{}, J{};
    // Two zero slopes still leave vertical or horizontal open, so the angle decides. Projecting a
    // point of the horizontal segment onto the vertical one gives the crossing: x = 300 and y = 50
    // meet at (300, 50).
    if (vertical(r0, r1)) {
      P = {double(q0.x), double(q0.y)}, A = {double(r0.x), double(r0.y)}, B = {double(r1.x), double(r1.y)};
    } else if (vertical(q0, q1)) {
      P = {double(r0.x), double(r0.y)}, A = {double(q0.x), double(q0.y)}, B = {double(q1.x), double(q1.y)};
    } else {
      return;  // two horizontal segments never meet
    }
    if (!projette_droite(P, A, B, J)) return;
    I = {rnd(J.x), rnd(J.y)};
  } else if (dq.a == dr.a) {
    MessageBox(hwindow, kChaineParalleles, kBoiteErreur);
    return;
  } else {
    I = croisement(dq, dr);
  }
  // Nothing was changed before this point, so the early returns leave both segments as they were.
  // Node 0 stays fixed and node 1 moves.
  vers(Q, 1, I);
  vers(R, 1, I);
  Q->calcul();
  R->calcul();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Redraw(kUndoProlonger);
}

void TDisque_window::Prolonger_les_traits_d_une_polyligne(TCalque& c) {
  auto* d = dynamic_cast<Tforme_dessin*>(c.first_selection());
  if (!Est_exactement<Tforme_dessin>(d) || d->elements->count() < 4) {
    bip();
    return;
  }
  const std::int32_t n = d->elements->count();
  auto noeud = [&](std::int32_t k) {
    TestNode* p = d->elements->noeud(k);
    return TPoint{p->x, p->y};
  };
  c.Ds_Oublier_le_chemin();
  bool commence = false;
  for (std::int32_t i = 0; i <= n / 4; ++i) {
    const std::int32_t k = 2 * i;
    // Strokes are the node pairs 0-1, 2-3 and so on; with 4 nodes, i = 1 would need node 5 and is
    // skipped.
    if (k + 3 >= n) continue;
    const Tdroite A = droite(noeud(k), noeud(k + 1)), B = droite(noeud(k + 2), noeud(k + 3));
    if (A.a == B.a) {
      MessageBox(hwindow, kChaineParalleles, kBoiteErreur);
      // The first pair starts the new path: without it the later lines
      // would have no path to go to, and nothing is built.
      if (i == 0) break;
      continue;
    }
    const TPoint I = croisement(A, B);
    if (i == 0) {
      c.Ds_Start_path(d->x + noeud(k).x, d->y + noeud(k).y);
      commence = true;
    }
    const TPoint debut = noeud(0);
    c.Ds_Add_ligne(I.x - debut.x, I.y - debut.y);
    c.Ds_Add_ligne(noeud(k + 3).x - debut.x, noeud(k + 3).y - debut.y);
  }
  if (commence && c.Ds_chemin() != nullptr && c.Ds_chemin()->elements->count() > 1) c.Ds_Add_ce_chemin();
  c.Ds_Oublier_le_chemin();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Redraw(kUndoProlonger);
}

void TDisque_window::Menu_boite_magique_Selectionner_les_deux_dernieres_lignes() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  if (c->count() > 1) {
    Set_dirty();
    c->vide_selection();
    c->Ajoute_un_index(c->count() - 1);
    c->Ajoute_un_index(c->count() - 2);
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
}
