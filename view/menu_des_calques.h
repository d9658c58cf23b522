#pragma once
// The drawing's layer menu: a new layer, one item per layer to make it the
// active one, the rename and layer dialog items, the wireframe switches
// (all, and one per layer) and the two all-layer visibility items. Its ids
// are the drawing window's layer commands (10377..10583); the main menu
// shows it as "Calques" and builds it anew with the menu, which every
// change of the layers rebuilds.

#include "platform/win/menus.h"  // HMENU

class tcol_plan;

// Appends the items to `menu` for the layers of `dessin` (none listed when
// it is null); at most 100 layers have an item, as the ids allow.
void Remplir_le_menu_des_calques(HMENU menu, const tcol_plan* dessin);
