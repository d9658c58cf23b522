// A path shape rebuilt from its flattened points (brackets) stays where it
// was; the point a single segment of a known equation reports.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_figures.h"
#include "model/tforme_dessin.h"

namespace {

std::vector<std::pair<int, int>> points_absolus(const Tforme_dessin& f) {
  std::vector<std::pair<int, int>> v;
  auto* t = dynamic_cast<o_tabpt*>(f.listtabpt->at_tab(0));
  for (std::int32_t i = 0; i < t->Npt; ++i) v.emplace_back(t->tab[i].x, t->tab[i].y);
  return v;
}

TEST(Crochets, ThePathIsRebuiltFromItsPointsInPlace) {
  std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_rectangle(1000, 2000, 600, 300));
  f->calcul();
  const auto avant = points_absolus(*f);
  ASSERT_FALSE(avant.empty());
  ASSERT_TRUE(f->Dessiner_des_crochets(TD_Transform_rien));
  // The first point is the origin; every point is a node at its old place.
  EXPECT_EQ(f->x, avant[0].first);
  EXPECT_EQ(f->y, avant[0].second);
  ASSERT_EQ(f->elements->count(), std::int32_t(avant.size()));
  for (std::size_t i = 0; i < avant.size(); ++i) {
    const TestNode* n = f->elements->noeud(std::int32_t(i));
    EXPECT_EQ(f->x + n->x, avant[i].first) << i;
    EXPECT_EQ(f->y + n->y, avant[i].second) << i;
  }
  // Without point arrays nothing changes.
  Tforme_dessin vide(0, 0);
  EXPECT_FALSE(vide.Dessiner_des_crochets(TD_Transform_pic));
}

// The point reported is a rounded rectangle's corner handle (its origin's x,
// its origin's y plus the radius); other shapes report none.
TEST(Crochets, OnlyARoundedRectangleReportsAPoint) {
  std::unique_ptr<Tforme_dessin> rectarond(Tforme_dessin::create_rectarond(100, 200, 1000, 600, 150));
  std::unique_ptr<Tforme_dessin> cercle(Tforme_dessin::create_ellipse(500, 700, 200));
  std::unique_ptr<Tforme_dessin> rect(Tforme_dessin::create_rectangle(0, 0, 100, 100));
  TPoint p{0, 0};
  ASSERT_TRUE(rectarond->Point_de_l_equation(p));
  EXPECT_EQ(p.x, 250);
  EXPECT_EQ(p.y, 350);
  EXPECT_FALSE(cercle->Point_de_l_equation(p));
  EXPECT_FALSE(rect->Point_de_l_equation(p));
}

}  // namespace
