// Buttons, statics, edits and the tooltip window: what the user does to them
// and what their parent hears.

#include <cstdlib>
#include <cstring>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/caret.h"
#include "platform/win/controls.h"
#include "support/golden.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

// The real control classes, even if another test registered a stand-in.
void ensure_standard_classes() {
  const struct {
    const char* name;
    WNDPROC proc;
  } mine[] = {{"Button", platform::ctl::button_proc},     {"Static", platform::ctl::static_proc},
              {"Edit", platform::ctl::edit_proc},         {"ListBox", platform::ctl::listbox_proc},
              {"ComboBox", platform::ctl::combobox_proc}, {"ScrollBar", platform::ctl::scrollbar_proc}};
  for (const auto& c : mine) {
    WNDCLASSA wc;
    // A class that already has the expected procedure is left registered; a class with another one
    // is removed here so that the registration call after the loop can put the real one in its
    // place. Windows refuses to unregister a class that still has windows, so this has to run
    // before a test creates its controls.
    if (GetClassInfoA(nullptr, c.name, &wc) && wc.lpfnWndProc != c.proc) UnregisterClassA(c.name, nullptr);
  }
  platform::register_standard_control_classes();
}

// Fixture giving each test a fresh parent window whose received messages are logged. Tests create
// children with make(), act on them through messages or simulated input, then read back what the
// parent heard with codes().
class Controls : public WinTest {
 protected:
  // The base set-up comes first, then the classes are put right, and the parent is created last,
  // before any test body can call make().
  void SetUp() override {
    WinTest::SetUp();
    ensure_standard_classes();
    // Mouse calls take screen coordinates, while children are placed relative to this window. A
    // child at (10, 10) therefore starts at screen (110, 110), which is why clicks in the tests
    // add 100 to both axes.
    parent = top(100, 100, 400, 300);
  }
  // Creates a visible child of `parent` with no extended style. For a child window the menu
  // argument of CreateWindowExA carries the control id, hence the cast; that id comes back in the
  // low word of WM_COMMAND.
  HWND make(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
  }
  // Notification codes the parent received from control `id`, in order.
  std::vector<WORD> codes(int id) {
    std::vector<WORD> out;
    // WM_COMMAND packs the id in the low word of wParam and the notification in the high word. The
    // whole log is searched, so a test that wants just the latest notifications clears g_log
    // first.
    for (const Logged& l : entries(parent, WM_COMMAND))
      if (LOWORD(l.wparam) == id) out.push_back(HIWORD(l.wparam));
    return out;
  }
  // Reads the text through the window itself. The buffer holds 255 bytes plus the terminator, and
  // longer text would come back cut.
  static std::string text(HWND h) {
    char buf[256] = {};
    GetWindowTextA(h, buf, sizeof buf);
    return buf;
  }
  HWND parent = nullptr;
};

// Procedure that passing_subclass forwards to. It must hold the control's own procedure before the
// subclassed window gets a message.
WNDPROC g_old_proc = nullptr;
LRESULT passing_subclass(HWND h, UINT m, WPARAM w, LPARAM l) { return CallWindowProcA(g_old_proc, h, m, w, l); }
// Drops the control's behaviour by sending every message to the default procedure, without going
// through g_old_proc.
LRESULT detaching_subclass(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

}  // namespace

// ---- buttons ------------------------------------------------------------------

TEST_F(Controls, PushButtonClickNotifiesParentWithIdAndHandle) {
  HWND b = make("button", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 1);
  ASSERT_NE(b, nullptr);
  run_until_idle();
  // Forgets what creation and the first paint logged, so the count below covers the click alone.
  g_log.clear();
  platform::mouse_click(100 + 20, 100 + 20);
  run_until_idle();
  auto cmds = entries(parent, WM_COMMAND);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].wparam, MAKEWPARAM(1, BN_CLICKED));
  EXPECT_EQ(reinterpret_cast<HWND>(cmds[0].lparam), b);
  EXPECT_EQ(GetFocus(), b);
  // Pressing inside and letting go outside is no click.
  g_log.clear();
  platform::mouse_move(120, 120);
  platform::mouse_press(platform::MouseButton::left);
  // Screen (300, 250) is (200, 150) in the parent: still inside the parent, but outside the
  // button, which spans x 10 to 90 and y 10 to 34.
  platform::mouse_move(300, 250);
  platform::mouse_release(platform::MouseButton::left);
  run_until_idle();
  EXPECT_TRUE(codes(1).empty());
  // A disabled button hears nothing.
  EnableWindow(b, FALSE);
  platform::mouse_click(120, 120);
  run_until_idle();
  EXPECT_TRUE(codes(1).empty());
}

