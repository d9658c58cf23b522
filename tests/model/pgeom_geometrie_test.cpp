// Point-array geometry: hit tests, extents and centres, area and
// perimeter, transforms, look-ups, regions and the property tree, on
// squares, concave polygons, nested rings, polylines and degenerate arrays.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "model/deformations.h"  // node_tree_objet
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

using Pts = std::vector<T2DPOINT>;

class PgeomGeometrie : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgeom"); }
  static void TearDownTestSuite() { dirs_.reset(); }
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
};

// nw = 0: an open polyline; nw = 1: one ring; counts: several rings.
std::unique_ptr<o_tabpt> tableau(const Pts& p, std::int32_t nw, std::vector<std::int32_t> counts = {}) {
  if (nw == 1 && counts.empty()) counts = {std::int32_t(p.size())};
  return std::unique_ptr<o_tabpt>(
      o_tabpt::Create_tab(std::int32_t(p.size()), nw, p.empty() ? nullptr : p.data(), counts.empty() ? nullptr : counts.data()));
}

const Pts kCarre{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
// An L: the square (0,0)-(200,200) without its top-right quarter.
const Pts kL{{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {0, 200}, {0, 0}};
// Two rings running the same way: 0..1000 and 250..750.
const Pts kAnneaux{{0, 0},     {1000, 0},   {1000, 1000}, {0, 1000},  {0, 0},
                   {250, 250}, {750, 250}, {750, 750},   {250, 750}, {250, 250}};

// ---- hit tests -------------------------------------------------------------------------

TEST_F(PgeomGeometrie, OpenPolylineIsHitWithinHalfTheWidestWidth) {
  auto t = tableau({{0, 0}, {1000, 0}, {1000, 1000}}, 0);
  // The style takes the current attributes: set every width it measures.
  auto style = [](std::int32_t w) {
    auto s = std::make_unique<tforme_color>(0, 0, 10, 10);
    s->epaisseur = w;
    s->epaisseur_went = 1;
    s->epaisseur_seconde = 1;
    s->bordure = 0;
    return s;
  };
  const auto fin_ = style(1);       // Max_epaisseur 220: tolerance 110
  const auto epais_ = style(1001);  // Max_epaisseur 500: tolerance 250 (odd halved down)
  tforme_color& fin = *fin_;
  tforme_color& epais = *epais_;
  ASSERT_EQ(fin.Max_epaisseur(), 220);
  ASSERT_EQ(epais.Max_epaisseur(), 500);
  EXPECT_TRUE(t->sur(TPoint{500, 100}, &fin));
  EXPECT_FALSE(t->sur(TPoint{500, 130}, &fin));
  EXPECT_TRUE(t->sur(TPoint{500, 240}, &epais));
  EXPECT_FALSE(t->sur(TPoint{500, 270}, &epais));
  EXPECT_TRUE(t->sur(TPoint{1100, 600}, nullptr));   // second segment, no style: 110
  EXPECT_FALSE(t->sur(TPoint{500, 500}, nullptr));  // inside the corner, not on the line
}

TEST_F(PgeomGeometrie, RingsFollowEvenOddAndTheHollowTestIgnoresHoles) {
  auto t = tableau(kAnneaux, 2, {5, 5});
  EXPECT_TRUE(t->sur(TPoint{100, 100}, nullptr));   // outer only
  EXPECT_FALSE(t->sur(TPoint{500, 500}, nullptr));  // in the hole
  EXPECT_TRUE(t->sur_evider(TPoint{500, 500}));
  EXPECT_FALSE(t->sur_evider(TPoint{2000, 500}));

  auto l = tableau(kL, 1);
  EXPECT_TRUE(l->sur(TPoint{50, 150}, nullptr));
  EXPECT_FALSE(l->sur(TPoint{150, 50}, nullptr));  // the missing quarter of the concave L
  EXPECT_FALSE(tableau({{0, 0}, {100, 100}}, 0)->sur_evider(TPoint{50, 50}));  // open: never
}

TEST_F(PgeomGeometrie, DegenerateArraysAreNeverHit) {
  tforme_color style(0, 0, 10, 10);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 1));
  auto un = tableau({{5, 5}}, 0);
  auto un_anneau = tableau({{5, 5}}, 1);
  for (o_tabpt* t : {vide.get(), un.get(), un_anneau.get()}) {
    EXPECT_FALSE(t->sur(TPoint{5, 5}, &style));
    EXPECT_FALSE(t->sur_evider(TPoint{5, 5}));
    std::int32_t d = 77;
    EXPECT_FALSE(t->Is_selection_concentrique(TPoint{5, 5}, d));
    EXPECT_EQ(d, 77);
    double r = 3;
    EXPECT_EQ(t->Ray_trace(TPoint{5, 5}, r, 100), 0);
    EXPECT_EQ(r, 3);
  }
  // Two points: a segment, which the open test hits.
  EXPECT_TRUE(tableau({{0, 0}, {100, 0}}, 0)->sur(TPoint{50, 10}, &style));
}

