#pragma once
// The start screen shown while the program opens ("Ouverture de Zorid-Rozo")
// when the setting "xfile"/"splash" is 1. Its handle is Splash_window_handle
// (foundation/wmain_state.h), which the message boxes hide while they show. A
// click in its close bubble (top right) closes it; so does the opening of
// the main window.

#include "platform/base/types.h"  // HWND

namespace Unit_splash {
// Registers the class and creates the start screen centred on the screen,
// owned by `owner` (may be 0); keeps its handle in Splash_window_handle.
HWND Create_splah_screen_with_my_photo(HWND owner);
// Destroys the start screen if it is open; Splash_window_handle := 0.
void Fermer_le_splash();
// The setting asks for the start screen.
bool Splash_demande();
}  // namespace Unit_splash