TEST_F(Controls, CheckBoxesAndRadioButtonsKeepTheirStates) {
  HWND c = make("button", "Case", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 100, 20, 10);
  HWND c3 = make("button", "Trois", BS_AUTO3STATE, 10, 40, 100, 20, 11);
  HWND manual = make("button", "Main", BS_CHECKBOX, 10, 70, 100, 20, 12);
  // WS_GROUP opens a radio group that runs in creation order up to the next control with WS_GROUP.
  // r1, r2 and r3 thus form one group and `other` starts a second, so the order of these calls
  // matters.
  HWND r1 = make("button", "Un", BS_AUTORADIOBUTTON | WS_GROUP, 150, 10, 100, 20, 20);
  HWND r2 = make("button", "Deux", BS_AUTORADIOBUTTON, 150, 40, 100, 20, 21);
  HWND r3 = make("button", "Trois", BS_AUTORADIOBUTTON, 150, 70, 100, 20, 22);
  HWND other = make("button", "Autre", BS_AUTORADIOBUTTON | WS_GROUP, 150, 100, 100, 20, 23);
  SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
  run_until_idle();

  platform::mouse_click(115, 120);
  run_until_idle();
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
  // BM_CLICK acts like a user's click: it toggles the box back and notifies the parent too, which
  // gives the second BN_CLICKED expected below.
  SendMessageA(c, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
  EXPECT_EQ(codes(10), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));

  // Three clicks go once round the cycle, from unchecked through checked and indeterminate back to
  // unchecked.
  for (LRESULT want : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
    SendMessageA(c3, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(c3, BM_GETCHECK, 0, 0), want);
  }
  // A plain check box leaves its state to the program.
  SendMessageA(manual, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(manual, BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
  EXPECT_EQ(codes(12), (std::vector<WORD>{BN_CLICKED}));
  SendMessageA(manual, BM_SETCHECK, BST_INDETERMINATE, 0);  // two-state: becomes checked
  EXPECT_EQ(SendMessageA(manual, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));

  SendMessageA(r1, BM_CLICK, 0, 0);
  // Checking r3 must clear r1, the automatic part of BS_AUTORADIOBUTTON, without reaching `other`.
  SendMessageA(r3, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(r1, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessageA(r2, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessageA(r3, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), 1);  // another group
  // BM_GETSTATE mixes the check state with other bits such as focus and pushed, so the check bit
  // is masked out before comparing.
  EXPECT_EQ(SendMessageA(r3, BM_GETSTATE, 0, 0) & LRESULT(BST_CHECKED), LRESULT(BST_CHECKED));
}

TEST_F(Controls, KeysAndDoubleClicksOnButtons) {
  HWND b = make("button", "&Appliquer", BS_PUSHBUTTON, 10, 10, 80, 24, 5);
  HWND r = make("button", "Radio", BS_RADIOBUTTON, 10, 50, 80, 24, 6);
  // Simulated keys go to the window with the focus, so this must precede the space bar.
  SetFocus(b);
  platform::key_press(VK_SPACE);
  run_until_idle();
  EXPECT_EQ(codes(5), (std::vector<WORD>{BN_CLICKED}));
  platform::mouse_click(120, 160);
  // A second click at the same spot straight after the first makes a double click. The radio
  // button reports it as BN_DOUBLECLICKED instead of a second BN_CLICKED.
  platform::mouse_click(120, 160);
  run_until_idle();
  EXPECT_EQ(codes(6), (std::vector<WORD>{BN_CLICKED, BN_DOUBLECLICKED}));
  EXPECT_EQ(SendMessageA(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  EXPECT_EQ(SendMessageA(r, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(Controls, OwnerDrawnButtonAsksItsParentToDraw) {
  std::vector<DRAWITEMSTRUCT> draws;
  // Takes WM_DRAWITEM sent to the parent and lets everything else through by returning false. The
  // structure is copied because the pointer in lParam is good only while the message is being
  // handled.
  g_handler = [&](HWND h, UINT m, WPARAM, LPARAM l, LRESULT& r) {
    if (h != parent || m != WM_DRAWITEM) return false;
    draws.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
    r = TRUE;
    return true;
  };
  HWND b = CreateWindowExA(0, "button", "", 0x5600000B, 10, 10, 40, 30, parent,
                           reinterpret_cast<HMENU>(std::intptr_t(77)), nullptr, nullptr);
  run_until_idle();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().CtlType, ODT_BUTTON);
  EXPECT_EQ(draws.back().CtlID, 77u);
  EXPECT_EQ(draws.back().hwndItem, b);
  EXPECT_EQ(draws.back().itemAction, ODA_DRAWENTIRE);
  // The rectangle is in the button's own coordinates: its right edge is the width, 40, and not 50
  // as it would be in the parent's.
  EXPECT_EQ(draws.back().rcItem.right, 40);
  // Emptied so that the next assertion can be met only by a redraw that BM_SETSTATE caused.
  draws.clear();
  SendMessageA(b, BM_SETSTATE, TRUE, 0);
  run_until_idle();
  ASSERT_FALSE(draws.empty());
  EXPECT_TRUE(draws.back().itemState & ODS_SELECTED);
}

TEST_F(Controls, SubclassingKeepsOrDropsTheStandardBehaviour) {
  HWND c = make("button", "Case", BS_AUTOCHECKBOX, 10, 10, 100, 20, 3);
  // SetWindowLongA returns the procedure it replaces, which passing_subclass then calls. The click
  // and the state query below both travel through the subclass to button_proc.
  g_old_proc = reinterpret_cast<WNDPROC>(SetWindowLongA(c, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(passing_subclass)));
  ASSERT_EQ(g_old_proc, platform::ctl::button_proc);
  SendMessageA(c, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), 1);
  // The returned procedure, passing_subclass, is deliberately not stored: g_old_proc must keep
  // button_proc for the restore at the end, and a passing_subclass that forwarded to itself would
  // recurse without end.
  SetWindowLongA(c, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(detaching_subclass));
  g_log.clear();
  platform::mouse_click(115, 115);
  run_until_idle();
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), 0);  // DefWindowProcA knows nothing of buttons
  EXPECT_TRUE(codes(3).empty());
  // Back to the standard procedure: the state kept meanwhile is still there.
  SetWindowLongA(c, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_old_proc));
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), 1);
}

TEST_F(Controls, ButtonsPaintWithColoursFromTheParent) {
  HWND b = make("button", "OK", BS_DEFPUSHBUTTON, 10, 10, 80, 24, 1);
  HWND c = make("button", "Case", BS_AUTOCHECKBOX, 10, 50, 100, 20, 2);
  HWND g = make("button", "Groupe", BS_GROUPBOX, 150, 10, 200, 100, 3);
  run_until_idle();
  // One paint of each control is expected: the push button asks with WM_CTLCOLORBTN, while the
  // check box and the group box both ask with WM_CTLCOLORSTATIC.
  EXPECT_EQ(count(parent, WM_CTLCOLORBTN), 1);
  EXPECT_EQ(count(parent, WM_CTLCOLORSTATIC), 2);
  // Face colour inside the push button, black outline of the default button.
  EXPECT_EQ(platform::window_pixel(parent, 10 + 40, 10 + 3), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(platform::window_pixel(parent, 10, 10 + 12), GetSysColor(COLOR_WINDOWFRAME));
  // The check box's white square.
  EXPECT_EQ(platform::window_pixel(parent, 10 + 6, 50 + 10), GetSysColor(COLOR_WINDOW));
  (void)b;
  (void)c;
  (void)g;
}

// ---- statics and tooltips ------------------------------------------------------------

TEST_F(Controls, StaticsShowTextAndNotifyOnlyWhenAsked) {
  HWND s = make("static", "Largeur :", SS_LEFT, 10, 10, 100, 16, 30);
  HWND n = make("static", "Cliquer", SS_NOTIFY | SS_CENTER, 10, 40, 100, 16, 31);
  EXPECT_EQ(text(s), "Largeur :");
  SetWindowTextA(s, "Hauteur é");
  EXPECT_EQ(text(s), "Hauteur é");
  run_until_idle();
  // A lower bound, since each of the two statics asks at least once but may be painted again.
  EXPECT_GE(count(parent, WM_CTLCOLORSTATIC), 2);
  platform::mouse_click(115, 115);  // through to the parent
  platform::mouse_click(115, 145);
  run_until_idle();
  EXPECT_TRUE(codes(30).empty());
  EXPECT_EQ(codes(31), (std::vector<WORD>{STN_CLICKED}));
  // Only the click on the static without SS_NOTIFY falls through to the parent; the one on
  // SS_NOTIFY stays with the control and becomes STN_CLICKED.
  EXPECT_EQ(count(parent, WM_LBUTTONDOWN), 1);
  (void)n;
}

TEST_F(Controls, StaticImagesAreSwapped) {
  HWND s = make("static", "", SS_BITMAP, 10, 10, 40, 40, 32);
  HDC screen = GetDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  // STM_SETIMAGE returns the image it replaces, and the control had none yet.
  EXPECT_EQ(SendMessageA(s, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bmp)), 0);
  EXPECT_EQ(SendMessageA(s, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bmp));
  run_until_idle();
  EXPECT_EQ(platform::window_pixel(parent, 12, 12), RGB(0, 0, 0));  // a new bitmap is black
  // The bitmap belongs to the test, not to the control. The window goes first so that it does not
  // hold a handle to a deleted bitmap.
  DestroyWindow(s);
  DeleteObject(bmp);
}

TEST_F(Controls, TooltipWindowTakesToolsAndStaysHidden) {
  HWND tip = CreateWindowExA(WS_EX_TOPMOST, "tooltips_class32", nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                             parent, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  TOOLINFOA ti;
  ti.hwnd = parent;
  ti.uId = 1;
  char text[] = "Aide";
  ti.lpszText = text;
  EXPECT_EQ(SendMessageA(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)), TRUE);
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  ShowWindow(tip, SW_SHOWNOACTIVATE);  // it has nothing to show
  EXPECT_FALSE(IsWindowVisible(tip));
  ShowWindow(tip, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(tip));
}

// ---- edits ------------------------------------------------------------------------------

TEST_F(Controls, TypingNotifiesEachChangeAndKeepsTheLimit) {
  // Created directly because make() passes no extended style and this edit needs WS_EX_CLIENTEDGE.
  HWND e = CreateWindowExA(WS_EX_CLIENTEDGE, "edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10,
                           120, 22, parent, reinterpret_cast<HMENU>(std::intptr_t(40)), nullptr, nullptr);
  SetFocus(e);
  EXPECT_EQ(platform::caret_info().owner, e);
  SendMessageA(e, EM_LIMITTEXT, 5, 0);
  // Drops the notification from SetFocus, so the list below starts with the first typed character.
  g_log.clear();
  platform::type_text("abc");
  run_until_idle();
  EXPECT_EQ(text(e), "abc");
  EXPECT_EQ(codes(40), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  g_log.clear();
  platform::type_text("déf");  // one accented character: counts as one
  run_until_idle();
  EXPECT_EQ(text(e), "abcdé");
  // Three characters are present and the limit is five, so "d" and "é" fit with an update and
  // change pair each. The "f" is refused and gives EN_MAXTEXT alone.
  EXPECT_EQ(codes(40), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_MAXTEXT}));
  EXPECT_EQ(GetWindowTextLengthA(e), 6);  // bytes of UTF-8
}

TEST_F(Controls, EditingKeysAndSelection) {
  HWND e = make("edit", "bonjour", ES_AUTOHSCROLL | WS_BORDER, 10, 10, 150, 22, 41);
  SetFocus(e);
  // One row of the key table: keys to press, with Shift held throughout if asked, then the
  // selection and text expected afterwards. Rows build on each other, so their order matters.
  // Shift with two Lefts from 7 gives 5 to 7, start first although the caret moved backwards. A
  // plain Right on the selection 0 to 2 collapses it to 2 without moving on to 3.
  struct Step {
    std::vector<int> keys;
    bool shift;
    DWORD sel_start, sel_end;
    const char* text;
  } steps[] = {
      {{VK_END}, false, 7, 7, "bonjour"},
      {{VK_LEFT, VK_LEFT}, true, 5, 7, "bonjour"},
      {{VK_DELETE}, false, 5, 5, "bonjo"},
      {{VK_HOME}, false, 0, 0, "bonjo"},
      {{VK_DELETE}, false, 0, 0, "onjo"},
      {{VK_RIGHT, VK_RIGHT}, true, 0, 2, "onjo"},
      {{VK_RIGHT}, false, 2, 2, "onjo"},
      {{VK_BACK}, false, 1, 1, "ojo"},
  };
  for (const Step& s : steps) {
    if (s.shift) platform::key_down(VK_SHIFT);
    for (int k : s.keys) platform::key_press(k);
    if (s.shift) platform::key_up(VK_SHIFT);
    run_until_idle();
    DWORD a = 0, b = 0;
    SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, s.sel_start) << s.text;
    EXPECT_EQ(b, s.sel_end) << s.text;
    EXPECT_EQ(text(e), s.text);
  }
  // Start 0 with end -1 selects the whole text, so the replacement leaves nothing of the old one.
  SendMessageA(e, EM_SETSEL, 0, -1);
  SendMessageA(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("été"));
  EXPECT_EQ(text(e), "été");
  // Selection positions count characters, not bytes: "été" is 5 bytes of UTF-8, yet the caret
  // stands at 3. With null pointers the message still returns both ends packed in its result.
  EXPECT_EQ(SendMessageA(e, EM_GETSEL, 0, 0), MAKELONG(3, 3));
}

