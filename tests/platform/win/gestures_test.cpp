// Two-finger gestures become WM_GESTURE with the GESTUREINFO the program
// reads; X buttons arrive as WM_XBUTTONDOWN.

#include "platform/win/gestures.h"
#include "win_fixture.h"

using wintest::WinTest;

namespace {

// One record per WM_GESTURE, filled while the message is being handled. The details are copied out
// at that moment because GetGestureInfo refuses the handle once the message is over.
struct Seen {
  WPARAM id;
  GESTUREINFO gi;
  BOOL got;
  // Kept only so that a test can try the handle again after the handler has returned.
  HGESTUREINFO handle;
};

class Gestures : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::enable_gestures_for_tests(true);
    // The handler captures this fixture by pointer, so TearDown must clear it before the object
    // and its vector go away.
    wintest::g_handler = [this](HWND, UINT m, WPARAM w, LPARAM l, LRESULT& r) {
      if (m != WM_GESTURE) return false;
      Seen s{w, {}, FALSE, reinterpret_cast<HGESTUREINFO>(l)};
      s.got = GetGestureInfo(reinterpret_cast<HGESTUREINFO>(l), &s.gi);
      seen.push_back(s);
      r = 0;
      return true;
    };
  }
  void TearDown() override {
    wintest::g_handler = nullptr;
    platform::enable_gestures_for_tests(false);
    WinTest::TearDown();
  }
  std::vector<Seen> seen;
};

}  // namespace

TEST_F(Gestures, PinchIsAZoomWithBeginAndEnd) {
  HWND w = top(100, 100, 300, 300);
  EXPECT_TRUE(platform::gesture_functions_present());
  platform::feed_two_finger_motion(POINT{200, 220}, 100);
  platform::feed_two_finger_motion(POINT{201, 220}, 140);
  platform::feed_two_finger_motion(POINT{201, 221}, 180);
  platform::gesture_ended();
  // Three motions and the end make four messages. The finger distance grows from 100 to 180 while
  // the centre shifts by one pixel, which decides for zoom, and even the GF_BEGIN message already
  // carries that id.
  ASSERT_EQ(seen.size(), 4u);
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.got);
    EXPECT_EQ(s.id, GID_ZOOM);
    EXPECT_EQ(s.gi.dwID, GID_ZOOM);
    EXPECT_EQ(s.gi.hwndTarget, w);
  }
  EXPECT_EQ(seen[0].gi.dwFlags, GF_BEGIN);
  // For a zoom ullArguments holds the distance between the fingers, here the 100 of the first
  // motion.
  EXPECT_EQ(seen[0].gi.ullArguments, 100u);
  EXPECT_EQ(seen[0].gi.ptsLocation.x, 200);
  EXPECT_EQ(seen[1].gi.dwFlags, 0u);
  EXPECT_EQ(seen[1].gi.ullArguments, 140u);
  EXPECT_EQ(seen[2].gi.ullArguments, 180u);
  EXPECT_EQ(seen[2].gi.ptsLocation.y, 221);
  EXPECT_EQ(seen[3].gi.dwFlags, GF_END);
  EXPECT_LT(seen[0].gi.dwSequenceID, seen[3].gi.dwSequenceID);
}

TEST_F(Gestures, MovingCentreIsAPanAndHandlesDoNotOutliveTheMessage) {
  top(0, 0, 400, 400);
  platform::feed_two_finger_motion(POINT{100, 100}, 80);
  // The centre moves 30 pixels and the distance changes by 1, so the pair counts as a pan.
  platform::feed_two_finger_motion(POINT{130, 100}, 81);
  platform::gesture_ended();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].id, GID_PAN);
  EXPECT_EQ(seen[1].gi.ptsLocation.x, 130);
  GESTUREINFO gi;
  EXPECT_FALSE(GetGestureInfo(seen[1].handle, &gi));
  gi.cbSize = 12;  // the program's structure size must match
  EXPECT_FALSE(GetGestureInfo(nullptr, &gi));
}

TEST_F(Gestures, HeadlessWithoutTheSwitchHasNoGestures) {
  // SetUp turned the switch on. With it off, a spread from 80 to 180 over a window, which would
  // otherwise be a pinch, must stay silent.
  platform::enable_gestures_for_tests(false);
  EXPECT_FALSE(platform::gesture_functions_present());
  top(0, 0, 400, 400);
  platform::feed_two_finger_motion(POINT{100, 100}, 80);
  platform::feed_two_finger_motion(POINT{100, 100}, 180);
  platform::gesture_ended();
  EXPECT_TRUE(seen.empty());
  // A tap that never moved sends nothing either.
  platform::enable_gestures_for_tests(true);
  // One motion gives nothing to compare with, so no kind is chosen and the end has no gesture to
  // close.
  platform::feed_two_finger_motion(POINT{100, 100}, 80);
  platform::gesture_ended();
  EXPECT_TRUE(seen.empty());
}

TEST_F(Gestures, ExtraButtonsArriveAsXButtonDown) {
  HWND w = top(0, 0, 100, 100);
  platform::mouse_move(10, 10);
  platform::mouse_press(platform::MouseButton::x1);
  platform::mouse_release(platform::MouseButton::x1);
  platform::mouse_press(platform::MouseButton::x2);
  wintest::run_until_idle();
  auto downs = entries(w, WM_XBUTTONDOWN);
  ASSERT_EQ(downs.size(), 2u);
  // The high word names the button that changed and the low word lists the buttons held, so the
  // first press carries XBUTTON1 above MK_XBUTTON1.
  EXPECT_EQ(GET_XBUTTON_WPARAM(downs[0].wparam), XBUTTON1);
  EXPECT_TRUE(downs[0].wparam & MK_XBUTTON1);
  EXPECT_EQ(GET_XBUTTON_WPARAM(downs[1].wparam), XBUTTON2);
  EXPECT_TRUE(downs[1].wparam & MK_XBUTTON2);
  // Lets go of the second button so that it does not stay held after the test.
  platform::mouse_release(platform::MouseButton::x2);
  wintest::run_until_idle();
}
