// Classes, creation, destruction, frames and coordinates, texts, longs and
// the window tree.

#include <cstring>  // strcmp

#include "platform/gdi/gdi.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

// Two procedures that differ only in the counter they raise, so a test can tell which registration
// a window really uses.
int g_first_calls = 0;
int g_second_calls = 0;
LRESULT first_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  ++g_first_calls;
  return DefWindowProcA(h, m, w, l);
}
LRESULT second_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  ++g_second_calls;
  return DefWindowProcA(h, m, w, l);
}

RECT window_rect(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r;
}
RECT client_rect(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return r;
}

// Compares left, top, right and bottom in that order. The argument is copied once, so a call
// passed as r runs a single time, and a mismatch does not stop the test.
#define EXPECT_RECT(r, l, t, rr, b)     \
  do {                                  \
    const RECT _r = (r);                \
    EXPECT_EQ(_r.left, l);              \
    EXPECT_EQ(_r.top, t);               \
    EXPECT_EQ(_r.right, rr);            \
    EXPECT_EQ(_r.bottom, b);            \
  } while (0)

}  // namespace

// The second registration differs from the first in style and procedure, so a window created
// afterwards shows which of the two is in force.
TEST_F(WinTest, RegisteringAnExistingNameFailsAndTheFirstRegistrationStays) {
  WNDCLASSA a;
  a.style = 0x000B;
  a.lpfnWndProc = first_proc;
  a.lpszClassName = "Premier_Paint";
  ASSERT_NE(RegisterClassA(&a), 0);
  WNDCLASSA b = a;
  b.style = 0;
  b.lpfnWndProc = second_proc;
  EXPECT_EQ(RegisterClassA(&b), 0);
  b.lpszClassName = "PREMIER_PAINT";  // names compare without case
  EXPECT_EQ(RegisterClassA(&b), 0);

  // Creation itself sends messages, so the counters tell the procedure in use without sending one
  // here.
  g_first_calls = g_second_calls = 0;
  HWND h = CreateWindowA("Premier_Paint", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_GT(g_first_calls, 0);
  EXPECT_EQ(g_second_calls, 0);
  EXPECT_EQ(GetClassLongA(h, GCL_STYLE), 0x000Bu);
  char name[32];
  // The returned length leaves out the terminating zero: "Premier_Paint" has 13 characters. The
  // name comes back in the spelling of the first registration.
  EXPECT_EQ(GetClassNameA(h, name, sizeof(name)), 13);
  EXPECT_STREQ(name, "Premier_Paint");
  // The window goes first, because a class cannot be unregistered while one of its windows exists.
  DestroyWindow(h);
  EXPECT_TRUE(UnregisterClassA("Premier_Paint", nullptr));
}

TEST_F(WinTest, CreationMessagesArriveInsideCreateWindowInOrder) {
  int marker = 42;
  const CREATESTRUCTA* seen = nullptr;
  int seen_param = 0;
  // The creation structure is valid only while WM_CREATE is handled, so its fields are checked in
  // here and only the copied integer is used after the call. Returning false lets the default
  // procedure carry on with the creation.
  g_handler = [&](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
    if (m == WM_CREATE) {
      seen = reinterpret_cast<const CREATESTRUCTA*>(l);
      seen_param = *static_cast<int*>(seen->lpCreateParams);
      EXPECT_EQ(seen->cx, 200);
      EXPECT_EQ(seen->cy, 100);
      EXPECT_EQ(seen->x, 30);
      EXPECT_STREQ(seen->lpszName, "Titre");
    }
    return false;
  };
  HWND h = CreateWindowExA(0, kPlain, "Titre", WS_POPUP | WS_BORDER, 30, 40, 200, 100, nullptr, nullptr, nullptr,
                           &marker);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(seen_param, 42);
  // Everything below was logged before CreateWindowExA returned.
  const std::vector<UINT> got = messages(nullptr, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE});
  EXPECT_EQ(got, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
  // No other window receives a message during the creation, and the handle is the same one from
  // the first message on.
  for (const Logged& l : g_log) EXPECT_EQ(l.hwnd, h);
  const Logged size = entries(h, WM_SIZE).at(0);
  EXPECT_EQ(size.wparam, SIZE_RESTORED);
  EXPECT_EQ(LOWORD(size.lparam), 198);  // 1-pixel border on each side
  EXPECT_EQ(HIWORD(size.lparam), 98);
  const Logged move = entries(h, WM_MOVE).at(0);
  EXPECT_EQ(GET_X_LPARAM(move.lparam), 31);  // the client area's corner
  EXPECT_EQ(GET_Y_LPARAM(move.lparam), 41);
  EXPECT_FALSE(IsWindowVisible(h));
  char title[16];
  GetWindowTextA(h, title, sizeof(title));
  EXPECT_STREQ(title, "Titre");
}

// An answer of -1 to WM_CREATE cancels the creation. The caller gets no handle back, so the two
// destruction messages are counted over all windows.
TEST_F(WinTest, CreateRefusedByWmCreateReturnsNullAndDestroys) {
  g_handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_CREATE) return false;
    r = -1;
    return true;
  };
  EXPECT_EQ(top(0, 0, 10, 10), nullptr);
  EXPECT_EQ(count(nullptr, WM_DESTROY), 1);
  EXPECT_EQ(count(nullptr, WM_NCDESTROY), 1);
  // Two creations that fail for other reasons: a class name that was not registered, and a child
  // without a parent.
  EXPECT_EQ(CreateWindowA("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowA(kPlain, "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WinTest, DefaultAndNegativePositions) {
  // Overlapped windows cascade from the work area's corner with three
  // quarters of its size; popups take zero.
  HWND a = top(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, WS_OVERLAPPEDWINDOW);
  // CW_USEDEFAULT in x or in the width is enough to ask for the default pair; the zeros given for
  // y and the height are not used.
  HWND b = top(CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, WS_OVERLAPPEDWINDOW);
  HWND c = top(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, WS_POPUP);
  // The position may be negative but the size may not: a width and height of -1 become 0, so right
  // and bottom equal left and top.
  HWND d = top(-1, -1, -1, -1, WS_POPUP);
  // The work area is 1920 by 1040, so three quarters give 1440 by 780. Each cascaded window lies
  // 26 pixels further right and down than the one before, which puts b at 52.
  EXPECT_RECT(window_rect(a), 26, 26, 26 + 1440, 26 + 780);
  EXPECT_RECT(window_rect(b), 52, 52, 52 + 1440, 52 + 780);
  EXPECT_RECT(window_rect(c), 0, 0, 0, 0);
  EXPECT_RECT(window_rect(d), -1, -1, -1, -1);
  EXPECT_RECT(client_rect(d), 0, 0, 0, 0);
}

TEST_F(WinTest, WsMaximizeOpensMaximisedToTheWorkArea) {
  HWND h = top(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, WS_OVERLAPPEDWINDOW | WS_MAXIMIZE);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(IsZoomed(h));
  EXPECT_EQ(entries(h, WM_SIZE).at(0).wparam, SIZE_MAXIMIZED);
  EXPECT_RECT(window_rect(h), -1, -1, 1921, 1041);  // the border lies outside the work area
  // The window is 1922 by 1042. Taking off the 1-pixel borders leaves 1920 by 1040, and the
  // caption takes another 23 from the height.
  EXPECT_RECT(client_rect(h), 0, 0, 1920, 1040 - 23);
  ShowWindow(h, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(h));
  // The default placement was worked out although the window opened maximised, and it is what the
  // restore returns to.
  EXPECT_RECT(window_rect(h), 26, 26, 26 + 1440, 26 + 780);
}

// Each case opens a 200 by 100 window and gives the client size left by its frame. A border, thick
// frame or dialog frame takes 1 pixel per side, a caption 23 more from the height, a scroll bar 17
// and a client edge 2 per side. The last case combines them: 200 - 2 - 17 = 181 wide and 100 - 2 -
// 23 = 75 high.
TEST_F(WinTest, FramesFollowTheStyles) {
  struct Case {
    DWORD style, ex;
    int cw, ch;
  } cases[] = {
      {WS_POPUP, 0, 200, 100},
      {WS_POPUP | WS_BORDER, 0, 198, 98},
      {WS_POPUP | WS_THICKFRAME, 0, 198, 98},
      {WS_POPUP | WS_DLGFRAME, 0, 198, 98},
      {WS_POPUP | WS_CAPTION, 0, 198, 75},
      {WS_OVERLAPPEDWINDOW, 0, 198, 75},
      {WS_OVERLAPPED, 0, 198, 75},  // overlapped windows always have a caption
      {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 183, 83},
      {WS_POPUP, WS_EX_CLIENTEDGE, 196, 96},
      {WS_POPUP | WS_CAPTION | WS_VSCROLL, WS_EX_TOOLWINDOW, 181, 75},
  };
  for (const Case& c : cases) {
    // Names the failing case by its style bits in hexadecimal, since the checks sit on the same
    // lines for all of them.
    SCOPED_TRACE(testing::Message() << std::hex << c.style << " " << c.ex);
    HWND h = top(10, 20, 200, 100, c.style, c.ex);
    EXPECT_RECT(window_rect(h), 10, 20, 210, 120);
    EXPECT_RECT(client_rect(h), 0, 0, c.cw, c.ch);
    DestroyWindow(h);
  }
  // The reverse calculation: a 198 by 75 client area grows by 1 on each side and by 23 more at the
  // top, so the top is -24 and the whole is again 200 by 100.
  RECT r{0, 0, 198, 75};
  AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
  EXPECT_RECT(r, -1, -24, 199, 76);
}

TEST_F(WinTest, CoordinatesConvertThroughNestedWindows) {
  HWND t = top(100, 50, 300, 200, WS_POPUP | WS_CAPTION | WS_VISIBLE);  // client at (101, 74)
  // The border matters here: positions inside this window count from its client corner, 1 pixel in
  // from its window corner.
  HWND c = child(t, 10, 20, 100, 100, 1, WS_CHILD | WS_VISIBLE | WS_BORDER);
  HWND g = child(c, 5, 5, 20, 20);
  POINT p{0, 0};
  ClientToScreen(g, &p);
  EXPECT_EQ(p.x, 101 + 10 + 1 + 5);
  EXPECT_EQ(p.y, 74 + 20 + 1 + 5);
  // Back in the client area of t the point loses (101, 74): 117 - 101 = 16 and 100 - 74 = 26.
  ScreenToClient(t, &p);
  EXPECT_EQ(p.x, 16);
  EXPECT_EQ(p.y, 26);
  POINT q{3, 4};
  // Maps between two windows without going through the screen: g starts at (5, 5) in the client
  // area of c, so (3, 4) becomes (8, 9).
  MapWindowPoints(g, c, &q, 1);
  EXPECT_EQ(q.x, 8);
  EXPECT_EQ(q.y, 9);
  EXPECT_RECT(window_rect(c), 111, 94, 211, 194);
}

// Owned windows go completely before their owner. WM_DESTROY then runs from parent to child, and
// WM_NCDESTROY from child to parent, so a window gets its last message after its children are
// gone.
TEST_F(WinTest, DestroyReachesTheWindowThenItsChildrenAndInvalidatesHandles) {
  HWND t = top(0, 0, 100, 100);
  HWND c1 = child(t, 0, 0, 10, 10, 1);
  HWND g = child(c1, 0, 0, 5, 5, 2);
  HWND c2 = child(t, 20, 0, 10, 10, 3);
  HWND owned = top(0, 0, 10, 10, WS_POPUP, 0, kPlain, t);
  bool alive_during_destroy = false;
  g_handler = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
    // Checked from inside the grandchild's WM_DESTROY, because both its own handle and that of the
    // top window must still work at that moment.
    if (m == WM_DESTROY && h == g) alive_during_destroy = IsWindow(g) && IsWindow(t);
    return false;
  };
  g_log.clear();
  EXPECT_TRUE(DestroyWindow(t));
  std::vector<HWND> destroy_order, ncdestroy_order;
  for (const Logged& l : g_log) {
    if (l.msg == WM_DESTROY) destroy_order.push_back(l.hwnd);
    if (l.msg == WM_NCDESTROY) ncdestroy_order.push_back(l.hwnd);
  }
  EXPECT_EQ(destroy_order, (std::vector<HWND>{owned, t, c1, g, c2}));
  EXPECT_EQ(ncdestroy_order, (std::vector<HWND>{owned, g, c1, c2, t}));
  EXPECT_TRUE(alive_during_destroy);
  for (HWND h : {t, c1, g, c2, owned}) EXPECT_FALSE(IsWindow(h));
  // Stale handles are harmless to use: destroying one again reports failure, and a message sent to
  // one returns 0.
  EXPECT_FALSE(DestroyWindow(t));
  EXPECT_EQ(SendMessageA(t, WM_USER, 0, 0), 0);
  // Handle values are not given again.
  HWND again = top(0, 0, 1, 1);
  for (HWND h : {t, c1, g, c2, owned}) EXPECT_NE(again, h);
}

