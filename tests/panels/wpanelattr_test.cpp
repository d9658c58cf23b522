// The attribute panel on a drawing window: sliders and switches applied to
// the selection, the reload from the element selected last, the folding
// sections and the context menu's effect commands.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/relation.h"   // _10mm_to_log_pouce
#include "foundation/trec_pref.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/wpanelattr.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"
#include "view/dialogues_d_attributs.h"  // Inscrire_le_dialogue_d_attribut: the light dialog
#include "view/disque_window_commandes.h"  // epaisseur_de_ligne_courante
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/outils.h"               // Ttool_drawing
#include "view/panneaux_state.h"

namespace {

class PanneauAttributs : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    limite_ = trec_pref.int_edit_limiter_les_annuler;
    position_ = trec_pref.scroll_nb_annuler.Position;
    vue::garder_cent_annulations();
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 1200, 800, false, false, nullptr, -1);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    fenetre.reset(d);
    panneau_ = new twpanelattr(cadre_, "Panelattribute");  // freed with its window
    MoveWindow(panneau_->hwindow, 0, 0, 195, 700, TRUE);
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    c->metalist::insert(vue::ellipse(1000, 1000, 2000, 1500, RGB(250, 150, 30)));
    c->metalist::insert(vue::ellipse(5000, 1000, 2000, 1500, RGB(30, 150, 250)));
    c->tout_selectionner();
    fenetre->wmsg.col_dessin->Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  }
  void TearDown() override {
    HWND f = cadre_->hwindow;
    fenetre.release();  // freed with its window
    DestroyWindow(f);
    platform::run_until_idle();
    liste_.reset();
    Disque_window = nullptr;
    trec_pref.int_edit_limiter_les_annuler = limite_;
    trec_pref.scroll_nb_annuler.Position = position_;
    FenetreTest::TearDown();
  }
  TForme* element(int k) { return Disque_window->wmsg.col_dessin->calque(0)->formindex(k); }
  void glisser(std::int32_t id, std::int32_t v) {
    SendMessageA(panneau_->hwindow, WMP_VALEUR_DU_CONTROLE, WPARAM(id), LPARAM(v));
  }
  static bool montre(TWinbase* w) { return IsWindowVisible(w->hwindow) != 0; }
  std::int32_t etapes() { return fenetre->wmsg.col_dessin->annuler_liste->current_position; }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  twpanelattr* panneau_ = nullptr;
  std::int32_t limite_ = 0, position_ = 0;
};

TEST(PanneauAttributsRegles, ConversionsEtTransparence) {
  // Halves go to the even neighbour: 1080 twips are 190.5 tenths.
  struct Cas {
    std::int32_t twips, dixiemes, millimetres;
  } cas[] = {{1440, 254, 25}, {14400, 2540, 254}, {1080, 190, 19}, {10800, 1905, 190}, {360, 64, 6}, {-1080, -190, -19}};
  for (const Cas& c : cas) {
    EXPECT_EQ(Dixiemes_de_mm(c.twips), c.dixiemes) << c.twips;
    EXPECT_EQ(Millimetres(c.twips), c.millimetres) << c.twips;
  }
  EXPECT_EQ(Transparence_affichee(50), 128);  // 127.5 to the even
  EXPECT_EQ(Transparence_affichee(100), 255);
}

TEST_F(PanneauAttributs, LesCurseursAgissentSurToutLaSelection) {
  // Each report is one change of the whole selection: one undo step, the
  // stroke width's report of the variable width inside it included.
  const std::int32_t avant = etapes();
  glisser(100, 25);
  EXPECT_EQ(etapes(), avant + 1);
  glisser(103, 50);
  glisser(111, 90);
  EXPECT_EQ(etapes(), avant + 3);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(element(k)->epaisseur, _10mm_to_log_pouce(25.0));
    EXPECT_EQ(element(k)->epaisseur_went, _10mm_to_log_pouce(25.0));
    EXPECT_EQ(element(k)->Get_transparent(), 127);
    EXPECT_EQ(element(k)->rec_ombre.angle, 90);
  }
  EXPECT_EQ(panneau_->un_slide_value_epaisseur->value, 25);
  EXPECT_EQ(panneau_->un_slide_value_variable->value, 25);
  EXPECT_EQ(panneau_->un_slide_variable->value, 25);
  EXPECT_EQ(panneau_->un_slide_value_transparence->value, 128);
  EXPECT_EQ(panneau_->un_slide_shadow_direction_value->value, 90);
  // The stroke slider sets the width the width menu shows as current.
  EXPECT_EQ(epaisseur_de_ligne_courante, 25);
  // A colour key's report colours the shadow of both elements.
  element(0)->rec_ombre.activer = element(1)->rec_ombre.activer = -1;
  SendMessageA(panneau_->hwindow, WMP_COULEUR_DU_CONTROLE, 301, LPARAM(RGB(1, 2, 3)));
  EXPECT_EQ(element(1)->rec_ombre.color_devant, RGB(1, 2, 3));
}

