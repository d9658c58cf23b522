// The look of dialogs: a template dialog with every control kind and a
// message box, compared pixel for pixel with golden pictures
// (ZIZIRE_UPDATE_GOLDEN=1 rewrites them).

#include <cstdlib>
#include <string>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/resources.h"
#include "win_fixture.h"

using namespace wintest;
using platform::ScriptedAnswer;

namespace {

INT_PTR quiet_proc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// Number of pixels of hwnd's client area that differ from the golden file.
int compare_with_golden(HWND hwnd, const std::string& name) {
  const std::string path = std::string(ZIZIRE_TEST_DATA) + "/platform/" + name;
  platform::Surface actual;
  EXPECT_TRUE(platform::read_window_pixels(hwnd, actual));
  if (std::getenv("ZIZIRE_UPDATE_GOLDEN")) platform::save_window_png(hwnd, path);
  HBITMAP g = platform::load_png_bitmap(path);
  if (!g) {
    ADD_FAILURE() << "missing golden image " << path;
    return -1;
  }
  platform::Surface* gs = platform::bitmap_surface(g);
  int differ = 0;
  if (gs->width != actual.width || gs->height != actual.height) {
    differ = -2;
  } else {
    for (int y = 0; y < actual.height; ++y)
      for (int x = 0; x < actual.width; ++x) differ += gs->get(x, y) != actual.get(x, y);
  }
  DeleteObject(g);
  return differ;
}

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
  SetDlgItemTextA(dlg, 101, "Cercle");
  CheckDlgButton(dlg, 102, BST_CHECKED);
  CheckRadioButton(dlg, 104, 105, 104);
  SendDlgItemMessageA(dlg, 107, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Rouge"));
  SendDlgItemMessageA(dlg, 107, CB_SETCURSEL, 0, 0);
  SetScrollRange(GetDlgItem(dlg, 108), SB_CTL, 0, 100, FALSE);
  SetScrollPos(GetDlgItem(dlg, 108), SB_CTL, 40, TRUE);
  run_until_idle();
  EXPECT_EQ(compare_with_golden(dlg, "dialog_controls.png"), 0);
  DestroyWindow(dlg);
}

TEST_F(DialogGolden, QuestionMessageBox) {
  int differ = -1;
  platform::script_answer(ScriptedAnswer::run([&](HWND box) {
    run_until_idle();
    differ = compare_with_golden(box, "dialog_message_box.png");
  }));
  platform::script_answer(ScriptedAnswer::button(IDNO));
  EXPECT_EQ(MessageBoxA(nullptr, "Le dessin a été modifié.\nVoulez-vous l'enregistrer ?", "Zorid-Rozo",
                        MB_YESNO | MB_ICONQUESTION),
            IDNO);
  EXPECT_EQ(differ, 0);
}
