#pragma once
// The "Attributs" pop-up sub-menu that context menus offer: one item for
// each attribute command the drawing window acts on.

#include "platform/base/types.h"  // HMENU

// A new pop-up menu of the attribute commands the drawing window handles,
// each captioned by its hint; nil when it handles none. The caller appends
// it to its menu, which then owns it.
HMENU Create_Menu_attribut(bool inutilise);
