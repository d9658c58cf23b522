// The rectangle family driven by mouse messages through the drawing window
// at zoom 1 and origin 0 (15 twips a pixel): the nodes, names and undo
// labels of the shapes, the finishing step, and the star tool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/hls_rvb.h"  // tcolorref_to_hls
#include "foundation/k_derodez.h"  // unite_affichage
#include "foundation/wmain_state.h"  // video_inverse
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/options_d_interface.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_color.h"  // couleur_pinceau_courante
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/dialogs.h"   // GetDlgItem, IDOK
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/positionnement_fwd.h"  // positionnement_rectangle
#include "model/tformedk.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "support/temp_folder.h"
#include "model/tool_defaults.h"  // rec_tracer_un_disque
#include "support/golden.h"  // ScopedSettingsDirs
#include "view/outil_dessin.h"
#include "view/outil_rectangle.h"
#include "view/outils_fixture.h"

namespace {

using vue::kCtrl;
using vue::kMaj;

class OutilRectangle : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    unite_ = unite_affichage;
    unite_affichage = t_coordonne(0);
    ppr.Rec_rectangle = Trec_rectangle{};
    ppr.Rec_rectangle.rect = -1;
    ppr.Rec_Cercle = Trec_Cercle{};
    ppr.Rec_Cercle.quart = -1;
    ppr.Rec_Cercle.origine_nord = -1;
    ppr.Rec_rectarond = Trec_rectarond{};
    ppr.Rec_rectarond.pourcent_50 = -1;
    ppr.Rec_rectarond.quatre_coins_arrondis = -1;
  }
  void TearDown() override {
    unite_affichage = unite_;
    OutilsTest::TearDown();
  }
  t_coordonne unite_{};
};

using Noeuds = std::vector<TPoint>;

template <class Outil>
TOutils* un(vue::OutilsTest* t) {
  return t->template choisir<Outil>();
}

TEST_F(OutilRectangle, GesturesGiveTheNodesNamesAndLabels) {
  struct Cas {
    const char* quoi;
    TOutils* (*outil)(vue::OutilsTest*);
    TPoint press;
    std::vector<TPoint> drag;
    WPARAM touches;
    Noeuds attendus;  // absolute, twips
    const char* nom;
    const char* libelle;
  };
  const Cas cas[] = {
      {"rectangle", &un<Toutil_rectangle>, {10, 10}, {{20, 15}, {30, 20}}, 0,
       {{150, 150}, {450, 150}, {450, 300}, {150, 300}, {150, 150}}, "Le rectangle 1",
       "Le rectangle, Périmètre = 17 mm"},
      {"square with Ctrl", &un<Toutil_rectangle>, {10, 10}, {{30, 40}}, kCtrl,
       {{150, 150}, {450, 150}, {450, 450}, {150, 450}, {150, 150}}, "Le carré 2", "Le carré, d'un coté = 6 mm"},
      {"centred with Shift", &un<Toutil_rectangle>, {20, 20}, {{30, 25}}, kMaj,
       {{150, 225}, {450, 225}, {450, 375}, {150, 375}, {150, 225}}, "Le rectangle 3",
       "Le rectangle, Périmètre = 17 mm"},
      {"lozenge", &un<Toutil_losange>, {0, 0}, {{10, 5}, {40, 20}}, 0,
       {{0, 0}, {300, 150}, {0, 300}, {-300, 150}, {0, 0}}, "Le Losange 1", "Le Losange 11 x 6 mm"},
      {"triangle", &un<Toutil_triangle>, {10, 10}, {{30, 30}}, 0,
       {{150, 150}, {710, 190}, {190, 710}, {150, 150}}, "Le triangle 1", "Le triangle 10 x 10 mm"},
  };
  for (const Cas& c : cas) {
    c.outil(this);
    const std::int32_t avant = pas_d_annulation();
    geste(c.press, c.drag, c.touches);
    Tforme_dessin* f = derniere();
    ASSERT_NE(f, nullptr) << c.quoi;
    EXPECT_EQ(noeuds(f), c.attendus) << c.quoi;
    EXPECT_STREQ(f->name, c.nom) << c.quoi;
    EXPECT_EQ(pas_d_annulation(), avant + 1) << c.quoi;
    EXPECT_EQ(dernier_libelle(), c.libelle) << c.quoi;
    EXPECT_EQ(calque()->count_sel(), 1) << c.quoi;
    EXPECT_TRUE(calque()->Cet_element_est_selected(calque()->count() - 1)) << c.quoi;
  }
}

TEST_F(OutilRectangle, TheLozengeOfADragFromTheOriginTo200By100) {
  // Twips straight into the tool: no window converts the points.
  Toutil_losange* t = choisir<Toutil_losange>();
  twmsg ev;
  ev.col_dessin = dessin();
  ev.point = {0, 0};
  t->down(ev);
  ev.point = {200, 100};
  t->movedown(ev);
  t->moveup(ev);
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{0, 0}, {100, 50}, {0, 100}, {-100, 50}, {0, 0}}));
  EXPECT_STREQ(derniere()->name, "Le Losange 1");
}

TEST_F(OutilRectangle, TheFirstShapeOfAnEmptyDrawingMakesANewLayer) {
  dessin()->list_calque->Clear();
  choisir<Toutil_rectangle>();
  geste({10, 10}, {{30, 20}});
  ASSERT_EQ(dessin()->compte_tout_les_plans(), 1);
  EXPECT_EQ(calque()->nom, "Nouveau calque");
  EXPECT_STREQ(derniere()->name, "Le rectangle 1");
}

TEST_F(OutilRectangle, AClickWithoutMovementMakesNothing) {
  choisir<Toutil_rectangle>();
  const std::int32_t n = calque()->count(), pas = pas_d_annulation();
  geste({10, 10}, {});
  geste({10, 10}, {{10, 10}});
  EXPECT_EQ(calque()->count(), n);
  EXPECT_EQ(pas_d_annulation(), pas);
}

TEST_F(OutilRectangle, ReleasingShiftReturnsToCornerMode) {
  choisir<Toutil_rectangle>();
  souris(&TDisque_window_base::WMLBUTTONDOWN, 20, 20);
  souris(&TDisque_window_base::WMMousemove, 30, 25, kMaj);
  souris(&TDisque_window_base::WMMousemove, 30, 26);
  souris(&TDisque_window_base::WMLBUTTONUP, 30, 26);
  EXPECT_EQ(noeuds(derniere()).front(), (TPoint{300, 300}));
}

TEST_F(OutilRectangle, OptionsOfTheRectangleDialog) {
  Toutil_rectangle* t = choisir<Toutil_rectangle>();
  // Three fillets: three shapes, three counts, three undo steps.
  ppr.Rec_rectangle.bool_avec_trois_filet = -1;
  const std::int32_t n = calque()->count(), pas = pas_d_annulation();
  geste({10, 10}, {{50, 30}});
  EXPECT_EQ(calque()->count(), n + 3);
  EXPECT_EQ(pas_d_annulation(), pas + 3);
  EXPECT_EQ(Compteur_de_l_action(1284), 3);
  ppr.Rec_rectangle.bool_avec_trois_filet = 0;
  // Golden rectangle: the width follows the height.
  ppr.Rec_rectangle.bool_rectangle_d_or = -1;
  geste({0, 0}, {{10, 10}});
  EXPECT_EQ(t->point_actuel.x, std::lround(150 * (std::sqrt(5.0) + 1) / 2));
  ppr.Rec_rectangle.bool_rectangle_d_or = 0;
  // The lozenge option of the rectangle tool keeps the rectangle's name.
  ppr.Rec_rectangle.rect = 0;
  ppr.Rec_rectangle.losange = -1;
  geste({0, 0}, {{20, 10}});
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{150, 0}, {300, 75}, {150, 150}, {0, 75}, {150, 0}}));
}

