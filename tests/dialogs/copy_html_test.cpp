// The web-code copy: the codes put on the clipboard, the information
// dialog with and without a transparency, its "Ne plus afficher." switch,
// and a clipboard another window holds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "dialogs/copy_html.h"
#include "framework/wbase.h"
#include "framework/wcontrol.h"  // Proc_STATIC_INFO_VERAD
#include "foundation/uregedit.h"
#include "framework/window_list.h"
#include "platform/gdi/gdi.h"  // GetDC, GetPixel
#include "platform/system/registry.h"
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

// Gives the CF_TEXT content of the clipboard. A clipboard that can't be opened yields "<occupé>",
// while one that holds no text yields an empty string, so a failed comparison tells the two apart.
// It opens and closes the clipboard itself, so a caller must not be holding it open at that
// moment.
std::string presse_papier() {
  std::string t;
  if (!OpenClipboard(nullptr)) return "<occupé>";
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    // The text is copied into t while the block is locked: the handle stays the clipboard's
    // property, and p must not be used after the unlock.
    if (const char* p = static_cast<const char*>(GlobalLock(HGLOBAL(h)))) t = p;
    GlobalUnlock(HGLOBAL(h));
  }
  CloseClipboard();
  return t;
}

// Reads a control's text through a zeroed buffer of 128 bytes, so a missing control reads as empty
// and a longer text is cut to 127 characters.
std::string texte(HWND dlg, int id) {
  char b[128] = {};
  GetWindowTextA(GetDlgItem(dlg, id), b, sizeof b);
  return b;
}

class CopyHtml : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::reset_clipboard();
    platform::clear_scripted_answers();
    // The window list is created only if none exists yet. Otherwise app_ stays null, and the reset
    // in TearDown leaves the existing list alone.
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    // This record is global, so it is put back to its defaults to keep one test's dialog state out
    // of the next.
    rec_copy_html = Trec_copy_html{};
  }
  void TearDown() override {
    // Every queued answer must have been used, so a dialog that was expected but never opened
    // fails the test here. The check has to come before the clearing, which would hide the
    // leftovers.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_clipboard();
    platform::reset_window_manager();
    app_.reset();
    platform::registry_reset();
  }
  test_support::ScopedSettingsDirs dirs_{"copy_html"};
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST(CodesHtml, TheFourForms) {
  EXPECT_EQ(Code_html_simple(RGB(255, 0, 0)), "#FF0000");
  // Three different channels show the order red, green, blue, and the 1 shows that each is padded
  // to two digits.
  EXPECT_EQ(Code_html_simple(RGB(1, 0xAB, 0x10)), "#01AB10");
  EXPECT_EQ(Code_decimal(RGB(255, 0, 0)), "rgb(255,0,0)");
  EXPECT_EQ(Code_rgba(RGB(255, 0, 0), 50), "rgba(255,0,0,0.5)");
  EXPECT_EQ(Code_rgba(RGB(1, 2, 3), 100), "rgba(1,2,3,1.0)");
  // The alpha byte comes first, ahead of the red. 50 % of 255 is 127.5, which must give 127, hence
  // 7F; 100 % gives FF.
  EXPECT_EQ(Code_hexa_alpha(RGB(255, 0, 0), 50), "#7FFF0000");
  EXPECT_EQ(Code_hexa_alpha(RGB(255, 0, 0), 100), "#FFFF0000");
}

