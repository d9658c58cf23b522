#include "dialogs/generateurs_commun.h"

#include <vector>

#include "model/calque.h"
#include "model/u_object.h"          // tindex
#include "platform/win/controls.h"   // BST_CHECKED
#include "platform/win/dialogs.h"    // IsDlgButtonChecked, CheckDlgButton, GetDlgItem
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_fwd.h"  // Disque_window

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
  if (perime) {
    calque->vide_selection();
    for (auto i = gardes.rbegin(); i != gardes.rend(); ++i) calque->Ajoute_un_index(*i);
  }
  for (std::int32_t i = calque->count() - 1; i >= depuis; --i) calque->atfree(i);
}

void Selectionner_depuis(TCalque* calque, std::int32_t depuis) {
  if (calque == nullptr) return;
  for (std::int32_t i = depuis < 0 ? 0 : depuis; i < calque->count(); ++i) calque->Ajoute_un_index(i);
}

void Rafraichir_la_fenetre_de_dessin() {
  TDisque_window* w = Disque_window;
  if (w == nullptr || w->hwindow == nullptr) return;
  InvalidateRect(w->hwindow, nullptr, FALSE);
  UpdateWindow(w->hwindow);
}

bool Est_coche(HWND d, std::int32_t id) { return d != nullptr && IsDlgButtonChecked(d, id) == BST_CHECKED; }

void Cocher(HWND d, std::int32_t id, bool coche) {
  if (d != nullptr) CheckDlgButton(d, id, coche ? BST_CHECKED : BST_UNCHECKED);
}

void Montrer(HWND d, std::int32_t id, bool montre) {
  if (HWND h = d != nullptr ? GetDlgItem(d, id) : nullptr) ShowWindow(h, montre ? SW_SHOW : SW_HIDE);
}

void Activer(HWND d, std::int32_t id, bool actif) {
  if (HWND h = d != nullptr ? GetDlgItem(d, id) : nullptr) EnableWindow(h, actif ? TRUE : FALSE);
}

void Ecrire_le_texte(HWND d, std::int32_t id, const std::string& texte) {
  if (HWND h = d != nullptr ? GetDlgItem(d, id) : nullptr) SetWindowTextA(h, texte.c_str());
}
