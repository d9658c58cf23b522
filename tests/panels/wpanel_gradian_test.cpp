// The gradient list and the gradient dial under real mouse messages: the
// hovered row previews its hue on the selection without a step, the release
// applies it with one step "Le gradient"; the dial's drag turns the
// two-point gradients and its release records "La rotation"; the
// black/white switch and a colour from the pop-up chooser set the ends.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "foundation/hls_rvb.h"
#include "model/col_plan.h"
#include "model/index_color.h"
#include "model/panneau_degrade_state.h"
#include "panels/wpanel_gradian.h"
#include "mesure_fixture.h"

using ::testing::HasSubstr;

namespace {

class PanneauxDeGradient : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    choisie_ = couleur_fin_degrade_choisie;
    choix_ = couleur_fin_degrade_choix;
    interrupteur_ = interrupteur_fin_degrade;
    couleur_fin_degrade_choisie = false;
    interrupteur_fin_degrade = 0;
    a_ = carre(0, 0, 1440);
    calque()->vide_selection();
    calque()->addindex(calque()->IndexOf(a_));
  }
  void TearDown() override {
    couleur_fin_degrade_choisie = choisie_;
    couleur_fin_degrade_choix = choix_;
    interrupteur_fin_degrade = interrupteur_;
    FenetreDeMesure::TearDown();
  }
  std::int32_t pas() { return dessin()->annuler_liste->count(); }
  std::string dernier_pas() {
    return dessin()->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler;
  }
  // The two stops of the square's gradient (0 for a missing one).
  COLORREF arret(std::int32_t i) {
    if (!a_->col_degra || a_->col_degra->Count() <= i) return COLORREF(0x1000000);
    return COLORREF(a_->col_degra->stop(i)->color);
  }
  static COLORREF teinte(double degres) {
    COLORREF c = 0;
    hls_to_tcolorref(degres, 0.5, 1.0, c);
    return c;
  }
  // The middle of the list's row k, found through the panel's own mapping.
  static std::int32_t milieu_de_la_ligne(twpanel_gradian_liste* l, std::int32_t k) {
    std::int32_t haut = 0;
    while (l->Ligne_du_point(haut) < k) ++haut;
    std::int32_t bas = haut;
    while (l->Ligne_du_point(bas) == k) ++bas;
    return (haut + bas) / 2;
  }
  Tforme_dessin* a_ = nullptr;
  bool choisie_ = false;
  std::uint32_t choix_ = 0;
  std::int32_t interrupteur_ = 0;
};

TEST_F(PanneauxDeGradient, HoveringPreviewsAndTheReleaseAppliesWithOneStep) {
  auto* l = panneau<twpanel_gradian_liste>("panel_gradian", 200, 400);
  UpdateWindow(l->hwindow);
  platform::run_until_idle();
  const std::int32_t avant = pas();
  // Row 12 is green: the hover previews it, without a step.
  SendMessageA(l->hwindow, WM_MOUSEMOVE, 0, point(60, milieu_de_la_ligne(l, 12)));
  platform::run_until_idle();
  EXPECT_EQ(gradian_indice_courant, 12);
  EXPECT_EQ(a_->degrader.degrader, degra_deux_point);
  EXPECT_EQ(arret(0), teinte(120));
  EXPECT_EQ(arret(1), RGB(255, 255, 255));
  EXPECT_EQ(pas(), avant);
  // Pressed: the moves no longer preview; the release on row 24 (blue)
  // applies it and records "Le gradient".
  SendMessageA(l->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(60, milieu_de_la_ligne(l, 12)));
  SendMessageA(l->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(60, milieu_de_la_ligne(l, 3)));
  platform::run_until_idle();
  EXPECT_EQ(arret(0), teinte(120));
  SendMessageA(l->hwindow, WM_LBUTTONUP, 0, point(60, milieu_de_la_ligne(l, 24)));
  platform::run_until_idle();
  EXPECT_EQ(arret(0), teinte(240));
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_THAT(dernier_pas(), HasSubstr("Le gradient"));
  // Below the last row the index goes on: the hue turns past 360.
  SendMessageA(l->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(60, 5));
  SendMessageA(l->hwindow, WM_LBUTTONUP, 0, point(60, milieu_de_la_ligne(l, 40)));
  platform::run_until_idle();
  EXPECT_EQ(gradian_indice_courant, 40);
  EXPECT_EQ(arret(0), teinte(40));
  // Nothing selected: a release records nothing.
  calque()->vide_selection();
  const std::int32_t sans = pas();
  SendMessageA(l->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(60, 5));
  SendMessageA(l->hwindow, WM_LBUTTONUP, 0, point(60, 5));
  platform::run_until_idle();
  EXPECT_EQ(pas(), sans);
}

