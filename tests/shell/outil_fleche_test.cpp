// The selection tool driven by real mouse messages through the drawing
// window (zoom 1, origin 0: 15 twips a pixel): what a press chooses, what a
// click picks, the hover markers; and the document's searches it uses.

#include <gtest/gtest.h>

#include <cstdio>  // snprintf
#include <memory>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/symboles_des_poignees.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/noeuds_chemin.h"  // TestNode
#include "model/positionnement_fwd.h"  // positionnement_chaine
#include "model/view_mapping.h"  // Quel_est_cette_distance
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/menus.h"
#include "foundation/trec_pref.h"
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/outil_fleche.h"
#include "view/outil_fleche_etat.h"
#include "view/outil_fleche_services.h"  // Tiroir_sous_le_pointeur
#include "view/outils_fixture.h"
#include "support/temp_folder.h"

namespace {

using vue::kCtrl;
using vue::kMaj;

// A path of straight segments from (x, y), relative nodes; plain style
// with a pen of the given width (0: the frame is the nodes' box).
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::vector<TPoint> noeuds, std::int32_t largeur = 20) {
  auto* f = new Tforme_dessin(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->mode_tracer = TDM_Ligne;
  f->cotation.debut = f->cotation.fin = 0;
  f->epaisseur = largeur;
  f->epaisseur_went = f->epaisseur_seconde = f->bordure = 0;
  for (const TPoint& n : noeuds) f->elements->insert(new ligneNode(n.x, n.y));
  f->calcul();
  return f;
}
// A square path of side w (twips) at (x, y) with a pen of no width.
Tforme_dessin* carre(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  return chemin(x, y, {{w, 0}, {w, h}, {0, h}, {0, 0}}, 0);
}

class OutilFleche : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    options_ = options_outil_fleche;
    symboles_ = symboles_des_poignees;
    majuscule_ = trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris;
    survol_ = trec_pref.bool_pendant_le_survol_de_la_souris;
    taille_ = trec_pref.edit_taille_point_controle;
    trec_pref.bool_pendant_le_survol_de_la_souris = 0;
    fleche = choisir<Toutil_fleche>(482, 803);
  }
  void TearDown() override {
    options_outil_fleche = options_;
    symboles_des_poignees = symboles_;
    trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = majuscule_;
    trec_pref.bool_pendant_le_survol_de_la_souris = survol_;
    trec_pref.edit_taille_point_controle = taille_;
    OutilsTest::TearDown();
  }
  // Two overlapping squares: A (100..300 px), B above it (200..400 px).
  void deux_carres() {
    Inserer_dans_le_dessin(dessin(), carre(1500, 1500, 3000, 3000));
    Inserer_dans_le_dessin(dessin(), carre(3000, 3000, 3000, 3000));
    dessin()->vide_toutes_les_selections();
  }
  TForme* selection_seule() {
    TCalque* c = calque();
    return c != nullptr && c->count_sel() == 1 ? c->first_selection() : nullptr;
  }
  TForme* element(std::int32_t i) { return calque()->forme(i); }
  void clic(std::int32_t x, std::int32_t y, WPARAM k = 0) {
    souris(&TDisque_window_base::WMMousemove, x, y, k);
    souris(&TDisque_window_base::WMLBUTTONDOWN, x, y, k);
    souris(&TDisque_window_base::WMLBUTTONUP, x, y, k);
  }

  Toutil_fleche* fleche = nullptr;
  Toptions_outil_fleche options_;
  Tsymboles_des_poignees symboles_;
  LongBool majuscule_ = 0, survol_ = 0;
  std::int32_t taille_ = 16;
};