TEST_F(OutilRectangle, CountersPerActionAndPressCounters) {
  const std::int32_t presses = compteur_des_outils[0];
  choisir<Toutil_rectangle>();
  geste({10, 10}, {{30, 20}});
  choisir<Toutil_losange>();  // a descendant: presses not counted, its own action counted
  geste({10, 10}, {{30, 20}});
  EXPECT_EQ(compteur_des_outils[0], presses + 1);
  EXPECT_EQ(Compteur_de_l_action(1284), 1);
  EXPECT_EQ(Compteur_de_l_action(1869), 1);  // outside 1281 .. 1406, counted from 1
  EXPECT_EQ(Compter_l_action(1972), 1);
  Initialisation_des_actions();
  EXPECT_EQ(Compteur_de_l_action(1284), 0);
}

TEST_F(OutilRectangle, NamesAreCutBeforeTheBlankAndTheCounter) {
  EXPECT_EQ(Nom_de_forme("Le rectangle", 3), "Le rectangle 3");
  const std::string long_texte(40, 'a');
  const std::string n = Nom_de_forme(long_texte, 12);
  EXPECT_EQ(n.size(), 32u);
  EXPECT_EQ(n.substr(n.size() - 3), " 12");
  // A two-byte character is never cut in two.
  const std::string accents = std::string(29, 'a') + "éé";
  EXPECT_EQ(Nom_de_forme(accents, 7), std::string(29, 'a') + " 7");
}

TEST_F(OutilRectangle, LabelsFollowTheDisplayUnit) {
  struct Cas {
    int unite;
    std::int32_t action, w, h;
    const char* attendu;
  };
  const Cas cas[] = {
      {0, 1284, 1440, 720, "Le rectangle, Périmètre = 76 mm"},
      // Metres are metres: 4320 twips make 0.0762 m, and the 0.344 m
      // rectangle once read "34,48 mètre".
      {1, 1284, 1440, 720, "Le rectangle, Périmètre = 0,08 mètre"},
      {1, 1284, 6000, 3750, "Le rectangle, Périmètre = 0,34 mètre"},
      {1, 1284, 56693, 28346, "Le rectangle, Périmètre = 3,00 mètre"},
      {1, 1284, 2835, 2835, "Le carré, d'un coté = 0,05 mètre"},
      {1, 1285, 28346, 1440, "L'ellipse Grand axe = 0,50 Petit axe = 0,03 mètre"},
      {0, 1284, 6000, 3750, "Le rectangle, Périmètre = 344 mm"},
      {2, 1284, 6000, 3750, "Le rectangle, Périmètre = 13,54 Pouce"},
      {2, 1284, 1440, 720, "Le rectangle, Périmètre = 3,00 Pouce"},
      {4, 1284, 1440, 720, "Le rectangle, Périmètre = 4320 Twips"},
      {0, 1284, 1440, 1440, "Le carré, d'un coté = 25 mm"},
      {0, 1285, 2880, 1440, "L'ellipse Grand rayon = 25 Petit rayon = 13 mm"},
      {4, 1285, 2880, 1440, "L'ellipse Grand axe = 2880 Petit axe = 1440 Twips"},
      {3, 1284, 1440, 720, ""},
      {5, 1284, 1440, 720, ""},
  };
  for (const Cas& c : cas) {
    unite_affichage = t_coordonne(c.unite);
    std::string texte = c.action == 1284 ? "Le rectangle" : "L'ellipse";
    std::string l = Libelle_de_la_forme(c.action, texte, c.w, c.h, 0);
    for (auto& ch : l)
      if (ch == '.') ch = ',';  // the system's decimal separator
    EXPECT_EQ(l, c.attendu) << c.unite << " " << c.action;
  }
  unite_affichage = t_coordonne(0);
  EXPECT_EQ(Libelle_de_la_forme(1406, "Cercle", 0, 0, 1440), "Cercle Rayon = 25 mm");
  // Whole numbers round halves to even: half an inch reads 0, one and a half 2.
  unite_affichage = t_coordonne(2);
  EXPECT_EQ(Libelle_de_la_forme(1406, "Cercle", 0, 0, 720), "Cercle Rayon = 0 Pouce");
  EXPECT_EQ(Libelle_de_la_forme(1406, "Cercle", 0, 0, 2160), "Cercle Rayon = 2 Pouce");
  EXPECT_EQ(Libelle_de_la_forme(1957, "Un diamètre", 720, 0, 0), "Un diamètre = 0 Pouce");
  unite_affichage = t_coordonne(0);
}

TEST_F(OutilRectangle, CirclesAndEllipses) {
  choisir<Toutil_ovale>();
  geste({20, 20}, {{40, 30}});  // four quarters, from the north
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{450, 300}, {600, 375}, {450, 450}, {300, 375}, {450, 300}}));
  EXPECT_STREQ(derniere()->name, "L'ellipse 1");
  EXPECT_EQ(dernier_libelle(), "L'ellipse Grand rayon = 3 Petit rayon = 1 mm");
  ppr.Rec_Cercle.quart = 0;
  ppr.Rec_Cercle.circle = -1;
  geste({20, 20}, {{30, 24}});  // centred on the press point, round
  Tforme_dessin* c = derniere();
  EXPECT_EQ(noeuds(c), (Noeuds{{300, 300}, {300, 450}}));
  EXPECT_STREQ(c->name, "Cercle 1");
  EXPECT_EQ(dernier_libelle(), "Cercle Rayon = 3 mm");
  // With the axes the circle alone is numbered and recorded.
  ppr.Rec_Cercle.avec_axe = -1;
  const std::int32_t n = calque()->count(), pas = pas_d_annulation();
  geste({20, 20}, {{30, 24}});
  EXPECT_EQ(calque()->count(), n + 3);
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  ppr.Rec_Cercle.avec_axe = 0;
  // "Style ORTF": twelve triangles; with "Spline" thirty-six.
  ppr.Rec_Cercle.avec_ortf = -1;
  const std::int32_t m = calque()->count();
  geste({20, 20}, {{30, 24}});
  EXPECT_EQ(calque()->count(), m + 1 + 12);
  ppr.Rec_Cercle.avec_ortf_spline = -1;
  geste({20, 20}, {{30, 24}});
  EXPECT_EQ(calque()->count(), m + 2 + 12 + 36);
}

TEST_F(OutilRectangle, AFlatEllipseBeepsAndMakesNothing) {
  choisir<Toutil_ovale>();
  platform::clear_recorded_beeps();
  const std::int32_t n = calque()->count();
  geste({20, 20}, {{40, 20}});
  EXPECT_EQ(calque()->count(), n);
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
}

TEST_F(OutilRectangle, RoundedRectangleAndStartEnd) {
  choisir<Toutil_rectarond>();
  geste({0, 0}, {{40, 20}});  // 600 x 300 twips, 50 %: r = round(300 / 4) = 75
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{75, 0}, {525, 0}, {600, 75}, {600, 225}, {525, 300}, {75, 300}, {0, 225},
                                        {0, 75}, {75, 0}}));
  EXPECT_STREQ(derniere()->name, "Le rectangle à coins arrondis 1");
  choisir<Toutil_debut_fin>();
  geste({0, 0}, {{40, 20}});
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{0, 0}, {0, 300}, {600, 300}, {600, 0}, {0, 0}}));
  EXPECT_STREQ(derniere()->name, "Le début / Fin 1");
}

