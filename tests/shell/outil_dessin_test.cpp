// The path tools driven through the drawing window at zoom 1 and origin 0
// (15 twips a pixel): new paths and their names, the line's steps,
// staircases and connectors, closing near the first point, undo labels.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/k_derodez.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "framework/fenetres_du_shell.h"   // fenetres_du_shell
#include "model/col_plan_fixture.h"       // carre
#include "model/guides.h"                  // Tcollec_guide
#include "model/positionnement_fwd.h"      // positionnement_rectangle
#include "platform/win/test_api.h"
#include "view/information_de_la_selection.h"  // afficher_le_glisser
#include "foundation/trec_pref.h"          // bool_check_afficher_les_angles
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/outil_dessin.h"
#include "view/outil_palette.h"
#include "view/outils_fixture.h"

namespace {

using vue::kCtrl;
using vue::kMaj;
using Noeuds = std::vector<TPoint>;

class OutilDessin : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    unite_ = unite_affichage;
    unite_affichage = t_coordonne(4);  // twips: labels without decimals
    ppr.Rec_Ligne_Symbole = Trec_Ligne_Symbole{};
    dess_ = ppr.Rec_dess;
    calque()->FreeAll();
  }
  void TearDown() override {
    unite_affichage = unite_;
    ppr.Rec_dess = dess_;
    OutilsTest::TearDown();
  }
  t_coordonne unite_{};
  Trec_dess dess_{};
};

TEST_F(OutilDessin, AFirstDragMakesATwoNodePathNamedWithItsCounter) {
  struct Cas {
    const char* quoi;
    TOutils* (*outil)(vue::OutilsTest*);
    const char* nom;
    const char* libelle;
  };
  const Cas cas[] = {
      {"line", +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_ligne>(); }, "La ligne 1",
       "La ligne #2 longeur = 600 Twips"},
      {"spline", +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_spline>(); }, "La spline 1",
       "La spline #2 longeur = 600 Twips"},
      {"quadratic: counted, not numbered",
       +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_spline_quadra>(); }, "La spline quadratique",
       "La spline quadratique #2 longeur = 600 Twips"},
      {"Bézier", +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_bezier>(); }, "La courbe de Bézier",
       "La courbe de Bézier #2 longeur = 600 Twips"},
      {"arc", +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_arc>(); }, "L'arc de cercle 1",
       "L'arc de cercle #2 longeur = 600 Twips"},
      {"arrow", +[](vue::OutilsTest* t) -> TOutils* { return t->choisir<Toutil_Flecher>(); }, "Une flèche rigide",
       "Une flèche rigide de 2 éléments"},
  };
  // A width set alone (the style dialog, a picked element) leaves the
  // record's far-end width behind: a new path is drawn at the current width
  // at both ends, never as a tapering stroke.
  ppr.Rec_dess.epaisseur = 20;
  ppr.Rec_dess.epaisseur_went = 1;
  for (const Cas& c : cas) {
    c.outil(this);
    const std::int32_t n = calque()->count(), pas = pas_d_annulation();
    geste({10, 10}, {{30, 10}, {50, 10}});
    ASSERT_EQ(calque()->count(), n + 1) << c.quoi;
    EXPECT_EQ(noeuds(derniere()), (Noeuds{{150, 150}, {750, 150}})) << c.quoi;
    EXPECT_EQ(derniere()->epaisseur, _10mm_to_log_pouce(20)) << c.quoi;
    EXPECT_EQ(derniere()->epaisseur_went, derniere()->epaisseur) << c.quoi;
    EXPECT_STREQ(derniere()->name, c.nom) << c.quoi;
    EXPECT_EQ(pas_d_annulation(), pas + 1) << c.quoi;
    EXPECT_EQ(dernier_libelle(), c.libelle) << c.quoi;
  }
  EXPECT_EQ(Compteur_de_l_action(1347), 1);
  // The third spline since the counters were cleared.
  for (int i = 0; i < 2; ++i) {
    choisir<Toutil_spline>();
    geste({10, 100}, {{30, 120}});
  }
  EXPECT_STREQ(derniere()->name, "La spline 3");
  // A press and release without movement makes nothing.
  const std::int32_t n = calque()->count(), pas = pas_d_annulation();
  geste({200, 200}, {});
  EXPECT_EQ(calque()->count(), n);
  EXPECT_EQ(pas_d_annulation(), pas);
}