// The light colour key opens the light dialog to show the colour, over a
// selection of two as over one, and leaves an open dialog open: its command
// toggles it.
TEST_F(PanneauAttributs, TheLightColourKeyOpensTheLightDialogOnceAndNeverClosesIt) {
  static bool ouvert = false;
  static int bascules = 0;
  ouvert = false;
  bascules = 0;
  TDialogue_d_attribut lumiere;
  lumiere.commande = 509;
  lumiere.basculer = [](TDisque_window&) {
    ouvert = !ouvert;
    ++bascules;
  };
  lumiere.ouvert = [] { return ouvert; };
  Inscrire_le_dialogue_d_attribut(lumiere);
  SendMessageA(panneau_->hwindow, WMP_COULEUR_DU_CONTROLE, 303, LPARAM(RGB(10, 20, 30)));
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(bascules, 1);
  SendMessageA(panneau_->hwindow, WMP_COULEUR_DU_CONTROLE, 303, LPARAM(RGB(40, 50, 60)));
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(bascules, 1);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(element(k)->rec_lumiere.Color, RGB(40, 50, 60));
  // The program's own light dialog is not part of this test program.
  TDialogue_d_attribut aucun;
  aucun.commande = 509;
  Inscrire_le_dialogue_d_attribut(aucun);
}

// The tool palette's transparency control follows the panel's slider, in
// its own 0 .. 255 scale.
class PaletteEspionne : public Ttool_drawing {
 public:
  std::vector<std::int32_t> transparences;
  void Attribuer_la_transparence(std::int32_t v) override { transparences.push_back(v); }
};

TEST_F(PanneauAttributs, TheToolPaletteFollowsTheTransparencySlider) {
  auto palette = std::make_unique<PaletteEspionne>();
  PaletteEspionne* espion = palette.get();
  std::unique_ptr<Ttool_drawing> avant = std::move(fenetre->window_outils);
  fenetre->window_outils = std::move(palette);
  glisser(103, 50);
  glisser(103, 100);
  glisser(103, 0);
  EXPECT_EQ(espion->transparences, (std::vector<std::int32_t>{127, 255, 0}));
  fenetre->window_outils = std::move(avant);
}

TEST_F(PanneauAttributs, UnGlissementEntierEstUneSeuleEtape) {
  twslide* s = panneau_->un_slide_transparence;
  RECT r{};
  GetClientRect(s->hwindow, &r);
  ASSERT_GT(r.right, 40);
  const std::int32_t avant = etapes();
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
  platform::run_until_idle();  // the press's own move
  for (int x : {10, 20, 30}) SendMessageA(s->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 5));
  EXPECT_EQ(etapes(), avant) << "nothing recorded while the button is held";
  const auto attendu = std::uint8_t(30 * 100 / r.right * 255 / 100);
  EXPECT_EQ(element(0)->Get_transparent(), attendu);
  SendMessageA(s->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(30, 5));
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_EQ(element(1)->Get_transparent(), attendu);
  // A press and release without any selection records nothing.
  Disque_window->wmsg.col_dessin->calque(0)->vide_selection();
  const std::int32_t apres = etapes();
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
  platform::run_until_idle();
  SendMessageA(s->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(20, 5));
  EXPECT_EQ(etapes(), apres);
}

