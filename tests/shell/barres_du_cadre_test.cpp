// The lower tool bar's children in the main frame: the zoom slider and the
// coordinates panel shown or hidden by the bar's width, and the zoom a
// click or a drag on the slider gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "framework/help_pages.h"  // Curseur_du_programme
#include "model/tool_defaults.h"  // taille_mini
#include "model/view_mapping.h"   // map_mode
#include "foundation/relation.h"    // coefficient_calibrer
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "platform/win/controls.h"  // SB_THUMBPOSITION
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell/positionnement.h"
#include "shell/slider_zoom.h"
#include "shell/window_aide.h"
#include "shell/winicon.h"
#include "shell/wmain.h"  // Window_aide
#include "shell_fixture.h"
#include "view/disque_window.h"

namespace {

using shelltest::ShellTest;

class Barres : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pref_ = trec_pref;
    app_ = std::make_unique<TApp_zizire>();
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
  }
  void TearDown() override {
    platform::reset_window_manager();
    app_.reset();
    trec_pref = pref_;
    ShellTest::TearDown();
  }
  // The frame resized so that the lower bar's client width is `largeur`.
  void largeur_de_la_barre(int largeur) {
    RECT f, c;
    GetWindowRect(cadre_Window->hwindow, &f);
    GetClientRect(cadre_Window->hwindow, &c);
    const int bord = (f.right - f.left) - (c.right - c.left);
    MoveWindow(cadre_Window->hwindow, 0, 0, largeur + bord, 720, TRUE);
    platform::run_until_idle();
    RECT b;
    GetClientRect(Winicon_basse->hwindow, &b);
    ASSERT_EQ(b.right, largeur);
  }
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
};

TEST_F(Barres, ChildrenFollowTheBarWidth) {
  ASSERT_NE(Slider_zoom_instance, nullptr);
  ASSERT_NE(Positionnement_panel, nullptr);
  const struct {
    int largeur;
    bool curseur, panneau;
    int largeur_panneau;
  } cas[] = {
      {980, false, false, 190}, {981, true, false, 190}, {1180, true, false, 190},
      {1181, true, true, 190},  {1244, true, true, 190}, {1245, true, true, 260},
  };
  for (const auto& c : cas) {
    largeur_de_la_barre(c.largeur);
    EXPECT_EQ(IsWindowVisible(Slider_zoom_instance->hwindow) != 0, c.curseur) << c.largeur;
    EXPECT_EQ(IsWindowVisible(Positionnement_panel->hwindow) != 0, c.panneau) << c.largeur;
    RECT r;
    GetClientRect(Positionnement_panel->hwindow, &r);
    EXPECT_EQ(r.right, c.largeur_panneau) << c.largeur;
  }
}

TEST_F(Barres, ZoomOfTheSliderPosition) {
  // Any x up to 11 gives 12 / (w - 20), raised to the lower limit.
  for (int x : {-30, 0, 11}) EXPECT_DOUBLE_EQ(Zoom_du_curseur(x, 192, 0.01), 12.0 / 172) << x;
  EXPECT_DOUBLE_EQ(Zoom_du_curseur(5, 192, 0.1), 0.1);
  EXPECT_DOUBLE_EQ(Zoom_du_curseur(182, 192, 0.1), 12.0);
  EXPECT_DOUBLE_EQ(Zoom_du_curseur(500, 192, 0.1), 12.0);
  EXPECT_DOUBLE_EQ(Zoom_du_curseur(96, 192, 0.1), 86 * 12.0 / 172);
}

