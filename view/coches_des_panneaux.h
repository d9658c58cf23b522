#pragma once
// The check marks of the panels' menu items: each item of the "Affichage"
// menu and its "Panneaux" submenu that shows or hides a docked panel is
// checked while its panel is shown.

#include <cstdint>
#include <span>

#include "platform/base/types.h"  // LongBool

class TDisque_window_base;

// A docked panel: the command that shows or hides it and its switch.
struct Tpanneau_du_cadre {
  std::uint32_t id;
  LongBool TDisque_window_base::*interrupteur;
};
// Every docked panel the drawing window switches.
std::span<const Tpanneau_du_cadre> Panneaux_du_cadre();

// Checks or unchecks each panel item of the window's menu from its switch;
// the drawing window runs it when a menu of the bar opens.
void Cocher_les_panneaux(TDisque_window_base& w);
