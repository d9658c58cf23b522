// The repaint of the selection's area on a drawing window in a headless
// frame: a plain element invalidates its own pixels only, an element that
// paints beyond its rectangle (an effect, dimension marks) and the grid
// invalidate the whole view.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/trec_pref.h"  // bool_check_afficher_le_centre_des_segments
#include "framework/window_list.h"  // TListe_des_fenetres, Window_list
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/positionnement_fwd.h"  // the positioning window's hooks
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"  // my_lptodp
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"
#include "view/panneaux_state.h"  // invalider_les_panneaux_du_survol
#include "view/rectangle_de_la_selection.h"

namespace {

class RectangleSelection : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    // The windows answer their messages (the origin and zoom requests)
    // through the program's window list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_cadre_de_la_selection";
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(cadre_.hwindow, nullptr);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(&cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    ppr.Rec_grid.grille_visible = 0;
    fenetre->wmsg.zoom_coef = 0.2;
    fenetre->wmsg.origine = TPoint{-10, -10};
    carre_ = document::carre(3000, 3000, 4000);
    calque().metalist::insert(carre_);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  }
  void TearDown() override {
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    liste_.reset();
    FenetreTest::TearDown();
  }
  TCalque& calque() { return *fenetre->wmsg.col_dessin->calque(0); }
  // What the repaint before a change leaves invalid.
  RECT invalide() {
    ValidateRect(fenetre->hwindow, nullptr);
    fenetre->Invalide_seulement_le_rectangle_de_la_selection(false, false);
    RECT r{0, 0, 0, 0};
    GetUpdateRect(fenetre->hwindow, &r, FALSE);
    return r;
  }
  RECT client() {
    RECT r{};
    GetClientRect(fenetre->hwindow, &r);
    return r;
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  TWinbase cadre_{nullptr};
  tforme_tab* carre_ = nullptr;
};

TEST_F(RectangleSelection, APlainElementInvalidatesItsOwnAreaOnly) {
  const RECT r = invalide();
  RECT attendu{};
  ASSERT_TRUE(Rectangle_de_la_selection_a_repeindre(calque(), fenetre->hwindow, attendu));
  EXPECT_EQ(r.left, attendu.left);
  EXPECT_EQ(r.top, attendu.top);
  EXPECT_EQ(r.right, attendu.right);
  EXPECT_EQ(r.bottom, attendu.bottom);
  // The square's own pixels, with its handles, are inside; most of the view is not.
  TPoint coins[2] = {{3000, 3000}, {7000, 7000}};
  my_lptodp(fenetre->hwindow, coins, 2);
  EXPECT_LT(r.left, std::min(coins[0].x, coins[1].x) - trec_pref.edit_taille_point_controle);
  EXPECT_LT(r.top, std::min(coins[0].y, coins[1].y) - 22);
  EXPECT_GT(r.right, std::max(coins[0].x, coins[1].x) + trec_pref.edit_taille_point_controle);
  EXPECT_GT(r.bottom, std::max(coins[0].y, coins[1].y));
  const RECT c = client();
  EXPECT_LT((r.right - r.left) * 3, c.right - c.left);
  EXPECT_LT((r.bottom - r.top) * 3, c.bottom - c.top);
  // A second element far from the first widens the area to both.
  calque().metalist::insert(document::carre(20000, 3000, 1000));
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(1);
  TPoint loin[1] = {{21000, 4000}};
  my_lptodp(fenetre->hwindow, loin, 1);
  EXPECT_GT(invalide().right, loin[0].x);
}

// A caller that repaints only after its change (a narrower font, a thinner
// stroke) still clears what the selection covered before: the frame
// measured before the change is part of the area.
TEST_F(RectangleSelection, ACallAfterTheChangeAlsoCoversTheFrameMeasuredBefore) {
  fenetre->wmsg.col_dessin->cherche_le_cadre();
  carre_->listtabpt->FreeAll();
  const T2DPOINT pts[5] = {{3000, 3000}, {3500, 3000}, {3500, 3500}, {3000, 3500}, {3000, 3000}};
  const std::int32_t n = 5;
  carre_->listtabpt->insert(o_tabpt::Create_tab(n, 1, pts, &n));
  carre_->calcul();
  ValidateRect(fenetre->hwindow, nullptr);
  fenetre->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  RECT r{0, 0, 0, 0};
  GetUpdateRect(fenetre->hwindow, &r, FALSE);
  TPoint coin[1] = {{7000, 7000}};
  my_lptodp(fenetre->hwindow, coin, 1);
  EXPECT_GT(r.right, coin[0].x);
  EXPECT_GT(r.bottom, coin[0].y);
}

TEST_F(RectangleSelection, WhatPaintsBeyondItsRectangleInvalidatesTheWholeView) {
  struct Cas {
    const char* nom;
    std::function<void(TForme&)> regler;
  };
  const Cas cas[] = {
      {"shadow", [](TForme& f) { f.rec_ombre.activer = -1; }},
      {"relief", [](TForme& f) { f.rec_relief.activer = -1; }},
      {"light", [](TForme& f) { f.rec_lumiere.activer = -1; }},
      {"outline", [](TForme& f) { f.rec_outline.activer = -1; }},
      {"mirror", [](TForme& f) { f.rec_mirroir.activer = -1; }},
      {"two-point gradient", [](TForme& f) { f.degrader.degrader = degra_deux_point; }},
      {"direction mark", [](TForme& f) { f.Case_afficher_le_vecteur = true; }},
      {"grid", [](TForme&) { ppr.Rec_grid.grille_visible = -1; }},
  };
  const RECT c = client();
  for (const Cas& k : cas) {
    auto* f = document::carre(3000, 3000, 4000);
    k.regler(*f);
    calque().metalist::insert(f);
    calque().vide_selection();
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().count() - 1);
    const RECT r = invalide();
    EXPECT_TRUE(r.left == c.left && r.top == c.top && r.right == c.right && r.bottom == c.bottom) << k.nom;
    ppr.Rec_grid.grille_visible = 0;
  }
  auto* chemin = new Tforme_dessin(1000, 1000);
  chemin->cotation.debut = 1;
  calque().metalist::insert(chemin);
  calque().vide_selection();
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().count() - 1);
  RECT z{};
  EXPECT_FALSE(Rectangle_de_la_selection_a_repeindre(calque(), fenetre->hwindow, z)) << "dimension marks";
}

