#pragma once
// Test driving of the window manager: input injected as a user would give
// it, the virtual clock, the loop run until nothing is left, and the pixels
// of windows as they would appear on screen. Meant for the headless back end
// (every test runs on it); the injection calls also work on SDL2 (the smoke
// test uses them there).

#include <cstddef>  // size_t
#include <string>  // PNG paths, typed text
#include <vector>  // monitors, beeps

#include "platform/display/display.h"
#include "platform/win/win.h"

namespace platform {
struct Surface;

// Forces the headless back end for this process (sets ZIZIRE_BACKEND when the
// back end is not chosen yet). Answers false when another back end already runs.
bool use_headless_backend();

// Metrics and monitors of the tests. Every field has the headless default;
// monitors: primary first unless `primary` says otherwise.
struct TestMetrics {
  std::vector<display::MonitorDesc> monitors = display::default_headless_monitors();
  int caption = 23;
  int border = 1;
  int scroll = 17;
  int cx_fullscreen = -1;  // -1: the primary work area's width
  int cy_fullscreen = -1;  // -1: the primary work area's height
};
void set_test_metrics(const TestMetrics& metrics);
void reset_test_metrics();
TestMetrics current_metrics();

// Input at screen coordinates. The messages are queued as the desktop would
// queue them; run_until_idle (or the program's loop) delivers them.
using MouseButton = display::MouseButton;
void mouse_move(int x, int y);
void mouse_press(MouseButton button);
void mouse_release(MouseButton button);
void mouse_click(int x, int y, MouseButton button = MouseButton::left);
void mouse_wheel(int delta, bool horizontal = false);  // 120 per notch; positive: away from the user
void key_down(int vk);    // VK_LSHIFT/VK_RSHIFT... tell the side; VK_SHIFT means the left one
void key_up(int vk);
void key_press(int vk);   // down then up
void type_text(const std::string& utf8);  // WM_CHAR per character (Windows-1252 codes)
// A click at client coordinates of hwnd sent through the back end's own event
// stream (SDL2); false on the headless back end or when hwnd has no native window.
bool desktop_click(HWND hwnd, int client_x, int client_y, MouseButton button = MouseButton::left);
// Keys and typed text for hwnd's top-level window through the same stream:
// a press and release of vk with the modifiers held around it (MK_SHIFT,
// MK_CONTROL), and characters typed (UTF-8). False as above.
bool desktop_key(HWND hwnd, int vk, unsigned modifiers = 0);
bool desktop_type(HWND hwnd, const std::string& utf8);
// A drag the same way: pressed at `from`, moved in `steps` steps, released at `to`.
bool desktop_drag(HWND hwnd, POINT from, POINT to, int steps = 4, MouseButton button = MouseButton::left);
// The pointer brought to client point (x, y) of hwnd, no button held.
bool desktop_hover(HWND hwnd, int client_x, int client_y);
// A window event of the desktop for hwnd's top-level window (its keyboard
// gained or lost, minimised, restored...), queued after those the back end
// queued, to be handled as its own are: the orders a loaded desktop delivers
// them in, played on either back end. False when hwnd is no window.
bool desktop_window_event(HWND hwnd, display::Event::Kind kind);

// The virtual clock of the headless back end (GetTickCount, timers, Sleep).
void advance_clock(DWORD ms);

// Retrieves and dispatches messages (with TranslateMessage and the message
// filters) until none is left: sent, posted, input, paint and due timers.
// Stops at WM_QUIT (not reposted) or after max_messages.
struct RunResult {
  int dispatched = 0;
  bool quit = false;
  int exit_code = 0;
};
RunResult run_until_idle(int max_messages = 20000);

// The client area of hwnd as shown on screen: its own pixels with its
// visible children composed over them (32 bpp, client size).
bool read_window_pixels(HWND hwnd, Surface& out);
COLORREF window_pixel(HWND hwnd, int x, int y);  // client coordinates; CLR_INVALID outside
[[nodiscard]] bool save_window_png(HWND hwnd, const std::string& path);

// MessageBeep calls recorded since the last reset (their types, in order).
std::vector<UINT> recorded_beeps();
void clear_recorded_beeps();

// The GDI objects alive now: pens, brushes, fonts, bitmaps, regions and
// palettes made and not yet deleted (stock objects are not counted). A
// paint that makes an object each time and never deletes it shows as a
// count that grows with the repaints.
std::size_t live_gdi_objects();

// Destroys every window, kills timers, empties the queues, clears capture,
// focus, key state and cursor, and restores the default metrics: a fresh
// window manager for the next test. Classes stay registered.
void reset_window_manager();

}  // namespace platform