// What a press on empty paper starts, by its keys; nothing is selected.
TEST_F(OutilFleche, PressOnEmptyPaperPansOrSelectsByBandOrCircle) {
  deux_carres();
  struct Cas {
    const char* quoi;
    WPARAM touches;
    bool majuscule_en_deplacement;
    tsur attendu;
    const char* curseur;
  } cas[] = {
      {"plain", 0, false, TSur_pan, "CURSOR_HAND"},
      {"Ctrl", kCtrl, false, TSur_lasso, "CURSOR_UP_LEFT_ZOOM"},
      {"Shift+Ctrl", kCtrl | kMaj, false, TSur_circle, "CURSOR_MOVESMALL"},
      {"Ctrl, shift-while-moving on", kCtrl, true, TSur_rien, nullptr},
  };
  for (const Cas& c : cas) {
    trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = c.majuscule_en_deplacement ? -1 : 0;
    dessin()->vide_toutes_les_selections();
    souris(&TDisque_window_base::WMMousemove, 600, 600, c.touches);
    souris(&TDisque_window_base::WMLBUTTONDOWN, 600, 600, c.touches);
    EXPECT_EQ(fleche->depla, c.attendu) << c.quoi;
    EXPECT_EQ(calque()->count_sel(), 0) << c.quoi;
    EXPECT_TRUE(outil_fleche_en_deplacement) << c.quoi;
    souris(&TDisque_window_base::WMLBUTTONUP, 600, 600, c.touches);
    EXPECT_FALSE(outil_fleche_en_deplacement) << c.quoi;
  }
}

// A selection dragged over the cupboard has the cupboard mark the drawer
// under the pointer at every step, and dropped there leaves the drawing as
// it was.
TEST_F(OutilFleche, DraggingOverTheCupboardMarksItsDrawerAtEachStep) {
  deux_carres();
  class Armoire : public Twindow {
   public:
    explicit Armoire(POINT ecran) : Twindow(nullptr) {
      create("armoire", ecran.x, ecran.y, 60, 60, false, true, nullptr, -1);
    }
    std::string GetClassName() override { return "WinCorvaarmoireIcon"; }
    DWORD Getstyle() override { return WS_POPUP | WS_VISIBLE; }
  };
  POINT ecran{470, 120};
  ClientToScreen(hwnd(), &ecran);
  auto* armoire = new Armoire(ecran);
  ASSERT_NE(armoire->hwindow, nullptr);
  static int marques = 0;
  static HWND vue = nullptr;
  marques = 0;
  vue = nullptr;
  auto* avant = Tiroir_sous_le_pointeur;
  Tiroir_sous_le_pointeur = [](HWND a) {
    ++marques;
    vue = a;
    return std::string();  // between two drawers: nothing is written
  };
  const TRect place = element(0)->rect;
  geste({150, 150}, {{300, 150}, {500, 150}, {505, 152}});
  Tiroir_sous_le_pointeur = avant;
  EXPECT_GE(marques, 2);
  EXPECT_EQ(vue, armoire->hwindow);
  EXPECT_EQ(element(0)->rect.left, place.left);
  EXPECT_EQ(element(0)->rect.top, place.top);
  DestroyWindow(armoire->hwindow);
}

// A selection moved (Ctrl) into a drawer the disk refuses: the failure is
// said with the drawer's file, and the elements stay in the drawing, the
// delete that would have followed the copy not asked for.
TEST_F(OutilFleche, AMoveIntoADrawerThatCannotBeWrittenKeepsTheSelection) {
  deux_carres();
  class Armoire : public Twindow {
   public:
    explicit Armoire(POINT ecran) : Twindow(nullptr) {
      create("armoire", ecran.x, ecran.y, 60, 60, false, true, nullptr, -1);
    }
    std::string GetClassName() override { return "WinCorvaarmoireIcon"; }
    DWORD Getstyle() override { return WS_POPUP | WS_VISIBLE; }
  };
  POINT ecran{470, 120};
  ClientToScreen(hwnd(), &ecran);
  auto* armoire = new Armoire(ecran);
  ASSERT_NE(armoire->hwindow, nullptr);
  test_support::TempFolder dossier{"tiroir-refuse"};
  static std::string tiroir;
  tiroir = dossier.path() + "/absent/Cupboard_1.ato";  // a folder that does not exist
  auto* avant = Tiroir_sous_le_pointeur;
  Tiroir_sous_le_pointeur = [](HWND) { return tiroir; };
  static std::string dit;
  dit.clear();
  Installer_l_affichage_des_echecs([](const std::string& texte) { dit += texte; });
  geste({150, 150}, {{300, 150}, {500, 150}, {505, 152}}, kCtrl);
  Installer_l_affichage_des_echecs(nullptr);
  Tiroir_sous_le_pointeur = avant;
  EXPECT_NE(dit.find(tiroir), std::string::npos) << dit;
  bool suppression = false;
  MSG m{};
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
    suppression = suppression || LOWORD(m.wParam) == 229;
  EXPECT_FALSE(suppression) << "nothing went into the drawer: nothing is to be deleted";
  EXPECT_EQ(calque()->count(), 2);
  DestroyWindow(armoire->hwindow);
}