// A change shown at once ("Afficher le centre des segments", 10228, goes
// through the selection's repaint) repaints the element list and the
// perimeter panel too, while the layer holds at most 88 elements and the
// grid is hidden; the positioning window is repainted and spends the frame
// search's "Cadre" mark.
TEST_F(RectangleSelection, AChangeShownAtOnceRepaintsTheMeasuringPanelsAndThePositioningWindow) {
  const auto panneaux_avant = invalider_les_panneaux_du_survol;
  const auto redessin_avant = positionnement_redessin;
  const auto chaine_avant = positionnement_chaine;
  const LongBool centres = trec_pref.bool_check_afficher_le_centre_des_segments;
  int panneaux = 0, positionnements = 0;
  bool marque_vue = false;
  invalider_les_panneaux_du_survol = [&](bool calques) {
    EXPECT_FALSE(calques);
    ++panneaux;
  };
  positionnement_redessin = [&] {
    ++positionnements;
    marque_vue = marque_vue || chrono_du_cadre_affiche;
  };
  positionnement_chaine = [](const std::string&) {};
  const struct {
    int elements;
    LongBool grille;
    int panneaux;
  } cas[] = {{1, -1, 0}, {88, 0, 1}, {89, 0, 0}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.elements);
    while (calque().count() < k.elements) calque().metalist::insert(document::carre(100 * calque().count(), 0, 90));
    ppr.Rec_grid.grille_visible = k.grille;
    panneaux = positionnements = 0;
    marque_vue = false;
    chrono_du_cadre_affiche = false;
    SendMessageA(fenetre->hwindow, WM_COMMAND, 10228, 0);
    EXPECT_EQ(panneaux, k.panneaux);
    EXPECT_GE(positionnements, 1);
    EXPECT_TRUE(marque_vue);
    EXPECT_FALSE(chrono_du_cadre_affiche);
  }
  ppr.Rec_grid.grille_visible = 0;
  trec_pref.bool_check_afficher_le_centre_des_segments = centres;
  invalider_les_panneaux_du_survol = panneaux_avant;
  positionnement_redessin = redessin_avant;
  positionnement_chaine = chaine_avant;
}

}  // namespace
