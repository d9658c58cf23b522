// The paint cycle: invalid areas, WM_ERASEBKGND, BeginPaint's clip and
// rcPaint, UpdateWindow, persistent window surfaces and the composition of
// children.

#include <cstdio>   // reading the PNG back
#include <cstring>  // memcmp

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "win_fixture.h"
#include "support/temp_folder.h"  // TempFolder

using namespace wintest;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Paints the whole client area of every window with a colour of its own, as
// a paint handler that does not look at rcPaint would.
struct Painter {
  std::vector<std::pair<HWND, COLORREF>> colours;
  std::vector<RECT> paint_rects;
  std::vector<BOOL> erase_flags;
  LRESULT erase_answer = 1;
  bool handle_erase = false;

  Handler handler() {
    return [this](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
      if (m == WM_ERASEBKGND && handle_erase) {
        r = erase_answer;
        return true;
      }
      if (m != WM_PAINT) return false;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      paint_rects.push_back(ps.rcPaint);
      erase_flags.push_back(ps.fErase);
      for (auto& [w, c] : colours) {
        if (w != h) continue;
        RECT cr;
        GetClientRect(h, &cr);
        HBRUSH b = CreateSolidBrush(c);
        FillRect(dc, &cr, b);
        DeleteObject(b);
      }
      EndPaint(h, &ps);
      return true;
    };
  }
};

void fill_now(HWND h, COLORREF c) {
  HDC dc = GetDC(h);
  RECT cr;
  GetClientRect(h, &cr);
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &cr, b);
  DeleteObject(b);
  ReleaseDC(h, dc);
}

}  // namespace

TEST_F(WinTest, InvalidAreasAccumulateUntilTheLoopPaints) {
  Painter p;
  g_handler = p.handler();
  HWND h = top(0, 0, 100, 80);
  run_until_idle();
  p.paint_rects.clear();
  RECT a{10, 10, 20, 20}, b{50, 30, 60, 40};
  InvalidateRect(h, &a, FALSE);
  InvalidateRect(h, &b, FALSE);
  RECT u;
  EXPECT_TRUE(GetUpdateRect(h, &u, FALSE));
  EXPECT_EQ(u.left, 10);
  EXPECT_EQ(u.top, 10);
  EXPECT_EQ(u.right, 60);
  EXPECT_EQ(u.bottom, 40);
  EXPECT_TRUE(p.paint_rects.empty());  // stays invalid until the loop runs
  run_until_idle();
  ASSERT_EQ(p.paint_rects.size(), 1u);  // one WM_PAINT for both
  EXPECT_EQ(p.paint_rects[0].left, 10);
  EXPECT_EQ(p.paint_rects[0].bottom, 40);
  EXPECT_FALSE(GetUpdateRect(h, &u, FALSE));
  InvalidateRect(h, nullptr, FALSE);  // nil: the whole client area
  GetUpdateRect(h, &u, FALSE);
  EXPECT_EQ(u.right, 100);
  EXPECT_EQ(u.bottom, 80);
  ValidateRect(h, nullptr);
  run_until_idle();
  EXPECT_EQ(p.paint_rects.size(), 1u);
}

TEST_F(WinTest, UpdateWindowPaintsAtOnceOnlyWhenInvalid) {
  Painter p;
  g_handler = p.handler();
  HWND h = top(0, 0, 50, 50);
  EXPECT_EQ(count(h, WM_PAINT), 0);
  UpdateWindow(h);  // the first paint, inside the creator's code
  EXPECT_EQ(count(h, WM_PAINT), 1);
  UpdateWindow(h);
  EXPECT_EQ(count(h, WM_PAINT), 1);
  // A handler that never validates keeps its window invalid.
  g_handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT&) { return m == WM_PAINT; };
  InvalidateRect(h, nullptr, FALSE);
  UpdateWindow(h);
  RECT u;
  EXPECT_TRUE(GetUpdateRect(h, &u, FALSE));
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_PAINT));
}

TEST_F(WinTest, EraseOnlyWhenAskedAndTheClassBrushErases) {
  Painter p;
  g_handler = p.handler();
  HWND h = top(0, 0, 40, 40);
  run_until_idle();
  fill_now(h, kBlack);
  g_log.clear();
  RECT r{0, 0, 10, 10};
  InvalidateRect(h, &r, FALSE);
  run_until_idle();
  EXPECT_EQ(count(h, WM_ERASEBKGND), 0);
  EXPECT_EQ(platform::window_pixel(h, 5, 5), kBlack);
  InvalidateRect(h, &r, TRUE);
  run_until_idle();
  ASSERT_EQ(count(h, WM_ERASEBKGND), 1);
  EXPECT_EQ(platform::window_pixel(h, 5, 5), kWhite);   // the white class brush
  EXPECT_EQ(platform::window_pixel(h, 15, 15), kBlack);  // outside the invalid area
  EXPECT_FALSE(p.erase_flags.back());
  // Answered nonzero: nothing erased, and the painter need not erase.
  p.handle_erase = true;
  fill_now(h, kBlack);
  InvalidateRect(h, &r, TRUE);
  run_until_idle();
  EXPECT_EQ(platform::window_pixel(h, 5, 5), kBlack);
  EXPECT_FALSE(p.erase_flags.back());
  p.erase_answer = 0;
  InvalidateRect(h, &r, TRUE);
  run_until_idle();
  EXPECT_TRUE(p.erase_flags.back());  // not erased: the painter must
}

