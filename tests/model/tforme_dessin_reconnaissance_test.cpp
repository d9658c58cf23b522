// Recognition of the figure a path shape draws: one table of quadrilaterals
// with every predicate's answer, then rounded rectangles, triangles and the
// answers of empty paths.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/arbre_memoire.h"
#include "model/tforme_dessin.h"

namespace {

// Builds shapes from short lists of points and asks the recognition predicates what they draw.
// polygone() turns the points into line nodes around an origin of 1000,1000, and each row of the
// quadrilateral table pairs such a list with the answers expected from one shape. The other tests
// work at the limits: how far a node may stray, what is written to output arguments, and what an
// empty path answers.
struct P {
  std::int32_t x, y;
};

// A closed polygon of line nodes through the points after the start node.
std::unique_ptr<Tforme_dessin> polygone(const std::vector<P>& p, bool ferme = true) {
  // A new shape already has its start node at 0,0, so four points and the closing node make six
  // nodes. The points are relative to the origin 1000,1000.
  auto f = std::make_unique<Tforme_dessin>(1000, 1000);
  for (const P& q : p) f->elements->add_ligne(q.x, q.y);
  if (ferme) f->elements->add_poly();
  return f;
}

struct Figure {
  const char* nom;
  std::vector<P> noeuds;
  // Filled by position from the table, in the order of the column names given there; swapped
  // columns would still compile.
  bool rectangle, incline, parallelogramme, losange, carre, is_rect, ortho;
  const char* quadrilatere;
};

}  // namespace

TEST(TformeDessinReconnaissance, Quadrilaterals) {
  // The turned rectangle's corners are rounded to whole twips: its sides 173,-100 and 50,87 have a
  // dot product of -50, not 0, so the predicates that accept it must allow a small error. The two
  // squares differ only in direction, yet test_si_rectangle and test_si_carre refuse the second
  // while the tree names both "Carré".
  const Figure table[] = {
      // name, nodes, test_si_rectangle, _meme_incliner, _paralelogramme, _losange, _carre,
      // is_rectangle, is_rectangle_orthogonale, the tree's name
      {"rectangle", {{200, 0}, {200, 100}, {0, 100}, {0, 0}}, true, true, true, false, false, true, true, "Rectangle"},
      {"square", {{100, 0}, {100, 100}, {0, 100}, {0, 0}}, true, true, true, true, true, false, true, "Carré"},
      {"square the other way round", {{0, 100}, {100, 100}, {100, 0}, {0, 0}}, false, true, true, true, false,
       false, false, "Carré"},
      {"rectangle turned 30 degrees", {{173, -100}, {223, -13}, {50, 87}, {0, 0}}, false, true, true, false, false,
       true, false, "Rectangle"},
      {"lozenge", {{100, 0}, {150, 87}, {50, 87}, {0, 0}}, false, false, true, true, false, false, false, "Losange"},
      {"parallelogram", {{200, 0}, {250, 87}, {50, 87}, {0, 0}}, false, false, true, false, false, false, false,
       "Parallélogramme"},
      {"kite", {{100, 0}, {300, 300}, {0, 100}, {0, 0}}, false, false, false, false, false, false, false,
       "quadrilatère"},
  };
  for (const Figure& t : table) {
    SCOPED_TRACE(t.nom);
    // One shape serves all the predicates in turn. test_si_losange may shift the nodes, but here
    // the start node is already at 0,0, so the later calls see the same figure.
    auto f = polygone(t.noeuds);
    EXPECT_EQ(f->test_si_rectangle() != 0, t.rectangle);
    EXPECT_EQ(f->test_si_rectangle_meme_incliner() != 0, t.incline);
    EXPECT_EQ(f->test_si_paralelogramme() != 0, t.parallelogramme);
    EXPECT_EQ(f->test_si_losange() != 0, t.losange);
    EXPECT_EQ(f->test_si_carre() != 0, t.carre);
    // is_rectangle needs these three as output arguments; what it writes in them is not checked.
    bool losange = false, carre = false, parallelogramme = false;
    EXPECT_EQ(f->is_rectangle(losange, carre, parallelogramme), t.is_rect);
    EXPECT_EQ(f->is_rectangle_orthogonale(), t.ortho);
    Tarbre_memoire arbre;
    // The whole list of root texts is compared, so exactly one sentence must be added.
    f->Reconnaissance_abolue_des_figures_suivantes(&arbre, nullptr);
    EXPECT_EQ(arbre.textes(nullptr), std::vector<std::string>{std::string("Cette sélection représente un ") +
                                                               t.quadrilatere});
  }
  // A rhombus with equal sides passes the side-length square test.
  EXPECT_TRUE(polygone({{100, 0}, {150, 87}, {50, 87}, {0, 0}}, false)->is_un_carre());
}