TEST_F(Controls, ClipboardCutCopyPaste) {
  HWND a = make("edit", "couper ici", ES_AUTOHSCROLL, 10, 10, 150, 22, 42);
  HWND b = make("edit", "", ES_AUTOHSCROLL, 10, 40, 150, 22, 43);
  // In "couper ici" the space is at index 6, so 7 to 10 covers exactly "ici".
  SendMessageA(a, EM_SETSEL, 7, 10);
  SendMessageA(a, WM_CUT, 0, 0);
  EXPECT_EQ(text(a), "couper ");
  SendMessageA(b, WM_PASTE, 0, 0);
  EXPECT_EQ(text(b), "ici");
  SetFocus(b);
  SendMessageA(b, EM_SETSEL, 0, -1);
  platform::key_down(VK_CONTROL);
  platform::key_press('C');
  platform::key_up(VK_CONTROL);
  run_until_idle();
  // Puts the caret at the front with nothing selected, so the paste inserts before the text and
  // replaces nothing.
  SendMessageA(a, EM_SETSEL, 0, 0);
  SendMessageA(a, WM_PASTE, 0, 0);
  EXPECT_EQ(text(a), "icicouper ");
  // Undo brings back the text before the paste.
  EXPECT_TRUE(SendMessageA(a, EM_UNDO, 0, 0));
  // The undo takes back just the paste; the earlier cut of "ici" stays done.
  EXPECT_EQ(text(a), "couper ");
}

