#pragma once
// The colour-under-the-mouse panel as the window framework reaches it: a
// window object among the singletons that FindWindow tests before walking
// the list of windows.

#include "framework/wbase_fwd.h"  // TWinbase

// The panel's window object; nil while the panel does not exist. Set by the
// panel when it creates its window, cleared when it is destroyed.
extern TWinbase* window_divadudidiv;
