#pragma once
// Display back ends: where top-level windows appear and where input comes
// from. The window manager (platform/win) owns every window, its surface and
// its messages; a back end only shows composed pixels and reports what the
// user did, in the terms below.
//
//   headless  windows are off-screen surfaces; input comes from the test API
//             of the window manager; time is a virtual clock
//   sdl       one real SDL2 window per visible top-level window
//
// The back end is chosen once per process, at the first call of backend():
// ZIZIRE_BACKEND=headless|sdl forces one; otherwise SDL2 when DISPLAY or
// WAYLAND_DISPLAY is set, else headless. A failing SDL2 start falls back to
// headless with a message on stderr.
//
// Threads: poll_event, wait, the window calls and the cursor calls belong to
// the user-interface thread (SDL pumps events on the thread that created its
// windows). wake() and ticks() may be called from any thread.

#include <cstdint>  // uint32_t
#include <string>   // titles, clipboard text, dropped file names
#include <vector>   // monitors, dropped files

#include "platform/base/types.h"

namespace platform {
struct Surface;
}

namespace platform::display {

// A monitor in virtual-screen coordinates (pixels).
struct MonitorDesc {
  RECT bounds;    // the whole monitor
  RECT work;      // without the task bar
  bool primary = false;
};

// Mouse buttons as reported by the back ends.
enum class MouseButton { left, right, middle, x1, x2 };

// System cursor shapes (the IDC_ cursors of the window manager).
enum class SystemCursor { arrow, ibeam, wait, cross, up_arrow, size_nwse, size_nesw, size_we, size_ns, size_all, no, hand, app_starting, help };

// What a back end reports. Positions are in the client coordinates of the
// native window (window != 0) or in screen coordinates (window == 0).
struct Event {
  enum class Kind {
    mouse_move,     // x, y
    mouse_button,   // x, y, button, down
    wheel,          // x, y, delta (120 per notch, positive away from the user), horizontal
    key,            // vk, scancode, down, repeat, extended; text_follows: a text event carries the character
    text,           // text (UTF-8 characters typed)
    close,          // the user asked to close the native window
    moved,          // x, y: new screen position of the client area
    resized,        // w, h: new client size
    focus_gained,   // the native window became the input window
    focus_lost,
    exposed,        // the native window must be presented again whole
    minimized,
    maximized,
    restored,
    drop_file,      // text: one dropped file's path; x, y: where (client)
    quit,           // the desktop session asks the program to end
    gesture,        // two fingers: down: moving (x, y their centre, distance between them in
                    // pixels); !down: the fingers left (the gesture ended)
  };
  Kind kind = Kind::mouse_move;
  std::uint32_t window = 0;  // native window id, 0 when none
  int x = 0, y = 0;
  int w = 0, h = 0;
  MouseButton button = MouseButton::left;
  bool down = false;
  bool repeat = false;
  bool extended = false;
  bool text_follows = false;
  bool horizontal = false;
  int delta = 0;
  double distance = 0;  // gesture: between the two fingers, pixels
  int vk = 0;        // virtual-key code (VK_ values; letters and digits as their ASCII capitals)
  int scancode = 0;  // set-1 scan code where known
  std::string text;
};

// How a native window should look; taken from the window's styles.
struct NativeWindowSpec {
  int x = 0, y = 0;      // screen position of the client area
  int width = 1, height = 1;  // client size
  std::string title;
  bool decorated = true;   // caption and frame drawn by the desktop
  bool resizable = false;
  bool topmost = false;
  bool tool = false;       // tool window: no task bar entry
  bool popup_menu = false; // a transient pop-up (menus, bubbles): no decoration, no focus
  std::uint32_t owner = 0; // native window of the owner (0: none); the desktop keeps this one above it
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  virtual bool headless() const = 0;

  // Monitors, primary first unless a test set another order.
  virtual std::vector<MonitorDesc> monitors() = 0;

  // Native windows of top-level windows. create_window returns an id (never 0)
  // or 0 when the desktop refused.
  virtual std::uint32_t create_window(const NativeWindowSpec& desc) = 0;
  virtual void destroy_window(std::uint32_t id) = 0;
  virtual void show_window(std::uint32_t id, bool show, bool activate) = 0;
  virtual void set_title(std::uint32_t id, const std::string& title) = 0;
  // The picture the desktop shows for the window (its caption, its task
  // list): width x height pixels, rows from the top, 0xAARRGGBB.
  virtual void set_icon(std::uint32_t id, int width, int height, const std::uint32_t* argb) {
    (void)id;
    (void)width;
    (void)height;
    (void)argb;
  }
  // The owner the desktop keeps this window above (its transient), for a
  // window whose owner had no native window yet when it was made.
  virtual void set_owner(std::uint32_t id, std::uint32_t owner) {
    (void)id;
    (void)owner;
  }
  virtual void set_geometry(std::uint32_t id, int x, int y, int w, int h) = 0;
  virtual void set_topmost(std::uint32_t id, bool topmost) = 0;
  // Puts the window above the others. `activate` also asks the desktop to
  // make it the active window; without it the window is only restacked, so
  // that raising a frame's owned windows never hands the focus to each in
  // turn under a window manager.
  virtual void raise_window(std::uint32_t id, bool activate) = 0;
  // Whether a window manager runs: it then stacks owned windows over their
  // owner itself, and some take any restack request for an activation.
  virtual bool window_manager_running() { return false; }
  // Gives the keyboard to the window being activated (the native system
  // may have no window manager to do it).
  virtual void focus_window(std::uint32_t) {}
  virtual void minimize_window(std::uint32_t id) = 0;
  // Shows pixels (32 bpp, width x height = the client size) of the rectangle
  // `dirty` (client coordinates) in the native window.
  virtual void present(std::uint32_t id, const Surface& pixels, const RECT& dirty) = 0;