TEST_F(CopyHtml, RedGoesToTheClipboardAndTheDialogShowsItsCodes) {
  bool vu = false;
  // The answers are used in the order queued: this one works on the open dialog, and the IDCANCEL
  // queued after it closes the dialog. The captured vu proves that the lambda really ran.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    vu = true;
    // The labels 50 to 56 are the program's: painted by it, in its look.
    for (int id = 50; id <= 56; ++id)
      EXPECT_EQ(GetWindowLongA(GetDlgItem(dlg, id), GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&Proc_STATIC_INFO_VERAD))
          << id;
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdCode), "#FF0000");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdDecimal), "rgb(255,0,0)");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdHexa), "#FF0000");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, Tdialog_Copy_html::kIdCurseur)));
    // With a transparency, at the slider's 50 %.
    SendMessageA(dlg, WM_COMMAND, Tdialog_Copy_html::kIdTransparence, 0);
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdDecimal), "rgba(255,0,0,0.5)");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdHexa), "#7FFF0000");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, Tdialog_Copy_html::kIdCurseur)));
    SendMessageA(dlg, WM_COMMAND, Tdialog_Copy_html::kIdCopierHexa, 0);
    EXPECT_EQ(presse_papier(), "#7FFF0000");
    // Without it again.
    SendMessageA(dlg, WM_COMMAND, Tdialog_Copy_html::kIdTransparence, 0);
    // Messages still in the queue are dispatched before the texts are read, so that changes
    // arriving through it are counted too.
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdDecimal), "rgb(255,0,0)");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdHexa), "#FF0000");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  // The result is true although the dialog ends with IDCANCEL: it speaks of the copy, not of the
  // button pressed.
  EXPECT_TRUE(Methode_copy_code_html(nullptr, RGB(255, 0, 0), "#FF0000"));
  EXPECT_TRUE(vu);
  EXPECT_EQ(presse_papier(), "#7FFF0000") << "the dialog's own copy came last";
}

// A colour chosen in the dialog (button 200's chooser) gives its codes:
// the plain forms without a transparency, the "rgba" and alpha forms with
// one, both edits alike; dragging the slider sets the percent.
TEST_F(CopyHtml, AChosenColourAndTheSliderGiveTheirCodes) {
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    // The message carries the control in wParam and the colour in lParam, so the colour is set
    // without a chooser to answer. 0x12, 0x34 and 0x56 are 18, 52 and 86 in the decimal form.
    SendMessageA(dlg, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(dlg, Tdialog_Copy_html::kIdCouleur)),
                 LPARAM(RGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdDecimal), "rgb(18,52,86)");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdHexa), "#123456");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdCode), "#123456");
    SendMessageA(dlg, WM_COMMAND, Tdialog_Copy_html::kIdTransparence, 0);
    SendMessageA(dlg, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(dlg, Tdialog_Copy_html::kIdCouleur)),
                 LPARAM(RGB(255, 0, 0)));
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdDecimal), "rgba(255,0,0,0.5)") << "the transparency stays";
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdHexa), "#7FFF0000");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdCode), "#FF0000");
    // A drag to three quarters of the slider.
    HWND curseur = GetDlgItem(dlg, Tdialog_Copy_html::kIdCurseur);
    RECT r{};
    GetClientRect(curseur, &r);
    // A failed ASSERT leaves only this lambda; the IDCANCEL answer queued behind it still closes
    // the dialog.
    ASSERT_GT(r.right, 8);
    const int x = r.right * 3 / 4;
    // The percent is worked out from the whole pixel x, not taken as 75: a width of 10 gives x = 7
    // and so 70 %, a width of 150 gives x = 112 and 75 %.
    const int p = int(std::nearbyint(double(x) / r.right * 100));
    SendMessageA(curseur, WM_MOUSEMOVE, 0, MAKELPARAM(x, 2));
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdPourcent), "50%") << "no drag without the button down";
    SendMessageA(curseur, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 2));
    SendMessageA(curseur, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 2));
    SendMessageA(curseur, WM_LBUTTONUP, 0, MAKELPARAM(x, 2));
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdPourcent), std::to_string(p) + "%");
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdHexa), Code_hexa_alpha(RGB(255, 0, 0), p));
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdDecimal), Code_rgba(RGB(255, 0, 0), p));
    // Position 1 lies far from three quarters, so a slider still following the mouse would show
    // another percent.
    SendMessageA(curseur, WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
    EXPECT_EQ(texte(dlg, Tdialog_Copy_html::kIdPourcent), std::to_string(p) + "%") << "released: no change";
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_TRUE(Methode_copy_code_html(nullptr, RGB(255, 0, 0), "#FF0000"));
}

