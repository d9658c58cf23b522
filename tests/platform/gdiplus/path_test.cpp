// Paths and regions: figure structure (point types, closing, joining),
// arcs and curves, bounds, fill-mode hit tests, widening, and region
// set operations.

#include "gdiplus_fixture.h"

#include <limits>  // infinity
#include <vector>  // types

using namespace gp_test;

namespace {

std::vector<BYTE> types(const GraphicsPath& p) {
  std::vector<BYTE> t(std::size_t(p.GetPointCount()));
  p.GetPathTypes(t.data(), INT(t.size()));
  return t;
}

std::vector<PointF> points(const GraphicsPath& p) {
  std::vector<PointF> v(std::size_t(p.GetPointCount()));
  p.GetPathPoints(v.data(), INT(v.size()));
  return v;
}

}  // namespace

TEST(Path, ShapesAreFiguresOfTheirOwnAndLinesJoinTheCurrentOne) {
  GraphicsPath p;
  p.AddLine(0, 0, 10, 0);
  p.AddLine(10, 0, 10, 10);  // starts at the last point: no duplicate
  p.AddLine(20, 10, 20, 20);  // elsewhere: joined by a line
  p.AddRectangle(RectF(0, 30, 5, 5));
  p.AddLine(0, 50, 5, 50);   // after a closed shape a new figure begins
  p.CloseFigure();
  const std::vector<BYTE> expected = {0, 1, 1, 1, 1, 0, 1, 1, 0x81, 0, 0x81};
  EXPECT_EQ(types(p), expected);

  GraphicsPath e;
  e.AddEllipse(0, 0, 20, 10);
  ASSERT_EQ(e.GetPointCount(), 13);  // four Béziers
  const auto pts = points(e);
  EXPECT_FLOAT_EQ(pts[0].X, 20);  // starts at the rightmost point
  EXPECT_FLOAT_EQ(pts[0].Y, 5);
  EXPECT_FLOAT_EQ(pts[3].Y, 10);  // then down: clockwise on screen
  EXPECT_EQ(types(e).back(), 0x83);
}

TEST(Path, ArcAnglesAreRayAngles) {
  // On a flat ellipse the point at 45 degrees lies on the diagonal ray.
  GraphicsPath p;
  p.AddArc(RectF(-20, -10, 40, 20), 0, 45);
  PointF last;
  p.GetLastPoint(&last);
  EXPECT_NEAR(last.X, last.Y, 1e-3);
  EXPECT_GT(last.X, 0);
  // A sweep beyond 360 degrees stops at the full turn.
  GraphicsPath full;
  full.AddArc(RectF(0, 0, 10, 10), 0, 720);
  EXPECT_EQ(full.GetPointCount(), 13);
}

TEST(Path, CardinalSplinePassesThroughItsPointsAndTensionZeroIsStraight) {
  const PointF pts[] = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};
  GraphicsPath p;
  p.AddCurve(pts, 4);
  const auto out = points(p);
  ASSERT_EQ(out.size(), 10u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(out[std::size_t(3 * i)].X, pts[i].X);
    EXPECT_FLOAT_EQ(out[std::size_t(3 * i)].Y, pts[i].Y);
  }
  // Tangent at an inner point = tension x (next - previous); controls a third away.
  EXPECT_NEAR(out[2].X, 10 - 0.5 / 3 * 20, 1e-4);
  EXPECT_NEAR(out[2].Y, 10, 1e-4);

  GraphicsPath straight;
  straight.AddCurve(pts, 4, 0.0f);
  RectF b;
  straight.GetBounds(&b);
  EXPECT_FLOAT_EQ(b.Height, 10);  // no overshoot

  GraphicsPath closed;
  closed.AddClosedCurve(pts, 4);
  EXPECT_EQ(closed.GetPointCount(), 13);
  EXPECT_EQ(types(closed).back(), 0x83);
}

TEST(Path, BoundsAreTightAndGrowWithThePen) {
  GraphicsPath p;
  p.AddEllipse(10, 20, 40, 30);
  RectF b;
  p.GetBounds(&b);
  EXPECT_NEAR(b.X, 10, 0.01);
  EXPECT_NEAR(b.Y, 20, 0.01);
  EXPECT_NEAR(b.Width, 40, 0.02);  // the curve, not its control points
  EXPECT_NEAR(b.Height, 30, 0.02);

  GraphicsPath line;
  line.AddLine(0, 0, 100, 0);
  Pen pen(Color(kBlack), 10);
  pen.SetStartCap(LineCapSquare);
  line.GetBounds(&b, nullptr, &pen);
  EXPECT_NEAR(b.X, -5, 0.01);
  EXPECT_NEAR(b.Y, -5, 0.01);
  EXPECT_NEAR(b.Width, 105, 0.01);  // flat end cap: no extension
  Matrix twice;
  twice.Scale(2, 2);
  line.GetBounds(&b, &twice, nullptr);
  EXPECT_NEAR(b.Width, 200, 0.01);
}

