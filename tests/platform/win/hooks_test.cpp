// The extension points later modules plug into: classes registered on
// demand, destroy listeners, the menu bar's room in the frame, message
// filters and the modal loop.

#include <cstring>

#include "platform/win/hooks.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

int g_provider_calls = 0;
bool provide_button(const char* name) {
  ++g_provider_calls;
  if (strcasecmp(name, "BUTTON") != 0) return false;
  WNDCLASSA wc;
  wc.lpfnWndProc = logging_proc;
  wc.lpszClassName = "Button";
  return RegisterClassA(&wc) != 0;
}

std::vector<HWND> g_destroyed;
void on_destroy(HWND h) {
  EXPECT_TRUE(IsWindow(h));  // still valid while listeners run
  g_destroyed.push_back(h);
}

int bar_height(HWND) { return 20; }

}  // namespace

TEST_F(WinTest, BuiltInClassesAreRegisteredOnFirstUse) {
  static bool installed = false;
  if (!installed) platform::add_class_provider(provide_button);
  installed = true;
  g_provider_calls = 0;
  HWND parent = top(0, 0, 100, 100);
  HWND b = CreateWindowA("button", "OK", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(g_provider_calls, 1);
  CreateWindowA("BUTTON", "", WS_CHILD, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr);
  EXPECT_EQ(g_provider_calls, 1);  // registered once
  EXPECT_EQ(CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr), nullptr);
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
