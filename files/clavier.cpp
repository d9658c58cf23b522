// What the other windows call of the on-screen keyboard window.

#include "files/clavier.h"

#include <algorithm>  // std::clamp

#include "platform/win/win.h"  // IsWindow, InvalidateRect, UpdateWindow
#include "view/woutil.h"        // repeindre_les_touches_du_clavier

tclavierwindow* clavierwindow = nullptr;

namespace {

void repeindre_le_clavier_ouvert() {
  if (clavierwindow != nullptr) clavierwindow->Dessiner_les_fenetres_enfants();
}

}  // namespace

tclavierwindow::tclavierwindow() { repeindre_les_touches_du_clavier = repeindre_le_clavier_ouvert; }

void tclavierwindow::Dessiner_les_fenetres_enfants() {
  const std::int32_t premier = std::clamp(premier_caractere, 0, 255);
  const std::int32_t dernier = std::clamp(dernier_caractere, -1, 255);
  for (std::int32_t c = premier; c <= dernier; ++c) {
    HWND touche = touches[c];
    if (touche == nullptr || !IsWindow(touche)) continue;
    InvalidateRect(touche, nullptr, TRUE);
    UpdateWindow(touche);
  }
}

void tclavierwindow::Changement_de_true_type(const std::string& face) {
  typographie = face;
  Dessiner_les_fenetres_enfants();
}
