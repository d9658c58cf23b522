#pragma once
// The drawing window's declaration for the units that only test or pass the
// reference (the window framework's handle search, the status line, the
// readers). The class itself is in view/disque_window.h.

#include "platform/base/types.h"  // HWND

class TDisque_window;
class tcol_plan;  // model/col_plan.h

// The single drawing window; nil before it is created, during start-up and
// for good in every batch mode ("-p", "/p", "-svg", "-jpg"), where the form
// that reads the drawing answers MainWindow_calque_actif instead.
extern TDisque_window* Disque_window;

// The drawing window's handle for the units that only address it (the
// outside-program runner swaps its cursor); 0 while there is no drawing
// window.
HWND Disque_window_handle();

// The drawing the drawing window shows; nil while there is no drawing
// window (the typography windows walk its layers).
tcol_plan* Disque_window_dessin();
