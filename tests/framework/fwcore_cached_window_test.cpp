// The cached-paint window: painting through the kept bitmap and tracking
// the pointer with the capture.

#include "framework/cached_window.h"
#include "fwcore_fixture.h"

namespace fwcore_test {
namespace {

// The tests drive a popup whose Cache_Paint counts its calls and fills the bitmap with red, then
// read back window pixels, the size of the kept bitmap and the state of the capture. The copier
// flag given to the constructor is what Cache_Paint answers, and that answer decides whether the
// bitmap reaches the window. Painting and pointer moves go through the message loop, so the tests
// run it until idle before they look.
class Peint : public TMoving_Paint_Capture {
 public:
  Peint(int x, int y, int w, int h, bool copier) : TMoving_Paint_Capture(nullptr), copier_(copier) {
    Create_coordonner("peint", x, y, w, h);
    ShowWindow(hwindow, SW_SHOW);
  }
  DWORD Getstyle() override { return WS_POPUP; }
  bool Cache_Paint(HDC dc) override {
    ++peintures;
    RECT r{0, 0, 1000, 1000};
    HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &r, b);
    DeleteObject(b);
    return copier_;
  }
  int peintures = 0;

 private:
  bool copier_;
};

using CachedWindow = FwCoreTest;

TEST_F(CachedWindow, PaintsTheCacheOnePixelShortOfTheClientArea) {
  // Not deleted here: TearDown of the fixture destroys the windows, and the framework frees their
  // objects.
  auto* w = new Peint(10, 10, 30, 20, true);
  platform::run_until_idle();
  EXPECT_EQ(w->peintures, 1);
  // A client area of 30 by 20 gives a bitmap of 29 by 19, so (28, 18) is the last pixel copied.
  EXPECT_EQ(w->mon_cache_bitmap.W, 29);
  EXPECT_EQ(w->mon_cache_bitmap.H, 19);
  EXPECT_EQ(platform::window_pixel(w->hwindow, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(platform::window_pixel(w->hwindow, 28, 18), RGB(255, 0, 0));
  EXPECT_NE(platform::window_pixel(w->hwindow, 29, 5), RGB(255, 0, 0));  // the last column is not copied
  EXPECT_EQ(w->memory_display_contact, nullptr);                          // deleted after each paint
}

TEST_F(CachedWindow, ACachePaintThatAnswersFalseLeavesTheWindowAsItWas) {
  auto* w = new Peint(10, 10, 30, 20, false);
  platform::run_until_idle();
  // Green goes straight onto the window, past the cache, so a copy of the red bitmap in the next
  // paint would show.
  HDC dc = GetDC(w->hwindow);
  RECT r{0, 0, 30, 20};
  HBRUSH vert = CreateSolidBrush(RGB(0, 255, 0));
  FillRect(dc, &r, vert);
  DeleteObject(vert);
  ReleaseDC(w->hwindow, dc);
  w->Invalidate();
  platform::run_until_idle();
  EXPECT_EQ(w->peintures, 2);
  EXPECT_EQ(platform::window_pixel(w->hwindow, 5, 5), RGB(0, 255, 0));
}

TEST_F(CachedWindow, AnEmptyClientAreaPaintsNothingAndKeepsTheCache) {
  auto* w = new Peint(10, 10, 0, 0, true);
  w->Invalidate();
  platform::run_until_idle();
  EXPECT_EQ(w->peintures, 0);
  EXPECT_EQ(w->mon_cache_bitmap.W, 1);
  EXPECT_EQ(w->mon_cache_bitmap.H, 1);
}

TEST_F(CachedWindow, ThePointerIsCapturedWhileOverTheWindow) {
  auto* w = new Peint(100, 100, 60, 40, true);
  platform::run_until_idle();
  platform::mouse_move(120, 110);
  platform::run_until_idle();
  EXPECT_EQ(GetCapture(), w->hwindow);
  EXPECT_EQ(w->la_souris_est_capture, -1);
  EXPECT_EQ(w->aplot.x, 20);
  EXPECT_EQ(w->aplot.y, 10);

  // Leaving: the capture is released and the window repaints once.
  const int avant = w->peintures;
  // The window spans 100 to 160 by 100 to 140. This point is outside, and the move still arrives
  // because of the capture.
  platform::mouse_move(300, 300);
  platform::run_until_idle();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(w->la_souris_est_capture, 0);
  EXPECT_EQ(w->peintures, avant + 1);
  platform::mouse_move(305, 300);  // outside and not captured: nothing reaches it
  platform::run_until_idle();
  EXPECT_EQ(w->peintures, avant + 1);

  // A button release ends the capture too.
  platform::mouse_move(120, 110);
  platform::run_until_idle();
  // Sent directly, without a press before it; the move above took the capture again.
  SendMessageA(w->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(w->la_souris_est_capture, 0);
}

}  // namespace
}  // namespace fwcore_test
