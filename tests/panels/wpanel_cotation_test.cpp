// The dimension-style panel: which boxes show and where, the menu ids, the
// items and commands applied to the selected paths only, the mirror of the
// first selected path, and the style stored and recalled.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>  // pair

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/tforme_dessin.h"
#include "panels/wpanel_cotation.h"
#include "panels/wpanelattr.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"
#include "view/panneaux_state.h"

namespace {

bool egaux(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(PanneauCotationRegles, BoitesDesItemsSelonLEcran) {
  const struct {
    bool large;
    std::int32_t item;
    RECT r;
  } cas[] = {{false, 1, {6, 2, 22, 15}}, {false, 2, {6, 16, 22, 29}}, {true, 1, {6, 9, 22, 26}},
             {true, 2, {6, 27, 22, 44}}};
  for (const auto& c : cas) EXPECT_TRUE(egaux(Rectangle_de_l_item_de_cotation(c.large, c.item, 0, 17), c.r)) << c.item;
  // Scrolled by two rows of "Aj": item 3 stands where item 1 stood.
  EXPECT_TRUE(egaux(Rectangle_de_l_item_de_cotation(true, 3, 34, 17), RECT{6, 9, 22, 26}));
}

TEST(PanneauCotationRegles, ItemsMontresSelonLesAutres) {
  std::array<bool, 26> t{};
  for (std::int32_t i : {17, 18, 20, 21, 24, 25}) EXPECT_FALSE(Item_de_cotation_visible(t, i)) << i;
  for (std::int32_t i : {1, 16, 19, 22, 23}) EXPECT_TRUE(Item_de_cotation_visible(t, i)) << i;
  t[1] = true;
  EXPECT_TRUE(Item_de_cotation_visible(t, 17));
  EXPECT_FALSE(Item_de_cotation_visible(t, 21));  // needs 18 and 20 too
  t[18] = t[20] = true;
  EXPECT_TRUE(Item_de_cotation_visible(t, 21));
  t[23] = true;
  EXPECT_TRUE(Item_de_cotation_visible(t, 24));
  EXPECT_FALSE(Item_de_cotation_visible(t, 0));
  EXPECT_FALSE(Item_de_cotation_visible(t, 26));
}

TEST(PanneauCotationRegles, IdsDesMenus) {
  const struct {
    std::int32_t id;
    T_champ_de_cotation champ;
    std::int32_t valeur;
  } cas[] = {{1002, TCC_taquet_superieur, _10mm_to_log_pouce(100)}, {2010, TCC_taquet_inferieur, _10mm_to_log_pouce(500)},
             {3119, TCC_taquet_superieur, _10mm_to_log_pouce(1190)}, {4001, TCC_taquet_inferieur, _10mm_to_log_pouce(10)},
             {5090, TCC_angle, 90},  {6280, TCC_taille, _10mm_to_log_pouce(2800)},
             {6995, TCC_position, _10mm_to_log_pouce(-50)}, {7078, TCC_position, _10mm_to_log_pouce(780)}};
  for (const auto& c : cas) {
    T_champ_de_cotation champ{};
    std::int32_t v = 0;
    ASSERT_TRUE(Commande_de_cotation(c.id, champ, v)) << c.id;
    EXPECT_EQ(champ, c.champ) << c.id;
    EXPECT_EQ(v, c.valeur) << c.id;
  }
  T_champ_de_cotation champ{};
  std::int32_t v = 0;
  for (std::int32_t id : {999, 1011, 5361, 6879, 7121, 23}) EXPECT_FALSE(Commande_de_cotation(id, champ, v)) << id;
}

class PanneauCotation : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 1200, 800, false, false, nullptr, -1);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    fenetre.reset(d);
    panneau_ = new twpanel_cotation(cadre_);  // freed with its window
    MoveWindow(panneau_->hwindow, 0, 0, 220, 700, TRUE);
    ShowWindow(panneau_->hwindow, SW_SHOW);
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    chemin_ = new Tforme_dessin(0, 0);
    chemin_->elements->insert(new ligneNode(3000, 0));
    chemin_->calcul();
    autre_ = vue::ellipse(5000, 1000, 2000, 1500, RGB(30, 150, 250));
    c->metalist::insert(autre_);
    c->metalist::insert(chemin_);
    c->tout_selectionner();
    ASSERT_EQ(premier_selectionne(), chemin_);  // the path is the one the panel mirrors
  }
  void TearDown() override {
    HWND f = cadre_->hwindow;
    fenetre.release();  // freed with its window
    DestroyWindow(f);
    platform::run_until_idle();
    liste_.reset();
    Disque_window = nullptr;
    FenetreTest::TearDown();
  }
  TForme* premier_selectionne() { return Disque_window->wmsg.col_dessin->calque(0)->formindex(0); }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  twpanel_cotation* panneau_ = nullptr;
  Tforme_dessin* chemin_ = nullptr;
  TForme* autre_ = nullptr;  // a polygon element, no general path
};

