// The extension points later modules plug into: classes registered on
// demand, destroy listeners, the menu bar's room in the frame, non-client
// painters, scroll-bar presses, message filters and the modal loop.

#include <cstring>

#include "platform/base/surface.h"
#include "platform/win/controls.h"
#include "platform/win/hooks.h"
#include "platform/win/win_p.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

int g_provider_calls = 0;
bool provide_button(const char* name) {
  ++g_provider_calls;
  if (strcasecmp(name, "ZZBUTTON") != 0) return false;  // a name no built-in module registers
  WNDCLASSA wc;
  wc.lpfnWndProc = logging_proc;
  wc.lpszClassName = "ZzButton";
  return RegisterClassA(&wc) != 0;
}

std::vector<HWND> g_destroyed;
void on_destroy(HWND h) {
  EXPECT_TRUE(IsWindow(h));  // still valid while listeners run
  g_destroyed.push_back(h);
}

int bar_height(HWND) { return 20; }

// Painters that note their turn for one window only (they stay registered).
HWND g_paint_target = nullptr;
std::vector<int> g_painted;
void painter_a(HWND h, platform::Surface&, const RECT&) {
  if (h == g_paint_target) g_painted.push_back(1);
}
void painter_b(HWND h, platform::Surface&, const RECT&) {
  if (h == g_paint_target) g_painted.push_back(2);
}

}  // namespace

TEST_F(WinTest, BuiltInClassesAreRegisteredOnFirstUse) {
  static bool installed = false;
  if (!installed) platform::add_class_provider(provide_button);
  installed = true;
  g_provider_calls = 0;
  HWND parent = top(0, 0, 100, 100);
  HWND b = CreateWindowA("zzbutton", "OK", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(g_provider_calls, 1);
  CreateWindowA("ZZBUTTON", "", WS_CHILD, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr);
  EXPECT_EQ(g_provider_calls, 1);  // registered once
  EXPECT_EQ(CreateWindowA("NoSuchClass", "", WS_CHILD, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr), nullptr);
  // Gone again, so that the next run of the test sees a first use too.
  DestroyWindow(parent);
  EXPECT_TRUE(UnregisterClassA("zzbutton", nullptr));
}

TEST_F(WinTest, DestroyListenersHearEveryWindow) {
  static bool installed = false;
  if (!installed) platform::add_destroy_listener(on_destroy);
  installed = true;
  g_destroyed.clear();
  HWND t = top(0, 0, 10, 10);
  HWND c = child(t, 0, 0, 5, 5);
  DestroyWindow(t);
  EXPECT_EQ(g_destroyed, (std::vector<HWND>{c, t}));
}

TEST_F(WinTest, AMenuBarTakesRoomFromTheClientArea) {
  platform::MenuHooks hooks;
  hooks.bar_height = bar_height;
  platform::set_menu_hooks(hooks);
  HWND h = top(0, 0, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  g_log.clear();
  platform::update_frame(h);
  RECT cr;
  GetClientRect(h, &cr);
  EXPECT_EQ(cr.bottom, 100 - 2 - 23 - 20);
  ASSERT_EQ(count(h, WM_SIZE), 1);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(50, 30)), HTMENU);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(50, 10)), HTCAPTION);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(50, 60)), HTCLIENT);
  EXPECT_EQ(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(0, 60)), HTLEFT);
  platform::set_menu_hooks(platform::MenuHooks());
}

TEST_F(WinTest, FiltersConsumeMessagesAndTheModalLoopEnds) {
  HWND h = top(0, 0, 10, 10, WS_POPUP);
  const int id = platform::add_message_filter([](MSG& m) { return m.message == WM_USER + 1; });
  PostMessageA(h, WM_USER + 1, 0, 0);
  PostMessageA(h, WM_USER + 2, 0, 0);
  run_until_idle();
  EXPECT_EQ(count(h, WM_USER + 1), 0);
  EXPECT_EQ(count(h, WM_USER + 2), 1);
  platform::remove_message_filter(id);

  bool done = false;
  g_handler = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_USER + 3) done = true;
    return false;
  };
  PostMessageA(h, WM_USER + 4, 0, 0);
  PostMessageA(h, WM_USER + 3, 0, 0);
  EXPECT_TRUE(platform::run_modal_loop([&] { return done; }));
  EXPECT_EQ(count(h, WM_USER + 4), 1);
  // A quit request ends the modal loop and stays for the outer loop.
  PostQuitMessage(3);
  EXPECT_FALSE(platform::run_modal_loop([] { return false; }));
  MSG m;
  EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(WinTest, EveryNonClientPainterRunsOnceInOrder) {
  platform::add_nonclient_painter(painter_a);
  platform::add_nonclient_painter(painter_b);
  platform::add_nonclient_painter(painter_a);       // already there
  platform::set_menu_hooks(platform::MenuHooks());  // new menu hooks keep the painters
  HWND h = top(0, 0, 50, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL);
  g_paint_target = h;
  g_painted.clear();
  // What the frame painter calls for a window with scroll bars or a menu bar.
  void (*paint)(HWND, platform::Surface&, const RECT&) = nullptr;
  {
    platform::wm::Lock lk(platform::wm::mutex());
    paint = platform::wm::st().menu_hooks.paint_nonclient;
  }
  ASSERT_NE(paint, nullptr);
  platform::Surface scratch(50, 50, 32, 0);
  paint(h, scratch, RECT{0, 0, 50, 50});
  EXPECT_EQ(g_painted, (std::vector<int>{1, 2}));
  g_paint_target = nullptr;
}

TEST_F(WinTest, AScrollBarPressReachingDefWindowProcScrolls) {
  platform::register_standard_control_classes();
  HWND w = top(500, 100, 300, 200, WS_POPUP | WS_VISIBLE | WS_VSCROLL);
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 100;
  si.nPage = 20;
  si.nPos = 30;
  SetScrollInfo(w, SB_VERT, &si, TRUE);
  run_until_idle();
  g_log.clear();
  // Sent straight to the window: no loop and no filter sees it.
  const int bx = 500 + 300 - 17 + 8;
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(bx, 100 + 195)), HTVSCROLL);
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(bx, 100 + 195));
  auto downs = entries(w, WM_VSCROLL);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(LOWORD(downs[0].wparam), SB_LINEDOWN);
  EXPECT_EQ(GetCapture(), w);
  platform::mouse_release(platform::MouseButton::left);
  run_until_idle();
  downs = entries(w, WM_VSCROLL);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(LOWORD(downs[1].wparam), SB_ENDSCROLL);
  EXPECT_EQ(GetCapture(), nullptr);
  // A disabled window's bar takes the press and does nothing; other hits are not bars.
  g_log.clear();
  EnableWindow(w, FALSE);
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(bx, 100 + 195));
  EnableWindow(w, TRUE);
  SendMessageA(w, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(bx, 100 + 195));
  EXPECT_EQ(count(w, WM_VSCROLL), 0);
}
