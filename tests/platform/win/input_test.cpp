// Input: mouse messages and their coordinates, capture, double clicks, the
// wheel, keys and key state, focus and activation, cursors.

#include "platform/win/hooks.h"
#include "win_fixture.h"

using namespace wintest;
using platform::MouseButton;

namespace {

// A logged mouse message with its lParam unpacked. The coordinates are signed, since a captured
// pointer can lie left of or above the window.
struct MouseMsg {
  HWND hwnd;
  UINT msg;
  int x, y;
  WPARAM wparam;
};

// Picks the wanted messages out of g_log in the order they were logged, whichever window received
// them. Tests clear the log first so that indexes into the result start at their own input.
std::vector<MouseMsg> mouse_messages(std::initializer_list<UINT> keep) {
  std::vector<MouseMsg> out;
  for (const Logged& l : g_log) {
    if (std::find(keep.begin(), keep.end(), l.msg) == keep.end()) continue;
    // The GET_X_LPARAM and GET_Y_LPARAM macros sign-extend. LOWORD would turn an x of -10 into
    // 65526.
    out.push_back(MouseMsg{l.hwnd, l.msg, GET_X_LPARAM(l.lparam), GET_Y_LPARAM(l.lparam), l.wparam});
  }
  return out;
}

}  // namespace

TEST_F(WinTest, MouseMessagesCarryClientCoordinatesAndButtonFlags) {
  HWND t = top(100, 100, 200, 200, WS_POPUP | WS_VISIBLE | WS_CAPTION);  // client at (101, 124)
  HWND c = child(t, 20, 30, 50, 50);
  run_until_idle();
  g_log.clear();
  // The child starts at (20, 30) in the client area, so an offset of (25, 35) lands on (5, 5)
  // inside it.
  platform::mouse_move(101 + 25, 124 + 35);
  platform::mouse_press(MouseButton::left);
  // Shift goes down between press and release: the press must report MK_LBUTTON alone, and the
  // release MK_SHIFT alone, because the left button is already up by then.
  platform::key_down(VK_SHIFT);
  platform::mouse_release(MouseButton::left);
  platform::key_up(VK_SHIFT);
  platform::mouse_click(105, 130, MouseButton::right);
  run_until_idle();
  const auto got = mouse_messages({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP});
  // Move, left down and left up come from the child. The right click then adds a move of its own
  // before its down and up, so got[3] is the move onto the parent.
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0].hwnd, c);
  EXPECT_EQ(got[0].msg, UINT(WM_MOUSEMOVE));
  EXPECT_EQ(got[0].x, 5);
  EXPECT_EQ(got[0].y, 5);
  EXPECT_EQ(got[1].msg, UINT(WM_LBUTTONDOWN));
  EXPECT_EQ(got[1].wparam, MK_LBUTTON);
  EXPECT_EQ(got[2].msg, UINT(WM_LBUTTONUP));
  EXPECT_EQ(got[2].wparam, MK_SHIFT);
  EXPECT_EQ(got[3].hwnd, t);
  EXPECT_EQ(got[4].msg, UINT(WM_RBUTTONDOWN));
  // The click at (105, 130) less the client origin (101, 124) gives (4, 6).
  EXPECT_EQ(got[4].x, 4);
  EXPECT_EQ(got[4].y, 6);
  EXPECT_EQ(got[4].wparam, MK_RBUTTON);
  // Hit testing and the cursor come before each message.
  EXPECT_GT(count(c, WM_NCHITTEST), 0);
  EXPECT_GT(count(c, WM_SETCURSOR), 0);
  // Over the caption the non-client twin arrives, with screen coordinates.
  g_log.clear();
  // y = 110 lies between the window's top at 100 and its client area at 124, which is the caption.
  platform::mouse_move(150, 110);
  run_until_idle();
  ASSERT_EQ(count(t, WM_NCMOUSEMOVE), 1);
  // A non-client mouse message carries the hit-test code in wParam, where a client one has the
  // button flags.
  EXPECT_EQ(entries(t, WM_NCMOUSEMOVE)[0].wparam, WPARAM(HTCAPTION));
}

