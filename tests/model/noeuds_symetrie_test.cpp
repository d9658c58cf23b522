// The mirrored path nodes: the point mirrored about each axis, the kind
// taken from the second node, and the kinds that are not copied.

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "model/font_ob2.h"
#include "model/noeuds_symetrie.h"

namespace {

// Checks two functions that append a mirrored copy of a node to a path. The position comes from
// the first node and the kind from the second, and the path is left alone when that kind is not
// one they copy. The vertical function changes y and the horizontal one changes x, each about the
// axis value it is given.
TEST(NoeudsSymetrie, MirrorsThePointAndTakesTheKindOfTheSecondNode) {
  elementlist chemin;
  ligneNode n(30, 70);
  QuartiNode genre(0, 0);
  Ajoute_element_symetrie_vertical(&n, &genre, 100, &chemin);
  Ajoute_element_symetrie_horizontale(&n, &genre, 100, &chemin);
  ASSERT_EQ(chemin.count(), 2);
  EXPECT_EQ(typeid(*chemin.noeud(0)), typeid(QuartiNode));
  EXPECT_EQ(chemin.noeud(0)->x, 30);
  // Mirroring is twice the axis minus the coordinate: 200 - 70 = 130 here, and 200 - 30 = 170 for
  // x below.
  EXPECT_EQ(chemin.noeud(0)->y, 130);
  EXPECT_EQ(chemin.noeud(1)->x, 170);
  EXPECT_EQ(chemin.noeud(1)->y, 70);
  // A point on the axis is copied onto itself.
  ligneNode sur_l_axe(30, 100);
  Ajoute_element_symetrie_vertical(&sur_l_axe, &genre, 100, &chemin);
  EXPECT_EQ(chemin.noeud(2)->y, 100);
}

TEST(NoeudsSymetrie, EachListedKindIsCopiedAndOthersLeaveThePathUnchanged) {
  const std::unique_ptr<TestNode> copies[] = {
      std::make_unique<ligneNode>(0, 0),           std::make_unique<splineNode>(0, 0),
      std::make_unique<QuadrasplineNode>(0, 0),    std::make_unique<BezierNode>(0, 0),
      std::make_unique<QuarteNode>(0, 0),          std::make_unique<QuartiNode>(0, 0),
      std::make_unique<connectHoriNode>(0, 0),     std::make_unique<connectVertiNode>(0, 0),
      std::make_unique<connectHoriObliqueNode>(0, 0), std::make_unique<connectVertiObliqueNode>(0, 0)};
  ligneNode n(5, 5);
  for (const auto& genre : copies) {
    // A new path for each kind, so that the count speaks for that kind alone.
    elementlist chemin;
    Ajoute_element_symetrie_horizontale(&n, genre.get(), 0, &chemin);
    ASSERT_EQ(chemin.count(), 1);
    // typeid of a dereferenced polymorphic object gives its real class, so a related kind does not
    // pass.
    EXPECT_EQ(typeid(*chemin.noeud(0)), typeid(*genre));
  }
  const std::unique_ptr<TestNode> autres[] = {std::make_unique<arcNode>(0, 0), std::make_unique<cercleNode>(0, 0),
                                              std::make_unique<pointNode>(0, 0)};
  for (const auto& genre : autres) {
    elementlist chemin;
    Ajoute_element_symetrie_vertical(&n, genre.get(), 0, &chemin);
    Ajoute_element_symetrie_horizontale(&n, genre.get(), 0, &chemin);
    EXPECT_EQ(chemin.count(), 0);
  }
}

}  // namespace
