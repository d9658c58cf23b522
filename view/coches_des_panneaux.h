#pragma once
// The check marks of the panels' menu items: each item of the "Affichage"
// menu and its "Panneaux" submenu that shows or hides a docked panel is
// checked while its panel is shown.

class TDisque_window_base;

// Checks or unchecks each panel item of the window's menu from its switch;
// the drawing window runs it when a menu of the bar opens.
void Cocher_les_panneaux(TDisque_window_base& w);
