// Dialogs from templates: the template format, modal and modeless dialogs,
// the dialog keys, dialog items and units, context help.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "win_fixture.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

using namespace wintest;
using platform::ScriptedAnswer;

namespace {

// What the test dialog procedure saw, and what it does on commands.
struct ProcLog {
  // Kept in order of arrival, so a test can check that one message came before another.
  std::vector<UINT> msgs;
  std::vector<int> commands;  // WM_COMMAND ids (BN_CLICKED and others)
  std::string edit_text;      // the edit's text read on IDOK
  // Meaningful once help_count is above zero.
  HELPINFO help;              // the last WM_HELP
  int help_count = 0;
};
// Global because a dialog procedure is a plain function and cannot capture a test's locals. The
// fixture resets it before each test, and tests that run several dialogs in a loop reset it
// themselves.
ProcLog g_proc;

// Records each message, then answers TRUE for those it handles and FALSE for the rest, which hands
// them to the dialog's default handling.
INT_PTR test_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  g_proc.msgs.push_back(msg);
  switch (msg) {
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = 20;
      return TRUE;
    case WM_INITDIALOG: return TRUE;
    case WM_HELP:
      g_proc.help = *reinterpret_cast<HELPINFO*>(lparam);
      ++g_proc.help_count;
      return TRUE;
    case WM_COMMAND: {
      // The low word is the control id. The notification code in the high word is ignored, so one
      // control may add its id several times, for instance when an edit reports a change.
      const int id = LOWORD(wparam);
      g_proc.commands.push_back(id);
      if (id == IDOK) {
        char text[64];
        // The text has to be copied here, while the edit still exists; once the modal call
        // returns, the dialog's window is gone.
        GetDlgItemTextA(dlg, 101, text, sizeof text);
        g_proc.edit_text = text;
      }
      // The id becomes the dialog's result, so a test can tell from the returned number which
      // button ended it. Other ids leave the dialog open.
      if (id == IDOK || id == IDCANCEL || id == 999) EndDialog(dlg, id);
      return TRUE;
    }
    default: return FALSE;
  }
}

class DialogTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::set_dialog_template_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources/dialogs");
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    g_proc = ProcLog();
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    WinTest::TearDown();
  }
  // Blocks until the dialog ends, so the scripted answers must be queued before the call. It
  // returns the value given to EndDialog, or -1 when the dialog could not be run or answered.
  static INT_PTR run(HWND owner = nullptr) {
    return DialogBoxParamA(nullptr, "D_TEST_CONTROLES", owner, test_proc, 0);
  }
};

}  // namespace

TEST(DialogTemplates, ParsesStylesIdsAndRectangles) {
  std::vector<platform::DialogTemplate> out;
  std::string error;
  ASSERT_TRUE(platform::parse_dialog_templates(
      "dialog D_X  # a comment\n"
      " caption \"Titre \\\"cité\\\"\"\n"
      " style WS_POPUP | 0x80\n"
      " font 10 \"Arial\"\n"
      " size 100 50\n"
      " control IDOK button \"OK\" BS_DEFPUSHBUTTON|WS_TABSTOP 5 6 50 14 exstyle WS_EX_CLIENTEDGE\n"
      " control 300 edit \"\" WS_BORDER\n"
      "end\n",
      "x.dlg", out, error))
      << error;
  ASSERT_EQ(out.size(), 1u);
  const platform::DialogTemplate& t = out[0];
  EXPECT_EQ(t.caption, "Titre \"cité\"");
  // Numbers and names can be mixed in a style: 0x80 is the value of DS_MODALFRAME.
  EXPECT_EQ(t.style, WS_POPUP | DS_MODALFRAME);
  EXPECT_EQ(t.font_face, "Arial");
  EXPECT_EQ(t.font_points, 10);
  ASSERT_EQ(t.controls.size(), 2u);
  const platform::DialogControl& ok = t.controls[0];
  EXPECT_EQ(ok.id, IDOK);
  // WS_CHILD and WS_VISIBLE are not in the text; the parser adds them to the control's style.
  EXPECT_EQ(ok.style, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE);
  EXPECT_EQ(ok.ex_style, WS_EX_CLIENTEDGE);
  EXPECT_EQ((std::vector<int>{ok.x, ok.y, ok.cx, ok.cy}), (std::vector<int>{5, 6, 50, 14}));
  // A control without a rectangle gets one from the layout.
  EXPECT_TRUE(t.controls[1].has_rect);
  EXPECT_GT(t.controls[1].cx, 0);
}

