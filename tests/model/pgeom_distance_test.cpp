// Minimal approach distance between two shapes: the circle case, the point
// case with its sampling step, the path case, area-weighted bubbles and the
// degenerate inputs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <vector>

#include "model/bulles_approximation.h"
#include "model/font_ob2.h"       // ligneNode
#include "model/noeuds_chemin.h"  // pointNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/points.h"  // TD3Point
#include "model/tforme_dessin.h"
#include "model/wformes.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

using Pts = std::vector<T2DPOINT>;

// A shape standing for the two sides of a measurement: the other shape
// with its list of point arrays, or the own shape as a circle.
class Forme : public TForme {
 public:
  // The frame is a placeholder: position, radius and area come from the overrides below, so a test
  // sets just the fields it needs.
  Forme() : TForme(0, 0, 10, 10) {}
  // Null until ajouter has been called; the degenerate test relies on this for a shape without
  // point arrays.
  o_listtabpt* get_listtabpt() override { return liste.get(); }
  bool is_un_cercle() override { return cercle; }
  std::int32_t Get_x() override { return cx; }
  std::int32_t Get_y() override { return cy; }
  double get_rayon() override { return rayon; }
  double calcul_surface() override { return surface; }

  // Adds one open array (nw = 0, hence no ring counts). The list is created on first use, so a
  // shape that was never given points keeps a null list.
  void ajouter(const Pts& p) {
    if (!liste) liste = std::make_unique<o_listtabpt>();
    liste->insert(o_tabpt::Create_tab(std::int32_t(p.size()), 0, p.data(), nullptr));
  }

  std::unique_ptr<o_listtabpt> liste;
  bool cercle = false;
  std::int32_t cx = 0, cy = 0;
  double rayon = 0;
  double surface = 0;
};

// The bubble settings are globals, so the fixture puts them back around each test. The settings
// directories are shared by the whole suite and released in TearDownTestSuite rather than at
// program exit.
class PgeomDistance : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgeom"); }
  static void TearDownTestSuite() { dirs_.reset(); }
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  void SetUp() override {
    bulle_barycentre_selon_l_aire = false;
    bulle_jonctions_par_segment = false;
    nombre_d_etapes_des_bulles = 8;
  }
  // Resets again afterwards, so a test that changes the step or a flag does not leak it into other
  // suites of the same program.
  void TearDown() override { SetUp(); }

  // Gives null when the entry is not a TD3Point, and callers dereference the result directly, so
  // they check the count first.
  static TD3Point* marqueur(metalist& m, std::int32_t i) { return dynamic_cast<TD3Point*>(m.at(i)); }
};

// With nw = 1 and no counts, the whole array becomes one ring. Several rings need their counts
// spelled out, as in {3, 3} for six points.
std::unique_ptr<o_tabpt> tableau(const Pts& p, std::int32_t nw, std::vector<std::int32_t> counts = {}) {
  if (nw == 1 && counts.empty()) counts = {std::int32_t(p.size())};
  return std::unique_ptr<o_tabpt>(o_tabpt::Create_tab(std::int32_t(p.size()), nw, p.empty() ? nullptr : p.data(),
                                                      counts.empty() ? nullptr : counts.data()));
}

TEST_F(PgeomDistance, WithoutAMarkerListNothingIsMeasured) {
  Forme autre, propre;
  autre.ajouter({{0, 0}, {10, 0}});
  auto t = tableau({{0, 5}, {10, 5}}, 0);
  // 42 and (7, 7) are arbitrary marks: finding them again shows that the call wrote to neither
  // output.
  double d = 42;
  T2DPOINT bulle{7, 7};
  EXPECT_EQ(t->indiquer_la_distance_mini_d_approche(nullptr, &autre, &propre, d, bulle), 1e36);
  EXPECT_EQ(d, 42);
  EXPECT_EQ(bulle.x, 7);
}

TEST_F(PgeomDistance, CircleAgainstAShortSegmentMeasuresItsFirstPointFromTheCentre) {
  nombre_d_etapes_des_bulles = 1;
  Forme autre, cercle;
  autre.ajouter({{300, 0}, {350, 0}});
  cercle.cercle = true;
  cercle.rayon = 100;
  auto t = tableau({{100, 0}, {0, 100}}, 0);
  metalist m;
  double d = 1e30;
  T2DPOINT bulle{};
  // The distance runs from the centre (0, 0), so it is 300 and not the 200 left after the radius.
  EXPECT_EQ(t->indiquer_la_distance_mini_d_approche(&m, &autre, &cercle, d, bulle), 300);
  EXPECT_EQ(d, 300);
  // The bubble sits midway along the marker, which starts one radius from the centre: (100 + 300)
  // / 2 = 200.
  EXPECT_EQ(bulle.x, 200);
  EXPECT_EQ(bulle.y, 0);
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(marqueur(m, 0)->un.x, 100);
  EXPECT_EQ(marqueur(m, 0)->deux.x, 300);
}

