// The common dialogs: open with multi-select, save, colour, font, print.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/common_dialogs.h"
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "win_fixture.h"

using namespace wintest;
using platform::AnswerKind;
using platform::ScriptedAnswer;

namespace {

// Runs the common dialogs without a user. A test queues its answers first, then makes the blocking
// call, whose dialogs and message boxes take the answers in order. An answer made with run works
// on the open dialog and leaves it open unless the callback closes it, so another answer usually
// follows. A dialog that finds no usable answer fails and is recorded in modal_failures. The file
// tests share a temporary folder with known contents and one result buffer, which ofn clears for
// the next call.
class CommonDialogTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    // Answers, failures and printer names are kept outside the fixture, so leftovers would change
    // the next test.
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    // mkdtemp writes the final name over the X's, so the template must be a writable array.
    char tmpl[] = "/tmp/zizire-cdlg-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // c.txt is there to be left out by the *.ato filter, and the sub-folder to be listed in spite
    // of it.
    for (const char* n : {"a.ato", "b.ato", "c.txt"}) std::ofstream(dir_ + "/" + n) << "x";
    std::filesystem::create_directory(dir_ + "/sous");
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    std::error_code ec;
    // The form with an error code does not throw, so a failed removal cannot cut the teardown
    // short.
    std::filesystem::remove_all(dir_, ec);
    platform::set_printer_names({});
    WinTest::TearDown();
  }
  // The structure points into the fixture: file_ receives the result and dir_ is the starting
  // folder. Calling it again wipes the previous result, so a later check cannot pass on an old
  // path.
  OPENFILENAMEA ofn(DWORD flags) {
    OPENFILENAMEA o;
    // Label and pattern pairs, each ended by a zero. The list ends with an empty string, supplied
    // by the literal's own final zero.
    o.lpstrFilter = "Dessins\0*.ato\0Tous\0*.*\0";
    // Counts from 1, so this is the *.ato pair.
    o.nFilterIndex = 1;
    o.lpstrFile = file_;
    o.nMaxFile = sizeof file_;
    o.lpstrInitialDir = dir_.c_str();
    o.lpstrDefExt = "ato";
    o.Flags = flags;
    file_[0] = '\0';
    return o;
  }
  std::string dir_;
  char file_[512];
};

// Reads the items out of the control itself, so it must run while the dialog is open, from within
// a run answer.
std::vector<std::string> list_items(HWND dlg, int id) {
  std::vector<std::string> out;
  const LRESULT n = SendDlgItemMessageA(dlg, id, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    char buf[256] = {};
    SendDlgItemMessageA(dlg, id, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(buf));
    out.push_back(buf);
  }
  return out;
}

}  // namespace

TEST_F(CommonDialogTest, OpenListsTheFilteredFolderAndReturnsThePath) {
  std::vector<std::string> shown;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) { shown = list_items(dlg, platform::cdlg::kFiles); }));
  platform::script_answer(ScriptedAnswer::file(dir_ + "/b.ato"));
  OPENFILENAMEA o = ofn(OFN_EXPLORER | OFN_FILEMUSTEXIST);
  ASSERT_TRUE(GetOpenFileNameA(&o));
  // The parent folder comes first, then folders in brackets, then the files that match the filter.
  EXPECT_EQ(shown, (std::vector<std::string>{"[..]", "[sous]", "a.ato", "b.ato"}));
  EXPECT_EQ(std::string(file_), dir_ + "/b.ato");
  // Skips the folder and its slash to reach the name; nFileExtension likewise points just past the
  // dot.
  EXPECT_EQ(o.nFileOffset, dir_.size() + 1);
  EXPECT_STREQ(file_ + o.nFileExtension, "ato");
  EXPECT_FALSE(o.Flags & OFN_EXTENSIONDIFFERENT);
}