TEST_F(OutilRectangle, StarsPolygonsQuartersAndPetals) {
  choisir<toutil_etoile>();
  ppr.Rec_Star = TRec_Star{};
  ppr.Rec_Star.nb_branche = 8;
  ppr.Rec_Star.cercle_int = 50;
  ppr.Rec_Star.angle_depart = 90;
  ppr.Rec_Star.etoile = -1;
  // The centre is the first drag position; a radius of 1000 twips.
  souris(&TDisque_window_base::WMLBUTTONDOWN, 100, 100);
  souris(&TDisque_window_base::WMMousemove, 100, 100);
  souris(&TDisque_window_base::WMMousemove, 100 + 1000 / 15, 100);
  souris(&TDisque_window_base::WMLBUTTONUP, 100 + 1000 / 15, 100);
  Tforme_dessin* f = derniere();
  ASSERT_NE(f, nullptr);
  const Noeuds p = noeuds(f);
  ASSERT_EQ(p.size(), 17u);
  EXPECT_STREQ(f->name, "Polygone 16 Segments");
  EXPECT_EQ(dernier_libelle(), "Polygone");
  const double r1 = std::hypot(p[1].x - 1500.0, p[1].y - 1500.0), r0 = std::hypot(p[0].x - 1500.0, p[0].y - 1500.0);
  EXPECT_NEAR(r0, 990, 1);  // 66 pixels
  EXPECT_NEAR(r1, 495, 1);
  // Polygon of 3 branches from 90 degrees: the first point below the centre.
  ppr.Rec_Star.etoile = 0;
  ppr.Rec_Star.polygone = -1;
  ppr.Rec_Star.nb_branche = 3;
  geste({100, 100}, {{100, 100}, {110, 100}});
  EXPECT_EQ(noeuds(derniere()).front(), (TPoint{1500, 1650}));
  // Quarters: four wedges selected together.
  ppr.Rec_Star.polygone = 0;
  ppr.Rec_Star.quartier = -1;
  ppr.Rec_Star.nb_branche = 4;
  const std::int32_t n = calque()->count();
  geste({100, 100}, {{100, 100}, {120, 100}});
  EXPECT_EQ(calque()->count(), n + 4);
  EXPECT_EQ(calque()->count_sel(), 4);  // N .. N + (8 - 2) / 2
  EXPECT_EQ(dernier_libelle(), "Le quartier");
  // Petals: one path per petal.
  ppr.Rec_Star.quartier = 0;
  ppr.Rec_Star.Petale = -1;
  ppr.Rec_Star.nb_branche = 5;
  const std::int32_t m = calque()->count();
  geste({100, 100}, {{100, 100}, {120, 100}});
  EXPECT_EQ(calque()->count(), m + 5);
  EXPECT_EQ(derniere()->Get_elements()->count(), 5);
  // A release at the centre inserts nothing.
  const std::int32_t k = calque()->count();
  geste({100, 100}, {{100, 100}});
  EXPECT_EQ(calque()->count(), k);
}

}  // namespace

// The right click of a cell asks the drawing window for the tool's dialog;
// what the dialog records is what the next drag makes.
TEST_F(OutilRectangle, RightClicksOpenTheParameterDialogsThroughTheDrawingWindow) {
  test_support::ScopedSettingsDirs dossiers{"outilsdlg"};
  platform::clear_scripted_answers();
  auto cliquer = [](HWND dlg, int id) {
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  };
  auto titre = [](HWND dlg) {
    char t[64] = {};
    GetWindowTextA(dlg, t, sizeof t);
    return std::string(t);
  };
  fenetre->wmsg.receiver = hwnd();
  std::string vu;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    vu = titre(dlg);
    cliquer(dlg, 101);  // "&Losange"
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  choisir<Toutil_rectangle>()->right_clic(fenetre->wmsg);
  EXPECT_EQ(vu, "Rectangle");
  EXPECT_NE(ppr.Rec_rectangle.losange, 0);
  geste({0, 0}, {{20, 10}});
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{150, 0}, {300, 75}, {150, 150}, {0, 75}, {150, 0}}));

  const Trec_quart_et_demi_cercle arc_avant = ppr.rec_quart_demi_cercle;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    vu = titre(dlg);
    cliquer(dlg, 103);  // "Demi-cercle"
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  choisir<Toutil_arc>()->right_clic(fenetre->wmsg);
  EXPECT_EQ(vu, "Quart et demi-cercle");
  geste({10, 10}, {{50, 30}});
  ASSERT_NE(derniere(), nullptr);
  ASSERT_GE(derniere()->Get_elements()->count(), 2);
  EXPECT_NE(dynamic_cast<demicerclenode*>(derniere()->Get_elements()->at(1)), nullptr);
  ppr.rec_quart_demi_cercle = arc_avant;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  platform::registry_reset();
}

// Until the dialogs install themselves, the tools' right clicks and the
// dialog commands open nothing and leave the records as they are, and the
// line tool makes no placement window.
TEST_F(OutilRectangle, WithoutTheDialogsNothingOpens) {
  dialogues_de_la_vue = nullptr;
  platform::clear_scripted_answers();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  fenetre->wmsg.receiver = hwnd();
  const Trec_rectangle avant = ppr.Rec_rectangle;
  choisir<Toutil_rectangle>()->right_clic(fenetre->wmsg);
  for (WPARAM id = 702; id <= 708; ++id) SendMessageA(hwnd(), WM_COMMAND, id, 0);
  EXPECT_EQ(platform::scripted_answers_pending(), 1u) << "no dialog took the answer";
  EXPECT_EQ(std::memcmp(&avant, &ppr.Rec_rectangle, sizeof avant), 0);
  ppr.Rec_Ligne_Symbole.bool_placement = -1;
  Toutil_ligne* ligne = choisir<Toutil_ligne>();
  ligne->outil_activer(fenetre->wmsg);
  EXPECT_EQ(ligne->placer_Visu, nullptr);
  platform::clear_scripted_answers();
}

