// The comet dialog driven headlessly: it shows the current comet settings,
// gives them back on OK only, and the comet tool's right click opens it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/dialogue_comete.h"
#include "dialogs/dialogue_comete_fwd.h"
#include "dialogs/installer_les_dialogues.h"
#include "model/tool_defaults.h"  // ppr
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/golden.h"    // ScopedSettingsDirs
#include "framework/wcontrol.h"  // Tcheckbox
#include "view/dialogues_de_la_vue.h"
#include "view/outil_comete.h"
#include "dialogue_outil_fixture.h"

namespace {

class DialogueComete : public DialogueOutilTest<Trec_Comete> {
 protected:
  DialogueComete() : DialogueOutilTest(ppr.Rec_comete, "cometedlg") {}
  void SetUp() override {
    DialogueOutilTest::SetUp();
    ppr.Rec_comete = Trec_Comete{};
    ppr.Rec_comete.radio_Losange = -1;
    ppr.Rec_comete.check_valide = -1;
    ppr.Rec_comete.NB1 = 10;
    ppr.Rec_comete.NB2 = 2;
    ppr.Rec_comete.RayonComete1 = 100;
    ppr.Rec_comete.RayonComete2 = 500;
    ppr.Rec_comete.RayonPoint1 = 10;
    ppr.Rec_comete.RayonPoint2 = 20;
  }
  // Changes every kind of control: the picture, a switch, a count and a radius.
  static void changer(HWND dlg) {
    cliquer(dlg, TcometeDialog::kIdMultiple);
    cliquer(dlg, TcometeDialog::kIdAngleLibre);
    SetWindowTextA(GetDlgItem(dlg, TcometeDialog::kIdNb1), "7");
    SetWindowTextA(GetDlgItem(dlg, TcometeDialog::kIdNb1 + 2), "0");  // below the bounds
    SetWindowTextA(GetDlgItem(dlg, TcometeDialog::kIdRayonPoint2), "12345");  // beyond the bounds
  }
};

}  // namespace

TEST_F(DialogueComete, ShowsTheSettingsAndTakesThemOnOkOnly) {
  TcometeDialog d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[32] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Comète");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.radios[i]->GetCheck(), i == 2) << i;
    EXPECT_FALSE(d.check_angle_libre->GetCheck());
    EXPECT_TRUE(d.check_valide->GetCheck());
    const char* attendus[6] = {"10", "2", "100", "500", "10", "20"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(texte(dlg, TcometeDialog::kIdNb1 + i), attendus[i]) << i;
    // The "to" values only with "Valide"; "Angle libre" for every shape but the circle.
    // The "to" values and their labels only with "Valide".
    for (int id : {301, 302, 201, 203, 205}) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, id))) << id;
    cliquer(dlg, TcometeDialog::kIdProgression);
    for (int id : {301, 302, 201, 203, 205}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, id))) << id;
    cliquer(dlg, TcometeDialog::kIdProgression);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, TcometeDialog::kIdAngleLibre)));
    cliquer(dlg, TcometeDialog::kIdCercle);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, TcometeDialog::kIdAngleLibre)));
    changer(dlg);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
  EXPECT_NE(ppr.Rec_comete.radio_Losange, 0) << "Annuler keeps the settings";
  EXPECT_EQ(ppr.Rec_comete.radio_multiple, 0);
  EXPECT_EQ(ppr.Rec_comete.NB1, 10);

  platform::script_answer(platform::ScriptedAnswer::run(&changer));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Affiche_Dialogue_Comete(nullptr);
  EXPECT_EQ(ppr.Rec_comete.radio_Losange, 0);
  EXPECT_NE(ppr.Rec_comete.radio_multiple, 0);
  EXPECT_NE(ppr.Rec_comete.check_angle_libre, 0);
  EXPECT_NE(ppr.Rec_comete.check_valide, 0);
  EXPECT_EQ(ppr.Rec_comete.NB1, 7);
  EXPECT_EQ(ppr.Rec_comete.RayonComete1, 1) << "a radius of at least 1";
  EXPECT_EQ(ppr.Rec_comete.RayonComete2, 500);
  EXPECT_EQ(ppr.Rec_comete.RayonPoint2, 9999) << "kept within the bounds";
}

// Through the drawing window's dialogs, as the program's start-up installs them.
TEST_F(DialogueComete, TheToolsRightClickOpensIt) {
  installer_les_dialogues();
  Toutil_comete t(nullptr, 0, 0, 24, 29, 494, 518);
  bool ouvert = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    ouvert = true;
    cliquer(dlg, 103);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  twmsg ev;
  t.right_clic(ev);
  dialogues_de_la_vue = nullptr;
  EXPECT_TRUE(ouvert);
  EXPECT_NE(ppr.Rec_comete.radio_Carre, 0);
}
