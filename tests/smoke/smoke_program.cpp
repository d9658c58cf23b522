/*
 * Shows one pop-up window, clicks it and checks its colours before and after, paced by a timer.
 * run_program resets the shared state g, creates the window and pumps messages; proc paints with
 * g.colour, records the click and passes timer ticks to next_step. The first tick checks the red
 * picture and sends the click, the second checks the result and posts the quit that ends the loop.
 * A failed check only adds to g.failures, so the script carries on.
 */
#include "smoke_program.h"

#include <cstdio>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/child_process.h"  // screenshot

namespace smoke {
namespace {

// Where the window sits on the screen (a pop-up: no frame, no caption).
constexpr int kX = 100, kY = 100, kW = 200, kH = 150;
// The filled rectangle, in client coordinates, and the point of the click.
constexpr int kInsideX = 100, kInsideY = 75;
constexpr int kClickX = 50, kClickY = 40;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Program {
  bool real = false;
  std::string folder;
  HWND hwnd = nullptr;
  COLORREF colour = kRed;
  bool clicked = false;
  POINT click{-1, -1};
  int step = 0;
  int failures = 0;
};
Program g;

void check(bool ok, const char* what) {
  if (ok) return;
  ++g.failures;
  std::fprintf(stderr, "smoke: failed: %s\n", what);
}

// The colour at client (x, y) of the window as the screen shows it.
COLORREF shown(int x, int y, const char* shot) {
  // The headless back end is asked by client point, while a screenshot covers the whole screen:
  // client (100, 75) is looked up at (200, 175).
  if (!g.real) return platform::window_pixel(g.hwnd, x, y);
  platform::Surface s;
  // CLR_INVALID matches none of the three colours, so a failed capture fails the check.
  if (!test_support::screenshot(g.folder, shot, s) || !s.contains(kX + x, kY + y)) return CLR_INVALID;
  return platform::colorref_from_pixel(s.get(kX + x, kY + y));
}

void next_step() {
  ++g.step;
  if (g.step == 1) {
    check(shown(kInsideX, kInsideY, "before") == kRed, "the painted rectangle is red on the screen");
    check(shown(5, 5, "before") == kWhite, "the window's background is white");
    // desktop_click is given client coordinates, mouse_click screen ones: (50, 40) becomes (150,
    // 140).
    if (g.real) check(platform::desktop_click(g.hwnd, kClickX, kClickY), "the desktop took the synthetic click");
    else platform::mouse_click(kX + kClickX, kY + kClickY);
  } else if (g.step == 2) {
    check(g.clicked, "the click reached the window");
    check(g.click.x == kClickX && g.click.y == kClickY, "the click arrived at its client coordinates");
    check(shown(kInsideX, kInsideY, "after") == kBlue, "the rectangle turned blue on the screen");
    PostQuitMessage(0);
  } else {
    check(false, "the program ended in time");
    PostQuitMessage(0);
  }
}

LRESULT proc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      HBRUSH brush = CreateSolidBrush(g.colour);
      HGDIOBJ old = SelectObject(dc, brush);
      // Covers x 20 to 179 and y 20 to 129: (100, 75) and the click fall inside, (5, 5) stays
      // background.
      Rectangle(dc, 20, 20, 180, 130);
      SelectObject(dc, old);
      DeleteObject(brush);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
      g.clicked = true;
      g.click = POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      g.colour = kBlue;
      // No erase is needed, as the new rectangle covers the old one exactly.
      InvalidateRect(h, nullptr, FALSE);
      UpdateWindow(h);
      return 0;
    case WM_TIMER:
      next_step();
      return 0;
    default: return DefWindowProcA(h, msg, w, l);
  }
}

}  // namespace

int run_program(bool real_display, const std::string& folder) {
  g = Program();
  g.real = real_display;
  g.folder = folder;
  WNDCLASSA wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "ZizireSmoke";
  RegisterClassA(&wc);
  g.hwnd = CreateWindowExA(0, "ZizireSmoke", "Zizire smoke", WS_POPUP | WS_VISIBLE, kX, kY, kW, kH, nullptr, nullptr,
                           nullptr, nullptr);
  if (!g.hwnd) return 1;
  UpdateWindow(g.hwnd);
  // Time for the desktop to map and show the window before each look at it.
  SetTimer(g.hwnd, 1, 500, nullptr);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyWindow(g.hwnd);
  // A loop that ended before the second tick never made the after-click checks, which counts as a
  // failure.
  if (g.step < 2) ++g.failures;
  return g.failures;
}

}  // namespace smoke
