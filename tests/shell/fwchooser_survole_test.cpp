// The hover service of the pop-up bars: the colour of the pixel under the
// mouse goes to the status line.

#include "framework/fwchooser_fixture.h"
#include "framework/popup_bar_survole.h"
#include "shell/unit_status.h"

using namespace fwchooser_test;

namespace {

class SurvoleTest : public FwChooserTest {};

TEST_F(SurvoleTest, PixelUnderTheMouseReachesTheStatusLine) {
  Twindow_Status status;
  status.hwindow = owner_window(0, 560, 600, 30);
  HWND w = owner_window(100, 100, 60, 40);
  HDC dc = GetDC(w);
  HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
  RECT r{20, 10, 30, 20};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  ReleaseDC(w, dc);

  TMessage msg{WM_MOUSEMOVE, 0, MAKELPARAM(25, 15), 0};
  Survole_de_la_souris(w, msg);  // no status line: nothing happens
  window_Status = &status;
  Survole_de_la_souris(w, msg);
  EXPECT_EQ(status.derniere_couleur_pointee, RGB(10, 200, 30));
  TMessage dehors{WM_MOUSEMOVE, 0, MAKELPARAM(-5, 300), 0};
  Survole_de_la_souris(w, dehors);  // outside the window: the last colour stays
  EXPECT_EQ(status.derniere_couleur_pointee, RGB(10, 200, 30));
  window_Status = nullptr;
}

}  // namespace