TEST_F(PgeomGeometrie, ConcentricSelectionKeepsTheLastSpanningSegment) {
  // (50, 20) spans the first segment on x (20 from y = 0), the second on y
  // (50 from x = 100) and the third on x (80 from y = 100): the last one
  // wins, not the nearest.
  auto t = tableau({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0);
  std::int32_t d = -1;
  EXPECT_TRUE(t->Is_selection_concentrique(TPoint{50, 20}, d));
  EXPECT_EQ(d, 80);
  // Beyond both x ends and both y ends of every segment: false, d untouched.
  d = -1;
  EXPECT_FALSE(tableau(kCarre, 1)->Is_selection_concentrique(TPoint{500, 500}, d));
  EXPECT_EQ(d, -1);
}

TEST_F(PgeomGeometrie, RayTraceFindsTheNearestSegmentWithinTheTolerance) {
  auto t = tableau({{0, 0}, {1000, 0}, {1000, 1000}}, 0);
  double d = -1;
  EXPECT_EQ(t->Ray_trace(TPoint{980, 500}, d, 50), -1);
  EXPECT_DOUBLE_EQ(d, 20);
  d = -1;
  EXPECT_EQ(t->Ray_trace(TPoint{990, 10}, d, 50), -1);  // both segments in reach: the nearer
  EXPECT_DOUBLE_EQ(d, 10);
  d = -1;
  EXPECT_EQ(t->Ray_trace(TPoint{500, 80}, d, 50), 0);
  EXPECT_EQ(d, -1);
}

TEST_F(PgeomGeometrie, ConvexityOfSquaresConcaveOutlinesAndOtherKinds) {
  LongBool plusieurs = 5, ferme = 5;
  EXPECT_EQ(tableau(kCarre, 1)->is_it_a_convexe_polygone(plusieurs, ferme), -1);
  EXPECT_EQ(plusieurs, 0);
  EXPECT_EQ(ferme, -1);
  // An arrow-head whose tip folds back: a triangle's centre falls outside.
  const Pts fleche{{0, 0}, {200, 100}, {0, 200}, {60, 100}, {0, 0}};
  EXPECT_EQ(tableau(fleche, 1)->is_it_a_convexe_polygone(plusieurs, ferme), 0);
  EXPECT_EQ(tableau({{0, 0}, {100, 100}, {200, 0}}, 0)->is_it_a_convexe_polygone(plusieurs, ferme), 0);
  EXPECT_EQ(ferme, 0);
  EXPECT_EQ(plusieurs, 0);
  EXPECT_EQ(tableau(kAnneaux, 2, {5, 5})->is_it_a_convexe_polygone(plusieurs, ferme), 0);
  EXPECT_EQ(plusieurs, -1);
  EXPECT_EQ(ferme, -1);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 1));
  EXPECT_EQ(vide->is_it_a_convexe_polygone(plusieurs, ferme), 0);
}

// ---- measures --------------------------------------------------------------------------

TEST_F(PgeomGeometrie, AreaAndPerimeter) {
  struct Cas {
    const char* nom;
    Pts p;
    std::int32_t nw;
    std::vector<std::int32_t> counts;
    double surface;
    std::int32_t perimetre;
  };
  const Pts disjoints{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0},
                      {500, 0}, {700, 0}, {700, 100}, {500, 100}, {500, 0}};
  const std::vector<Cas> cas{
      {"square", kCarre, 1, {}, 10000, 400},
      {"square the other way", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}, 1, {}, 10000, 400},
      {"concave L", kL, 1, {}, 30000, 800},
      {"open polyline: its length", {{0, 0}, {300, 400}}, 0, {}, 500, 500},
      {"open polyline rounded once", {{0, 0}, {1, 1}, {2, 2}}, 0, {}, 3, 2},
      {"hole", kAnneaux, 2, {5, 5}, 1000000 - 250000, 4000 + 2000},
      {"two separate rings", disjoints, 2, {5, 5}, 10000 + 20000, 400 + 600},
      {"one point", {{7, 7}}, 1, {}, 0, 0},
      {"two points", {{0, 0}, {10, 0}}, 1, {}, 0, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto t = tableau(c.p, c.nw, c.counts);
    EXPECT_EQ(t->calcul_surface(), c.surface);
    EXPECT_EQ(t->calcul_perimetre(), c.perimetre);
  }
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 1));
  EXPECT_EQ(vide->calcul_surface(), 0);
  EXPECT_EQ(vide->calcul_perimetre(), 0);
}