// Despite its name, CloseWindow only minimises. The client area is empty while the window is an
// icon, and restoring it gives the earlier rectangle back.
TEST_F(WinTest, CloseWindowMinimisesAndRestoreBringsTheRectangleBack) {
  HWND h = top(10, 10, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  g_log.clear();
  EXPECT_TRUE(CloseWindow(h));
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(IsIconic(h));
  EXPECT_EQ(entries(h, WM_SIZE).at(0).wparam, SIZE_MINIMIZED);
  EXPECT_RECT(client_rect(h), 0, 0, 0, 0);
  ShowWindow(h, SW_RESTORE);
  EXPECT_FALSE(IsIconic(h));
  EXPECT_RECT(window_rect(h), 10, 10, 210, 110);
}

// No handler is set at first, so the system commands reach DefWindowProcA and it does the work.
// SC_CLOSE becomes WM_CLOSE, whose default answer is to destroy the window.
TEST_F(WinTest, DefaultProcedureClosesMinimisesAndMaximises) {
  HWND h = top(10, 10, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  SendMessageA(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(h));
  SendMessageA(h, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(h));
  SendMessageA(h, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(h));
  g_log.clear();
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(messages(h, {WM_CLOSE, WM_DESTROY}), (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(h));
  // A window whose procedure answers WM_CLOSE itself stays.
  HWND k = top(0, 0, 10, 10);
  // Returning true with the result left at 0 keeps WM_CLOSE from the default procedure, which is
  // what would destroy the window.
  g_handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT&) { return m == WM_CLOSE; };
  SendMessageA(k, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(k));
}

TEST_F(WinTest, WindowTextsGoThroughMessagesAndCutAtCharacters) {
  HWND h = top(0, 0, 10, 10);
  EXPECT_TRUE(SetWindowTextA(h, "Palette été"));
  EXPECT_EQ(count(h, WM_SETTEXT), 1);
  // "Palette " takes 8 bytes, each "é" two and the "t" one: 8 + 2 + 1 + 2 = 13.
  EXPECT_EQ(GetWindowTextLengthA(h), 13);  // bytes of UTF-8
  char buf[64];
  EXPECT_EQ(GetWindowTextA(h, buf, sizeof(buf)), 13);
  EXPECT_STREQ(buf, "Palette été");
  // Nine bytes would cut the first "é" in two: the copy stops before it.
  EXPECT_EQ(GetWindowTextA(h, buf, 10), 8);
  EXPECT_STREQ(buf, "Palette ");
  // The size includes the terminating zero, so 11 leaves 10 bytes: the 8 of "Palette " and both
  // bytes of the first "é".
  EXPECT_EQ(GetWindowTextA(h, buf, 11), 10);
  EXPECT_EQ(GetWindowTextA(h, buf, 0), 0);
}

TEST_F(WinTest, SubclassingReplacesTheProcedure) {
  HWND h = top(0, 0, 10, 10);
  // These are static because a window procedure is a plain function pointer: the lambda below
  // cannot capture, yet has to reach both.
  static WNDPROC old = nullptr;
  static int calls = 0;
  // A static keeps its value if the test runs again in the same process, so the count restarts
  // here.
  calls = 0;
  WNDPROC sub = [](HWND hw, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_USER + 5) {
      ++calls;
      return 77;
    }
    return CallWindowProcA(old, hw, m, w, l);
  };
  // The call returns the procedure it replaces. It has to be stored before the next message
  // arrives, since the new procedure forwards through it.
  old = reinterpret_cast<WNDPROC>(SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(sub)));
  EXPECT_EQ(old, &logging_proc);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)), sub);
  EXPECT_EQ(SendMessageA(h, WM_USER + 5, 0, 0), 77);
  EXPECT_EQ(calls, 1);
  SendMessageA(h, WM_USER + 6, 0, 0);  // passed on to the original procedure
  EXPECT_EQ(count(h, WM_USER + 6), 1);
  // The replacement answered this message itself, so the logging procedure did not see it.
  EXPECT_EQ(count(h, WM_USER + 5), 0);
}

