// g_inters.Lines_Intersect: segments or infinite lines, parallels told
// apart, crossings beyond the integer range refused.

#include <gtest/gtest.h>

#include "model/g_inters.h"

namespace {

// Rows of a table give two pairs of points, the segment or line mode, and the verdict with its
// point; a crossing too far away is tried apart. Refused rows expect x and y untouched, while the
// far crossing expects them zeroed.
TEST(GInters, SegmentsLinesAndParallels) {
  struct Cas {
    const char* quoi;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool lines;
    TGI_intersect attendu;
    std::int32_t x, y;  // expected point (untouched: -7, -7)
  };
  // In the nearly parallel row the directions are (10, 0) and (10, 0.05), so their cross product
  // is 10 * 0.05 = 0.5.
  const Cas cas[] = {
      {"crossing segments", 0, 0, 10, 10, 0, 10, 10, 0, false, GI_Intersect, 5, 5},
      {"lines crossing beyond the ends", 0, 0, 1, 1, 10, 0, 9, 1, false, GI_Dont_intersect, -7, -7},
      {"the same as lines", 0, 0, 1, 1, 10, 0, 9, 1, true, GI_Intersect, 5, 5},
      {"parallel far apart", 0, 0, 10, 0, 0, 100, 10, 100, true, GI_Colinear, -7, -7},
      {"parallel segments that pass the segment test", 0, 0, 10, 0, 0, 0, 10, 0, false, GI_Dont_intersect, -7, -7},
      {"nearly parallel: den below 1", 0, 0, 10, 0, 0, 1, 10, 1.05, true, GI_Colinear, -7, -7},
      {"P3 on line 1-2, P4 on the positive side", 0, 0, 10, 0, 5, 0, 5, -10, false, GI_Intersect, 5, 0},
      {"P4 on line 1-2, P3 on the positive side", 0, 0, 10, 0, 5, -10, 5, 0, false, GI_Dont_intersect, -7, -7},
  };
  for (const Cas& c : cas) {
    // Set again for each row, so that a point from the row before cannot pass for an answer.
    std::int32_t x = -7, y = -7;
    EXPECT_EQ(g_inters::Lines_Intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y, c.lines), c.attendu)
        << c.quoi;
    EXPECT_EQ(x, c.x) << c.quoi;
    EXPECT_EQ(y, c.y) << c.quoi;
  }
  // Far crossing of two steep lines: refused, the point set to 0, 0.
  std::int32_t x = -7, y = -7;
  // The lines meet at x = 2000002 and y near 2e12, past the 32-bit limit of 2147483647.
  EXPECT_EQ(g_inters::Lines_Intersect(0, 0, 1, 1e6, 2, 0, 3, 1e6 + 1, x, y, true), GI_Dont_intersect);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace
