#pragma once
// The pen-to-pen dialog ("D_PLUME_DE_LUN_A_LAUTRE") as the painters see
// it: the animated variable-width strokes pause only while it is open.

#include "framework/wbase_fwd.h"  // TWinbase

// The open dialog; nil while it is closed. Set by the dialog when it opens,
// cleared when it closes.
extern TWinbase* Plume_de_lune_a_l_autre_Dialog;