TEST_F(WinTest, BeginPaintLimitsDrawingToTheInvalidArea) {
  Painter p;
  g_handler = p.handler();
  HWND h = top(0, 0, 40, 40);
  run_until_idle();
  p.colours.push_back({h, kRed});
  RECT r{10, 10, 20, 20};
  InvalidateRect(h, &r, FALSE);
  run_until_idle();
  EXPECT_EQ(platform::window_pixel(h, 10, 10), kRed);
  EXPECT_EQ(platform::window_pixel(h, 19, 19), kRed);
  EXPECT_EQ(platform::window_pixel(h, 20, 20), kWhite);
  EXPECT_EQ(platform::window_pixel(h, 9, 15), kWhite);
  // Pixels stay between paints: a window DC reads them back.
  HDC dc = GetDC(h);
  EXPECT_EQ(GetPixel(dc, 15, 15), kRed);
  ReleaseDC(h, dc);
}

TEST_F(WinTest, ChildrenAreComposedOverTheirParent) {
  Painter p;
  g_handler = p.handler();
  HWND t = top(100, 100, 60, 60);
  HWND c = child(t, 10, 10, 20, 20, 1);
  HWND framed = child(t, 35, 35, 10, 10, 2, WS_CHILD | WS_VISIBLE | WS_BORDER);
  HWND hidden = child(t, 0, 40, 10, 10, 3, WS_CHILD);
  p.colours = {{t, kBlue}, {c, kRed}, {framed, kRed}, {hidden, kRed}};
  run_until_idle();
  EXPECT_EQ(platform::window_pixel(t, 5, 5), kBlue);
  EXPECT_EQ(platform::window_pixel(t, 10, 10), kRed);
  EXPECT_EQ(platform::window_pixel(t, 29, 29), kRed);
  EXPECT_EQ(platform::window_pixel(t, 30, 30), kBlue);
  EXPECT_EQ(platform::window_pixel(t, 35, 35), kBlack);  // the child's border
  EXPECT_EQ(platform::window_pixel(t, 36, 36), kRed);
  EXPECT_EQ(platform::window_pixel(t, 5, 45), kBlue);    // a hidden child shows nothing
  EXPECT_EQ(platform::window_pixel(c, 0, 0), kRed);
  EXPECT_EQ(platform::window_pixel(t, 60, 0), CLR_INVALID);
  // Moving the child uncovers the parent's own pixels.
  MoveWindow(c, 0, 0, 5, 5, TRUE);
  run_until_idle();
  EXPECT_EQ(platform::window_pixel(t, 20, 20), kBlue);
}

TEST_F(WinTest, InvalidatingAParentInvalidatesChildrenUnlessItClipsThem) {
  HWND t = top(0, 0, 60, 60);
  HWND c = child(t, 10, 10, 20, 20);
  HWND clipping = top(0, 0, 60, 60, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND d = child(clipping, 10, 10, 20, 20);
  run_until_idle();
  RECT r{0, 0, 15, 15};
  InvalidateRect(t, &r, FALSE);
  InvalidateRect(clipping, &r, FALSE);
  RECT u;
  ASSERT_TRUE(GetUpdateRect(c, &u, FALSE));
  EXPECT_EQ(u.left, 0);
  EXPECT_EQ(u.right, 5);
  EXPECT_FALSE(GetUpdateRect(d, &u, FALSE));
}

TEST_F(WinTest, ResizingKeepsPixelsAndInvalidatesByClassStyle) {
  HWND plain = top(0, 0, 20, 20);
  HWND redraw = top(0, 0, 20, 20, WS_POPUP | WS_VISIBLE, 0, kRedraw);
  run_until_idle();
  fill_now(plain, kRed);
  MoveWindow(plain, 0, 0, 30, 20, TRUE);
  MoveWindow(redraw, 0, 0, 30, 20, TRUE);
  RECT u;
  ASSERT_TRUE(GetUpdateRect(plain, &u, FALSE));
  EXPECT_EQ(u.left, 20);  // only the uncovered strip
  ASSERT_TRUE(GetUpdateRect(redraw, &u, FALSE));
  EXPECT_EQ(u.left, 0);  // CS_HREDRAW: everything
  EXPECT_EQ(platform::window_pixel(plain, 19, 0), kRed);
  MoveWindow(plain, 0, 0, 40, 20, FALSE);  // no repaint asked
  ValidateRect(plain, nullptr);
  MoveWindow(plain, 0, 0, 50, 20, FALSE);
  EXPECT_FALSE(GetUpdateRect(plain, &u, FALSE));
}

TEST_F(WinTest, ShowingAWindowMakesItInvalid) {
  HWND h = top(0, 0, 20, 20, WS_POPUP);
  run_until_idle();
  EXPECT_EQ(count(h, WM_PAINT), 0);  // hidden windows are not painted
  ShowWindow(h, SW_SHOW);
  run_until_idle();
  EXPECT_EQ(count(h, WM_PAINT), 1);
  EXPECT_EQ(count(h, WM_ERASEBKGND), 1);
}

TEST_F(WinTest, WindowPicturesSaveAsPng) {
  HWND h = top(0, 0, 30, 20);
  run_until_idle();
  fill_now(h, kRed);
  const test_support::TempFolder dossier("zizire-paint");  // a fixed name in /tmp is every run's
  const std::string path = dossier / "zizire_window.png";
  ASSERT_TRUE(platform::save_window_png(h, path));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char head[24] = {};
  EXPECT_EQ(std::fread(head, 1, sizeof(head), f), sizeof(head));
  std::fclose(f);
  std::remove(path.c_str());
  EXPECT_EQ(std::memcmp(head, "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_EQ(head[19], 30);  // width and height of the IHDR chunk
  EXPECT_EQ(head[23], 20);
  EXPECT_FALSE(platform::save_window_png(reinterpret_cast<HWND>(0x9), path));
}