TEST_F(Barres, ClickAloneSetsTheZoomWithinThePreferenceLimits) {
  largeur_de_la_barre(1100);
  HWND s = Slider_zoom_instance->hwindow;
  RECT c;
  GetClientRect(s, &c);
  // A left click at the far right: at most the preference's maximum.
  trec_pref.edit_coefficient_maximum_du_zoom = 400;
  SendMessageA(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.right - 5, 5));
  platform::run_until_idle();  // the posted move
  SendMessageA(s, WM_LBUTTONUP, 0, MAKELPARAM(c.right - 5, 5));
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, 4.0);
  // A right drag to the left end: 12 / (w - 20) raised to the lower limit only.
  SendMessageA(s, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 5));
  SendMessageA(s, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(2, 5));
  SendMessageA(s, WM_RBUTTONUP, 0, MAKELPARAM(2, 5));
  const double mini = taille_mini > 0 ? taille_mini : 0.1;
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, std::max(12.0 / (c.right - 20), mini));
  // Moving without a button changes nothing.
  const double z = Disque_window->wmsg.zoom_coef;
  SendMessageA(s, WM_MOUSEMOVE, 0, MAKELPARAM(100, 5));
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, z);
}

// A right drag zooms about the centre of the view: the document point at
// the middle of the drawing window stays there (to a pixel), whatever the
// zoom; a left drag keeps the scroll bars' relative place instead. The
// pointer over the slider without a button only says how to use it.
TEST_F(Barres, ARightDragZoomsAboutTheCentreOfTheView) {
  largeur_de_la_barre(1100);
  HWND s = Slider_zoom_instance->hwindow;
  TDisque_window* d = Disque_window;
  const auto centre = [d]() {
    RECT c;
    GetClientRect(d->hwindow, &c);
    HDC dc = GetDC(d->hwindow);
    map_mode(dc, client, d->wmsg.origine, d->wmsg.zoom_coef);
    POINT p{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
    DPtoLP(dc, &p, 1);
    ReleaseDC(d->hwindow, dc);
    return p;
  };
  // The page where the drawing is, not centred in the work space: the
  // scroll range then grows with the zoom.
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = 0;
  const double calibration = coefficient_calibrer;
  for (double calibre : {1.0, 1.25}) {
    SCOPED_TRACE(calibre);
    coefficient_calibrer = calibre;
    // First well into the page, so that the centre can stay put.
    SendMessageA(s, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 5));
    SendMessageA(s, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(40, 5));
    SendMessageA(s, WM_RBUTTONUP, 0, MAKELPARAM(40, 5));
    SendMessageA(d->hwindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 300), 0);
    SendMessageA(d->hwindow, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 300), 0);
    platform::run_until_idle();
    ASSERT_GT(d->wmsg.origine.x, 0);
    ASSERT_GT(d->wmsg.origine.y, 0);
    const POINT avant = centre();
    const double z = d->wmsg.zoom_coef;
    SendMessageA(s, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 5));
    for (int x : {60, 80, 100}) SendMessageA(s, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(x, 5));
    SendMessageA(s, WM_RBUTTONUP, 0, MAKELPARAM(100, 5));
    platform::run_until_idle();
    ASSERT_GT(d->wmsg.zoom_coef, 2 * z);
    const POINT apres = centre();
    // Each of the three steps puts the origin on a whole pixel: up to a
    // pixel a step at the last zoom, in twips, is the tolerance.
    const double pixel = 3 * d->echelle(d->dpi_de_la_fenetre()) + 1;
    EXPECT_NEAR(apres.x, avant.x, pixel);
    EXPECT_NEAR(apres.y, avant.y, pixel);
  }
  coefficient_calibrer = calibration;

  LigneDEtatTemoin temoin;
  SendMessageA(s, WM_MOUSEMOVE, 0, MAKELPARAM(100, 5));
  ASSERT_FALSE(temoin.ligne.messages.empty());
  EXPECT_EQ(temoin.ligne.messages.back().texte,
            "Cliquer avec le bouton gauche ou le bouton droit et déplacer le curseur pour modifier le coefficient du zoom");
  EXPECT_EQ(temoin.ligne.messages.back().duree, 3200);
  EXPECT_EQ(temoin.ligne.messages.back().couleur, COLORREF(0));
}

