// The path list: construction, copies and names, geometry on the nodes,
// queries and hit tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/marqueurs.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "chemin_fixture.h"

namespace {

// The node kind does not always follow the call: Add_un_point appends a line, add_circum and
// add_cercle both append a circle, and the three _z calls all append splines, add_ligne_z
// included.
TEST(Elementlist, AppendsTheKindEachOperationNames) {
  elementlist l;
  l.add_point_zero();
  l.add_point(1, 2);
  l.Add_un_point(TPoint{100, 200});
  l.add_ligne(3, 4);
  l.add_spline(5, 6);
  l.add_Bezier(7, 8);
  l.add_circum(9, 10);
  l.add_cercle(50);
  l.add_poly();
  // fermer() appends the same node as add_poly() even when the path already ends in one, so two
  // poly nodes follow each other.
  l.fermer();
  l.add_point_z(1, 1);
  l.add_ligne_z(10, 20);
  l.add_spline_z(2, 2);
  EXPECT_EQ(noeuds(l),
            "point:0,0 point:1,2 line:100,200 line:3,4 spline:5,6 b\u00e9zier:7,8 circle:9,10 circle:50,0 poly:0,0 "
            "poly:0,0 spline:1,1 spline:10,20 spline:2,2 ");
  EXPECT_EQ(l.Listage(), "liste des points");
}

TEST(Elementlist, ClosingNodeOfAShapeLiesAtTheOrigin) {
  Tforme_dessin f(500, 500);  // made with its start node
  f.elements->insert(new ligneNode(100, 0));
  add_point(f.elements.get(), 30, 40);  // a second contour starts elsewhere
  f.elements->insert(new ligneNode(60, 40));
  Add_poly(&f);
  // Index 4 comes after the start node, a line, the second contour's point and its line. The
  // closing node holds 0,0 and not that contour's start (30, 40), so its coordinates do not tell
  // where the contour closes.
  auto* close = dynamic_cast<polyNode*>(f.elements->at(4));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, 0);
  EXPECT_EQ(close->y, 0);
}

TEST(Elementlist, CloneKeepsNamesAndNamesAreCopiedByIndex) {
  elementlist l;
  l.add_point_zero();
  l.add_ligne(10, 10);
  l.noeud(1)->Set_name("P1");
  EXPECT_TRUE(l.Contient_des_noms_dans_les_nodes());
  std::unique_ptr<elementlist> c(static_cast<elementlist*>(l.Clone()));
  EXPECT_EQ(noeuds(*c), noeuds(l));
  EXPECT_STREQ(c->noeud(1)->relational_name, "P1");
  std::unique_ptr<node> seul(l.noeud(1)->Clone());
  EXPECT_STREQ(static_cast<TestNode*>(seul.get())->relational_name, "");  // a node alone loses it

  elementlist m;
  m.add_point_zero();
  m.add_ligne(0, 0);
  // One index serves both lists: node 1 of l names node 1 of m, although their coordinates differ.
  m.Recopy_le_nom(1, &l);
  m.Recopy_le_nom(5, &l);  // no node there: nothing
  EXPECT_STREQ(m.noeud(1)->relational_name, "P1");
  m.Supprimer_les_noms_relationnelles();
  EXPECT_FALSE(m.Contient_des_noms_dans_les_nodes());
  EXPECT_FALSE(elementlist().Contient_des_noms_dans_les_nodes());

  // Names are cut at 32 characters.
  l.noeud(0)->Set_name("abcdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_STREQ(l.noeud(0)->relational_name, "abcdefghijklmnopqrstuvwxyz012345");
  // A null name leaves the old one in place; it does not clear it.
  l.noeud(0)->Set_name(nullptr);
  EXPECT_STREQ(l.noeud(0)->relational_name, "abcdefghijklmnopqrstuvwxyz012345");
}

TEST(Elementlist, GeometryOnTheNodes) {
  elementlist vide;
  TRect r;
  // An empty path gives an inverted rectangle, left at the largest int32 and bottom near the
  // smallest, so a caller has to rule out an empty list before taking a size from it.
  vide.get_dimension_exterieur(r);
  EXPECT_EQ(r.left, 2147483647);
  EXPECT_EQ(r.bottom, -2147483647);

  elementlist l;
  l.add_point(30, 40);
  l.add_ligne(50, 60);
  l.add_poly();
  std::int32_t ox = 0, oy = 0;
  // Subtracts (30, 40) from the point and the line, so 50,60 becomes 20,20, and reports the shift
  // through ox and oy. The closing node stays at 0,0.
  l.Deplace_pour_zero(ox, oy);
  EXPECT_EQ(ox, 30);
  EXPECT_EQ(oy, 40);
  EXPECT_EQ(noeuds(l), "point:0,0 line:20,20 poly:0,0 ");

  elementlist b;
  b.add_point_zero();
  b.add_ligne(100, 50);
  b.add_poly();
  b.get_dimension_exterieur(r);
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{0, 0, 100, 50}));

  elementlist z;
  z.add_point(-10, 5);
  z.add_ligne(20, 15);
  // Here x gains 10 and y loses 5, so 20,15 becomes 30,10.
  z.recaler_contre_zero();
  EXPECT_EQ(noeuds(z), "point:0,0 line:30,10 ");

  z.resize(2.5, 0.5);  // halves to even: 75, 5
  EXPECT_EQ(noeuds(z), "point:0,0 line:75,5 ");
}

