#pragma once
// The magnifier window as the window framework reaches it: every pointer
// move over a cached-paint window redraws it (Redraw(-1)).

#include "framework/wbase_fwd.h"  // TWinbase

// The magnifier window's object; nil while it is closed. Set by the window
// when it opens, cleared when it closes.
extern TWinbase* Win_Show_a_loupe;
