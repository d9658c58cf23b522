// The light dialog on three selected squares: the kind of rays shows or
// hides the distance, a change goes into every shape with one undo step,
// the animation turns every shape by 5 degrees and stops on another
// drawing, and nothing is applied without a selection.

#include <gtest/gtest.h>

#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/diallumiere.h"
#include "foundation/uregedit.h"
#include "model/tool_defaults.h"

namespace attributs {
namespace {

class Lumiere : public DialoguesAttributs {
 protected:
  // The base fixture is set up first; the light defaults in ppr are shared by the whole program,
  // so they are saved before being replaced with a known record: oblique rays, rectangular, length
  // 300.
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_lumiere;
    ppr.Rec_lumiere = TRec_lumiere{};
    ppr.Rec_lumiere.oblique = -1;
    ppr.Rec_lumiere.rectangulaire = -1;
    ppr.Rec_lumiere.longeur = 300;
  }
  void TearDown() override {
    // Command 509 toggles the dialog, so it is sent only while the dialog is open; otherwise it
    // would open one during teardown.
    if (Dialogue_d_attribut_ouvert(509)) commande(509);
    pomper();
    DialoguesAttributs::TearDown();
    ppr.Rec_lumiere = avant_;
  }
  HWND ouvrir() {
    commande(509);
    return dialogue_lumiere != nullptr ? dialogue_lumiere->hwindow : nullptr;
  }
  void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  TRec_lumiere avant_;
};

TEST_F(Lumiere, BinaryRaysHideTheDistanceAndEveryShapeTakesTheLight) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la lumi\u00e8re", 0), 1);
  // Counted after opening, so only the steps recorded by the clicks below are compared.
  const std::int32_t n = etapes();
  cliquer(d, 100);  // a box's command toggles it, as a click does
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 106)));
  cliquer(d, 102);
  EXPECT_TRUE(dialogue_lumiere->radio_binaire->GetCheck());
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 106)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 110)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_lumiere.activer, 0) << i;
    EXPECT_NE(forme(i).rec_lumiere.binaire, 0) << i;
    // The defaults start with oblique at -1, so 0 here shows that choosing binary rays cleared the
    // other kind in the shapes too.
    EXPECT_EQ(forme(i).rec_lumiere.oblique, 0) << i;
  }
  // Two clicks, on 100 and then 102, record one step each, however many shapes they change.
  EXPECT_EQ(etapes(), n + 2);
  EXPECT_NE(derniere_etape().find("La lumi\u00e8re"), std::string::npos) << derniere_etape();
  cliquer(d, 104);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 106)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 110)));
}

TEST_F(Lumiere, AnimationTurnsEveryShapeAndStopsOnAnotherDrawing) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  cliquer(d, 100);
  // Distinct angles 0, 10 and 20 must become 5, 15 and 25: each shape turns from its own angle
  // instead of taking a common one.
  for (int i = 0; i < 3; ++i) forme(i).rec_lumiere.angle = 10 * i;
  cliquer(d, 1001);
  ASSERT_TRUE(dialogue_lumiere->self_timer_lancer);
  // Sending the timer message directly runs one tick without waiting for the clock.
  SendMessageA(d, WM_TIMER, 100, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_lumiere.angle, 10 * i + 5) << i;
  EXPECT_EQ(dialogue_lumiere->angle->angle, actif().formindex(0)->rec_lumiere.angle) << "the first in the selection";
  // The old drawing's pointer is kept because it still holds the three squares; it must be back in
  // place before the final checks and the teardown.
  tcol_plan* ancien = fenetre_->wmsg.col_dessin;
  fenetre_->wmsg.col_dessin = new tcol_plan();
  SendMessageA(d, WM_TIMER, 100, 0);
  EXPECT_FALSE(dialogue_lumiere->self_timer_lancer);
  EXPECT_EQ(texte(d, 1001), "Animation");
  delete fenetre_->wmsg.col_dessin;
  fenetre_->wmsg.col_dessin = ancien;
  // Still one tick's worth of turning: the tick that found another drawing stopped the animation
  // without moving these shapes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_lumiere.angle, 10 * i + 5) << i;
}

TEST_F(Lumiere, WithoutSelectionNothingIsAppliedOrRecorded) {
  // The squares stay in the drawing, merely unselected, so their records can still be checked at
  // the end.
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t n = etapes();
  cliquer(d, 100);
  cliquer(d, 1000);
  EXPECT_EQ(etapes(), n);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_lumiere.activer, 0) << i;
}

}  // namespace
}  // namespace attributs