// Over a child the child's class cursor shows: the parent's default
// answer, asked first, leaves the choice to the child.
TEST_F(WinTest, TheCursorOverAChildIsTheChildsOwn) {
  HWND t = top(100, 100, 200, 200);
  HWND e = CreateWindowExA(0, "edit", "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 24, t, nullptr, nullptr, nullptr);
  ASSERT_NE(e, nullptr);
  run_until_idle();
  // The edit covers x 120 to 220 and y 120 to 144 on the screen, so (130, 130) is inside it, while
  // (250, 250) further down is over the bare parent.
  platform::mouse_move(100 + 30, 100 + 30);
  run_until_idle();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
  platform::mouse_move(100 + 150, 100 + 150);
  run_until_idle();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(WinTest, CaptureRoutesThePointerWithNegativeCoordinates) {
  HWND a = top(100, 100, 50, 50);
  HWND b = top(300, 100, 50, 50);
  run_until_idle();
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(GetCapture(), a);
  g_log.clear();
  platform::mouse_move(90, 80);   // outside, above and left
  platform::mouse_press(MouseButton::left);
  platform::mouse_move(310, 110);  // over another window
  run_until_idle();
  const auto got = mouse_messages({WM_MOUSEMOVE, WM_LBUTTONDOWN});
  ASSERT_EQ(got.size(), 3u);
  for (const MouseMsg& m : got) EXPECT_EQ(m.hwnd, a);
  // Capture keeps coordinates relative to the holder's client area: 90 - 100 = -10 and 80 - 100 =
  // -20. The last move gives 310 - 100 = 210, though the pointer is over b.
  EXPECT_EQ(got[0].x, -10);
  EXPECT_EQ(got[0].y, -20);
  EXPECT_EQ(got[2].x, 210);
  EXPECT_EQ(count(b, WM_MOUSEMOVE), 0);
  EXPECT_EQ(count(a, WM_SETCURSOR), 0);  // no cursor negotiation under capture
  // SetCapture returns the previous holder, and that window is told with the new holder in lParam.
  EXPECT_EQ(SetCapture(b), a);
  ASSERT_EQ(count(a, WM_CAPTURECHANGED), 1);
  EXPECT_EQ(entries(a, WM_CAPTURECHANGED)[0].lparam, reinterpret_cast<LPARAM>(b));
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(count(b, WM_CAPTURECHANGED), 1);
  EXPECT_EQ(GetCapture(), nullptr);
  // The button pressed under capture is still down. It is released before the last part, which
  // checks that an ordinary move reaches the window under the pointer again.
  platform::mouse_release(MouseButton::left);
  g_log.clear();
  platform::mouse_move(310, 110);
  run_until_idle();
  EXPECT_EQ(count(b, WM_MOUSEMOVE), 1);
}

TEST_F(WinTest, DoubleClicksNeedTheClassStyleTimeAndDistance) {
  // One pair of clicks: the window class, the clock advance between them, the horizontal shift of
  // the second, the button, and the message the second press must produce. The rows sit on both
  // sides of the limits: 500 still pairs and 501 does not, a shift of 2 still pairs and 3 does
  // not.
  struct Case {
    const char* cls;
    DWORD delay;
    int dx;
    MouseButton button;
    UINT second;
  } cases[] = {
      {kDouble, 100, 0, MouseButton::left, WM_LBUTTONDBLCLK},
      {kDouble, 500, 2, MouseButton::left, WM_LBUTTONDBLCLK},
      {kDouble, 501, 0, MouseButton::left, WM_LBUTTONDOWN},
      {kDouble, 100, 3, MouseButton::left, WM_LBUTTONDOWN},
      {kPlain, 100, 0, MouseButton::left, WM_LBUTTONDOWN},
      {kDouble, 100, 0, MouseButton::right, WM_RBUTTONDBLCLK},
      {kDouble, 100, 0, MouseButton::middle, WM_MBUTTONDBLCLK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cls << " " << c.delay << " " << c.dx);
    // Starts from a fresh state, so that the last click of the previous row cannot pair with the
    // first click of this one.
    platform::reset_window_manager();
    HWND h = top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, 0, c.cls);
    run_until_idle();
    g_log.clear();
    platform::mouse_click(50, 50, c.button);
    run_until_idle();
    // The test moves the clock itself, so the 500 and 501 rows do not depend on how fast the
    // machine runs.
    platform::advance_clock(c.delay);
    platform::mouse_click(50 + c.dx, 50, c.button);
    run_until_idle();
    std::vector<UINT> downs;
    for (const Logged& l : g_log)
      if (l.hwnd == h && (l.msg == WM_LBUTTONDOWN || l.msg == WM_LBUTTONDBLCLK || l.msg == WM_RBUTTONDOWN ||
                          l.msg == WM_RBUTTONDBLCLK || l.msg == WM_MBUTTONDOWN || l.msg == WM_MBUTTONDBLCLK))
        downs.push_back(l.msg);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[1], c.second);
  }
  // A third quick click starts over.
  platform::reset_window_manager();
  HWND h = top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, 0, kDouble);
  // The clock is not advanced between the three clicks. The second press completes a double click,
  // and the third must count as a new first press.
  for (int i = 0; i < 3; ++i) platform::mouse_click(10, 10);
  run_until_idle();
  EXPECT_EQ(messages(h, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(WinTest, WheelGoesToTheFocusWindowAndXButtonsSayWhich) {
  HWND t = top(0, 0, 200, 100);
  HWND a = child(t, 0, 0, 50, 50, 1);
  HWND b = child(t, 100, 0, 50, 50, 2);
  SetFocus(a);
  run_until_idle();
  g_log.clear();
  // The pointer is over b while a has the focus, which separates the two routes: the wheel follows
  // the focus, the X button follows the pointer.
  platform::mouse_move(120, 10);  // over b
  platform::mouse_wheel(-120);
  platform::mouse_click(120, 10, MouseButton::x2);
  run_until_idle();
  ASSERT_EQ(count(a, WM_MOUSEWHEEL), 1);
  EXPECT_EQ(count(b, WM_MOUSEWHEEL), 0);
  // The delta is the signed high word of wParam, so a turn of -120 must come back negative.
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(entries(a, WM_MOUSEWHEEL)[0].wparam), -120);
  // Unanswered, the wheel goes on to the parent.
  EXPECT_EQ(count(t, WM_MOUSEWHEEL), 1);
  ASSERT_EQ(count(b, WM_XBUTTONDOWN), 1);
  EXPECT_EQ(GET_XBUTTON_WPARAM(entries(b, WM_XBUTTONDOWN)[0].wparam), XBUTTON2);
  // An exact match: the low word lists the held buttons and keys, and here only the second X
  // button is down.
  EXPECT_EQ(GET_KEYSTATE_WPARAM(entries(b, WM_XBUTTONDOWN)[0].wparam), MK_XBUTTON2);
}

TEST_F(WinTest, MovingTheCursorOnePixelAndBackGivesAMouseMove) {
  HWND h = top(0, 0, 100, 100);
  SetCursorPos(40, 40);
  run_until_idle();
  g_log.clear();
  POINT p;
  GetCursorPos(&p);
  // The pointer goes to 41 and back to 40 before anything is retrieved. The net movement is zero,
  // yet a move must still arrive.
  SetCursorPos(p.x + 1, p.y);
  SetCursorPos(p.x, p.y);
  run_until_idle();
  const auto got = mouse_messages({WM_MOUSEMOVE});
  // Only the last move is checked, so the two may arrive separately or merged into one.
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().hwnd, h);
  EXPECT_EQ(got.back().x, 40);
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 40);
  SetCursorPos(-50, 5000);  // kept on the screen
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 0);
  // -50 is raised to 0 and 5000 is lowered to 1079, the last row of a screen 1080 pixels high.
  EXPECT_EQ(p.y, 1079);
}

