// Test driving of the window manager: see test_api.h.

#include "platform/win/test_api.h"

#include <cairo.h>

#include <cstdlib>  // setenv

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_internal.h"  // live_object_count
#include "platform/gdi/window_target.h"
#include "platform/win/cross_thread.h"
#include "platform/win/win_p.h"

using namespace platform::wm;

namespace platform {

bool use_headless_backend() {
  if (!manager_started()) {
    ::setenv("ZIZIRE_BACKEND", "headless", 1);
  }
  // The variable has to be set before this call, since starting the manager is what settles the
  // back end. The result is read from the back end that actually runs, not from the variable.
  ensure_started();
  return display::is_headless();
}

void set_test_metrics(const TestMetrics& m) {
  ensure_started();
  display::set_monitor_override(m.monitors);
  {
    Lock lk(mutex());
    Metrics& s = st().metrics;
    s.caption = m.caption;
    s.border = m.border;
    s.scroll = m.scroll;
    s.cx_fullscreen = m.cx_fullscreen;
    s.cy_fullscreen = m.cy_fullscreen;
    s.overridden = true;
  }
  // Only the primary monitor sets the screen metrics, and its size is the extent of its bounds:
  // left 0 and right 1920 give a width of 1920. A list without a primary leaves them as they were.
  for (const display::MonitorDesc& d : m.monitors)
    if (d.primary) set_screen_metrics(d.bounds.right - d.bounds.left, d.bounds.bottom - d.bounds.top, 96);
}

// Does not start the manager, unlike set_test_metrics. The override is emptied before the monitors
// are read again, so the screen metrics come from the back end's own list.
void reset_test_metrics() {
  display::set_monitor_override({});
  {
    Lock lk(mutex());
    st().metrics = Metrics();
  }
  if (manager_started())
    for (const display::MonitorDesc& d : display::backend().monitors())
      if (d.primary) set_screen_metrics(d.bounds.right - d.bounds.left, d.bounds.bottom - d.bounds.top, 96);
}

TestMetrics current_metrics() {
  TestMetrics t;
  // Read before the lock is taken, so monitors and frame metrics are two separate readings, not
  // one atomic snapshot.
  t.monitors = wm::monitors();
  Lock lk(mutex());
  const Metrics& s = st().metrics;
  t.caption = s.caption;
  t.border = s.border;
  t.scroll = s.scroll;
  t.cx_fullscreen = s.cx_fullscreen;
  t.cy_fullscreen = s.cy_fullscreen;
  return t;
}

void mouse_move(int x, int y) {
  ensure_started();
  inject_pointer_move(POINT{x, y});
}

void mouse_press(MouseButton button) {
  ensure_started();
  inject_button(button, true);
}

void mouse_release(MouseButton button) {
  ensure_started();
  inject_button(button, false);
}

// The press and release carry no position of their own, so the move must come first.
void mouse_click(int x, int y, MouseButton button) {
  mouse_move(x, y);
  mouse_press(button);
  mouse_release(button);
}

void mouse_wheel(int delta, bool horizontal) {
  ensure_started();
  inject_wheel(delta, horizontal);
}

void key_down(int vk) {
  ensure_started();
  inject_key(vk, true, false, false, 0, true);
}

void key_up(int vk) {
  ensure_started();
  inject_key(vk, false, false, false, 0, true);
}

void key_press(int vk) {
  key_down(vk);
  key_up(vk);
}

void type_text(const std::string& utf8) {
  ensure_started();
  inject_text(utf8);
}

namespace {
// The native window of hwnd's top level and the point (client of hwnd) in it.
std::uint32_t native_point(HWND hwnd, int client_x, int client_y, POINT& at) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return 0;
  Window* t = top_level_of(w);
  const RECT nr = native_rect(*t);
  const POINT o = client_origin_screen(*w);
  // Client point to screen, then relative to the native window's corner. With the client origin at
  // screen (110, 140), client point (5, 6) and a native window at (100, 100), the result is (15,
  // 46). For an unknown window the function has already returned 0 and left `at` untouched.
  at = POINT{o.x + client_x - nr.left, o.y + client_y - nr.top};
  return t->native;
}
}  // namespace

bool desktop_click(HWND hwnd, int client_x, int client_y, MouseButton button) {
  ensure_started();
  POINT at{0, 0};
  const std::uint32_t native = native_point(hwnd, client_x, client_y, at);
  return native && display::backend().push_click(native, at.x, at.y, button);
}

