// The plain GDI renderer of point arrays and its stroke effects, light and
// decorative border: pixel checks of the rules that matter and two golden
// scenes (tests/data/model/pgdi_gdi_*.png), compared exactly.
// ZIZIRE_UPDATE_GOLDENS=1 rewrites them.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/canvas.h"
#include "support/golden.h"
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);

// The shape's own pen (black, 1) and brush (blue) are selected, as a shape
// does before it hands the DC to its arrays.
class Toile : public test_support::Toile {
 public:
  Toile(int w, int h) : test_support::Toile(w, h, {.stylo_et_brosse = true}) {}
};

std::unique_ptr<o_tabpt> tableau(std::vector<T2DPOINT> pts, std::int32_t nw, std::vector<std::int32_t> comptes = {}) {
  if (nw == 1 && comptes.empty()) comptes = {std::int32_t(pts.size())};
  return std::make_unique<o_tabpt>(std::int32_t(pts.size()), nw, pts.data(), comptes.empty() ? nullptr : comptes.data());
}

// A plain style: black pen of width 1, no effect.
std::unique_ptr<tforme_color> style_simple() {
  auto st = std::make_unique<tforme_color>(0, 0, 0, 0);
  st->Desactiver_tous_les_effets(0);
  st->epaisseur = 1;
  st->epaisseur_went = 1;
  st->couleur_pinceau = kNoir;
  st->brush1.lbColor = kBleu;
  st->avec_bordure = false;
  st->avec_deuxieme_passage = false;
  st->style_line = 0;
  st->mode_tracer = TDM_Ligne;
  st->with_regular_circle_on_the_rozo = false;
  st->transparence_des_corps = false;
  st->rec_motif_plume.activer = false;
  st->rec_lumiere.activer = 0;
  return st;
}

class PgdiGdi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgdi-gdi");
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }
  void SetUp() override { rendu_ = rendu_complet; }
  void TearDown() override { rendu_complet = rendu_; }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  bool rendu_ = false;
};

// ---- degenerate arrays --------------------------------------------------------------------------

TEST_F(PgdiGdi, DegenerateArraysDrawNothingAndNeverCrash) {
  rendu_complet = true;
  auto st = style_simple();
  st->avec_bordure = true;
  st->etape = 3;
  st->bordure = 9;
  st->rec_lumiere.activer = -1;
  st->with_regular_circle_on_the_rozo = true;
  st->with_circle_who_as_diameter_of = 5;
  st->style_line = 101;
  st->rec_outline.border_outline_repartition_hls = -1;
  st->rec_outline.outline_border_relier = -1;
  st->rec_relief.longeur = 50;
  Trec_Relief relief = st->rec_relief;
  for (const std::vector<T2DPOINT>& pts : {std::vector<T2DPOINT>{}, std::vector<T2DPOINT>{{20, 20}}}) {
    for (std::int32_t nw : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << pts.size() << " points, nw " << nw);
      std::vector<std::int32_t> comptes;
      if (nw == 2) comptes = {std::int32_t(pts.size()), 0};
      auto t = tableau(pts, nw, comptes);
      Toile toile(60, 60);
      t->affiche_poly(toile.dc(), st.get());
      t->affiche_poly(toile.dc(), nullptr);
      t->dessine_le_contour(toile.dc(), st.get());
      t->affiche_paint_when(toile.dc(), st.get());
      t->affiche_paint_border_outline(toile.dc(), st.get(), 10);
      t->affiche_poly_relief(toile.dc(), relief, nullptr);
      t->dessin_lumiere(toile.dc(), st.get());
      t->dessin_bordure(toile.dc(), st.get());
      EXPECT_EQ(toile.encres(), 0);
      EXPECT_TRUE(toile.pen_d_origine());
      EXPECT_TRUE(toile.brush_d_origine());
    }
  }
  // Two points: the outline-only stroke leaves out its single segment.
  auto deux = tableau({{5, 5}, {50, 5}}, 0);
  Toile toile(60, 60);
  deux->dessine_le_contour(toile.dc(), st.get());
  deux->affiche_paint_when(toile.dc(), st.get());
  EXPECT_EQ(toile.encres(), 0);
}

// ---- affiche_poly ---------------------------------------------------------------------------------