// A press picks the topmost element whose frame holds the point and starts
// a move, and the click leaves it picked; once the press falls on the
// selection, each click cycles through the stack.
TEST_F(OutilFleche, ClickPicksTheTopmostThenCyclesTheStack) {
  symboles_des_poignees.pastille = false;  // no dot or marker over the lines
  Inserer_dans_le_dessin(dessin(), chemin(1500, 3000, {{7500, 0}}));  // A: y 200 px, x 100..600
  Inserer_dans_le_dessin(dessin(), chemin(4500, 1500, {{0, 6000}}));  // B: x 300 px, y 100..500
  dessin()->vide_toutes_les_selections();
  TForme* A = element(0);
  TForme* B = element(1);
  souris(&TDisque_window_base::WMMousemove, 300, 200);
  EXPECT_EQ(fleche->depla, TSur_rien);
  souris(&TDisque_window_base::WMLBUTTONDOWN, 300, 200);
  EXPECT_EQ(selection_seule(), B);
  EXPECT_EQ(fleche->depla, TSur_total);
  EXPECT_EQ(fleche->point_depart, (TPoint{B->rect.left, B->rect.top}));  // the frame's top-left corner
  souris(&TDisque_window_base::WMLBUTTONUP, 300, 200);
  EXPECT_EQ(selection_seule(), B);
  for (TForme* attendu : {A, B, A}) {
    clic(300, 200);
    EXPECT_EQ(selection_seule(), attendu);
  }
  // Away from the crossing a click keeps the one element it hits.
  clic(150, 200);
  EXPECT_EQ(selection_seule(), A);
  clic(150, 200);
  EXPECT_EQ(selection_seule(), A);
}

// A click on a picture lying over a group picks the picture, whether the
// group or nothing was selected before: the element the press picks is not
// cycled away at the release.
TEST_F(OutilFleche, AClickOnAPictureOverAGroupPicksThePicture) {
  auto* groupe = new tforme_groupe(0, 0, 0, 0);
  groupe->groupe->insert(carre(1500, 1500, 3000, 3000));
  groupe->groupe->insert(carre(3000, 3000, 3000, 3000));
  groupe->calcul();
  Inserer_dans_le_dessin(dessin(), groupe);
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(20, 20);
  auto* image = new Tforme_TBitMap(2250, 2250, 5250, 5250, b, 0, "", 12, "Arial", 0, "");
  image->calcul();
  Inserer_dans_le_dessin(dessin(), image);
  for (const bool groupe_choisi : {false, true}) {
    SCOPED_TRACE(groupe_choisi ? "the group selected" : "nothing selected");
    dessin()->vide_toutes_les_selections();
    if (groupe_choisi) calque()->addindex(0);
    // Within the picture and both squares of the group, away from the
    // group's centre (a handle while the group is selected).
    clic(230, 230);
    EXPECT_EQ(selection_seule(), image);
  }
}

// With the layer search on, a Ctrl click picks in the first layer, in layer
// order, that holds an element under the point, and makes it active.
TEST_F(OutilFleche, CtrlClickSearchesEveryLayer) {
  deux_carres();
  dessin()->list_calque->Add(new TCalque("Haut"));
  dessin()->index_actif = 1;
  options_outil_fleche.selectionner_sur_le_calque_actif = false;
  clic(150, 150, kCtrl);
  EXPECT_EQ(dessin()->index_actif, 0);
  EXPECT_EQ(selection_seule(), dessin()->calque(0)->forme(0));
  // With the search off, the Ctrl click stays on the active layer.
  dessin()->vide_toutes_les_selections();
  dessin()->index_actif = 1;
  options_outil_fleche.selectionner_sur_le_calque_actif = true;
  clic(150, 150, kCtrl);
  EXPECT_EQ(dessin()->index_actif, 1);
}