TEST_F(PanneauAttributs, LeRechargementSuitLeDernierElementEtPlieLesSections) {
  TForme* f = element(1);
  f->epaisseur = 1440;          // 25.4 mm
  f->transparent = 128;
  f->rec_relief.activer = 0;
  f->rec_ombre.activer = -1;
  f->rec_ombre.angle = 45;
  wpanel_attr = panneau_;
  ShowWindow(panneau_->hwindow, SW_SHOW);
  SendMessageA(Disque_window->hwindow, WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
  // The reload runs only once the panels installed it.
  recharger_le_panneau_des_attributs = Recharger_le_panneau_des_attributs;
  SendMessageA(Disque_window->hwindow, WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
  recharger_le_panneau_des_attributs = nullptr;
  platform::run_until_idle();
  EXPECT_EQ(panneau_->un_slide_epaisseur->value, 254);
  EXPECT_EQ(panneau_->un_slide_transparence->value, 50);
  EXPECT_EQ(panneau_->un_slide_value_transparence->value, 128);
  EXPECT_EQ(panneau_->un_slide_shadow_direction->value, 45);
  EXPECT_FALSE(panneau_->un_slide_on_ou_off_relief->etat);
  EXPECT_TRUE(panneau_->un_slide_on_ou_off_ombre->etat);
  EXPECT_FALSE(montre(panneau_->un_slide_relief));
  EXPECT_TRUE(montre(panneau_->un_slide_shadow_length));
  // An ellipse is no path shape: the dimension section and the layer
  // options below it stay folded.
  EXPECT_FALSE(panneau_->un_slide_on_ou_off_cotation_bool->etat);
  EXPECT_FALSE(montre(panneau_->une_pastille_on_ou_off_calque_couleur));
  EXPECT_FALSE(montre(panneau_->une_pastille_on_ou_off_affichage_filiaire));
  // The relief switch pressed on the panel unfolds its rows at once.
  SendMessageA(panneau_->un_slide_on_ou_off_relief->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(montre(panneau_->un_slide_relief));
  EXPECT_NE(element(1)->rec_relief.activer, 0);
}

// The layer window changes the drawing's colour-per-layer and wireframe
// switches: the panel's two switches show them again.
TEST_F(PanneauAttributs, LayerSwitchesFollowTheDrawing) {
  tcol_plan& d = *fenetre->wmsg.col_dessin;
  for (const bool oui : {true, false}) {
    d.bool_color_by_layer = oui;
    d.bool_color_by_filier = !oui;
    Accorder_les_pastilles_des_calques();
    EXPECT_EQ(panneau_->une_pastille_on_ou_off_calque_couleur->etat, oui);
    EXPECT_EQ(panneau_->une_pastille_on_ou_off_affichage_filiaire->etat, !oui);
  }
}

// Pressed on the panel, the two switches change the drawing's own switches
// and have the open layer window check its boxes again.
TEST_F(PanneauAttributs, LayerSwitchesPressedChangeTheDrawingAndTheLayerWindow) {
  tcol_plan& d = *fenetre->wmsg.col_dessin;
  int remplissages = 0;
  const auto avant = fenetre_des_calques.remplir;
  fenetre_des_calques.remplir = [&] { ++remplissages; };
  d.bool_color_by_layer = false;
  d.bool_color_by_filier = false;
  Accorder_les_pastilles_des_calques();
  SendMessageA(panneau_->une_pastille_on_ou_off_calque_couleur->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(d.bool_color_by_layer);
  EXPECT_TRUE(panneau_->une_pastille_on_ou_off_calque_couleur->etat);
  EXPECT_EQ(remplissages, 1);
  SendMessageA(panneau_->une_pastille_on_ou_off_affichage_filiaire->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(d.bool_color_by_filier);
  EXPECT_EQ(remplissages, 2);
  SendMessageA(panneau_->une_pastille_on_ou_off_calque_couleur->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_FALSE(d.bool_color_by_layer);
  EXPECT_FALSE(panneau_->une_pastille_on_ou_off_calque_couleur->etat);
  fenetre_des_calques.remplir = avant;
}

// A slider's change leaves the panel's switches and colour keys as the
// changed elements are: here the outline that another window switched off
// folds its rows when the rotation slider is pressed.
TEST_F(PanneauAttributs, TheSwitchesAndKeysFollowTheElementsASliderChanged) {
  panneau_->un_slide_on_ou_off_outline->etat = true;
  SendMessageA(panneau_->hwindow, WM_SIZE, 0, 0);
  ASSERT_TRUE(montre(panneau_->un_slide_outline));
  for (int k : {0, 1}) {
    element(k)->rec_outline.activer = 0;
    element(k)->rec_ombre.activer = -1;
    element(k)->rec_ombre.color_devant = RGB(9, 8, 7);
  }
  HWND s = panneau_->un_slide_rotation->hwindow;
  SendMessageA(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
  platform::run_until_idle();
  SendMessageA(s, WM_LBUTTONUP, 0, MAKELPARAM(20, 5));
  platform::run_until_idle();
  EXPECT_FALSE(panneau_->un_slide_on_ou_off_outline->etat);
  EXPECT_FALSE(montre(panneau_->un_slide_outline));
  EXPECT_TRUE(panneau_->un_slide_on_ou_off_ombre->etat);
  EXPECT_TRUE(montre(panneau_->un_slide_shadow_length));
  EXPECT_EQ(panneau_->une_couleur_de_l_ombre->sa_couleur, RGB(9, 8, 7));
}

TEST_F(PanneauAttributs, EffetOmbreInverseChaqueElementEnUneEtape) {
  element(0)->rec_ombre.activer = -1;
  element(1)->rec_ombre.activer = 0;
  const std::int32_t avant = etapes();
  SendMessageA(panneau_->hwindow, WM_COMMAND, 502, 0);
  EXPECT_EQ(element(0)->rec_ombre.activer, 0);
  EXPECT_NE(element(1)->rec_ombre.activer, 0);
  EXPECT_EQ(etapes(), avant + 1);
  // Switching every effect off changes something only once.
  SendMessageA(panneau_->hwindow, WM_COMMAND, 500, 0);
  EXPECT_EQ(element(1)->rec_ombre.activer, 0);
  EXPECT_EQ(etapes(), avant + 2);
  SendMessageA(panneau_->hwindow, WM_COMMAND, 500, 0);
  EXPECT_EQ(etapes(), avant + 2);
}

}  // namespace

namespace {

// The panel takes the mouse only over its own background: once the pointer
// crosses onto one of its controls the panel lets the mouse go, so
// the control's own clicks reach it.
TEST_F(PanneauAttributs, ThePanelLetsTheMouseGoOverItsControls) {
  ShowWindow(cadre_->hwindow, SW_SHOW);
  ShowWindow(panneau_->hwindow, SW_SHOW);
  platform::run_until_idle();
  HWND controle = nullptr;
  for (HWND h = GetWindow(panneau_->hwindow, GW_CHILD); h != nullptr && controle == nullptr;
       h = GetWindow(h, GW_HWNDNEXT))
    if (IsWindowVisible(h)) controle = h;
  ASSERT_NE(controle, nullptr);
  RECT c{};
  GetWindowRect(controle, &c);
  const POINT sur_le_controle{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
  // A point of the panel's own background, beside the control.
  RECT p{};
  GetWindowRect(panneau_->hwindow, &p);
  POINT fond{-1, -1};
  for (int y = p.top + 1; y < p.bottom && fond.x < 0; y += 3)
    for (int x = p.left + 1; x < p.right - 20 && fond.x < 0; x += 3)
      if (WindowFromPoint(POINT{x, y}) == panneau_->hwindow) fond = POINT{x, y};
  ASSERT_GE(fond.x, 0);
  auto survoler = [&](POINT ecran) {
    SetCursorPos(ecran.x, ecran.y);
    POINT client = ecran;
    ScreenToClient(panneau_->hwindow, &client);
    SendMessageA(panneau_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  };
  survoler(fond);
  EXPECT_EQ(GetCapture(), panneau_->hwindow);
  EXPECT_TRUE(panneau_->Bool_captured);
  survoler(sur_le_controle);
  EXPECT_NE(GetCapture(), panneau_->hwindow);
  EXPECT_FALSE(panneau_->Bool_captured);
}

}  // namespace
