// The choice of back end and the headless back end itself.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/base/surface.h"
#include "platform/display/display.h"
#include "platform/display/display_p.h"  // x_error_is_harmless

using namespace platform::display;

namespace {

// Sets or clears environment variables for one scope.
class Env {
 public:
  void set(const char* name, const char* value) {
    saved_.push_back({name, std::getenv(name) ? std::string(std::getenv(name)) : std::string("\x01")});
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Env() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second == "\x01") unsetenv(it->first.c_str());
      else setenv(it->first.c_str(), it->second.c_str(), 1);
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace

// The X errors a run causes by itself (a request naming a pop-up menu that
// has just closed, a focus given to a window being unmapped) are dropped;
// the others still reach Xlib's handler.
TEST(Display, OnlyTheRacesOfClosedWindowsAreHarmlessXErrors) {
  struct Cas {
    unsigned char request, error;
    bool harmless;
  } const cas[] = {
      {42, 8, true},    // SetInputFocus, BadMatch: window being unmapped
      {42, 3, true},    // SetInputFocus, BadWindow: pop-up menu already gone
      {12, 3, true},    // ConfigureWindow, BadWindow
      {130, 9, true},   // MIT-SHM PutImage, BadDrawable: a window closed while its picture was sent
      {42, 2, false},   // SetInputFocus, BadValue
      {12, 8, false},   // ConfigureWindow, BadMatch
      {53, 11, false},  // CreatePixmap, BadAlloc
  };
  for (const Cas& c : cas)
    EXPECT_EQ(x_error_is_harmless(c.request, c.error), c.harmless) << int(c.request) << "/" << int(c.error);
}

TEST(Display, TheBackEndFollowsTheEnvironment) {
  struct Case {
    const char* forced;
    const char* display;
    const char* wayland;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "headless"}, {nullptr, ":0", nullptr, "sdl"},
      {nullptr, nullptr, "wayland-0", "sdl"},  {nullptr, "", nullptr, "headless"},
      {"headless", ":0", nullptr, "headless"}, {"sdl", nullptr, nullptr, "sdl"},
      {"bogus", nullptr, nullptr, "headless"},
  };
  for (const Case& c : cases) {
    Env env;
    env.set("ZIZIRE_BACKEND", c.forced);
    env.set("DISPLAY", c.display);
    env.set("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(chosen_backend_name(), c.expected) << (c.forced ? c.forced : "-") << " " << (c.display ? c.display : "-");
  }
}

TEST(Display, HeadlessBackEnd) {
  setenv("ZIZIRE_BACKEND", "headless", 1);
  Backend& b = backend();
  ASSERT_TRUE(b.headless());
  ASSERT_TRUE(is_headless());

  // One 1920 x 1080 monitor with a task bar.
  std::vector<MonitorDesc> mons = b.monitors();
  ASSERT_EQ(mons.size(), 1u);
  EXPECT_TRUE(mons[0].primary);
  EXPECT_EQ(mons[0].bounds.right, 1920);
  EXPECT_EQ(mons[0].work.bottom, 1040);
  MonitorDesc extra;
  extra.bounds = RECT{-1280, 0, 0, 1024};
  extra.work = extra.bounds;
  set_monitor_override({mons[0], extra});
  EXPECT_EQ(b.monitors().size(), 2u);
  set_monitor_override({});
  EXPECT_EQ(b.monitors().size(), 1u);

  std::string text;
  EXPECT_TRUE(b.set_clipboard_text("Zizire é"));
  ASSERT_TRUE(b.get_clipboard_text(text));
  EXPECT_EQ(text, "Zizire é");

  const std::uint32_t t0 = b.ticks();
  advance_virtual_ticks(40);
  EXPECT_EQ(b.ticks(), t0 + 40);

  // Nothing to show, nothing to report.
  NativeWindowSpec desc;
  const std::uint32_t id = b.create_window(desc);
  EXPECT_NE(id, 0u);
  platform::Surface s(4, 4);
  b.present(id, s, RECT{0, 0, 4, 4});
  Event e;
  EXPECT_FALSE(b.poll_event(e));
  b.destroy_window(id);
  b.set_cursor(SystemCursor::wait);
  EXPECT_EQ(current_cursor_shape(), SystemCursor::wait);
}

TEST(Display, HeadlessWaitEndsOnWakeOrTimeout) {
  setenv("ZIZIRE_BACKEND", "headless", 1);
  Backend& b = backend();
  b.wake();
  b.wait(-1);  // a wake given before the wait is not lost
  const auto start = std::chrono::steady_clock::now();
  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    b.wake();
  });
  b.wait(10000);
  waker.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  b.wait(1);  // a plain timeout returns
}

TEST(Display, TwoFingerMotionsBecomeGestureEvents) {
  TwoFingerTracker t;
  Event e;
  EXPECT_FALSE(t.finger_up(e));  // a lone finger lifted: no gesture
  EXPECT_FALSE(t.motion(0.5, 0.5, 0.0, 0, 100, 50, e));
  // Over a 400 x 200 area: the centre in pixels; the distance starts from the
  // fingers' spread and adds each change in pixels of the mean side (300).
  e = Event();
  e.window = 7;
  ASSERT_TRUE(t.motion(0.25, 0.5, 0.1, 400, 200, 50, e));
  EXPECT_EQ(e.kind, Event::Kind::gesture);
  EXPECT_TRUE(e.down);
  EXPECT_EQ(e.window, 7u);
  EXPECT_EQ(e.x, 100);
  EXPECT_EQ(e.y, 100);
  EXPECT_DOUBLE_EQ(e.distance, 80.0);
  e = Event();
  ASSERT_TRUE(t.motion(0.5, 0.5, -0.05, 400, 200, 999, e));  // the start spread counts once
  EXPECT_DOUBLE_EQ(e.distance, 65.0);
  e = Event();
  e.x = 1920;  // an area's origin on the screen (a second monitor)
  ASSERT_TRUE(t.motion(0.5, 0.5, -1.0, 400, 200, 0, e));
  EXPECT_EQ(e.x, 1920 + 200);
  EXPECT_DOUBLE_EQ(e.distance, 1.0);  // pinched shut: never zero or negative
  ASSERT_TRUE(t.finger_up(e));
  EXPECT_EQ(e.kind, Event::Kind::gesture);
  EXPECT_FALSE(e.down);
  EXPECT_FALSE(t.finger_up(e));
  // Unknown start spread: the default.
  ASSERT_TRUE(t.motion(0.5, 0.5, 0.0, 400, 200, 0, e));
  EXPECT_DOUBLE_EQ(e.distance, TwoFingerTracker::kDefaultSpread);
}