// In help mode a press on the slider shows its help and leaves help mode,
// the zoom untouched; while the drawing window picks a colour, the slider
// keeps that mode's pointer and zooms nothing on a move.
TEST_F(Barres, HelpModeAndTheColourPickModeTakePrecedenceOverTheSlider) {
  largeur_de_la_barre(1100);
  HWND s = Slider_zoom_instance->hwindow;
  const double z = Disque_window->wmsg.zoom_coef;
  Disque_window->Set_aide(true);
  ASSERT_TRUE(Disque_window->Aide());
  SendMessageA(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 5));
  platform::run_until_idle();
  SendMessageA(s, WM_LBUTTONUP, 0, MAKELPARAM(150, 5));
  EXPECT_FALSE(Disque_window->Aide());
  EXPECT_FALSE(Slider_zoom_instance->capture_left);
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, z);

  Disque_window->bool_is_Capture_une_couleur_survoller = -1;
  Slider_zoom_instance->capture_left = true;  // even in the middle of a drag
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  SendMessageA(s, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 5));
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, z);
  EXPECT_NE(GetCursor(), LoadCursorA(nullptr, IDC_HAND)) << "not the slider's own pointer";
  Slider_zoom_instance->capture_left = false;
  Disque_window->bool_is_Capture_une_couleur_survoller = 0;
}

// The pointer resting on some buttons of the upper bar opens their help
// page over the drawing window, unless the user turned these windows off;
// while the drawing window picks a colour the bar keeps that mode's pointer.
TEST_F(Barres, HoveringTheUpperBarOpensTheButtonsHelpPages) {
  largeur_de_la_barre(1600);
  ASSERT_NE(Winicon_haute, nullptr);
  HWND h = Winicon_haute->hwindow;
  auto x_de = [&](std::int32_t commande) {
    for (int x = 0; x < 1600; ++x)
      if (Winicon_haute->Commande_sous_le_point(x, 10) == commande) return x;
    return -1;
  };
  auto survoler = [&](int x) {
    SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(x, 10));
    platform::run_until_idle();
  };
  const std::string cle = Texte_de_la_chaine(8906);
  RegWritePrivateProfileInt("Zizire N°15", cle.c_str(), 1);
  Fermer_l_aide_des_outils();
  const struct {
    std::int32_t commande;
    std::int32_t page;  // 0: none
  } cas[] = {{100, 19}, {786, 20}, {101, 0}};
  for (const auto& c : cas) {
    Fermer_l_aide_des_outils();
    const int x = x_de(c.commande);
    ASSERT_GE(x, 0) << c.commande;
    survoler(x);
    if (c.page == 0) {
      EXPECT_EQ(Window_aide, nullptr) << c.commande;
    } else {
      ASSERT_NE(Window_aide, nullptr) << c.commande;
      EXPECT_EQ(Window_aide->page(), c.page);
      EXPECT_TRUE(IsWindowVisible(Window_aide->hwindow));
      TWindow_aide* avant = Window_aide;
      survoler(x + 1);  // resting on it: the same window, repainted
      EXPECT_EQ(Window_aide, avant);
    }
  }
  Fermer_l_aide_des_outils();
  RegWritePrivateProfileInt("Zizire N°15", cle.c_str(), 0);
  survoler(x_de(100));
  EXPECT_EQ(Window_aide, nullptr) << "turned off by the user";
  RegWritePrivateProfileInt("Zizire N°15", cle.c_str(), 1);

  Init_cursor();
  Disque_window->bool_is_Capture_une_couleur_survoller = -1;
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  survoler(x_de(101));
  EXPECT_EQ(GetCursor(), Curseur_du_programme("CURSEUR_PIPETTE"));
  Disque_window->bool_is_Capture_une_couleur_survoller = 0;
  Fermer_l_aide_des_outils();
}

}  // namespace