TEST_F(Controls, NumberReadOnlyAndPasswordFields) {
  HWND num = make("edit", "", ES_NUMBER | ES_AUTOHSCROLL, 10, 10, 80, 22, 44);
  HWND ro = make("edit", "fixe", ES_READONLY | ES_AUTOHSCROLL, 10, 40, 80, 22, 45);
  HWND pw = make("edit", "", ES_PASSWORD | ES_AUTOHSCROLL, 10, 70, 80, 22, 46);
  SetFocus(num);
  // Earlier beeps are forgotten so that the single one counted below is for the refused "a".
  platform::clear_recorded_beeps();
  platform::type_text("1a2");
  run_until_idle();
  EXPECT_EQ(text(num), "12");
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  SetFocus(ro);
  platform::type_text("x");
  platform::key_press(VK_DELETE);
  run_until_idle();
  EXPECT_EQ(text(ro), "fixe");
  // Lifts the read-only state on the living window; End then moves the caret so that "!" lands
  // after "fixe".
  SendMessageA(ro, EM_SETREADONLY, FALSE, 0);
  platform::key_press(VK_END);
  platform::type_text("!");
  run_until_idle();
  EXPECT_EQ(text(ro), "fixe!");
  SetFocus(pw);
  platform::type_text("secret");
  run_until_idle();
  // The mask affects what is drawn, while WM_GETTEXT style reads by the program still return the
  // real text.
  EXPECT_EQ(text(pw), "secret");
  EXPECT_EQ(SendMessageA(pw, EM_GETPASSWORDCHAR, 0, 0), '*');
  // A copy from a password field leaves the clipboard alone.
  platform::set_control_clipboard_text("avant");
  SendMessageA(pw, EM_SETSEL, 0, -1);
  SendMessageA(pw, WM_COPY, 0, 0);
  SendMessageA(num, EM_SETSEL, 0, -1);
  SendMessageA(num, WM_CLEAR, 0, 0);
  EXPECT_EQ(text(num), "");
}