bool desktop_key(HWND hwnd, int vk, unsigned modifiers) {
  ensure_started();
  POINT at{0, 0};
  // Only the native window matters here; the point is a dummy.
  const std::uint32_t native = native_point(hwnd, 0, 0, at);
  if (!native) return false;
  display::Backend& b = display::backend();
  bool ok = true;
  // Ctrl goes down first and comes up last, with Shift nested inside. The state passed along
  // follows the keys: for Ctrl+Shift it is Ctrl alone, then both, then Ctrl alone again, then 0.
  if (modifiers & MK_CONTROL) ok = ok && b.push_key(native, VK_LCONTROL, true, MK_CONTROL);
  if (modifiers & MK_SHIFT) ok = ok && b.push_key(native, VK_LSHIFT, true, modifiers);
  ok = ok && b.push_key(native, vk, true, modifiers) && b.push_key(native, vk, false, modifiers);
  // The push stands before `&& ok` so that the modifier is released even when an earlier push
  // failed; otherwise it would stay held for later input. The presses above use the opposite order
  // and stop at the first failure.
  if (modifiers & MK_SHIFT) ok = b.push_key(native, VK_LSHIFT, false, modifiers & ~unsigned(MK_SHIFT)) && ok;
  if (modifiers & MK_CONTROL) ok = b.push_key(native, VK_LCONTROL, false, 0) && ok;
  return ok;
}

bool desktop_type(HWND hwnd, const std::string& utf8) {
  ensure_started();
  POINT at{0, 0};
  const std::uint32_t native = native_point(hwnd, 0, 0, at);
  return native && display::backend().push_text(native, utf8);
}

bool desktop_drag(HWND hwnd, POINT from, POINT to, int steps, MouseButton button) {
  ensure_started();
  using Step = display::Backend::PointerStep;
  POINT at{0, 0};
  const std::uint32_t native = native_point(hwnd, from.x, from.y, at);
  if (!native || !display::backend().push_pointer(native, at.x, at.y, button, Step::press)) return false;
  const int n = steps < 1 ? 1 : steps;
  for (int i = 1; i <= n; ++i) {
    // Multiplying before dividing keeps the integer steps even: from x 10 to 50 in 4 steps gives
    // 20, 30, 40, 50, and the last step lands exactly on `to`. The window's position is looked up
    // again at each step, so a window that moves during the drag is followed.
    native_point(hwnd, from.x + (to.x - from.x) * i / n, from.y + (to.y - from.y) * i / n, at);
    if (!display::backend().push_pointer(native, at.x, at.y, button, Step::move)) return false;
  }
  return display::backend().push_pointer(native, at.x, at.y, button, Step::release);
}

bool desktop_window_event(HWND hwnd, display::Event::Kind kind) {
  ensure_started();
  auto q = ui_queue();
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w || !q) return false;
  Window* t = top_level_of(w);
  DesktopEvent d;
  d.event.kind = kind;
  // The native window is not checked for 0, so this works where desktop_click and its kin answer
  // false.
  d.event.window = t->native;
  d.top = t->handle;
  q->backend_events.push_back(d);
  ++q->arrivals;
  q->notify();
  return true;
}

bool desktop_hover(HWND hwnd, int client_x, int client_y) {
  ensure_started();
  POINT at{0, 0};
  const std::uint32_t native = native_point(hwnd, client_x, client_y, at);
  return native &&
         display::backend().push_pointer(native, at.x, at.y, MouseButton::left, display::Backend::PointerStep::hover);
}

void advance_clock(DWORD ms) {
  ensure_started();
  // On another back end this really waits for ms.
  if (display::is_headless()) display::advance_virtual_ticks(ms);
  else Sleep(ms);
}

RunResult run_until_idle(int max_messages) {
  ensure_started();
  RunResult res;
  MSG msg;
  while (res.dispatched < max_messages) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        res.quit = true;
        // The cast through the signed LPARAM brings negative exit codes back: -1 stays -1.
        res.exit_code = int(LPARAM(msg.wParam));
        break;
      }
      // Counted before the filters run, so a message a filter swallows still uses up the limit.
      // WM_QUIT is not counted.
      ++res.dispatched;
      if (run_message_filters(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    // Tried only when no message is left. If some work was done the loop looks again, as it may
    // have queued new messages.
    if (process_cross_thread_work(0)) continue;
    break;
  }
  collect_garbage();
  return res;
}

