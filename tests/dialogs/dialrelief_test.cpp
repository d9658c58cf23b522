// The relief dialog on three selected squares: "Roue de paon" and
// "Transition du chemin" exclude each other, "Multiples" starts its own
// stops, "||" spreads them, a typed light applies at once, a colour turns
// the relief on, and the animation turns only the current drawing.

#include <gtest/gtest.h>

#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/dialrelief.h"
#include "foundation/uregedit.h"
#include "framework/cadre_button.h"
#include "model/gradient_editor.h"
#include "model/index_color.h"
#include "model/tool_defaults.h"
#include "view/dialogues_palette_fwd.h"

namespace attributs {
namespace {

// Drives the relief dialog by commands, typed text and timer messages, then compares its controls
// with the rec_relief of each square. SetUp puts known settings in the shared ppr.Rec_Relief and
// an empty stop list in col_point_couleur_relief, both of which outlive a single test. Command 507
// opens and closes the dialog, so TearDown sends it only when the dialog is still open. The saved
// settings go back last, after the dialog and the base fixture are done, so nothing written while
// closing survives.
class Relief : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_Relief;
    ppr.Rec_Relief = Trec_Relief{};
    ppr.Rec_Relief.longeur = 50;
    ppr.Rec_Relief.lumiere = 120;
    ppr.Rec_Relief.edit_nombre_boucle = 1;
    // A fresh list for each test: stops left from an earlier one would upset the count of two that
    // "Multiples" is expected to start with.
    col_point_couleur_relief = std::make_unique<T_Col_point_couleur>();
  }
  void TearDown() override {
    if (Dialogue_d_attribut_ouvert(507)) commande(507);
    pomper();
    DialoguesAttributs::TearDown();
    ppr.Rec_Relief = avant_;
  }
  HWND ouvrir() {
    commande(507);
    return dialogue_relief != nullptr ? dialogue_relief->hwindow : nullptr;
  }
  void cliquer(HWND d, int id) {
    // The message is sent, so the dialog has handled it on return; pumping then delivers what it
    // may have posted.
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  Trec_Relief avant_;
};

TEST_F(Relief, OpensAsAToggleWithItsSettingAndReference) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le relief", 0), 1);
  EXPECT_EQ(dialogue_relief_ouvert, dialogue_relief);
  EXPECT_EQ(texte(d, 123), "Moire");
  commande(507);
  pomper();
  EXPECT_EQ(dialogue_relief, nullptr);
  EXPECT_EQ(dialogue_relief_ouvert, nullptr);
  // Read with the default 1, so the zero must really have been written.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le relief", 1), 0);
}

// A move is kept under the relief dialog's own keys, and the dialog opens
// there again, whatever other floating dialogs did meanwhile.
TEST_F(Relief, OpensAgainWhereItWasMovedToUnderItsOwnKeys) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  // The flags make Windows ignore the zero size and the null window order, so this is purely a
  // move.
  SetWindowPos(d, nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  pomper();
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Perpective_x", -1), 123);
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Perpective_y", -1), 77);
  // A decoy under another key: a dialog that took its place from there would open at 400 instead
  // of 123.
  RegWritePrivateProfileInt("Position", "WinBaseDerodez_x", 400);
  commande(507);
  pomper();
  d = ouvrir();
  ASSERT_NE(d, nullptr);
  RECT r{};
  GetWindowRect(d, &r);
  EXPECT_EQ(r.left, 123);
  EXPECT_EQ(r.top, 77);
}

TEST_F(Relief, WheelAndPathTransitionExcludeEachOther) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_relief->Check_enable->SetCheck(-1);
  // A box's command toggles it, as a click does.
  cliquer(d, 700);
  // The path transition was just switched on, so this click has something to clear. The second
  // click on 700 below tests the opposite direction.
  cliquer(d, 1100);
  EXPECT_FALSE(dialogue_relief->Check_transition_du_chemin->GetCheck());
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 101))) << "the wheel hides the dial";
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_relief.relief_Roue_de_paon, 0) << i;
    EXPECT_EQ(forme(i).rec_relief.Check_transition_du_chemin, 0) << i;
  }
  cliquer(d, 700);
  EXPECT_FALSE(dialogue_relief->Check_relief_Roue_de_paon->GetCheck());
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 101)));
}