TEST_F(WinTest, KeyStateTellsSidesAndFollowsRetrievedMessages) {
  HWND h = top(0, 0, 10, 10);
  SetFocus(h);
  run_until_idle();
  platform::key_down(VK_RSHIFT);
  platform::key_down(VK_RCONTROL);
  // Not retrieved yet: GetKeyState still says up, GetAsyncKeyState down.
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  // The high bit of the SHORT means the key is down, so a held key reads as a negative number.
  EXPECT_LT(GetAsyncKeyState(VK_RSHIFT), 0);
  run_until_idle();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_RSHIFT), 0);
  // The side-neutral code answers for either side, but the left key must not appear held because
  // the right one is.
  EXPECT_GE(GetKeyState(VK_LSHIFT), 0);
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
  EXPECT_GE(GetKeyState(VK_LCONTROL), 0);
  // The messages name the side-neutral key; the right Ctrl is extended.
  const auto downs = entries(h, WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].wparam, WPARAM(VK_SHIFT));
  EXPECT_EQ(downs[1].wparam, WPARAM(VK_CONTROL));
  // Bit 24 of lParam is the extended-key flag. With wParam saying only VK_CONTROL, it is what
  // tells the right Ctrl from the left.
  EXPECT_TRUE(downs[1].lparam & (1 << 24));
  platform::key_up(VK_RSHIFT);
  platform::key_up(VK_RCONTROL);
  // Swaps sides within one batch: the neutral Shift stays down, now on account of the left key,
  // while Ctrl is up altogether.
  platform::key_down(VK_LSHIFT);
  run_until_idle();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_LSHIFT), 0);
  EXPECT_GE(GetKeyState(VK_RSHIFT), 0);
  EXPECT_GE(GetKeyState(VK_CONTROL), 0);
  platform::key_up(VK_LSHIFT);
  // Toggle bits flip on every press.
  const int before = GetKeyState(VK_CAPITAL) & 1;
  platform::key_press(VK_CAPITAL);
  run_until_idle();
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1 - before);
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL) & 1, 1);  // pressed since the last call
  // Reading GetAsyncKeyState clears its low bit, so a second call with no press in between gives
  // 0.
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL) & 1, 0);
}