// A first drag draws its path with the styles that compute a path through
// its point arrays (a relief, arrows at its ends): the new path, its start
// alone, then has a single point for frame, and the sweep of empty elements
// as it is selected must not take it from under the drag.
TEST_F(OutilDessin, AFirstDragDrawsItsPathWhateverItsStyle) {
  struct Cas {
    const char* quoi;
    void (*style)();
  };
  const Trec_Relief relief = ppr.Rec_Relief;
  const T_forme_cotation cotation = ppr.Rec_forme_cotation;
  const Cas cas[] = {
      {"relief", [] { ppr.Rec_Relief.activer = -1; }},
      {"arrows at both ends", [] { ppr.Rec_forme_cotation.debut = ppr.Rec_forme_cotation.fin = 1; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ppr.Rec_Relief = relief;
    ppr.Rec_forme_cotation = cotation;
    c.style();
    calque()->FreeAll();
    choisir<Toutil_spline_quadra>();
    geste({10, 10}, {{30, 10}, {50, 10}});
    ASSERT_EQ(calque()->count(), 1);
    EXPECT_EQ(noeuds(derniere()).front(), (TPoint{150, 150}));
    EXPECT_EQ(calque()->count_sel(), 1);
  }
  ppr.Rec_Relief = relief;
  ppr.Rec_forme_cotation = cotation;
}

// Each drag step reports the press point and the pointer to the
// positioning window and to the information dialog.
TEST_F(OutilDessin, TheDragReportsToThePositioningWindowAndTheInformationDialog) {
  choisir<Toutil_ligne>();
  std::vector<TRect> rectangles;
  std::vector<std::pair<TPoint, TPoint>> glisser;
  auto rectangle_avant = positionnement_rectangle;
  auto glisser_avant = information_de_la_selection.afficher_le_glisser;
  positionnement_rectangle = [&](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    rectangles.push_back(TRect{l, t, r, b});
  };
  information_de_la_selection.afficher_le_glisser = [&](TPoint a, TPoint b) { glisser.push_back({a, b}); };
  geste({10, 10}, {{30, 10}, {50, 20}});
  positionnement_rectangle = rectangle_avant;
  information_de_la_selection.afficher_le_glisser = glisser_avant;
  ASSERT_EQ(rectangles.size(), 2u);
  const TRect& r = rectangles.back();
  EXPECT_EQ((std::vector<std::int32_t>{r.left, r.top, r.right, r.bottom}), (std::vector<std::int32_t>{150, 150, 750, 300}));
  ASSERT_EQ(glisser.size(), 2u);
  EXPECT_EQ(glisser.back().first, (TPoint{150, 150}));
  EXPECT_EQ(glisser.back().second, (TPoint{750, 300}));
}

// With the cursor over the horizontal ruler, dragging a path of more than
// two nodes lays guides at its nodes (but the dragged one), once per press.
TEST_F(OutilDessin, DraggingOverTheHorizontalRulerLaysGuidesOncePerPress) {
  Toutil_ligne* t = choisir<Toutil_ligne>();
  geste({10, 10}, {{50, 10}});  // (150, 150) -> (750, 150)
  Tcollec_guide* h = fenetre->wmsg.colec_guide_horizontale;
  Tcollec_guide* v = fenetre->wmsg.colec_guide_verticale;
  ASSERT_NE(h, nullptr);
  ASSERT_NE(v, nullptr);
  h->FreeAll();
  v->FreeAll();
  auto avant = fenetres_du_shell.regle_horizontale;
  fenetres_du_shell.regle_horizontale = [this]() -> TWinbase* { return &cadre_; };
  RECT r{0, 0, 0, 0};
  GetWindowRect(cadre_.hwindow, &r);
  SetCursorPos(r.left + 5, r.top + 5);
  souris(&TDisque_window_base::WMMousemove, 50, 10);
  ASSERT_EQ(t->depla, TSur_point_ligne);
  geste({50, 10}, {{50, 30}, {50, 40}, {50, 45}});
  fenetres_du_shell.regle_horizontale = avant;
  EXPECT_EQ(h->count(), 1);  // y = 150 for both nodes: one guide
  EXPECT_EQ(v->count(), 2);  // x = 150 and 750
  // Away from the ruler, nothing more.
  SetCursorPos(r.right + 50, r.bottom + 50);
  souris(&TDisque_window_base::WMMousemove, 50, 45);
  geste({50, 45}, {{60, 50}, {70, 55}});
  EXPECT_EQ(h->count(), 1);
  EXPECT_EQ(v->count(), 2);
  h->FreeAll();
  v->FreeAll();
}

// With "Afficher les angles", extending a path shows the angle at its
// corner and the last segment's four measures; without it, neither.
TEST_F(OutilDessin, CornerAnglesAndMeasuresFollowThePreference) {
  const LongBool avant = trec_pref.bool_check_afficher_les_angles;
  for (const bool angles : {true, false}) {
    SCOPED_TRACE(angles);
    trec_pref.bool_check_afficher_les_angles = angles ? -1 : 0;
    calque()->FreeAll();
    calque()->vide_selection();
    Toutil_ligne* t = choisir<Toutil_ligne>();
    geste({10, 10}, {{50, 10}});  // (150, 150) -> (750, 150)
    souris(&TDisque_window_base::WMMousemove, 50, 10);
    ASSERT_EQ(t->depla, TSur_point_ligne);
    souris(&TDisque_window_base::WMLBUTTONDOWN, 50, 10);
    souris(&TDisque_window_base::WMMousemove, 50, 30);
    souris(&TDisque_window_base::WMMousemove, 50, 40);  // (750, 600): a right angle at (750, 150)
    if (angles) {
      ASSERT_EQ(t->collection_angle_degree.size(), 1u);
      const std::string a = t->collection_angle_degree[0].texte;
      // From the previous node's direction to the pointer's: a quarter turn
      // one way or three the other, whatever the decimal separator.
      EXPECT_TRUE(a == "90.00°" || a == "90°00" || a == "270.00°" || a == "270°00") << a;
      EXPECT_EQ(t->collection_angle_degree[0].position, (TPoint{750, 150 - 2 * taille_poignee_2}));
      // One text in each list: the length, the two extents (450 twips down,
      // 7.94 mm), the angle.
      ASSERT_EQ(t->collection_mesure_millimetre.size(), 1u);
      ASSERT_EQ(t->collection_mesure_millimetre_horizontale.size(), 1u);
      ASSERT_EQ(t->collection_mesure_millimetre_verticale.size(), 1u);
      ASSERT_EQ(t->collection_mesure_millimetre_angulary.size(), 1u);
      const std::string v = t->collection_mesure_millimetre_verticale[0].texte;
      EXPECT_TRUE(v == "7.94 mm" || v == "7,94 mm") << v;
      EXPECT_EQ(t->collection_mesure_millimetre[0].texte, v);
      EXPECT_EQ(t->collection_mesure_millimetre_angulary[0].texte.rfind("Angle=", 0), 0u);
      EXPECT_EQ(t->old_position_verti, 600);
      EXPECT_TRUE(t->deja_sur_mesure);
    } else {
      EXPECT_TRUE(t->collection_angle_degree.empty());
      EXPECT_FALSE(t->deja_sur_mesure);
      EXPECT_FALSE(t->deja_sur_angle_indiquer);
    }
    EXPECT_TRUE(t->deja_sur_angle_droit);  // the symbol whatever the preference
    souris(&TDisque_window_base::WMLBUTTONUP, 50, 40);
    EXPECT_TRUE(t->collection_mesure_millimetre.empty());
    EXPECT_TRUE(t->collection_mesure_millimetre_horizontale.empty());
    EXPECT_TRUE(t->collection_mesure_millimetre_verticale.empty());
    EXPECT_TRUE(t->collection_mesure_millimetre_angulary.empty());
  }
  trec_pref.bool_check_afficher_les_angles = avant;
}

// The length along the segment: centimetres, metres and inches with three
// decimals; no text in pixels, twips or percent.
TEST(LongueurLeLongDuSegment, TextPerDisplayUnit) {
  const std::pair<std::int32_t, const char*> cas[] = {
      {0, "1.060 Cm"}, {1, "0.011 Mètre"}, {2, "0.417 Pouce"}, {3, ""}, {4, ""}, {5, ""}};
  for (const auto& [unite, attendu] : cas) {
    std::string t = Texte_de_la_longueur_le_long_du_segment(106, unite);
    for (char& c : t)
      if (c == ',') c = '.';
    EXPECT_EQ(t, attendu) << unite;
  }
}

// The line tool with automatic dimensions keeps the segment's length, its
// middle and direction while it shows it; the release takes it away.
TEST_F(OutilDessin, TheLineWritesItsLengthAlongTheSegment) {
  cotation_automatique = true;
  for (const std::int32_t unite : {0, 4}) {
    unite_affichage = t_coordonne(unite);
    Toutil_ligne* t = choisir<Toutil_ligne>();
    souris(&TDisque_window_base::WMLBUTTONDOWN, 10, 10);
    souris(&TDisque_window_base::WMMousemove, 30, 10);
    souris(&TDisque_window_base::WMMousemove, 50, 10);  // 600 twips
    EXPECT_TRUE(t->distance_montree) << unite;
    EXPECT_EQ(t->adistance_show_dist, 106) << unite;  // tenths of a millimetre
    EXPECT_EQ(t->pt_middle_deja_show_dist, (TPoint{450, 150}));
    souris(&TDisque_window_base::WMLBUTTONUP, 50, 10);
    EXPECT_FALSE(t->distance_montree);
  }
  // Not the other path tools.
  unite_affichage = t_coordonne(0);
  Toutil_spline* s = choisir<Toutil_spline>();
  geste({10, 60}, {{30, 60}, {50, 60}});
  EXPECT_EQ(s->adistance_show_dist, 0);
  // The automatic dimension of an extended line is sized by the distance
  // from its first point to its last.
  unite_affichage = t_coordonne(4);
  Toutil_ligne* l = choisir<Toutil_ligne>();
  geste({10, 100}, {{30, 100}, {50, 100}});  // (150, 1500) -> (750, 1500)
  souris(&TDisque_window_base::WMMousemove, 50, 100);
  ASSERT_EQ(l->depla, TSur_point_ligne);
  geste({50, 100}, {{50, 120}, {50, 130}});  // on to (750, 1950): 750 twips from the first point
  Tforme_dessin* d = derniere();
  ASSERT_EQ(noeuds(d).size(), 3u);
  EXPECT_EQ(d->cotation.cota_taille, 750 / 15);
  EXPECT_EQ(d->cotation.rec_echelle.logfont.lfHeight, 3);
  cotation_automatique = false;
}

TEST_F(OutilDessin, PathsGrowFromTheGrabbedPointAndCloseNearTheFirst) {
  Toutil_ligne* t = choisir<Toutil_ligne>();
  geste({10, 10}, {{50, 10}});  // (150, 150) -> (750, 150)
  // Hover over the end point of the selected path, then drag from it.
  auto prolonger = [&](TPoint de, TPoint a) {
    souris(&TDisque_window_base::WMMousemove, de.x, de.y);
    ASSERT_EQ(t->depla, TSur_point_ligne);
    geste(de, {{a.x - 1, a.y - 1}, a});
  };
  prolonger({50, 10}, {50, 40});
  prolonger({50, 40}, {10, 20});  // (150, 300): farther than taille_poignee from the first point
  Tforme_dessin* f = derniere();
  EXPECT_EQ(noeuds(f), (Noeuds{{150, 150}, {750, 150}, {750, 600}, {150, 300}}));
  EXPECT_FALSE(f->is_fermer());
  // Within taille_poignee of the origin: the last node snaps onto it and the path closes.
  souris(&TDisque_window_base::WMMousemove, 10, 20);
  geste({10, 20}, {{20, 30}, {11, 12}});
  f = derniere();
  EXPECT_TRUE(f->is_fermer());
  EXPECT_EQ(noeuds(f).back(), (TPoint{150, 150}));
  EXPECT_EQ(calque()->count(), 1);
  // A node added after a point inside the path closes it on the dragged
  // node: the path's other nodes stay where they are.
  calque()->FreeAll();
  t = choisir<Toutil_ligne>();  // a tool that never held the freed path
  geste({10, 10}, {{50, 10}});
  prolonger({50, 10}, {50, 40});
  prolonger({50, 40}, {10, 40});  // (150, 150) (750, 150) (750, 600) (150, 600)
  souris(&TDisque_window_base::WMMousemove, 50, 10);
  geste({50, 10}, {{30, 20}, {11, 12}});
  f = derniere();
  EXPECT_TRUE(f->is_fermer());
  EXPECT_EQ(noeuds(f), (Noeuds{{150, 150}, {750, 150}, {150, 150}, {750, 600}, {150, 600}}));
}

// A drag that shows the path closed and leaves the closing again just before
// the release has still added its node: the release records that step, and
// Annuler gives back the path as it was.
TEST_F(OutilDessin, LeavingTheClosingJustBeforeTheReleaseIsOneUndoStep) {
  Toutil_ligne* t = choisir<Toutil_ligne>();
  geste({10, 10}, {{50, 10}});
  souris(&TDisque_window_base::WMMousemove, 50, 10);
  ASSERT_EQ(t->depla, TSur_point_ligne);
  geste({50, 10}, {{50, 39}, {50, 40}});
  const Noeuds avant = noeuds(derniere());
  ASSERT_EQ(avant, (Noeuds{{150, 150}, {750, 150}, {750, 600}}));
  const std::int32_t pas = pas_d_annulation();
  souris(&TDisque_window_base::WMMousemove, 50, 40);
  ASSERT_EQ(t->depla, TSur_point_ligne);
  geste({50, 40}, {{30, 30}, {11, 12}, {30, 30}});  // closed at (11, 12), open again at (30, 30)
  Tforme_dessin* f = derniere();
  EXPECT_FALSE(f->is_fermer());
  ASSERT_EQ(noeuds(f).size(), 4u);
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle().rfind("La ligne #4", 0), 0u) << dernier_libelle();
  commande(kCmdAnnuler);
  EXPECT_EQ(noeuds(derniere()), avant);
}

// With the magnetic control points on, the path being drawn never
// attracts its own tool: a node dragged next to one of the path's nodes
// stays under the pointer (another shape's corner still attracts it).
TEST_F(OutilDessin, APathNeverAttractsTheToolThatDrawsIt) {
  trec_pref.Point_Control_Magnetique = -1;
  calque()->metalist::insert(document::carre(3000, 3000, 600, 0xFF));
  Toutil_ligne* t = choisir<Toutil_ligne>();
  geste({10, 10}, {{50, 10}});  // (150, 150) -> (750, 150)
  souris(&TDisque_window_base::WMMousemove, 50, 10);
  ASSERT_EQ(t->depla, TSur_point_ligne);
  geste({50, 10}, {{50, 30}, {51, 11}});  // 21 twips from the path's node (750, 150)
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{150, 150}, {750, 150}, {765, 165}}));
  souris(&TDisque_window_base::WMMousemove, 51, 11);
  ASSERT_EQ(t->depla, TSur_point_ligne);
  geste({51, 11}, {{150, 150}, {201, 201}});  // next to the square's corner (3000, 3000)
  EXPECT_EQ(noeuds(derniere()).back(), (TPoint{3000, 3000}));
}

