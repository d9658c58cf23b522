// Curve flattening: the point buffer's limits, the transform's curve runs,
// the arc step, and what every node kind adds to the buffer when a path is
// flattened.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/aplatissement.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "foundation/trec_pref.h"

// Found by argument lookup: T2DPOINT lives in the global namespace.
inline bool operator==(const T2DPOINT& a, const T2DPOINT& b) { return a.x == b.x && a.y == b.y; }

namespace {

using Pts = std::vector<T2DPOINT>;

// Resets the flattening state and the preferences it reads, and puts them
// back afterwards.
class Aplatissement : public ::testing::Test {
 protected:
  void SetUp() override {
    pref_ = trec_pref;
    qualite_ = aspect_courant->qualite;
    trec_pref.edit_pas_de_tesselisation = 2;
    trec_pref.bool_check_Determiner_le_pas_de_dessin_des_arc_de_cercle = 0;
    aspect_courant->Create(Fin);
    decoupage_des_lignes = false;
    echelle_courante->debut_cercle_3pt = 0;
    preparer_aplatissement(0, 0);
  }
  void TearDown() override {
    trec_pref = pref_;
    aspect_courant->Create(qualite_);
    decoupage_des_lignes = false;
  }

  // Flattens the path from a clean state and answers the buffer's points.
  static Pts aplatir(elementlist& path) {
    preparer_aplatissement(0, 0);
    path.Affiche();
    terminer_aplatissement();
    return points();
  }
  static Pts points() { return Pts(poly_courant->tab, poly_courant->tab + poly_courant->Npt); }