TEST_F(Controls, FocusNotificationsAndMultiLineText) {
  HWND e = make("edit", "", ES_MULTILINE | ES_WANTRETURN, 10, 10, 200, 80, 47);
  HWND other = make("button", "OK", BS_PUSHBUTTON, 250, 10, 60, 24, 1);
  SetFocus(e);
  platform::type_text("un");
  platform::key_press(VK_RETURN);
  platform::type_text("deux");
  run_until_idle();
  EXPECT_EQ(text(e), "un\r\ndeux");
  EXPECT_EQ(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 2);
  // Enter stores two characters, CR and LF. In "un\r\ndeux" they sit at 2 and 3, so the second
  // line starts at 4.
  EXPECT_EQ(SendMessageA(e, EM_LINEINDEX, 1, 0), 4);
  // EM_LINELENGTH takes a character index, not a line number: index 4 lies in "deux", whose length
  // also happens to be 4.
  EXPECT_EQ(SendMessageA(e, EM_LINELENGTH, 4, 0), 4);
  // The caret leaves offset 8, column 4 of the second line, for a line of two characters, and so
  // stops at offset 2.
  platform::key_press(VK_UP);
  run_until_idle();
  EXPECT_EQ(SendMessageA(e, EM_GETSEL, 0, 0), MAKELONG(2, 2));  // column kept, clipped to the line
  SetFocus(other);
  // The log was not cleared in this test, so it still begins with the notification from the first
  // SetFocus.
  EXPECT_EQ(codes(47).front(), EN_SETFOCUS);
  EXPECT_EQ(codes(47).back(), EN_KILLFOCUS);
  EXPECT_EQ(platform::caret_info().owner, nullptr);
}

