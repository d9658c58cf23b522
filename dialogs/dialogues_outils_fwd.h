#pragma once
// The parameter dialogs of the shape tools, for the drawing window's
// commands 704 (rectangle), 705 (rounded rectangle) and 707 (quarter and
// half circle). Each runs modally, owned by `owner`; OK writes the controls
// into the tool's record, Annuler leaves it.

#include "platform/base/types.h"  // HWND

void Affiche_Dialogue_rectangle(HWND owner);
void Affiche_Dialogue_rectarond(HWND owner);
void Affiche_Dialogue_quart_et_demi_cercle(HWND owner);
