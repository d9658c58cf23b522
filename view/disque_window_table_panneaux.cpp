// The drawing window's switches of the docked panels: 620 "Des Éléments"
// (panel_visible_element) and 782 "Des Calques" (panel_layer, kept as
// "Panneau Layers" of section "Console"). Each command turns its panel on or
// off, and the main frame lays its windows out again.
#include "foundation/uregedit.h"       // "Console"
#include "framework/wmain_services.h"  // wmain_resize
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

using Tcommande = Tcommande_du_second_etage;

void basculer(TDisque_window& w, LongBool& interrupteur) {
  interrupteur = interrupteur != 0 ? 0 : -1;
  wmain_resize_apres_un_panneau(interrupteur != 0);
  w.Redraw(-1);
}

const Tcommande kPanneaux[] = {
    {620, 620, [](TDisque_window& w, std::int32_t) { basculer(w, w.panel_visible_element); }},
    {782, 782,
     [](TDisque_window& w, std::int32_t) {
       basculer(w, w.panel_layer);
       RegWritePrivateProfileString("Console", "Panneau Layers", w.panel_layer != 0 ? "Oui" : "Non");
     }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_panneaux() { return kPanneaux; }