TEST_F(WinTest, WindowAndClassLongs) {
  HWND parent = top(0, 0, 100, 100);
  // For a child window the menu argument of the creation call carries the identifier, which is
  // read back as GWL_ID.
  HWND h = child(parent, 0, 0, 10, 10, 1234);
  EXPECT_EQ(GetWindowLongA(h, GWL_ID), 1234);
  // Setting a long returns the value it replaces; the user data starts at 0.
  EXPECT_EQ(SetWindowLongA(h, GWL_USERDATA, 99), 0);
  EXPECT_EQ(GetWindowLongA(h, GWL_USERDATA), 99);
  g_log.clear();
  const LONG_PTR old_style = SetWindowLongA(h, GWL_STYLE, LONG_PTR(std::int32_t(0x56000000)));
  EXPECT_EQ(DWORD(old_style), WS_CHILD | WS_VISIBLE);
  EXPECT_EQ(DWORD(GetWindowLongA(h, GWL_STYLE)), 0x56000000u);
  EXPECT_EQ(messages(h, {WM_STYLECHANGING, WM_STYLECHANGED}),
            (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
  SetWindowLongA(h, GWL_EXSTYLE, 0x400);
  EXPECT_EQ(GetWindowLongA(h, GWL_EXSTYLE), 0x400);
  // Clearing WS_VISIBLE through the style hides without show messages.
  SetWindowLongA(h, GWL_STYLE, GetWindowLongA(h, GWL_STYLE) & ~LONG_PTR(WS_VISIBLE));
  EXPECT_FALSE(IsWindowVisible(h));

  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  EXPECT_EQ(reinterpret_cast<HCURSOR>(SetClassLongA(h, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(cross))), arrow);
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongA(parent, GCL_HCURSOR)), cross);  // the class is shared
  // The class is registered once for the whole process, so the arrow has to be put back or later
  // windows of this class would show the cross.
  SetClassLongA(h, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(arrow));
  // The icon is only stored and read back here, so a made-up handle value will do. It is cleared
  // again because it too belongs to the shared class.
  HICON icon = reinterpret_cast<HICON>(0x1234);
  SetClassLongA(h, GCL_HICON, reinterpret_cast<LONG_PTR>(icon));
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongA(h, GCL_HICON)), icon);
  SetClassLongA(h, GCL_HICON, 0);
  EXPECT_EQ(GetWindowLongA(h, 64), 0);  // no extra bytes: an error, not a crash
}

