// The selection display during a drag: one scene (a selected closed path
// with its frame, handles and nodes, a selected two-node segment turning
// with its four arrows, the rotation text, the dark interface) drawn by each
// renderer into the drag's off-screen picture, compared with its golden;
// and the switches and counts the moving redraw obeys.

#include "view/affichage_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/uregedit.h"  // RegWritePrivateProfileString
#include "model/calque.h"
#include "model/col_plan_intersections.h"
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "platform/gdiplus/gdiplus.h"
#include "foundation/trec_pref.h"
#include "foundation/wmain_state.h"   // interface_sombre
#include "model/view_mapping.h"  // map_mode, Quel_est_cette_distance
#include "model/positionnement_fwd.h"  // positionnement_chaine
#include "support/canvas.h"
#include "support/golden.h"
#include "view/outil_fleche.h"
#include "model/disque_window_base_globals.h"  // extension_des_poignees
#include "view/outil_fleche_etat.h"
#include "model/outil_fleche_filet.h"
#include "view/outils_fixture.h"
#include "model/attributs_de_depart.h"  // the drawing attributes before any test

namespace {

using vue::OutilsTest;

class AffichageSelection : public OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    document::attributs_de_depart().remettre();
    pref_ = trec_pref;
    sombre_ = interface_sombre;
    filet_ = filet_autour_de_la_selection;
    fleche = choisir<Toutil_fleche>();
  }
  void TearDown() override {
    trec_pref = pref_;
    interface_sombre = sombre_;
    filet_autour_de_la_selection = filet_;
    OutilsTest::TearDown();
  }

  void choisir_le_rendu(TRendu r) {
    trec_pref.bool_radio_affichage_avec_crenelage = r == TRendu::gdi ? -1 : 0;
    trec_pref.bool_radio_affichage_en_memoire = r == TRendu::propre ? -1 : 0;
  }

  // The scene: a closed four-node path and a two-node segment, both
  // selected, the tool turning the selection, angles shown, dark interface.
  // The information text takes the top 100 pixels: the scene lies below.
  void scene() {
    // Wide enough for the whole information text.
    MoveWindow(hwnd(), 0, 0, 1000, 330, TRUE);
    TCalque* c = dessin()->Get_calque_actif();
    auto* cadre = new Tforme_dessin(600, 2100);
    cadre->elements->add_ligne(1500, 0);
    cadre->elements->add_ligne(1500, 1200);
    cadre->elements->add_ligne(0, 1200);
    cadre->elements->add_poly();
    cadre->calcul();
    c->metalist::insert(cadre);
    auto* segment = new Tforme_dessin(2700, 2400);
    segment->elements->add_ligne(1800, 900);
    segment->calcul();
    c->metalist::insert(segment);
    c->tout_selectionner();
    fleche->depla = Tsur_rotation_bitmap;
    fleche->point_depart = TPoint{2700, 2400};
    trec_pref.bool_check_afficher_les_angles = -1;
    trec_pref.bool_Options_a_zorid_cochers_par_default = -1;
    trec_pref.bool_check_Afficher_les_bulles = 0;
    filet_autour_de_la_selection = true;
    interface_sombre = true;
    RegWritePrivateProfileString("Zizire 15", "Afficher le cade pendant les déplacements", "1");
  }

  // One drag step's picture: the client area in the view mapping, the
  // moving redraw and the rotation text.
  void peindre(test_support::Toile& toile) {
    twmsg& ev = fenetre->wmsg;
    ev.receiver = hwnd();
    ev.point = TPoint{4500, 3300};
    map_mode(toile.dc(), type_mode::client, ev.origine, ev.zoom_coef);
    Gdiplus::Graphics g(toile.dc());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Tfleche_glisser etape;
    etape.ev = &ev;
    etape.mem_dc = toile.dc();
    etape.graphics = &g;
    fleche->Afficher_l_ecran_principal(etape);
    fleche->Afficher_rotate_angle(toile.dc(), ev, M_PI / 6, false);
    g.Flush();
    SetMapMode(toile.dc(), MM_TEXT);
    SetViewportOrgEx(toile.dc(), 0, 0, nullptr);
    SetWindowOrgEx(toile.dc(), 0, 0, nullptr);
  }

  RECT client() {
    RECT r{0, 0, 0, 0};
    GetClientRect(hwnd(), &r);
    return r;
  }

  Toutil_fleche* fleche = nullptr;

 private:
  PreferenceRecord pref_;
  bool sombre_ = false, filet_ = false;
};

