#pragma once
// The drawing window's handle for the units below the view that repaint a
// part of it at once (the cross-fade of an element). nil while the drawing
// window does not exist or has no window yet (batch modes, tests).

#include "platform/base/types.h"  // HWND

HWND hwnd_du_disque_window();
