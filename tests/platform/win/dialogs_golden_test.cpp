// The look of dialogs: a template dialog with every control kind and a
// message box, compared pixel for pixel with golden pictures.

#include <string>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "support/golden.h"
#include "win_fixture.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

using namespace wintest;
using platform::ScriptedAnswer;

namespace {

// Puts a dialog and a message box into a fixed state, lets their messages run out, and compares
// each window with its stored picture. The dialog procedure accepts the default focus on
// WM_INITDIALOG and leaves all other messages to the default handling, so nothing in it alters the
// look. The fixture empties the scripted answers before and after each test, because they are
// global and a leftover would be given to the next modal box.
INT_PTR quiet_proc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

class DialogGolden : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::set_dialog_template_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources/dialogs");
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    WinTest::TearDown();
  }
};

}  // namespace

TEST_F(DialogGolden, TemplateDialogWithEveryControlKind) {
  HWND dlg = CreateDialogParamA(nullptr, "D_TEST_CONTROLES", nullptr, quiet_proc, 0);
  ASSERT_NE(dlg, nullptr);
  // Gives the controls visible content before the capture: text, a check mark, a chosen radio
  // button, a selected list entry and a scroll thumb at 40 of 100.
  SetDlgItemTextA(dlg, 101, "Cercle");
  CheckDlgButton(dlg, 102, BST_CHECKED);
  CheckRadioButton(dlg, 104, 105, 104);
  SendDlgItemMessageA(dlg, 107, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Rouge"));
  SendDlgItemMessageA(dlg, 107, CB_SETCURSEL, 0, 0);
  SetScrollRange(GetDlgItem(dlg, 108), SB_CTL, 0, 100, FALSE);
  SetScrollPos(GetDlgItem(dlg, 108), SB_CTL, 40, TRUE);
  run_until_idle();
  test_support::expect_window_golden(dlg, "platform/dialog_controls");
  DestroyWindow(dlg);
}

TEST_F(DialogGolden, QuestionMessageBox) {
  // Shows that the comparison really ran; without it, a box that closed before the script would
  // pass unnoticed.
  bool compared = false;
  platform::script_answer(ScriptedAnswer::run([&](HWND box) {
    run_until_idle();
    test_support::expect_window_golden(box, "platform/dialog_message_box");
    compared = true;
  }));
  // Answers are used in the order they were queued. The first one leaves the box open after the
  // comparison, so this second one is needed to close it with No.
  platform::script_answer(ScriptedAnswer::button(IDNO));
  EXPECT_EQ(MessageBoxA(nullptr, "Le dessin a été modifié.\nVoulez-vous l'enregistrer ?", "Zorid-Rozo",
                        MB_YESNO | MB_ICONQUESTION),
            IDNO);
  EXPECT_TRUE(compared);
}
