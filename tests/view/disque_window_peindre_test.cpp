// The renderers of the drawing window paint one small scene: an A4 sheet on
// the outside colour, the grid, a vertical, a horizontal and an angular
// guide, a square and a selected ellipse (tests/data/view/disque_*.png).

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"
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

TEST_F(Peinture, GdiPlusPaintsTheSameScene) {
  test_support::Toile toile(kL, kH);
  fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
  EXPECT_EQ(toile.at(35, 50), RGB(60, 90, 220));
  // Antialiased edges of the shapes, the angular guide and the selection only.
  test_support::expect_golden(toile.surface(), "view/disque_gdiplus", test_support::antialiased(40, 3, kL, kH));
}

TEST_F(Peinture, OwnRendererIsTheSameInOneBandAndInAll) {
  trec_pref.bool_check_utilisation_monocoeur = -1;
  test_support::Toile une(kL, kH);
  fenetre->Peindre_la_vue(une.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  EXPECT_EQ(bandes_de_la_derniere_peinture, 1);
  EXPECT_EQ(une.at(35, 50), RGB(60, 90, 220));
  // Blended edges round apart from the golden by a few levels.
  test_support::expect_golden(une.surface(), "view/disque_propre", test_support::antialiased(8, 2, kL, kH));

  processeurs(4);
  test_support::Toile toutes(kL, kH);
  fenetre->Peindre_la_vue(toutes.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  EXPECT_EQ(bandes_de_la_derniere_peinture, 4);
  const auto a = une.pixels(), b = toutes.pixels();
  int differents = 0, premier = -1;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      if (premier < 0) premier = int(i);
      ++differents;
    }
  EXPECT_EQ(differents, 0) << "first at x " << premier % kL << " y " << premier / kL;
  if (differents) test_support::expect_golden(toutes.surface(), "view/disque_propre_bandes");
}

TEST_F(Peinture, DispatcherFollowsTheRendererChoice) {
  // Without supersampling the own renderer copies its bitmap as it is.
  anti_aliasing_quadruple = false;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  test_support::Toile propre(kL, kH);
  fenetre->Peindre_la_vue(propre.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  anti_aliasing_quadruple = true;
  EXPECT_EQ(propre.at(35, 50), RGB(60, 90, 220));
  EXPECT_EQ(propre.at(3, 3), RGB(128, 128, 128));
}

// What the window shows is drawn, on the page or beyond it: a square well
// right of the page (a text line typed past its edge) seen in each renderer.
TEST_F(Peinture, AnElementBeyondThePageIsDrawnWhereTheViewShowsIt) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->metalist::insert(document::carre(15000, 3000, 1500, RGB(0, 160, 0)));
  c->vide_selection();
  fenetre->wmsg.origine.x += 200;  // 15000 twips to the right: the square at the left edge
  for (const TRendu r : {TRendu::gdi, TRendu::gdiplus, TRendu::propre}) {
    SCOPED_TRACE(int(r));
    test_support::Toile toile(kL, kH);
    fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, r);
    EXPECT_EQ(toile.at(20, 60), RGB(0, 160, 0));
  }
}

// A shape whose selection marks fail in the own renderer.
class Forme_qui_echoue : public tforme_tab {
 public:
  using tforme_tab::tforme_tab;
  void Zorid_dessine_point_controle(Tdbbitmap*, const TRect&, float) override { throw std::runtime_error("marques"); }
};

TEST_F(Peinture, AFailingSupersampledPaintHandsOverToGdiPlus) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->metalist::insert(document::carre<Forme_qui_echoue>(8000, 2000, 1000, RGB(0, 200, 0)));
  c->vide_selection();
  c->select_dernier();
  trec_pref.bool_radio_affichage_en_memoire = -1;
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  ASSERT_EQ(TDisque_window_base::rendu_choisi(), TRendu::propre);
  test_support::Toile toile(kL, kH);
  fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  EXPECT_EQ(TDisque_window_base::rendu_choisi(), TRendu::gdiplus);
  EXPECT_NE(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  EXPECT_EQ(trec_pref.bool_radio_affichage_en_memoire, 0);
}

}  // namespace