TEST_F(PgeomDistance, CircleAgainstALongSegmentSamplesThirtyThreePoints) {
  Forme autre, cercle;
  autre.ajouter({{300, 0}, {1000, 0}});
  cercle.cercle = true;
  cercle.rayon = 100;
  auto t = tableau({{100, 0}}, 0);
  metalist m;
  double d = 1e30;
  T2DPOINT bulle{};
  EXPECT_EQ(t->indiquer_la_distance_mini_d_approche(&m, &autre, &cercle, d, bulle), 300);
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(marqueur(m, 0)->un.x, 100);
  EXPECT_EQ(marqueur(m, 0)->un.y, 0);
  EXPECT_EQ(marqueur(m, 0)->deux.x, 300);

  // One junction per sampled point: the best never moves, so d keeps a
  // smaller value it had.
  bulle_jonctions_par_segment = true;
  metalist j;
  // 5 is below the 300 of the nearest sample, so a best that had been updated would show up as a
  // changed d.
  d = 5;
  EXPECT_EQ(t->indiquer_la_distance_mini_d_approche(&j, &autre, &cercle, d, bulle), 5);
  EXPECT_EQ(j.count(), 33);
  // The samples include both ends: 33 points make 32 steps of 700 / 32 = 21.875, from x = 300 to x
  // = 1000.
  EXPECT_EQ(marqueur(j, 32)->deux.x, 1000);
}

TEST_F(PgeomDistance, LongArraysAreThinnedByTheStep) {
  // Own points (100 i, 0); the other array's first point (300, 50) is the
  // only one sampled (its last point never is).
  Pts quarante, trente_deux;
  for (std::int32_t i = 1; i <= 40; ++i) quarante.push_back({100 * i, 0});
  for (std::int32_t i = 1; i <= 32; ++i) trente_deux.push_back({100 * i, 0});
  Forme autre, propre;
  autre.ajouter({{300, 50}, {100000, 100000}});

  metalist m;
  // d is both input and output, the best distance so far, so it must start large for a first
  // measurement to count.
  double d = 1e30;
  T2DPOINT bulle{};
  // Step 8 over 40 points: own point 8, (800, 0), is the nearest compared.
  EXPECT_EQ(tableau(quarante, 0)->indiquer_la_distance_mini_d_approche(&m, &autre, &propre, d, bulle), 502);
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(marqueur(m, 0)->un.x, 800);
  // Midpoint of (800, 0) and (300, 50). The distance is the square root of 500² + 50², about
  // 502.49, returned as 502.
  EXPECT_EQ(bulle.x, 550);
  EXPECT_EQ(bulle.y, 25);

  metalist n;
  d = 1e30;
  // 32 points are not thinned, so (300, 0), directly above (300, 50), is compared and gives 50.
  EXPECT_EQ(tableau(trente_deux, 0)->indiquer_la_distance_mini_d_approche(&n, &autre, &propre, d, bulle), 50);
  ASSERT_EQ(n.count(), 1);
  EXPECT_EQ(marqueur(n, 0)->un.x, 300);
  EXPECT_EQ(marqueur(n, 0)->deux.y, 50);
}

TEST_F(PgeomDistance, BubbleWeightedByTheAreas) {
  bulle_barycentre_selon_l_aire = true;
  Forme autre, propre;
  autre.ajouter({{100, 0}, {100, 500}});
  // The bubble leans towards the larger area: 75 instead of the plain midpoint 50.
  autre.surface = 3;
  propre.surface = 1;
  metalist m;
  double d = 1e30;
  T2DPOINT bulle{};
  EXPECT_EQ(tableau({{0, 0}}, 0)->indiquer_la_distance_mini_d_approche(&m, &autre, &propre, d, bulle), 100);
  EXPECT_EQ(bulle.x, 75);  // (0 x 1 + 100 x 3) / 4
  EXPECT_EQ(bulle.y, 0);
}