TEST_F(PgdiGdi, OpenArrayWithoutWidthDrawsOnlyTheSecondPass) {
  auto t = tableau({{10, 20}, {90, 20}}, 0);
  auto st = style_simple();
  st->epaisseur = 0;
  {
    Toile toile(100, 40);
    t->affiche_poly(toile.dc(), st.get());
    EXPECT_EQ(toile.encres(), 0);
  }
  st->avec_deuxieme_passage = true;
  st->epaisseur_seconde = 5;
  st->brush2.lbColor = kRouge;
  Toile toile(100, 40);
  t->affiche_poly(toile.dc(), st.get());
  EXPECT_EQ(toile.at(50, 20), kRouge);
  EXPECT_EQ(toile.compte(kNoir), 0);
  EXPECT_EQ(toile.colonne(50), 5);
  EXPECT_TRUE(toile.pen_d_origine());
}

TEST_F(PgdiGdi, BodiesFollowTheRingCount) {
  auto st = style_simple();
  const std::vector<T2DPOINT> carre{{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 10}};
  {  // one ring: filled with the DC's brush
    Toile toile(100, 100);
    tableau(carre, 1)->affiche_poly(toile.dc(), st.get());
    EXPECT_EQ(toile.at(30, 30), kBleu);
    EXPECT_EQ(toile.at(10, 30), kNoir);
  }
  {  // the body hidden: only the outline
    st->transparence_des_corps = true;
    Toile toile(100, 100);
    tableau(carre, 1)->affiche_poly(toile.dc(), st.get());
    EXPECT_EQ(toile.at(30, 30), kBlanc);
    EXPECT_EQ(toile.at(10, 30), kNoir);
    st->transparence_des_corps = false;
  }
  {  // two rings in alternate mode: the inner one is a hole
    std::vector<T2DPOINT> pts = carre;
    for (T2DPOINT p : {T2DPOINT{20, 20}, T2DPOINT{40, 20}, T2DPOINT{40, 40}, T2DPOINT{20, 40}, T2DPOINT{20, 20}})
      pts.push_back(p);
    Toile toile(100, 100);
    SetPolyFillMode(toile.dc(), ALTERNATE);
    tableau(pts, 2, {5, 5})->affiche_poly(toile.dc(), st.get());
    EXPECT_EQ(toile.at(15, 30), kBleu);
    EXPECT_EQ(toile.at(30, 30), kBlanc);
    SetPolyFillMode(toile.dc(), WINDING);
    tableau(pts, 2, {5, 5})->affiche_poly(toile.dc(), st.get());
    EXPECT_EQ(toile.at(30, 30), kBleu);
  }
}

TEST_F(PgdiGdi, RegularCirclesTakeTheirCentresAlongTheArray) {
  auto t = tableau({{0, 50}, {50, 50}, {100, 50}, {150, 50}, {200, 50}}, 0);
  auto st = style_simple();
  st->epaisseur = 0;
  st->with_regular_circle_on_the_rozo = true;
  st->with_circle_who_as_diameter_of = 50;  // n = round(200 / 50) = 4
  st->couleur_numerique_du_dessin_des_cercles = kRouge;
  Toile toile(260, 120);
  t->affiche_poly(toile.dc(), st.get());
  // Centres at points round(i / 4 * 5) = 1, 2, 4, 5 (halves to even): x = 0, 50, 150, 200.
  EXPECT_EQ(toile.at(50, 0), kRouge);
  EXPECT_EQ(toile.at(150, 0), kRouge);
  EXPECT_EQ(toile.at(100, 0), kBlanc);
  EXPECT_EQ(toile.at(60, 60), kBlanc);  // hollow
  // A zero diameter and a concentric step of 0 draw nothing and never divide by zero.
  st->with_circle_who_as_diameter_of = 0;
  Toile vide(260, 120);
  t->affiche_poly(vide.dc(), st.get());
  EXPECT_EQ(vide.encres(), 0);
  st->with_circle_who_as_diameter_of = 2;
  st->Dans_ce_cas_afficher_une_division_concentrique = true;
  st->Number_of_division_concentrique = 10;
  Toile petit(260, 120);
  t->affiche_poly(petit.dc(), st.get());
  EXPECT_GT(petit.encres(), 0);
}

TEST_F(PgdiGdi, OutlineOnlyLeavesOutTheLastSegment) {
  auto st = style_simple();
  // Width 1: one pixel at the end of each drawn segment.
  auto t = tableau({{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}}, 0);
  Toile toile(60, 20);
  t->dessine_le_contour(toile.dc(), st.get());
  EXPECT_EQ(toile.encres(), 3);
  EXPECT_EQ(toile.at(20, 10), kNoir);
  EXPECT_EQ(toile.at(40, 10), kNoir);
  EXPECT_EQ(toile.at(50, 10), kBlanc);
  // Several rings: each ring's first segment is left out.
  st->epaisseur = 3;
  auto anneaux = tableau({{10, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10}}, 2, {5, 0});
  Toile t2(60, 60);
  anneaux->dessine_le_contour(t2.dc(), st.get());
  EXPECT_EQ(t2.at(25, 10), kBlanc);
  EXPECT_EQ(t2.at(40, 25), kNoir);
  EXPECT_EQ(t2.at(10, 25), kNoir);
  EXPECT_TRUE(t2.pen_d_origine());
}

