// Transformations of a path in place: rotation (also beyond the int32
// squares), roll and pitch, mirror, flip, matrix, blend, pointed line and
// the bending octant.

#include <gtest/gtest.h>

#include <cmath>  // M_PI
#include <string>

#include "model/matriciel.h"
#include "model/font_ob2.h"
#include "model/trectangle.h"  // gp_symetrie_horizontal
#include "chemin_fixture.h"

TEST(Font_ob2Transformations, RotationByAQuarterTurn) {
  elementlist e;
  e.add_point_zero();
  e.add_ligne(100, 0);
  EXPECT_TRUE(e.rotation(0, 0, 0, 0, 0, 0, M_PI / 2));
  EXPECT_EQ(noeuds(e), "point:0,0 line:0,-100 ");
  const std::string avant = noeuds(e);
  e.rotation(0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(noeuds(e), avant);
}

TEST(Font_ob2Transformations, RotationBeyondInt32Squares) {
  // A radius of 100000 twips: its square does not fit in 32 bits.
  elementlist e;
  e.add_point_zero();
  e.add_ligne(100000, 0);
  e.rotation(0, 0, 0, 0, 0, 0, M_PI);
  EXPECT_EQ(e.noeud(1)->x, -100000);
  EXPECT_EQ(e.noeud(1)->y, 0);
}

TEST(Font_ob2Transformations, RollAndPitch) {
  elementlist e;
  e.add_point_zero();
  e.add_ligne(2000, 1000);
  e.add_ligne(1000, 500);
  std::int32_t x = 0, y = 0;
  // The centre is (1000, 500): a point 1000 right of it on its line moves to 500.
  ASSERT_TRUE(e.roulis(x, y, M_PI / 3, M_PI / 2));
  EXPECT_EQ(x + e.noeud(1)->x, 1500);
  EXPECT_EQ(x + e.noeud(2)->x, 1000);
  EXPECT_EQ(y + e.noeud(2)->y, 500);

  // Quarter nodes refuse: nothing moves.
  elementlist q;
  q.add_point_zero();
  q.insert(new QuarteNode(100, 100));
  x = 7, y = 9;
  EXPECT_FALSE(q.roulis(x, y, 1.0, M_PI / 2));
  EXPECT_FALSE(q.tangage(x, y, 1.0, M_PI / 2));
  EXPECT_EQ(noeuds(q), "point:0,0 quart:100,100 ");
  EXPECT_EQ(x, 7);

  // A path flat across the axis (within one twip) stays as it is.
  elementlist plat;
  plat.add_point_zero();
  plat.add_ligne(1000, 1);
  x = 0, y = 0;
  EXPECT_FALSE(plat.roulis(x, y, 1.0, M_PI / 2));
  EXPECT_EQ(noeuds(plat), "point:0,0 line:1000,1 ");
  elementlist vertical;
  vertical.add_point_zero();
  vertical.add_ligne(0, 1000);
  EXPECT_FALSE(vertical.tangage(x, y, 1.0, M_PI / 2));
  EXPECT_EQ(noeuds(vertical), "point:0,0 line:0,1000 ");
}

TEST(Font_ob2Transformations, MirrorSwapsQuarterNodes) {
  elementlist e;
  e.add_point_zero();
  e.add_ligne(100, 50);
  e.insert(new QuarteNode(200, 0));
  e.insert(new QuartiNode(300, 10));
  e.symetrie(gp_symetrie_horizontal, 0, 0, 0);
  EXPECT_EQ(noeuds(e), "point:0,0 line:-100,50 invquart:-200,0 quart:-300,10 ");
  e.symetrie(gp_symetrie_vertical, 0, 0, 0);
  EXPECT_EQ(noeuds(e), "point:0,0 line:-100,-50 quart:-200,0 invquart:-300,-10 ");
  e.Inverse();
  e.Inverse();
  EXPECT_EQ(noeuds(e), "point:0,0 line:-100,-50 quart:-200,0 invquart:-300,-10 ");
}

TEST(Font_ob2Transformations, MatrixMovesAllButMoveAndCloseNodes) {
  initialise_la_matrice();
  matrice_courante.m[0][2] = 100;
  elementlist e;
  e.add_point_zero();
  e.add_ligne(10, 20);
  e.add_poly();
  e.Appliquer_ce_calcul_matriciel(0, 0, 0, 0);
  EXPECT_EQ(noeuds(e), "point:0,0 line:110,20 poly:0,0 ");
  std::int32_t x = 5, y = 6;
  Applique_le_calcul_matriciel_pour_ce_point(x, y);
  EXPECT_EQ(x, 105);
  initialise_la_matrice();
}

TEST(Font_ob2Transformations, BlendPointedLineAndQueries) {
  elementlist a, b, t;
  for (elementlist* e : {&a, &b, &t}) e->add_point_zero(), e->add_ligne(0, 0);
  b.noeud(1)->x = 100;
  a.Degrader_forme(b, t, 1, 4);
  EXPECT_EQ(t.noeud(1)->x, 25);
  EXPECT_TRUE(a.Check_Pt_control_egal(b));
  b.add_poly();
  EXPECT_FALSE(a.Check_Pt_control_egal(b));

  elementlist l;
  l.add_point_zero();
  l.add_ligne(1000, 0);
  l.Replace_ligne_pointe();
  EXPECT_EQ(noeuds(l), "point:0,0 line:-951,-309 line:-951,309 poly:0,0 ");

  elementlist s;
  s.add_point_zero();
  s.add_spline(100, 0);
  s.add_spline(200, 100);
  s.add_spline(300, 0);
  EXPECT_EQ(s.sur_spline(s.at(0)), -1);
  EXPECT_EQ(s.sur_spline(s.at(3)), -1);
  EXPECT_EQ(s.sur_spline(s.at(2)), 2);  // the neighbours' middle lies straight above: 90 degrees
  EXPECT_FALSE(s.is_ellipse_or_quartier());
}
