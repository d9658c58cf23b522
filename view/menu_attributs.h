#pragma once
// The "Attributs" pop-up sub-menu that context menus offer: one item for
// each attribute command the drawing window acts on.

#include "platform/base/types.h"  // HMENU

// A new pop-up menu of the attribute commands the drawing window handles,
// each captioned by its hint; nil when it handles none. The caller appends
// it to its menu, which then owns it.
HMENU Create_Menu_attribut(bool inutilise);

// Appends the ten built-in gradients as pictures (ids 734 to 743); when
// gradients are memorised, a separator, one picture for each (ids 7000 + i),
// a separator, "&Enregistrer les gradians" (9029) and "&Enregistrer les
// gradians avec ce nom..." (9363). The menu shares the pictures: they stay
// the gradient lists'.
void Append_some_gradian_to_this_menu(HMENU menu);