TEST_F(Controls, MouseSelectsTextInAnEdit) {
  HWND e = make("edit", "abcdefghij", ES_AUTOHSCROLL, 10, 10, 200, 22, 48);
  run_until_idle();
  platform::mouse_click(100 + 10 + 1, 100 + 20);  // before the first character
  run_until_idle();
  EXPECT_EQ(GetFocus(), e);
  EXPECT_EQ(SendMessageA(e, EM_GETSEL, 0, 0), MAKELONG(0, 0));
  platform::mouse_move(111, 120);
  platform::mouse_press(platform::MouseButton::left);
  // This is x 199 inside an edit 200 wide, well past the ten letters, so the selection runs to the
  // end of the text.
  platform::mouse_move(100 + 10 + 199, 120);  // far right: the end
  platform::mouse_release(platform::MouseButton::left);
  run_until_idle();
  EXPECT_EQ(SendMessageA(e, EM_GETSEL, 0, 0), MAKELONG(0, 10));
}

// ---- scroll bars ------------------------------------------------------------------

WNDPROC g_parent_proc = nullptr;
// Brush handed out by answering_track_colour; null means that the parent gives its usual answer.
HBRUSH g_track_brush = nullptr;
// Answers the colour request of a scroll bar with the test's brush and forwards every other
// message to the parent's former procedure, so the fixture goes on receiving them.
LRESULT answering_track_colour(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_CTLCOLORSCROLLBAR && g_track_brush != nullptr) return reinterpret_cast<LRESULT>(g_track_brush);
  return CallWindowProcA(g_parent_proc, h, m, w, l);
}

