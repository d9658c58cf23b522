// The selection-change refresh of the drawing window in a headless frame:
// the modified mark, the tool-bar buttons, the menu items and the current
// attributes after each kind of selection.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "framework/occupation.h"  // services_d_occupation
#include "model/liste_variable.h"
#include "foundation/relation.h"
#include "model/calque.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wcarac.h"  // the character-block list window
#include "model/var_nom_qualite.h"
#include "model/wformes2.h"  // tforme_groupe
#include "foundation/trec_pref.h"
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "shell/cadre_window.h"
#include "foundation/wmain_state.h"
#include "view/centre_de_controle_state.h"
#include "view/disque_window_fixture.h"
#include "model/positionnement_fwd.h"    // positionnement_redessin
#include "view/typographie_services.h"  // redessiner_le_bouton_typographique
#include "framework/fenetres_singulieres.h"  // the first pop-up bar
#include "view/fenetre_des_calques.h"        // fenetre_des_calques
#include "view/fenetres_de_couleur.h"        // fenetres_de_couleur
#include "panels/wpanelattr.h"  // the attribute panel
#include "view/panneaux_state.h"             // redessiner_le_curseur_du_zoom, recharger_le_panneau_des_attributs

namespace {

constexpr UINT kItems[] = {519, 9603, 9175, 9686, 9895, 9896, 9897, 9898, 9147, 42, 836, 837, 121, 9302, 9167, 9020};

class Refresh : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The refresh makes the selection's attributes current: put them back after.
    dess_ = ppr.Rec_dess;
    pinceau_ = couleur_pinceau_courante;
    brosse_ = brosse_courante;
    extremite_ = extremite_courante;
    platform::use_headless_backend();
    app_ = std::make_unique<TListe_des_fenetres>();
    cadre_Window = &cadre_;
    frame_ = Creer_dans_un_cadre(cadre_, 0, 0, 1250, 700);
    ASSERT_NE(frame_, nullptr);
    menu_ = CreateMenu();
    for (UINT id : kItems) AppendMenuA(menu_, MF_STRING, id, "x");
    fenetre->un_menu = menu_;
    fenetres_enfants_creees = true;
  }
  void TearDown() override {
    fenetres_enfants_creees = false;
    cadre_Window = nullptr;
    fenetre->un_menu = nullptr;
    DestroyMenu(menu_);
    DestroyWindow(frame_);  // frees the drawing window's object with it
    fenetre.release();
    cadre_.hwindow = nullptr;
    app_.reset();
    ppr.Rec_dess = dess_;
    couleur_pinceau_courante = pinceau_;
    brosse_courante = brosse_;
    extremite_courante = extremite_;
    FenetreTest::TearDown();
  }
  bool gris(UINT id) const { return (GetMenuState(menu_, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
  bool coche(UINT id) const { return (GetMenuState(menu_, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
  bool bouton(std::int32_t id) const {
    auto it = fenetre->etat_des_boutons.find(id);
    return it != fenetre->etat_des_boutons.end() && it->second;
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  void choisir(TForme* f) {
    calque()->metalist::insert(f);
    calque()->vide_selection();
    calque()->ajoute_l_index_i_ssi_il_ny_est_pas(calque()->count() - 1);
    fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  }

  std::unique_ptr<TListe_des_fenetres> app_;
  HWND frame_ = nullptr;
  Tcadre_Window cadre_;
  HMENU menu_ = nullptr;
  Trec_dess dess_;
  std::uint32_t pinceau_ = 0;
  tagLOGBRUSH brosse_{};
  std::uint8_t extremite_ = 0;
};

TEST_F(Refresh, WelcomePageChangesOnlyTheModifiedMark) {
  fenetres_enfants_creees = false;
  fenetre->wmsg.col_dessin->index_actif = 5;
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_TRUE(fenetre->etat_des_boutons.empty());
  EXPECT_EQ(fenetre->wmsg.col_dessin->list_calque->Count(), 1);
}

TEST_F(Refresh, AnActiveIndexOutOfRangeGainsALayer) {
  fenetre->wmsg.col_dessin->index_actif = 5;
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  ASSERT_EQ(fenetre->wmsg.col_dessin->list_calque->Count(), 2);
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque(1)->nom, "Calque 2");
  EXPECT_EQ(fenetre->wmsg.col_dessin->index_actif, 1);
}

TEST_F(Refresh, NothingSelected) {
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_TRUE(gris(9603));
  EXPECT_TRUE(gris(9175));
  EXPECT_TRUE(gris(9686));
  EXPECT_FALSE(bouton(220));  // an empty layer: nothing to select
  calque()->metalist::insert(document::carre(0, 0, 100));
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_TRUE(bouton(220));
  EXPECT_TRUE(bouton(121));  // modified: Save shown
  // A frame 1250 pixels wide hides 1221 after the width step.
  EXPECT_FALSE(bouton(1221));
  EXPECT_TRUE(bouton(1222));
}

// The switches of the menu: the quick keyboard shortcuts (on in a fresh
// settings store) and the docked tool palette.
TEST_F(Refresh, TheQuickKeyboardAndDockedPaletteItemsShowTheirSwitches) {
  const std::int32_t palette = trec_pref.Int_Check_palette_flottante;
  EXPECT_NE(fenetre->Bool_Raccourcis_Clavier_Is_A_Keyshorcut_enabled, 0);
  trec_pref.Int_Check_palette_flottante = 1;
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_TRUE(coche(9167));
  EXPECT_TRUE(coche(9020));
  fenetre->Bool_Raccourcis_Clavier_Is_A_Keyshorcut_enabled = 0;
  trec_pref.Int_Check_palette_flottante = 2;
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  trec_pref.Int_Check_palette_flottante = palette;
  EXPECT_FALSE(coche(9167));
  EXPECT_FALSE(coche(9020));
}

// The colour window marks the current colours: it repaints when a first
// selected element lends them, and once more in a full refresh.
TEST_F(Refresh, TheColourWindowRepaintsWithTheCurrentColours) {
  const auto avant = fenetres_de_couleur.redessiner_la_palette;
  int repeintes = 0;
  fenetres_de_couleur.redessiner_la_palette = [&repeintes] { ++repeintes; };
  struct Cas {
    bool choisi;
    Tafficher_seulement_les_pictogrammes quoi;
    int attendu;
  };
  for (const Cas c : {Cas{false, T_seulement, 0}, Cas{false, T_afficher, 1}, Cas{true, T_seulement, 1},
                      Cas{true, T_afficher, 2}}) {
    calque()->FreeAll();
    calque()->vide_selection();
    calque()->metalist::insert(document::carre(0, 0, 100));
    if (c.choisi) calque()->Ajoute_un_index(0);
    repeintes = 0;
    fenetre->Selection_changer(true, c.quoi, T_Reset_dirty);
    EXPECT_EQ(repeintes, c.attendu) << c.choisi << " " << int(c.quoi);
  }
  fenetres_de_couleur.redessiner_la_palette = avant;
}

// The typed-variables item shows one of four pictures, the same for both
// check states: no variables, nothing selected, an element without
// variables, an element with some.
TEST_F(Refresh, TheTypedVariablesItemShowsWhatTheSelectionHolds) {
  auto image = [this] {
    HBITMAP sans = nullptr, avec = nullptr;
    EXPECT_TRUE(GetMenuItemBitmaps(menu_, 519, MF_BYCOMMAND, &sans, &avec));
    EXPECT_EQ(sans, avec);
    return sans;
  };
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  const HBITMAP aucune = image();
  fenetre->une_liste_de_variable = std::make_shared<TD_Liste_variable>();
  fenetre->une_liste_de_variable->insert(new TD_Var_libelle("Nom"));
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  const HBITMAP rien = image();
  choisir(document::carre(0, 0, 100));
  const HBITMAP sans = image();
  TForme* f = document::carre(200, 0, 100);
  f->ses_variables->insert(new Tvar_nom_qualite_libeler("Nom", "Valeur", 0, ""));
  choisir(f);
  const HBITMAP avec = image();
  const std::set<HBITMAP> images{aucune, rien, sans, avec};
  EXPECT_EQ(images.size(), 4u);
  EXPECT_EQ(images.count(nullptr), 0u);
}

TEST_F(Refresh, OneTextLineChecksItsStyles) {
  choisir(new tforme_ligne(100, 200, 1, "abc", "Arial", 12, true, false, true, false, 0));
  EXPECT_FALSE(gris(9603));
  EXPECT_TRUE(coche(9895));
  EXPECT_FALSE(coche(9896));
  EXPECT_TRUE(coche(9897));
  EXPECT_FALSE(coche(9898));
}

TEST_F(Refresh, OneTextBlockIsBoldAtTwoMillimetres) {
  struct Cas {
    std::int32_t epaisseur;
    bool gras;
  } cas[] = {{113, true}, {112, false}, {114, false}};
  ASSERT_EQ(_10mm_to_log_pouce(20), 113);
  for (const auto& c : cas) {
    auto* t = new tforme_text(1000, 2000);
    t->epaisseur = c.epaisseur;
    choisir(t);
    EXPECT_EQ(coche(9895), c.gras) << c.epaisseur;
  }
}

// The character-block list stays up while a TrueType text block is the one
// selected element, and goes when any other element is.
TEST_F(Refresh, OnlyATrueTypeBlockKeepsTheCharacterListUp) {
  // The list looks for the selected block in the program's drawing window.
  TDisque_window* avant = Disque_window;
  Disque_window = fenetre.get();
  Installer_les_services_de_la_fenetre_de_dessin();
  choisir(new TForme_bloc_de_true_type(0, 0, 6000, 3000));
  Basculer_la_liste_du_bloc(fenetre.get());
  Twin_show_as_list_the_bloc* liste = win_show_as_list_the_bloc_instance;
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(IsWindowVisible(liste->hwindow));
  choisir(new TForme_bloc_de_true_type(7000, 0, 6000, 3000));
  EXPECT_TRUE(IsWindowVisible(liste->hwindow));
  choisir(document::carre(0, 5000, 100));
  EXPECT_FALSE(IsWindowVisible(liste->hwindow));
  Basculer_la_liste_du_bloc(fenetre.get());  // closed again
  EXPECT_EQ(win_show_as_list_the_bloc_instance, nullptr);
  Disque_window = avant;
}

TEST_F(Refresh, OnePictureEnablesTheBitmapCommandsAndKeepsTheCurrentColours) {
  couleur_pinceau_courante = RGB(1, 2, 3);
  auto* b = new Tforme_TBitMap();
  b->couleur_pinceau = RGB(200, 0, 0);
  for (UINT id : {9147u, 42u}) EnableMenuItem(menu_, id, MF_BYCOMMAND | MF_GRAYED);
  choisir(b);
  for (std::int32_t id : {776, 719, 781, 778, 779, 729, 797}) EXPECT_TRUE(bouton(id)) << id;
  EXPECT_FALSE(bouton(1202));
  EXPECT_FALSE(gris(9147));
  EXPECT_FALSE(gris(42));
  // The button phase takes the pen colour of any first element; the full
  // phase leaves a picture's colours alone.
  EXPECT_EQ(couleur_pinceau_courante, RGB(200, 0, 0));
}

// A path at x with line nodes at the offsets, closed or not.
Tforme_dessin* chemin(std::int32_t x, const std::vector<TPoint>& noeuds, bool ferme) {
  auto* f = new Tforme_dessin(x, 0);
  for (const TPoint& p : noeuds) f->Get_elements()->add_ligne(p.x, p.y);
  if (ferme) f->Get_elements()->add_poly();
  f->calcul();
  return f;
}

// Two selected elements offer "Appliquer des opérations spécifiques" (819)
// when they interpolate (same node kinds), are two polygons, or are a
// picture and a text; a polygon beside an open path of another length does
// not.
TEST_F(Refresh, TwoSelectedShowTheSpecificOperationsByWhatTheyAre) {
  // Below 1200 pixels the frame's width alone does not show 819.
  ASSERT_TRUE(MoveWindow(frame_, 0, 0, 1000, 700, TRUE));
  const std::vector<TPoint> trois{{100, 0}, {100, 100}}, quatre{{100, 0}, {100, 100}, {0, 100}};
  struct Cas {
    const char* quoi;
    TForme* (*premier)(const std::vector<TPoint>&, const std::vector<TPoint>&);
    TForme* (*second)(const std::vector<TPoint>&, const std::vector<TPoint>&);
    bool montre;
  };
  const Cas cas[] = {
      {"two open paths with the same nodes", [](auto& t, auto&) -> TForme* { return chemin(0, t, false); },
       [](auto& t, auto&) -> TForme* { return chemin(500, t, false); }, true},
      {"two polygons", [](auto& t, auto&) -> TForme* { return chemin(0, t, true); },
       [](auto&, auto& q) -> TForme* { return chemin(500, q, true); }, true},
      {"a polygon and an open path", [](auto& t, auto&) -> TForme* { return chemin(0, t, true); },
       [](auto&, auto& q) -> TForme* { return chemin(500, q, false); }, false},
      {"a picture (last) and a text (first)", [](auto&, auto&) -> TForme* { return new Tforme_TBitMap(); },
       [](auto&, auto&) -> TForme* { return new tforme_text(1000, 2000); }, true},
  };
  for (const Cas& c : cas) {
    calque()->FreeAll();
    calque()->metalist::insert(c.premier(trois, quatre));
    calque()->metalist::insert(c.second(trois, quatre));
    calque()->vide_selection();
    calque()->Ajoute_un_index(0);
    calque()->Ajoute_un_index(1);
    fenetre->etat_des_boutons.clear();
    fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
    EXPECT_EQ(bouton(819), c.montre) << c.quoi;
    EXPECT_TRUE(gris(9175)) << c.quoi;
  }
}

// One selected element sets the buttons of what it is; a frame narrower
// than 1200 pixels shows none of them for the selection alone.
TEST_F(Refresh, OneSelectedElementShowsTheButtonsOfItsKind) {
  ASSERT_TRUE(MoveWindow(frame_, 0, 0, 1000, 700, TRUE));
  auto groupe = [] {
    auto* g = new tforme_groupe(0, 0, 3000, 3000);
    g->groupe->insert(document::carre(0, 0, 100));
    g->groupe->insert(document::carre(200, 0, 100));
    return g;
  };
  const struct {
    const char* quoi;
    std::function<TForme*()> element;
    std::set<std::int32_t> montres, caches;
  } cas[] = {
      {"a group", groupe, {1202, 778, 779}, {776, 719, 781, 797, 813, 798}},
      {"a straight segment drawn as a path", [] { return chemin(0, {{1000, 500}}, false); },
       {819, 813, 798, 799, 800}, {1202, 776, 778, 779, 809}},
      {"a picture", [] { return new Tforme_TBitMap(); }, {776, 719, 781, 778, 779, 729, 797}, {1202, 813, 798}},
  };
  for (const auto& c : cas) {
    calque()->FreeAll();
    fenetre->etat_des_boutons.clear();
    choisir(c.element());
    for (std::int32_t id : c.montres) EXPECT_TRUE(bouton(id)) << c.quoi << ": " << id;
    for (std::int32_t id : c.caches) EXPECT_FALSE(bouton(id)) << c.quoi << ": " << id;
  }
}

// The typography button says a selection change is running: busy
// (0xFFFF) from its start, busy in black (0) while the buttons are set,
// and free at its end.
TEST_F(Refresh, TheTypographyButtonIsBusyDuringTheRefreshAndFreeAfter) {
  static std::vector<std::string> marques;
  marques.clear();
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [](COLORREF c) { marques.push_back(std::to_string(c)); };
  services_d_occupation.libre = [] { marques.push_back("libre"); };
  choisir(document::carre(0, 0, 100));
  services_d_occupation = avant;
  ASSERT_GE(marques.size(), 3u);
  EXPECT_EQ(marques.front(), "65535");
  EXPECT_EQ(marques[1], "0");
  EXPECT_EQ(marques.back(), "libre");
}

// "Afficher les flèches" (9302) shows the control centre's dimension switch
// as the refresh finds it; while the control centre shows, the refresh then
// sets the switch by the first selected path's dimension ends; hidden, it
// leaves the switch alone.
TEST_F(Refresh, TheControlCentresDimensionSwitchAndItsMenuItem) {
  const bool cotations = centre_de_controle_afficher_les_cotations, visible = centre_de_controle_visible;
  const TCentre_de_controle_services services = centre_de_controle_services;
  centre_de_controle_afficher_les_cotations = true;
  centre_de_controle_visible = false;
  choisir(document::carre(0, 0, 100));
  EXPECT_TRUE(coche(9302));
  EXPECT_TRUE(centre_de_controle_afficher_les_cotations);
  centre_de_controle_services.fenetre = [this] { return frame_; };
  centre_de_controle_visible = true;
  choisir(document::carre(200, 0, 100));  // not a path: off
  EXPECT_TRUE(coche(9302));
  EXPECT_FALSE(centre_de_controle_afficher_les_cotations);
  Tforme_dessin* d = chemin(0, {{500, 0}}, false);
  d->cotation.debut = 0;
  d->cotation.fin = 1;
  choisir(d);
  EXPECT_FALSE(coche(9302));
  EXPECT_TRUE(centre_de_controle_afficher_les_cotations);
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_TRUE(coche(9302));
  centre_de_controle_services = services;
  centre_de_controle_visible = visible;
  centre_de_controle_afficher_les_cotations = cotations;
}

// The lower bar's coordinates panel and typography button, which label the
// selection, repaint with each full refresh; a pictures-only one (after a
// save) repaints the typography button and the zoom slider, not the panel.
TEST_F(Refresh, TheLowerBarsChildrenRepaintByTheKindOfRefresh) {
  static int bouton_repeint = 0, panneau_repeint = 0, curseur_repeint = 0;
  bouton_repeint = panneau_repeint = curseur_repeint = 0;
  auto* const bouton_avant = redessiner_le_bouton_typographique;
  const auto panneau_avant = positionnement_redessin;
  const auto curseur_avant = redessiner_le_curseur_du_zoom;
  redessiner_le_bouton_typographique = [] { ++bouton_repeint; };
  positionnement_redessin = [] { ++panneau_repeint; };
  redessiner_le_curseur_du_zoom = [] { ++curseur_repeint; };
  choisir(new Tforme_dessin(0, 0));
  EXPECT_EQ(bouton_repeint, 1);
  // The panel also repaints with the views that mirror the drawing.
  const int panneau = panneau_repeint;
  EXPECT_GE(panneau, 1);
  EXPECT_EQ(curseur_repeint, 0);
  fenetre->Selection_changer(true, T_seulement, T_Reset_dirty);
  EXPECT_EQ(bouton_repeint, 2);
  EXPECT_EQ(panneau_repeint, panneau);
  EXPECT_EQ(curseur_repeint, 1);
  redessiner_le_bouton_typographique = bouton_avant;
  positionnement_redessin = panneau_avant;
  redessiner_le_curseur_du_zoom = curseur_avant;
}

// The first pop-up bar, whose strip every refresh rebuilds, repaints after
// each kind of refresh.
TEST_F(Refresh, TheFirstPopupBarRepaintsAfterEveryRefresh) {
  struct Barre : TWinbase {
    Barre() : TWinbase(nullptr) {}
    void Invalidate() override { ++repeinte; }
    int repeinte = 0;
  } barre;
  const TFenetres_singulieres avant = fenetres_singulieres;
  fenetres_singulieres.premiere_barre_popup = [&barre]() -> TWinbase* { return &barre; };
  choisir(document::carre(0, 0, 100));
  EXPECT_EQ(barre.repeinte, 1);
  fenetre->Selection_changer(true, T_seulement, T_Reset_dirty);
  EXPECT_EQ(barre.repeinte, 2);
  fenetres_singulieres = avant;
}

// A full refresh hands the drawing to the open layer window (which refills
// its list) and repaints the open full-screen preview; a pictures-only one
// does neither.
TEST_F(Refresh, TheLayerWindowAndThePreviewFollowAFullRefresh) {
  const TFenetre_des_calques calques_avant = fenetre_des_calques;
  const TFenetres_de_couleur couleur_avant = fenetres_de_couleur;
  std::vector<tcol_plan*> dessins;
  int apercus = 0;
  fenetre_des_calques.changer_de_dessin = [&dessins](tcol_plan* d) { dessins.push_back(d); };
  fenetres_de_couleur.invalider_le_plein_ecran = [&apercus] { ++apercus; };
  choisir(document::carre(0, 0, 100));
  ASSERT_EQ(dessins.size(), 1u);
  EXPECT_EQ(dessins[0], fenetre->wmsg.col_dessin);
  EXPECT_EQ(apercus, 1);
  fenetre->Selection_changer(true, T_seulement, T_Reset_dirty);
  EXPECT_EQ(dessins.size(), 1u);
  EXPECT_EQ(apercus, 1);
  fenetre_des_calques = calques_avant;
  fenetres_de_couleur = couleur_avant;
}

// The docked panels and the image list follow a full refresh; the one
// after a save leaves them as they are.
TEST_F(Refresh, AfterSavingThePanelsAndTheImageListStayAsTheyAre) {
  const auto panneaux_avant = rafraichir_les_panneaux_de_la_selection;
  const TListe_des_images_services images_avant = liste_des_images_services;
  int panneaux = 0, images = 0;
  rafraichir_les_panneaux_de_la_selection = [&panneaux] { ++panneaux; };
  liste_des_images_services.selection_changee = [&images] { ++images; };
  choisir(document::carre(0, 0, 100));
  EXPECT_EQ(panneaux, 1);
  EXPECT_EQ(images, 1);
  fenetre->Selection_changer(true, T_seulement, T_Reset_dirty);
  EXPECT_EQ(panneaux, 1);
  EXPECT_EQ(images, 1);
  rafraichir_les_panneaux_de_la_selection = panneaux_avant;
  liste_des_images_services = images_avant;
}

// A full refresh reloads the attribute panel from the element selected
// last, through the window's own message; the one after a save does not.
TEST_F(Refresh, TheAttributePanelFollowsEachNewSelection) {
  const auto avant = recharger_le_panneau_des_attributs;
  TDisque_window* fenetre_avant = Disque_window;
  Disque_window = fenetre.get();  // the panels reach the drawing through it
  recharger_le_panneau_des_attributs = Recharger_le_panneau_des_attributs;
  auto* panneau = new twpanelattr(&cadre_, "Panelattribute");  // freed with its window
  MoveWindow(panneau->hwindow, 0, 0, 195, 700, TRUE);
  ShowWindow(panneau->hwindow, SW_SHOW);
  TForme* mince = document::carre(0, 0, 100);
  mince->epaisseur = 144;  // 2.5 mm
  mince->rec_relief.activer = 0;
  choisir(mince);
  EXPECT_EQ(panneau->un_slide_epaisseur->value, 25);
  EXPECT_FALSE(panneau->un_slide_on_ou_off_relief->etat);
  TForme* epais = document::carre(500, 0, 100);
  epais->epaisseur = 1440;
  epais->rec_relief.activer = -1;
  choisir(epais);
  EXPECT_EQ(panneau->un_slide_epaisseur->value, 254);
  EXPECT_TRUE(panneau->un_slide_on_ou_off_relief->etat);
  EXPECT_TRUE(IsWindowVisible(panneau->un_slide_relief->hwindow)) << "the relief rows unfold at once";
  // After a save the panel keeps what it shows.
  calque()->vide_selection();
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  fenetre->Selection_changer(true, T_seulement, T_Reset_dirty);
  EXPECT_EQ(panneau->un_slide_epaisseur->value, 254);
  DestroyWindow(panneau->hwindow);
  recharger_le_panneau_des_attributs = avant;
  Disque_window = fenetre_avant;
}

TEST_F(Refresh, AfterSavingOnlyThePicturesAreRefreshed) {
  fenetre->bool_selection_or_modification_change = 0;
  fenetre->Set_dirty();
  fenetre->Selection_changer(true, T_seulement, T_Reset_dirty);
  EXPECT_FALSE(fenetre->Is_Dirty);
  EXPECT_FALSE(bouton(121));
  EXPECT_EQ(fenetre->bool_selection_or_modification_change, 0);
  EXPECT_TRUE(interface_prete) << "the control centre paints again after a save";
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_NE(fenetre->bool_selection_or_modification_change, 0);
}

}  // namespace