// With the search in every layer, a click on an element of another layer
// makes that layer active and refills the open layer window's list.
TEST_F(OutilFleche, AClickInAnotherLayerRefillsTheLayerWindow) {
  deux_carres();
  dessin()->list_calque->Add(new TCalque("Haut"));
  dessin()->index_actif = 1;
  options_outil_fleche.recherche_multi_calques = true;
  int remplissages = 0;
  const auto remplir = fenetre_des_calques.remplir;
  fenetre_des_calques.remplir = [&remplissages] { ++remplissages; };
  clic(150, 150);
  fenetre_des_calques.remplir = remplir;
  EXPECT_EQ(dessin()->index_actif, 0);
  EXPECT_EQ(selection_seule(), dessin()->calque(0)->forme(0));
  EXPECT_GE(remplissages, 1);
}

// What a press on each handle keeps: the anchor, the grab offset and the
// proportion of the frame (0 for a frame without height).
TEST_F(OutilFleche, HandlePressKeepsAnchorOffsetAndProportion) {
  Inserer_dans_le_dessin(dessin(), carre(1500, 1500, 3000, 1500));  // L 1500, R 4500, T 1500, B 3000
  Inserer_dans_le_dessin(dessin(), chemin(1500, 6000, {{3000, 0}}, 0));  // a line: no height
  struct Cas {
    std::int32_t element;
    tsur mode;
    TPoint press;  // pixels
    TPoint ancre;
    TPoint decalage;
    double proportion;
  } cas[] = {
      {0, TSur_bas_droit, {301, 201}, {1500, 1500}, {15, 15}, 2.0},
      {0, TSur_haut_droit, {301, 99}, {1500, 3000}, {15, -15}, -2.0},
      {0, TSur_haut_gauche, {99, 99}, {4500, 3000}, {-15, -15}, 2.0},
      {0, TSur_bas_gauche, {99, 201}, {4500, 1500}, {-15, 15}, -2.0},
      {1, TSur_bas_droit, {301, 401}, {1500, 6000}, {15, 15}, 0.0},
  };
  calque()->forme(1)->Set_rect(1500, 6000, 4500, 6000);  // a frame without height
  for (const Cas& c : cas) {
    TCalque* l = calque();
    l->vide_selection();
    l->addindex(c.element);
    dessin()->cherche_le_cadre();
    fleche->depla = c.mode;  // as the hover over that handle left it
    souris(&TDisque_window_base::WMLBUTTONDOWN, c.press.x, c.press.y);
    EXPECT_EQ(fleche->depla, c.mode);
    EXPECT_EQ(fleche->point_depart, c.ancre) << c.mode;
    EXPECT_EQ(fleche->offset_move, c.decalage) << c.mode;
    EXPECT_DOUBLE_EQ(fleche->propo_facteur, c.proportion) << c.mode;
    souris(&TDisque_window_base::WMLBUTTONUP, c.press.x, c.press.y);
  }
  // A horizontal line with the frame its shape gives it is flat too.
  Inserer_dans_le_dessin(dessin(), chemin(1500, 8000, {{3000, 0}}, 0));
  calque()->vide_selection();
  calque()->addindex(2);
  dessin()->cherche_le_cadre();
  fleche->depla = TSur_bas_droit;
  souris(&TDisque_window_base::WMLBUTTONDOWN, 301, 534);
  EXPECT_EQ(fleche->depla, TSur_bas_droit);
  EXPECT_DOUBLE_EQ(fleche->propo_facteur, 0.0);
  souris(&TDisque_window_base::WMLBUTTONUP, 301, 534);
}