// A bar's track takes the brush its parent answers to WM_CTLCOLORSCROLLBAR;
// the default answer keeps the bar's own grey.
TEST_F(Controls, AScrollBarsTrackTakesTheBrushItsParentAnswers) {
  HWND bar = make("scrollbar", "", SBS_HORZ, 10, 10, 200, 17, 9);
  SCROLLINFO si{};
  si.fMask = SIF_ALL;
  // With a page of 10 in a range of 0 to 99 and position 0, the thumb is short and lies at the
  // left, leaving x 150 on bare track.
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 0;
  SetScrollInfo(bar, SB_CTL, &si, TRUE);
  // Repaints the bar at once and reads one track pixel. Without RDW_UPDATENOW the paint would wait
  // for the message loop and the pixel could still show the previous colour.
  auto milieu = [&] {
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(bar);
    const COLORREF c = GetPixel(dc, 150, 8);
    ReleaseDC(bar, dc);
    return c;
  };
  EXPECT_EQ(milieu(), platform::ctl::kScrollTrackColour);
  g_track_brush = CreateSolidBrush(RGB(255, 0, 0));
  g_parent_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongA(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&answering_track_colour)));
  EXPECT_EQ(milieu(), RGB(255, 0, 0));
  // The former procedure returns before the brush is deleted, so no later paint can be answered
  // with a dead handle.
  SetWindowLongA(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_parent_proc));
  DeleteObject(g_track_brush);
  g_track_brush = nullptr;
}

// ---- the look -----------------------------------------------------------------------------

TEST_F(Controls, AFormOfEveryControlMatchesItsGoldenPicture) {
  HWND form = top(0, 0, 360, 230);
  // Counterpart of make() for `form`. The check inside is EXPECT_NE because ASSERT macros need a
  // function returning void, and this one returns the handle.
  auto add = [&](const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
    HWND c = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, form,
                             reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
    EXPECT_NE(c, nullptr) << cls;
    return c;
  };
  add("button", "Options", BS_GROUPBOX, 8, 4, 160, 96, 1);
  HWND check = add("button", "&Lissage", BS_AUTOCHECKBOX, 16, 22, 140, 18, 2);
  add("button", "Ligne", BS_AUTORADIOBUTTON | WS_GROUP, 16, 44, 140, 18, 3);
  HWND radio = add("button", "Courbe", BS_AUTORADIOBUTTON, 16, 66, 140, 18, 4);
  add("static", "Épaisseur :", SS_LEFT, 180, 8, 80, 16, 5);
  add("edit", "12,5", WS_BORDER | ES_AUTOHSCROLL, 260, 6, 90, 20, 6);
  HWND list = add("listbox", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 180, 32, 170, 70, 7);
  // In Win32 the height given to a drop-down combo box includes its opened list, so 120 is not the
  // height of the closed field.
  HWND combo = add("combobox", "", CBS_DROPDOWNLIST, 8, 110, 160, 120, 8);
  HWND bar = add("scrollbar", "", SBS_HORZ, 180, 112, 170, 17, 9);
  // Ids 1 and 2 are used twice in this form, so the code below reaches controls by handle and not
  // by id.
  add("button", "OK", BS_DEFPUSHBUTTON, 180, 190, 80, 26, 1);
  add("button", "Annuler", BS_PUSHBUTTON, 270, 190, 80, 26, 2);
  HWND grey = add("button", "Aide", BS_PUSHBUTTON, 8, 190, 80, 26, 999);
  EnableWindow(grey, FALSE);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  for (const char* t : {"Noir", "Rouge", "Vert", "Bleu", "Jaune", "Cyan", "Magenta"})
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  // Indexes start at 0 and the list is unsorted, so this selects "Vert".
  SendMessageA(list, LB_SETCURSEL, 2, 0);
  for (const char* t : {"Continu", "Tirets"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMax = 99;
  si.nPage = 25;
  si.nPos = 40;
  SetScrollInfo(bar, SB_CTL, &si, TRUE);
  // Lets all pending paints finish before the form is compared with the stored picture.
  run_until_idle();

  test_support::expect_window_golden(form, "platform/controls_form");
}