TEST_F(WinTest, TreeQueriesFollowCreationOrder) {
  HWND t = top(0, 0, 100, 100);
  HWND a = child(t, 0, 0, 10, 10, 1);
  HWND b = child(t, 10, 0, 10, 10, 2);
  HWND g = child(a, 0, 0, 5, 5, 3);
  // For a window that is not a child, the parent argument of the creation call names its owner.
  // GetParent reports that owner for a pop-up but not for an overlapped window, where GW_OWNER is
  // needed.
  HWND popup = top(0, 0, 10, 10, WS_POPUP, 0, kPlain, t);
  HWND overlapped = top(0, 0, 10, 10, WS_OVERLAPPED, 0, kPlain, t);
  EXPECT_EQ(GetParent(a), t);
  EXPECT_EQ(GetParent(popup), t);       // the owner of a pop-up
  EXPECT_EQ(GetParent(overlapped), nullptr);
  EXPECT_EQ(GetWindow(overlapped, GW_OWNER), t);
  EXPECT_EQ(GetParent(t), nullptr);
  EXPECT_EQ(GetWindow(t, GW_CHILD), a);  // the first created child is on top
  EXPECT_EQ(GetTopWindow(t), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
  EXPECT_TRUE(IsChild(t, g));
  EXPECT_FALSE(IsChild(a, b));
  EXPECT_NE(GetDesktopWindow(), nullptr);
  EXPECT_TRUE(IsWindow(GetDesktopWindow()));

  std::vector<HWND> seen;
  // The callback cannot capture, so the vector travels through the LPARAM. Returning TRUE asks for
  // the next window.
  EnumChildWindows(t, [](HWND h, LPARAM l) -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&seen));
  // The walk goes depth first: g, the child of a, comes before b, the next sibling of a.
  EXPECT_EQ(seen, (std::vector<HWND>{a, g, b}));

  // A top-level window docked into another becomes its child.
  HWND form = top(5, 5, 20, 20, WS_POPUP | WS_VISIBLE);
  // SetParent returns the previous parent, which for a top-level window is the desktop.
  EXPECT_EQ(SetParent(form, a), GetDesktopWindow());
  EXPECT_EQ(GetParent(form), a);
  EXPECT_TRUE(IsChild(t, form));
  RECT r;
  GetWindowRect(form, &r);
  EXPECT_EQ(r.left, 5);  // now relative to its parent's client area, at (0, 0)
}