 private:
  PreferenceRecord pref_;
  t_qualite qualite_ = Fin;
};

template <class... K>
std::unique_ptr<elementlist> chemin(K*... nodes) {
  auto path = std::make_unique<elementlist>();
  (path->insert(nodes), ...);
  return path;
}

double rayon(const T2DPOINT& p, const T2DPOINT& c) { return std::hypot(double(p.x) - c.x, double(p.y) - c.y); }

// ---- the buffer ---------------------------------------------------------------------------------

TEST_F(Aplatissement, BufferDropsThePoint20001AndTheContour101WithoutWritingOutside) {
  o_poly& b = *poly_courant;
  b.debut();
  for (int i = 0; i < o_poly::kCapacitePoints; ++i) b.add_simple(i, 1);
  b.add_simple(-5, -6);
  EXPECT_EQ(b.Npt, 20000);
  EXPECT_EQ(b.tab[19999], (T2DPOINT{19999, 1}));
  EXPECT_EQ(getx(), -5);  // the pen still follows the dropped point
  EXPECT_EQ(gety(), -6);

  // 101 triangles: the last one keeps its points but gets no count.
  b.debut();
  for (int k = 0; k <= o_poly::kCapaciteContours; ++k) {
    b.add_simple(k, 0);
    b.point_premier(k, 0);
    b.add_simple(k, 10);
    b.add_simple(k + 5, 10);
    b.dernier();
  }
  EXPECT_EQ(b.nw, 100);
  EXPECT_EQ(b.Npt, 101 * 4);
  EXPECT_EQ(b.tabw[0], 4);
  EXPECT_EQ(b.tabw[99], 4);
  EXPECT_EQ(b.ntot, 400);
}

TEST_F(Aplatissement, AddSkipsTheLastPointAndDernierClosesOnce) {
  o_poly& b = *poly_courant;
  b.add_simple(1, 1);
  moveat(7, 7);
  b.add(1, 1);
  EXPECT_EQ(b.Npt, 1);
  EXPECT_EQ(getx(), 7);  // add of the same point leaves the pen
  b.add_simple(1, 1);
  EXPECT_EQ(b.Npt, 2);

  b.debut();
  b.point_premier(0, 0);
  for (auto p : Pts{{0, 0}, {10, 0}, {10, 10}, {0, 0}}) b.add_simple(p.x, p.y);
  b.dernier();  // the contour already ends on its first point
  b.point_premier(50, 50);
  b.add_simple(50, 50);
  b.add_simple(60, 50);
  b.dernier();
  EXPECT_EQ(points(), (Pts{{0, 0}, {10, 0}, {10, 10}, {0, 0}, {50, 50}, {60, 50}, {50, 50}}));
  EXPECT_EQ(b.nw, 2);
  EXPECT_EQ(b.tabw[0], 4);
  EXPECT_EQ(b.tabw[1], 3);

  b.debut();
  b.dernier();  // nothing to close
  EXPECT_EQ(b.Npt, 0);
  EXPECT_EQ(b.nw, 0);
}

TEST_F(Aplatissement, TablesAndAngles) {
  EXPECT_EQ(table_sinus[90], 65536);
  EXPECT_EQ(table_sinus[30], 32768);
  EXPECT_EQ(cos_t(0), 65536);
  EXPECT_DOUBLE_EQ(table_spline[16], 2.0 / 3);
  EXPECT_DOUBLE_EQ(table_spline[8], 1.0 / 6);
  EXPECT_DOUBLE_EQ(table_spline[24], table_spline[8]);

  centre_courant->Create(100, 100, 0, 0);
  EXPECT_EQ(wangle(TLongPoint{100, 150}), 270);  // below
  EXPECT_EQ(wangle(TLongPoint{100, 50}), 90);    // above
  EXPECT_EQ(wangle(TLongPoint{150, 100}), 0);
  EXPECT_EQ(wangle(TLongPoint{50, 100}), 180);
  EXPECT_EQ(wangle(TLongPoint{50, 50}), 135);
}

TEST_F(Aplatissement, SlantMovesPointsAboveTheBaselineRight) {
  poly_courant->add_simple(0, 0);
  coef_italique = 0.5;
  base_italique = 100;
  poly_courant->remplissage();
  EXPECT_EQ(points(), (Pts{{0, 0}}));  // one point: unchanged
  poly_courant->add_simple(0, 100);
  poly_courant->remplissage();
  EXPECT_EQ(points(), (Pts{{50, 0}, {0, 100}}));
  coef_italique = 0;
  base_italique = 0;
}

TEST_F(Aplatissement, GlyphProfiles) {
  const t_profil g{1, -2, 3, 4, 5, 6, 7, 80};
  const t_profil d{0, 0, 9, 0, 0, 0, 0, 0};
  const o_profil p(g);
  EXPECT_EQ(p.min(), -2);
  EXPECT_EQ(p.max(), 80);
  EXPECT_EQ(p.Ecart_maxi(d), 6);  // 9 - 3
  EXPECT_EQ(o_contour(g, d).listage(), "   1  -2   3   4   5   6   7  80   0   0   9   0   0   0   0   0");
}

// ---- arcs ------------------------------------------------------------------------------------------

TEST_F(Aplatissement, ArcStepBySizeAndQuality) {
  struct Cas {
    std::int32_t r;
    std::int32_t fin, moyen;
  };
  for (const Cas& c : {Cas{3, 22, 45}, Cas{10, 12, 24}, Cas{30, 8, 16}, Cas{50, 10, 20}, Cas{100, 3, 6}}) {
    aspect_courant->Create(Fin);
    EXPECT_EQ(pas_de_l_arc(c.r, c.r), c.fin) << c.r;
    aspect_courant->Create(Moyen);
    EXPECT_EQ(pas_de_l_arc(c.r, c.r), c.moyen) << c.r;
  }
  trec_pref.bool_check_Determiner_le_pas_de_dessin_des_arc_de_cercle = -1;
  trec_pref.int_edit_Determiner_le_pas_de_dessin_des_arc_de_cercle = 12;
  EXPECT_EQ(pas_de_l_arc(3, 3), 12);  // configured: not halved
  for (int bad : {0, -4}) {
    trec_pref.int_edit_Determiner_le_pas_de_dessin_des_arc_de_cercle = bad;
    EXPECT_EQ(pas_de_l_arc(3, 3), 1);
  }
}

TEST_F(Aplatissement, EllipseArcStopsWithinOneStepOfItsEnd) {
  aspect_courant->Create(Moyen);
  const o_centre c(0, 0, 1000, 1000);
  c.echelle_Ellipse(0, 90, 100, 100, false, 0);  // step 6
  // 6, 12 .. 78 in the loop, which stops at 84 (within one step of the
  // end), and 84 after it; the caller adds the exact end.
  Pts p = points();
  ASSERT_EQ(p.size(), 14u);
  EXPECT_EQ(p.front(), (T2DPOINT{1000 + 99, 1000 - 10}));  // 6 degrees
  EXPECT_EQ(p.back(), (T2DPOINT{1000 + 10, 1000 - 99}));   // 84

  // The 3-degree table path: 6, 9, ... 87; the end is left to the caller.
  aspect_courant->Create(Fin);
  poly_courant->debut();
  c.echelle_Ellipse(0, 90, 100, 100, false, 0);
  p = points();
  ASSERT_EQ(p.size(), 28u);
  EXPECT_EQ(p.front(), (T2DPOINT{1000 + 99, 1000 - 10}));
  EXPECT_NEAR(std::atan2(1000.0 - p.back().y, p.back().x - 1000.0) * 180 / 3.14159265358979, 87, 0.5);

  // A configured step of 0 still ends: it is taken as 1.
  trec_pref.bool_check_Determiner_le_pas_de_dessin_des_arc_de_cercle = -1;
  trec_pref.int_edit_Determiner_le_pas_de_dessin_des_arc_de_cercle = 0;
  poly_courant->debut();
  c.echelle_Ellipse(0, 10, 50, 50, false, 0);
  EXPECT_EQ(poly_courant->Npt, 9);
}

// ---- curve runs ------------------------------------------------------------------------------------

TEST_F(Aplatissement, BezierRunOfThreeNodes) {
  auto path = chemin(new pointNode(0, 0), new BezierNode(100, 0), new BezierNode(100, 100), new BezierNode(0, 100));
  Pts p = aplatir(*path);
  // The start, 49 curve points after it (t = 0 is the start itself), the end.
  ASSERT_EQ(p.size(), 51u);
  EXPECT_EQ(p[1], (T2DPOINT{6, 0}));  // t = 0.02
  EXPECT_EQ(p.back(), (T2DPOINT{0, 100}));

  // Control points on the ends: only the end is added.
  path = chemin(new pointNode(0, 0), new BezierNode(0, 0), new BezierNode(50, 50), new BezierNode(50, 50));
  EXPECT_EQ(aplatir(*path), (Pts{{0, 0}, {50, 50}}));

  // A run cut short by a line becomes a polyline through its nodes.
  path = chemin(new pointNode(0, 0), new BezierNode(10, 0), new BezierNode(10, 10), new ligneNode(0, 10));
  EXPECT_EQ(aplatir(*path), (Pts{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST_F(Aplatissement, SplineRunsStartAtThePenAndEndOnTheLastNode) {
  auto path = chemin(new pointNode(0, 0), new splineNode(90, 0));
  Pts p = aplatir(*path);
  EXPECT_EQ(p.front(), (T2DPOINT{0, 0}));
  EXPECT_EQ(p.back(), (T2DPOINT{90, 0}));
  EXPECT_LE(p.size(), 1u + 3 * 9);

  // A quadratic segment is 20 points, t = 0 .. 0.95.
  poly_courant->debut();
  moveat(0, 0);
  echelle_courante->debut_tracer_Quadra_spline(100, 0);
  echelle_courante->ts1 = TLongPoint{0, 0};
  echelle_courante->ts2 = TLongPoint{1000, 0};
  echelle_courante->ts3 = TLongPoint{2000, 0};
  echelle_courante->trace_quadra_spline();
  EXPECT_EQ(poly_courant->Npt, 20);
  echelle_courante->debut_Quadra_spline = false;
}

// ---- node kinds ---------------------------------------------------------------------------------

TEST_F(Aplatissement, CircleAfterItsCentreHasNoSpoke) {
  auto path = chemin(new pointNode(500, 500), new cercleNode(600, 500));
  const Pts p = aplatir(*path);
  ASSERT_EQ(p.size(), 181u);
  EXPECT_EQ(p.front(), (T2DPOINT{500, 400}));  // the top, not the centre
  EXPECT_EQ(p[45], (T2DPOINT{600, 500}));      // 90 degrees on: right, clockwise
  EXPECT_EQ(p.back(), p.front());
  EXPECT_TRUE(poly_courant->premiere.ok);
  EXPECT_EQ(poly_courant->premiere.y, 400);
}

TEST_F(Aplatissement, QuartersTurnAboutTheOtherCorner) {
  auto path = chemin(new pointNode(0, 0), new QuarteNode(100, 50));
  Pts p = aplatir(*path);
  ASSERT_EQ(p.size(), 31u);
  EXPECT_EQ(p.back(), (T2DPOINT{100, 50}));
  for (std::size_t i = 1; i < p.size(); ++i) {
    const double u = p[i].x / 100.0, v = (50.0 - p[i].y) / 50.0;  // centre (0, 50)
    EXPECT_NEAR(u * u + v * v, 1, 0.05) << i;
    EXPECT_GE(p[i].x, p[i - 1].x) << "clockwise: right and down";
  }
  // Every quadrant: a quarter from A to B is fixed by its centre, (Ax, By)
  // or (Bx, Ay); QuarteNode and QuartiNode take opposite corners.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (bool inverse : {false, true}) {
        const T2DPOINT b{100 * sx, 50 * sy};
        const bool centre_a = (sx * sy > 0) != inverse;
        const T2DPOINT c = centre_a ? T2DPOINT{0, b.y} : T2DPOINT{b.x, 0};
        path = inverse ? chemin(new pointNode(0, 0), new QuartiNode(b.x, b.y))
                       : chemin(new pointNode(0, 0), new QuarteNode(b.x, b.y));
        p = aplatir(*path);
        EXPECT_EQ(p.back(), b);
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
          const double u = (p[i].x - c.x) / 100.0, v = (p[i].y - c.y) / 50.0;
          EXPECT_NEAR(u * u + v * v, 1, 0.05) << sx << sy << inverse << " " << i;
        }
      }
}

TEST_F(Aplatissement, HalfCircles) {
  struct Cas {
    T2DPOINT a, b;
    std::size_t points;
    T2DPOINT passe;
  };
  for (const Cas& c : {Cas{{-100, 0}, {100, 0}, 61, {0, 100}}, Cas{{100, 0}, {-100, 0}, 181, {0, -100}}}) {
    auto path = chemin(new pointNode(c.a.x, c.a.y), new demicerclenode(c.b.x, c.b.y));
    const Pts p = aplatir(*path);
    ASSERT_EQ(p.size() - 1, c.points) << c.a.x;
    bool passe = false;
    for (const auto& q : p) passe |= q == c.passe;
    EXPECT_TRUE(passe) << c.a.x;
  }
  // Bombi below a horizontal chord, bombe above, whichever end comes first.
  for (bool sens : {false, true}) {
    const std::int32_t a = sens ? -100 : 100;
    auto bombi = chemin(new pointNode(a, 0), new bombicerclenode(-a, 0));
    auto bombe = chemin(new pointNode(a, 0), new bombecerclenode(-a, 0));
    const Pts pi = aplatir(*bombi);
    const Pts pe = aplatir(*bombe);
    EXPECT_GT(pi[pi.size() / 2].y, 90) << sens;
    EXPECT_LT(pe[pe.size() / 2].y, -90) << sens;
  }
}

TEST_F(Aplatissement, LinesAreCutIn60UnitSteps) {
  decoupage_des_lignes = true;
  struct Cas {
    T2DPOINT b;
    Pts attendu;
  };
  for (const Cas& c : {Cas{{200, 0}, {{0, 0}, {60, 0}, {120, 0}, {180, 0}, {200, 0}}},
                       Cas{{59, 0}, {{0, 0}, {59, 0}}},
                       Cas{{45, 45}, {{0, 0}, {60, 60}, {45, 45}}},
                       Cas{{0, -130}, {{0, 0}, {0, -60}, {0, -120}, {0, -130}}}}) {
    auto path = chemin(new pointNode(0, 0), new ligneNode(c.b.x, c.b.y));
    EXPECT_EQ(aplatir(*path), c.attendu) << c.b.x << "," << c.b.y;
  }
  decoupage_des_lignes = false;
  auto path = chemin(new pointNode(0, 0), new ligneNode(200, 0), new polyNode(0, 0));
  EXPECT_EQ(aplatir(*path), (Pts{{0, 0}, {200, 0}, {0, 0}}));
  EXPECT_EQ(poly_courant->nw, 1);
  EXPECT_EQ(poly_courant->tabw[0], 3);
}

TEST_F(Aplatissement, ArcsTakeTheirRadiusFromTheFirstNode) {
  // Same angle twice: a 359-degree arc, counter-clockwise or clockwise.
  for (bool inverse : {false, true}) {
    auto path = inverse ? chemin(new pointNode(0, 0), new arciNode(100, 0), new arciNode(200, 0))
                        : chemin(new pointNode(0, 0), new arcNode(100, 0), new arcNode(200, 0));
    const Pts p = aplatir(*path);
    ASSERT_GT(p.size(), 10u);
    EXPECT_EQ(p[0], (T2DPOINT{100, 0}));  // replaces the move to the centre
    EXPECT_EQ(p.back(), (T2DPOINT{200, 0}));
    for (std::size_t i = 1; i + 1 < p.size(); ++i) EXPECT_NEAR(rayon(p[i], {0, 0}), 100, 1.5) << i;
    // Counter-clockwise on screen goes up first (y negative), clockwise down.
    EXPECT_EQ(p[1].y < 0, !inverse);
  }
  // An arc whose second node is missing adds nothing.
  auto path = chemin(new pointNode(0, 0), new arcNode(100, 0));
  EXPECT_EQ(aplatir(*path), (Pts{{0, 0}}));
}

TEST_F(Aplatissement, EllipticArcsInThrees) {
  auto path = chemin(new pointNode(0, 0), new ellipseNode(200, 100), new ellipseNode(200, 0),
                     new ellipseNode(0, -100));
  Pts p = aplatir(*path);
  EXPECT_EQ(p.front(), (T2DPOINT{200, 0}));
  EXPECT_EQ(p.back(), (T2DPOINT{0, -100}));
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    const double u = p[i].x / 200.0, v = p[i].y / 100.0;
    EXPECT_NEAR(u * u + v * v, 1, 0.05) << i;
    EXPECT_LE(p[i].y, 0) << "counter-clockwise from 0 to 90 degrees";
  }
  // Cut short after the start: only the start point.
  path = chemin(new pointNode(0, 0), new ellipsiNode(200, 100), new ellipsiNode(200, 0));
  EXPECT_EQ(aplatir(*path), (Pts{{200, 0}}));
}

TEST_F(Aplatissement, ThreePointCircle) {
  auto path = chemin(new pointNode(0, 0), new ligneNode(50, 50), new pointNode(0, 0), new cerclenode3pt(100, 0),
                     new cerclenode3pt(50, 50));
  Pts p = aplatir(*path);
  ASSERT_EQ(p.size(), 122u);  // what came before is gone
  for (const auto& q : p) EXPECT_NEAR(rayon(q, {50, 0}), 50, 1.5);
  EXPECT_EQ(echelle_courante->debut_cercle_3pt, 0);

  path = chemin(new pointNode(0, 0), new cerclenode3pt(100, 0), new cerclenode3pt(200, 0));  // aligned
  EXPECT_EQ(aplatir(*path), (Pts{{0, 0}, {100, 0}, {200, 0}}));

  // A lone node leaves the circle half read; the next flattening starts
  // afresh, so the same path gives the same points every time.
  path = chemin(new pointNode(0, 0), new ligneNode(30, 0), new cerclenode3pt(100, 0), new ligneNode(40, 40),
                new cerclenode3pt(50, 50), new cerclenode3pt(10, 90));
  const Pts premiere = aplatir(*path);
  EXPECT_EQ(echelle_courante->debut_cercle_3pt, 1);
  EXPECT_EQ(aplatir(*path), premiere);
}

TEST_F(Aplatissement, ConnectorsAndDiameterAndOval) {
  struct Cas {
    TestNode* n;
    Pts attendu;
  };
  const Cas cas[] = {
      {new connectHoriNode(100, 60), {{0, 0}, {50, 0}, {50, 60}, {100, 60}}},
      {new connectVertiNode(100, 60), {{0, 0}, {0, 30}, {100, 30}, {100, 60}}},
      {new connectHoriObliqueNode(90, 60), {{0, 0}, {30, 0}, {60, 60}, {90, 60}}},
      {new connectVertiObliqueNode(90, 60), {{0, 0}, {0, 20}, {90, 40}, {90, 60}}},
      {new ovalenode(100, 0), {{0, 0}, {100, 0}}},  // on the horizontal: a straight segment
  };
  for (const Cas& c : cas) {
    auto path = chemin(new pointNode(0, 0), c.n);
    EXPECT_EQ(aplatir(*path), c.attendu) << c.attendu[1].x;
  }
  auto path = chemin(new pointNode(0, 0), new diametrenode(0, 200));
  Pts p = aplatir(*path);
  ASSERT_EQ(p.size(), 181u);
  EXPECT_EQ(p.front(), (T2DPOINT{0, 0}));  // the top of the circle over (0,0)-(0,200)
  for (const auto& q : p) EXPECT_NEAR(rayon(q, {0, 100}), 100, 1.5);

  path = chemin(new pointNode(0, 0), new ovalenode(100, 100));  // a = b = 141: a circle through the node
  p = aplatir(*path);
  ASSERT_EQ(p.size(), 181u);
  for (const auto& q : p) EXPECT_NEAR(rayon(q, {0, 0}), 141.4, 2.5);
}

TEST_F(Aplatissement, TheTransformScalesAndMovesNodes) {
  auto path = chemin(new pointNode(0, 0), new ligneNode(10, 20));
  preparer_aplatissement(1000, 2000);
  echelle_courante->coef(2, 3, 1);
  path->Affiche();
  terminer_aplatissement();
  EXPECT_EQ(points(), (Pts{{1000, 2000}, {1020, 2060}}));
}

}  // namespace
