// The headless back end: windows exist only as surfaces of the window
// manager, nothing is shown, input comes from the test API, and time is a
// virtual clock that moves only when the program sleeps, when a test advances
// it, or when the message loop waits for a timer. Also the choice of back
// end and the two-finger tracking the desktop back ends share.

#include <algorithm>           // std::max
#include <atomic>              // virtual clock
#include <chrono>              // wait timeouts
#include <cmath>               // std::lround
#include <condition_variable>  // wait / wake
#include <cstdio>              // fprintf
#include <cstdlib>             // getenv
#include <memory>              // unique_ptr
#include <mutex>

#include "platform/display/display_p.h"

namespace platform::display {
namespace {

std::atomic<std::uint32_t> g_virtual_ms{0};
std::atomic<int> g_cursor_shape{int(SystemCursor::arrow)};

std::mutex g_override_mx;
std::vector<MonitorDesc> g_override;

class HeadlessBackend final : public Backend {
 public:
  const char* name() const override { return "headless"; }
  bool headless() const override { return true; }

  std::vector<MonitorDesc> monitors() override {
    std::vector<MonitorDesc> over = monitor_override();
    return over.empty() ? default_headless_monitors() : over;
  }

  std::uint32_t create_window(const NativeWindowSpec&) override { return next_id_++; }
  void destroy_window(std::uint32_t) override {}
  void show_window(std::uint32_t, bool, bool) override {}
  void set_title(std::uint32_t, const std::string&) override {}
  void set_geometry(std::uint32_t, int, int, int, int) override {}
  void set_topmost(std::uint32_t, bool) override {}
  void raise_window(std::uint32_t, bool) override {}
  void minimize_window(std::uint32_t) override {}
  void present(std::uint32_t, const Surface&, const RECT&) override {}

  bool poll_event(Event&) override { return false; }
  void wait(int timeout_ms) override {
    std::unique_lock<std::mutex> lock(mx_);
    if (timeout_ms < 0) {
      cv_.wait(lock, [this] { return woken_; });
    } else {
      cv_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return woken_; });
    }
    woken_ = false;
  }
  void wake() override {
    std::lock_guard<std::mutex> lock(mx_);
    woken_ = true;
    cv_.notify_all();
  }

  void set_cursor(SystemCursor shape) override { note_cursor_shape(shape); }
  void show_cursor(bool) override {}
  void warp_pointer(int, int) override {}
  void capture_pointer(bool) override {}

  bool get_clipboard_text(std::string& out) override {
    std::lock_guard<std::mutex> lock(mx_);
    if (!has_clip_) return false;
    out = clip_;
    return true;
  }
  bool set_clipboard_text(const std::string& text) override {
    std::lock_guard<std::mutex> lock(mx_);
    clip_ = text;
    has_clip_ = true;
    return true;
  }

  std::uint32_t ticks() override { return g_virtual_ms.load(); }
  bool push_click(std::uint32_t, int, int, MouseButton) override { return false; }
  bool push_pointer(std::uint32_t, int, int, MouseButton, PointerStep) override { return false; }
  bool push_key(std::uint32_t, int, bool, unsigned) override { return false; }
  bool push_text(std::uint32_t, const std::string&) override { return false; }

 private:
  std::uint32_t next_id_ = 1;
  std::mutex mx_;
  std::condition_variable cv_;
  bool woken_ = false;
  std::string clip_;
  bool has_clip_ = false;
};

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Wraps another back end to apply the monitor override of the tests.
Backend* make_backend() {
  const std::string choice = chosen_backend_name();
  if (choice == "sdl") {
    if (Backend* b = create_sdl_backend()) return b;
    std::fprintf(stderr, "zizire: no display could be opened, running without windows on screen\n");
  }
  return new HeadlessBackend();
}

}  // namespace

std::string chosen_backend_name() {
  const std::string forced = env("ZIZIRE_BACKEND");
  if (forced == "headless") return "headless";
  if (forced == "sdl") return "sdl";
  if (!env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty()) return "sdl";
  return "headless";
}

Backend& backend() {
  // Never destroyed: windows may still be torn down by static destructors.
  static Backend* const instance = make_backend();
  return *instance;
}

bool is_headless() { return backend().headless(); }

std::vector<MonitorDesc> default_headless_monitors() {
  MonitorDesc m;
  m.bounds = RECT{0, 0, 1920, 1080};
  m.work = RECT{0, 0, 1920, 1040};
  m.primary = true;
  return {m};
}

void set_monitor_override(const std::vector<MonitorDesc>& monitors) {
  std::lock_guard<std::mutex> lock(g_override_mx);
  g_override = monitors;
}

std::vector<MonitorDesc> monitor_override() {
  std::lock_guard<std::mutex> lock(g_override_mx);
  return g_override;
}

std::uint32_t virtual_ticks() { return g_virtual_ms.load(); }
void set_virtual_ticks(std::uint32_t ms) { g_virtual_ms.store(ms); }
void advance_virtual_ticks(std::uint32_t ms) { g_virtual_ms.fetch_add(ms); }

bool TwoFingerTracker::motion(double cx, double cy, double d_dist, int w, int h, double start_spread, Event& out) {
  if (w <= 0 || h <= 0) return false;
  if (!active_) {
    active_ = true;
    distance_ = start_spread > 0 ? start_spread : kDefaultSpread;
  }
  // A fraction of the area's mean side: distances run along any direction.
  distance_ = std::max(1.0, distance_ + d_dist * (w + h) / 2.0);
  const int x = out.x, y = out.y;  // the area's origin, when the caller gave one
  const std::uint32_t window = out.window;
  out = Event();
  out.kind = Event::Kind::gesture;
  out.window = window;
  out.down = true;
  out.x = x + int(std::lround(cx * w));
  out.y = y + int(std::lround(cy * h));
  out.distance = distance_;
  return true;
}

bool TwoFingerTracker::finger_up(Event& out) {
  if (!active_) return false;
  active_ = false;
  const std::uint32_t window = out.window;
  out = Event();
  out.kind = Event::Kind::gesture;
  out.window = window;
  out.down = false;
  return true;
}

SystemCursor current_cursor_shape() { return SystemCursor(g_cursor_shape.load()); }
namespace {
std::atomic<CursorShapeListener> g_cursor_listener{nullptr};
}
void set_cursor_shape_listener(CursorShapeListener listener) { g_cursor_listener.store(listener); }
void note_cursor_shape(SystemCursor shape) {
  g_cursor_shape.store(int(shape));
  if (CursorShapeListener l = g_cursor_listener.load()) l(shape);
}

}  // namespace platform::display
