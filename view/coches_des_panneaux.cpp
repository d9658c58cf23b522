/*
 * Pairs each docked panel's menu command with the drawing window's switch for it, and sets the
 * menu's check marks from those switches. The same table feeds the marks and the callers of
 * Panneaux_du_cadre, so a row added to it reaches both.
 */
#include "view/coches_des_panneaux.h"

#include <cstdint>

#include "platform/win/menus.h"  // CheckMenuItem
#include "view/disque_window_base.h"
#include "view/numeros_des_commandes.h"  // kCmdHistorique, kCmdDesignationsPerimetresEtSurfaces

namespace {

using B = TDisque_window_base;
// The switches are pointers to members, so the table names no particular window and
// w.*p.interrupteur picks the one passed in.
constexpr Tpanneau_du_cadre kPanneaux[] = {
    {620, &B::panel_visible_element},       {782, &B::panel_layer},
    {kCmdDesignationsPerimetresEtSurfaces, &B::panel_perimeter}, {kCmdHistorique, &B::panel_barre_redo_undo},
    {62, &B::panel_barre_action},           {9509, &B::panel_denomination},
    {621, &B::panel_barre_visible_fonte},   {888, &B::panel_barre_visible_truetype},
    {622, &B::panel_barre_visible_color},   {623, &B::panel_barre_palette},
    {9517, &B::panel_16million},            {9930, &B::panel_arc_en_ciel},
    {9545, &B::panel_divadudidiv},          {634, &B::panel_barre_gradian},
    {9409, &B::panel_degrader},             {637, &B::panel_attributs},
    {23, &B::panel_cotation},               {9688, &B::panel_lumiere_et_ombre},
};

}  // namespace

std::span<const Tpanneau_du_cadre> Panneaux_du_cadre() { return kPanneaux; }

// MF_BYCOMMAND also searches submenus, so the top menu is enough.
void Cocher_les_panneaux(TDisque_window_base& w) {
  if (w.un_menu == nullptr) return;
  for (const Tpanneau_du_cadre& p : kPanneaux)
    CheckMenuItem(w.un_menu, p.id, MF_BYCOMMAND | (w.*p.interrupteur != 0 ? MF_CHECKED : MF_UNCHECKED));
}