TEST_F(CommonDialogTest, MultiSelectGivesTheFolderThenZeroSeparatedNames) {
  // A scripted answer separates several paths with line feeds.
  platform::script_answer(ScriptedAnswer::file(dir_ + "/a.ato\n" + dir_ + "/b.ato"));
  OPENFILENAMEA o = ofn(OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
  ASSERT_TRUE(GetOpenFileNameA(&o));
  // The length is given because the text contains zeros: 1 + 5 + 1 + 5 + 2 = 14. Without it the
  // string would stop at the first one.
  const std::string expected = dir_ + std::string("\0a.ato\0b.ato\0\0", 14);
  EXPECT_EQ(std::string(file_, expected.size()), expected);
  EXPECT_EQ(o.nFileOffset, dir_.size() + 1);

  // Picked in the list: items 2 and 3 are a.ato and b.ato (after "[..]", "[sous]").
  platform::script_answer(ScriptedAnswer::run([](HWND dlg) {
    HWND list = GetDlgItem(dlg, platform::cdlg::kFiles);
    SendMessageA(list, LB_SETSEL, TRUE, 2);
    SendMessageA(list, LB_SETSEL, TRUE, 3);
    // LB_SETSEL does not notify the dialog, so the message a user's click would cause is sent by
    // hand.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(platform::cdlg::kFiles, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  o = ofn(OFN_EXPLORER | OFN_ALLOWMULTISELECT);
  ASSERT_TRUE(GetOpenFileNameA(&o));
  EXPECT_EQ(std::string(file_, expected.size()), expected);
}

TEST_F(CommonDialogTest, OpenRefusesAMissingFileThenCancelGivesNoError) {
  // The missing file brings a message box (answered OK), then Cancel.
  platform::script_answer(ScriptedAnswer::file(dir_ + "/absent.ato"));
  // Three answers serve two windows: the path goes to the file dialog, OK to the message box above
  // it, and the cancel to the file dialog, which is still open.
  platform::script_answer(ScriptedAnswer::button(IDOK));
  platform::script_answer(ScriptedAnswer::cancel(AnswerKind::file));
  OPENFILENAMEA o = ofn(OFN_FILEMUSTEXIST);
  EXPECT_FALSE(GetOpenFileNameA(&o));
  // A cancel and a failure both return FALSE; only the extended error tells them apart, and 0
  // means cancelled.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(CommonDialogTest, SaveAddsTheDefaultExtensionAndPromptsOnlyWhenAsked) {
  platform::script_answer(ScriptedAnswer::file(dir_ + "/nouveau"));
  OPENFILENAMEA o = ofn(OFN_EXPLORER);
  ASSERT_TRUE(GetSaveFileNameA(&o));
  EXPECT_EQ(std::string(file_), dir_ + "/nouveau.ato");
  // An existing file: no prompt without OFN_OVERWRITEPROMPT...
  platform::script_answer(ScriptedAnswer::file(dir_ + "/a.ato"));
  o = ofn(OFN_EXPLORER);
  ASSERT_TRUE(GetSaveFileNameA(&o));
  // An unexpected prompt would have found no answer and left a failure here.
  EXPECT_TRUE(platform::modal_failures().empty());
  // ...and a Yes/No question with it.
  platform::script_answer(ScriptedAnswer::file(dir_ + "/a.ato"));
  platform::script_answer(ScriptedAnswer::button(IDYES));
  o = ofn(OFN_EXPLORER | OFN_OVERWRITEPROMPT);
  ASSERT_TRUE(GetSaveFileNameA(&o));
  EXPECT_EQ(std::string(file_), dir_ + "/a.ato");
  // Shows that the question was really asked: the Yes would otherwise still be waiting.
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

// The type chosen in a save dialog gives the name its extension, as typed
// or proposed, and a bare name takes it at the end.
TEST_F(CommonDialogTest, SaveNameFollowsTheTypeChosen) {
  // One change of type and its expected result. Only the last extension is replaced: "v1.2.ato"
  // with type 1 keeps "v1.2" and becomes "v1.2.bio".
  struct Cas {
    const char* propose;  // the name field before the type changes
    int type;             // index chosen in the type list
    const char* vu;       // the name field after
  } cas[] = {
      {"dessin.ato", 1, "dessin.bio"},
      {"dessin", 1, "dessin.bio"},
      {"v1.2.ato", 1, "v1.2.bio"},
      {"dessin.bio", 0, "dessin.ato"},
      {"dessin.ato", 2, "dessin.ato"},  // "*.*": any extension, the name stays
  };
  for (const Cas& c : cas) {
    std::string vu;
    platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
      SetDlgItemTextA(dlg, platform::cdlg::kFileName, c.propose);
      SendDlgItemMessageA(dlg, platform::cdlg::kFileType, CB_SETCURSEL, WPARAM(c.type), 0);
      // CB_SETCURSEL sends no notification, so the dialog learns of the new type only through this
      // message.
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(platform::cdlg::kFileType, CBN_SELCHANGE),
                   LPARAM(GetDlgItem(dlg, platform::cdlg::kFileType)));
      // The field is read before IDOK, which closes the dialog. As the callback closes it itself,
      // no further answer is queued.
      char t[256] = {};
      GetDlgItemTextA(dlg, platform::cdlg::kFileName, t, sizeof t);
      vu = t;
      SendMessageA(dlg, WM_COMMAND, IDOK, 0);
    }));
    OPENFILENAMEA o = ofn(OFN_EXPLORER);
    o.lpstrFilter = "Dessins\0*.ato\0Binaires\0*.bio\0Tous\0*.*\0";
    ASSERT_TRUE(GetSaveFileNameA(&o)) << c.propose;
    EXPECT_EQ(vu, c.vu) << c.propose;
    EXPECT_EQ(std::string(file_), dir_ + "/" + c.vu) << c.propose;
    // The list counts from 0 and nFilterIndex from 1, so choosing *.bio, item 1, returns 2.
    EXPECT_EQ(o.nFilterIndex, DWORD(c.type + 1));
  }
  // A bare name typed after the binary type was chosen.
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    SendDlgItemMessageA(dlg, platform::cdlg::kFileType, CB_SETCURSEL, 1, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(platform::cdlg::kFileType, CBN_SELCHANGE),
                 LPARAM(GetDlgItem(dlg, platform::cdlg::kFileType)));
    // Here the name comes after the type, so the change of type has nothing to rewrite and the
    // extension is added on OK.
    SetDlgItemTextA(dlg, platform::cdlg::kFileName, "plan");
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  }));
  OPENFILENAMEA o = ofn(OFN_EXPLORER);
  o.lpstrFilter = "Dessins\0*.ato\0Binaires\0*.bio\0";
  ASSERT_TRUE(GetSaveFileNameA(&o));
  // The chosen type wins over lpstrDefExt, which is still "ato".
  EXPECT_EQ(std::string(file_), dir_ + "/plan.bio");
}