TEST_F(OutilDessin, LineStepsStaircaseAndConnector) {
  auto* palette = &*fenetre->window_outils;
  // The palette's 45-degree step in absolute mode: a drag toward 50 degrees.
  choisir<Toutil_ligne>();
  fenetre->window_outils->pas_d_angle_de_ligne = 3;
  const double d = 1000, a = 50 * M_PI / 180;
  const TPoint vers{std::int32_t(10 + std::lround(d * std::cos(a) / 15)), std::int32_t(100 - std::lround(d * std::sin(a) / 15))};
  geste({10, 100}, {vers});
  const Noeuds p = noeuds(derniere());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(std::atan2(-(p[1].y - p[0].y), p[1].x - p[0].x) * 180 / M_PI, 45, 0.2);
  fenetre->window_outils->pas_d_angle_de_ligne = 0;
  (void)palette;
  // Shift turns the line in 12-degree steps about its start.
  choisir<Toutil_ligne>();
  geste({10, 100}, {{40, 80}}, kMaj);
  const Noeuds q = noeuds(derniere());
  const double angle = std::atan2(-(q[1].y - q[0].y), q[1].x - q[0].x) * 180 / M_PI;
  const double reste = std::fmod(std::fabs(angle), 12.0);
  EXPECT_LT(std::min(reste, 12 - reste), 0.5) << angle;
  // A staircase of 12 steps over (1200, 600) twips from the first drag point: 24 nodes appended.
  ppr.Rec_Ligne_Symbole.bool_avec_des_escalier = -1;
  ppr.Rec_Ligne_Symbole.nb_marche = 12;
  choisir<Toutil_ligne>();
  calque()->vide_selection();
  const std::int32_t avant_l_escalier = calque()->count();
  const Noeuds ligne_d_avant = noeuds(derniere());
  const std::int32_t pas = pas_d_annulation();
  geste({100, 100}, {{100, 100}, {180, 140}});
  Tforme_dessin* e = derniere();
  const Noeuds m = noeuds(e);
  ASSERT_EQ(m.size(), 25u);
  EXPECT_EQ(m[1], (TPoint{1500, 1550}));
  EXPECT_EQ(m[2], (TPoint{1600, 1550}));
  EXPECT_EQ(m.back(), (TPoint{2700, 2100}));
  // One undo step for the staircase, named as a line; undoing it takes the
  // staircase away and nothing drawn before it.
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle().rfind("La ligne", 0), 0u) << dernier_libelle();
  commande(kCmdAnnuler);
  EXPECT_EQ(calque()->count(), avant_l_escalier);
  EXPECT_EQ(noeuds(derniere()), ligne_d_avant);
  commande(kCmdRefaire);
  EXPECT_EQ(noeuds(derniere()).size(), 25u);
  ppr.Rec_Ligne_Symbole.bool_avec_des_escalier = 0;
  // A horizontal connector with curves from (0, 0) to (1000, 400) twips... in pixels here.
  ppr.Rec_Ligne_Symbole.bool_connecteur = -1;
  ppr.Rec_Ligne_Symbole.bool_horizontal = -1;
  ppr.Rec_Ligne_Symbole.radio_avec_spline = -1;
  choisir<Toutil_ligne>();
  calque()->vide_selection();
  geste({0, 0}, {{1000 / 15, 400 / 15}});
  const Noeuds c = noeuds(derniere());
  EXPECT_EQ(c, (Noeuds{{0, 0}, {495, 0}, {495, 390}, {990, 390}}));
  EXPECT_NE(dynamic_cast<BezierNode*>(derniere()->Get_elements()->at(1)), nullptr);
}