TEST_F(AffichageSelection, GdiSceneIsExact) {
  choisir_le_rendu(TRendu::gdi);
  scene();
  const RECT r = client();
  test_support::Toile toile(r.right, r.bottom);
  peindre(toile);
  EXPECT_EQ(std::string(fleche->pc_information), "30.00 ° Demi-sextile");
  test_support::expect_golden(toile.surface(), "view/selection_gdi");
}

TEST_F(AffichageSelection, GdiPlusSceneWithinAntialiasing) {
  choisir_le_rendu(TRendu::gdiplus);
  scene();
  const RECT r = client();
  test_support::Toile toile(r.right, r.bottom);
  peindre(toile);
  // Antialiased edges of the arrows, discs and outlines move by a level or
  // a few from one cairo build to another.
  test_support::expect_golden(toile.surface(), "view/selection_gdiplus",
                              test_support::antialiased(48, 2, r.right, r.bottom));
}

TEST_F(AffichageSelection, OwnRendererSceneWithinAntialiasing) {
  choisir_le_rendu(TRendu::propre);
  scene();
  const RECT r = client();
  test_support::Toile toile(r.right, r.bottom);
  peindre(toile);
  // The own renderer's moving picture is GDI's; only the text may differ.
  test_support::expect_golden(toile.surface(), "view/selection_propre",
                              test_support::antialiased(48, 2, r.right, r.bottom));
}

TEST_F(AffichageSelection, TextsStayHiddenWithoutTheAnglesSwitch) {
  choisir_le_rendu(TRendu::gdi);
  scene();
  trec_pref.bool_check_afficher_les_angles = 0;
  std::strcpy(fleche->pc_information, "avant");
  test_support::Toile toile(200, 100);
  fleche->Afficher_rotate_angle(toile.dc(), fenetre->wmsg, 1.0, false);
  tresize z;
  z.pourx = 2;
  fleche->Afficher_resize_coefficient(toile.dc(), fenetre->wmsg, z, TPoint{0, 0}, TPoint{10, 10}, false);
  EXPECT_STREQ(fleche->pc_information, "avant");
  EXPECT_EQ(toile.encres(), 0);
}

TEST_F(AffichageSelection, DigitalSearchLooksIntoGroupsOfVisibleLayers) {
  tcol_plan d;
  EXPECT_FALSE(is_avec_des_formes_digitales(&d));
  d.calque(0)->metalist::insert(Tforme_dessin::create_ellipse(0, 0, 100));
  EXPECT_FALSE(is_avec_des_formes_digitales(&d));
  EXPECT_FALSE(is_avec_des_formes_digitales(nullptr));
}

TEST_F(AffichageSelection, IntersectionCountNeedsTheBubblesAndASmallDrawing) {
  tcol_plan d;
  TCalque* c = d.calque(0);
  c->metalist::insert(Tforme_dessin::create_rectangle(0, 0, 1000, 1000));
  c->metalist::insert(Tforme_dessin::create_rectangle(500, 500, 1000, 1000));
  c->metalist::insert(Tforme_dessin::create_rectangle(5000, 5000, 100, 100));
  c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  trec_pref.bool_check_Afficher_les_bulles = 0;
  EXPECT_EQ(Nombre_d_element_en_intersection_entre_la_selection(&d, nullptr, nullptr), -1);
  trec_pref.bool_check_Afficher_les_bulles = -1;
  EXPECT_EQ(Nombre_d_element_en_intersection_entre_la_selection(&d, nullptr, nullptr), 1);
  c->vide_selection();
  EXPECT_EQ(Nombre_d_element_en_intersection_entre_la_selection(&d, nullptr, nullptr), 0);
}

// A drag step gives the upper icon bar the number of elements the
// selection meets; none is given when it meets nothing.
TEST_F(AffichageSelection, ADragStepShowsTheIntersectionCountOnTheIconBar) {
  choisir_le_rendu(TRendu::gdi);
  TCalque* c = dessin()->Get_calque_actif();
  c->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 1500, 1500));
  c->metalist::insert(Tforme_dessin::create_rectangle(2250, 2250, 1500, 1500));
  c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  trec_pref.bool_check_Afficher_les_bulles = -1;
  std::int32_t montre = -1;
  montrer_le_nombre_d_intersections = [&montre](std::int32_t n) { montre = n; };
  const RECT r = client();
  test_support::Toile toile(r.right, r.bottom);
  peindre(toile);
  EXPECT_EQ(montre, 1);
  montre = -1;
  c->metalist::insert(Tforme_dessin::create_rectangle(9000, 9000, 300, 300));
  c->vide_selection();
  c->ajoute_l_index_i_ssi_il_ny_est_pas(2);
  peindre(toile);
  montrer_le_nombre_d_intersections = nullptr;
  EXPECT_EQ(montre, -1);
}

