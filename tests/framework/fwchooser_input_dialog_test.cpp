// The input dialog run modally and answered by script: the OK button follows
// the first line, the size and font lists come from the settings and go
// back to them on OK, and Cancel changes nothing.

#include <cctype>
#include <cstring>
#include <string>

#include "foundation/uregedit.h"
#include "framework/input_dialog.h"
#include "fwchooser_fixture.h"
#include "model/u_object.h"  // metalist
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "support/canvas.h"

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

// Runs TInputDialog against scripted answers queued before the blocking Execdialog call: a run
// answer gets the dialog's handle to read or change its controls, and a button answer closes it.
// Lambdas store what they see in locals, which are checked once Execdialog has returned. The
// dialog's results land in the fixture's buffers and in the settings section, so SetUp fills both
// again before every test. The last test opens no window and calls the measure and draw handlers
// directly.
constexpr const char* kSection = "Préférence";

class InputDialogTest : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    owner_ = owner_window(0, 0, 500, 400);
    RegWritePrivateProfileString(kSection, "zib size", "24");
    RegWritePrivateProfileString(kSection, "Sélectionner une fonte", "arial");
    std::strcpy(premier_, "Cercle");
    std::strcpy(second_, "Deux");
  }
  // A missing key reads as an empty string, the default passed here. The buffer is zero-filled and
  // its last byte is never offered, so the result is terminated.
  static std::string reglage(const char* cle) {
    char b[256] = {};
    RegGetPrivateProfileString(kSection, cle, "", b, 255);
    return b;
  }
  static LRESULT item(HWND dlg, int id, UINT msg) { return SendDlgItemMessageA(dlg, id, msg, 0, 0); }

  HWND owner_ = nullptr;
  char premier_[16] = {};
  char second_[8] = {};
};

