// The drawing window's commands of the tool palettes, their option windows and the dark interface.
#include "platform/win/win.h"      // GetCursorPos, ScreenToClient
#include "model/view_mapping.h"     // my_dptolp
#include "view/aides_survol.h"     // Materialiser_la_reglette
#include "view/apercus_window.h"   // placer_un_apercus
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

// "Ajouter la règlette" of the context menu: the ruler where the menu was opened.
void reglette(TDisque_window& w, std::int32_t) {
  POINT c{0, 0};
  GetCursorPos(&c);
  if (w.hwindow != nullptr) ScreenToClient(w.hwindow, &c);
  TPoint p{c.x, c.y};
  my_dptolp(w.hwindow, &p, 1);
  Materialiser_la_reglette(w, p);
}

// Help mode shows the overview's page ("mx_apercus") instead.
void apercu(TDisque_window& w, std::int32_t) {
  // lParam 1: Ctrl + middle button in the drawing, which drags at once.
  if (!w.is_aide_context(1174)) placer_un_apercus(w, Lparam_de_la_commande() == 1);
}

const Tcommande_du_second_etage kCommandes[] = {
    {78, 78, reglette},
    {9176, 9176, apercu},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_palettes() { return kCommandes; }
