// The drawing window's switches of the colour, gradient and typeface panels:
// each command (the panel's menu item, tool-bar button or title bar close
// bubble) turns its panel on or off, and the main frame lays its windows
// out again.
#include "framework/wmain_services.h"  // wmain_resize
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/panneaux_state.h"  // recharger_le_panneau_des_attributs

namespace {

using Tcommande = Tcommande_du_second_etage;

template <LongBool TServices_de_la_fenetre::*interrupteur>
void basculer(TDisque_window& w, std::int32_t) {
  w.*interrupteur = w.*interrupteur != 0 ? 0 : -1;
  wmain_resize_apres_un_panneau(w.*interrupteur != 0);
  w.Redraw(-1);
}

// The attribute panel shows the element selected last as soon as it opens,
// not only at the next change of selection.
void basculer_les_attributs(TDisque_window& w, std::int32_t c) {
  basculer<&TServices_de_la_fenetre::panel_attributs>(w, c);
  if (w.panel_attributs != 0 && recharger_le_panneau_des_attributs) recharger_le_panneau_des_attributs();
}

const Tcommande kPanneaux[] = {
    {23, 23, basculer<&TServices_de_la_fenetre::panel_cotation>},
    {621, 621, basculer<&TServices_de_la_fenetre::panel_barre_visible_fonte>},
    {622, 622, basculer<&TServices_de_la_fenetre::panel_barre_visible_color>},
    {623, 623, basculer<&TServices_de_la_fenetre::panel_barre_palette>},
    {634, 634, basculer<&TServices_de_la_fenetre::panel_barre_gradian>},
    {637, 637, basculer_les_attributs},
    {888, 888, basculer<&TServices_de_la_fenetre::panel_barre_visible_truetype>},
    {9409, 9409, basculer<&TServices_de_la_fenetre::panel_degrader>},
    {9517, 9517, basculer<&TServices_de_la_fenetre::panel_16million>},
    {9545, 9545, basculer<&TServices_de_la_fenetre::panel_divadudidiv>},
    {9930, 9930, basculer<&TServices_de_la_fenetre::panel_arc_en_ciel>},
    {9688, 9688, basculer<&TServices_de_la_fenetre::panel_lumiere_et_ombre>},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_panneaux_de_couleur() { return kPanneaux; }
