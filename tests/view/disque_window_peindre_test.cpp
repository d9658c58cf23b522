// The renderers of the drawing window paint one small scene: an A4 sheet on
// the outside colour, the grid, a vertical, a horizontal and an angular
// guide, a square and a selected ellipse (tests/data/view/disque_*.png).

#include <gtest/gtest.h>

#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "view/disque_window_base_globals.h"
#include "view/disque_window_fixture.h"

namespace {

class Peinture : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    peinture_progressive = 0;
    // A slow paint under the sanitizers must not switch to progressive display.
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    scene();
  }
  static constexpr int kL = 190, kH = 250;
};

TEST_F(Peinture, GdiPaintsSheetGridGuidesAndShapes) {
  test_support::Toile toile(kL, kH);
  fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::gdi);
  EXPECT_EQ(toile.at(3, 3), RGB(128, 128, 128));      // outside the page
  EXPECT_EQ(toile.at(12, 200), RGB(255, 255, 255));   // the sheet
  EXPECT_EQ(toile.at(35, 50), RGB(60, 90, 220));  // inside the square
  EXPECT_EQ(fenetre->wmsg.col_dessin->count_sel(), 1);
  EXPECT_EQ(toile.at(10 + 3000 / 75, 230), RGB(0, 0, 255));  // the vertical guide (COLORREF 0xFF0000)
  test_support::expect_golden(toile.surface(), "view/disque_gdi");
}

}  // namespace
