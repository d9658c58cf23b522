/*
 * Takes back what a generator's preview put in a layer, either from a remembered index to the end
 * or by element identity, and keeps the layer's selection consistent meanwhile. For the identity
 * route, a caller takes Marquer before appending, passes that index to Noter_depuis afterwards,
 * and later calls Retirer. Selection entries hold positions, so both removals rebuild the
 * selection around the freed elements. The remaining functions repaint a window or wrap dialog
 * control calls so that a null dialog is tolerated.
 */
#include "dialogs/generateurs_commun.h"

#include <vector>

#include "framework/repeindre_d_un_coup.h"  // Repeindre_d_un_coup
#include "model/calque.h"
#include "model/u_object.h"          // tindex
#include "platform/win/controls.h"   // BST_CHECKED
#include "platform/win/dialogs.h"    // IsDlgButtonChecked, CheckDlgButton, GetDlgItem
#include "platform/win/win.h"
#include "framework/wbase.h"  // TWinbase
#include "view/services_de_la_fenetre.h"  // Disque_window_services

void Retirer_les_elements_depuis(TCalque* calque, std::int32_t depuis) {
  if (calque == nullptr) return;
  if (depuis < 0) depuis = 0;
  std::vector<std::int32_t> gardes;
  bool perime = false;
  for (std::int32_t k = 0; k < calque->col_select->Count(); ++k) {
    const tindex* t = calque->col_select->At(k);
    if (t == nullptr) continue;
    if (t->pos >= depuis)
      perime = true;
    else
      gardes.push_back(t->pos);
  }
  // The selection is rebuilt only if an entry points at or past `depuis`. With depuis 5 and
  // entries 2, 7, 4, positions 2 and 4 are put back.
  if (perime) {
    calque->vide_selection();
    for (auto i = gardes.rbegin(); i != gardes.rend(); ++i) calque->Ajoute_un_index(*i);
  }
  // Going down from the end keeps the remaining indexes valid: with 8 elements and depuis 5, it
  // frees 7, 6, then 5.
  for (std::int32_t i = calque->count() - 1; i >= depuis; --i) calque->atfree(i);
}

std::int32_t TAjouts_du_generateur::Marquer() const { return calque_ != nullptr ? calque_->count() : 0; }

// Elements are kept in a set, so noting an overlapping range twice adds nothing.
void TAjouts_du_generateur::Noter_depuis(std::int32_t depuis) {
  if (calque_ == nullptr) return;
  for (std::int32_t i = depuis < 0 ? 0 : depuis; i < calque_->count(); ++i) elements_.insert(calque_->at(i));
}

void TAjouts_du_generateur::Retirer() {
  if (calque_ == nullptr || elements_.empty()) return;
  std::vector<bool> a_nous(std::size_t(calque_->count()), false);
  for (std::int32_t i = 0; i < calque_->count(); ++i) a_nous[std::size_t(i)] = elements_.count(calque_->at(i)) != 0;
  // The noted pointers are about to dangle; from here on only the flags in `a_nous` are used, and
  // a second call returns at once.
  elements_.clear();
  // The selection entries of the elements that stay, in their order, with
  // the indexes they will have once ours are gone.
  std::vector<std::int32_t> avant(a_nous.size(), 0);  // ours before each index
  // With ours at 1 and 3 of five elements, `avant` is 0, 0, 1, 1, 2, so a selected element at 4 is
  // reselected at 2.
  for (std::size_t i = 1; i < a_nous.size(); ++i) avant[i] = avant[i - 1] + (a_nous[i - 1] ? 1 : 0);
  std::vector<std::int32_t> gardes;
  for (std::int32_t k = 0; k < calque_->col_select->Count(); ++k) {
    const tindex* t = calque_->col_select->At(k);
    if (t == nullptr || t->pos < 0 || t->pos >= std::int32_t(a_nous.size()) || a_nous[std::size_t(t->pos)]) continue;
    gardes.push_back(t->pos - avant[std::size_t(t->pos)]);
  }
  calque_->vide_selection();
  for (std::int32_t i = calque_->count() - 1; i >= 0; --i)
    if (a_nous[std::size_t(i)]) calque_->atfree(i);
  // Must follow the frees, since `gardes` holds positions in the shortened layer.
  for (auto i = gardes.rbegin(); i != gardes.rend(); ++i) calque_->Ajoute_un_index(*i);
}

// Counts by walking the layer, not by the set's size, because noted elements may have left the
// layer since.
std::int32_t TAjouts_du_generateur::nombre() const {
  std::int32_t n = 0;
  if (calque_ == nullptr) return 0;
  for (std::int32_t i = 0; i < calque_->count(); ++i) n += elements_.count(calque_->at(i)) != 0 ? 1 : 0;
  return n;
}

void TAjouts_du_generateur::Selectionner() const {
  if (calque_ == nullptr) return;
  calque_->vide_selection();
  for (std::int32_t i = 0; i < calque_->count(); ++i)
    if (elements_.count(calque_->at(i)) != 0) calque_->Ajoute_un_index(i);
}

// Adds to the current selection without emptying it, unlike Selectionner.
void Selectionner_depuis(TCalque* calque, std::int32_t depuis) {
  if (calque == nullptr) return;
  for (std::int32_t i = depuis < 0 ? 0 : depuis; i < calque->count(); ++i) calque->Ajoute_un_index(i);
}

void Rafraichir_la_fenetre_de_dessin() {
  Rafraichir_d_un_coup(Disque_window_services() != nullptr ? Disque_window_services()->Objet_fenetre() : nullptr);
}

// A preview is repainted whole at once: progressive display would show a
// slow drawing in passes behind the dialog at every change of a field.
void Rafraichir_d_un_coup(TWinbase* w) {
  if (w != nullptr) Repeindre_d_un_coup(w->hwindow);
}

// A three-state box in its indeterminate state counts as unchecked.
bool Est_coche(HWND d, std::int32_t id) { return d != nullptr && IsDlgButtonChecked(d, id) == BST_CHECKED; }

void Cocher(HWND d, std::int32_t id, bool coche) {
  if (d != nullptr) CheckDlgButton(d, id, coche ? BST_CHECKED : BST_UNCHECKED);
}

void Montrer(HWND d, std::int32_t id, bool montre) {
  // GetDlgItem gives null for an id the dialog lacks, so an absent control is skipped.
  if (HWND h = d != nullptr ? GetDlgItem(d, id) : nullptr) ShowWindow(h, montre ? SW_SHOW : SW_HIDE);
}

void Activer(HWND d, std::int32_t id, bool actif) {
  if (HWND h = d != nullptr ? GetDlgItem(d, id) : nullptr) EnableWindow(h, actif ? TRUE : FALSE);
}

void Ecrire_le_texte(HWND d, std::int32_t id, const std::string& texte) {
  if (HWND h = d != nullptr ? GetDlgItem(d, id) : nullptr) SetWindowTextA(h, texte.c_str());
}