TEST_F(PanneauCotation, UnClicSurUnItemAgitSurLesChemins) {
  // The click at item 3's box: an end symbol, on the path only.
  RECT r;
  panneau_->Get_Rect_en_fonction(GetSystemMetrics(SM_CXSCREEN), 3, r);
  SendMessageA(panneau_->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2));
  EXPECT_TRUE(panneau_->tab_selected[3]);
  EXPECT_FALSE(panneau_->tab_selected[1]);
  EXPECT_EQ(chemin_->cotation.debut, 3);
  EXPECT_EQ(chemin_->cotation.fin, 3);
  ASSERT_EQ(dynamic_cast<Tforme_dessin*>(autre_), nullptr);  // skipped: it has no dimension record
  // "Aucun symbole" clears the ends and the ticks of the path, but leaves
  // the panel's "Taquets" as it was.
  panneau_->tab_selected[22] = true;
  chemin_->cotation.bool_check_Taquet = -1;
  panneau_->Cliquer_l_item(16);
  EXPECT_EQ(chemin_->cotation.debut, 0);
  EXPECT_EQ(chemin_->cotation.bool_check_Taquet, 0);
  EXPECT_TRUE(panneau_->tab_selected[22]);
  // A flag follows the item's new state; the units exclude each other.
  panneau_->Cliquer_l_item(19);
  EXPECT_NE(chemin_->cotation.bool_check_multiligne, 0);
  panneau_->Cliquer_l_item(24);
  EXPECT_STREQ(chemin_->cotation.rec_echelle.unite, "cm");
  EXPECT_EQ(chemin_->cotation.rec_echelle.denominateur, 10);
  panneau_->Cliquer_l_item(25);
  EXPECT_STREQ(chemin_->cotation.rec_echelle.unite, "mm");
  EXPECT_EQ(chemin_->cotation.rec_echelle.denominateur, 1);
  EXPECT_FALSE(panneau_->tab_selected[24]);
}

// Under the pointer the angle's box lights up in light green with its text
// in yellow; away from it, it is drawn as the other boxes.
TEST_F(PanneauCotation, LaBoiteDeLAngleSallumeSousLePointeur) {
  panneau_->tab_selected[1] = true;
  auto vert_et_jaune = [&] {
    platform::run_until_idle();
    InvalidateRect(panneau_->hwindow, nullptr, FALSE);
    UpdateWindow(panneau_->hwindow);
    const RECT r = panneau_->rectangle_angle;
    bool vert = false, jaune = false;
    HDC dc = GetDC(panneau_->hwindow);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        vert = vert || c == 0x99FF99;  // the lower half of the lit box
        jaune = jaune || c == RGB(255, 255, 0);
      }
    ReleaseDC(panneau_->hwindow, dc);
    return std::pair{vert, jaune};
  };
  SetCursorPos(1100, 790);  // away from the panel
  const auto loin = vert_et_jaune();
  const RECT r = panneau_->rectangle_angle;
  ASSERT_LT(r.left, r.right);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(panneau_->hwindow, &p);
  SetCursorPos(p.x, p.y);
  const auto dessus = vert_et_jaune();
  EXPECT_FALSE(loin.first);
  EXPECT_FALSE(loin.second);
  EXPECT_TRUE(dessus.first);
  EXPECT_TRUE(dessus.second);
}