// The four markers of a selected straight segment appear only when it is
// longer than 120 pixels on screen; each marker's area gives its mode. The
// shared handle size is left as it was.
TEST_F(OutilFleche, LineMarkersOnLongSegmentsOnly) {
  trec_pref.edit_taille_point_controle = 16;
  symboles_des_poignees = Tsymboles_des_poignees{};
  symboles_des_poignees.pastille_de_cotation = false;  // keep the dimension dot out of the way
  Inserer_dans_le_dessin(dessin(), chemin(1500, 3000, {{6000, 0}}));  // 400 px long, pixels 100..500 on y 200
  calque()->addindex(0);
  dessin()->cherche_le_cadre();
  struct Cas {
    TPoint survol;  // pixels
    tsur attendu;
  } cas[] = {
      {{167, 200}, TSur_deplacement_une_ligne},      // 1/6
      {{233, 200}, TSur_deplacement_parralelle},     // 1/3
      {{367, 200}, TSur_deplacement_rotation},       // 2/3
      {{433, 200}, TSur_deplacement_perpendiculaire},  // 5/6
  };
  for (const Cas& c : cas) {
    souris(&TDisque_window_base::WMMousemove, c.survol.x, c.survol.y);
    EXPECT_EQ(fleche->depla, c.attendu) << c.survol.x;
    EXPECT_TRUE(fleche->depla_show);
  }
  EXPECT_EQ(trec_pref.edit_taille_point_controle, 16);

  // 100 px: no marker.
  calque()->vide_selection();
  Inserer_dans_le_dessin(dessin(), chemin(1500, 7500, {{1500, 0}}));
  calque()->addindex(1);
  dessin()->cherche_le_cadre();
  fleche->depla_show = false;
  souris(&TDisque_window_base::WMMousemove, 133, 500);
  EXPECT_FALSE(fleche->depla_show);
  EXPECT_NE(fleche->depla, TSur_deplacement_parralelle);
}

// Hovering a node of the selected path: its hint, and the coordinates
// panel reads its place, its index (no rule holds it) and its name.
TEST_F(OutilFleche, HoverOnANodeShowsItInTheCoordinatesPanel) {
  Tforme_dessin* f = chemin(1500, 1500, {{0, 0}, {3000, 0}, {1500, 1500}}, 0);
  Inserer_dans_le_dessin(dessin(), f);
  // The path's nodes are its start point, then the three given: (3000, 0) is node 2.
  auto* n2 = dynamic_cast<TestNode*>(f->sur_lequel(TPoint{4500, 1500}));
  ASSERT_NE(n2, nullptr);
  ASSERT_EQ(n2, f->Get_elements()->at(2));
  std::snprintf(n2->relational_name, sizeof n2->relational_name, "%s", "Sommet");
  calque()->addindex(0);
  dessin()->cherche_le_cadre();
  std::string panneau;
  positionnement_chaine = [&panneau](const std::string& t) { panneau = t; };
  souris(&TDisque_window_base::WMMousemove, 300, 100);  // node 2: (4500, 1500) twips
  positionnement_chaine = nullptr;
  EXPECT_EQ(fleche->depla, TSur_point_ligne);
  EXPECT_EQ(fenetre->wmsg.status, 514);
  EXPECT_EQ(panneau, Quel_est_cette_distance(4500.0, false, 2) + " " + Quel_est_cette_distance(1500.0, false, 2) +
                         " i:2 Sommet");
}