TEST_F(WinTest, KeysGoToTheFocusWindowOrAsSystemKeysToTheActiveOne) {
  HWND t = top(0, 0, 100, 100);
  HWND c = child(t, 0, 0, 10, 10);
  SetFocus(c);
  run_until_idle();
  g_log.clear();
  platform::key_press(VK_DELETE);
  platform::key_press(VK_F3);
  run_until_idle();
  EXPECT_EQ(messages(c, {WM_KEYDOWN, WM_KEYUP}), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYUP}));
  EXPECT_EQ(entries(c, WM_KEYDOWN)[1].wparam, WPARAM(VK_F3));
  // Repeated presses say so in bit 30.
  g_log.clear();
  platform::key_down('X');
  // A second press with no release between them is what auto-repeat looks like. Bit 30 says the
  // key was already down, so it is clear on the first message and set on the second.
  platform::key_down('X');
  platform::key_up('X');
  run_until_idle();
  const auto downs = entries(c, WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_FALSE(downs[0].lparam & (1 << 30));
  EXPECT_TRUE(downs[1].lparam & (1 << 30));
  // Bit 31 marks a release. The constant is unsigned because the bit is the sign bit of an int.
  EXPECT_TRUE(entries(c, WM_KEYUP)[0].lparam & (1u << 31));
  // With no focus window, keys go to the active window t as WM_SYSKEYDOWN and WM_SYSKEYUP,
  // although Alt is not held.
  SetFocus(nullptr);
  g_log.clear();
  platform::key_press('Q');
  run_until_idle();
  EXPECT_EQ(messages(t, {WM_SYSKEYDOWN, WM_SYSKEYUP}), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYUP}));
}

