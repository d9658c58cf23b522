#pragma once
// Starting without a display. On a machine with neither DISPLAY nor
// WAYLAND_DISPLAY (or whose display cannot be opened) the window back end
// would be the headless one: windows off screen that nobody can see or
// click, a program that seems to hang. The program says so and stops,
// unless ZIZIRE_BACKEND=headless asked for that back end on purpose. The
// batch switches (-svg, -jpg, -p) never open a window and are not checked.

#include <string>  // the message

// True when the program must stop: `headless` is the back end the process
// got, `forced_backend` the value of ZIZIRE_BACKEND (nullptr when unset).
bool must_stop_without_display(bool headless, const char* forced_backend);

// The lines written on stderr before stopping, naming `executable` in the
// Xvfb command line.
std::string no_display_message(const std::string& executable);
