// The line tool's dialog "Symbole des lignes" driven headlessly: the modes
// that exclude one another, the controls each mode shows, the direction
// buttons, and the record it gives back on OK only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/cadre_button.h"
#include "framework/help_bubble.h"  // TW_Help_box
#include "dialogs/dialogue_lignes.h"
#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"
#include "framework/wcontrol.h"
#include "model/tool_defaults.h"
#include "platform/system/registry.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "dialogue_outil_fixture.h"

namespace {

using D = Tligne_symbole_Dialog;

class DialogueLignes : public DialogueOutilTest<Trec_Ligne_Symbole> {
 protected:
  DialogueLignes() : DialogueOutilTest(ppr.Rec_Ligne_Symbole, "lignesdlg") {}
  void SetUp() override {
    DialogueOutilTest::SetUp();
    init_rec_Ligne_Symbole();
  }
};

}  // namespace

TEST_F(DialogueLignes, ModesExcludeOneAnotherAndShowTheirControls) {
  D d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    // At start: plain line mode; placement's controls hidden.
    EXPECT_TRUE(d.mode_ligne->GetCheck());
    EXPECT_FALSE(visible(dlg, 610));
    EXPECT_FALSE(actif(dlg, 604));
    // A connector kind while in line mode switches to connector mode.
    cliquer(dlg, 303);
    EXPECT_TRUE(d.connecteur->GetCheck());
    EXPECT_FALSE(d.mode_ligne->GetCheck());
    EXPECT_FALSE(actif(dlg, 101));
    // Placement mode shows the direction and the length.
    cliquer(dlg, 600);
    EXPECT_TRUE(d.placement->GetCheck());
    EXPECT_FALSE(d.connecteur->GetCheck());
    EXPECT_TRUE(visible(dlg, 610));
    EXPECT_TRUE(actif(dlg, 604));
    commande(dlg, 612);
    commande(dlg, 701);
    EXPECT_EQ(d.direction->angle, 95);
    // "Linéaire" unchecks "Radial" and greys every mode; unchecking restores them.
    cliquer(dlg, 1000);
    cliquer(dlg, 1003);
    EXPECT_FALSE(d.radial->GetCheck());
    EXPECT_TRUE(d.lineaire->GetCheck());
    for (int id : {100, 101, 200, 400, 600, 500, 510, 520}) EXPECT_FALSE(actif(dlg, id)) << id;
    EXPECT_TRUE(visible(dlg, 1001));
    cliquer(dlg, 1003);
    EXPECT_TRUE(actif(dlg, 600));
    EXPECT_FALSE(visible(dlg, 1001));
    EXPECT_FALSE(actif(dlg, 101)) << "the symbol switch comes back only in line mode";
    // The symbols need line mode and the symbol switch.
    cliquer(dlg, 100);
    EXPECT_FALSE(d.placement->GetCheck());
    EXPECT_FALSE(actif(dlg, 102));
    cliquer(dlg, 101);
    EXPECT_TRUE(actif(dlg, 102));
    EXPECT_FALSE(actif(dlg, 400)) << "no logometer with a symbol";
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  const Trec_Ligne_Symbole& o = ppr.Rec_Ligne_Symbole;
  EXPECT_NE(o.bool_ligne_et_symbole, 0);
  EXPECT_NE(o.enable_symbole, 0);
  EXPECT_EQ(o.bool_placement, 0);
  EXPECT_EQ(o.place_angle, 95);
  EXPECT_NE(o.radio_oblique, 0);
  EXPECT_EQ(o.nb_marche, 12);
  EXPECT_EQ(o.place_edit_longeur, 500);
}

TEST_F(DialogueLignes, CancelKeepsTheRecordAndTheLogometerFollowsThePreference) {
  RegWritePrivateProfileString("Préférence", "Logomètre", "Oui");
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    cliquer(dlg, 500);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_ligne(nullptr);
  EXPECT_EQ(ppr.Rec_Ligne_Symbole.bool_avec_des_escalier, 0);
  EXPECT_NE(ppr.Rec_Ligne_Symbole.check_afficher_logometre, 0) << "read from the preference";
  // OK keeps the box's state in the preference.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    cliquer(dlg, 400);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Affiche_Dialogue_ligne(nullptr);
  char texte[16] = {};
  RegGetPrivateProfileString("Préférence", "Logomètre", "", texte, 15);
  EXPECT_STREQ(texte, "Non");
}

// Every control that offers help shows its own text under the dialog's
// "Ligne" title: asked with the title bar's "?" and a click on the control,
// as a user asks it.
TEST_F(DialogueLignes, EachControlsHelpBubbleHasItsText) {
  D d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    auto bulle_de = [&](int id) -> std::string {
      SendMessageA(dlg, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
      platform::run_until_idle();
      RECT r;
      GetWindowRect(GetDlgItem(dlg, id), &r);
      const int avant = Window_list->Count();
      platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      platform::run_until_idle();
      if (Window_list->Count() != avant + 1) return "no bubble";
      auto* b = dynamic_cast<TW_Help_box*>(Window_list->Last());
      if (b == nullptr) return "no bubble";
      const std::string titre = b->Tab_pc[0], texte = b->Tab_pc[1];
      DestroyWindow(b->hwindow);
      platform::run_until_idle();
      return titre + "|" + (texte.empty() ? "" : "text");
    };
    // Each mode shows its controls first.
    const std::pair<int, std::vector<int>> modes[] = {
        {101, {100, 101, 102, 103, 104, 105, 106}},
        {200, {200, 301, 302, 305, 303, 304}},
        {500, {500}},
        {600, {600, 620, 621, 602}},
    };
    for (const auto& [mode, ids] : modes) {
      if (mode == 101) cliquer(dlg, 100);
      cliquer(dlg, mode);
      for (int id : ids) EXPECT_EQ(bulle_de(id), "Ligne|text") << id;
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
}
