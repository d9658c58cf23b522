#pragma once
// The drawing window's handle for the units that only address it (the
// outside-program runner swaps its cursor, the shapes' information windows
// and the undo history take it as owner). The drawing window installs the
// query when it is created.

#include "platform/base/types.h"  // HWND

// 0 while there is no drawing window (or before it installed the query).
HWND Disque_window_handle();
extern HWND (*poignee_de_la_fenetre_de_dessin)();
