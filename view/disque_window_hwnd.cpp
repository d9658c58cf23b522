/*
 * Looks up the drawing window's handle afresh at each call, keeping no copy.
 */
#include "view/disque_window_hwnd.h"

#include "view/disque_window.h"

HWND hwnd_du_disque_window() { return Disque_window ? Disque_window->hwindow : nullptr; }