TEST_F(WinTest, FocusAndActivationMessages) {
  HWND a = top(0, 0, 50, 50);
  HWND b = top(100, 0, 50, 50);
  HWND ca = child(a, 0, 0, 10, 10);
  // b was created last and so took the activation from a.
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), b);  // the default procedure gives the focus to the activated window
  g_log.clear();
  // Focusing a child of an inactive window first activates its top-level window. The focus
  // therefore travels from b to a and then to ca, and SetFocus returns the holder from before all
  // this, b.
  EXPECT_EQ(SetFocus(ca), b);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), ca);
  const auto b_msgs = messages(b, {WM_ACTIVATE, WM_KILLFOCUS, WM_NCACTIVATE});
  EXPECT_EQ(b_msgs, (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
  EXPECT_EQ(LOWORD(entries(b, WM_ACTIVATE)[0].wparam), WA_INACTIVE);
  ASSERT_EQ(count(ca, WM_SETFOCUS), 1);
  const auto kill = entries(a, WM_KILLFOCUS);  // a had it for a moment on activation
  ASSERT_EQ(kill.size(), 1u);
  EXPECT_EQ(kill[0].wparam, reinterpret_cast<WPARAM>(ca));
  // wParam names the window that lost the focus. It is a and not b, because a held the focus in
  // between.
  EXPECT_EQ(entries(ca, WM_SETFOCUS)[0].wparam, reinterpret_cast<WPARAM>(a));
  // A click in the inactive window activates it.
  g_log.clear();
  platform::mouse_click(110, 10);
  run_until_idle();
  EXPECT_EQ(GetActiveWindow(), b);
  ASSERT_EQ(count(b, WM_MOUSEACTIVATE), 1);
  ASSERT_EQ(count(b, WM_ACTIVATE), 1);
  // WA_CLICKACTIVE tells activation by mouse from activation by a call, which would give
  // WA_ACTIVE.
  EXPECT_EQ(LOWORD(entries(b, WM_ACTIVATE)[0].wparam), WA_CLICKACTIVE);
  // Destroying the active window hands the activation on.
  DestroyWindow(b);
  EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(WinTest, ClicksOnADisabledChildReachItsParent) {
  HWND t = top(0, 0, 100, 100);
  HWND c = child(t, 10, 10, 20, 20, 1, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  run_until_idle();
  g_log.clear();
  // (15, 15) lies inside the child, which covers 10 to 30 both ways. Being disabled it is passed
  // over, and the press goes to the window beneath.
  platform::mouse_click(15, 15);
  run_until_idle();
  EXPECT_EQ(count(c, WM_LBUTTONDOWN), 0);
  ASSERT_EQ(count(t, WM_LBUTTONDOWN), 1);
}

TEST_F(WinTest, SetCursorMessageUsesTheClassCursorReplacedAtRunTime) {
  HWND h = top(0, 0, 100, 100);
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(cross, nullptr);
  EXPECT_NE(arrow, cross);
  // Loading the same system cursor twice gives the same handle, which is why the test can compare
  // GetCursor with arrow and cross directly.
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  EXPECT_EQ(LoadCursorA(nullptr, "PAS_DE_TEL_CURSEUR"), nullptr);  // a missing name gives a null handle
  platform::mouse_move(10, 10);
  run_until_idle();
  EXPECT_EQ(GetCursor(), arrow);
  SetClassLongA(h, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(cross));
  // Changing the class cursor does not by itself settle what is shown. The next mouse move asks
  // again through WM_SETCURSOR, and the default answer then picks up the new one.
  platform::mouse_move(11, 10);
  run_until_idle();
  EXPECT_EQ(GetCursor(), cross);
  EXPECT_EQ(platform::display::current_cursor_shape(), platform::display::SystemCursor::cross);
  // SetCursor returns the cursor it replaces, here the cross.
  EXPECT_EQ(SetCursor(nullptr), cross);
  // The cursor belongs to the class and not to this window, so the arrow is put back for other
  // windows of the same class.
  SetClassLongA(h, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(arrow));
}

namespace {
std::vector<std::pair<HWND, LPARAM>> g_key_menus;
// Stands in for the menu bar: it notes the top-level window and the mnemonic, with 0 for no key,
// and opens nothing.
bool note_key_menu(HWND hwnd, LPARAM key) {
  g_key_menus.emplace_back(hwnd, key);
  return true;
}
}  // namespace

TEST_F(WinTest, AltKeysAreSystemKeysThatOpenTheMenuBar) {
  platform::MenuHooks hooks;
  hooks.on_key_menu = note_key_menu;
  platform::set_menu_hooks(hooks);
  HWND t = top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND c = child(t, 0, 0, 50, 50);
  SetFocus(c);
  using Menus = std::vector<std::pair<HWND, LPARAM>>;
  // Reads the log at the time of the call, so the same lambda serves after each clearing.
  auto keys = [&] { return messages(c, {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR}); };
  // Alt+F: system key messages, the mnemonic handed to the top-level window,
  // and releasing Alt afterwards opens nothing more.
  g_log.clear();
  g_key_menus.clear();
  platform::key_down(VK_MENU);
  platform::key_press('F');
  platform::key_up(VK_MENU);
  run_until_idle();
  // In order: Alt down, F down, the character made from F, F up, Alt up.
  EXPECT_EQ(keys(),
            (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_SYSKEYUP}));
  ASSERT_EQ(entries(c, WM_SYSCHAR).size(), 1u);
  // No Shift is held, so the key 'F' yields the lower-case character.
  EXPECT_EQ(entries(c, WM_SYSCHAR)[0].wparam, WPARAM('f'));
  EXPECT_TRUE(entries(c, WM_SYSKEYDOWN)[1].lparam & (1 << 29));  // Alt held
  // Exactly one entry: the request goes to t although c has the focus, and the release of Alt
  // after another key adds no second one.
  EXPECT_EQ(g_key_menus, (Menus{{t, 'f'}}));
  // Alt alone and F10 open the bar with no key.
  for (int vk : {VK_MENU, VK_F10}) {
    g_log.clear();
    g_key_menus.clear();
    platform::key_press(vk);
    run_until_idle();
    EXPECT_EQ(keys(), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYUP})) << vk;
    EXPECT_EQ(g_key_menus, (Menus{{t, 0}})) << vk;
  }
  // Characters typed while Alt is held are system characters too.
  g_log.clear();
  g_key_menus.clear();
  platform::key_down(VK_MENU);
  // Text input takes a different way in from key presses, but with Alt down it must still become
  // WM_SYSCHAR and reach the menu hook.
  platform::type_text("x");
  platform::key_up(VK_MENU);
  run_until_idle();
  EXPECT_EQ(count(c, WM_CHAR), 0);
  EXPECT_EQ(count(c, WM_SYSCHAR), 1);
  EXPECT_EQ(g_key_menus, (Menus{{t, 'x'}}));
  // AltGr (the right Alt) types: no system keys, no menu.
  g_log.clear();
  g_key_menus.clear();
  platform::key_down(VK_RMENU);
  platform::key_press('E');
  platform::key_up(VK_RMENU);
  run_until_idle();
  EXPECT_EQ(count(c, WM_SYSKEYDOWN) + count(c, WM_SYSKEYUP) + count(c, WM_SYSCHAR), 0);
  EXPECT_TRUE(g_key_menus.empty());
  // The hooks are global, so they are emptied again before note_key_menu can hear from other
  // tests.
  platform::set_menu_hooks(platform::MenuHooks());
}

