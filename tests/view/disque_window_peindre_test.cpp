// The renderers of the drawing window paint one small scene: an A4 sheet on
// the outside colour, the grid, a vertical, a horizontal and an angular
// guide, a square and a selected ellipse (tests/data/view/disque_*.png).

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/interpolation.h"  // IN_Between_longint_RGB

#include "foundation/u_two_trans.h"      // Get_Cpu_Count, nombre_de_coeur_impose
#include "platform/system/sysinfo.h"      // other_running_tasks
#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"
#include "model/tforme_dessin.h"
#include "view/calques_en_bandes.h"  // fond_arc_en_ciel_du_rendu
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

// The window's paint draws into its buffer (a memory DC): with progressive
// display on (which the window turns on by itself after a paint over a
// second) the GDI+ layers are still painted in bands, and give the same
// pixels as without it.
TEST_F(Peinture, GdiPlusPaintsInBandsWithProgressiveDisplayToo) {
  processeurs(4);
  test_support::Toile direct(kL, kH);
  fenetre->Peindre_la_vue(direct.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
  EXPECT_EQ(bandes_de_la_derniere_peinture, 4);
  trec_pref.bool_radio_Affichage_progressif = -1;
  test_support::Toile progressive(kL, kH);
  fenetre->Peindre_la_vue(progressive.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
  trec_pref.bool_radio_Affichage_progressif = 0;
  EXPECT_EQ(bandes_de_la_derniere_peinture, 4);
  EXPECT_EQ(direct.pixels(), progressive.pixels());
}

// With no count imposed, a GDI+ paint takes a band per processor the other
// tasks leave free, never fewer than half: with every processor kept busy
// it takes half of them, and the picture is the one band's.
TEST_F(Peinture, GdiPlusBandsLeaveTheBusyProcessorsWithTheOneBandPixels) {
  nombre_de_coeur_impose = 0;
  const std::int32_t p = Get_Cpu_Count();
  if (p < 2) GTEST_SKIP() << "one processor: one band whatever the load";
  trec_pref.bool_check_utilisation_monocoeur = -1;
  test_support::Toile une(kL, kH);
  fenetre->Peindre_la_vue(une.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
  ASSERT_EQ(bandes_de_la_derniere_peinture, 1);

  trec_pref.bool_check_utilisation_monocoeur = 0;
  ASSERT_GE(platform::other_running_tasks(), 0);
  std::atomic<bool> fin{false};
  std::vector<std::thread> occupes;
  for (std::int32_t i = 0; i < p; ++i)
    occupes.emplace_back([&fin] {
      while (!fin.load(std::memory_order_relaxed)) {
      }
    });
  // The busy threads are counted once they run (each takes a processor).
  while (platform::other_running_tasks() < p) std::this_thread::yield();
  test_support::Toile bandes(kL, kH);
  fenetre->Peindre_la_vue(bandes.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
  const std::int32_t n = bandes_de_la_derniere_peinture;
  fin = true;
  for (auto& t : occupes) t.join();
  EXPECT_EQ(n, (p + 1) / 2);
  EXPECT_EQ(une.pixels(), bandes.pixels());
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

// A curved path whose width grows along it (its stamps in the own
// renderer), past the page's right edge and seen with the view moved there:
// each renderer draws it where the view shows it.
TEST_F(Peinture, AGrowingCurvedStrokeIsDrawnWhereAMovedViewShowsIt) {
  constexpr COLORREF kVert = RGB(0, 160, 0);
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  auto* f = new Tforme_dessin(15000, 4500);
  f->elements->add_ligne(3000, 0);
  f->elements->add_spline(3000, 1500);
  f->elements->add_spline(1500, 1500);
  f->epaisseur = 150;
  f->epaisseur_went = 450;
  f->couleur_pinceau = f->brush1.lbColor = kVert;
  f->pen_terminated_style = 2;
  f->calcul();
  c->metalist::insert(f);
  c->vide_selection();
  fenetre->wmsg.origine.x += 200;  // 15000 twips to the right
  for (const TRendu r : {TRendu::gdiplus, TRendu::propre}) {
    SCOPED_TRACE(int(r));
    test_support::Toile toile(kL, kH);
    fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, r);
    int verts = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kL; ++x) verts += toile.at(x, y) == kVert;
    EXPECT_GT(verts, 100);
  }
}

bool rougeatre(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) + 40 < GetRValue(c); }

// The own renderer rings the selection with a red-to-white halo (the
// control-point size deep, here 8 window pixels), except round a single
// straight segment, whose end points are its marks.
TEST_F(Peinture, OwnRendererHaloesTheSelectionButNotASingleSegment) {
  trec_pref.bool_check_utilisation_monocoeur = -1;
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  {
    test_support::Toile toile(kL, kH);
    fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
    // The selected ellipse spans x 76.7.. (5000 twips), rows 130..177.
    EXPECT_TRUE(rougeatre(toile.at(74, 170))) << std::hex << toile.at(74, 170);
    EXPECT_EQ(toile.at(64, 170), RGB(255, 255, 255));  // past the halo: the sheet
    EXPECT_EQ(fenetre->rect_recadre_ces_elements.left, c->last_selection()->rect.left);
    EXPECT_EQ(fenetre->rect_recadre_ces_elements.bottom, c->last_selection()->rect.bottom);
  }
  c->vide_selection();
  auto* d = new Tforme_dessin(7000, 3000);  // pixels (103, 50) to (143, 50)
  d->elements->add_ligne(3000, 0);
  d->calcul();
  d->couleur_pinceau = RGB(0, 0, 0);
  c->metalist::insert(d);
  c->select_dernier();
  test_support::Toile toile(kL, kH);
  fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  for (const auto& [x, y] : {std::pair{97, 50}, std::pair{120, 47}, std::pair{120, 53}})
    EXPECT_FALSE(rougeatre(toile.at(x, y))) << x << "," << y << " " << std::hex << toile.at(x, y);
}

// With the band strip on, each band marks its rows at the left edge in its
// own hue: with two bands, red on top and cyan below.
TEST_F(Peinture, OwnRendererBandsMarkTheirRowsWithTheirHue) {
  processeurs(2);
  fond_arc_en_ciel_du_rendu = true;
  test_support::Toile toile(kL, kH);
  fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  fond_arc_en_ciel_du_rendu = false;
  EXPECT_EQ(bandes_de_la_derniere_peinture, 2);
  EXPECT_EQ(toile.at(3, 4), RGB(255, 0, 0));
  EXPECT_EQ(toile.at(3, kH - 4), RGB(0, 255, 255));
  EXPECT_EQ(toile.at(12, kH - 4), RGB(128, 128, 128));  // the strip is ten pixels wide
}

// While the crop button is down, the crop frame shows as eleven rectangles
// 10 twips apart, green outside to white 100 twips in; the origin marker
// shows in the own renderer too.
TEST_F(Peinture, OwnRendererShowsTheCropFramesAndTheOriginMarker) {
  trec_pref.bool_check_utilisation_monocoeur = -1;
  anti_aliasing_quadruple = false;
  fenetre->wmsg.zoom_coef = 10;  // 1.5 twips a pixel
  fenetre->wmsg.origine = TPoint{0, 0};
  fenetre->Button_recadrage_is_selected = -1;
  fenetre->position_recadrage = TRect{30, 30, 300, 300};  // pixels 20..200
  test_support::Toile toile(kL, kH);
  fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  EXPECT_EQ(toile.at(20, 60), RGB(0, 255, 0));                          // k = 0
  EXPECT_EQ(toile.at(53, 70), IN_Between_longint_RGB(RGB(0, 255, 0), RGB(255, 255, 255), 50, 100));  // k = 50
  EXPECT_EQ(toile.at(80, 100), IN_Between_longint_RGB(RGB(0, 255, 0), RGB(255, 255, 255), 90, 100));  // k = 90

  fenetre->Button_recadrage_is_selected = 0;
  trec_pref.symbole_dessin_origine = trec_pref.bool_check_Afficher_le_symbole_origine = -1;
  fenetre->wmsg.dec_origine = TPoint{150, 150};  // pixel (100, 100)
  test_support::Toile origine(kL, kH);
  fenetre->Peindre_la_vue(origine.dc(), TRect{0, 0, kL, kH}, TRendu::propre);
  anti_aliasing_quadruple = true;
  EXPECT_EQ(origine.at(100, 120), RGB(255, 128, 128));  // on its vertical arm
  EXPECT_EQ(origine.at(120, 100), RGB(255, 128, 128));  // on its horizontal arm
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