namespace {

TEST_F(OutilRectangle, ParametricFiguresOfTheOvalAndRectangleTools) {
  struct Cas {
    const char* quoi;
    bool ovale;
    LongBool* option;
    const std::type_info& genre;
  };
  Trec_Cercle& o = ppr.Rec_Cercle;
  Trec_rectangle& r = ppr.Rec_rectangle;
  const Cas cas[] = {
      {"disque translucide", true, &o.disque, typeid(tformedk)},
      {"anneau simple", true, &o.anneau_simple, typeid(Tformedkanneau)},
      {"disque conique", true, &o.etoile, typeid(tformedk_etoile)},
      {"spirale", true, &o.spirale, typeid(tformedk_spirale)},
      {"nucléaire", true, &o.nucleaire, typeid(tformedk_nucleaire)},
      {"trou noir", true, &o.option_cercle_comme_un_trou_noir, typeid(tformedk_blackholl)},
      {"remplissage", true, &o.option_flood_fill, typeid(tformedb_floodfill)},
      {"cadre tube", false, &r.inimitable, typeid(tformedk_rect_inimitable)},
      {"goutte d'eau", false, &r.goute_d_eau, typeid(tformedk_goute_deau_inscrit)},
      {"piston horizontal", false, &r.piston_horizontal, typeid(tformedk_piston_horizontal)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    o = Trec_Cercle{};
    o.nb_branche = 7, o.nb_circonvolution = 3, o.nb_division = 3;
    r = Trec_rectangle{};
    *c.option = -1;
    if (c.ovale)
      choisir<Toutil_ovale>();
    else
      choisir<Toutil_rectangle>();
    const std::int32_t n = calque()->count();
    geste({20, 20}, {{40, 40}});
    ASSERT_EQ(calque()->count(), n + 1);
    TForme* f = calque()->forme(calque()->count() - 1);
    EXPECT_EQ(typeid(*f), c.genre);
    if (c.option == &o.etoile) {
      EXPECT_EQ(static_cast<tformedk_etoile*>(f)->nb_branche, 7);
    }
  }
}

// The round figures that the oval tool names, colours and hands to their
// editor once finished: the editor's command is posted to the drawing
// window, and the lune also becomes the current fill colour.
TEST_F(OutilRectangle, TheOvalToolsFiguresAreNamedColouredAndSentToTheirEditor) {
  struct Cas {
    const char* quoi;
    LongBool Trec_Cercle::*option;
    const std::type_info& genre;
    const char* nom;  // nullptr: the numbered name of the action
    std::int32_t remplissage;  // -1: not set by the tool
    UINT commande;  // 0: none
  };
  const Cas cas[] = {
      {"demi-sphère", &Trec_Cercle::demi_sphere, typeid(tformedk_demisphere), nullptr, 0xFF0000, 832},
      {"lune", &Trec_Cercle::option_lune, typeid(tformedk_evolution_lune), "lune", 0x099CFB, 833},
      {"arbre", &Trec_Cercle::option_cercle_arbo, typeid(tformedb_arbo), "Arbre", -1, 881},
      {"rayon", &Trec_Cercle::option_cercle_comme_un_rayon, typeid(tformedk_raycircle), nullptr, -1, 880},
      {"nucléaire", &Trec_Cercle::nucleaire, typeid(tformedk_nucleaire), nullptr, 0x00FFFF, 0},
      {"remplissage", &Trec_Cercle::option_flood_fill, typeid(tformedb_floodfill), "Remplissage", -1, 0},
  };
  const LOGBRUSH brosse = brosse_courante;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ppr.Rec_Cercle = Trec_Cercle{};
    ppr.Rec_Cercle.nb_division = 1;
    ppr.Rec_Cercle.DM_scroll_hori.Position = 90;
    ppr.Rec_Cercle.DM_scroll_verti.Position = 90;
    ppr.Rec_Cercle.DM_scroll_phong.Position = 20;
    ppr.Rec_Cercle.*c.option = -1;
    choisir<Toutil_ovale>();
    MSG m;
    while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
    const std::int32_t n = calque()->count(), pas = pas_d_annulation();
    geste({20, 20}, {{40, 40}});
    ASSERT_EQ(calque()->count(), n + 1);
    EXPECT_EQ(pas_d_annulation(), pas + 1);
    TForme* f = calque()->forme(calque()->count() - 1);
    EXPECT_EQ(typeid(*f), c.genre);
    if (c.nom != nullptr) EXPECT_STREQ(f->name, c.nom);
    else EXPECT_NE(std::string(f->name).find(' '), std::string::npos) << f->name;
    if (c.remplissage >= 0) EXPECT_EQ(f->brush1.lbColor, COLORREF(c.remplissage));
    std::vector<UINT> commandes;
    while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) commandes.push_back(UINT(LOWORD(m.wParam)));
    const bool postee = std::find(commandes.begin(), commandes.end(), c.commande) != commandes.end();
    EXPECT_EQ(postee, c.commande != 0);
  }
  EXPECT_EQ(brosse_courante.lbColor, COLORREF(0x099CFB));  // the lune's colour stays current
  brosse_courante = brosse;
}

// "&D'or": the drag's width follows its height by the golden ratio; the
// four-quarter ellipse is not squared without Ctrl.
TEST_F(OutilRectangle, TheGoldenOptionGivesTheEllipseTheGoldenWidth) {
  ppr.Rec_Cercle.bool_Check_ellipse_dor = -1;
  choisir<Toutil_ovale>();
  geste({20, 20}, {{30, 40}});  // 300 twips down: width round(300 x 1.618...) = 485
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{542, 300}, {784, 450}, {542, 600}, {300, 450}, {542, 300}}));
  ppr.Rec_Cercle.bool_Check_ellipse_dor = 0;
}

// A parametric figure takes the two fillets and the interpolation like a
// path: no inner shape for it, but the last two elements are selected and
// the in-between command is asked.
TEST_F(OutilRectangle, AFigureTakesTheFilletsAndTheInterpolation) {
  choisir<Toutil_rectangle>();
  ppr.Rec_rectangle = Trec_rectangle{};
  ppr.Rec_rectangle.inimitable = -1;
  ppr.Rec_rectangle.bool_avec_trois_filet = -1;
  ppr.Rec_rectangle.check_interpolation = -1;
  const std::int32_t n = calque()->count();
  geste({20, 20}, {{60, 50}});
  ASSERT_EQ(calque()->count(), n + 3);
  EXPECT_EQ(typeid(*calque()->forme(n)), typeid(tformedk_rect_inimitable));
  ASSERT_EQ(calque()->count_sel(), 2);
  EXPECT_TRUE(calque()->Cet_element_est_selected(n + 1));
  EXPECT_TRUE(calque()->Cet_element_est_selected(n + 2));
  MSG m;
  bool demande = false;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) demande = demande || m.wParam == 618;
  EXPECT_TRUE(demande);
}

// "Cadre marin" draws the marine frame over the dragged rectangle and asks
// the drawing window for its editor ("Editer le cadre de la marine...").
TEST_F(OutilRectangle, TheMarineFrameAsksForItsEditor) {
  choisir<Toutil_rectangle>();
  ppr.Rec_rectangle = Trec_rectangle{};
  ppr.Rec_rectangle.cadre_marin = -1;
  const std::int32_t n = calque()->count();
  geste({20, 20}, {{60, 50}});
  ASSERT_EQ(calque()->count(), n + 1);
  EXPECT_EQ(typeid(*calque()->forme(n)), typeid(Tformedk_cadre_marin));
  MSG m;
  bool demande = false;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) demande = demande || m.wParam == 871;
  EXPECT_TRUE(demande);
}

// The drag shows its rectangle in the positioning window, step by step.
TEST_F(OutilRectangle, TheDragShowsItsRectangleInThePositioningWindow) {
  choisir<Toutil_rectangle>();
  std::vector<TRect> vus;
  auto avant = positionnement_rectangle;
  positionnement_rectangle = [&vus](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    vus.push_back(TRect{l, t, r, b});
  };
  geste({10, 10}, {{30, 20}, {40, 50}});
  positionnement_rectangle = avant;
  ASSERT_EQ(vus.size(), 2u);
  auto coins = [](const TRect& r) { return std::vector<std::int32_t>{r.left, r.top, r.right, r.bottom}; };
  EXPECT_EQ(coins(vus[0]), (std::vector<std::int32_t>{150, 150, 450, 300}));
  EXPECT_EQ(coins(vus[1]), (std::vector<std::int32_t>{150, 150, 600, 750}));
}

