/*
 * Edits a drawing's stack of layers: their order, which one is active, which are visible and which
 * elements they hold. Layers are reached through `list_calque`, an owning list, and the active one
 * through `index_actif`, a plain position that does not follow its layer by itself. A function
 * that removes or moves a layer therefore has to settle the index as well. Where an object changes
 * place without being destroyed, a `Sans_possession` guard suspends the list's ownership until the
 * end of the scope.
 */
#include "panels/commandes_calques.h"

#include <algorithm>  // clamp, max
#include <typeinfo>
#include "model/elements_remplaces.h"  // Retirer_le_calque
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/selection_list.h"  // tcol_select
#include "model/wformes.h"         // TForme
#include "platform/vcl/contnrs.h"  // TObjectList

namespace {
constexpr std::uint8_t kCache = 0, kVisible = 1;

// The list does not free what is taken out while this lives.
class Sans_possession {
 public:
  // The former flag is put back by the destructor, so ownership returns on an early return or an
  // exception too.
  explicit Sans_possession(TObjectList& l) : l_(l), avant_(l.OwnsObjects()) { l_.SetOwnsObjects(false); }
  ~Sans_possession() { l_.SetOwnsObjects(avant_); }

 private:
  TObjectList& l_;
  bool avant_;
};
}  // namespace

void Inverser_l_ordre_des_calques(tcol_plan& d) {
  TObjectList& l = *d.list_calque;
  const std::int32_t n = l.Count();
  Sans_possession s(l);
  // With A B C the list grows to A B C C B A, and the three deletions at the front leave C B A.
  // Each layer is briefly listed twice, so an owning Delete would destroy one still in use.
  for (std::int32_t i = n - 1; i >= 0; --i) l.Add(l.Items(i));
  for (std::int32_t i = 0; i < n; ++i) l.Delete(0);
}

bool Deplacer_le_calque_actif(tcol_plan& d, std::int32_t vers) {
  TObjectList& l = *d.list_calque;
  const std::int32_t n = l.Count();
  if (d.index_actif < 0 || d.index_actif >= n) return false;
  vers = std::clamp(vers, 0, n - 1);
  if (vers == d.index_actif) return false;
  Sans_possession s(l);
  TObject* c = l.Items(d.index_actif);
  l.Delete(d.index_actif);
  // `vers` is the final position, counted after the removal: in A B C D, moving A to 2 gives B C
  // D, then B C A D.
  l.Insert(vers, c);
  d.index_actif = vers;
  return true;
}

void Effacer_le_calque_actif(tcol_plan& d) {
  if (TCalque* c = d.calque_actif()) {
    Annoncer_les_elements_remplaces(d);  // its elements go
    // The selection refers to the elements, so it is emptied before they are freed.
    c->vide_selection();
    c->FreeAll();
  }
}

bool Supprimer_le_calque_actif(tcol_plan& d) {
  if (d.calque_actif() == nullptr) return false;
  Retirer_le_calque(d, d.index_actif);
  d.index_actif = std::max(0, d.index_actif - 1);
  return true;
}

void Supprimer_les_calques_vides_et_activer_le_premier(tcol_plan& d) {
  d.Supprimer_les_calques_vides();
  d.index_actif = 0;
}

void Supprimer_les_calques_vides_en_gardant_l_actif(tcol_plan& d) {
  d.Supprimer_les_calques_vides();
  // Left past the end, the index would make the drawing add a new layer at
  // the next look: the last remaining layer becomes the active one.
  const std::int32_t n = d.list_calque->Count();
  // With index 3 and two layers left, the index becomes 1.
  if (d.index_actif >= n) d.index_actif = std::max(0, n - 1);
}

void Inverser_la_visibilite_des_calques(tcol_plan& d) {
  for (std::int32_t i = 0; i < d.list_calque->Count(); ++i)
    if (TCalque* c = d.calque(i)) {
      if (c->visible == kCache)
        c->visible = kVisible;
      else if (c->visible == kVisible)
        c->visible = kCache;
    }
}

void Montrer_tous_les_calques(tcol_plan& d) {
  for (std::int32_t i = 0; i < d.list_calque->Count(); ++i)
    if (TCalque* c = d.calque(i)) c->visible = kVisible;
}

void Montrer_seulemenent_ce_calque(tcol_plan& d, std::int32_t i) {
  // An `i` outside the list hides every layer.
  for (std::int32_t k = 0; k < d.list_calque->Count(); ++k)
    if (TCalque* c = d.calque(k)) c->visible = k == i ? kVisible : kCache;
}

void Montrer_et_selectionner(tcol_plan& d, std::int32_t i) {
  Montrer_seulemenent_ce_calque(d, i);
  if (TCalque* c = d.calque(i)) c->tout_selectionner();
}

bool Deplacer_la_selection_sur_le_calque(tcol_plan& d, std::int32_t i) {
  TCalque* source = d.calque_actif();
  TCalque* cible = d.calque(i);
  if (source == nullptr || cible == nullptr || source == cible) return false;
  // The selected elements are gathered first, so that moving them cannot disturb the walk over the
  // selection.
  std::vector<node*> elements;
  for (std::int32_t k = 0; k < source->count_sel(); ++k)
    if (TForme* f = source->formindex(k)) elements.push_back(f);
  {
    Sans_possession s(*source->list);
    for (node* e : elements) {
      cible->metalist::insert(e);
      source->list->Extract(e);
    }
  }
  source->vide_selection();
  return true;
}

void Aucune_selection_sur_aucun_calque(tcol_plan& d) {
  for (std::int32_t i = d.list_calque->Count() - 1; i >= 0; --i)
    if (TCalque* c = d.calque(i)) c->vide_selection();
}

void Convertir_les_courbes_du_calque_actif(tcol_plan& d) {
  TCalque* c = d.Get_calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (TForme* f = c->forme(i)) f->Convertir_les_courbes_de_bezier_en_segment();
}

void Translater_tous_les_calques(tcol_plan& d, std::int32_t dx, std::int32_t dy, std::int32_t fois,
                                 void (*apres_chaque_calque)(std::int32_t), bool repeter) {
  const std::int32_t n = std::max(1, fois);
  const std::int32_t calques = d.list_calque->Count();
  for (std::int32_t k = 1; k <= n; ++k) {
    for (std::int32_t v = 0; v < calques; ++v) {
      TCalque* c = d.calque(v);
      // Only plain layers are translated; one of a derived class stays put but still counts in the
      // progress.
      if (c != nullptr && typeid(*c) == typeid(TCalque))
        for (std::int32_t e = 0; e < c->count(); ++e)
          if (TForme* f = c->forme(e)) f->deplace(dx, dy);
      // For four layers, a single round reports 0, 25, 50, 75, or 20, 40, 60, 80 with `repeter`.
      // Four rounds report 25, 50, 75, 100, the same figure for each layer of a round.
      if (apres_chaque_calque != nullptr)
        apres_chaque_calque(n > 1     ? k * 100 / n
                            : repeter ? (k + v) * 100 / (n + calques)
                            : calques > 0 ? v * 100 / calques
                                          : 100);
    }
  }
}