TEST_F(PanneauxDeGradient, TheDialTurnsTheGradientAndItsButtonsSetTheEnds) {
  auto* l = panneau<twpanel_gradian_liste>("panel_gradian", 200, 300);
  auto* d = new twpanel_gradian_controle(cadre_, "GradianControle");  // freed with its window
  MoveWindow(d->hwindow, 0, 300, 200, 160, TRUE);
  ShowWindow(d->hwindow, SW_SHOW);
  UpdateWindow(d->hwindow);
  platform::run_until_idle();
  // A two-point gradient from the list (row 0, red).
  SendMessageA(l->hwindow, WM_MOUSEMOVE, 0, point(60, milieu_de_la_ligne(l, 0)));
  platform::run_until_idle();
  ASSERT_EQ(a_->degrader.degrader, degra_deux_point);
  EXPECT_DOUBLE_EQ(d->angle_de_l_aiguillette_de_ce_point_avec_le_centre, 90);

  // The dial's centre is (80, 80): a press and drag to its right puts the
  // needle at 0 degrees; the gradient runs from the right end to the left.
  const std::int32_t avant = pas();
  SendMessageA(d->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(120, 80));
  platform::run_until_idle();
  EXPECT_DOUBLE_EQ(d->angle_de_l_aiguillette_de_ce_point_avec_le_centre, 0);
  EXPECT_EQ(pas(), avant);
  const std::int32_t cx = (a_->rect.left + a_->rect.right) / 2;
  EXPECT_LT(a_->degrader.x1, cx);
  EXPECT_GT(a_->degrader.x2, cx);
  // Outside the circle the needle stays.
  SendMessageA(d->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(80, 165));
  platform::run_until_idle();
  EXPECT_DOUBLE_EQ(d->angle_de_l_aiguillette_de_ce_point_avec_le_centre, 0);
  SendMessageA(d->hwindow, WM_LBUTTONUP, 0, point(80, 165));
  platform::run_until_idle();
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_THAT(dernier_pas(), HasSubstr("La rotation"));

  // The black/white switch: the list's rows end in black.
  const RECT s = d->rect_show_light;
  SendMessageA(d->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(s.left + 4, s.top + 4));
  SendMessageA(d->hwindow, WM_LBUTTONUP, 0, point(s.left + 4, s.top + 4));
  platform::run_until_idle();
  EXPECT_EQ(interrupteur_fin_degrade, 1);
  SendMessageA(l->hwindow, WM_MOUSEMOVE, 0, point(60, milieu_de_la_ligne(l, 6)));
  platform::run_until_idle();
  EXPECT_EQ(arret(0), teinte(60));
  EXPECT_EQ(arret(1), RGB(0, 0, 0));

  // A colour from the pop-up chooser becomes the end and the last row's
  // gradient is given again; the switch goes back to black or white ends.
  SendMessageA(d->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(10, 200, 30)));
  platform::run_until_idle();
  EXPECT_TRUE(couleur_fin_degrade_choisie);
  EXPECT_EQ(arret(0), teinte(60));
  EXPECT_EQ(arret(1), RGB(10, 200, 30));
  SendMessageA(d->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(s.left + 4, s.top + 4));
  SendMessageA(d->hwindow, WM_LBUTTONUP, 0, point(s.left + 4, s.top + 4));
  platform::run_until_idle();
  EXPECT_FALSE(couleur_fin_degrade_choisie);
  EXPECT_EQ(interrupteur_fin_degrade, 0);
}

}  // namespace
