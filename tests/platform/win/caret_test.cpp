// The caret: counted showing, inversion on the owner's pixels, blinking on
// the clock, hiding while the owner paints, one caret per thread.

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/win/caret.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

class Caret : public WinTest {
 protected:
  void TearDown() override {
    DestroyCaret();
    SetCaretBlinkTime(530);
    WinTest::TearDown();
  }
};

TEST_F(Caret, ShowingIsCountedAndInvertsThePixels) {
  HWND w = top(0, 0, 200, 100);
  run_until_idle();
  const COLORREF white = platform::window_pixel(w, 11, 11);
  ASSERT_TRUE(CreateCaret(w, nullptr, 2, 16));
  ASSERT_TRUE(SetCaretPos(10, 10));
  EXPECT_EQ(platform::caret_info().hide_count, 1);  // created hidden
  EXPECT_EQ(platform::window_pixel(w, 11, 11), white);
  ASSERT_TRUE(ShowCaret(w));
  EXPECT_TRUE(platform::caret_info().drawn);
  EXPECT_EQ(platform::window_pixel(w, 11, 11), white ^ 0xFFFFFF);
  EXPECT_EQ(platform::window_pixel(w, 12, 11), white);  // two pixels wide
  HideCaret(w);
  HideCaret(w);
  EXPECT_EQ(platform::window_pixel(w, 11, 11), white);
  ShowCaret(w);
  EXPECT_FALSE(platform::caret_info().drawn);  // still hidden once
  ShowCaret(w);
  EXPECT_TRUE(platform::caret_info().drawn);

  // Moving takes it off the old place.
  SetCaretPos(50, 20);
  EXPECT_EQ(platform::window_pixel(w, 11, 11), white);
  EXPECT_EQ(platform::window_pixel(w, 50, 20), white ^ 0xFFFFFF);
  POINT p;
  ASSERT_TRUE(GetCaretPos(&p));
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 20);

  DestroyCaret();
  EXPECT_EQ(platform::window_pixel(w, 50, 20), white);
  EXPECT_FALSE(GetCaretPos(&p));
}

TEST_F(Caret, BlinksOnTheClockAndHidesWhilePainting) {
  HWND w = top(0, 0, 200, 100);
  run_until_idle();
  CreateCaret(w, nullptr, 1, 10);
  SetCaretPos(5, 5);
  ShowCaret(w);
  ASSERT_TRUE(platform::caret_info().drawn);
  platform::advance_clock(GetCaretBlinkTime());
  run_until_idle();
  EXPECT_FALSE(platform::caret_info().drawn);
  platform::advance_clock(GetCaretBlinkTime());
  run_until_idle();
  EXPECT_TRUE(platform::caret_info().drawn);

  // A paint sees no caret and the caret comes back after it.
  bool seen_during_paint = true;
  static bool* s_seen;
  s_seen = &seen_during_paint;
  g_handler = [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT& r) {
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    *s_seen = platform::caret_info().drawn;
    EndPaint(h, &ps);
    r = 0;
    return true;
  };
  InvalidateRect(w, nullptr, TRUE);
  UpdateWindow(w);
  EXPECT_FALSE(seen_during_paint);
  EXPECT_TRUE(platform::caret_info().drawn);
  EXPECT_EQ(platform::window_pixel(w, 5, 5), RGB(0, 0, 0));  // inverted white
  g_handler = nullptr;
}

TEST_F(Caret, OnlyTheOwnerMayShowItAndDestroyingTheOwnerEndsIt) {
  HWND a = top(0, 0, 100, 100);
  HWND b = top(200, 0, 100, 100);
  EXPECT_FALSE(ShowCaret(a));  // no caret yet
  EXPECT_FALSE(CreateCaret(nullptr, nullptr, 1, 1));
  CreateCaret(a, nullptr, 0, 0);
  EXPECT_FALSE(ShowCaret(b));
  EXPECT_TRUE(ShowCaret(nullptr));  // 0: the owner
  EXPECT_EQ(platform::caret_info().rect.right - platform::caret_info().rect.left, 1);
  // A new caret replaces the old one.
  CreateCaret(b, nullptr, 3, 12);
  EXPECT_EQ(platform::caret_info().owner, b);
  DestroyWindow(b);
  EXPECT_EQ(platform::caret_info().owner, nullptr);
}

}  // namespace