// With a texture selected, the right Ctrl key makes the dragged rectangle a
// picture tiled with it, one undo step; a texture file that is gone beeps
// and makes nothing; without the key the rectangle is a path.
TEST_F(OutilRectangle, RightCtrlTilesTheSelectedTexture) {
  choisir<Toutil_rectangle>();
  test_support::TempFolder dossier;
  const std::string fichier = dossier / "motif.bmp";
  {
    TBitmap motif;
    motif.SetPixelFormat(pf24bit);
    motif.SetSize(3, 2);
    for (int y = 0; y < 2; ++y) {
      auto* l = static_cast<std::uint8_t*>(motif.ScanLine(y));
      for (int x = 0; x < 3; ++x) l[3 * x] = l[3 * x + 1] = l[3 * x + 2] = std::uint8_t(40 * (3 * y + x));
    }
    motif.SaveToFile(fichier);
  }
  const std::string texture_avant = texture_filename_selected;
  texture_filename_selected = fichier;
  platform::key_down(VK_RCONTROL);
  platform::run_until_idle();
  const std::int32_t n = calque()->count(), pas = pas_d_annulation();
  geste({10, 10}, {{20, 15}});  // 10 x 5 pixels
  ASSERT_EQ(calque()->count(), n + 1);
  auto* image = dynamic_cast<Tforme_TBitMap*>(calque()->forme(n));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ((std::vector<std::int32_t>{image->rect.left, image->rect.top, image->rect.right, image->rect.bottom}),
            (std::vector<std::int32_t>{150, 150, 300, 225}));
  ASSERT_EQ(image->BitMap->Width(), 10);
  ASSERT_EQ(image->BitMap->Height(), 5);
  auto gris = [&image](int x, int y) { return static_cast<std::uint8_t*>(image->BitMap->ScanLine(y))[3 * x]; };
  EXPECT_EQ(gris(4, 3), 40 * (3 * 1 + 1));  // (4 mod 3, 3 mod 2)
  EXPECT_EQ(gris(9, 4), 40 * (3 * 0 + 0));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_TRUE(calque()->Cet_element_est_selected(n));

  texture_filename_selected = dossier / "parti.bmp";
  platform::clear_recorded_beeps();
  geste({10, 10}, {{20, 15}});
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  EXPECT_EQ(calque()->count(), n + 1);
  platform::key_up(VK_RCONTROL);
  platform::run_until_idle();

  texture_filename_selected = fichier;
  geste({10, 10}, {{20, 15}});
  texture_filename_selected = texture_avant;
  ASSERT_EQ(calque()->count(), n + 2);
  auto* chemin = dynamic_cast<Tforme_dessin*>(calque()->forme(n + 1));
  ASSERT_NE(chemin, nullptr);
  EXPECT_EQ(chemin->texture, fichier);
}

TEST_F(OutilRectangle, DiscTracingChordsAcrossTheCircle) {
  // Every 10 tenths of a millimetre (57 twips) across a circle of radius
  // 1000 at (1000, 1000): rows -969 .. 969 of the box's span, 35 chords.
  const Trec_tracer_un_disque avant = rec_tracer_un_disque;
  rec_tracer_un_disque = Trec_tracer_un_disque{};
  const std::int32_t n = calque()->count();
  Toutil_ovale::Tracer_les_cordes(dessin(), TPoint{1000, 1000}, 0, 1000, 1000);
  ASSERT_EQ(calque()->count(), n + 35);
  // The middle chord: the diameter, red (hue 0) in the angular progression.
  auto* milieu = dynamic_cast<Tforme_dessin*>(calque()->at(n + 17));
  ASSERT_NE(milieu, nullptr);
  EXPECT_EQ(noeuds(milieu), (Noeuds{{2000, 1000}, {0, 1000}}));
  EXPECT_EQ(milieu->couleur_pinceau, 0x0000FFu);
  EXPECT_STREQ(milieu->name, "Tracé du cercle");
  // In RGB the colours run from the start colour to the end one.
  rec_tracer_un_disque.progression_angulaire = 0;
  rec_tracer_un_disque.progression_rvb = -1;
  const std::uint32_t depart = couleur_de_depart_du_disque, arrivee = couleur_d_arrivee_du_disque;
  couleur_de_depart_du_disque = RGB(0, 0, 0);
  couleur_d_arrivee_du_disque = RGB(200, 200, 200);
  Toutil_ovale::Tracer_les_cordes(dessin(), TPoint{1000, 1000}, 0, 1000, 1000);
  auto* premiere = dynamic_cast<Tforme_dessin*>(calque()->at(n + 35));
  auto* derniere_corde = dynamic_cast<Tforme_dessin*>(calque()->at(calque()->count() - 1));
  EXPECT_LT(GetRValue(premiere->couleur_pinceau), 10);
  EXPECT_GT(GetRValue(derniere_corde->couleur_pinceau), 190);
  couleur_de_depart_du_disque = depart;
  couleur_d_arrivee_du_disque = arrivee;
  rec_tracer_un_disque = avant;
}

// The oval tool's drag shows a circle by its centre and radius and an
// ellipse (four quarters or an arc) by its half axes; the other figures by
// their rectangle.
TEST_F(OutilRectangle, TheOvalToolShowsCirclesAndEllipsesByTheirMeasures) {
  choisir<Toutil_ovale>();
  std::vector<std::vector<std::int32_t>> cercles, rectangles;
  std::vector<std::vector<float>> ellipses;
  auto cercle_avant = positionnement_cercle;
  auto ellipse_avant = positionnement_ellipse;
  auto rectangle_avant = positionnement_rectangle;
  positionnement_cercle = [&](std::int32_t x, std::int32_t y, std::int32_t r) { cercles.push_back({x, y, r}); };
  positionnement_ellipse = [&](float a, float b) { ellipses.push_back({a, b}); };
  positionnement_rectangle = [&](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    rectangles.push_back({l, t, r, b});
  };
  geste({10, 10}, {{30, 20}});  // four quarters, 300 x 150 twips
  ppr.Rec_Cercle = Trec_Cercle{};
  ppr.Rec_Cercle.circle = -1;
  geste({20, 20}, {{30, 24}});  // a circle about the press, radius 150
  ppr.Rec_Cercle = Trec_Cercle{};
  ppr.Rec_Cercle.ovale = -1;
  geste({10, 10}, {{20, 30}});
  positionnement_cercle = cercle_avant;
  positionnement_ellipse = ellipse_avant;
  positionnement_rectangle = rectangle_avant;
  EXPECT_EQ(ellipses, (std::vector<std::vector<float>>{{150, 75}}));
  EXPECT_EQ(cercles, (std::vector<std::vector<std::int32_t>>{{300, 300, 150}}));
  EXPECT_EQ(rectangles, (std::vector<std::vector<std::int32_t>>{{150, 150, 300, 450}}));
}

namespace {
TBitmap* une_image(int w, int h, COLORREF gauche, COLORREF droite) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    auto* l = static_cast<std::uint8_t*>(b->ScanLine(y));
    for (int x = 0; x < w; ++x) {
      const COLORREF c = x < w / 2 ? gauche : droite;
      l[3 * x] = GetBValue(c);
      l[3 * x + 1] = GetGValue(c);
      l[3 * x + 2] = GetRValue(c);
    }
  }
  return b;
}
COLORREF pixel(TBitmap& b, int x, int y) {
  const auto* l = static_cast<const std::uint8_t*>(b.ScanLine(y));
  return RGB(l[3 * x + 2], l[3 * x + 1], l[3 * x]);
}
}  // namespace