TEST_F(WinTest, AnAltTheDesktopActedOnOpensNoMenuBar) {
  platform::MenuHooks hooks;
  hooks.on_key_menu = note_key_menu;
  platform::set_menu_hooks(hooks);
  HWND other = top(200, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND t = top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND c = child(t, 0, 0, 50, 50);
  SetActiveWindow(t);
  SetFocus(c);
  run_until_idle();
  // Alt+F4 handled by the window manager: the program sees the Alt go down,
  // a window asked to close, and the Alt come up.
  g_key_menus.clear();
  platform::key_down(VK_MENU);
  // The Alt press is retrieved before the desktop event comes, so the event must cancel a menu
  // request that is already pending.
  run_until_idle();
  // The close request goes to the other window, not to the one that saw Alt go down, and must
  // still keep the bar shut.
  ASSERT_TRUE(platform::desktop_window_event(other, platform::display::Event::Kind::close));
  run_until_idle();
  platform::key_up(VK_MENU);
  run_until_idle();
  EXPECT_TRUE(g_key_menus.empty());
  // Alt+Tab away and back: the keyboard left while the Alt was held.
  g_key_menus.clear();
  platform::key_down(VK_MENU);
  run_until_idle();
  ASSERT_TRUE(platform::desktop_window_event(t, platform::display::Event::Kind::focus_lost));
  // The focus is back before Alt comes up, so checking it at the release would not be enough; its
  // loss has to be remembered.
  ASSERT_TRUE(platform::desktop_window_event(t, platform::display::Event::Kind::focus_gained));
  run_until_idle();
  platform::key_up(VK_MENU);
  run_until_idle();
  EXPECT_TRUE(g_key_menus.empty());
  // A lone Alt afterwards still opens the bar.
  g_key_menus.clear();
  // The cancelling must end with the Alt press it applied to, or the menu bar would stay out of
  // reach of the keyboard.
  platform::key_press(VK_MENU);
  run_until_idle();
  EXPECT_EQ(g_key_menus.size(), 1u);
  platform::set_menu_hooks(platform::MenuHooks());
}
