// The full-screen preview: command 9165 opens it over the screen, a drag
// with the rectangle tool in it makes the rectangle in the drawing, the
// settings of its menu are kept, Escape closes it and the frame is laid
// out again.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/installer_les_dialogues.h"
#include "dialogs/plein_ecran.h"
#include "foundation/kv_ini.h"    // Global_ini_read_boolean
#include "foundation/uregedit.h"
#include "framework/disque_window_aide.h"
#include "framework/wmain_services.h"
#include "framework/window_list.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // DocumentTest
#include "model/tformedk.h"           // tformedk_evolution_lune
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/dialogues_de_la_vue.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"
#include "view/outil_fleche_etat.h"  // afficher_la_page_pendant_les_deplacements
#include "view/outil_rectangle.h"
#include "view/outils.h"

namespace {

class PleinEcran : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    Disque_window_Aide = false;
    auto* d = new TDisque_window();  // freed by the framework with its window
    d->wmsg.col_dessin = new tcol_plan();
    cadre_ = std::make_unique<Twindow>(nullptr, "cadre", 0, 0, 1000, 700, false, false, nullptr, -1);
    d->Creer_la_fenetre(cadre_.get());
    MoveWindow(d->hwindow, 0, 0, 1000, 700, TRUE);
    Disque_window = d;
    d->window_outils = std::make_unique<Ttool_drawing>();
    d->window_outils->Ajouter(std::make_unique<Toutil_rectangle>(nullptr, 0, 0, 24, 29, 0, 0));
    installer_les_dialogues();
    wmain_services.resize = [this](LongBool) { ++mises_en_page_; };
  }
  void TearDown() override {
    wmain_services.resize = nullptr;
    cadre_.reset();
    Disque_window = nullptr;
    dialogues_de_la_vue = nullptr;
    fenetres_de_couleur = TFenetres_de_couleur{};
    platform::reset_window_manager();
    app_.reset();
    DocumentTest::TearDown();
  }
  void commande(std::int32_t id) { SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0); }
  std::unique_ptr<TListe_des_fenetres> app_;
  std::unique_ptr<Twindow> cadre_;
  int mises_en_page_ = 0;
};

TEST_F(PleinEcran, ADragMakesARectangleAndEscapeCloses) {
  commande(kCmdPleinEcran);
  ASSERT_NE(Full_screen_preview, nullptr);
  HWND p = Full_screen_preview->hwindow;
  RECT r{};
  GetWindowRect(p, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_GE(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
  TCalque* c = Disque_window->wmsg.col_dessin->calque(0);
  const std::int32_t avant = c->count();
  SendMessageA(p, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  SendMessageA(p, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 130));
  SendMessageA(p, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 160));
  SendMessageA(p, WM_LBUTTONUP, 0, MAKELPARAM(200, 160));
  EXPECT_EQ(c->count(), avant + 1) << "the rectangle is in the drawing";
  EXPECT_EQ(Disque_window->hwindow != p, true) << "the drawing window has its own window back";
  // "Afficher le Cadre" twice: back to the first state, stored each time.
  SendMessageA(p, WM_COMMAND, 100, 0);
  EXPECT_EQ(RegGetPrivateProfileInt("&", "Afficher en pleine écran la sélection", -1), 1);
  SendMessageA(p, WM_COMMAND, 100, 0);
  EXPECT_EQ(RegGetPrivateProfileInt("&", "Afficher en pleine écran la sélection", -1), 0);
  UpdateWindow(p);
  SendMessageA(p, WM_CHAR, 27, 0);
  EXPECT_EQ(Full_screen_preview, nullptr);
  EXPECT_FALSE(IsWindow(p));
  EXPECT_EQ(mises_en_page_, 1) << "the frame lays its panels out again";
}

TEST_F(PleinEcran, PlusTwiceZoomsBy144) {
  Disque_window->wmsg.zoom_coef = 1;
  commande(kCmdPleinEcran);
  HWND p = Full_screen_preview->hwindow;
  SendMessageA(p, WM_CHAR, '+', 0);
  SendMessageA(p, WM_CHAR, '+', 0);
  EXPECT_NEAR(Disque_window->wmsg.zoom_coef, 1.44, 1e-12);
  SendMessageA(p, WM_CHAR, '-', 0);
  EXPECT_NEAR(Disque_window->wmsg.zoom_coef, 1.152, 1e-12);
  commande(kCmdPleinEcran);
  EXPECT_EQ(Full_screen_preview, nullptr);
}

// "Afficher la Page" of the preview's menu is the drag's own switch: it
// flips what the selection tool reads while moving, and stores it as that
// tool reads it at its next start.
TEST_F(PleinEcran, ShowThePageFlipsTheDragsOwnSwitch) {
  afficher_la_page_pendant_les_deplacements = true;
  commande(kCmdPleinEcran);
  HWND p = Full_screen_preview->hwindow;
  SendMessageA(p, WM_COMMAND, 101, 0);
  EXPECT_FALSE(afficher_la_page_pendant_les_deplacements);
  EXPECT_FALSE(Global_ini_read_boolean("&", "Afficher la page pendant les_deplacements", true));
  SendMessageA(p, WM_COMMAND, 101, 0);
  EXPECT_TRUE(afficher_la_page_pendant_les_deplacements);
  lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection();
  EXPECT_TRUE(afficher_la_page_pendant_les_deplacements) << "the stored switch reads back as on";
  commande(kCmdPleinEcran);
}

// "&" turns every moon 128 steps of 5 degrees (modulo 180) and closes nothing.
TEST_F(PleinEcran, AmpersandAnimatesTheMoonsOfEveryLayer) {
  tcol_plan* dessin = Disque_window->wmsg.col_dessin;
  auto* lune = new tformedk_evolution_lune(2000, 2000, 500, 90, 0, 20);
  dessin->calque(0)->metalist::insert(lune);
  commande(kCmdPleinEcran);
  ASSERT_NE(Full_screen_preview, nullptr);
  HWND p = Full_screen_preview->hwindow;
  ASSERT_EQ(lune->rotation, 90);
  SendMessageA(p, WM_CHAR, '&', 0);
  EXPECT_EQ(lune->rotation, (90 + 5 * 128) % 180);
  EXPECT_NE(Full_screen_preview, nullptr);
  commande(kCmdPleinEcran);
}

}  // namespace