TEST(DialogTemplates, FaultsNameTheLine) {
  // Each text holds a single fault, and the expected message starts with the file name and the
  // line where it was found.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"caption \"x\"\n", "x.dlg:1: \"caption\" outside a dialog"},
      {"dialog A\n style WS_NOPE\nend\n", "x.dlg:2: unknown style \"WS_NOPE\""},
      {"dialog A\n control 1 button OK 0\nend\n", "x.dlg:2: the control caption must be quoted"},
      {"dialog A\n control 1 button \"OK\" 0 1 2 3\nend\n", "x.dlg:2: a control rectangle needs four numbers"},
      {"dialog A\n caption \"open\nend\n", "x.dlg:2: unterminated quoted text"},
      {"dialog A\n", "x.dlg:2: dialog A has no \"end\""},  // reported at the end of the file
      {"dialog A\ndialog B\n", "x.dlg:2: \"dialog\" inside dialog A"},
      {"dialog A\n font 0 \"Arial\"\nend\n", "x.dlg:2: \"font\" takes a point size"},
      {"dialog A\n frobnicate\nend\n", "x.dlg:2: unknown keyword \"frobnicate\""},
  };
  for (const auto& c : cases) {
    std::vector<platform::DialogTemplate> out;
    std::string error;
    EXPECT_FALSE(platform::parse_dialog_templates(c.text, "x.dlg", out, error)) << c.text;
    // rfind with position 0 can match at the start alone, so this is a prefix test: the message
    // may go on after the expected words.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
}

TEST_F(DialogTest, TheResourceFilesReadWithoutFaults) {
  // The fixture has pointed the template directory at the project's own resource files, so a
  // syntax fault in one of them makes this fail.
  EXPECT_TRUE(platform::dialog_template_errors().empty());
  const platform::DialogTemplate* t = platform::find_dialog_template("d_test_auto");  // any case
  ASSERT_NE(t, nullptr);
  // Automatic layout: label left of its field, buttons in a row at the bottom.
  const auto& c = t->controls;
  // The controls are taken in template order: 0 is the label, 1 its field, and 3 and 4 the
  // buttons. The label sits 2 units lower than the field so that their texts line up.
  EXPECT_EQ(c[0].y, c[1].y + 2);  // the label's text beside the field's
  EXPECT_LT(c[0].x + c[0].cx, c[1].x);
  EXPECT_EQ(c[3].y, c[4].y);
  EXPECT_LT(c[3].x, c[4].x);
  // The button row must start below the bottom edge of the control before it, and the last button
  // must end within the dialog's width.
  EXPECT_GT(c[3].y, c[2].y + c[2].cy);
  EXPECT_LE(c[4].x + c[4].cx, t->cx);
}

