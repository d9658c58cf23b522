// Where full screen puts the main frame, and where it comes back to, on one
// screen and on the monitor nearest to the cursor.

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class Fenetres : public vue::FenetreTest {
 protected:
  void TearDown() override {
    platform::reset_test_metrics();
    FenetreTest::TearDown();
  }
};

TEST_F(Fenetres, FullScreenAndBackOnOneOrTwoMonitors) {
  platform::use_headless_backend();
  platform::TestMetrics m;
  m.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
  m.cx_fullscreen = 1920;
  platform::set_test_metrics(m);
  struct Cas {
    bool plein;
    RECT attendu;
  };
  for (const Cas& c : {Cas{true, {0, 0, 1920, 1080}}, Cas{false, {100, 100, 1820, 980}}}) {
    const RECT r = Place_du_cadre(c.plein, POINT{500, 500});
    EXPECT_EQ(r.left, c.attendu.left);
    EXPECT_EQ(r.top, c.attendu.top);
    EXPECT_EQ(r.right, c.attendu.right);
    EXPECT_EQ(r.bottom, c.attendu.bottom) << c.plein;
  }
  // A second monitor to the right, the cursor on it.
  m.monitors.push_back({{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}, false});
  platform::set_test_metrics(m);
  const RECT r = Place_du_cadre(false, POINT{2500, 500});
  EXPECT_EQ(r.left, 2020);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right - r.left, 1720);
  EXPECT_EQ(r.bottom - r.top, 880);
  const RECT p = Place_du_cadre(true, POINT{2500, 500});
  EXPECT_EQ(p.left, 1920);
  EXPECT_EQ(p.right, 3840);
}

}  // namespace

namespace {

// The colour capture reads the program's own window under the pointer, as
// last painted, and nothing outside the program's windows.
TEST_F(Fenetres, TheCapturedColourIsReadFromTheProgramsWindowUnderThePointer) {
  // A window of the program's own, painted, with nothing over it.
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "CaptureDeCouleur";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "CaptureDeCouleur", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  HDC dc = GetDC(w);
  ASSERT_NE(dc, nullptr);
  HBRUSH b = CreateSolidBrush(RGB(12, 200, 34));
  RECT r{0, 0, 40, 30};
  FillRect(dc, &r, b);
  DeleteObject(b);
  ReleaseDC(w, dc);
  POINT p{10, 10};
  ClientToScreen(w, &p);
  EXPECT_EQ(Couleur_sous_le_pointeur(p), RGB(12, 200, 34));
  EXPECT_EQ(Couleur_sous_le_pointeur(POINT{-5000, -5000}), CLR_INVALID);
  DestroyWindow(w);
}

}  // namespace
