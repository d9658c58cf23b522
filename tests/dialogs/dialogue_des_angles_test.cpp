// The angle-label dialog ("Indiquer les angles"), as the drawing window's
// command opens it: its unit buttons show the angle settings' unit, and a
// unit pressed becomes the settings' unit at once.

#include <gtest/gtest.h>

#include "dialogs/petits_dialogues_dessin.h"
#include "model/tool_defaults.h"  // ppr
#include "framework/wcontrol.h"   // Case_cochee
#include "framework/wbase.h"      // FindWindow
#include "dialogue_outil_fixture.h"

namespace {

class DialogueDesAngles : public DialogueOutilTest<TRec_indiquer_angle> {
 protected:
  DialogueDesAngles() : DialogueOutilTest(ppr.Rec_indiquer_angle, "angles") {}
  static bool coche(HWND dlg, int id) { return Case_cochee(FindWindow(dlg), id); }
};

TEST_F(DialogueDesAngles, TheUnitButtonsShowAndSetTheSettingsUnit) {
  TRec_indiquer_angle& r = ppr.Rec_indiquer_angle;
  r.bool_degres = 0;
  r.bool_grades = -1;
  r.bool_radian = 0;
  r.distance_angle = 20;
  r.angle_fleche = 18;
  bool a_l_ouverture[3] = {}, apres[3] = {};
  TRec_indiquer_angle ouvert{};
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();  // the set-up's own apply has run
    for (int i = 0; i < 3; ++i) a_l_ouverture[i] = coche(dlg, 100 + i);
    ouvert = r;
    cliquer(dlg, 102);
    platform::run_until_idle();
    for (int i = 0; i < 3; ++i) apres[i] = coche(dlg, 100 + i);
    commande(dlg, IDOK);
  }));
  EXPECT_TRUE(Ouvrir_les_angles(nullptr));
  EXPECT_FALSE(a_l_ouverture[0]);
  EXPECT_TRUE(a_l_ouverture[1]) << "grades, as the settings have it";
  EXPECT_FALSE(a_l_ouverture[2]);
  EXPECT_NE(ouvert.bool_grades, 0) << "opening the dialog keeps the unit";
  EXPECT_EQ(ouvert.bool_degres, 0);
  EXPECT_FALSE(apres[0]);
  EXPECT_FALSE(apres[1]);
  EXPECT_TRUE(apres[2]);
  EXPECT_EQ(r.bool_degres, 0);
  EXPECT_EQ(r.bool_grades, 0);
  EXPECT_NE(r.bool_radian, 0) << "Radian pressed";
  EXPECT_EQ(r.distance_angle, 20);
  EXPECT_EQ(r.angle_fleche, 18);
}

// A distance and an arrow angle typed into their boxes are applied at
// once, as the wheel's changes are: the settings have them before OK.
TEST_F(DialogueDesAngles, TypedMeasuresAreApplied) {
  TRec_indiquer_angle& r = ppr.Rec_indiquer_angle;
  r.distance_angle = 20;
  r.angle_fleche = 18;
  TRec_indiquer_angle pendant{};
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    SetWindowTextA(GetDlgItem(dlg, 200), "35");
    SetWindowTextA(GetDlgItem(dlg, 201), "40");
    platform::run_until_idle();
    pendant = r;
    commande(dlg, IDCANCEL);
  }));
  Ouvrir_les_angles(nullptr);
  EXPECT_EQ(pendant.distance_angle, 35);
  EXPECT_EQ(pendant.angle_fleche, 40);
}

}  // namespace