TEST_F(WinTest, WindowsUnderAPoint) {
  HWND t = top(100, 100, 200, 200);
  HWND a = child(t, 10, 10, 50, 50, 1);
  HWND hidden = child(t, 100, 10, 50, 50, 2, WS_CHILD);
  HWND disabled = child(t, 10, 100, 50, 50, 3, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  // Screen point (120, 120) is (20, 20) in the client area of t, inside a, which covers 10 to 60
  // both ways.
  EXPECT_EQ(WindowFromPoint(POINT{120, 120}), a);
  EXPECT_EQ(WindowFromPoint(POINT{210, 120}), t);  // hidden child skipped
  EXPECT_EQ(WindowFromPoint(POINT{120, 210}), t);  // disabled child skipped
  // Outside the top-level windows the answer is null and not the desktop window.
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), nullptr);
  EXPECT_EQ(ChildWindowFromPoint(t, POINT{110, 20}), hidden);  // sees every child
  // This function takes client coordinates, so (110, 20) is the spot tested above as screen point
  // (210, 120). With the hidden child skipped, the point still lies in t, so t itself is returned;
  // null is kept for points outside it.
  EXPECT_EQ(ChildWindowFromPointEx(t, POINT{110, 20}, CWP_SKIPINVISIBLE), t);
  EXPECT_EQ(ChildWindowFromPointEx(t, POINT{20, 110}, CWP_SKIPDISABLED), t);
  EXPECT_EQ(ChildWindowFromPoint(t, POINT{20, 110}), disabled);
  EXPECT_EQ(ChildWindowFromPoint(t, POINT{-5, 0}), nullptr);
}

