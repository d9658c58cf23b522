#pragma once
// Internals shared by the back-end sources of platform/display.

#include <vector>  // monitors

#include "platform/display/display.h"

namespace platform::display {

// Creates the SDL2 back end; nullptr (with a message on stderr) when SDL2
// cannot start a video driver.
Backend* create_sdl_backend();
void note_cursor_shape(SystemCursor shape);
// The monitors set by set_monitor_override (empty: none).
std::vector<MonitorDesc> monitor_override();

}  // namespace platform::display