TEST_F(OutilDessin, ClickByClickPolylineOfTheLargePalette) {
  auto palette = std::make_unique<TOutilWindow>(fenetre.get());
  palette->check_clic_by_clic = true;
  TOutils* ligne = nullptr;
  for (auto& t : palette->col)
    if (dynamic_cast<Toutil_ligne*>(t.get()) != nullptr) ligne = t.get();
  ASSERT_NE(ligne, nullptr);
  palette->Set_actif(ligne);
  fenetre->window_outils = std::move(palette);
  const std::int32_t n = calque()->count();
  geste({10, 10}, {});  // the first click adds no node
  geste({50, 10}, {});
  geste({50, 40}, {});
  fenetre->wmsg.point = TPoint{0, 0};
  ligne->right_clic(fenetre->wmsg);
  ASSERT_EQ(calque()->count(), n + 1);
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{150, 150}, {750, 150}, {750, 600}}));
  EXPECT_EQ(dernier_libelle(), "Segment de 3 éléments");
}

// Hovering shows the path built so far; the Ctrl key held at the last
// hover chooses the dimension it keeps. A finished polyline lets the next
// click start another.
TEST_F(OutilDessin, ClickByClickHoverChoosesTheDimensionAndTheNextPathStartsAnew) {
  auto palette = std::make_unique<TOutilWindow>(fenetre.get());
  palette->check_clic_by_clic = true;
  TOutils* ligne = nullptr;
  for (auto& t : palette->col)
    if (dynamic_cast<Toutil_ligne*>(t.get()) != nullptr) ligne = t.get();
  ASSERT_NE(ligne, nullptr);
  palette->Set_actif(ligne);
  fenetre->window_outils = std::move(palette);
  vue::FocusDesTouches focus;  // the key state follows the messages a window takes
  const std::int32_t n = calque()->count();
  geste({10, 10}, {});
  geste({50, 10}, {});
  Tforme_dessin* chemin = calque()->Ds_chemin();
  ASSERT_NE(chemin, nullptr);
  struct Cas {
    int touche;  // 0: none
    std::int32_t rop2, debut;
    LongBool ferme;
  };
  // A Shift key held: the hover does nothing at all.
  chemin->rop2 = R2_MERGEPEN;
  platform::key_down(VK_SHIFT);
  platform::run_until_idle();
  souris(&TDisque_window_base::WMMousemove, 60, 40);
  platform::key_up(VK_SHIFT);
  platform::run_until_idle();
  EXPECT_EQ(chemin->rop2, R2_MERGEPEN);
  const Cas cas[] = {{VK_RCONTROL, R2_NOT, 1, 0}, {0, R2_COPYPEN, 0, 0}, {VK_LCONTROL, R2_NOT, 1, -1}};
  for (const Cas& c : cas) {
    if (c.touche != 0) platform::key_down(c.touche);
    platform::run_until_idle();
    souris(&TDisque_window_base::WMMousemove, 60, 40);
    if (c.touche != 0) platform::key_up(c.touche);
    platform::run_until_idle();
    EXPECT_EQ(chemin->rop2, c.rop2) << c.touche;
    EXPECT_EQ(chemin->cotation.debut, c.debut) << c.touche;
    EXPECT_EQ(chemin->cotation.fin, c.debut) << c.touche;
    EXPECT_EQ(chemin->cotation.bool_check_ferme, c.ferme) << c.touche;
    EXPECT_EQ(chemin->cotation.bool_check_incurver, c.ferme) << c.touche;
    // The pointer's segment is shown, not kept.
    EXPECT_EQ(noeuds(chemin), (Noeuds{{150, 150}, {750, 150}})) << c.touche;
  }
  fenetre->wmsg.point = TPoint{0, 0};
  ligne->right_clic(fenetre->wmsg);
  ASSERT_EQ(calque()->count(), n + 1);
  EXPECT_EQ(calque()->Ds_chemin(), nullptr);
  EXPECT_EQ(derniere()->cotation.debut, 1);  // left Ctrl was the last hover's key
  const std::int32_t pas = pas_d_annulation();
  geste({10, 100}, {});
  geste({30, 100}, {});
  ligne->right_clic(fenetre->wmsg);
  ASSERT_EQ(calque()->count(), n + 2);
  EXPECT_EQ(noeuds(derniere()), (Noeuds{{150, 1500}, {450, 1500}}));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle(), "Segment de 2 éléments");
}

