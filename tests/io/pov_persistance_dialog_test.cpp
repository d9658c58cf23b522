// The POV-Ray export's finish dialog driven headlessly: its record filled
// and read back, the selection switch without a selection, the settings
// stored on OK and kept on Cancel, and its picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "framework/help_dialogs.h"  // Dessin_a_une_derniere_selection
#include "io/pov_persistance_dialog.h"
#include "model/pov_stream.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/checkers.h"  // lire
#include "support/golden.h"    // ScopedSettingsDirs

namespace io_test {
namespace {

// The dialog works on globals: the settings registry, the window manager, the queue of scripted
// answers, the finish record and the selection hook. SetUp starts from a known state and TearDown
// puts it back, so the tests can run in any order.
class PersistanceDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    // A list is made just when none exists, and app_ then owns it; a list that was already there
    // is left alone by TearDown.
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    saved_ = rec_persistance;
    saved_depth_ = Pov_compteur_profondeur;
  }
  void TearDown() override {
    // Checked before the queue is cleared: an answer left over means that the dialog ended, or
    // never opened, before the script was used up.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    rec_persistance = saved_;
    Pov_compteur_profondeur = saved_depth_;
    Dessin_a_une_derniere_selection = nullptr;
    platform::registry_reset();
  }

  static std::string texte(HWND dlg, int id) {
    // Zero-filled, so a control that is not found reads as an empty text. Texts longer than 31
    // characters would be cut.
    char buffer[32] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
    return buffer;
  }

  test_support::ScopedSettingsDirs dirs_{"povdlg"};
  Trecord_persistance saved_;
  std::int32_t saved_depth_ = 0;
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST_F(PersistanceDialog, OkStoresTheFinishWithoutSelection) {
  rec_persistance = Trecord_persistance{};
  rec_persistance.exporter_la_selection = -1;  // left from a drawing that had a selection
  // A value the dialog has to replace: the script below finds 0 while the dialog is open.
  Pov_compteur_profondeur = 130;
  TDialog_persistance d(nullptr);
  std::string png = dirs_.root() + "/out_pov.png";
  // Execdialog blocks until the dialog closes, so the answers are queued beforehand. The first
  // runs inside the open dialog, the second presses the button that ends it.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Param\u00e8tres de Persistence of Vision");
    EXPECT_EQ(texte(dlg, 100), "80");  // ambient
    EXPECT_EQ(texte(dlg, 103), "0");   // diffuse
    EXPECT_FALSE(d.check_selection->is_checked);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, TDialog_persistance::kIdSelection)));
    EXPECT_TRUE(d.check_inc_z->is_checked);
    EXPECT_EQ(Pov_compteur_profondeur, 0);
    // Lets waiting messages, painting among them, be handled before the picture is taken.
    platform::run_until_idle();
    EXPECT_TRUE(platform::save_window_png(dlg, png));
    SetWindowTextA(GetDlgItem(dlg, 100), "35");
    SetWindowTextA(GetDlgItem(dlg, 108), "250");  // above 100: kept within the bounds
    // The click turns off a switch that starts on, which is why Couleur_pure is expected to be 0
    // afterwards.
    SendMessageA(GetDlgItem(dlg, TDialog_persistance::kIdCouleurPure), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(4, 4));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  EXPECT_EQ(rec_persistance.exporter_la_selection, 0);
  EXPECT_EQ(rec_persistance.Couleur_pure, 0);
  EXPECT_EQ(rec_persistance.ambient, 35);
  EXPECT_LE(rec_persistance.irid, 100);
  // The -1 is the answer for a missing key, so 35 proves that the value was stored.
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "Ambient", -1), 35);
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "Color pur", -1), 0);
  // The switch is stored as 1, whereas the record holds true as -1.
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "inc(Z)", -1), 1);
  // A PNG file has one non-text byte before the letters PNG, hence the start at 1.
  EXPECT_EQ(test_support::lire(png).substr(1, 3), "PNG");
}

TEST_F(PersistanceDialog, CancelKeepsRecordAndSettings) {
  rec_persistance = Trecord_persistance{};
  // The hook stands in for a drawing with a selection, which is what enables the switch. TearDown
  // clears it.
  Dessin_a_une_derniere_selection = [] { return true; };
  TDialog_persistance d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, TDialog_persistance::kIdSelection)));
    SetWindowTextA(GetDlgItem(dlg, 101), "12");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
  EXPECT_EQ(rec_persistance.brilliance, 80);
  // Getting the default back shows that the key was not written at all, not merely that it kept an
  // old value.
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "Brilliance", -1), -1);
}

}  // namespace
}  // namespace io_test