TEST_F(Relief, MultiplesStartsTwoStopsAndSpreadingPlacesFour) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_relief->Check_enable->SetCheck(-1);
  cliquer(d, 501);
  ASSERT_EQ(col_point_couleur_relief->Count(), 2);
  EXPECT_EQ(col_point_couleur_relief->stop(0)->pos, 0);
  EXPECT_EQ(col_point_couleur_relief->stop(1)->pos, 1000);
  for (int i = 0; i < 3; ++i) {
    // Asserted, not just expected, because the next line reads through the pointer.
    ASSERT_NE(forme(i).rec_relief.col_relief, nullptr) << i;
    EXPECT_EQ(forme(i).rec_relief.col_relief->Count(), 2) << i;
  }
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 502))) << "spreading needs three stops";
  col_point_couleur_relief->insert(new T_index_color(100, 0x123456, true));
  col_point_couleur_relief->insert(new T_index_color(150, 0x654321, true));
  cliquer(d, 502);
  // Four stops leave three gaps of 1000 / 3 = 333.33. The third falls at 666.67 and must round to
  // 667, where cutting the fraction off would give 666.
  const int attendu[] = {0, 333, 667, 1000};
  ASSERT_EQ(col_point_couleur_relief->Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(col_point_couleur_relief->stop(i)->pos, attendu[i]) << i;
  // The shape's own list must show the new positions too, not just the dialog's.
  EXPECT_EQ(forme(0).rec_relief.col_relief->stop(1)->pos, 333);
}

TEST_F(Relief, TypedLightAndChosenColourTurnTheReliefOn) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(dialogue_relief->Check_enable->GetCheck());
  // Taken once the dialog is open, so a step recorded by the opening itself would not satisfy the
  // later comparison.
  const std::int32_t n = etapes();
  SetWindowTextA(GetDlgItem(d, 103), "150");
  pomper();
  EXPECT_TRUE(dialogue_relief->Check_enable->GetCheck());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_relief.activer, 0) << i;
    EXPECT_EQ(forme(i).rec_relief.lumiere, 150) << i;
  }
  EXPECT_GT(etapes(), n);
  EXPECT_NE(derniere_etape().find("Le relief"), std::string::npos) << derniere_etape();

  // Switches the relief off and applies that to the shapes, so the colour message below has to
  // turn it on by itself.
  dialogue_relief->Check_enable->SetCheck(0);
  cliquer(d, 1000);
  EXPECT_EQ(forme(0).rec_relief.activer, 0);
  // Stands in for the colour picker: wParam names the colour control and lParam carries a
  // COLORREF, whose low byte is red.
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(dialogue_relief->color->hwindow), 0x0000FF);
  pomper();
  EXPECT_TRUE(dialogue_relief->Check_enable->GetCheck());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_relief.color, 0x0000FFu) << i;
}

TEST_F(Relief, AnimationTurnsTheSelectionAndStopsOnCloseOrNewDrawing) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_relief->Check_enable->SetCheck(-1);
  cliquer(d, 1000);
  // One tick adds 5 degrees, so 355 reaches 360 and must wrap to 0.
  for (int i = 0; i < 3; ++i) forme(i).rec_relief.angle = 355;
  cliquer(d, 1001);
  ASSERT_TRUE(dialogue_relief->Self_timer_lancer);
  EXPECT_EQ(texte(d, 1001), "Stop");
  // The tick is sent by hand, so the test need not wait for the clock. Messages are not pumped
  // before the checks, which keeps a real tick from adding another 5 degrees.
  SendMessageA(d, WM_TIMER, 100, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_relief.angle, 0) << i;
  EXPECT_EQ(dialogue_relief->angle->angle, 0);
  // The user deselects one shape: it is no longer turned.
  actif().vide_selection();
  actif().Ajoute_un_index(1);
  SendMessageA(d, WM_TIMER, 100, 0);
  EXPECT_EQ(forme(0).rec_relief.angle, 0);
  // Shape 1 stood at 0 after the first tick and gains 5, while the deselected shape 0 stays at 0.
  EXPECT_EQ(forme(1).rec_relief.angle, 5);
  // A new drawing stops the animation without touching it.
  tcol_plan* ancien = fenetre_->wmsg.col_dessin;
  // An empty drawing takes the place of the fixture's. The old pointer is kept and put back right
  // after the delete, before messages are pumped again.
  fenetre_->wmsg.col_dessin = new tcol_plan();
  SendMessageA(d, WM_TIMER, 100, 0);
  EXPECT_FALSE(dialogue_relief->Self_timer_lancer);
  EXPECT_EQ(texte(d, 1001), "Animation");
  delete fenetre_->wmsg.col_dessin;
  fenetre_->wmsg.col_dessin = ancien;
  cliquer(d, 1001);
  EXPECT_TRUE(dialogue_relief->Self_timer_lancer);
  // Closes while the animation is running, having restarted it just above.
  commande(507);
  pomper();
  EXPECT_EQ(dialogue_relief, nullptr);
}

TEST_F(Relief, WithoutSelectionNothingIsAppliedOrRecorded) {
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t n = etapes();
  dialogue_relief->Check_enable->SetCheck(-1);
  cliquer(d, 1000);
  // Sent with no animation started and nothing selected: the tick must not record a step either.
  SendMessageA(d, WM_TIMER, 100, 0);
  EXPECT_EQ(etapes(), n);
  // The squares remain in the layer when deselected, so they can still be read here.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_relief.activer, 0) << i;
}

}  // namespace
}  // namespace attributs