TEST_F(PgdiGdi, VariableWidthGrowsAlongTheArray) {
  std::vector<T2DPOINT> pts;
  for (int i = 0; i < 11; ++i) pts.push_back(T2DPOINT{20 + 120 * i, 100});
  auto t = tableau(pts, 0);
  auto st = style_simple();
  st->epaisseur = 20;
  st->epaisseur_went = 100;
  Toile toile(1400, 200);
  t->affiche_paint_when(toile.dc(), st.get());
  const int attendu[9] = {27, 35, 42, 49, 56, 64, 71, 78, 85};
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(toile.colonne(20 + 120 * (i - 1) + 60), attendu[i - 1], 1) << i;
  EXPECT_EQ(toile.colonne(20 + 120 * 9 + 60), 0);  // the last segment is not drawn
}

// ---- effects ------------------------------------------------------------------------------------

TEST_F(PgdiGdi, DecorativeBorderNarrowsFromBorderToStroke) {
  rendu_complet = true;
  auto t = tableau({{20, 50}, {180, 50}}, 0);
  auto st = style_simple();
  st->avec_bordure = true;
  st->bordure = 21;
  st->epaisseur = 3;
  st->couleur_pinceau = kRouge;
  st->border_color = kBleu;
  {
    st->etape = 0;  // no border; the body has no pen, the stroke is the polyline's
    Toile toile(200, 100);
    t->dessin_bordure(toile.dc(), st.get());
    EXPECT_EQ(toile.encres(), 0);
  }
  {
    st->etape = 1;  // one stroke of the plain width in the pen colour
    Toile toile(200, 100);
    t->dessin_bordure(toile.dc(), st.get());
    EXPECT_EQ(toile.colonne(100), 3);
    EXPECT_EQ(toile.at(100, 50), kRouge);
  }
  {
    st->etape = 2;  // widths 12 then 3; the first in the mid blend
    Toile toile(200, 100);
    t->dessin_bordure(toile.dc(), st.get());
    EXPECT_EQ(toile.colonne(100), 12);
    EXPECT_EQ(toile.at(100, 45), RGB(128, 0, 128));
    EXPECT_EQ(toile.at(100, 50), kRouge);
    EXPECT_TRUE(toile.brush_d_origine());
  }
  {  // with colour stops the stops give the colours
    st->etape = 1;
    st->cocarde_liste = std::make_unique<T_Col_point_couleur>();
    st->cocarde_liste->Add(new T_index_color(0, RGB(0, 255, 0), 255, true));
    st->cocarde_liste->Add(new T_index_color(1000, RGB(0, 255, 0), 255, true));
    Toile toile(200, 100);
    t->dessin_bordure(toile.dc(), st.get());
    EXPECT_EQ(toile.at(100, 50), RGB(0, 255, 0));
  }
}

TEST_F(PgdiGdi, BinaryLightGivesTwoWhiteAndTwoShadowSides) {
  rendu_complet = true;
  auto t = tableau({{20, 20}, {120, 20}, {120, 120}, {20, 120}, {20, 20}}, 1);
  auto st = style_simple();
  st->epaisseur = 5;
  st->rec_lumiere = TRec_lumiere{};
  st->rec_lumiere.activer = -1;
  st->rec_lumiere.binaire = -1;
  st->rec_lumiere.angle = 135;  // light angle 180 - 135 = 45 degrees
  Toile toile(140, 140);
  toile.remplir(kNoir);
  t->dessin_lumiere(toile.dc(), st.get());
  // The top (direction 0) and the left side drawn upward (90) face the light.
  EXPECT_EQ(toile.at(70, 20), kBlanc);
  EXPECT_EQ(toile.at(20, 70), kBlanc);
  const COLORREF ombre = toile.at(70, 120);
  EXPECT_NE(ombre, kBlanc);
  EXPECT_NE(ombre, kNoir);
  EXPECT_EQ(toile.at(120, 70), ombre);
  EXPECT_EQ(toile.at(70, 70), kNoir);
}