  // Events. poll_event takes the next pending event (false: none). wait
  // returns when an event may be pending, when wake() was called, or after
  // timeout_ms (negative: no limit).
  virtual bool poll_event(Event& out) = 0;
  virtual void wait(int timeout_ms) = 0;
  virtual void wake() = 0;

  // Pointer and mouse.
  virtual void set_cursor(SystemCursor shape) = 0;
  virtual void show_cursor(bool show) = 0;
  virtual void warp_pointer(int screen_x, int screen_y) = 0;
  // Where the pointer stands on the screen as the desktop has it now, also
  // over a window manager's frame, where no event of ours tells it; false
  // when the back end cannot say.
  virtual bool pointer_position(int& screen_x, int& screen_y) {
    (void)screen_x;
    (void)screen_y;
    return false;
  }
  // Routes the pointer to the program while a button is up outside its windows.
  virtual void capture_pointer(bool on) = 0;

  // Desktop clipboard, text only (UTF-8). get answers false when it holds no text.
  virtual bool get_clipboard_text(std::string& out) = 0;
  virtual bool set_clipboard_text(const std::string& text) = 0;

  // Milliseconds of a monotonic clock (the headless back end: virtual).
  virtual std::uint32_t ticks() = 0;

  // Puts a click at (x, y) of a native window into the desktop's own event
  // stream, as if the user made it (the smoke test's synthetic click). The
  // headless back end has no such stream and answers false.
  virtual bool push_click(std::uint32_t id, int x, int y, MouseButton button) = 0;
  // The same for one step of a drag: the pointer to (x, y), then the button
  // pressed (press), held (move) or released (release); hover: the pointer
  // to (x, y) with no button held. A click is a press then a release.
  enum class PointerStep { press, move, release, hover };
  virtual bool push_pointer(std::uint32_t id, int x, int y, MouseButton button, PointerStep step) = 0;
  // The same for a key going down or up (a VK_ code: letters, digits, the
  // editing, navigation, function and modifier keys; false for others) with
  // the modifiers the desktop holds meanwhile (MK_SHIFT, MK_CONTROL), and for
  // characters typed (UTF-8, as the desktop's text input sends them).
  virtual bool push_key(std::uint32_t id, int vk, bool down, unsigned modifiers) = 0;
  virtual bool push_text(std::uint32_t id, const std::string& utf8) = 0;
};

// Two-finger movements of a desktop back end made into gesture events.
// Touch devices give positions and distance changes as fractions of an area
// (a window's client area, or a monitor), `w` x `h` pixels here.
class TwoFingerTracker {
 public:
  static constexpr double kDefaultSpread = 100.0;  // pixels, when the start is unknown
  // A motion of the two fingers: their centre (cx, cy), the change of their
  // distance, and at a gesture's start their distance in pixels (<= 0:
  // unknown). Fills a gesture event (x, y: the centre in pixels of the
  // area; distance: the sum so far, at least 1 pixel); false when w or h
  // is not positive.
  bool motion(double cx, double cy, double d_dist, int w, int h, double start_spread, Event& out);
  // A finger left: a gesture end event when a gesture was going on.
  bool finger_up(Event& out);
  bool active() const { return active_; }

 private:
  bool active_ = false;
  double distance_ = 0;
};

// The back end of the process (chosen at the first call, see above).
Backend& backend();
// True when the process runs (or would run) on the headless back end.
bool is_headless();
// Name the first call to backend() would choose: "headless" or "sdl".
std::string chosen_backend_name();

// ---- headless specifics -------------------------------------------------------
// Default headless monitor: 1920 x 1080 with a 40-pixel task bar at the bottom.
std::vector<MonitorDesc> default_headless_monitors();
// Replaces the monitors reported by the back end (any back end: tests use it
// to simulate a second monitor). An empty list restores the back end's own.
void set_monitor_override(const std::vector<MonitorDesc>& monitors);
// The virtual clock of the headless back end, in milliseconds.
std::uint32_t virtual_ticks();
void set_virtual_ticks(std::uint32_t ms);
void advance_virtual_ticks(std::uint32_t ms);
// Pointer shape last set through any back end (for tests).
SystemCursor current_cursor_shape();
// Told of every pointer shape set through any back end, on the thread that
// sets it, so that a test sees a shape shown only for a while; nullptr
// (the default) unsets it.
using CursorShapeListener = void (*)(SystemCursor shape);
void set_cursor_shape_listener(CursorShapeListener listener);

// ---- loss of the display --------------------------------------------------------
// Set by the program at its start: called once when the connection to the
// display is lost for good (the X server went away), on the thread that
// found it, before the process ends with status 1 (no exit handlers run).
// It may only keep the user's work (write files): no window or drawing
// call. nullptr (the default) unsets it.
void set_display_lost_hook(void (*hook)());

}  // namespace platform::display
