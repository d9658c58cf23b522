// Matrices: element order, prepend and append composition, rotation
// direction, inversion, and the graphics' world transform built the same way.

#include "gdiplus_fixture.h"

using namespace gp_test;

namespace {

PointF map(const Matrix& m, PointF p) {
  m.TransformPoints(&p, 1);
  return p;
}

void expect_point(PointF p, REAL x, REAL y) {
  EXPECT_NEAR(p.X, x, 1e-4) << "x";
  EXPECT_NEAR(p.Y, y, 1e-4) << "y";
}

}  // namespace

TEST(Matrix, PrependAppliesTheNewOperationFirst) {
  Matrix pre;
  pre.Translate(10, 0);
  pre.Scale(2, 2);  // prepend: points are scaled, then translated
  expect_point(map(pre, PointF(1, 1)), 12, 2);

  Matrix app;
  app.Translate(10, 0);
  app.Scale(2, 2, MatrixOrderAppend);  // translated, then scaled
  expect_point(map(app, PointF(1, 1)), 22, 2);

  REAL e[6];
  pre.GetElements(e);
  EXPECT_FLOAT_EQ(e[0], 2);
  EXPECT_FLOAT_EQ(e[3], 2);
  EXPECT_FLOAT_EQ(e[4], 10);
  EXPECT_FLOAT_EQ(e[5], 0);
}

TEST(Matrix, RotationTurnsClockwiseOnScreenAndQuarterTurnsStayExact) {
  Matrix m;
  m.Rotate(90);
  const PointF p = map(m, PointF(10, 0));
  EXPECT_EQ(p.X, 0);  // no rounding residue
  EXPECT_EQ(p.Y, 10);  // +x turns to +y: clockwise with y down

  Matrix at;
  at.RotateAt(180, PointF(5, 5));
  expect_point(map(at, PointF(0, 0)), 10, 10);

  Matrix sh;
  sh.Shear(1, 0);
  expect_point(map(sh, PointF(0, 3)), 3, 3);
}

TEST(Matrix, InvertUndoesAndRefusesSingularMatrices) {
  Matrix m(2, 1, 0.5f, 3, 7, -4);
  Matrix inv(2, 1, 0.5f, 3, 7, -4);
  ASSERT_EQ(inv.Invert(), Ok);
  expect_point(map(inv, map(m, PointF(3, -2))), 3, -2);

  Matrix flat(1, 2, 2, 4, 0, 0);
  EXPECT_FALSE(flat.IsInvertible());
  EXPECT_EQ(flat.Invert(), InvalidParameter);
  Matrix unchanged(1, 2, 2, 4, 0, 0);
  EXPECT_TRUE(flat.Equals(&unchanged));
}

TEST(Matrix, RectToParallelogram) {
  const PointF dst[3] = {{100, 100}, {200, 100}, {100, 150}};
  Matrix m(RectF(0, 0, 10, 5), dst);
  expect_point(map(m, PointF(10, 5)), 200, 150);
  expect_point(map(m, PointF(5, 0)), 150, 100);
}

TEST(Matrix, IntegerPointsRoundHalvesToEven) {
  Matrix m;
  m.Scale(0.5f, 0.5f);
  Point p(5, -3);
  m.TransformPoints(&p, 1);
  EXPECT_EQ(p.X, 2);   // 2.5: halves go to even
  EXPECT_EQ(p.Y, -2);  // -1.5
}

// The drawing window's transform: a scroll offset prepended to a scale.
TEST(GraphicsTransform, ComposesLikeMatrices) {
  auto b = canvas(4, 4);
  Graphics g(b.get());
  g.ScaleTransform(2, 3);
  g.TranslateTransform(-5, 1);  // prepend: in the scaled space
  Matrix m;
  g.GetTransform(&m);
  expect_point(map(m, PointF(5, 0)), 0, 3);
  g.TranslateTransform(1, 1, MatrixOrderAppend);
  g.GetTransform(&m);
  expect_point(map(m, PointF(5, 0)), 1, 4);

  PointF p(5, 0);
  g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
  expect_point(p, 1, 4);
  g.ResetTransform();
  g.GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
}
