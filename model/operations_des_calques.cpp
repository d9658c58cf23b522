/*
 * Edits the drawing's layer list in place, adjusting index_actif on deletion, move and merge.
 * Functions that take an existing layer's index check it with valide, which also refuses null
 * entries, before changing anything. Both moves share deplacer, and a double click builds on
 * Activer_le_calque.
 */
#include "model/operations_des_calques.h"

#include "model/calque.h"    // TCalque
#include "model/col_plan.h"  // tcol_plan
#include "model/elements_remplaces.h"  // Retirer_le_calque

namespace {

std::int32_t nombre(const tcol_plan& d) { return d.list_calque->Count(); }
bool valide(const tcol_plan& d, std::int32_t i) { return i >= 0 && i < nombre(d) && d.calque(i) != nullptr; }

bool deplacer(tcol_plan& d, std::int32_t de, std::int32_t vers) {
  if (!valide(d, de) || vers < 0 || vers >= nombre(d)) return false;
  TObject* c = d.list_calque->Items(de);
  d.list_calque->Extract(c);  // taken out without being freed
  // Here vers counts in the list already shortened by Extract: moving A from 0 to 1 in A, B, C
  // leaves B, C, then gives B, A, C.
  d.list_calque->Insert(vers, c);
  d.index_actif = vers;
  return true;
}

}  // namespace

bool Supprimer_le_calque(tcol_plan& d, std::int32_t i) {
  if (!valide(d, i) || nombre(d) < 2) return false;
  Retirer_le_calque(d, i);
  if (i < d.index_actif) --d.index_actif;
  // With three layers and the last active, deleting it leaves index 2 past the end, so it drops to
  // 1.
  if (d.index_actif > nombre(d) - 1) d.index_actif = nombre(d) - 1;
  if (d.index_actif < 0) d.index_actif = 0;
  return true;
}

bool Monter_le_calque(tcol_plan& d, std::int32_t i) { return i > 0 && deplacer(d, i, i - 1); }

bool Descendre_le_calque(tcol_plan& d, std::int32_t i) { return deplacer(d, i, i + 1); }

bool Inserer_un_calque(tcol_plan& d, std::int32_t i, const std::string& nom) {
  // valide would not do here, since i equal to the count is allowed and means append.
  if (i < 0 || i > nombre(d)) return false;
  auto* c = new TCalque(nom);
  if (i == nombre(d)) d.list_calque->Add(c);
  else d.list_calque->Insert(i, c);
  return true;
}

bool Visibilite_du_calque(tcol_plan& d, std::int32_t i, std::uint8_t bouton, bool ctrl) {
  // Ctrl with the wireframe button falls through and acts on layer i alone.
  if (ctrl && bouton != kCalque_filaire) {
    for (std::int32_t k = 0; k < nombre(d); ++k)
      if (TCalque* c = d.calque(k)) {
        if (bouton == kCalque_visible) c->visible = kCalque_visible;
        else if (k != d.index_actif) c->visible = kCalque_invisible;
      }
    return true;
  }
  if (!valide(d, i)) return false;
  TCalque* c = d.calque(i);
  if (bouton == kCalque_invisible && i == d.index_actif) return true;
  c->visible = bouton;
  return true;
}

bool Activer_le_calque(tcol_plan& d, std::int32_t i) {
  if (!valide(d, i)) return false;
  d.index_actif = i;
  TCalque* c = d.calque(i);
  if (c->visible == kCalque_invisible) c->visible = kCalque_filaire;
  return true;
}

bool Double_clic_sur_le_calque(tcol_plan& d, std::int32_t i) {
  if (!Activer_le_calque(d, i)) return false;
  TCalque* c = d.calque(i);
  // A layer that was invisible has just become wireframe (2), so this gives 0 and the next line
  // makes it visible.
  c->visible = std::uint8_t((c->visible + 1) % 3);
  if (c->visible == kCalque_invisible) c->visible = kCalque_visible;  // it is the active layer
  return true;
}

void Pas_d_animation_des_calques(tcol_plan& d) {
  const std::int32_t n = nombre(d);
  if (n == 0) return;
  std::int32_t dernier = -1;
  for (std::int32_t k = 0; k < n; ++k)
    if (TCalque* c = d.calque(k); c != nullptr && c->visible == kCalque_visible) dernier = k;
  for (std::int32_t k = 0; k < n; ++k)
    if (TCalque* c = d.calque(k)) c->visible = kCalque_invisible;
  // With three layers, dernier 2 wraps to 0; with none visible, -1 also gives 0. The early return
  // for n == 0 keeps the modulo from dividing by zero.
  if (TCalque* c = d.calque((dernier + 1) % n)) c->visible = kCalque_visible;
}

bool Un_seul_calque(tcol_plan& d) {
  TCalque* premier = d.calque(0);
  if (premier == nullptr) return false;
  for (std::int32_t k = 1; k < nombre(d); ++k) {
    TCalque* c = d.calque(k);
    if (c == nullptr) continue;
    c->vide_selection();
    while (c->count() > 0) {
      // Extract shortens the list, so index 0 is the next element each time and order is kept.
      node* e = c->at(0);
      c->list->Extract(e);  // the element changes owner
      premier->metalist::Add(e);
    }
  }
  // Runs only once the layers are emptied, and from the end so that removals don't shift the
  // indices still to visit.
  for (std::int32_t k = nombre(d) - 1; k >= 1; --k) Retirer_le_calque(d, k);
  d.index_actif = 0;
  return true;
}
