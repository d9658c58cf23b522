// The scissors tool: hover test, the cut of a closed or open path, and the
// undo step of each cut.

#include "view/outil_ciseaux.h"

#include <memory>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist, TestNode, pointNode
#include "model/tforme_dessin.h"
#include "platform/win/win.h"  // MessageBeep, InvalidateRect
#include "view/fenetre_des_calques.h"  // Remplir_la_fenetre_des_calques

namespace {

Tforme_dessin* forme_coupable(twmsg& ev) {
  if (ev.col_dessin == nullptr) return nullptr;
  TCalque* c = ev.col_dessin->calque_actif();
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  // Only the general path shape itself: its kin keep their own paths.
  if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) return nullptr;
  return static_cast<Tforme_dessin*>(f);
}

// The node under the event point, as its index in the path; -1: none.
std::int32_t noeud_sous(Tforme_dessin* f, const TPoint& p) {
  elementlist* l = f->Get_elements();
  TestNode* n = l->Sur_lequel(TPoint{p.x - f->x, p.y - f->y});
  return n != nullptr ? l->IndexOf(n) : -1;
}

// Moves the node at index i of `de` to the end of `vers`, less (dx, dy).
void deplacer(elementlist* de, std::int32_t i, elementlist* vers, std::int32_t dx, std::int32_t dy) {
  auto* n = dynamic_cast<TestNode*>(de->at(i));
  if (n == nullptr) return;
  auto* copie = static_cast<TestNode*>(n->Clone());
  copie->deplace(-dx, -dy);
  vers->insert(copie);
}

}  // namespace

bool Toutil_Ciseaux::Coupe_permise(bool fermee, std::int32_t i, std::int32_t n) {
  if (i < 0) return false;
  return fermee || (0 < i && i < n - 1 && n >= 3);
}

void Toutil_Ciseaux::move(twmsg& ev) {
  const tsur s = sur_select(ev);
  bool permise = false;
  if (s == TSur_point_ligne) {
    if (Tforme_dessin* f = forme_coupable(ev)) {
      const std::int32_t i = noeud_sous(f, ev.point);
      permise = Coupe_permise(f->is_fermer(), i, f->Get_elements()->count());
    }
  }
  if (permise) {
    depla = TSur_point_ligne;
    curseur_de_la_classe(ev.receiver, "CURSOR_CISEAUX");
  } else if (depla == TSur_point_ligne) {
    depla = TSur_rien;
    curseur_de_la_classe(ev.receiver, nullptr);
  }
}

bool Toutil_Ciseaux::Couper(Tforme_dessin* f, std::int32_t i, Tforme_dessin** nouvelle) {
  if (nouvelle != nullptr) *nouvelle = nullptr;
  elementlist* l = f->Get_elements();
  const std::int32_t n = l->count();
  auto* coupe = dynamic_cast<TestNode*>(l->at(i));
  if (coupe == nullptr) return false;
  const std::int32_t cx = coupe->x, cy = coupe->y;
  if (f->is_fermer()) {
    if (i == n - 2) {
      f->ouvrir_dessin(-1);
      return true;
    }
    // The outline now starts and ends at the cut node and runs once round
    // in the old direction.
    auto chemin = std::make_unique<elementlist>();
    chemin->add_point_zero();
    for (std::int32_t k = i + 1; k <= n - 2; ++k) deplacer(l, k, chemin.get(), cx, cy);
    for (std::int32_t k = 1; k <= i; ++k) deplacer(l, k, chemin.get(), cx, cy);
    f->x += cx;
    f->y += cy;
    f->elements = std::move(chemin);
    f->calcul();
    return true;
  }
  if (i <= 0 || i >= n - 1) return false;
  // The second part keeps the shape's style: a clone given a new path.
  auto* suite = static_cast<Tforme_dessin*>(f->Clone());
  suite->x = f->x + cx;
  suite->y = f->y + cy;
  suite->elements = std::make_unique<elementlist>();
  suite->Get_elements()->add_point_zero();
  for (std::int32_t k = i + 1; k <= n - 1; ++k) deplacer(l, k, suite->Get_elements(), cx, cy);
  while (l->count() > i + 1) l->atfree(l->count() - 1);
  f->calcul();
  suite->calcul();
  if (nouvelle != nullptr) *nouvelle = suite;
  return true;
}

void Toutil_Ciseaux::up(twmsg& ev) {
  TOutils::up(ev);
  tcol_plan* d = ev.col_dessin;
  if (d == nullptr) return;
  bool coupe = false;
  if (depla != TSur_point_ligne) {
    // The layer hit is the active one now (another one with the search in
    // every layer): the open layer window's list shows it.
    if (d->is_selection(ev.point, false)) Remplir_la_fenetre_des_calques();
    paint_sel(ev);
  } else if (Tforme_dessin* f = forme_coupable(ev)) {
    const std::int32_t i = noeud_sous(f, ev.point);
    const std::int32_t n = f->Get_elements()->count();
    if (i >= 0 && !f->is_fermer() && (i == 0 || i == n - 1)) {
      MessageBeep(0);
    } else if (i >= 0) {
      // Opening a closed path at its last node is a cut too: it has its
      // own undo step, like every other cut.
      d->Annul_Action(nom_action(), TK_Afficher_le_temps);
      my_invalidaterect(ev);
      Tforme_dessin* suite = nullptr;
      coupe = Couper(f, i, &suite);
      if (suite != nullptr) {
        d->Insert(suite);
        d->select_dernier();
      }
    }
  }
  if (TCalque* c = d->calque_actif()) c->calcule_la_surface();
  cherche_le_cadre_surface(ev);
  if (coupe) {
    my_invalidaterect(ev);
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  }
}

void Toutil_Ciseaux::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  up(ev);
}