TEST_F(InputDialogTest, OkFollowsTheFirstLine) {
  // The last three flags switch on the size list, the second line and the font list, in that
  // order. Without a second line its buffer is null with size 0.
  TInputDialog dlg(nullptr, "Nom", "Nom de l'objet :", "", premier_, sizeof premier_, nullptr, 0, false, false,
                   false);
  // Both flags start opposite to the expected result, so an answer that never runs fails the test.
  bool apres_vide = true, apres_saisie = false;
  std::string titre, prompt;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    char b[64] = {};
    GetWindowTextA(d, b, sizeof b);
    titre = b;
    GetDlgItemTextA(d, 100, b, sizeof b);
    prompt = b;
    SetDlgItemTextA(d, 101, "");
    // The button is examined only in the next answer, after the clock has moved, which lets the
    // dialog react to the new text in between.
    platform::advance_clock(340);
  }));
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    apres_vide = IsWindowEnabled(GetDlgItem(d, IDOK));
    SetDlgItemTextA(d, 101, "R");
    platform::advance_clock(340);
  }));
  platform::script_answer(ScriptedAnswer::run([&](HWND d) { apres_saisie = IsWindowEnabled(GetDlgItem(d, IDOK)); }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  EXPECT_EQ(titre, "Nom");
  EXPECT_EQ(prompt, "Nom de l'objet :");
  EXPECT_FALSE(apres_vide);
  EXPECT_TRUE(apres_saisie);
  EXPECT_STREQ(premier_, "R");
}

TEST_F(InputDialogTest, OkCopiesBothLinesWithinTheirBuffers) {
  TInputDialog dlg(nullptr, "Texte", "Premier", "Second", premier_, sizeof premier_, second_, sizeof second_, false,
                   true, false);
  bool second_visible = false, tailles_cachees = false, fontes_cachees = false;
  std::string initial;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    char b[64] = {};
    GetDlgItemTextA(d, 201, b, sizeof b);
    initial = b;
    second_visible = IsWindowVisible(GetDlgItem(d, 201));
    tailles_cachees = !IsWindowVisible(GetDlgItem(d, 102));
    fontes_cachees = !IsWindowVisible(GetDlgItem(d, 301));
    SetDlgItemTextA(d, 101, "Un texte assez long pour déborder");
    SetDlgItemTextA(d, 201, "abcdefghij");
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  EXPECT_EQ(initial, "Deux");
  EXPECT_TRUE(second_visible);
  EXPECT_TRUE(tailles_cachees);
  EXPECT_TRUE(fontes_cachees);
  EXPECT_EQ(std::strlen(premier_), sizeof premier_ - 1);  // limited to the buffer
  // Ten letters meet an 8-byte buffer: seven are kept and the eighth byte is the terminator.
  EXPECT_STREQ(second_, "abcdefg");
}

TEST_F(InputDialogTest, SizeListFromTheSettingsAndBackOnOk) {
  // Each case gives the stored size, the row it must select, the row the script then picks and the
  // size written on OK. The pairs fit size = 2 * (row + 1): row 11 is 24, row 3 is 8, row 31 is
  // 64. An empty setting opens on row 11, like 24.
  const struct {
    const char* stocke;
    LRESULT selection;
    int choix;
    const char* ecrit;
  } cases[] = {{"24", 11, 3, "8"}, {"2", 0, 31, "64"}, {"", 11, 0, "2"}};
  for (const auto& c : cases) {
    RegWritePrivateProfileString(kSection, "zib size", c.stocke);
    TInputDialog dlg(nullptr, "Taille", "Texte", "", premier_, sizeof premier_, nullptr, 0, true, false, false);
    LRESULT vue = -1, nombre = 0;
    char texte[16] = {};
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      vue = item(d, 102, LB_GETCURSEL);
      nombre = item(d, 102, LB_GETCOUNT);
      SendDlgItemMessageA(d, 102, LB_GETTEXT, WPARAM(vue), reinterpret_cast<LPARAM>(texte));
      // In Win32 LB_SETCURSEL sends no selection notification, so the dialog has to ask the list
      // for its row on OK.
      SendDlgItemMessageA(d, 102, LB_SETCURSEL, WPARAM(c.choix), 0);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
    EXPECT_EQ(nombre, 32);
    EXPECT_EQ(vue, c.selection) << c.stocke;
    EXPECT_EQ(reglage("zib size"), c.ecrit);
  }
}

TEST_F(InputDialogTest, FontListSelectsTheStoredFontOrTheSecond) {
  RegWritePrivateProfileString(kSection, "Sélectionner une fonte", "Pas une fonte installée");
  TInputDialog dlg(nullptr, "Fonte", "Texte", "", premier_, sizeof premier_, nullptr, 0, false, false, true);
  LRESULT selection = -1, nombre = 0;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    selection = item(d, 301, CB_GETCURSEL);
    nombre = item(d, 301, CB_GETCOUNT);
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  // Row 1 is the fallback and is used as an index below, so the test stops here if the list is
  // shorter.
  ASSERT_GE(nombre, 2);
  EXPECT_EQ(nombre, LRESULT(dlg.col_font.size()));
  EXPECT_FALSE(dlg.bool_font_found);
  EXPECT_EQ(selection, 1);
  // OK stores the font that was selected as a fallback, replacing the unknown name.
  EXPECT_EQ(reglage("Sélectionner une fonte"), dlg.nom_de_fonte(1));

  // The name just stored is found again, whatever its case.
  std::string nom = dlg.nom_de_fonte(1);
  // The cast keeps accented characters from reaching toupper as negative values, which is
  // undefined behaviour.
  for (char& ch : nom) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  RegWritePrivateProfileString(kSection, "Sélectionner une fonte", nom.c_str());
  TInputDialog encore(nullptr, "Fonte", "Texte", "", premier_, sizeof premier_, nullptr, 0, false, false, true);
  platform::script_answer(ScriptedAnswer::run([&](HWND d) { selection = item(d, 301, CB_GETCURSEL); }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(encore.Execdialog(owner_), IDCANCEL);
  // Row 1 is also the fallback row, so the selection alone would not prove a match; this flag
  // does.
  EXPECT_TRUE(encore.bool_font_found);
  EXPECT_EQ(selection, 1);
}

TEST_F(InputDialogTest, CancelLeavesBuffersAndSettings) {
  TInputDialog dlg(nullptr, "Texte", "Premier", "Second", premier_, sizeof premier_, second_, sizeof second_, true,
                   true, true);
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    SetDlgItemTextA(d, 101, "autre");
    SetDlgItemTextA(d, 201, "x");
    // Row 0 differs from the row of the stored 24, so a size written despite Cancel would show.
    SendDlgItemMessageA(d, 102, LB_SETCURSEL, 0, 0);
    SendDlgItemMessageA(d, 301, CB_SETCURSEL, 0, 0);
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(dlg.Execdialog(owner_), IDCANCEL);
  EXPECT_STREQ(premier_, "Cercle");
  EXPECT_STREQ(second_, "Deux");
  EXPECT_EQ(reglage("zib size"), "24");
  EXPECT_EQ(reglage("Sélectionner une fonte"), "arial");
}

TEST_F(InputDialogTest, FontItemsAreMeasuredAndDrawnInTheirFace) {
  TInputDialog dlg(nullptr, "Fonte", "Texte", "", premier_, sizeof premier_, nullptr, 0, false, false, true);
  MEASUREITEMSTRUCT mesure{};
  // The message carries the control id in WParam and the structure's address in LParam; Result
  // starts at 0, so the 1 must come from the handler.
  TMessage m{WM_MEASUREITEM, 301, reinterpret_cast<LPARAM>(&mesure), 0};
  dlg.WMMEASUREITEM(m);
  EXPECT_EQ(m.Result, 1);
  EXPECT_GT(mesure.itemHeight, 16u);
  EXPECT_LT(mesure.itemHeight, 30u);

  // An entry drawn into a bitmap: the text is there, clipped to the item.
  dlg.ajouter_fonte("DejaVu Sans");
  test_support::Toile toile(120, 40);
  HDC mem = toile.dc();
  DRAWITEMSTRUCT d{};
  d.itemID = 0;
  d.itemAction = ODA_DRAWENTIRE;
  d.hDC = mem;
  // The item covers only the upper half of the 40-pixel-high bitmap, leaving the lower half to
  // reveal any drawing outside it.
  d.rcItem = RECT{0, 0, 120, 20};
  TMessage dm{WM_DRAWITEM, 301, reinterpret_cast<LPARAM>(&d), 0};
  dlg.WMDRAWITEM(dm);
  EXPECT_EQ(dm.Result, 1);
  EXPECT_GT(toile.encres(0, 0, 120, 20), 20);
  EXPECT_EQ(toile.encres(0, 20, 120, 40), 0);
}

}  // namespace
