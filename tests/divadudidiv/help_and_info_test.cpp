// The help window's place and picture, and the texts of the information line.

#include "foundation/u_two_trans.h"
#include "diva_fixture.h"
#include "divadudidiv/colour_info.h"
#include "divadudidiv/help_window.h"

namespace divatest {
namespace {

TEST(InfoLineTexts, HexadecimalTextAndLuminance) {
  const struct {
    COLORREF c;
    const char* hex;
    int luminance;
  } table[] = {
      {0x000000FF, "#FF0000 ", 30},  {0x0000FF00, "#00FF00 ", 59}, {0x00FF0000, "#0000FF ", 11},
      {0x00FFFFFF, "#FFFFFF ", 100}, {0x00000000, "#000000 ", 0},  {0x00123456, "#563412 ", 23},
      {0x7F0A0B0C, "#0C0B0A ", 4},  // the top byte does not show
  };
  for (const auto& row : table) {
    EXPECT_EQ(colour_hex_text(row.c), row.hex);
    EXPECT_EQ(colour_hex_text(row.c).size(), 8u);
    EXPECT_EQ(luminance_percent(row.c), row.luminance) << std::hex << row.c;
  }
}

class HelpWindowTest : public DivaTest {
 protected:
  TWindow_Help_ColorPicker* open_help() {
    TRectangleColorPicker* p = start_picker();
    auto* h = new TWindow_Help_ColorPicker(p);
    platform::run_until_idle();
    return h;
  }
};

TEST_F(HelpWindowTest, CentredOnTheFullScreenArea) {
  TWindow_Help_ColorPicker* h = open_help();
  RECT r{};
  GetWindowRect(h->hwindow, &r);
  // 1920 x 1040 full-screen client area on the headless screen.
  EXPECT_EQ(r.left, 580);
  EXPECT_EQ(r.top, 390);
  EXPECT_EQ(r.right - r.left, 760);
  EXPECT_EQ(r.bottom - r.top, 260);
  EXPECT_EQ(DWORD(GetWindowLongA(h->hwindow, GWL_STYLE)) & 0x00CF0000u, 0x00CF0000u);
  char title[64];
  GetWindowTextA(h->hwindow, title, sizeof title);
  EXPECT_STREQ(title, "Utilisation de Divadudidiv");
}

TEST_F(HelpWindowTest, ASmallScreenGivesNegativePlaces) {
  platform::TestMetrics m;
  m.cx_fullscreen = 753;  // 753 - 760 = -7, divided by 2 toward zero: -3
  m.cy_fullscreen = 250;  // -10 / 2 = -5
  platform::set_test_metrics(m);
  TWindow_Help_ColorPicker* h = open_help();
  RECT r{};
  GetWindowRect(h->hwindow, &r);
  EXPECT_EQ(r.left, -3);
  EXPECT_EQ(r.top, -5);
}

TEST_F(HelpWindowTest, PaintsTheTextsAndTheProcessorCount) {
  cpu_count = -1;
  TWindow_Help_ColorPicker* h = open_help();
  EXPECT_EQ(cpu_count, Get_Cpu_Count());
  int w = 0;
  const std::vector<COLORREF> shown = snapshot(h->hwindow, w);
  RECT c{};
  GetClientRect(h->hwindow, &c);
  ASSERT_EQ(w, c.right);
  auto at = [&](int x, int y) { return shown[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
  auto count_in = [&](int x0, int y0, int x1, int y1, COLORREF colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += at(x, y) == colour;
    return n;
  };
  // White client area with a black line on its right and bottom edges only.
  EXPECT_EQ(at(0, 30), RGB(255, 255, 255));
  EXPECT_EQ(at(c.right - 1, 30), RGB(0, 0, 0));
  EXPECT_EQ(at(300, c.bottom - 1), RGB(0, 0, 0));
  // Black text: the title at (10, 10), the lines from x = 32.
  EXPECT_GT(count_in(10, 10, 120, 26, RGB(0, 0, 0)), 20);
  EXPECT_GT(count_in(32, 42, 300, 58, RGB(0, 0, 0)), 50);
  // The credit line in blue, right-aligned at y = 196.
  EXPECT_GT(count_in(c.right - 200, 196, c.right - 20, 214, RGB(0, 0, 255)), 20);
  EXPECT_EQ(count_in(c.right - 20, 196, c.right - 1, 214, RGB(0, 0, 255)), 0);
  // The processor count at the bottom left in 0x006075F9.
  EXPECT_GT(count_in(2, c.bottom - 20, 150, c.bottom - 2, 0x006075F9), 20);
}

TEST_F(HelpWindowTest, MouseInTheHelpWindowDoesNothing) {
  TWindow_Help_ColorPicker* h = open_help();
  const int before = window_list->Count();
  click_at(h->hwindow, 100, 100);
  click_at(h->hwindow, 100, 100, platform::MouseButton::right);
  EXPECT_EQ(window_list->Count(), before);
}

}  // namespace
}  // namespace divatest