// The palette cell's menu: checks and greyed items follow the switches and
// the number of layers.
TEST_F(OutilFleche, MenuFollowsTheSwitches) {
  options_outil_fleche.selectionner_sur_le_calque_actif = true;
  options_outil_fleche.revenir_a_l_outil_fleche = true;
  HMENU m = fleche->Construire_le_menu(fenetre->wmsg);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(GetMenuState(m, 1860, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(GetMenuState(m, 1861, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(GetMenuState(m, 1862, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  EXPECT_EQ(GetMenuState(m, 1863, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));  // one layer
  EXPECT_EQ(GetMenuState(m, 1866, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  char texte[200] = {0};
  GetMenuStringA(m, 1863, texte, sizeof texte, MF_BYCOMMAND);
  EXPECT_EQ(std::string(texte), "Afficher tous les calques en couleurs - Commande inactive un seul calque de créer.");
  DestroyMenu(m);

  options_outil_fleche.selectionner_sur_le_calque_actif = false;
  options_outil_fleche.colorier_le_calque_trouve = true;
  dessin()->list_calque->Add(new TCalque("Deux"));
  dessin()->list_calque->Add(new TCalque("Trois"));
  m = fleche->Construire_le_menu(fenetre->wmsg);
  EXPECT_EQ(GetMenuState(m, 1861, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(GetMenuState(m, 1862, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), UINT(MF_CHECKED));
  EXPECT_EQ(GetMenuState(m, 1864, MF_BYCOMMAND) & MF_GRAYED, 0u);
  DestroyMenu(m);
}

// The drawing window runs the menu's commands.
TEST_F(OutilFleche, MenuCommandsReachTheDrawingWindow) {
  dessin()->list_calque->Add(new TCalque("Deux"));
  dessin()->index_actif = 1;
  options_outil_fleche.selectionner_sur_le_calque_actif = true;
  SendMessageA(hwnd(), WM_COMMAND, 1861, 0);
  EXPECT_FALSE(options_outil_fleche.selectionner_sur_le_calque_actif);
  SendMessageA(hwnd(), WM_COMMAND, 1864, 0);  // the active layer in colour, the others as outlines
  EXPECT_EQ(dessin()->calque(0)->visible, 2);
  EXPECT_EQ(dessin()->calque(1)->visible, 1);
  SendMessageA(hwnd(), WM_COMMAND, 1863, 0);
  EXPECT_EQ(dessin()->calque(0)->visible, 1);
  const bool revenir = options_outil_fleche.revenir_a_l_outil_fleche;
  SendMessageA(hwnd(), WM_COMMAND, 1866, 0);
  EXPECT_NE(options_outil_fleche.revenir_a_l_outil_fleche, revenir);
}

// ---- the document's searches ---------------------------------------------------------

TEST(DessinSurvol, DimensionDotOfTheNearestSegment) {
  tcol_plan d;
  d.list_calque->Add(new TCalque("Un"));
  d.index_actif = 0;
  d.Insert(chemin(1000, 1000, {{2000, 0}, {2000, 2000}}));
  T2DPOINT m{}, a{}, b{};
  TKind_of_Cotation k = KOC_cercle;
  Tforme_dessin* f = nullptr;
  std::int32_t i1 = -1, i2 = -1;
  EXPECT_FALSE(d.sur_cotation_souris(T2DPOINT{2000, 1100}, m, a, b, k, f, i1, i2));  // nothing selected
  d.calque(0)->addindex(0);
  ASSERT_TRUE(d.sur_cotation_souris(T2DPOINT{3000, 1900}, m, a, b, k, f, i1, i2));
  EXPECT_EQ(k, KOC_Segment);
  EXPECT_EQ(m.x, 3000);  // middle of the second segment
  EXPECT_EQ(m.y, 2000);
  EXPECT_EQ(a.x, 3000);
  EXPECT_EQ(a.y, 1000);
  EXPECT_EQ(b.y, 3000);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, 2);
  EXPECT_EQ(f, d.calque(0)->forme(0));
  // 888 twips or more away: no dot.
  EXPECT_FALSE(d.sur_cotation_souris(T2DPOINT{3000 + 888, 2000}, m, a, b, k, f, i1, i2));
}

TEST(DessinSurvol, StraightSegmentAndMultiLayerPick) {
  tcol_plan d;
  d.list_calque->Add(new TCalque("Un"));
  d.list_calque->Add(new TCalque("Deux"));
  d.index_actif = 1;
  d.Insert(chemin(0, 0, {{4000, 0}}));
  d.Insert(chemin(0, 2000, {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));  // a square: not a line
  TPoint a{}, b{};
  Tforme_dessin* f = nullptr;
  EXPECT_FALSE(d.is_sur_un_segment_de_droite(TPoint{10, 10}, a, b, f));
  d.calque(1)->addindex(1);
  d.calque(1)->addindex(0);
  ASSERT_TRUE(d.is_sur_un_segment_de_droite(TPoint{10, 10}, a, b, f));
  EXPECT_EQ(f, d.calque(1)->forme(0));
  EXPECT_EQ(b, (TPoint{4000, 0}));

  std::int32_t position = -2;
  EXPECT_EQ(d.is_selection_multicalque(TPoint{500, 2000}, position), 1);
  EXPECT_EQ(position, 0);  // the top element of its layer
  EXPECT_EQ(d.is_selection_multicalque(TPoint{20000, 20000}, position), -1);
}

}  // namespace