TEST_F(CommonDialogTest, SmallBufferAndHeadlessWithoutAnswerFail) {
  platform::script_answer(ScriptedAnswer::file(dir_ + "/a.ato"));
  OPENFILENAMEA o = ofn(0);
  o.nMaxFile = 4;
  EXPECT_FALSE(GetOpenFileNameA(&o));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  WORD need = 0;
  // When the buffer is too small, its first two bytes hold the size needed instead of a path. The
  // folder name has 23 characters, so need is 30.
  std::memcpy(&need, file_, 2);
  EXPECT_EQ(need, dir_.size() + 7);  // "/a.ato" and its zero
  o = ofn(0);
  EXPECT_FALSE(GetOpenFileNameA(&o));
  // No answer was queued for this call: it must return with an error instead of waiting for a
  // user.
  EXPECT_EQ(CommDlgExtendedError(), CDERR_DIALOGFAILURE);
  EXPECT_EQ(platform::modal_failures().size(), 1u);
}

TEST_F(CommonDialogTest, ColourResultOnOkAndUnchangedOnCancel) {
  CHOOSECOLORA cc;
  COLORREF custom[16] = {};
  cc.lpCustColors = custom;
  cc.Flags = CC_FULLOPEN;
  platform::script_answer(ScriptedAnswer::colour_pick(RGB(10, 200, 30)));
  ASSERT_TRUE(ChooseColorA(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(10, 200, 30));
  // A new structure, so that the earlier green cannot be mistaken for the result of the cancelled
  // call.
  CHOOSECOLORA fresh;
  fresh.Flags = CC_FULLOPEN;
  platform::script_answer(ScriptedAnswer::cancel(AnswerKind::colour));
  EXPECT_FALSE(ChooseColorA(&fresh));
  EXPECT_EQ(fresh.rgbResult, 0u);  // black: nothing was chosen
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // CC_RGBINIT shows the given colour.
  cc.Flags = CC_FULLOPEN | CC_RGBINIT;
  // The dialog is accepted untouched, so the same colour must show in its fields and come back.
  cc.rgbResult = RGB(1, 2, 3);
  int red = -1;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    red = int(GetDlgItemInt(dlg, platform::cdlg::kRed, nullptr, FALSE));
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  ASSERT_TRUE(ChooseColorA(&cc));
  EXPECT_EQ(red, 1);
  EXPECT_EQ(cc.rgbResult, RGB(1, 2, 3));
}

TEST_F(CommonDialogTest, FontStartsFromTheLogfontAndAnswersInTenths) {
  LOGFONTA lf;
  // 12 * 96 / 72 = 16, so the height is -16; the minus sign asks for character height, not cell
  // height.
  lf.lfHeight = -MulDiv(12, 96, 72);  // 12 pt at 96 dpi
  std::strcpy(lf.lfFaceName, "Arial");
  CHOOSEFONTA cf;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_TTONLY;
  std::string size_shown;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    char b[16];
    GetDlgItemTextA(dlg, platform::cdlg::kFontSize, b, sizeof b);
    size_shown = b;
  }));
  platform::FontAnswer f;
  f.face = "Arial";
  // Tenths of a point: 105 is 10.5 pt.
  f.point_size_tenths = 105;
  f.weight = 700;
  f.italic = true;
  f.underline = true;
  f.colour = RGB(255, 0, 0);
  platform::script_answer(ScriptedAnswer::font_pick(f));
  ASSERT_TRUE(ChooseFontA(&cf));
  EXPECT_EQ(size_shown, "12");
  EXPECT_EQ(cf.iPointSize, 105);
  // The divisor is 72 * 10 because the size is in tenths: 105 * 96 / 720 = 14, so the height is
  // -14.
  EXPECT_EQ(lf.lfHeight, -MulDiv(105, 96, 720));
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(cf.rgbColors, RGB(255, 0, 0));
  EXPECT_TRUE(cf.nFontType & SCREEN_FONTTYPE);
  EXPECT_TRUE(cf.nFontType & BOLD_FONTTYPE);
  // A face that is not offered does not fit the dialog.
  f.face = "Pas Une Police";
  platform::script_answer(ScriptedAnswer::font_pick(f));
  EXPECT_FALSE(ChooseFontA(&cf));
  // An answer that cannot be applied counts as a failure, not as a cancel.
  EXPECT_EQ(platform::modal_failures().size(), 1u);
}

