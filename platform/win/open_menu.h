#pragma once
// What a pop-up menu open now shows, for a check that walks the menus the
// program builds as they open (a scripted action of the menu loop).

#include "platform/base/types.h"  // HMENU

namespace platform {

// The menu shown at nesting `level` (0: the first) of the menu loop running
// now, 0 when none.
HMENU menu_popup_menu(int level);

}  // namespace platform