TEST_F(PgeomGeometrie, ExtentsCentresAndCounts) {
  auto t = tableau({{-5, 0}, {10, 20}, {30, 40}}, 0);
  EXPECT_EQ(t->max_x(), 30);
  EXPECT_EQ(t->min_x(), -5);
  TPoint c{0, 0};
  t->get_centre(c);
  EXPECT_EQ(c.x, 12);  // (-5 + 30) div 2
  EXPECT_EQ(c.y, 20);
  t->Determiner_le_millieu_de_l_ensemble(c);
  EXPECT_EQ(c.x, 11);  // 35 div 3
  EXPECT_EQ(c.y, 20);
  // The mean truncates toward zero.
  auto negatif = tableau({{-1, -1}, {-2, -2}}, 0);
  negatif->Determiner_le_millieu_de_l_ensemble(c);
  EXPECT_EQ(c.x, -1);
  // A flat array: the plain frame has no thickness, the extent has one.
  auto plat = tableau({{0, 5}, {10, 5}}, 0);
  plat->Get_millieu_de_ces_points(c);
  EXPECT_EQ(plat->rect.bottom, 5);
  EXPECT_EQ(c.x, 5);
  EXPECT_EQ(c.y, 5);
  EXPECT_EQ(t->Compte_nb_point(), 3);
  EXPECT_EQ(tableau(kAnneaux, 2, {5, 5})->Compte_nb_point(), 10);

  // Several rings and empty arrays leave the mean untouched.
  c = TPoint{9, 9};
  tableau(kAnneaux, 2, {5, 5})->Determiner_le_millieu_de_l_ensemble(c);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 0));
  vide->Determiner_le_millieu_de_l_ensemble(c);
  EXPECT_EQ(c.x, 9);
  EXPECT_EQ(vide->max_x(), -2147483647);
  EXPECT_EQ(vide->min_x(), 2147483647);
  vide->get_centre(c);
  EXPECT_EQ(c.x, 0);
}

// ---- transforms ------------------------------------------------------------------------

TEST_F(PgeomGeometrie, MirrorsSwapsAndMoves) {
  auto t = tableau({{300, 10}, {400, 20}}, 0);
  t->symetrie(1000, gp_symetrie_horizontal);
  EXPECT_EQ(t->tab[0].x, 700);
  EXPECT_EQ(t->tab[1].x, 600);
  EXPECT_EQ(t->rect.left, 600);
  EXPECT_EQ(t->rect.right, 700);
  t->symetrie(100, gp_symetrie_vertical);
  EXPECT_EQ(t->tab[0].y, 90);
  EXPECT_EQ(t->rect.top, 80);
  t->inverse_symetrie(0);
  EXPECT_EQ(t->tab[0].y, -90);
  t->Intervertir_x(500);
  EXPECT_EQ(t->tab[0].x, 300);
  t->Invert_xy();
  EXPECT_EQ(t->tab[0].x, -90);
  EXPECT_EQ(t->tab[0].y, 300);
  std::int32_t lo = 0, hi = 0;
  t->Cherche_l_axe_central(lo, hi);
  EXPECT_EQ(lo, -90);
  EXPECT_EQ(hi, 0);  // the seed stays when the points do not pass it
  const TRect avant = t->rect;
  t->deplace(10, -10);
  EXPECT_EQ(t->tab[1].x, -70);
  EXPECT_EQ(t->tab[1].y, 390);
  EXPECT_EQ(t->rect.left, avant.left + 10);
  EXPECT_EQ(t->rect.bottom, avant.bottom - 10);

  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 0));
  vide->symetrie(10, gp_symetrie_horizontal);
  vide->Invert_xy();
  vide->deplace(1, 1);
}

// ---- look-ups --------------------------------------------------------------------------

TEST_F(PgeomGeometrie, HeightForAnAbscissa) {
  auto t = tableau({{0, 0}, {100, 200}}, 0);
  EXPECT_DOUBLE_EQ(t->Cherche_hauteur_correspondante(50), 10.0);
  EXPECT_DOUBLE_EQ(t->Cherche_hauteur_correspondante(0), 0.0);
  EXPECT_DOUBLE_EQ(t->Cherche_hauteur_correspondante(100), 20.0);
  EXPECT_DOUBLE_EQ(t->Cherche_hauteur_correspondante(150), 0.0);
  // Along the second segment, from its start's height.
  auto deux = tableau({{0, 0}, {100, 200}, {200, 100}}, 0);
  EXPECT_DOUBLE_EQ(deux->Cherche_hauteur_correspondante(150), 15.0);
  EXPECT_DOUBLE_EQ(tableau({{0, 0}, {100, 200}}, 1)->Cherche_hauteur_correspondante(50), 0.0);
  EXPECT_DOUBLE_EQ(tableau({{0, 0}}, 0)->Cherche_hauteur_correspondante(0), 0.0);
}