TEST_F(WinTest, ZOrderKeepsTopmostWindowsInFront) {
  HWND a = top(0, 0, 100, 100);
  HWND b = top(0, 0, 100, 100);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), b);  // the later window is on top
  // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE: only the place in
  // the stacking order changes.
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
  EXPECT_TRUE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), a);
  HWND c = top(0, 0, 100, 100);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), a);  // a new ordinary window stays below
  // Raising an ordinary window takes it to the front of the ordinary ones, still behind those that
  // are topmost.
  BringWindowToTop(c);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), a);
  // Once a has left the topmost band, raising b is enough to put it in front.
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  BringWindowToTop(b);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), b);
  EXPECT_EQ(GetTopWindow(nullptr), b);
  // A window created topmost starts in the front band.
  HWND d = top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  BringWindowToTop(c);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), d);
}

TEST_F(WinTest, SetWindowPosSendsChangingChangedSizeAndMove) {
  HWND h = top(0, 0, 100, 100);
  g_handler = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
    // The handler stays set for the whole test and changes the width in each later call too, which
    // has no effect where SWP_NOSIZE is given.
    if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->cx = 150;  // the window may correct it
    return false;
  };
  g_log.clear();
  SetWindowPos(h, nullptr, 10, 20, 120, 80, SWP_NOZORDER);
  // A position change reports the move before the size, the opposite of the order seen at
  // creation.
  EXPECT_EQ(messages(h, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
  // The corrected width counts, not the requested 120: 10 + 150 = 160. The height stays as asked:
  // 20 + 80 = 100.
  EXPECT_RECT(window_rect(h), 10, 20, 160, 100);
  EXPECT_EQ(LOWORD(entries(h, WM_SIZE).at(0).lparam), 150);
  g_log.clear();
  SetWindowPos(h, nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(count(h, WM_MOVE), 1);
  EXPECT_EQ(count(h, WM_SIZE), 0);
  g_log.clear();
  MoveWindow(h, 50, 50, 150, 80, TRUE);  // nothing changes: no WM_SIZE, no WM_MOVE
  EXPECT_EQ(count(h, WM_SIZE), 0);
  EXPECT_EQ(count(h, WM_MOVE), 0);
}

TEST_F(WinTest, ShowWindowReportsThePreviousStateAndHides) {
  HWND h = top(0, 0, 10, 10, WS_POPUP);
  // The result tells whether the window was visible before the call, not whether the call worked.
  EXPECT_FALSE(ShowWindow(h, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(GetActiveWindow(), h);
  EXPECT_TRUE(ShowWindow(h, SW_SHOWNA));
  EXPECT_TRUE(ShowWindow(h, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(h));
  // This was the only window, so hiding it leaves nothing to activate.
  EXPECT_EQ(GetActiveWindow(), nullptr);
  // One message for the first show and one for the hide. SW_SHOWNA found the window already
  // visible and sent none.
  EXPECT_EQ(entries(h, WM_SHOWWINDOW).size(), 2u);
  // A child is visible only when its parent is.
  HWND c = child(h, 0, 0, 5, 5);
  // The child has WS_VISIBLE itself, but its parent is hidden. Showing the parent is enough to
  // make it visible, with no call on the child.
  EXPECT_FALSE(IsWindowVisible(c));
  ShowWindow(h, SW_SHOWNOACTIVATE);
  EXPECT_TRUE(IsWindowVisible(c));
}

TEST_F(WinTest, EnableWindowReportsThePreviousState) {
  HWND t = top(0, 0, 100, 100);
  HWND c = child(t, 0, 0, 10, 10);
  SetFocus(c);
  // The result is true when the window was disabled before the call, so the first call returns
  // false and the next two return true.
  EXPECT_FALSE(EnableWindow(c, FALSE));
  EXPECT_FALSE(IsWindowEnabled(c));
  EXPECT_EQ(GetFocus(), nullptr);  // a disabled window loses the focus
  EXPECT_TRUE(EnableWindow(c, FALSE));
  EXPECT_TRUE(EnableWindow(c, TRUE));
  EXPECT_TRUE(IsWindowEnabled(c));
  // Only real changes send WM_ENABLE: one for the first disabling and one for the enabling, none
  // for the repeated call.
  EXPECT_EQ(count(c, WM_ENABLE), 2);
}