TEST_F(OutilDessin, CtrlTurnsTheNodeInFiveDegreeSteps) {
  choisir<Toutil_spline>();
  const double d = 1500, a = 44 * M_PI / 180;
  geste({10, 150}, {{std::int32_t(10 + std::lround(d * std::cos(a) / 15)), std::int32_t(150 - std::lround(d * std::sin(a) / 15))}},
        kCtrl);
  const Noeuds p = noeuds(derniere());
  EXPECT_NEAR(std::atan2(-(p[1].y - p[0].y), p[1].x - p[0].x) * 180 / M_PI, 45, 0.1);
}

// The arc tool's node follows the choice of its dialog, turned the other
// way with Ctrl; "Demi-cercle" wins over the switches after it.
TEST_F(OutilDessin, ArcNodesFollowTheDialogAndCtrl) {
  Trec_quart_et_demi_cercle& choix = ppr.rec_quart_demi_cercle;
  const Trec_quart_et_demi_cercle avant = choix;
  enum Genre { quarte, quarti, demi, bombi, autre };
  struct Cas {
    const char* quoi;
    Trec_quart_et_demi_cercle choix;
    Genre sans_ctrl, avec_ctrl;
  };
  const Cas cas[] = {
      {"Quart de cercle", {-1, 0, 0, 0}, quarte, quarti},
      {"Quart de cercle inverse", {0, -1, 0, 0}, quarti, quarte},
      {"Demi-cercle", {0, 0, -1, 0}, demi, bombi},
      {"Demi-cercle inverse", {0, 0, 0, -1}, bombi, demi},
      {"Demi-cercle before the inverse", {0, 0, -1, -1}, demi, bombi},
  };
  auto genre = [](TestNode* n) {
    if (dynamic_cast<bombicerclenode*>(n) != nullptr) return bombi;
    if (dynamic_cast<demicerclenode*>(n) != nullptr) return demi;
    if (dynamic_cast<QuartiNode*>(n) != nullptr) return quarti;
    if (dynamic_cast<QuarteNode*>(n) != nullptr) return quarte;
    return autre;
  };
  choisir<Toutil_arc>();
  std::int32_t x = 10;  // each arc on its own paper
  for (const Cas& c : cas) {
    choix = c.choix;
    for (const bool ctrl : {false, true}) {
      geste({x, 200}, {{x + 20, 230}, {x + 40, 260}}, ctrl ? kCtrl : 0);
      x += 60;
      Tforme_dessin* f = derniere();
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(f->Get_elements()->count(), 2) << c.quoi;
      auto* n = dynamic_cast<TestNode*>(f->Get_elements()->at(1));
      ASSERT_NE(n, nullptr) << c.quoi;
      EXPECT_EQ(genre(n), ctrl ? c.avec_ctrl : c.sans_ctrl) << c.quoi << (ctrl ? " with Ctrl" : "");
    }
  }
  choix = avant;
}