// The textured rounded rectangle's picture: outside the rounded corners
// the page colour; inside them and along the edges the lightness grows
// towards the border (white on it). Shaded edges take the hue of the
// corner, faded ones keep each pixel's own; with neither only the corners
// change.
TEST_F(OutilRectangle, TheTexturedRoundedRectangleShadesItsCornersAndEdges) {
  const COLORREF rouge = RGB(255, 0, 0), bleu = RGB(0, 0, 255), vert = RGB(0, 255, 0), blanc = RGB(255, 255, 255);
  struct Cas {
    std::int32_t maniere;
    COLORREF bande_bleue;  // (15, 2): lightness one half, in the blue half
    COLORREF bord;         // (10, 0) and (0, 5): on the border
  };
  for (const Cas& c : {Cas{1, rouge, blanc}, Cas{2, bleu, blanc}, Cas{0, bleu, rouge}}) {
    std::unique_ptr<TBitmap> b(une_image(20, 10, rouge, bleu));
    Toutil_rectarond::Ombrer_les_coins_et_les_bords(*b, 4, vert, c.maniere);
    for (TPoint q : {TPoint{0, 0}, TPoint{19, 0}, TPoint{19, 9}, TPoint{0, 9}, TPoint{3, 0}})
      EXPECT_EQ(pixel(*b, q.x, q.y), vert) << c.maniere << " " << q.x << "," << q.y;
    EXPECT_EQ(pixel(*b, 15, 2), c.bande_bleue) << c.maniere;
    EXPECT_EQ(pixel(*b, 15, 7), c.bande_bleue) << c.maniere;  // the bottom band mirrors the top
    EXPECT_EQ(pixel(*b, 10, 0), c.maniere == 0 ? bleu : blanc) << c.maniere;
    EXPECT_EQ(pixel(*b, 0, 5), c.bord) << c.maniere;
    EXPECT_EQ(pixel(*b, 10, 5), bleu) << c.maniere;  // the middle is left alone
    // Inside a corner: darker towards its centre, the same in the four.
    const COLORREF coin = pixel(*b, 3, 3);
    EXPECT_EQ(pixel(*b, 3, 6), coin) << c.maniere;
    if (c.maniere == 1) EXPECT_EQ(pixel(*b, 16, 3), coin);
    if (c.maniere == 0) EXPECT_EQ(coin, rouge);
    if (c.maniere != 0) {
      EXPECT_LT(GetRValue(coin), 255) << c.maniere;
      EXPECT_GT(GetRValue(coin), 0) << c.maniere;
    }
  }
  // Corners larger than the picture stay inside it.
  std::unique_ptr<TBitmap> petit(une_image(3, 2, rouge, rouge));
  Toutil_rectarond::Ombrer_les_coins_et_les_bords(*petit, 40, vert, 2);
  EXPECT_EQ(pixel(*petit, 0, 0), vert);
}

// With a texture selected and shaded edges chosen, the rounded rectangle
// tool makes the picture (one undo step, selected) instead of a path; a
// texture file that is gone beeps and makes nothing.
TEST_F(OutilRectangle, TheRoundedRectangleToolMakesTheTexturedPicture) {
  choisir<Toutil_rectarond>();
  test_support::TempFolder dossier;
  const std::string fichier = dossier / "motif.bmp";
  std::unique_ptr<TBitmap>(une_image(4, 4, RGB(200, 40, 40), RGB(200, 40, 40)))->SaveToFile(fichier);
  const std::string texture_avant = texture_filename_selected;
  texture_filename_selected = fichier;
  ppr.Rec_rectarond.gradian_des_bords = -1;
  ppr.Rec_rectarond.pourcent_50 = 0;
  ppr.Rec_rectarond.pourcent_10 = -1;
  const COLORREF papier = fenetre->rec_Taille_doc.couleur;
  const std::int32_t n = calque()->count(), pas = pas_d_annulation();
  geste({10, 10}, {{70, 50}});  // 60 x 40 pixels: corners of 4 pixels at 10 %
  ASSERT_EQ(calque()->count(), n + 1);
  auto* image = dynamic_cast<Tforme_TBitMap*>(calque()->forme(n));
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->BitMap->Width(), 60);
  ASSERT_EQ(image->BitMap->Height(), 40);
  EXPECT_EQ(pixel(*image->BitMap, 0, 0), papier);
  EXPECT_EQ(pixel(*image->BitMap, 30, 0), RGB(255, 255, 255));
  EXPECT_EQ(pixel(*image->BitMap, 30, 20), RGB(200, 40, 40));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_TRUE(calque()->Cet_element_est_selected(n));

  texture_filename_selected = dossier / "parti.bmp";
  platform::clear_recorded_beeps();
  geste({10, 10}, {{70, 50}});
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  EXPECT_EQ(calque()->count(), n + 1);
  // A texture that no longer exists is not given to a path either.
  ppr.Rec_rectarond.gradian_des_bords = 0;
  geste({10, 10}, {{70, 50}});
  texture_filename_selected = texture_avant;
  ASSERT_EQ(calque()->count(), n + 2);
  auto* chemin = dynamic_cast<Tforme_dessin*>(calque()->forme(n + 1));
  ASSERT_NE(chemin, nullptr);
  EXPECT_TRUE(chemin->texture.empty());
}

}  // namespace

namespace {

std::int32_t fermetures(Tforme_dessin* f) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < f->Get_elements()->count(); ++i)
    if (dynamic_cast<polyNode*>(f->Get_elements()->at(i)) != nullptr) ++n;
  return n;
}

// The outline options of the rectangle dialog, each through one drag from
// (150, 150) to (750, 450) twips; margins of 2 mm (113 twips).
TEST_F(OutilRectangle, TheDialogsOutlinesThroughTheMouse) {
  struct Cas {
    const char* quoi;
    std::vector<LongBool Trec_rectangle::*> options;
    Noeuds attendus;
  };
  const Cas cas[] = {
      {"pointed box, inclusive: both ends notched in",
       {&Trec_rectangle::boite_pointue, &Trec_rectangle::check_inclusif},
       {{150, 150}, {750, 150}, {600, 300}, {750, 450}, {150, 450}, {300, 300}, {150, 150}}},
      {"pointed box inset by the margins, its ends pointing out",
       {&Trec_rectangle::boite_pointue},
       {{263, 263}, {637, 263}, {674, 300}, {637, 337}, {263, 337}, {226, 300}, {263, 263}}},
      {"right isosceles triangle: the third corner a quarter turn from P",
       {&Trec_rectangle::triangle_isocelle_orienter},
       {{150, 150}, {750, 450}, {450, -450}, {150, 150}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ppr.Rec_rectangle = Trec_rectangle{};
    ppr.Rec_rectangle.num_delta_x = ppr.Rec_rectangle.num_delta_y = 20;
    for (auto o : c.options) ppr.Rec_rectangle.*o = -1;
    choisir<Toutil_rectangle>();
    geste({10, 10}, {{30, 20}, {50, 30}});
    EXPECT_EQ(noeuds(derniere()), c.attendus);
  }
  // The bevel: five closed sub-paths, the frame's four sides (b = 300 / 20)
  // and the inner face.
  ppr.Rec_rectangle = Trec_rectangle{};
  ppr.Rec_rectangle.rect_avec_biseau = -1;
  geste({10, 10}, {{30, 20}, {50, 30}});
  Tforme_dessin* biseau = derniere();
  EXPECT_EQ(fermetures(biseau), 5);
  const Noeuds b = noeuds(biseau);
  ASSERT_EQ(b.size(), 25u);
  EXPECT_EQ(Noeuds(b.begin(), b.begin() + 5), (Noeuds{{150, 150}, {750, 150}, {735, 165}, {165, 165}, {150, 150}}));
  EXPECT_EQ(Noeuds(b.end() - 5, b.end()), (Noeuds{{165, 165}, {735, 165}, {735, 435}, {165, 435}, {165, 165}}));
  // Root 2: the width follows the height (150 twips: 212).
  ppr.Rec_rectangle = Trec_rectangle{};
  ppr.Rec_rectangle.rect = -1;
  ppr.Rec_rectangle.bool_rectangle_racine_carre = -1;
  geste({0, 0}, {{10, 10}});
  EXPECT_EQ(noeuds(derniere())[2], (TPoint{212, 150}));
  // The two boxes are the rectangle tool's: the lozenge tool follows the
  // pointer whatever they say.
  ppr.Rec_rectangle.bool_rectangle_racine_carre = 0;
  ppr.Rec_rectangle.bool_rectangle_d_or = -1;
  choisir<Toutil_losange>();
  geste({0, 0}, {{10, 10}});
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{0, 0}, {75, 75}, {0, 150}, {-75, 75}, {0, 0}}));
  choisir<Toutil_rectangle>();
  // The interpolation of a rectangle: the inner copy inset by the margins,
  // both selected, the in-between command asked.
  ppr.Rec_rectangle = Trec_rectangle{};
  ppr.Rec_rectangle.rect = -1;
  ppr.Rec_rectangle.check_interpolation = -1;
  ppr.Rec_rectangle.num_delta_x = ppr.Rec_rectangle.num_delta_y = 20;
  MSG m;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
  }
  const std::int32_t n = calque()->count();
  geste({10, 10}, {{30, 20}, {50, 30}});
  ASSERT_EQ(calque()->count(), n + 2);
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{263, 263}, {637, 263}, {637, 337}, {263, 337}, {263, 263}}));
  EXPECT_EQ(calque()->count_sel(), 2);
  bool demande = false;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) demande = demande || m.wParam == 618;
  EXPECT_TRUE(demande);
}