// A label or a button whose caption is longer than the usual width is
// widened to hold it: the SVG export's "Choisir un nom de fichier..." and its
// line-width label were cut.
TEST_F(DialogTest, LongCaptionsWidenTheirLabelAndButton) {
  std::vector<platform::DialogTemplate> t;
  std::string erreur;
  ASSERT_TRUE(platform::parse_dialog_templates(R"(dialog D_LONGUES
  caption "Longues"
  control 50 static "Coefficient de l'épaisseur de ligne " SS_LEFT
  control 100 edit "" ES_AUTOHSCROLL | WS_BORDER
  control 1009 button "Choisir un nom de fichier..." BS_PUSHBUTTON
  control IDOK button "&Ok" BS_DEFPUSHBUTTON
end
)",
                                               "test", t, erreur))
      << erreur;
  const auto& c = t.front().controls;
  // Four horizontal dialog units make one average character, so 36 characters need at least 144
  // units. Counting the accented letter as its two UTF-8 bytes would give 37.
  EXPECT_GE(c[0].cx, 4 * 36);                   // 36 characters, the accent one
  EXPECT_GT(c[1].x, c[0].x + c[0].cx);          // the field after the label
  // 28 characters need at least 112 units, more than twice the usual 50.
  EXPECT_GE(c[2].cx, 4 * 28);                   // the whole caption
  EXPECT_EQ(c[3].cx, 50);                       // a short one keeps the usual width
  EXPECT_LE(c[3].x + c[3].cx, t.front().cx);    // all inside the dialog
  EXPECT_GT(c[3].x, c[2].x + c[2].cx);
}

TEST_F(DialogTest, MissingTemplateFailsWithMinusOne) {
  // -1 sets a failure apart from any button id, and the modal call also records it. The modeless
  // call further down reports a missing template by a null handle.
  EXPECT_EQ(DialogBoxParamA(nullptr, "D_NULLE_PART", nullptr, test_proc, 0), -1);
  EXPECT_EQ(platform::modal_failures().size(), 1u);
  EXPECT_EQ(CreateDialogParamA(nullptr, MAKEINTRESOURCEA(4242), nullptr, test_proc, 0), nullptr);
  // By default the templates are read beside the executable.
  platform::set_dialog_template_dir("");
  // An empty directory selects the default one, and the lookup that follows must find the
  // templates there without any other reset.
  EXPECT_EQ(platform::dialog_template_dir(), std::string(ZIZIRE_BIN_DIR) + "/dialogs");
  EXPECT_NE(platform::find_dialog_template("D_TEST_CONTROLES"), nullptr);
}

TEST_F(DialogTest, ModalDialogTypedTextAndEnterGiveIdok) {
  HWND owner = top(0, 0, 640, 480, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  bool owner_disabled = false;
  HWND seen = nullptr;
  // The action runs inside the modal loop, while run() below is still blocking. What is true only
  // while the dialog is up, such as the disabled owner, has to be noted here and checked
  // afterwards.
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    seen = dlg;
    owner_disabled = !IsWindowEnabled(owner);
    EXPECT_TRUE(platform::is_modal_dialog(dlg));
    // The first tab stop has the focus: the edit.
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 101));
    platform::type_text("Cercle");
    platform::key_press(VK_RETURN);
  }));
  EXPECT_EQ(run(owner), IDOK);
  EXPECT_TRUE(owner_disabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // The handle noted by the script must be dead by now: the modal call destroys its window before
  // it returns.
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(g_proc.edit_text, "Cercle");
  EXPECT_TRUE(platform::modal_failures().empty());
  // Fixed owner-drawn lists are measured before WM_INITDIALOG.
  auto measure = std::find(g_proc.msgs.begin(), g_proc.msgs.end(), WM_MEASUREITEM);
  auto init = std::find(g_proc.msgs.begin(), g_proc.msgs.end(), WM_INITDIALOG);
  ASSERT_NE(init, g_proc.msgs.end());
  // This also catches a measure message that never came: find would then return the end, which is
  // not before init.
  EXPECT_LT(measure, init);
}

