// Measures of a path and the outlines derived from it: surface (also
// beyond int32 products), centre, minimal approach, alignment marks, bevel,
// glowing copies and rays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/k_derodez.h"  // unite_affichage
#include "model/arbre_memoire.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/o_tabpt_figures.h"  // TTM_xdeux
#include "model/points.h"           // TD3Point, Tdeux_point
#include "model/tforme_dessin.h"
#include "chemin_fixture.h"

namespace {

// A square of side c as five nodes: the last, index 4, is an ordinary line back to the start, not
// a closing element. The coordinates are offsets from the path's origin, not steps from the
// previous node.
std::unique_ptr<elementlist> carre(std::int32_t c) {
  auto e = std::make_unique<elementlist>();
  e->add_point_zero();
  e->add_ligne(c, 0);
  e->add_ligne(c, c);
  e->add_ligne(0, c);
  e->add_ligne(0, 0);
  return e;
}

// An open right angle of two segments, with its only corner at node 1, (1000, 0).
std::unique_ptr<elementlist> coude() {
  auto e = std::make_unique<elementlist>();
  e->add_point_zero();
  e->add_ligne(1000, 0);
  e->add_ligne(1000, 1000);
  return e;
}

}  // namespace

TEST(Font_ob2Analyse, SurfacePerimeterCentreAndLength) {
  auto e = carre(100);
  EXPECT_DOUBLE_EQ(e->calcul_surface(0, 0), 10000);
  // Moving the origin along x must leave the surface unchanged.
  EXPECT_DOUBLE_EQ(e->calcul_surface(123456, 0), 10000);
  // 2x + a + b times a height reaches 2e10: past int32.
  EXPECT_DOUBLE_EQ(carre(100000)->calcul_surface(0, 0), 1e10);
  EXPECT_DOUBLE_EQ(e->Calcul_perimetre(), 400);
  // The result is the straight distance between the ends, 1000 x sqrt(2) = 1414, and not the 2000
  // travelled along the two segments.
  EXPECT_EQ(coude()->cherche_longeur(), 1414);

  auto f = carre(100);
  // The line back to the start is replaced by a closing element, so the corner (0, 0) is no longer
  // there twice. The four corners then average 200 / 4 = 50 on each axis.
  f->atdelete(4);
  f->add_poly();
  // Starting from -1 shows that both coordinates are really written.
  TPoint c{-1, -1};
  f->Determiner_le_millieu_de_l_ensemble(0, 0, c);
  EXPECT_EQ(c.x, 50);
  EXPECT_EQ(c.y, 50);
}

TEST(Font_ob2Analyse, MinimalApproachReturnsTheSmallestDistance) {
  elementlist e;
  e.add_point_zero();
  e.add_ligne(1000, 0);
  auto autre = std::unique_ptr<Tforme_dessin>(Tforme_dessin::create_rectangle(200, 100, 100, 100));
  metalist marques;
  // The distance goes in as the best so far and comes out lowered, so it starts above any real
  // one. The same value is also returned.
  double d = 1e30;
  T2DPOINT bulle{};
  EXPECT_DOUBLE_EQ(e.Indiquer_la_distance_mini_d_approche(0, 0, &marques, autre.get(), d, bulle), 100);
  EXPECT_DOUBLE_EQ(d, 100);
  ASSERT_EQ(marques.count(), 1);
  auto* m = dynamic_cast<TD3Point*>(marques.at(0));
  // Only the y values are checked: the segment on y = 0 and the rectangle's edge on y = 100 are
  // parallel, so many pairs of points are equally close.
  ASSERT_TRUE(m);
  EXPECT_EQ(m->un.y, 0);
  EXPECT_EQ(m->deux.y, 100);
}

TEST(Font_ob2Analyse, AlignmentMarkAndNamedNode) {
  elementlist e;
  e.add_point(1000, 500);
  metalist marques;
  // The probe is 50 from the node in x but 1500 in y, so only the vertical alignment gives a mark:
  // it keeps the node's x and runs to the probe's y.
  e.Cherche_correspondance(0, 0, 1050, 2000, &marques);
  ASSERT_EQ(marques.count(), 1);
  auto* m = dynamic_cast<Tdeux_point*>(marques.at(0));
  EXPECT_EQ(m->un.x, 1000);
  EXPECT_EQ(m->deux.x, 1000);
  EXPECT_EQ(m->deux.y, 2000);

  TestNode* n = nullptr;
  EXPECT_FALSE(e.Node_name_egal_false(n));
  e.add_ligne(5, 5);
  // Naming the second node rather than the first proves that the search goes past an unnamed node
  // and hands back the one it found.
  e.noeud(1)->Set_name("A");
  EXPECT_TRUE(e.Node_name_egal_false(n));
  EXPECT_EQ(n, e.noeud(1));
}