TEST_F(CommonDialogTest, PrintWithoutPrintersFailsAndWithThemChooses) {
  PRINTDLGA pd;
  pd.Flags = PD_PRINTSETUP;
  // Fails for want of a printer before any dialog needs an answer, which is why none is queued.
  EXPECT_FALSE(PrintDlgA(&pd));
  EXPECT_EQ(CommDlgExtendedError(), PDERR_NODEFAULTPRN);
  PAGESETUPDLGA ps;
  EXPECT_FALSE(PageSetupDlgA(&ps));
  EXPECT_EQ(CommDlgExtendedError(), PDERR_NODEFAULTPRN);

  platform::set_printer_names({"Bureau", "Atelier"});
  platform::script_answer(ScriptedAnswer::print("Atelier"));
  ASSERT_TRUE(PrintDlgA(&pd));
  EXPECT_EQ(platform::chosen_printer(), "Atelier");
  platform::script_answer(ScriptedAnswer::print());
  ASSERT_TRUE(PageSetupDlgA(&ps));
  // Hundredths of a millimetre: 210 by 297 mm, an A4 sheet.
  EXPECT_EQ(ps.ptPaperSize.x, 21000);
  EXPECT_EQ(ps.ptPaperSize.y, 29700);
  // Printers exist by now, so the error that follows can only come from the wrong structure size.
  pd.lStructSize = 3;
  EXPECT_FALSE(PrintDlgA(&pd));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
}
