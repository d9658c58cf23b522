// The overview window "Aperçus" over a real drawing window of the headless
// back end: its place stored and reset when off screen, zoom on an area of
// two clicks in the drawing window, fitting the drawing, and panning by
// dragging; and, on a real X display, a screenshot of it beside a drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/relation.h"  // coefficient_calibrer
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "platform/base/surface.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/aides_survol.h"
#include "view/apercus_window.h"
#include "view/outils_fixture.h"

namespace {

class Apercus : public vue::OutilsTest {
 protected:
  void SetUp() override {
    vue::OutilsTest::SetUp();
    choisir<TOutils>();
  }
  void TearDown() override {
    if (ApercusWindow != nullptr) placer_un_apercus(*fenetre);
    vue::OutilsTest::TearDown();
  }
  TApercusWindow* ouvrir() {
    if (ApercusWindow == nullptr) placer_un_apercus(*fenetre);
    return ApercusWindow;
  }
  // A press and release on one of the overview's buttons.
  static void presser(TApercusWindow* w, const TRect& r, bool droit = false) {
    TMessage m;
    m.LParam = LPARAM((((r.top + 2) & 0xFFFF) << 16) | ((r.left + 40) & 0xFFFF));
    if (droit) {
      w->WMRBUTTONUP(m);
      return;
    }
    w->WMLBUTTONDOWN(m);
    w->WMLBUTTONUP(m);
  }
  TRect client() {
    RECT r{0, 0, 0, 0};
    GetClientRect(hwnd(), &r);
    return TRect{r.left, r.top, r.right, r.bottom};
  }
  // Twips per device pixel at zoom 1.
  static double twips_par_pixel() { return 1440.0 / 96.0 * coefficient_calibrer; }
};

TEST_F(Apercus, StartPlaceFallsBackWhenStoredOffScreenOrNotPositive) {
  struct Cas {
    std::int32_t x, y;
    TPoint attendu;
  };
  // Screen 1280 x 1024, caption 20.
  const Cas cas[] = {
      {300, 200, {300, 200}}, {0, 200, {1040, 200}},    {-5, -5, {1040, 60}},
      {1077, 853, {1077, 853}}, {1078, 854, {1040, 60}},  // x + 20 + 183 above 1280; y + 170 reaching 1024
  };
  for (const Cas& c : cas) EXPECT_EQ(TApercusWindow::Position_de_depart(c.x, c.y, 1280, 1024, 20), c.attendu) << c.x;
}

TEST_F(Apercus, OpensAtTheStoredPlaceStoresItsMovesAndItsOpenState) {
  RegWritePrivateProfileInt("Config Tool", "Aperçus_x_", 310);
  RegWritePrivateProfileInt("Config Tool", "Aperçus_y_", 220);
  TApercusWindow* w = ouvrir();
  ASSERT_NE(w, nullptr);
  RECT r{0, 0, 0, 0};
  GetWindowRect(w->hwindow, &r);
  EXPECT_EQ(r.left, 310);
  EXPECT_EQ(r.top, 220);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Aperçus", 0), 1);
  MoveWindow(w->hwindow, 250, 140, r.right - r.left, r.bottom - r.top, TRUE);
  platform::run_until_idle();
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Aperçus_x_", 0), 250);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Aperçus_y_", 0), 140);
  placer_un_apercus(*fenetre);  // the command again closes it
  EXPECT_EQ(ApercusWindow, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Aperçus", 1), 0);
  // Stored off screen: the default place.
  RegWritePrivateProfileInt("Config Tool", "Aperçus_x_", 100000);
  w = ouvrir();
  GetWindowRect(w->hwindow, &r);
  EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - 240);
  EXPECT_EQ(r.top, 140);
}

TEST_F(Apercus, ZoomOnAreaFirstClickSetsTheCornerSecondZoomsToTheFirstFittingStep) {
  const TRect c = client();
  const std::int32_t cote = std::min(c.right, c.bottom);
  struct Cas {
    double zoom_avant;
    TPoint a, b;  // client pixels, in any order
    double attendu;
  };
  const Cas cas[] = {
      {1.0, {10, 10}, {30, 25}, 12.0},  // small: the largest step
      // 100 pixels square at zoom 1: the largest tenth z with 100 z below the smaller client side.
      {1.0, {110, 120}, {10, 20}, std::floor((cote - 1) / 10.0) / 10.0},
      {0.5, {0, 0}, {c.right - 2, c.bottom - 2}, 1.0},  // too large even at 1.0
  };
  for (const Cas& k : cas) {
    fenetre->wmsg.zoom_coef = k.zoom_avant;
    fenetre->wmsg.origine = TPoint{0, 0};
    TApercusWindow* w = ouvrir();
    presser(w, w->rect_sur_agrandissement);
    ASSERT_TRUE(w->Navigation_armee());
    souris(&TDisque_window_base::WMLBUTTONDOWN, k.a.x, k.a.y);
    souris(&TDisque_window_base::WMLBUTTONUP, k.a.x, k.a.y);
    EXPECT_EQ(fenetre->wmsg.zoom_coef, k.zoom_avant) << "the first click only gives a corner";
    EXPECT_EQ(pas_d_annulation(), 0);  // the tool never saw the click
    souris(&TDisque_window_base::WMMousemove, k.b.x, k.b.y);
    souris(&TDisque_window_base::WMLBUTTONDOWN, k.b.x, k.b.y);
    souris(&TDisque_window_base::WMLBUTTONUP, k.b.x, k.b.y);
    EXPECT_NEAR(fenetre->wmsg.zoom_coef, k.attendu, 1e-9) << k.b.x;
    EXPECT_FALSE(w->clic_sur_agrandissement);
    EXPECT_FALSE(w->Navigation_armee());
  }
}

