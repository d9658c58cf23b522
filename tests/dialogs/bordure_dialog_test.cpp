// The page border dialog run by its command: Cancel puts back the record
// and the settings, OK stores them, the check box hides the counts and
// colours; the printer's offsets as the information line shows them.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/bordure_dialog.h"
#include "dialogues_attributs_fixture.h"
#include "foundation/uregedit.h"
#include "model/tool_defaults.h"

namespace {

using attributs::DialoguesAttributs;
using platform::ScriptedAnswer;

// Starts each test from a known page border record, 5 by 8 cells with the border on. The record is
// a global that the dialog edits directly, so a copy is held for the length of the test.
class BordureDialog : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_Bordure_de_la_page;
    auto& b = ppr.Rec_Bordure_de_la_page;
    b.activer = true;
    b.division_horizontale = 5;
    b.division_verticale = 8;
    b.couleur_une_remplissage = 0x111111;
  }
  // Restores the global before the base class tears down. Dialogs that no script answered become
  // test failures here, and the list is then emptied so that the next test does not report them
  // again.
  void TearDown() override {
    ppr.Rec_Bordure_de_la_page = avant_;
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    DialoguesAttributs::TearDown();
  }
  TRec_Bordure_de_la_page avant_;
};

// Two answers are queued per run: the first acts inside the open dialog, the second presses the
// closing button. Both must be queued before the command, which runs the dialog.
TEST_F(BordureDialog, CancelPutsBackRecordAndSettingsOkStoresThem) {
  bool caches = false, libelles_gris = false;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    SetDlgItemTextA(d, 1001, "12");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 1001, 0);
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1003)), 0x00FF00);
    EXPECT_EQ(ppr.Rec_Bordure_de_la_page.division_horizontale, 12);  // live
    EXPECT_EQ(ppr.Rec_Bordure_de_la_page.couleur_une_remplissage, 0x00FF00u);
    SendMessageA(d, WM_COMMAND, 1000, LPARAM(GetDlgItem(d, 1000)));  // the box flips off
    // Kept in locals because the controls can only be asked while the dialog exists.
    caches = !IsWindowVisible(GetDlgItem(d, 1001)) && !IsWindowVisible(GetDlgItem(d, 1004));
    libelles_gris = !IsWindowEnabled(GetDlgItem(d, 800)) && !IsWindowEnabled(GetDlgItem(d, 601));
    EXPECT_FALSE(ppr.Rec_Bordure_de_la_page.activer);
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(kCmdBordureDeLaPage);
  EXPECT_TRUE(caches);
  EXPECT_TRUE(libelles_gris);
  // A reference to the global, not a copy, so the check after the second run reads the value that
  // OK left there.
  const auto& b = ppr.Rec_Bordure_de_la_page;
  EXPECT_TRUE(b.activer);
  EXPECT_EQ(b.division_horizontale, 5);
  EXPECT_EQ(b.couleur_une_remplissage, 0x111111u);
  // The default of -1 tells a missing key from a stored one. The 12 typed before the cancel must
  // not survive here.
  EXPECT_EQ(RegGetPrivateProfileInt("Bordure", "Horizon", -1), 5);
  EXPECT_EQ(RegGetPrivateProfileInt("Bordure", "Autoriser", -1), 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Bordure", "couleur_une_remplissage", -1), 0x111111);

  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    SetDlgItemTextA(d, 1002, "30");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 1002, 0);
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  commande(kCmdBordureDeLaPage);
  EXPECT_EQ(b.division_verticale, 30);
  EXPECT_EQ(RegGetPrivateProfileInt("Bordure", "Vertical", -1), 30);
}

// The counts take 1 to 100 cells whatever is typed.
TEST_F(BordureDialog, CountsStayWithinOneToAHundred) {
  std::int32_t h = -1, v = -1;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    SetDlgItemTextA(d, 1001, "0");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 1001, 0);
    SetDlgItemTextA(d, 1002, "500");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 1002, 0);
    // Read before OK is pressed, so the limits are shown to apply at the change message itself: 0
    // becomes 1 and 500 becomes 100.
    h = ppr.Rec_Bordure_de_la_page.division_horizontale;
    v = ppr.Rec_Bordure_de_la_page.division_verticale;
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  commande(kCmdBordureDeLaPage);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(v, 100);
  EXPECT_EQ(RegGetPrivateProfileInt("Bordure", "Vertical", -1), 100);
}

// Arguments are the x offset and x resolution, then the same for y. For example 100 pixels at 600
// per inch are 240 twips, or 4.23 mm, shown as 4,20 because only tenths are kept.
TEST(BordureMarges, OffsetsInMillimetresWithTheSeparator) {
  EXPECT_EQ(Texte_des_marges(100, 600, 100, 600, ','), "x=4,20 ; y=4,20 mm");
  EXPECT_EQ(Texte_des_marges(0, 300, 50, 300, '.'), "x=0.00 ; y=4.20 mm");
  // A resolution of zero gives a zero offset instead of a division by zero.
  EXPECT_EQ(Texte_des_marges(10, 0, 0, 0, ','), "x=0,00 ; y=0,00 mm");
  // 17 pixels at 64 per inch are 382.5 twips: 382 (halves to even), 67
  // tenths; 383 twips would have given 68.
  EXPECT_EQ(Texte_des_marges(17, 64, 0, 300, ','), "x=6,70 ; y=0,00 mm");
}

}  // namespace