TEST(TformeDessinReconnaissance, LozengeTestMovesTheFirstNodeToTheOrigin) {
  auto f = std::make_unique<Tforme_dessin>(0, 0);
  f->elements->noeud(0)->x = 100;
  f->elements->noeud(0)->y = 50;
  f->elements->add_ligne(300, 50);
  // Called for its side effect; the answer is ignored. The origin takes over the start node's
  // 100,50 and the nodes lose as much, so node 1 goes from 300 to 200 and stays at the absolute x
  // of 300.
  f->test_si_losange();
  EXPECT_EQ(f->elements->noeud(0)->x, 0);
  EXPECT_EQ(f->elements->noeud(1)->x, 200);
  EXPECT_EQ(f->x, 100);
  EXPECT_EQ(f->y, 50);
}

TEST(TformeDessinReconnaissance, RoundedRectangleWithin800Twips) {
  auto f = std::unique_ptr<Tforme_dessin>(Tforme_dessin::create_rectarond(1000, 2000, 4000, 3000, 300));
  std::int32_t x = 0, y = 0;
  EXPECT_TRUE(f->test_si_reactarond(x, y));
  // The point returned is the given corner plus the radius: 1000 + 300 and 2000 + 300.
  EXPECT_EQ(x, 1300);
  EXPECT_EQ(y, 2300);
  f->elements->noeud(1)->x += 800;
  EXPECT_TRUE(f->test_si_reactarond(x, y));
  // Adds to the 800 already there, so node 1 is now 801 off.
  f->elements->noeud(1)->x += 1;
  EXPECT_FALSE(f->test_si_reactarond(x, y));
  // Puts node 1 back in place, so that the refusal below comes from the start node alone, which
  // has no such margin: 1 twip is enough.
  f->elements->noeud(1)->x -= 801;
  f->elements->noeud(0)->x = 1;
  EXPECT_FALSE(f->test_si_reactarond(x, y));
}

TEST(TformeDessinReconnaissance, Triangles) {
  // Sides 1000, 1008 and 1500: isosceles within 8 twips; 1009 is not.
  EXPECT_TRUE(polygone({{1000, 0}, {1117, -1001}, {0, 0}})->is_triangle_isocele());
  EXPECT_FALSE(polygone({{1000, 0}, {1116, -1002}, {0, 0}})->is_triangle_isocele());
  // The slanted sides measure 999.98 against 1000, so equal sides cannot mean exactly equal.
  EXPECT_TRUE(polygone({{1000, 0}, {500, -866}, {0, 0}})->is_triangle_equilateral());

  double h = 0;
  EXPECT_TRUE(polygone({{3000, 0}, {3000, -4000}, {0, 0}})->is_triangle_rectangle(h));
  EXPECT_DOUBLE_EQ(h, 5000);
  // Three nodes, open: the hypotenuse joins the ends.
  EXPECT_TRUE(polygone({{3000, 0}, {3000, -4000}}, false)->is_triangle_rectangle(h));
  EXPECT_DOUBLE_EQ(h, 5000);
  EXPECT_FALSE(polygone({{1000, 0}, {500, -866}, {0, 0}})->is_triangle_rectangle(h));
  // h still held 5000 from the call before: a refusal writes 0 to it.
  EXPECT_DOUBLE_EQ(h, 0);
  EXPECT_TRUE(polygone({{3000, 0}, {3000, -4000}, {0, 0}})->is_avec_un_angle_droit());
}

TEST(TformeDessinReconnaissance, EmptyPathsAndExactForms) {
  Tforme_dessin f(0, 0);
  // Removes the start node as well, which leaves no nodes at all. "Only lines" then holds because
  // nothing contradicts it, while "only Béziers" answers false.
  f.elements->FreeAll();
  EXPECT_TRUE(f.is_que_des_lignes());
  EXPECT_TRUE(f.is_que_des_beziers_ou_des_lignes());
  EXPECT_FALSE(f.is_que_des_beziers());
  EXPECT_FALSE(f.is_polygone());
  EXPECT_TRUE(f.vide());

  auto c = std::unique_ptr<Tforme_dessin>(Tforme_dessin::create_ellipse(0, 0, 100));
  EXPECT_TRUE(c->is_un_cercle());
  EXPECT_TRUE(c->is_un_disque());
  EXPECT_TRUE(c->is_avec_des_cercle_ou_des_arc());
  EXPECT_FALSE(c->is_une_ligne());
  auto l = polygone({{100, 0}}, false);
  EXPECT_TRUE(l->is_une_ligne());
  EXPECT_TRUE(l->une_ligne());
  EXPECT_TRUE(polygone({{100, 0}, {100, 100}})->is_polygone());
}