TEST_F(Apercus, FitShowsThePageOfAnEmptyDrawingAtEightTenthsOfTheFittingZoom) {
  ASSERT_EQ(dessin()->count_tout(), 0);
  fenetre->wmsg.zoom_coef = 3.0;
  TApercusWindow* w = ouvrir();
  presser(w, w->rect_sur_tout_l_ecran);
  const TRect c = client();
  const double W = TDisque_window_base::largeur_page(), H = TDisque_window_base::hauteur_page();
  const double s = twips_par_pixel();
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, 0.8 * std::min(c.right * s / W, c.bottom * s / H), 1e-9);
  EXPECT_FALSE(w->clic_sur_tout_l_ecran);
  // A drawing reaching beyond the page: the frame grows to it.
  Inserer_dans_le_dessin(dessin(), Tforme_dessin::create_rectangle(-2000, 1000, 30000, 500));
  presser(w, w->rect_sur_tout_l_ecran);
  // Its frame runs from (-2000, 1000) to (28000, 1500) (and the outline's
  // width), the bottom grown to the page's.
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, 0.8 * std::min(c.right * s / 30000.0, c.bottom * s / (H - 1000)), 1e-3);
  // The right button fits from the origin at the largest tenth that shows it.
  presser(w, w->rect_sur_tout_l_ecran, true);
  EXPECT_LT(28000 / s * fenetre->wmsg.zoom_coef, c.right);
  EXPECT_GE(28000 / s * (fenetre->wmsg.zoom_coef + 0.1), c.right);
  EXPECT_EQ(fenetre->wmsg.origine, (TPoint{0, 0}));
}

TEST_F(Apercus, PanByDragMovesTheOriginAgainstTheMouse) {
  Inserer_dans_le_dessin(dessin(), Tforme_dessin::create_rectangle(0, 0, 60000, 40000));
  fenetre->wmsg.zoom_coef = 1.0;
  fenetre->Determiner_les_ascenseurs(true);
  TApercusWindow* w = ouvrir();
  presser(w, w->rect_sur_deplacement);
  ASSERT_TRUE(w->Navigation_armee());
  platform::mouse_move(400, 300);
  platform::run_until_idle();
  souris(&TDisque_window_base::WMLBUTTONDOWN, 50, 50);  // starts the drag
  souris(&TDisque_window_base::WMLBUTTONUP, 50, 50);
  EXPECT_TRUE(w->bool_deplacement_inrun);
  const TPoint avant{fenetre->ascenseur_horizontal().nPos, fenetre->ascenseur_vertical().nPos};
  platform::mouse_move(370, 280);
  platform::run_until_idle();
  souris(&TDisque_window_base::WMMousemove, 20, 30);
  // The scroll positions move by the mouse's way back, never below their minimum.
  const std::int32_t minimum = fenetre->ascenseur_horizontal().nMin;
  EXPECT_EQ(fenetre->wmsg.origine.x, std::max(minimum, avant.x + 30));
  EXPECT_EQ(fenetre->wmsg.origine.y, std::max(fenetre->ascenseur_vertical().nMin, avant.y + 20));
  EXPECT_EQ(fenetre->ascenseur_horizontal().nPos, fenetre->wmsg.origine.x);
  EXPECT_EQ(pas_d_annulation(), 0);
}

