// Two selected closed paths walked along their flattened outlines:
// "Inclusion" traces their overlap, "Combinaison" the outline of the two
// taken together. Only the first point table of each path is used; the
// sources are left as they are and the result is selected.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/my_math.h"       // Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"   // rnd
#include "foundation/utile.h"         // idistance, point_egal
#include "foundation/wutil_system.h"  // bip
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kUndoInclusion = 1790;
constexpr std::int32_t kUndoIntersection = 1464;
// A combined outline never holds more nodes than this: its walk stops there.
constexpr std::int32_t kNoeudsAuPlus = 1000;

o_tabpt* premiere_table(Tforme_dessin* d) {
  o_listtabpt* l = d->get_listtabpt();
  if (l == nullptr || l->count() == 0) return nullptr;
  auto* t = dynamic_cast<o_tabpt*>(l->at_tab(0));
  return t != nullptr && t->tab != nullptr && t->Npt > 1 ? t : nullptr;
}

// The result path: node 0 at its start S, every further point a line node.
struct Ttrace {
  Tforme_dessin* d;
  T2DPOINT S;
  explicit Ttrace(T2DPOINT s) : d(new Tforme_dessin(s.x, s.y)), S(s) {}
  void ajouter(T2DPOINT p) { d->elements->add_ligne(p.x - S.x, p.y - S.y); }
  std::int32_t noeuds() const { return d->elements->count(); }
};

// Among points 0 .. Npt - 2, the nearest to q; the first wins a tie.
std::int32_t le_plus_proche(o_tabpt* t, T2DPOINT q) {
  std::int32_t meilleur = 0, distance = -1;
  for (std::int32_t k = 0; k < t->Npt - 1; ++k) {
    const std::int32_t d = idistance(t->tab[k].x, t->tab[k].y, q.x, q.y);
    if (distance < 0 || d < distance) meilleur = k, distance = d;
  }
  return meilleur;
}

bool dans_la_boite(T2DPOINT p, T2DPOINT a, T2DPOINT b) {
  return p.x >= std::min(a.x, b.x) - 1 && p.x <= std::max(a.x, b.x) + 1 && p.y >= std::min(a.y, b.y) - 1 &&
         p.y <= std::max(a.y, b.y) + 1;
}

// The end common to both commands: the traced path kept when it has more
// than one node, selected alone, with its timed step; then the redraw.
void finir(TDisque_window& w, TCalque& c, Ttrace& t, std::int32_t label, std::uint32_t debut) {
  if (t.noeuds() > 1) {
    t.d->calcul();
    c.metalist::insert(t.d);
    c.select_dernier();
    if (w.wmsg.col_dessin != nullptr)
      w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(label, std::int64_t(GetTickCount() - debut),
                                                                  TK_Afficher_le_temps);
  } else {
    delete t.d;
  }
  w.Invalidate();
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}

}  // namespace

void TDisque_window::Inclusion_polygon() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_actif();
  Tforme_dessin *A = nullptr, *B = nullptr;
  if (c == nullptr || !c->is_intersection_polygon(A, B)) return;
  o_tabpt* PA = premiere_table(A);
  o_tabpt* PB = premiere_table(B);
  if (PA == nullptr || PB == nullptr) {
    bip();
    return;
  }
  auto dans = [&](o_tabpt* t, T2DPOINT p) { return t->sur_3dpoint(p, A); };
  std::int32_t premier = -1;
  for (std::int32_t k = 0; k < PB->Npt - 1 && premier < 0; ++k)
    if (dans(PA, PB->tab[k])) premier = k;
  if (premier < 0) return;
  const T2DPOINT S = PB->tab[premier];
  Ttrace trace(S);
  std::int32_t j = le_plus_proche(PB, S);
  while (j < PB->Npt - 1 && dans(PA, PB->tab[j])) trace.ajouter(PB->tab[j++]);
  const T2DPOINT Q = PB->tab[std::min(j, PB->Npt - 2)];
  // Along A while it stays inside B: at most one full turn, so that an A
  // lying wholly inside B ends too.
  std::int32_t k = le_plus_proche(PA, Q);
  for (std::int32_t pas = 0; pas < PA->Npt - 1 && dans(PB, PA->tab[k]); ++pas) {
    trace.ajouter(PA->tab[k]);
    k = k + 1 == PA->Npt - 1 ? 0 : k + 1;
  }
  finir(*this, *c, trace, kUndoInclusion, debut);
}

void TDisque_window::Intersection_polygon() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_actif();
  Tforme_dessin *A = nullptr, *B = nullptr;
  if (c == nullptr || !c->is_intersection_polygon(A, B)) return;
  o_tabpt* T = premiere_table(A);
  o_tabpt* U = premiere_table(B);
  if (T == nullptr || U == nullptr) {
    bip();
    return;
  }
  auto dans = [&](o_tabpt* t, T2DPOINT p) { return t->sur_3dpoint(p, A); };
  auto swap_tab = [&] { std::swap(T, U); };
  if (dans(U, T->tab[0])) swap_tab();
  const T2DPOINT S = T->tab[0];
  Ttrace trace(S);
  std::int32_t n = 1;
  // Each step appends a node or crosses over; crossings found without a
  // node can repeat for ever on axis-parallel sides: the steps are bounded.
  for (std::int32_t pas = 0; pas < 4 * kNoeudsAuPlus; ++pas) {
    const T2DPOINT C = T->tab[n];
    const T2DPOINT P = n == 0 ? T->tab[T->Npt - 2] : T->tab[n - 1];
    if (!dans(U, C)) {
      if (trace.noeuds() > kNoeudsAuPlus - 1) break;
      trace.ajouter(C);
      ++n;
    } else {
      double a1 = 0, b1 = 0;
      Chercher_equation_coef_axplusb(P, C, a1, b1);
      std::int32_t croise = -1;
      for (std::int32_t m = 0; m < U->Npt - 1 && croise < 0; ++m) {
        const T2DPOINT E = U->tab[m], F = U->tab[m + 1];
        double a2 = 0, b2 = 0;
        Chercher_equation_coef_axplusb(E, F, a2, b2);
        bool calcule = false, par_intervalle = false;
        double X = 0, Y = 0;
        if (a1 == 0) {
          if (E.x < C.x && C.x < F.x) X = C.x, Y = rnd(a2 * X + b2), calcule = par_intervalle = true;
        } else if (a2 != 0) {
          if (a1 - a2 != 0) X = (b2 - b1) / (a1 - a2), Y = b1 + a1 * X, calcule = true;
        } else if (E.y < C.y && C.y < F.y) {
          Y = C.y, X = rnd((Y - b1) / a1), calcule = par_intervalle = true;
        }
        if (!calcule) continue;
        const T2DPOINT I{rnd(X), rnd(Y)};
        const bool dedans = dans_la_boite(I, P, C) && dans_la_boite(I, E, F);
        if (dedans) {
          trace.ajouter(I);
          croise = m;
        } else if (par_intervalle) {
          croise = m;
        }
      }
      if (croise < 0) break;
      n = croise + 1;
      swap_tab();
    }
    if (n == T->Npt - 1) n = 0;
    if (point_egal(C, S)) break;
  }
  trace.d->Add_poly();
  trace.d->calcul();
  finir(*this, *c, trace, kUndoIntersection, debut);
}