// What the finishing step gives every new shape: the personal options' pen,
// a pen that stays visible on the inverse-video page, and the closing node
// a closed gradient needs.
TEST_F(OutilRectangle, TheFinishingStepStylesTheNewShape) {
  const TOptions_d_interface options = Options_d_interface;
  const bool inverse = video_inverse;
  const COLORREF couleur = couleur_pinceau_courante;
  const std::int32_t epaisseur = ppr.Rec_dess.epaisseur;
  const Trec_degrader degrade = ppr.Rec_degrader;
  choisir<Toutil_rectangle>();

  Options_d_interface.Option_a_Zorid = -1;
  ppr.Rec_dess.epaisseur = 20;  // 2 mm
  couleur_pinceau_courante = RGB(10, 20, 30);
  geste({10, 10}, {{30, 20}});
  EXPECT_EQ(derniere()->epaisseur, 113);
  EXPECT_EQ(derniere()->epaisseur_went, 113);
  EXPECT_EQ(derniere()->couleur_pinceau, RGB(10, 20, 30));
  Options_d_interface = options;

  video_inverse = true;
  couleur_pinceau_courante = 0;
  geste({10, 10}, {{30, 20}});
  EXPECT_EQ(derniere()->couleur_pinceau, COLORREF(0xFFFFFF)) << "black on the dark page turns white";
  EXPECT_EQ(couleur_pinceau_courante, COLORREF(0xFFFFFF));
  // A white pen (the personal options give the current one) on the
  // ordinary page turns black.
  video_inverse = false;
  Options_d_interface.Option_a_Zorid = -1;
  geste({10, 10}, {{30, 20}});
  EXPECT_EQ(derniere()->couleur_pinceau, COLORREF(0));
  EXPECT_EQ(couleur_pinceau_courante, COLORREF(0));
  Options_d_interface = options;

  ppr.Rec_degrader = Trec_degrader{};
  ppr.Rec_degrader.rb_circulaire = -1;
  geste({10, 10}, {{30, 20}});
  Tforme_dessin* f = derniere();
  EXPECT_NE(dynamic_cast<polyNode*>(f->Get_elements()->at(f->Get_elements()->count() - 1)), nullptr);

  ppr.Rec_degrader = degrade;
  ppr.Rec_dess.epaisseur = epaisseur;
  couleur_pinceau_courante = couleur;
  video_inverse = inverse;
}

