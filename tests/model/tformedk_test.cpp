// The parametric figures' base: a move carries the centre, so the frame the
// next computation makes is the moved one.

#include <gtest/gtest.h>

#include "col_plan_fixture.h"
#include "model/tformedk.h"

namespace {

class Figures : public document::DocumentTest {};

TEST_F(Figures, AMoveCarriesTheCentreAndTheFrameFollows) {
  tformedk_nucleaire n(3000, 2000, 400, 6, true);
  n.calcul();
  n.deplace(700, -300);
  EXPECT_EQ(n.x, 3700);
  EXPECT_EQ(n.y, 1700);
  n.calcul();
  EXPECT_EQ(n.rect.left, 3300);
  EXPECT_EQ(n.rect.top, 1300);
  EXPECT_EQ(n.rect.right, 4100);
  EXPECT_EQ(n.rect.bottom, 2100);
}

}  // namespace
