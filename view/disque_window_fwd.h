#pragma once
// The drawing window's declaration for the units that only test or pass the
// reference (the window framework's handle search, the status line, the
// readers). The class itself is in view/disque_window.h.

class TDisque_window;

// The single drawing window; nil before it is created and during start-up.
// In the print and SVG batch modes the object exists without a window.
extern TDisque_window* Disque_window;