TEST_F(PanneauCotation, CommandesDesMenusEtMiroirDuPremierChemin) {
  auto* attributs = new twpanelattr(cadre_, "Panelattribute");  // freed with its window
  SendMessageA(panneau_->hwindow, WM_COMMAND, 6995, 0);
  EXPECT_EQ(chemin_->cotation.cota_cote_position, _10mm_to_log_pouce(-50));
  SendMessageA(panneau_->hwindow, WM_COMMAND, 5090, 0);
  EXPECT_EQ(chemin_->cotation.cota_angle, 90);
  EXPECT_EQ(attributs->un_slide_cotation_angle->value, 90);
  SendMessageA(panneau_->hwindow, WM_COMMAND, 3012, 0);
  EXPECT_EQ(chemin_->cotation.cota_taquet_superieur, _10mm_to_log_pouce(120));
  EXPECT_EQ(chemin_->cotation.cota_taquet_sup_double, _10mm_to_log_pouce(120));
  // The panel took the path's style back when its range was recomputed.
  EXPECT_EQ(panneau_->angle_cotation_en_degre, 90);
  EXPECT_EQ(panneau_->distance_position_des_cotations, -50);
  EXPECT_EQ(panneau_->value_taille_des_taquets, _10mm_to_log_pouce(120));
  // The attribute panel's dimension angle slider sets the panel's angle.
  SendMessageA(attributs->hwindow, WMP_VALEUR_DU_CONTROLE, 117, 33);
  EXPECT_EQ(panneau_->angle_cotation_en_degre, 33);
}

// Each change the panel makes to the selected paths is one undo step
// "La cotation" and marks the drawing modified: a menu command, an item
// clicked, a colour chosen.
TEST_F(PanneauCotation, ChaqueChangementEstUneEtapeDAnnulation) {
  tcol_plan& d = *Disque_window->wmsg.col_dessin;
  RECT r;
  panneau_->Get_Rect_en_fonction(GetSystemMetrics(SM_CXSCREEN), 4, r);
  struct Cas {
    const char* quoi;
    UINT message;
    WPARAM w;
    LPARAM l;
  } cas[] = {{"angle menu", WM_COMMAND, 5045, 0},
             {"item 4", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2)},
             {"colour", WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(1, 2, 3))}};
  for (const Cas& k : cas) {
    Disque_window->Is_Dirty = false;
    const std::int32_t avant = d.annuler_liste->count();
    SendMessageA(panneau_->hwindow, k.message, k.w, k.l);
    EXPECT_EQ(d.annuler_liste->count(), avant + 1) << k.quoi;
    EXPECT_TRUE(Disque_window->Is_Dirty) << k.quoi;
  }
  EXPECT_EQ(chemin_->cotation.cota_angle, 45);
  EXPECT_EQ(chemin_->cotation.debut, 4);
  EXPECT_EQ(chemin_->cotation.une_couleur_bien_choisie, RGB(1, 2, 3));
}

TEST_F(PanneauCotation, MemoriserPuisRappelerRestaureLeStyle) {
  panneau_->Cliquer_l_item(3);
  panneau_->tab_selected[22] = true;
  panneau_->angle_cotation_en_degre = 45;
  panneau_->longeur_des_angle_cotation = 120;
  panneau_->couleur_cotation = RGB(10, 20, 30);
  std::strcpy(panneau_->font_cotation, "Arial");
  panneau_->Memoriser();
  // Another style meanwhile, on the panel and on the path.
  panneau_->Cliquer_l_item(5);
  panneau_->tab_selected[22] = false;
  panneau_->angle_cotation_en_degre = 10;
  std::strcpy(panneau_->font_cotation, "Autre");
  chemin_->cotation.cota_angle = 10;
  panneau_->Rappeler();
  EXPECT_TRUE(panneau_->tab_selected[3]);
  EXPECT_FALSE(panneau_->tab_selected[5]);
  EXPECT_TRUE(panneau_->tab_selected[22]);
  EXPECT_STREQ(panneau_->font_cotation, "Arial");
  EXPECT_EQ(chemin_->cotation.debut, 3);
  EXPECT_NE(chemin_->cotation.bool_check_Taquet, 0);
  EXPECT_EQ(chemin_->cotation.cota_angle, 45);
  EXPECT_EQ(chemin_->cotation.cota_taille, _10mm_to_log_pouce(120));
  EXPECT_EQ(chemin_->cotation.une_couleur_bien_choisie, RGB(10, 20, 30));
  // An item whose key reads 0 (or is gone) comes back off.
  RegWritePrivateProfileInt("Cotation", "Selected {3}", 0);
  panneau_->Rappeler();
  EXPECT_FALSE(panneau_->tab_selected[3]);
}

}  // namespace
