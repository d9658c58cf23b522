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
#include "framework/window_list.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "dialogue_outil_fixture.h"

namespace {

// Starts each test from a known rotation record, about Z in steps of 15, so the dialog's clicks
// must visibly replace both choices. The scripted steps act on the open dialog, then OK closes it
// and the record is compared.
class DialogueRotation : public DialogueOutilTest<Trec_rotation> {
 protected:
  DialogueRotation() : DialogueOutilTest(ppr.Rec_rotation, "rotationdlg") {}
  void SetUp() override {
    // Must run first: the base saves the record here, before the lines below overwrite it, and
    // restores that copy in TearDown.
    DialogueOutilTest::SetUp();
    ppr.Rec_rotation = Trec_rotation{};
    ppr.Rec_rotation.sur_z = -1;
    ppr.Rec_rotation.pas_15 = -1;
    ppr.Rec_rotation.perspective = 10;
  }
};

}  // namespace

TEST_F(DialogueRotation, TheAngleGroupFollowsTheAxisAndTheAnimationToggles) {
  TRotatDialog d(nullptr);
  // Answers are queued before Execdialog and used in order: these clicks, then OK. One left over
  // fails TearDown.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_FALSE(visible(dlg, 802)) << "no perspective about Z";
    EXPECT_FALSE(visible(dlg, 120));
    cliquer(dlg, 101);  // about X
    EXPECT_TRUE(visible(dlg, 802));
    EXPECT_TRUE(visible(dlg, 120));
    // The same command starts and stops the animation, so the caption and mon_timer are checked
    // after each press.
    SendMessageA(dlg, WM_COMMAND, 1000, 0);
    char texte[32] = {};
    GetWindowTextA(GetDlgItem(dlg, 1000), texte, 31);
    EXPECT_STREQ(texte, "Stop");
    EXPECT_TRUE(d.mon_timer);
    // Called directly, so the check does not depend on a timer message arriving.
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
  // Switches count as set when nonzero, hence the comparisons with 0 rather than with -1.
  EXPECT_NE(ppr.Rec_rotation.sur_x, 0);
  EXPECT_EQ(ppr.Rec_rotation.sur_z, 0);
  EXPECT_NE(ppr.Rec_rotation.pas_5, 0);
  EXPECT_EQ(ppr.Rec_rotation.pas_15, 0);
  EXPECT_EQ(ppr.Rec_rotation.perspective, 10);
}