TEST_F(PgeomGeometrie, AbscissaForAHeight) {
  // Rising y: scanned from the end; the first point at or under y gives its
  // x when equal, else the line through it and the point before it.
  auto t = tableau({{0, 0}, {100, 200}, {300, 400}}, 0);
  EXPECT_EQ(t->Chercher_la_position_correspondante(200), 100);
  EXPECT_EQ(t->Chercher_la_position_correspondante(300), 150);  // on the line of (0,0)-(100,200)
  EXPECT_EQ(t->Chercher_la_position_correspondante(100), 0);    // only the first point is under it
  // After a vertical segment, points at y only become the kept answer.
  auto v = tableau({{0, 0}, {30, 300}, {50, 300}, {50, 200}, {60, 500}}, 0);
  EXPECT_EQ(v->Chercher_la_position_correspondante(300), 30);
  // A horizontal segment under y answers nothing rather than dividing by 0.
  auto h = tableau({{0, 0}, {100, 0}, {200, 100}}, 0);
  EXPECT_EQ(h->Chercher_la_position_correspondante(50), 0);
  // Falling y: the x of the first point under y.
  auto f = tableau({{0, 400}, {100, 300}, {200, 100}}, 0);
  EXPECT_EQ(f->Chercher_la_position_correspondante(200), 200);
  EXPECT_EQ(f->Chercher_la_position_correspondante(50), 0);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 0));
  EXPECT_EQ(vide->Chercher_la_position_correspondante(5), 0);
}

// ---- region and property tree ---------------------------------------------------------------

TEST_F(PgeomGeometrie, RegionOfRingsWithTheRectangleAsFallback) {
  tforme_color style(1000, 1000, 1100, 1100);
  style.remplissage = ALTERNATE;
  HRGN r = nullptr;
  tableau(kAnneaux, 2, {5, 5})->Get_region(r, &style);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(PtInRegion(r, 100, 100));
  EXPECT_TRUE(PtInRegion(r, 500, 500));  // rings are OR-ed: the hole is filled
  EXPECT_FALSE(PtInRegion(r, 1500, 500));
  DeleteObject(r);

  tableau(kL, 1)->Get_region(r, &style);
  EXPECT_TRUE(PtInRegion(r, 50, 150));
  EXPECT_FALSE(PtInRegion(r, 150, 50));
  DeleteObject(r);

  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 1));
  vide->Get_region(r, &style);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(PtInRegion(r, 1050, 1050));
  DeleteObject(r);
}

class Arbre : public node_tree_objet {
 public:
  struct Entree {
    std::string texte;
    entry parent;
  };
  std::vector<Entree> entrees;
  entry AddChildFirst(entry parent, const std::string& texte) override { return AddChildObject(parent, texte, nullptr); }
  entry AddChildObject(entry parent, const std::string& texte, void*) override {
    entrees.push_back({texte, parent});
    return reinterpret_cast<entry>(entrees.size());
  }
};

TEST_F(PgeomGeometrie, PropertyTreeListsTheArrayWithoutItsRepeatedPoint) {
  Arbre arbre;
  const auto racine = reinterpret_cast<node_tree::entry>(1000);
  tableau(kCarre, 1)->Tree_enum(&arbre, racine);
  ASSERT_EQ(arbre.entrees.size(), 5u);
  EXPECT_EQ(arbre.entrees[0].texte, "tableau de 4 points");
  EXPECT_EQ(arbre.entrees[0].parent, racine);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(arbre.entrees[i].parent, reinterpret_cast<node_tree::entry>(1));
  EXPECT_NE(arbre.entrees[2].texte.find(' '), std::string::npos);

  Arbre iles;
  tableau(kAnneaux, 2, {5, 5})->Tree_enum(&iles, racine);
  ASSERT_EQ(iles.entrees.size(), 1u + 1 + 5 + 1 + 5);
  EXPECT_EQ(iles.entrees[0].texte, "tableau de 10 points");
  EXPECT_EQ(iles.entrees[1].texte, "Ile \"1\" Nombre de points = 5");
  EXPECT_EQ(iles.entrees[1].parent, racine);
  EXPECT_EQ(iles.entrees[7].texte, "Ile \"2\" Nombre de points = 5");
  EXPECT_EQ(iles.entrees[7].parent, racine);
  EXPECT_EQ(iles.entrees[8].parent, reinterpret_cast<node_tree::entry>(8));

  Arbre rien;
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 1));
  vide->Tree_enum(&rien, racine);
  ASSERT_EQ(rien.entrees.size(), 1u);
  EXPECT_EQ(rien.entrees[0].texte, "tableau de 0 points");
}

}  // namespace
