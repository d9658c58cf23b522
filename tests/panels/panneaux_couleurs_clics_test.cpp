// The colour, gradient and typeface panels acting on a drawing: the colour
// click, the used colours, the gradient editor's stops and presets, and the
// typeface applied to the selected texts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/uregedit.h"
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/window_list.h"        // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/index_color.h"
#include "model/line_styles.h"            // Tforme_echantillon
#include "model/tforme_color.h"           // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wcarac.h"                 // T_Typo_true_Type
#include "panels/panneaux_couleurs.h"
#include "panels/window_divadudidiv.h"
#include "panels/wpanel_fontes.h"
#include "panels/wpanel_graduate.h"
#include "panels/wpanel_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"

namespace {

// A drawing window inside a frame on the headless back end, holding two
// closed squares (the first selected) of known colours.
class PanneauxDeCouleur : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 900, 700, false, false, nullptr, -1);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    c_ = fenetre->wmsg.col_dessin->Get_calque_actif();
    carre(RGB(10, 20, 30), RGB(1, 1, 1), 20);
    carre(RGB(200, 0, 0), RGB(50, 60, 70), 0);
    c_->Ajoute_un_index(0);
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
  TForme* carre(COLORREF fond, COLORREF stylo, std::int32_t epaisseur) {
    c_->Ds_Start_path(0, 0);
    c_->Ds_Add_rectangle(2880, 1440, true);
    c_->Ds_Add_ce_chemin();
    auto* f = dynamic_cast<TForme*>(c_->at(c_->count() - 1));
    f->brush1.lbColor = fond;
    f->couleur_pinceau = stylo;
    f->epaisseur = epaisseur;
    return f;
  }
  TForme* forme(std::int32_t i) { return dynamic_cast<TForme*>(c_->at(i)); }
  std::int32_t pas_d_annulation() { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  bool selectionne(std::int32_t i) { return c_->Cet_element_est_selected(i); }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  TCalque* c_ = nullptr;
};

TEST_F(PanneauxDeCouleur, ClickTable) {
  const struct {
    const char* quoi;
    bool pinceau, shift, ctrl;
    COLORREF couleur;
    std::int32_t annulations;  // undo steps recorded
    bool remplissage_0, pinceau_0;  // the first square's fill / pen took the colour
    bool selection_0, selection_1;  // selected afterwards
  } cas[] = {
      {"left: fill of the selection", false, false, false, RGB(1, 2, 3), 1, true, false, true, false},
      {"right: pen of the selection", true, false, false, RGB(4, 5, 6), 1, false, true, true, false},
      {"shift: the elements of that fill", false, true, false, RGB(200, 0, 0), 0, false, false, false, true},
      {"ctrl: added to the selection", false, false, true, RGB(200, 0, 0), 0, false, false, true, true},
      {"shift right: the elements of that pen", true, true, false, RGB(50, 60, 70), 0, false, false, false, true},
  };
  for (const auto& k : cas) {
    c_->vide_selection();
    c_->Ajoute_un_index(0);
    forme(0)->brush1.lbColor = RGB(10, 20, 30);
    forme(0)->couleur_pinceau = RGB(1, 1, 1);
    const std::int32_t avant = pas_d_annulation();
    Clic_de_couleur(k.couleur, k.pinceau, k.shift, k.ctrl);
    platform::run_until_idle();
    EXPECT_EQ(pas_d_annulation() - avant, k.annulations) << k.quoi;
    EXPECT_EQ(forme(0)->brush1.lbColor == k.couleur, k.remplissage_0) << k.quoi;
    EXPECT_EQ(forme(0)->couleur_pinceau == k.couleur, k.pinceau_0) << k.quoi;
    EXPECT_EQ(selectionne(0), k.selection_0) << k.quoi;
    EXPECT_EQ(selectionne(1), k.selection_1) << k.quoi;
    if (!k.shift && !k.ctrl) {
      EXPECT_EQ(k.pinceau ? couleur_pinceau_courante : brosse_courante.lbColor, k.couleur) << k.quoi;
    }
  }
}

TEST_F(PanneauxDeCouleur, UsedColoursOfTheLayer) {
  // The second square has no pen: its pen colour is not collected.
  const std::vector<COLORREF> attendu = {RGB(10, 20, 30), RGB(1, 1, 1), RGB(200, 0, 0)};
  EXPECT_EQ(Couleurs_du_calque(c_), attendu);
  EXPECT_TRUE(Couleurs_du_calque(nullptr).empty());
  // The whole drawing counts every pen.
  EXPECT_EQ(Couleurs_du_dessin(fenetre->wmsg.col_dessin).size(), 4u);
}

TEST_F(PanneauxDeCouleur, StripRightPressRecoloursByLineStyle) {
  c_->Ajoute_un_index(1);
  forme(1)->Normal_extra_style_ligne = TDLN_Zig_Zag;
  ASSERT_TRUE(Recolorer_au_pinceau(RGB(7, 7, 7)));
  EXPECT_EQ(forme(0)->couleur_pinceau, RGB(7, 7, 7));
  EXPECT_EQ(forme(1)->brush1.lbColor, RGB(7, 7, 7));
  EXPECT_NE(forme(1)->couleur_pinceau, RGB(7, 7, 7));
}

