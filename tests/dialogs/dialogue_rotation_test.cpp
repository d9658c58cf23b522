// The rotation dialog driven headlessly: the angle group follows the axis,
// the animation button starts and stops its timer, and OK keeps the record.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/dialogue_rotation.h"
#include "dialogs/dialogues_outils_fwd.h"
#include "framework/wcontrol.h"
#include "model/tool_defaults.h"
#include "platform/system/registry.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

class DialogueRotation : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TApp_zizire>();
    avant_ = ppr.Rec_rotation;
    ppr.Rec_rotation = Trec_rotation{};
    ppr.Rec_rotation.sur_z = -1;
    ppr.Rec_rotation.pas_15 = -1;
    ppr.Rec_rotation.perspective = 10;
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    ppr.Rec_rotation = avant_;
    platform::registry_reset();
  }
  static void cliquer(HWND dlg, int id) {
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }
  static bool visible(HWND dlg, int id) { return IsWindowVisible(GetDlgItem(dlg, id)) != FALSE; }
  test_support::ScopedSettingsDirs dirs_{"rotationdlg"};
  std::unique_ptr<TApp_zizire> app_;
  Trec_rotation avant_;
};

}  // namespace

TEST_F(DialogueRotation, TheAngleGroupFollowsTheAxisAndTheAnimationToggles) {
  TRotatDialog d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_FALSE(visible(dlg, 802)) << "no perspective about Z";
    EXPECT_FALSE(visible(dlg, 120));
    cliquer(dlg, 101);  // about X
    EXPECT_TRUE(visible(dlg, 802));
    EXPECT_TRUE(visible(dlg, 120));
    SendMessageA(dlg, WM_COMMAND, 1000, 0);
    char texte[32] = {};
    GetWindowTextA(GetDlgItem(dlg, 1000), texte, 31);
    EXPECT_STREQ(texte, "Stop");
    EXPECT_TRUE(d.mon_timer);
    d.Tic();  // without a drawing the tick does nothing
    EXPECT_EQ(d.position, 0);
    SendMessageA(dlg, WM_COMMAND, 1000, 0);
    GetWindowTextA(GetDlgItem(dlg, 1000), texte, 31);
    EXPECT_STREQ(texte, "Animation");
    EXPECT_FALSE(d.mon_timer);
    cliquer(dlg, 110);  // steps of 5
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  EXPECT_NE(ppr.Rec_rotation.sur_x, 0);
  EXPECT_EQ(ppr.Rec_rotation.sur_z, 0);
  EXPECT_NE(ppr.Rec_rotation.pas_5, 0);
  EXPECT_EQ(ppr.Rec_rotation.pas_15, 0);
  EXPECT_EQ(ppr.Rec_rotation.perspective, 10);
}