bool read_window_pixels(HWND hwnd, Surface& out) {
  int fx = 0, fy = 0;
  RECT cr;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return false;
    cr = client_rect(*w);
    fx = w->frame.left();
    fy = w->frame.top();
  }
  out.reset(cr.right, cr.bottom, 32, 0x00FFFFFF);
  Lock lk(mutex());
  // Looked up again because the lock was released while the surface was sized, and the window may
  // have gone meanwhile.
  Window* w = find(hwnd);
  if (!w) return false;
  lk.unlock();
  // The negative offset moves the frame out of the picture: with a frame 1 wide at the left and 24
  // high at the top, window pixel (1, 24) lands on (0, 0).
  compose(*w, out, -fx, -fy, cr);
  return true;
}

// Composes the whole client area for one pixel; to test many, call read_window_pixels once. An
// unknown window also gives CLR_INVALID.
COLORREF window_pixel(HWND hwnd, int x, int y) {
  Surface s;
  if (!read_window_pixels(hwnd, s) || !s.contains(x, y)) return CLR_INVALID;
  return colorref_from_pixel(s.get(x, y));
}

bool save_window_png(HWND hwnd, const std::string& path) {
  Surface s;
  if (!read_window_pixels(hwnd, s) || s.width <= 0 || s.height <= 0) return false;
  // Our 32-bit pixels are cairo's RGB24 words.
  cairo_surface_t* cs = cairo_image_surface_create_for_data(s.storage.data(), CAIRO_FORMAT_RGB24, s.width, s.height,
                                                            s.row_bytes());
  const bool ok = cairo_surface_status(cs) == CAIRO_STATUS_SUCCESS &&
                  cairo_surface_write_to_png(cs, path.c_str()) == CAIRO_STATUS_SUCCESS;
  // Cairo draws on the pixels of `s` without copying them, so its surface must go before `s` does.
  // It is destroyed on failure too.
  cairo_surface_destroy(cs);
  return ok;
}

std::vector<UINT> recorded_beeps() {
  Lock lk(mutex());
  return st().beeps;
}

void clear_recorded_beeps() {
  Lock lk(mutex());
  st().beeps.clear();
}

void reset_window_manager() {
  ensure_started();
  // One window per round, destroyed with the lock released, because DestroyWindow runs window
  // procedures and can take owned windows along; the list is therefore scanned afresh each time.
  // Only the calling thread's windows are chosen, and a failed destroy ends the loop instead of
  // repeating forever.
  for (;;) {
    HWND h = nullptr;
    {
      Lock lk(mutex());
      for (Window* t : st().toplevels)
        if (!t->destroying && t->thread_id == current_thread_id()) h = t->handle;
    }
    if (!h || !DestroyWindow(h)) break;
  }
  {
    Lock lk(mutex());
    State& s = st();
    for (auto& [id, q] : s.queues) {
      q->posted.clear();
      q->input.clear();
      q->timers.clear();
      q->backend_events.clear();
      q->quit = false;
      for (auto& item : q->sent) {
        // A sender may still be blocked on this message. Marking it done and notifying lets it go
        // on, where merely clearing the list would leave it waiting for an answer.
        item->done = true;
        if (item->sender) item->sender->notify();
      }
      q->sent.clear();
    }
    s.focus = s.active = s.capture = s.desktop_focus = nullptr;
    s.keys = KeyState();
    // The middle of the default 1920 x 1080 screen.
    s.cursor_pos = POINT{960, 540};
    s.cursor = nullptr;
    s.cursor_count = 0;
    s.dblclk_time = 500;
    // Forgetting the last click keeps the next test's first click from pairing with it as a double
    // click.
    s.last_click_hwnd = nullptr;
    s.last_click_button = -1;
    s.last_was_dblclk = false;
    for (int b = 0; b < 5; ++b) s.pressed_in[b] = nullptr, s.press_window_gone[b] = false;
    s.beeps.clear();
    s.dropped.clear();
    s.default_pos_count = 0;
  }
  // Called after the block above has released the mutex, which reset_test_metrics locks itself.
  reset_test_metrics();
  collect_garbage();
}

std::size_t live_gdi_objects() { return live_object_count(); }

}  // namespace platform