TEST(Path, FillModesDecideWhatIsInside) {
  struct Case {
    FillMode mode;
    bool inner;  // inside the inner square
  };
  for (const Case c : {Case{FillModeAlternate, false}, Case{FillModeWinding, true}}) {
    GraphicsPath p(c.mode);
    p.AddRectangle(RectF(0, 0, 100, 100));
    p.AddRectangle(RectF(25, 25, 50, 50));  // same direction
    EXPECT_EQ(p.IsVisible(50, 50) != FALSE, c.inner) << c.mode;
    EXPECT_TRUE(p.IsVisible(10, 10));
    EXPECT_FALSE(p.IsVisible(150, 10));
  }
}

TEST(Path, WidenGivesWhatThePenPaints) {
  GraphicsPath p;
  p.AddLine(0, 0, 100, 0);
  Pen pen(Color(kBlack), 8);
  pen.SetEndCap(LineCapRound);
  EXPECT_TRUE(p.IsOutlineVisible(50, 3.9f, &pen));
  EXPECT_FALSE(p.IsOutlineVisible(50, 4.1f, &pen));
  EXPECT_TRUE(p.IsOutlineVisible(103.5f, 0, &pen));  // inside the round cap
  EXPECT_FALSE(p.IsOutlineVisible(-1, 0, &pen));     // flat start
  ASSERT_EQ(p.Widen(&pen), Ok);
  EXPECT_EQ(p.GetFillMode(), FillModeWinding);
  EXPECT_TRUE(p.IsVisible(50, 3.9f));
  EXPECT_TRUE(p.IsVisible(103.5f, 0));
  EXPECT_FALSE(p.IsVisible(50, 5));
}

TEST(Path, ReverseWalksFiguresBackwards) {
  GraphicsPath p;
  p.AddLine(0, 0, 10, 0);
  p.AddBezier(PointF(10, 0), PointF(12, 2), PointF(14, 4), PointF(20, 5));
  p.Reverse();
  const auto pts = points(p);
  EXPECT_FLOAT_EQ(pts[0].X, 20);
  EXPECT_FLOAT_EQ(pts[1].X, 14);  // control points swapped
  EXPECT_FLOAT_EQ(pts.back().X, 0);
  const std::vector<BYTE> expected = {0, 3, 3, 3, 1};
  EXPECT_EQ(types(p), expected);
}

TEST(Path, BadInputIsRefusedWithoutHarm) {
  const PointF pts[] = {{0, 0}, {1, 1}, {2, 2}};
  const BYTE bad[] = {1, 1, 1};  // no start point
  GraphicsPath p(pts, bad, 3);
  EXPECT_EQ(p.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(p.GetPointCount(), 0);
  GraphicsPath q;
  EXPECT_EQ(q.AddBeziers(pts, 3), InvalidParameter);  // not 3n + 1 points
  EXPECT_EQ(q.AddLines(static_cast<const PointF*>(nullptr), 2), InvalidParameter);
  EXPECT_EQ(q.AddLine(0, 0, std::numeric_limits<REAL>::infinity(), 0), InvalidParameter);
  EXPECT_EQ(q.GetPointCount(), 0);
}

TEST(Region, SetOperationsAndPixels) {
  Region r(RectF(0, 0, 10, 10));
  r.Union(RectF(20, 0, 10, 10));
  r.Exclude(RectF(5, 5, 2, 2));
  EXPECT_TRUE(r.IsVisible(1, 1));
  EXPECT_TRUE(r.IsVisible(25, 5));
  EXPECT_FALSE(r.IsVisible(6, 6));
  EXPECT_FALSE(r.IsVisible(15, 5));
  RectF b;
  r.GetBounds(&b, nullptr);
  EXPECT_EQ(b.X, 0);
  EXPECT_EQ(b.Width, 30);

  Region x(RectF(0, 0, 10, 10));
  x.Xor(RectF(5, 0, 10, 10));
  EXPECT_FALSE(x.IsVisible(7, 5));
  EXPECT_TRUE(x.IsVisible(12, 5));

  Region c(RectF(0, 0, 10, 10));
  c.Complement(RectF(0, 0, 20, 10));  // the new rectangle minus this region
  EXPECT_FALSE(c.IsVisible(5, 5));
  EXPECT_TRUE(c.IsVisible(15, 5));

  Region inf;
  EXPECT_TRUE(inf.IsInfinite(nullptr));
  EXPECT_EQ(inf.GetHRGN(nullptr), nullptr);
  Region empty(RectF(0, 0, 10, 10));
  empty.Intersect(RectF(20, 20, 5, 5));
  EXPECT_TRUE(empty.IsEmpty(nullptr));

  // A GDI region of the same pixels, and back.
  HRGN h = r.GetHRGN(nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(PtInRegion(h, 25, 5));
  EXPECT_FALSE(PtInRegion(h, 6, 6));
  Region back(h);
  EXPECT_TRUE(back.Equals(&r, nullptr));
  DeleteObject(h);
}
