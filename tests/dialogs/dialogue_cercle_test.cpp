// The oval tool's dialog "Cercle" driven headlessly: the edits each figure
// enables, the remembered figure, the caption of "Nucléaire" and the record
// it gives back on OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dialogs/dialogue_cercle.h"
#include "dialogs/dialogues_outils_fwd.h"
#include "dialogs/d_cercle.h"
#include "dialogs/revolution.h"
#include "model/tformedk.h"
#include "platform/win/resources.h"  // string_table_text
#include "foundation/uregedit.h"
#include "framework/help_pages.h"  // Curseur_du_programme
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/tool_defaults.h"
#include "platform/base/surface.h"
#include "platform/system/registry.h"
#include "platform/win/controls.h"  // BM_CLICK
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "dialogue_outil_fixture.h"

namespace {

class DialogueCercle : public DialogueOutilTest<Trec_Cercle> {
 protected:
  DialogueCercle() : DialogueOutilTest(ppr.Rec_Cercle, "cercledlg") {}
  void SetUp() override {
    DialogueOutilTest::SetUp();
    ppr.Rec_Cercle = Trec_Cercle{};
    ppr.Rec_Cercle.quart = -1;
    ppr.Rec_Cercle.nb_circonvolution = ppr.Rec_Cercle.nb_branche = 3;
    ppr.Rec_Cercle.nb_division = 1;
    ppr.Rec_Cercle.DM_scroll_hori = {0, 180, 90};
    ppr.Rec_Cercle.DM_scroll_verti = {0, 180, 90};
    ppr.Rec_Cercle.DM_scroll_phong = {0, 100, 20};
    ppr.Rec_Cercle.origine_nord = -1;
  }
};

}  // namespace

TEST_F(DialogueCercle, EachFigureEnablesItsOwnControls) {
  Tcercle_Dialog d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_FALSE(actif(dlg, 105));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, 300))) << "the origins belong to the four quarters";
    char texte[32] = {};
    GetWindowTextA(GetDlgItem(dlg, 112), texte, 31);
    EXPECT_STREQ(texte, "90°");
    cliquer(dlg, 104);  // the cone: its subdivisions
    EXPECT_TRUE(actif(dlg, 105));
    d.edit_nb_branche->Set_num_value(7, false, -1);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, 300)));
    cliquer(dlg, 101);  // the circle: its options, remembered as 1
    EXPECT_TRUE(actif(dlg, 201));
    EXPECT_FALSE(actif(dlg, 204)) << "the spline needs the ORTF style";
    cliquer(dlg, 202);
    EXPECT_TRUE(actif(dlg, 204));
    cliquer(dlg, 1001);  // the half circle is not remembered
    d.edit_nb_division->Set_num_value(3, false, -1);
    GetWindowTextA(GetDlgItem(dlg, 118), texte, 31);
    EXPECT_STREQ(texte, "Nucléaire");
    d.edit_nb_division->Set_num_value(4, false, -1);
    GetWindowTextA(GetDlgItem(dlg, 118), texte, 31);
    EXPECT_STREQ(texte, "Division");
    cliquer(dlg, 107);  // the spiral
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Paramétrage du dialogue cercle", -1), 1);
  EXPECT_NE(ppr.Rec_Cercle.spirale, 0);
  EXPECT_EQ(ppr.Rec_Cercle.quart, 0);
  EXPECT_NE(ppr.Rec_Cercle.avec_ortf, 0);
  EXPECT_EQ(ppr.Rec_Cercle.nb_division, 4);
  EXPECT_EQ(ppr.Rec_Cercle.nb_branche, 7) << "the cone's subdivisions typed in 105";
}

// Every control that carries a help bubble (OK, Annuler and Aide included)
// finds its text in the string table: the circle figures, the surface of
// revolution, the Phong and the moon editors.
TEST_F(DialogueCercle, EveryBubbleOfTheCircleDialogsHasItsText) {
  Tcercle_Dialog cercle(nullptr);
  T_revolution_Dialog revolution(nullptr);
  tformedk_demisphere sphere(50, 50, 40, 30, 30, 10, false, false, false, false, false, true, 0);
  tformedk_evolution_lune astre(0, 0, 100, 90, 0, 10);
  TD_Phong_edit phong(nullptr, &sphere, nullptr);
  TD_Lune_Reglage lune(nullptr, &astre);
  const struct {
    TWinbase* dialogue;
    int bulles;  // controls with a bubble
  } cas[] = {{&cercle, 23}, {&revolution, 13}, {&phong, 3}, {&lune, 12}};  // the moon: its 9 and "Ok", "Annuler", "Aide..."
  for (const auto& c : cas) {
    int bulles = 0;
    for (int i = 0; i < c.dialogue->childlist->Count(); ++i) {
      auto* controle = dynamic_cast<Tcontrol*>(c.dialogue->childlist->Items(i));
      if (controle == nullptr || controle->son_help == 0) continue;
      if (controle->son_help == 6036) continue;  // the colour buttons' shared text
      ++bulles;
      const std::string texte = platform::string_table_text(UINT(controle->son_help));
      EXPECT_FALSE(texte.empty() || texte[0] == '#') << controle->identifiant << ": " << controle->son_help;
    }
    EXPECT_EQ(bulles, c.bulles);
  }
  EXPECT_NE(platform::string_table_text(UINT(cercle.radio_flood_fill->son_help)).find("Floodfill"), std::string::npos);
}

// The golden sign (the symbol face's "j" at (128, 18)) is seen on the
// dialog as shown, children composed over its face: blue, then red once
// "&D'or" is ticked.
TEST_F(DialogueCercle, TheGoldenSignShowsAndTurnsRed) {
  auto pixels = [](HWND dlg, COLORREF couleur) {
    platform::Surface s;
    if (!platform::read_window_pixels(dlg, s)) return -1;
    int n = 0;
    for (int y = 18; y < std::min(s.height, 50); ++y)
      for (int x = 128; x < std::min(s.width, 150); ++x) n += s.get(x, y) == platform::pixel_from_colorref(couleur);
    return n;
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_GT(pixels(dlg, RGB(0, 0, 255)), 5) << "blue";
    EXPECT_EQ(pixels(dlg, RGB(255, 0, 0)), 0);
    SendMessageA(GetDlgItem(dlg, 136), BM_CLICK, 0, 0);
    platform::run_until_idle();
    EXPECT_GT(pixels(dlg, RGB(255, 0, 0)), 5) << "red with the golden ellipse";
    EXPECT_EQ(pixels(dlg, RGB(0, 0, 255)), 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_cercle(nullptr);
}

TEST_F(DialogueCercle, CancelLeavesTheRecord) {
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) { cliquer(dlg, 110); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_cercle(nullptr);
  EXPECT_NE(ppr.Rec_Cercle.quart, 0);
  EXPECT_EQ(ppr.Rec_Cercle.demi_sphere, 0);
}

// The surface colour button shows the paint cursor and keeps the colour
// chosen on it as the surface's.
TEST_F(DialogueCercle, RevolutionColourButtonTakesTheColour) {
  const COLORREF avant = couleur_de_revolution;
  T_revolution_Dialog d(nullptr);
  EXPECT_EQ(d.color_revolution->Get_Cursor(), Curseur_du_programme("PEINTURE"));
  TMessage m{};
  m.LParam = LPARAM(RGB(12, 34, 56));
  d.color_revolution->WMSet_Painture_Control(m);
  EXPECT_EQ(couleur_de_revolution, RGB(12, 34, 56));
  EXPECT_EQ(d.color_revolution->get_color(), RGB(12, 34, 56));
  couleur_de_revolution = avant;
}