TEST_F(DialogTest, KeysAndScriptedButtonsEndTheDialog) {
  const struct {
    int key;     // 0: a scripted button press instead
    int button;  // scripted button id
    INT_PTR expected;
  } cases[] = {
      {VK_ESCAPE, 0, IDCANCEL},
      {VK_RETURN, 0, IDOK},
      {0, IDCANCEL, IDCANCEL},
      {0, 999, 999},  // the help button
  };
  for (const auto& c : cases) {
    // Clears what the previous dialog logged, as all the cases share one test and the fixture
    // resets the log just once.
    g_proc = ProcLog();
    if (c.key) {
      // A copy, so that the queued action holds its own value and not a reference to the table's
      // entry.
      const int key = c.key;
      platform::script_answer(ScriptedAnswer::run([key](HWND) { platform::key_press(key); }));
    } else {
      platform::script_answer(ScriptedAnswer::button(c.button));
    }
    EXPECT_EQ(run(), c.expected) << c.key << " " << c.button;
  }
  // Enter on a focused push button presses that button, not the default one.
  platform::script_answer(ScriptedAnswer::run([](HWND dlg) {
    // The focus must be on Cancel before Enter is pressed. The result then differs from the plain
    // Enter case above, which gave IDOK.
    SetFocus(GetDlgItem(dlg, IDCANCEL));
    platform::key_press(VK_RETURN);
  }));
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_TRUE(platform::modal_failures().empty());
}

// Escape or Enter while a combo box's list is dropped closes the list, not
// the dialog.
TEST_F(DialogTest, EscapeAndEnterOverADroppedListCloseTheListOnly) {
  for (const int key : {VK_ESCAPE, VK_RETURN}) {
    g_proc = ProcLog();
    // Starts at -1, a value neither check below accepts, so a second script that never ran would
    // show up as a failure.
    LRESULT dropped = -1, chosen = -1;
    platform::script_answer(ScriptedAnswer::run([key](HWND dlg) {
      HWND combo = GetDlgItem(dlg, 107);
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("un"));
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("deux"));
      SendMessageA(combo, CB_SETCURSEL, 0, 0);
      SetFocus(combo);
      SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
      // Moves the selection while the list is open. Entry 1 must still be chosen afterwards for
      // both keys, so Escape does not bring back entry 0.
      SendMessageA(combo, CB_SETCURSEL, 1, 0);
      platform::key_press(key);
    }));
    // A separate action, so the loop has handled the key before the state is read. Had the key
    // closed the dialog, this action would not have found it open.
    platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
      dropped = SendDlgItemMessageA(dlg, 107, CB_GETDROPPEDSTATE, 0, 0);
      chosen = SendDlgItemMessageA(dlg, 107, CB_GETCURSEL, 0, 0);
      // 7 is neither IDOK (1) nor IDCANCEL (2), so the result shows that this call ended the
      // dialog and not the key.
      EndDialog(dlg, 7);
    }));
    EXPECT_EQ(run(), 7) << key;
    EXPECT_EQ(dropped, 0) << key;
    EXPECT_EQ(chosen, 1) << key;
  }
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(DialogTest, NoAnswerFailsLoudlyInsteadOfHanging) {
  // With no answer queued the loop must give up by itself. The failure text names the template, so
  // the test that forgot its script can be found.
  EXPECT_EQ(run(), -1);
  ASSERT_EQ(platform::modal_failures().size(), 1u);
  EXPECT_NE(platform::modal_failures()[0].find("D_TEST_CONTROLES"), std::string::npos);
  // A button the dialog does not have does not fit.
  platform::clear_modal_failures();
  platform::script_answer(ScriptedAnswer::button(4321));
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(platform::modal_failures().size(), 1u);
}

TEST_F(DialogTest, QuitEndsTheModalLoopAndStaysForTheOuterLoop) {
  platform::script_answer(ScriptedAnswer::run([](HWND) { PostQuitMessage(5); }));
  // A quit makes the modal call return 0, not a button id.
  EXPECT_EQ(run(), 0);
  MSG m;
  // The modal loop took WM_QUIT out of the queue to end itself, so it must post it again;
  // otherwise the main loop would never learn that the program is to stop.
  EXPECT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_QUIT));
}

