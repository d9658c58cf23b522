#pragma once
// wmain: the program-wide references and switches of the application shell,
// and the refresh services that every subsystem calls after it changes the
// drawing or the selection.
//
// Index
//   1. references to windows of other subsystems (nil while absent)
//   2. process-wide values set at start-up
//   3. the random generator
//   4. services installed by the windows that exist
//   5. refresh services (create nothing; skip absent windows)
//   6. the time line's stops
//   7. the unit's start-up and shut-down
//
// The shell's own singletons are declared with their classes: `cadre_Window`
// (shell/cadre_window.h), `window_Status` (shell/unit_status.h), the rulers
// (shell/wregles.h), `Disque_window` (view/disque_window_fwd.h) and
// `Window_list` (shell/app_zizire.h).
//
// Only the user-interface thread reads and changes these globals; no lock
// exists (the random generator excepted).

#include <cstdint>     // int32_t

#include "platform/base/types.h"  // HWND, COLORREF, LongBool
#include "framework/wmain_services.h"      // the installed services and the refresh services
#include "foundation/wmain_state.h"    // the switches and values the lower layers read

class TObject;
class TObjectList;
class TCalque;          // a layer of the drawing
class TWindowControle;  // the control centre
class Twindow_Color;    // the colour palette window
class TTime_line;       // the time line
class TWindow_aide;     // the help window over the drawing window

// ---- 1. references ------------------------------------------------------------------

// WindowControle, the control centre: panels/control_centre.h.
// window_Color_instance: dialogs/wcouleur.h.
// US_Popup_menu, US_Popup_ligne, US_Popup_texture, the pop-up bars: panels/barre_popup.h.
// Time_line_instance: foundation/wmain_state.h.
extern TWindow_aide* Window_aide;

// The splash window: foundation/wmain_state.h.

// The main frame's tool bar and its hide-button message: framework/wmain_services.h.
// Posted to the main frame or the object window: refresh after a selection change.
inline constexpr UINT WM_SELECTION_CHANGER = 0x0400 + 58;

// ---- 2. process-wide values: foundation/wmain_state.h ---------------------------------------

// ---- 3. the random generator: foundation/wmain_state.h ----------------------------------

// ---- 4. and 5. the installed services and the refresh services: framework/wmain_services.h ----------

// ---- 6. the time line's stops -------------------------------------------------------

// Time_line_stops: foundation/wmain_state.h; its helpers: framework/wmain_services.h.

// ---- 7. start-up and shut-down ------------------------------------------------------

// Creates Time_line_stops, reads the dark-interface switch and the
// dialog-refresh switch, seeds the random generator and takes the shared
// page size from the page settings.
// Runs after the preferences are loaded.
void wmain_initialization();
// Frees Time_line_stops.
void wmain_finalization();
