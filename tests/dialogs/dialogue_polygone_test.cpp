// The star tool's dialog "Polygones" driven headlessly: the polygon buttons
// set the kind and the branches, tenths of a degree scale the angle, and
// the kind and numbers reach the settings at once.

#include <gtest/gtest.h>

#include <memory>

#include "model/dialogue_etoile.h"
#include "dialogs/dialogue_polygone.h"
#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"
#include "framework/help_bubble.h"  // TW_Help_box
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/tool_defaults.h"
#include "platform/base/surface.h"
#include "platform/system/registry.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "dialogue_outil_fixture.h"

namespace {

class DialoguePolygone : public DialogueOutilTest<TRec_Star> {
 protected:
  DialoguePolygone() : DialogueOutilTest(ppr.Rec_Star, "polygonedlg") {}
  void SetUp() override {
    DialogueOutilTest::SetUp();
    ppr.Rec_Star = TRec_Star{};
    init_regedit_Star();
  }
};

}  // namespace

TEST_F(DialoguePolygone, PolygonButtonsSetTheKindAndTheBranches) {
  TStar_Dialog d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    cliquer(dlg, 502);  // Hexagone
    EXPECT_EQ(d.P_nb_branche->Get_num_value(), 6);
    EXPECT_TRUE(d.pradio_polygone->GetCheck());
    EXPECT_FALSE(d.pradio_etoile->GetCheck());
    cliquer(dlg, 507);  // the Star of David
    EXPECT_EQ(d.P_nb_branche->Get_num_value(), 12);
    EXPECT_TRUE(d.pradio_etoile->GetCheck());
    // Tenths of a degree: 45 becomes 450 and the buttons say so.
    SendMessageA(dlg, WM_COMMAND, 302, 0);
    cliquer(dlg, 1000);
    EXPECT_EQ(d.P_angle->Get_num_value(), 450);
    char texte[16] = {};
    GetWindowTextA(GetDlgItem(dlg, 302), texte, 15);
    EXPECT_STREQ(texte, "450");
    // Quarters hide the inner circle and show "Orange".
    cliquer(dlg, 204);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, 210)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, 211)));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  EXPECT_EQ(ppr.Rec_Star.nb_branche, 12);
  EXPECT_EQ(ppr.Rec_Star.angle_depart, 450);
  EXPECT_NE(ppr.Rec_Star.quartier, 0);
  char mot[32] = {};
  RegGetPrivateProfileString("Zorid-draw", "interface dialog star", "", mot, 31);
  EXPECT_STREQ(mot, "quartier") << "written at the click";
}

// F1 on a start-angle button gives the angle edit's own help bubble.
TEST_F(DialoguePolygone, TheAngleButtonsShareTheAngleHelp) {
  auto bulle = [](HWND dlg, int id) -> std::string {
    const int avant = Window_list->Count();
    HWND c = GetDlgItem(dlg, id);
    HELPINFO hi{};
    hi.iContextType = HELPINFO_WINDOW;
    hi.iCtrlId = id;
    hi.hItemHandle = c;
    SendMessageA(c, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
    platform::run_until_idle();
    if (Window_list->Count() != avant + 1) return "no bubble";
    auto* b = dynamic_cast<TW_Help_box*>(Window_list->Last());
    if (b == nullptr) return "no bubble";
    const std::string titre = b->Tab_pc[0];
    DestroyWindow(b->hwindow);
    platform::run_until_idle();
    return titre;
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    const std::string angle = bulle(dlg, 102);
    ASSERT_NE(angle, "no bubble");
    for (int id = 300; id <= 304; ++id) EXPECT_EQ(bulle(dlg, id), angle) << id;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_polygone(nullptr);
}

// The dialog opens as the program's help dialogs do, centred on the
// screen, and draws its three group frames itself (blue sides).
TEST_F(DialoguePolygone, OpensCentredInItsOwnFrames) {
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    RECT r{};
    GetWindowRect(dlg, &r);
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    platform::run_until_idle();
    for (int id : {800, 801, 802}) {
      platform::Surface s;
      ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(dlg, id), s)) << id;
      EXPECT_EQ(platform::colorref_from_pixel(s.get(s.width - 1, s.height / 2)), COLORREF(0xFF0000)) << id;
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_polygone(nullptr);
}

TEST_F(DialoguePolygone, CancelLeavesTheRecord) {
  const std::int32_t n = ppr.Rec_Star.nb_branche;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) { cliquer(dlg, 501); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Affiche_Dialogue_polygone(nullptr);
  EXPECT_EQ(ppr.Rec_Star.nb_branche, n);
}

TEST_F(DialoguePolygone, TheKindAndNumbersComeBackAfterARestart) {
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    cliquer(dlg, 201);  // "Polygone": the kind is written at the click
    cliquer(dlg, 505);  // Ennéagone: 9 branches
    commande(dlg, 301);  // 30°
    SetWindowTextA(GetDlgItem(dlg, 101), "75");
    SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 101, 0);
    SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 100, 0);
    SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 102, 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Affiche_Dialogue_polygone(nullptr);
  // A new run: the record starts empty and is loaded from the settings.
  ppr.Rec_Star = TRec_Star{};
  init_regedit_Star();
  EXPECT_EQ(ppr.Rec_Star.nb_branche, 9);
  EXPECT_EQ(ppr.Rec_Star.cercle_int, 75);
  EXPECT_EQ(ppr.Rec_Star.angle_depart, 30);
  EXPECT_NE(ppr.Rec_Star.polygone, 0);
  EXPECT_NE(ppr.Rec_Star.enneagone, 0);
}