TEST_F(DialogTest, TabMovesAlongTabStopsInModalDialogs) {
  std::vector<int> focus_ids;
  // Each action runs once the loop has dispatched the previous key.
  for (int i = 0; i < 4; ++i)
    platform::script_answer(ScriptedAnswer::run([&](HWND) {
      // The id is noted before Tab is pressed, so the first entry is the initial focus and the
      // fourth Tab leaves no entry.
      focus_ids.push_back(GetDlgCtrlID(GetFocus()));
      platform::key_press(VK_TAB);
    }));
  platform::script_answer(ScriptedAnswer::run([](HWND dlg) { EndDialog(dlg, 7); }));
  EXPECT_EQ(run(), 7);
  // 105 is passed over: it shares a radio group with 104, and Tab enters such a group once. The
  // arrow keys are the usual way to move inside it.
  EXPECT_EQ(focus_ids, (std::vector<int>{101, 102, 104, 106}));
}

TEST_F(DialogTest, ModelessDialogIsServedByTheMainLoopWithoutDialogKeys) {
  HWND owner = top(0, 0, 640, 480, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", owner, test_proc, 0);
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(IsWindowVisible(dlg));
  // Unlike the modal case, the owner stays enabled and can be used beside the dialog.
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_FALSE(platform::is_modal_dialog(dlg));
  SetFocus(GetDlgItem(dlg, 101));
  platform::type_text("abc");
  // The main loop does not translate dialog keys, so Enter reaches the edit as an ordinary key. No
  // IDOK command follows and the typed text stays as it was.
  platform::key_press(VK_RETURN);
  run_until_idle();
  EXPECT_EQ(std::count(g_proc.commands.begin(), g_proc.commands.end(), IDOK), 0);
  char text[16];
  GetDlgItemTextA(dlg, 101, text, sizeof text);
  EXPECT_STREQ(text, "abc");
  EXPECT_TRUE(EndDialog(dlg, 3));
  // For a modeless dialog EndDialog just hides the window. The handle stays valid, and the caller
  // must destroy it.
  EXPECT_FALSE(IsWindowVisible(dlg));
  DestroyWindow(dlg);
}

// A dialog centred on an owner that hangs off the screen stays on it whole.
TEST_F(DialogTest, ATopLevelDialogIsKeptOnTheScreen) {
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  // The owner is made as large as the work area, so shifting it moves its centre, and the dialog
  // centred on it, past an edge.
  const int W = work.right - work.left, H = work.bottom - work.top;
  struct Cas {
    const char* ou;
    int x, y;
  };
  // Each position leaves a strip of the owner on the screen. In the last one its corner is 40
  // pixels inside the top left, which puts its centre well outside on both axes.
  const Cas cas[] = {
      {"below the bottom", work.left + 20, work.bottom - 60},
      {"past the right", work.right - 60, work.top + 20},
      {"above and left", work.left - W + 40, work.top - H + 40},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ou);
    HWND owner = top(c.x, c.y, W, H, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", owner, test_proc, 0);
    ASSERT_NE(dlg, nullptr);
    RECT r{};
    GetWindowRect(dlg, &r);
    // The window rectangle is in screen coordinates and includes the frame, so the caption and
    // borders must fit in the work area as well.
    EXPECT_GE(r.left, work.left);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
    DestroyWindow(dlg);
    DestroyWindow(owner);
  }
}

TEST_F(DialogTest, ItemsIntegersAndChecks) {
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", nullptr, test_proc, 0);
  ASSERT_NE(dlg, nullptr);
  // Covers blanks around the number, a sign, trailing letters, empty text and the unsigned limit:
  // 4294967295 still fits in 32 bits, while one more overflows. A failed reading gives 0 and
  // clears the flag, so the flag is what tells it from a real zero.
  const struct {
    const char* text;
    BOOL is_signed;
    UINT value;
    BOOL ok;
  } cases[] = {
      {"42", FALSE, 42, TRUE},  {" 12 ", TRUE, 12, TRUE}, {"-5", TRUE, UINT(-5), TRUE},
      {"-5", FALSE, 0, FALSE},  {"12a", TRUE, 0, FALSE},  {"", TRUE, 0, FALSE},
      {"4294967295", FALSE, 4294967295u, TRUE}, {"4294967296", FALSE, 0, FALSE},
  };
  for (const auto& c : cases) {
    SetDlgItemTextA(dlg, 101, c.text);
    // Neither TRUE nor FALSE, so a call that left the flag untouched would be noticed.
    BOOL ok = -1;
    EXPECT_EQ(GetDlgItemInt(dlg, 101, &ok, c.is_signed), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  // The value travels as unsigned, and the last argument has it written as signed: "-17" and not
  // 4294967279.
  SetDlgItemInt(dlg, 101, UINT(-17), TRUE);
  char text[16];
  // The returned length leaves out the terminating zero: "-17" gives 3.
  EXPECT_EQ(GetDlgItemTextA(dlg, 101, text, sizeof text), 3u);
  EXPECT_STREQ(text, "-17");
  EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dlg, 101)), 101);
  EXPECT_EQ(GetDlgItem(dlg, 5555), nullptr);
  EXPECT_TRUE(CheckDlgButton(dlg, 102, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 102), UINT(BST_CHECKED));
  // The first two numbers bound the group and the third is the button to check; the others in the
  // range are cleared.
  CheckRadioButton(dlg, 104, 105, 105);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 104), UINT(BST_UNCHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 105), UINT(BST_CHECKED));
  EXPECT_EQ(SendDlgItemMessageA(dlg, 102, BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
  DestroyWindow(dlg);
}

TEST_F(DialogTest, DialogUnitsComeFromTheDialogFont) {
  const LONG units = GetDialogBaseUnits();
  // The low word is the average character width and the high word the character height, in pixels.
  // The ranges are wide because both depend on the font in use.
  const int bx = LOWORD(units), by = HIWORD(units);
  EXPECT_GE(bx, 4);
  EXPECT_LE(bx, 10);
  EXPECT_GE(by, 10);
  EXPECT_LE(by, 20);
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", nullptr, test_proc, 0);
  ASSERT_NE(dlg, nullptr);
  // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
  // height, so (4, 8) must map to exactly one character cell. The right and bottom values are the
  // template's size, compared with the client area below.
  RECT r{4, 8, 240, 170};
  ASSERT_TRUE(MapDialogRect(dlg, &r));
  EXPECT_EQ(r.left, bx);
  EXPECT_EQ(r.top, by);
  RECT cr;
  GetClientRect(dlg, &cr);
  EXPECT_EQ(cr.right, r.right);
  EXPECT_EQ(cr.bottom, r.bottom);
  // The edit sits at (50, 7) dialog units.
  RECT er;
  GetWindowRect(GetDlgItem(dlg, 101), &er);
  POINT p{er.left, er.top};
  ScreenToClient(dlg, &p);
  // With a base of 8 by 16, for example, the edit would be at 50 * 8 / 4 = 100 and 7 * 16 / 8 = 14
  // pixels.
  EXPECT_EQ(p.x, MulDiv(50, bx, 4));
  EXPECT_EQ(p.y, MulDiv(7, by, 8));
  EXPECT_FALSE(MapDialogRect(nullptr, &r));
  DestroyWindow(dlg);
}

TEST_F(DialogTest, ContextHelpClickThenControlSendsHelpInfo) {
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", nullptr, test_proc, 0);
  ASSERT_NE(dlg, nullptr);
  // Without this style the caption has no help button, and the rectangle asked for next would have
  // nothing to describe.
  ASSERT_TRUE(GetWindowLongA(dlg, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
  const RECT q = platform::context_help_button_rect(dlg);
  ASSERT_LT(q.left, q.right);
  // The first click just switches the help mode on. The next one, on a control, is turned into
  // WM_HELP and ends the mode.
  platform::mouse_click((q.left + q.right) / 2, (q.top + q.bottom) / 2);
  run_until_idle();
  EXPECT_TRUE(platform::in_context_help_mode(dlg));
  RECT er;
  GetWindowRect(GetDlgItem(dlg, 101), &er);
  // Three pixels in from the corner, to land inside the edit and not on its outer edge.
  platform::mouse_click(er.left + 3, er.top + 3);
  run_until_idle();
  EXPECT_FALSE(platform::in_context_help_mode(dlg));
  ASSERT_EQ(g_proc.help_count, 1);
  // 28 bytes is the size of the structure with 4-byte handles: five fields of 4 bytes and a POINT
  // of 8.
  EXPECT_EQ(g_proc.help.cbSize, 28u);
  EXPECT_EQ(g_proc.help.iCtrlId, 101);
  EXPECT_EQ(g_proc.help.iContextType, HELPINFO_WINDOW);
  EXPECT_EQ(g_proc.help.hItemHandle, GetDlgItem(dlg, 101));
  DestroyWindow(dlg);
}

// F1 asks the help of the focused control, as the caption's "?" does: a
// window manager's caption offers no "?".
TEST_F(DialogTest, F1AsksTheHelpOfTheFocusedControl) {
  std::vector<int> aides;
  // Queues two actions per control: one sets the focus and presses F1, the next reads the result
  // after the loop has dispatched the key.
  for (int id : {101, 102}) {
    platform::script_answer(ScriptedAnswer::run([id](HWND dlg) {
      SetFocus(GetDlgItem(dlg, id));
      platform::key_press(VK_F1);
    }));
    platform::script_answer(ScriptedAnswer::run([&aides](HWND dlg) {
      // -1 stands for no help message, so a missing one shows in the final list instead of
      // repeating the previous control's id.
      aides.push_back(g_proc.help_count > 0 ? g_proc.help.iCtrlId : -1);
      EXPECT_EQ(g_proc.help.cbSize, 28u);
      EXPECT_EQ(g_proc.help.hItemHandle, GetDlgItem(dlg, g_proc.help.iCtrlId));
      // Reset for the next control, as the help record itself keeps its old contents.
      g_proc.help_count = 0;
    }));
  }
  platform::script_answer(ScriptedAnswer::run([](HWND dlg) { EndDialog(dlg, 7); }));
  EXPECT_EQ(run(), 7);
  EXPECT_EQ(aides, (std::vector<int>{101, 102}));
  EXPECT_EQ(std::count(g_proc.commands.begin(), g_proc.commands.end(), IDCANCEL), 0) << "F1 closes nothing";
}

TEST_F(DialogTest, ControlColoursDefaultWhenTheProcedureAnswersZero) {
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", nullptr, test_proc, 0);
  ASSERT_NE(dlg, nullptr);
  HDC dc = GetDC(GetDlgItem(dlg, 109));
  // The test procedure answers FALSE to this message, so the brush and the colours come from the
  // dialog's default handling.
  const LRESULT brush = SendMessageA(dlg, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, 109)));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_3DFACE));
  // The default answer also sets the background colour of the device context it was given, so text
  // is drawn on the same grey as the brush paints.
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_3DFACE));
  ReleaseDC(GetDlgItem(dlg, 109), dc);
  DestroyWindow(dlg);
}

// As on the desktop: BM_CLICK on an automatic radio button of a dialog
// checks it, clears the others of its group and tells the dialog, once.
TEST_F(DialogTest, AClickMessageChecksAnAutomaticRadioButtonOfItsGroup) {
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", nullptr, test_proc, 0);
  ASSERT_NE(dlg, nullptr);
  CheckRadioButton(dlg, 104, 105, 104);
  // Drops anything logged while the dialog was set up, so that the count below belongs to the
  // click.
  g_proc.commands.clear();
  SendMessageA(GetDlgItem(dlg, 105), BM_CLICK, 0, 0);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 105), UINT(BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 104), UINT(BST_UNCHECKED));
  EXPECT_EQ(std::count(g_proc.commands.begin(), g_proc.commands.end(), 105), 1);
  // Clicks back the other way, to show that either button of the pair can clear the other.
  SendMessageA(GetDlgItem(dlg, 104), BM_CLICK, 0, 0);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 104), UINT(BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 105), UINT(BST_UNCHECKED));
  DestroyWindow(dlg);
}