// The circle dialog's round figures, each through one drag from (150, 150)
// to (750, 450) twips; only the four quarters wait for Ctrl to be round.
TEST_F(OutilRectangle, TheRoundFiguresOfTheCircleDialog) {
  struct Cas {
    const char* quoi;
    std::vector<LongBool Trec_Cercle::*> options;
    Noeuds attendus;
    const std::type_info& genre;  // of the second node
  };
  const Cas cas[] = {
      {"quarters from the east", {&Trec_Cercle::quart, &Trec_Cercle::origine_est},
       {{750, 300}, {450, 450}, {150, 300}, {450, 150}, {750, 300}}, typeid(QuarteNode)},
      {"quarters from the south", {&Trec_Cercle::quart, &Trec_Cercle::origine_sud},
       {{450, 450}, {150, 300}, {450, 150}, {750, 300}, {450, 450}}, typeid(QuarteNode)},
      {"quarters from the west", {&Trec_Cercle::quart, &Trec_Cercle::origine_Ouest},
       {{150, 300}, {450, 150}, {750, 300}, {450, 450}, {150, 300}}, typeid(QuarteNode)},
      {"ellipse arc about the box's middle", {&Trec_Cercle::ellipse},
       {{450, 300}, {750, 450}, {450, 150}, {450, 450}}, typeid(ellipseNode)},
      {"oval", {&Trec_Cercle::ovale}, {{150, 150}, {750, 450}}, typeid(ovalenode)},
      {"diameter", {&Trec_Cercle::diametre}, {{150, 150}, {750, 450}}, typeid(diametrenode)},
      {"half circle, dragged round without Ctrl", {&Trec_Cercle::demi_cercle}, {{150, 150}, {750, 750}},
       typeid(demicerclenode)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ppr.Rec_Cercle = Trec_Cercle{};
    for (auto o : c.options) ppr.Rec_Cercle.*o = -1;
    choisir<Toutil_ovale>();
    geste({10, 10}, {{30, 20}, {50, 30}});
    Tforme_dessin* f = derniere();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(noeuds(f), c.attendus);
    ASSERT_GE(f->Get_elements()->count(), 2);
    EXPECT_EQ(typeid(*f->Get_elements()->at(1)), c.genre);
  }
}

// The circle at release: the concentric inner circle, and the patterns the
// keys held at that moment make of it (radius 150 about (300, 300)).
TEST_F(OutilRectangle, TheKeysHeldAtTheReleaseMakeACirclesPattern) {
  struct Cas {
    const char* quoi;
    bool concentrique;
    std::vector<int> touches;
    std::int32_t noeuds, fermetures;
    TPoint troisieme;  // the third node that is no closing
  };
  const Cas cas[] = {
      {"concentric: a circle of half the radius inside", true, {}, 4, 2, {300, 300}},
      {"Ctrl: four circles at the corners", false, {VK_CONTROL}, 10, 5, {450, 450}},
      {"Shift: four circles on the axes", false, {VK_SHIFT}, 10, 5, {450, 300}},
      {"Ctrl and Shift: four quarters and a circle", false, {VK_CONTROL, VK_SHIFT}, 14, 5, {300, 300}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ppr.Rec_Cercle = Trec_Cercle{};
    ppr.Rec_Cercle.circle = -1;
    ppr.Rec_Cercle.concentrique = c.concentrique ? -1 : 0;
    choisir<Toutil_ovale>();
    souris(&TDisque_window_base::WMLBUTTONDOWN, 20, 20);
    souris(&TDisque_window_base::WMMousemove, 30, 24);
    for (int vk : c.touches) platform::key_down(vk);
    platform::run_until_idle();
    souris(&TDisque_window_base::WMLBUTTONUP, 30, 24);
    for (int vk : c.touches) platform::key_up(vk);
    platform::run_until_idle();
    Tforme_dessin* f = derniere();
    ASSERT_NE(f, nullptr);
    const Noeuds n = noeuds(f);
    ASSERT_EQ(std::int32_t(n.size()), c.noeuds);
    EXPECT_EQ(fermetures(f), c.fermetures);
    EXPECT_EQ(n[2], c.troisieme);
    EXPECT_EQ(std::string(f->name).rfind("Cercle ", 0), 0u) << f->name;
  }
}

// The corner options of the rounded rectangle on a drag of 600 x 300 twips.
TEST_F(OutilRectangle, TheRoundedRectanglesCorners) {
  struct Cas {
    const char* quoi;
    LongBool Trec_rectarond::*pourcent;
    LongBool Trec_rectarond::*coins;
    Noeuds attendus;
    std::int32_t quarts;
  };
  using R = Trec_rectarond;
  const Cas cas[] = {
      {"10 %: a radius of a twentieth", &R::pourcent_10, &R::quatre_coins_arrondis,
       {{15, 0}, {585, 0}, {600, 15}, {600, 285}, {585, 300}, {15, 300}, {0, 285}, {0, 15}, {15, 0}}, 4},
      {"100 %: a radius of half the smaller side", &R::pourcent_100, &R::quatre_coins_arrondis,
       {{150, 0}, {450, 0}, {600, 150}, {600, 150}, {450, 300}, {150, 300}, {0, 150}, {0, 150}, {150, 0}}, 4},
      {"bevels", &R::pourcent_50, &R::quatre_bizeau_dans_les_coins,
       {{75, 0}, {525, 0}, {600, 75}, {600, 225}, {525, 300}, {75, 300}, {0, 225}, {0, 75}, {75, 0}}, 0},
      {"north-east and south-west", &R::pourcent_50, &R::deux_coins_arrondis_nord_est_et_au_sud_ouest,
       {{0, 0}, {525, 0}, {600, 75}, {600, 300}, {75, 300}, {0, 225}, {0, 0}}, 2},
      {"north-west and south-east", &R::pourcent_50, &R::deux_coins_arrondis_nord_ouest_et_au_sud_est,
       {{75, 0}, {600, 0}, {600, 225}, {525, 300}, {0, 300}, {0, 75}, {75, 0}}, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ppr.Rec_rectarond = Trec_rectarond{};
    ppr.Rec_rectarond.*c.pourcent = -1;
    ppr.Rec_rectarond.*c.coins = -1;
    choisir<Toutil_rectarond>();
    geste({0, 0}, {{40, 20}});
    Tforme_dessin* f = derniere();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(noeuds(f), c.attendus);
    std::int32_t quarts = 0;
    for (std::int32_t i = 0; i < f->Get_elements()->count(); ++i)
      if (dynamic_cast<QuarteNode*>(f->Get_elements()->at(i)) != nullptr) ++quarts;
    EXPECT_EQ(quarts, c.quarts);
  }
}

// With Shift the triangle points in a whole number of 20-degree steps,
// its base centred on the pointer moved onto that direction.
TEST_F(OutilRectangle, AShiftedTrianglePointsInStepsOf20Degrees) {
  choisir<Toutil_triangle>();
  platform::key_down(VK_SHIFT);
  platform::run_until_idle();
  geste({10, 10}, {{30, 17}});  // about -19 degrees
  platform::key_up(VK_SHIFT);
  platform::run_until_idle();
  const Noeuds n = noeuds(derniere());
  ASSERT_EQ(n.size(), 4u);
  const double mx = (n[1].x + n[2].x) / 2.0 - n[0].x, my = (n[1].y + n[2].y) / 2.0 - n[0].y;
  EXPECT_NEAR(std::atan2(-my, mx) * 180 / M_PI, -20, 0.3);
  EXPECT_NEAR(std::hypot(mx, my), std::hypot(300.0, 105.0), 1.5) << "the same distance";
}

// The star tool's other variants, each from a press at (1500, 1500) twips
// and a radius of 300.
TEST_F(OutilRectangle, TheStarToolsOtherFigures) {
  auto figure = [this](auto regler) {
    ppr.Rec_Star = TRec_Star{};
    ppr.Rec_Star.nb_branche = 4;
    ppr.Rec_Star.cercle_int = 50;
    ppr.Rec_Star.angle_depart = 90;
    regler(ppr.Rec_Star);
    choisir<toutil_etoile>();
    geste({100, 100}, {{100, 100}, {120, 100}});
  };
  // Rays: one path between the centre and the rim.
  figure([](TRec_Star& o) { o.rayon = -1; });
  Noeuds n = noeuds(derniere());
  ASSERT_EQ(n.size(), 9u);
  for (std::size_t i = 0; i < n.size(); i += 2) EXPECT_EQ(n[i], (TPoint{1500, 1500})) << i;
  EXPECT_NEAR(std::hypot(n[1].x - 1500.0, n[1].y - 1500.0), 300, 1);
  EXPECT_EQ(dernier_libelle(), "Les rayons");
  // A start angle of 300 tenths is 30 degrees.
  figure([](TRec_Star& o) {
    o.polygone = -1;
    o.angle_depart = 30;
  });
  const Noeuds degres = noeuds(derniere());
  figure([](TRec_Star& o) {
    o.polygone = -1;
    o.angle_depart = 300;
    o.dixieme = -1;
  });
  EXPECT_EQ(noeuds(derniere()), degres);
  // The Star of David: two closed triangles, selected, then merged.
  MSG m;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
  }
  std::int32_t avant = calque()->count();
  figure([](TRec_Star& o) { o.etoile_de_david = -1; });
  ASSERT_EQ(calque()->count(), avant + 2);
  EXPECT_EQ(noeuds(derniere()).front(), (TPoint{1500, 1800}));
  EXPECT_EQ(noeuds(dynamic_cast<Tforme_dessin*>(calque()->forme(avant))).front(), (TPoint{1500, 1200}));
  EXPECT_EQ(calque()->count_sel(), 2);
  bool assembler = false;
  while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) assembler = assembler || m.wParam == 730;
  EXPECT_TRUE(assembler);
  EXPECT_EQ(dernier_libelle(), "Etoile de David");
  // Bézier petals of a wheel: the closing inner node left out.
  avant = calque()->count();
  figure([](TRec_Star& o) {
    o.Petale = -1;
    o.bezier = -1;
    o.roue = -1;
  });
  ASSERT_EQ(calque()->count(), avant + 4);
  EXPECT_EQ(derniere()->Get_elements()->count(), 4) << "the start and three Bézier nodes";
  // The plus sign: four arms 2e wide (e = 150) ending in half circles at
  // the radius.
  figure([](TRec_Star& o) { o.symbole_Plus = -1; });
  n = noeuds(derniere());
  EXPECT_EQ(n.front(), (TPoint{1350, 1350}));
  EXPECT_EQ(n[1], (TPoint{1350, 1200}));
  EXPECT_EQ(n[2], (TPoint{1500, 1050})) << "the top of the upper arm's end";
  EXPECT_EQ(n.back(), (TPoint{1350, 1350}));
  EXPECT_EQ(calque()->count_sel(), 1);
  // Quarters: four wedges whose fill hues are a quarter turn apart; the
  // orange's side points lie at half the radius.
  avant = calque()->count();
  figure([](TRec_Star& o) { o.quartier = -1; });
  ASSERT_EQ(calque()->count(), avant + 4);
  std::vector<double> teintes;
  for (std::int32_t i = avant; i < avant + 4; ++i) {
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(calque()->forme(i)->brush1.lbColor, h, l, s);
    teintes.push_back(h);
  }
  std::sort(teintes.begin(), teintes.end());
  for (std::size_t i = 1; i < teintes.size(); ++i) EXPECT_NEAR(teintes[i] - teintes[i - 1], 90, 2) << i;
  avant = calque()->count();
  figure([](TRec_Star& o) {
    o.quartier = -1;
    o.orange = -1;
  });
  ASSERT_EQ(calque()->count(), avant + 4);
  const Noeuds quartier = noeuds(dynamic_cast<Tforme_dessin*>(calque()->forme(avant)));
  ASSERT_GE(quartier.size(), 4u);
  EXPECT_NEAR(std::hypot(quartier[1].x - 1500.0, quartier[1].y - 1500.0), 150, 1);
  EXPECT_NEAR(std::hypot(quartier[2].x - 1500.0, quartier[2].y - 1500.0), 300, 1) << "the tip on the rim";
  EXPECT_NEAR(std::hypot(quartier[3].x - 1500.0, quartier[3].y - 1500.0), 150, 1);
}

}  // namespace