// Ctrl + middle button in the drawing opens the overview and starts
// dragging the visible area at once, when the drawing scrolls far enough;
// on a drawing that barely scrolls it only opens.
TEST_F(Apercus, CtrlMiddleButtonOpensTheOverviewDraggingALargeDrawing) {
  auto ctrl_bouton_du_milieu = [this] {
    TMessage m;
    m.WParam = 0x0008;  // MK_CONTROL
    fenetre->WMMBUTTONDOWN(m);
    platform::run_until_idle();
  };
  fenetre->wmsg.zoom_coef = 1.0;
  fenetre->Determiner_les_ascenseurs(true);
  const bool petit = fenetre->ascenseur_horizontal().nMax - fenetre->ascenseur_horizontal().nMin <= 100 &&
                     fenetre->ascenseur_vertical().nMax - fenetre->ascenseur_vertical().nMin <= 100;
  ctrl_bouton_du_milieu();
  ASSERT_NE(ApercusWindow, nullptr);
  EXPECT_EQ(ApercusWindow->bool_deplacement_inrun, !petit);
  placer_un_apercus(*fenetre);
  Inserer_dans_le_dessin(dessin(), Tforme_dessin::create_rectangle(0, 0, 60000, 40000));
  fenetre->Determiner_les_ascenseurs(true);
  ctrl_bouton_du_milieu();
  ASSERT_NE(ApercusWindow, nullptr);
  EXPECT_TRUE(ApercusWindow->bool_deplacement_inrun);
  EXPECT_TRUE(ApercusWindow->clic_sur_deplacement);
}

// ---- on a real screen ---------------------------------------------------------------------

class EcranApercus : public vue::FenetreTest {};

// The overview window beside a drawing with the ruler and the reticle over
// it, kept as apercus.png in the child's folder.
CHILD_TEST(EcranApercus, Enfant) {
  // What is looked at is what reached the X display itself.
  test_support::screenshots_of_the_display_only(true);
  struct Local : vue::FenetreTest {
    void TestBody() override {}
    void lancer() {
      SetUp();
      TListe_des_fenetres app;
      Tcadre_Window cadre;
      HWND frame = Creer_dans_un_cadre(cadre, 40, 40, 700, 520);
      ASSERT_NE(frame, nullptr);
      fenetre->wmsg.zoom_coef = 1.0;
      fenetre->wmsg.origine = {0, 0};
      fenetre->wmsg.receiver = fenetre->hwindow;
      fenetre->window_outils = std::make_unique<Ttool_drawing>();
      fenetre->window_outils->Ajouter(std::make_unique<TOutils>(nullptr, 0, 0, 24, 29, 0, 0));
      auto* r = Tforme_dessin::create_rectangle(1500, 1500, 4000, 2500);
      r->couleur_pinceau = RGB(0, 0, 160);
      r->calcul();
      Inserer_dans_le_dessin(fenetre->wmsg.col_dessin, r);
      RegWritePrivateProfileInt("Config Tool", "Aperçus_x_", 780);
      RegWritePrivateProfileInt("Config Tool", "Aperçus_y_", 60);
      placer_un_apercus(*fenetre);
      ASSERT_NE(ApercusWindow, nullptr);
      InvalidateRect(fenetre->hwindow, nullptr, TRUE);
      vue::pomper();
      // The ruler following the mouse, and the reticle.
      Ttool_drawing& o = *fenetre->window_outils;
      o.bool_show_poignet = true;
      angle_de_la_reglette = 20;
      fenetre->wmsg.point = TPoint{1200, 5200};
      o.suivre_la_reglette(fenetre->wmsg, false);
      reticule_avec_rapporteur = true;
      o.afficher_le_reticule(fenetre->wmsg, 7000, 3000);
      const char* folder = std::getenv("ZIZIRE_ECRAN_DIR");
      platform::Surface shot;
      // The help picture's blue disc at the window's top right; the pencil's orange at its top left.
      HWND a = ApercusWindow->hwindow;
      RECT c{0, 0, 0, 0};
      GetClientRect(a, &c);
      POINT q{0, 0};
      ClientToScreen(a, &q);
      auto couleur_dans = [&](std::int32_t x0, std::int32_t y0, std::int32_t l, std::int32_t h, COLORREF couleur) {
        for (std::int32_t y = y0; y < y0 + h; ++y)
          for (std::int32_t x = x0; x < x0 + l; ++x)
            if (platform::colorref_from_pixel(shot.get(q.x + x, q.y + y)) == couleur) return true;
        return false;
      };
      test_support::screenshot_until(folder ? folder : "/tmp", "apercus", shot, [&](const platform::Surface&) {
        return couleur_dans(c.right - 24, 0, 24, 22, RGB(40, 90, 200)) && couleur_dans(0, 0, 30, 22, RGB(251, 156, 9));
      }, [] { vue::pomper(); });
      ASSERT_GT(shot.width, 0) << "no screenshot of the X display";
      EXPECT_TRUE(couleur_dans(c.right - 24, 0, 24, 22, RGB(40, 90, 200)));
      EXPECT_TRUE(couleur_dans(0, 0, 30, 22, RGB(251, 156, 9)));
      placer_un_apercus(*fenetre);
      fenetre->window_outils.reset();
      DestroyWindow(frame);
      fenetre.release();
      cadre.hwindow = nullptr;
      TearDown();
    }
  } local;
  local.lancer();
}

TEST_F(EcranApercus, OverviewAndRulerOnAnXDisplay) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("EcranApercus.Enfant", "zizire-apercus", "ZIZIRE_ECRAN_DIR", "1024x768x24");
}

}  // namespace