TEST_F(PgeomDistance, SeveralOwnRingsGetOneMarkerPerImprovingRing) {
  Forme autre, propre;
  autre.ajouter({{0, 0}, {1000, 0}});
  // Order matters: the ring at distance 500 comes first and the one at 200 second, so both improve
  // on the best and leave a marker.
  const Pts anneaux{{0, 500}, {100, 500}, {0, 500}, {0, 200}, {100, 200}, {0, 200}};
  metalist m;
  double d = 1e30;
  T2DPOINT bulle{};
  EXPECT_EQ(tableau(anneaux, 2, {3, 3})->indiquer_la_distance_mini_d_approche(&m, &autre, &propre, d, bulle), 200);
  ASSERT_EQ(m.count(), 2);
  EXPECT_EQ(marqueur(m, 1)->un.y, 200);
  EXPECT_EQ(bulle.y, 100);
}

TEST_F(PgeomDistance, PathCaseProjectsOnTheOtherPathsLines) {
  Tforme_dessin chemin(0, 100);  // its start node at (0, 0)
  // Node coordinates are relative to the path's origin (0, 100), so the line runs from (0, 100) to
  // (1000, 100). The own points lie 150 and 100 away from it.
  chemin.elements->insert(new ligneNode(1000, 0));
  chemin.calcul();  // an open polyline: no point arrays, the nodes count
  Forme propre;
  metalist m;
  double d = 1e30;
  T2DPOINT bulle{};
  EXPECT_DOUBLE_EQ(tableau({{500, -50}, {500, 0}}, 0)->indiquer_la_distance_mini_d_approche(&m, &chemin, &propre, d, bulle),
                   100);
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(marqueur(m, 0)->un.x, 500);  // the foot on the path
  EXPECT_EQ(marqueur(m, 0)->un.y, 100);
  // Here un is on the other shape and deux is the own point, the reverse of the point and circle
  // cases.
  EXPECT_EQ(marqueur(m, 0)->deux.y, 0);
  EXPECT_EQ(bulle.y, 50);

  // Several own rings against a plain path: nothing measured.
  metalist n;
  d = 7;
  EXPECT_EQ(tableau({{0, 0}, {1, 0}, {0, 0}, {5, 5}, {6, 5}, {5, 5}}, 2, {3, 3})
                ->indiquer_la_distance_mini_d_approche(&n, &chemin, &propre, d, bulle),
            1e36);
  // The 1e36 is just the return value; d keeps what the caller passed.
  EXPECT_EQ(d, 7);
  EXPECT_EQ(n.count(), 0);
}

TEST_F(PgeomDistance, DegenerateArraysMeasureNothingAndKeepD) {
  Forme autre, propre, vide_autre;
  autre.ajouter({{0, 0}, {10, 0}});
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 0));
  auto un = tableau({{5, 5}}, 0);
  // With a marker list present, finding nothing returns d as passed, unlike the 1e36 given without
  // a list.
  for (o_tabpt* t : {vide.get(), un.get()}) {
    metalist m;
    double d = 9;
    T2DPOINT bulle{};
    EXPECT_EQ(t->indiquer_la_distance_mini_d_approche(&m, &vide_autre, &propre, d, bulle), 9);
    EXPECT_EQ(m.count(), 0);
  }
  // A one-point other array has no sampled point: nothing found.
  Forme seul;
  // The single point is also the last one, which is not sampled.
  seul.ajouter({{0, 0}});
  metalist m;
  double d = 9;
  T2DPOINT bulle{};
  EXPECT_EQ(un->indiquer_la_distance_mini_d_approche(&m, &seul, &propre, d, bulle), 9);
  EXPECT_EQ(vide->indiquer_la_distance_mini_d_approche(&m, &autre, &propre, d, bulle), 9);
}

TEST_F(PgeomDistance, BubbleSettingsGoThroughTheSettingsStore) {
  bulle_barycentre_selon_l_aire = true;
  bulle_jonctions_par_segment = false;
  nombre_d_etapes_des_bulles = 4;
  Ecrire_les_reglages_des_bulles();
  // Puts the defaults back in memory, so the step of 4 and the true flag checked below can only
  // come from the store.
  SetUp();
  Lire_les_reglages_des_bulles();
  EXPECT_TRUE(bulle_barycentre_selon_l_aire);
  EXPECT_FALSE(bulle_jonctions_par_segment);
  EXPECT_EQ(nombre_d_etapes_des_bulles, 4);
  // A step below 1 would sample nothing: it is read as 1.
  nombre_d_etapes_des_bulles = 0;
  Ecrire_les_reglages_des_bulles();
  Lire_les_reglages_des_bulles();
  EXPECT_EQ(nombre_d_etapes_des_bulles, 1);
}

}  // namespace