TEST_F(PgdiGdi, WalkedLightStampsEveryFiftySteps) {
  rendu_complet = true;
  auto t = tableau({{0, 100}, {400, 100}}, 0);
  auto st = style_simple();
  st->rec_lumiere = TRec_lumiere{};
  st->rec_lumiere.activer = -1;
  st->rec_lumiere.angle = 0;    // the light far to the right: every stamp at lightness 1/2
  st->rec_lumiere.longeur = 4;  // stamps of radius 4, boxes reaching 50 beyond
  st->rec_lumiere.rectangulaire = -1;
  st->rec_lumiere.Color = kRouge;
  Toile toile(500, 200);
  t->dessin_lumiere(toile.dc(), st.get());
  EXPECT_EQ(toile.at(2, 120), kRouge);
  // Stamps start at x = 0, 50, ..., 350: squares from x - 4 to x + 50.
  EXPECT_NE(toile.at(2, 120), kBlanc);
  EXPECT_EQ(toile.at(2, 160), kBlanc);
  EXPECT_NE(toile.at(395, 140), kBlanc);
  EXPECT_EQ(toile.at(420, 140), kBlanc);
}

TEST_F(PgdiGdi, DecorativeStrokesFollowTheirRules) {
  auto st = style_simple();
  st->couleur_pinceau = kRouge;
  auto t = tableau({{10, 50}, {70, 50}, {130, 50}, {190, 50}}, 0);
  const std::int32_t R = t->local_get_rayon();
  EXPECT_EQ(R, 40);
  {  // necklace: beads alternate red and cyan; segments not longer than R get none
    Toile toile(220, 120);
    t->dessin_colier_sur_spline(toile.dc(), st.get(), 25);
    EXPECT_EQ(toile.at(40, 50), kRouge);
    EXPECT_EQ(toile.at(100, 50), RGB(0, 255, 255));
    EXPECT_EQ(toile.at(160, 50), kRouge);
    Toile vide(220, 120);
    t->dessin_colier_sur_spline(vide.dc(), st.get(), 60);
    EXPECT_EQ(vide.encres(), 0);
  }
  {  // barrier tape: pure red alternates with white, so only red shows on white
    Toile toile(220, 120);
    t->dessin_rubalise_sur_spline(toile.dc(), st.get(), 20);
    EXPECT_EQ(toile.at(40, 45), kRouge);
    EXPECT_EQ(toile.compte(RGB(0, 255, 255)), 0);
  }
  {  // chain: links alternate red and cyan
    Toile toile(220, 120);
    t->dessin_maillon_sur_spline(toile.dc(), st.get(), 20);
    EXPECT_EQ(toile.at(40, 45), kRouge);
    EXPECT_EQ(toile.at(100, 45), RGB(0, 255, 255));
  }
  {  // two points are too few for the chain
    Toile toile(220, 120);
    tableau({{10, 50}, {190, 50}}, 0)->dessin_maillon_sur_spline(toile.dc(), st.get(), 20);
    EXPECT_EQ(toile.encres(), 0);
  }
}

// ---- golden scenes ------------------------------------------------------------------------------

TEST_F(PgdiGdi, GoldenStrokesAndBodies) {
  rendu_complet = true;
  Toile toile(240, 420);
  auto st = style_simple();
  st->epaisseur = 3;
  st->couleur_pinceau = kRouge;
  const std::vector<T2DPOINT> zig{{10, 40}, {40, 25}, {70, 40}, {100, 25}, {130, 40}, {160, 25}, {190, 40}};
  for (TDM_Tracer m : {TDM_Ligne, TDM_Collier, TDM_Maillon, TDM_Empennage, TDM_Epaissir, TDM_Epine}) {
    st->mode_tracer = m;
    std::vector<T2DPOINT> p = zig;
    for (T2DPOINT& q : p) q.y += 60 * int(m == TDM_Epine ? 2 : m);
    tableau(p, 0)->affiche_poly(toile.dc(), st.get());
  }
  st->mode_tracer = TDM_Ligne;
  st->style_line = 102;
  st->epaisseur = 4;
  tableau({{10, 370}, {110, 370}, {110, 400}}, 0)->affiche_poly(toile.dc(), st.get());
  st->style_line = 0;
  st->avec_bordure = true;
  st->bordure = 12;
  st->etape = 3;
  st->border_color = kBleu;
  tableau({{130, 360}, {220, 360}, {220, 400}, {130, 400}, {130, 360}}, 1)->affiche_poly(toile.dc(), st.get());
  test_support::expect_golden(toile.surface(), "model/pgdi_gdi_traits");
}

}  // namespace
