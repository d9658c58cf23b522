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
// Whether an X error reported to the program is one of the races the
// windows of a run cause by themselves and that leave nothing to do: a
// focus request that reaches a window being unmapped (BadMatch) or any
// request that reaches a window already destroyed (BadWindow), as happens
// when a pop-up menu or a tip closes while the server still holds a request
// naming it. Xlib's default handler would end the program over them.
bool x_error_is_harmless(unsigned char request_code, unsigned char error_code);

}  // namespace platform::display