std::string points(const T_Col_point_couleur& l) {
  std::string s;
  for (std::int32_t i = 0; i < l.Count(); ++i) s += std::to_string(l.stop(i)->pos) + " ";
  return s;
}

TEST(EditeurDeDegrade, AddingDraggingAndRemovingStops) {
  T_Col_point_couleur l;
  // An empty list gets end stops in the inverse colour first.
  Ajouter_un_point(l, 400, RGB(255, 0, 0));
  EXPECT_EQ(points(l), "0 400 1000 ");
  EXPECT_EQ(l.stop(0)->color, RGB(0, 255, 255));
  EXPECT_EQ(l.stop(1)->transparent, 255);
  Ajouter_un_point(l, 700, RGB(0, 0, 255));
  const struct {
    const char* quoi;
    std::function<bool()> faire;
    bool fait;
    const char* attendu;
  } cas[] = {
      {"drag 400 to 800", [&] { return Deplacer_les_points(l, 400, 800); }, true, "0 700 800 1000 "},
      {"the start stays", [&] { return Deplacer_les_points(l, 0, 500); }, false, "0 700 800 1000 "},
      {"the end stays", [&] { return Deplacer_les_points(l, 1000, 500); }, false, "0 700 800 1000 "},
      {"remove 700", [&] { return Retirer_les_points(l, [](const T_index_color& s) { return s.pos == 700; }) >= 0; },
       true, "0 800 1000 "},
      {"ends are not removed", [&] { return Retirer_les_points(l, [](const T_index_color& s) { return s.pos != 800; }) >= 0; },
       false, "0 800 1000 "},
      {"recolour 800", [&] { return Colorer_les_points(l, 800, RGB(1, 2, 3)); }, true, "0 800 1000 "},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(k.faire(), k.fait) << k.quoi;
    EXPECT_EQ(points(l), k.attendu) << k.quoi;
  }
  EXPECT_EQ(l.stop(1)->color, RGB(1, 2, 3));
  EXPECT_EQ(Position_sur_la_barre(150, 300), 500);
  EXPECT_EQ(Position_sur_la_barre(150, 0), 0);
}

TEST_F(PanneauxDeCouleur, APresetGivesItsStopsAndAParallelKind) {
  for (std::int32_t rang = 1; rang <= 10; ++rang) {
    Tforme_echantillon e;
    Appliquer_le_degrade_predefini(rang, e);
    TForme* f = forme(0);
    f->degrader.degrader = degra_nul;
    f->degrader.angle = 33;
    Donner_le_degrade(e, *f);
    ASSERT_NE(f->col_degra, nullptr);
    ASSERT_EQ(f->col_degra->Count(), e.col_degra->Count()) << rang;
    for (std::int32_t i = 0; i < e.col_degra->Count(); ++i) {
      EXPECT_EQ(f->col_degra->stop(i)->pos, e.col_degra->stop(i)->pos) << rang;
      EXPECT_EQ(f->col_degra->stop(i)->color, e.col_degra->stop(i)->color) << rang;
    }
    EXPECT_EQ(f->degrader.degrader, degra_parallele);
    EXPECT_EQ(f->degrader.angle, 33);  // the angle stays
  }
  twpanel_graduate::Create_col_degra(forme(1));
  EXPECT_EQ(points(*forme(1)->col_degra), "0 1000 ");
  EXPECT_EQ(forme(1)->col_degra->stop(0)->color, RGB(0, 0, 255));
}

TEST_F(PanneauxDeCouleur, ATypefaceTurnsTheSelectedStrokeTextIntoATrueTypeLine) {
  auto* t = new tforme_text(1000, 2000);
  t->af.raf.texte = "Bonjour";
  t->af.raf.taille = 24;
  t->couleur_pinceau = RGB(9, 8, 7);
  t->calcul();
  c_->insert(t);
  const std::int32_t i = c_->count() - 1;
  c_->vide_selection();
  c_->Ajoute_un_index(i);
  c_->Ajoute_un_index(1);  // a path without dimension stays as it is
  EXPECT_EQ(Appliquer_la_typographie(c_, "DejaVu Sans"), 1);
  auto* l = dynamic_cast<tforme_ligne*>(c_->at(i));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->fonte, "DejaVu Sans");
  EXPECT_EQ(l->ligne, "Bonjour");
  EXPECT_EQ(l->size, 32);
  EXPECT_TRUE(selectionne(i));
  EXPECT_EQ(typeid(*c_->at(1)), typeid(Tforme_dessin));
  EXPECT_EQ(Appliquer_la_typographie(c_, "Liberation Serif"), 1);
  EXPECT_EQ(l->fonte, "Liberation Serif");
  EXPECT_EQ(Appliquer_la_typographie(nullptr, "X"), 0);
}