TEST_F(CopyHtml, TheTransparencyRampRisesFromLeftToRight) {
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, Tdialog_Copy_html::kIdTransparence, 0);
    HWND curseur = GetDlgItem(dlg, Tdialog_Copy_html::kIdCurseur);
    ASSERT_TRUE(IsWindowVisible(curseur));
    // RDW_UPDATENOW paints before the call returns, so the pixels read below are those of the
    // finished ramp.
    RedrawWindow(curseur, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(curseur, &r);
    ASSERT_GT(r.right, 20);
    HDC dc = GetDC(curseur);
    // A quarter down from the top: empty near the left, filled near the right.
    const std::int32_t y = r.bottom / 4;
    // At a tenth of the width the ramp fills about a tenth of the height, well below this row. At
    // nine tenths it fills about nine tenths and covers the row, which needs three quarters.
    EXPECT_NE(GetPixel(dc, r.right / 10, y), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, r.right * 9 / 10, y), RGB(0, 0, 255));
    // The low end of the ramp still shows near the bottom on the left.
    EXPECT_EQ(GetPixel(dc, r.right / 10, r.bottom - 1), RGB(0, 0, 255));
    ReleaseDC(curseur, dc);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Methode_copy_code_html(nullptr, RGB(255, 0, 0), "#FF0000");
}

TEST_F(CopyHtml, NePlusAfficherHidesTheDialogUntilTheSettingIsBack) {
  platform::script_answer(platform::ScriptedAnswer::run(
      [](HWND dlg) { SendMessageA(dlg, WM_COMMAND, Tdialog_Copy_html::kIdNePlusAfficher, 0); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Methode_copy_code_html(nullptr, RGB(0, 0, 255), "#0000FF");
  char v[8] = {};
  RegGetPrivateProfileString("Afficher information", "Afficher copier html", "", v, sizeof v);
  EXPECT_STREQ(v, "Non");
  // No dialog now: no answer is queued and none is asked for.
  EXPECT_TRUE(Methode_copy_code_html(nullptr, RGB(0, 255, 0), "#00FF00"));
  // The setting hides only the dialog; the code is still copied.
  EXPECT_EQ(presse_papier(), "#00FF00");
  RegWritePrivateProfileString("Afficher information", "Afficher copier html", "Oui");
  // The dialog's return is proved by this answer being used up, which TearDown checks.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Methode_copy_code_html(nullptr, RGB(0, 255, 0), "#00FF00");
}

TEST_F(CopyHtml, AClipboardHeldElsewhereIsReportedAndLeftAsItIs) {
  // A real window is needed as the holder: after opening with a null window, EmptyClipboard would
  // leave no owner and SetClipboardData would fail.
  Twindow autre(nullptr, "autre", 0, 0, 50, 50, false, false, nullptr, 0);
  ASSERT_TRUE(OpenClipboard(autre.hwindow));
  EmptyClipboard();
  // Four bytes hold "abc" and its terminating zero. The block is movable, as SetClipboardData
  // requires.
  HGLOBAL m = GlobalAlloc(GHND, 4);
  std::memcpy(GlobalLock(m), "abc", 4);
  GlobalUnlock(m);
  // The block now belongs to the clipboard, so it is not freed here.
  SetClipboardData(CF_TEXT, m);
  // Still open: another window holds it.
  EXPECT_FALSE(Methode_copy_code_html(nullptr, RGB(255, 0, 0), "#FF0000"));
  // The clipboard must be closed first, or presse_papier could not open it and would return
  // "<occupé>".
  CloseClipboard();
  EXPECT_EQ(presse_papier(), "abc");
}

}  // namespace