TEST(Elementlist, Queries) {
  elementlist l;
  l.add_point_zero();
  l.add_ligne(1, 1);
  l.add_ligne(2, 2);
  // The leading point node does not count against a path of lines, but a closing node does.
  EXPECT_TRUE(l.que_des_lignes());
  EXPECT_FALSE(l.is_fermer());
  l.add_poly();
  EXPECT_FALSE(l.que_des_lignes());
  EXPECT_TRUE(l.is_fermer());
  EXPECT_FALSE(l.is_assembler());
  // A lone closing node is kept, so the count stays at 4; after a second one the same call brings
  // 5 back to 4.
  l.Retirer_si_deux_poly_sont_succesif();
  EXPECT_EQ(l.count(), 4);
  l.add_poly();
  EXPECT_TRUE(l.is_assembler());
  EXPECT_EQ(l.compte_nb_point_fermeture(), 2);
  l.Retirer_si_deux_poly_sont_succesif();
  EXPECT_EQ(l.count(), 4);
  EXPECT_EQ(l.count_poly(), 1);
  EXPECT_TRUE(elementlist().que_des_lignes());
}

TEST(Elementlist, HitTests) {
  // This global is put back at the end for the other tests. The checks in between are EXPECT,
  // which carry on after a failure; a failing ASSERT would return before the restore.
  const std::int32_t s = demi_taille_point_controle;
  demi_taille_point_controle = 5;
  elementlist l;
  l.add_point_zero();
  l.add_ligne(100, 0);
  l.add_ligne(100, 0);
  EXPECT_EQ(l.Sur_lequel(TPoint{101, 1}), l.noeud(2));  // the later of two equal nodes
  EXPECT_EQ(l.Sur_lequel(TPoint{50, 50}), nullptr);

  // Nearest line: P within the x extent of the first segment.
  std::int32_t d = -1;
  EXPECT_TRUE(l.is_selection_concentrique(TPoint{40, 30}, d));
  EXPECT_EQ(d, 30);
  // Reset to show that a miss leaves d untouched: x = 200 is past the segment's end at 100.
  d = -1;
  EXPECT_FALSE(l.is_selection_concentrique(TPoint{200, 30}, d));
  EXPECT_EQ(d, -1);
  // A vertical segment: P left of it but within its y extent.
  elementlist v;
  v.add_point(50, 0);
  v.add_ligne(50, 100);
  EXPECT_TRUE(v.is_selection_concentrique(TPoint{10, 40}, d));
  EXPECT_EQ(d, 40);

  // Tolerance hit, with the origin, both directions of the segment.
  for (bool sens : {false, true}) {
    elementlist t;
    t.add_point(sens ? 100 : 0, 0);
    t.add_ligne(sens ? 0 : 100, 0);
    double dist = -1;
    // The nodes are relative to the origin (1000, 1000), the tested point is not. The segment thus
    // lies at y = 1000: 1003 is 3 away, within the tolerance of 5, and 1010 is 10 away and misses.
    EXPECT_TRUE(t.Ray_trace(TPoint{1050, 1003}, 1000, 1000, dist, 5)) << sens;
    EXPECT_DOUBLE_EQ(dist, 3);
    EXPECT_FALSE(t.Ray_trace(TPoint{1050, 1010}, 1000, 1000, dist, 5)) << sens;
  }
  demi_taille_point_controle = s;
}

}  // namespace