TEST_F(PanneauxDeCouleur, GradientEditorKindButtonAndANewStopFromTheChooser) {
  auto* p = new twpanel_graduate(cadre_, "Graduate");  // freed with its window
  MoveWindow(p->hwindow, 600, 0, 200, 700, TRUE);
  ShowWindow(p->hwindow, SW_SHOW);
  UpdateWindow(p->hwindow);  // the first paint lays the buttons out
  ASSERT_GT(p->B, 0);
  auto centre = [](const RECT& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
  const std::int32_t avant = pas_d_annulation();
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, centre(p->rect_Parallele));
  EXPECT_EQ(forme(0)->degrader.degrader, degra_parallele);
  ASSERT_NE(forme(0)->col_degra, nullptr);
  EXPECT_EQ(points(*forme(0)->col_degra), "0 1000 ");
  EXPECT_EQ(pas_d_annulation() - avant, 1);
  // A click without movement on the bar, away from the stops, then the
  // chooser's colour: a stop there.
  InvalidateRect(p->hwindow, nullptr, FALSE);
  UpdateWindow(p->hwindow);
  const RECT& barre = p->rect_barette_des_couleurs_passageres;
  const LPARAM l = MAKELPARAM(50, (barre.top + barre.bottom) / 2);
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, l);
  SendMessageA(p->hwindow, WM_LBUTTONUP, 0, l);
  SendMessageA(p->hwindow, WM_USER + 42, 0, LPARAM(RGB(0, 200, 0)));
  platform::run_until_idle();
  const std::int32_t pos = 50 * 1000 / (barre.right - barre.left);  // the client width, less the scroll bar
  EXPECT_EQ(points(*forme(0)->col_degra), "0 " + std::to_string(pos) + " 1000 ");
  EXPECT_EQ(forme(0)->col_degra->stop(1)->color, RGB(0, 200, 0));
}

std::string arrets(const T_Col_point_couleur& l) {
  std::string s;
  for (std::int32_t i = 0; i < l.Count(); ++i)
    s += std::to_string(l.stop(i)->pos) + ":" + std::to_string(l.stop(i)->color) + ":" +
         std::to_string(l.stop(i)->transparent) + " ";
  return s;
}

TEST_F(PanneauxDeCouleur, StoredGradientsReadBackAndCloseUpWhenOneIsRemoved) {
  // Three stored gradients of different lengths.
  const T_Col_point_couleur* modeles[3];
  T_Col_point_couleur a, b, c;
  Ajouter_un_point(a, 300, RGB(1, 2, 3));
  Ajouter_un_point(b, 250, RGB(4, 5, 6));
  Ajouter_un_point(b, 500, RGB(7, 8, 9));
  b.stop(2)->transparent = 40;
  Ajouter_un_point(c, 900, RGB(10, 11, 12));
  modeles[0] = &a, modeles[1] = &b, modeles[2] = &c;
  for (std::int32_t k = 0; k < 3; ++k) Enregistre_cette_collection_couleur_dans_l_ini(*modeles[k], k + 1);
  RegWritePrivateProfileInt("Gradian", "Numéro", 3);
  for (std::int32_t k = 0; k < 3; ++k) {
    Tforme_echantillon e;
    lecture_dun_gradian(k + 1, &e);
    EXPECT_EQ(arrets(*e.col_degra), arrets(*modeles[k])) << k + 1;
  }
  EXPECT_FALSE(Retirer_un_gradian_enregistre(0));
  EXPECT_FALSE(Retirer_un_gradian_enregistre(4));
  ASSERT_TRUE(Retirer_un_gradian_enregistre(2));
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Numéro", 0), 2);
  Tforme_echantillon premier, second;
  lecture_dun_gradian(1, &premier);
  lecture_dun_gradian(2, &second);
  EXPECT_EQ(arrets(*premier.col_degra), arrets(a));
  EXPECT_EQ(arrets(*second.col_degra), arrets(c));
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian3", "GradianNuméro", -1), 0);
}

TEST(PoliceTrueType, TheListIsThePlatformsFamilies) {
  metalist l;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesA(dc, nullptr, Enum_Fonts_Proc_police_panel, LPARAM(&l));
  ReleaseDC(nullptr, dc);
  bool liberation = false, dejavu = false;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    const std::string n = static_cast<T_Typo_true_Type*>(l.at(i))->name;
    liberation = liberation || n.rfind("Liberation", 0) == 0;
    dejavu = dejavu || n.rfind("DejaVu", 0) == 0;
  }
  EXPECT_TRUE(liberation);
  EXPECT_TRUE(dejavu);
  EXPECT_EQ(Texte_de_l_echantillon("French Courrier"), "Courrier");
  EXPECT_EQ(Texte_de_l_echantillon("Moloss Heavy"), "Moloss");
  EXPECT_EQ(Texte_de_l_echantillon("Futura"), "Futura");
}

}  // namespace