// A drag step writes in the positioning window how near the selection comes
// to the other elements, in the display unit; with nothing measured (the
// whole layer selected) the text there is emptied.
TEST_F(AffichageSelection, ADragStepShowsTheNearestApproachInThePositioningWindow) {
  choisir_le_rendu(TRendu::gdi);
  TCalque* c = dessin()->Get_calque_actif();
  c->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 1500, 1500));
  c->metalist::insert(Tforme_dessin::create_rectangle(4000, 1500, 1500, 1500));
  c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  trec_pref.bool_check_Afficher_les_bulles = -1;
  std::vector<std::string> textes;
  positionnement_chaine = [&textes](const std::string& t) { textes.push_back(t); };
  const RECT r = client();
  test_support::Toile toile(r.right, r.bottom);
  peindre(toile);
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.back(), Quel_est_cette_distance(1000.0, true, 2));
  c->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  textes.clear();
  peindre(toile);
  positionnement_chaine = nullptr;
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.back(), "");
}

TEST_F(AffichageSelection, HoverColouringMarksSelectedNodesOnTheWindow) {
  scene();
  trec_pref.Pt_Ctrl_couleur = -1;
  extension_des_poignees = 77;
  const auto changes = [&] {
    platform::Surface avant, apres;
    EXPECT_TRUE(platform::read_window_pixels(hwnd(), avant));
    fleche->Coloriser_les_points_de_survols(fenetre->wmsg);
    EXPECT_TRUE(platform::read_window_pixels(hwnd(), apres));
    return test_support::compare_pixels(avant, apres).pixels;
  };
  for (TRendu r : {TRendu::gdi, TRendu::gdiplus}) {
    SCOPED_TRACE(int(r));
    choisir_le_rendu(r);
    InvalidateRect(hwnd(), nullptr, TRUE);
    platform::run_until_idle();
    EXPECT_GT(changes(), 0);
    EXPECT_EQ(extension_des_poignees, 77);  // H2 is halved only while GDI colours
  }
  // The own renderer and the switch off leave the window alone.
  choisir_le_rendu(TRendu::propre);
  EXPECT_EQ(changes(), 0);
  choisir_le_rendu(TRendu::gdi);
  trec_pref.Pt_Ctrl_couleur = 0;
  EXPECT_EQ(changes(), 0);
}

TEST_F(AffichageSelection, SelectionToolSwitchesAreReadFromTheirSections) {
  const Toptions_outil_fleche options = options_outil_fleche;
  const bool page = afficher_la_page_pendant_les_deplacements;
  lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection();
  EXPECT_TRUE(options_outil_fleche.selectionner_sur_le_calque_actif);
  EXPECT_FALSE(options_outil_fleche.colorier_le_calque_trouve);
  EXPECT_FALSE(filet_autour_de_la_selection);
  EXPECT_TRUE(afficher_la_page_pendant_les_deplacements);
  RegWritePrivateProfileString("Préférence", "Sélectionner sur le calque actif", "Non");
  RegWritePrivateProfileString(
      "Préférence", "Pendant la recherche multi-calques, colorier le calque de l'élément correspondant.", "Oui");
  RegWritePrivateProfileString("&", "Tracer un filet autour de la sélection pendans les déplacements", "Oui");
  RegWritePrivateProfileString("&", "Afficher la page pendant les_deplacements", "Non");
  lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection();
  EXPECT_FALSE(options_outil_fleche.selectionner_sur_le_calque_actif);
  EXPECT_TRUE(options_outil_fleche.colorier_le_calque_trouve);
  EXPECT_TRUE(filet_autour_de_la_selection);
  EXPECT_FALSE(afficher_la_page_pendant_les_deplacements);
  options_outil_fleche = options;
  afficher_la_page_pendant_les_deplacements = page;
}

}  // namespace