TEST(Font_ob2Analyse, BevelCutsTheCorner) {
  auto e = coude();
  // The corner (1000, 0) becomes two nodes, each 100 away from it. The free end is also drawn back
  // by 100, from y = 1000 to 900, while the start stays in place.
  e->Ajouter_bizeau(100, false);
  EXPECT_EQ(noeuds(*e), "point:0,0 line:900,0 line:1000,100 line:1000,900 ");
}

TEST(Font_ob2Analyse, GlowingCopiesAndRaysFade) {
  TCalque calque("?");
  bool fait = false;
  coude()->Ajouter_chemin_lumineux(0, 0, 4, 100, fait, &calque, TTM_xdeux, RGB(255, 0, 0), true);
  EXPECT_TRUE(fait);
  ASSERT_EQ(calque.count(), 4);
  // The values grow with the square of the rank: 255 x (i + 1)² / 16 gives 15.9, 63.75, 143.4 and
  // 255, rounded.
  const int attendu[] = {16, 64, 143, 255};
  for (int i = 0; i < 4; ++i) {
    auto* f = dynamic_cast<Tforme_dessin*>(calque.at(i));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->transparent, attendu[i]);
    EXPECT_EQ(f->couleur_pinceau, RGB(255, 0, 0));
    EXPECT_EQ(f->elements->count(), 3);
  }
  // The widest copy lies 100 twips off the first node, square to the path.
  auto* large = static_cast<Tforme_dessin*>(calque.at(3));
  EXPECT_EQ(large->x, 0);
  EXPECT_EQ(large->y, -100);

  metalist rayons;
  elementlist l;
  l.add_point_zero();
  l.add_ligne(1000, 0);
  l.Genere_des_rayons(0, 0, &rayons, 90, 300, 3, nullptr, 0, false, false, false);
  ASSERT_EQ(rayons.count(), 3);
  // Here the steps are even, 255 x (2 - j) / 3, and fall with distance: the farthest ray has 0,
  // the reverse of the copies above.
  const int transparences[] = {170, 85, 0};
  for (int j = 0; j < 3; ++j) {
    auto* f = static_cast<Tforme_dessin*>(rayons.at(j));
    EXPECT_EQ(f->transparent, transparences[j]);
    EXPECT_EQ(f->y, -100 * (j + 1));  // shifted upward by length / count each
  }
}

TEST(Font_ob2Analyse, PropertyTreeEntries) {
  elementlist e;
  e.add_point_zero();
  e.add_ligne(1440, 0);
  const t_coordonne unite = unite_affichage;
  unite_affichage = t_coordonne(4);
  Tarbre_memoire arbre;
  bool reconnu = false;
  e.Tree_enum(&arbre, nullptr, 1440, 0, 3, reconnu, "trait", true, true);
  // The display unit is global, so it is put back before the first ASSERT can leave the test.
  unite_affichage = unite;
  EXPECT_TRUE(reconnu);
  ASSERT_EQ(arbre.textes(nullptr),
            (std::vector<std::string>{"Une succession de 1 d'angle", "éléments", "Segment de droite \"trait\""}));
  auto* angles = arbre.racine.enfants[0].get();
  auto* elements = arbre.racine.enfants[1].get();
  // The path's origin, x = 1440, is added to the node offsets: 1440 + 0 and 1440 + 1440 = 2880.
  EXPECT_EQ(arbre.textes(elements), (std::vector<std::string>{"1 point 1440 Twips ; 0 Twips", "2 line 2880 Twips ; 0 Twips"}));
  EXPECT_EQ(arbre.textes(angles), (std::vector<std::string>{"1 0.00°"}));
  EXPECT_TRUE(angles->deplie);
  EXPECT_FALSE(elements->deplie);
}