TEST_F(OutilDessin, LengthLabelsInEveryDisplayUnit) {
  Toutil_ligne* t = choisir<Toutil_ligne>();
  geste({0, 0}, {{96, 0}});  // 1440 twips
  struct Cas {
    int unite;
    const char* attendu;
  };
  const Cas cas[] = {{1, "La ligne #2 longeur = 0.03 Mètre"}, {2, "La ligne #2 longeur = 1.00 Pouce"},
                     {4, "La ligne #2 longeur = 1440 Twips"}, {3, "La ligne #2 longeur = 96 Pixel"}};
  for (const Cas& c : cas) {
    unite_affichage = t_coordonne(c.unite);
    HDC dc = t->getdc(fenetre->wmsg);
    std::string l = t->Libelle_du_chemin(dc);
    t->releasedc(fenetre->wmsg, dc);
    for (auto& ch : l)
      if (ch == ',') ch = '.';
    EXPECT_EQ(l, c.attendu) << c.unite;
  }
  unite_affichage = t_coordonne(0);
  trec_pref.bool_Options_a_varlen_cochers_par_default = -1;
  std::string l = t->Libelle_du_chemin(nullptr);
  for (auto& ch : l)
    if (ch == ',') ch = '.';
  EXPECT_EQ(l, "La ligne #2 longeur = 2.54 Cm");
}

}  // namespace
