#pragma once
// The hover feedback of the ribbon and pop-up bars that other windows share:
// the colour under the mouse shown in the status line.

#include "platform/base/types.h"  // HWND, TMessage

// Reads the colour of `window`'s client pixel at the mouse position of
// `msg` (a WM_MOUSEMOVE-like message: x in the low 16 bits of lParam, y in
// the high 16 bits, both signed) and shows it in the status line for
// 3200 ms. Nothing when there is no status line or the point lies outside
// the window.
void Survole_de_la_souris(HWND window, const TMessage& msg);
