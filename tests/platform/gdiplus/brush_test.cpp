// Brush behaviour the golden scenes cannot pin down exactly: hatch
// anchoring, gradient end colours, wrapping, blends and their validation,
// path gradient centre and boundary, texture placement with prepend
// transforms, pens made from brushes.

#include "gdiplus_fixture.h"

using namespace gp_test;

namespace {

// Whole-pixel fills: pixel (x, y) covers [x, x + 1) x [y, y + 1).
std::unique_ptr<Bitmap> fill(const Brush& brush, int w, int h, void (*setup)(Graphics&) = nullptr) {
  auto b = canvas(w, h);
  Graphics g(b.get());
  g.SetPixelOffsetMode(PixelOffsetModeHalf);
  if (setup) setup(g);
  g.FillRectangle(&brush, 0.0f, 0.0f, REAL(w), REAL(h));
  return b;
}

bool near(ARGB a, ARGB b, int tol = 4) { return channel_diff(a, b) <= tol; }

}  // namespace

TEST(Brushes, HatchesFollowTheRenderingOriginNotTheTransform) {
  HatchBrush h(HatchStyleVertical, Color(kBlack), Color(kWhite));
  auto b = fill(h, 24, 4);
  for (int x = 0; x < 24; ++x) EXPECT_EQ(at(*b, x, 2) == kBlack, x % 8 == 0) << x;
  b = fill(h, 24, 4, [](Graphics& g) {
    g.SetRenderingOrigin(3, 0);
    g.ScaleTransform(0.5f, 1);  // fills a half-size rectangle, same period
  });
  for (int x = 0; x < 12; ++x) EXPECT_EQ(at(*b, x, 2) == kBlack, x % 8 == 3) << x;
  HatchBrush bad(HatchStyle(99), Color(kBlack));
  EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(bad.GetHatchStyle(), HatchStyleHorizontal);
  Color back;
  bad.GetBackgroundColor(&back);
  EXPECT_EQ(back.GetValue(), kBlack);  // the default background
}

TEST(Brushes, LinearGradientEndsRepeatAndBlend) {
  LinearGradientBrush lg(PointF(0, 0), PointF(100, 0), Color(kRed), Color(kBlue));
  auto b = fill(lg, 200, 2);
  EXPECT_TRUE(near(at(*b, 0, 0), kRed, 6));
  EXPECT_TRUE(near(at(*b, 99, 0), kBlue, 6));
  EXPECT_TRUE(near(at(*b, 50, 0), 0xFF7F0080, 4));
  EXPECT_TRUE(near(at(*b, 100, 0), kRed, 6));  // WrapModeTile starts again

  ASSERT_EQ(lg.SetWrapMode(WrapModeTileFlipX), Ok);
  b = fill(lg, 200, 2);
  EXPECT_TRUE(near(at(*b, 199, 0), kRed, 6));  // mirrored back
  EXPECT_EQ(lg.SetWrapMode(WrapModeClamp), InvalidParameter);
  EXPECT_EQ(lg.GetWrapMode(), WrapModeTileFlipX);

  // A blend peaking in the middle; then preset colours replace it.
  lg.SetWrapMode(WrapModeTile);
  const REAL factors[] = {0, 1, 0};
  const REAL positions[] = {0, 0.5f, 1};
  ASSERT_EQ(lg.SetBlend(factors, positions, 3), Ok);
  b = fill(lg, 100, 2);
  EXPECT_TRUE(near(at(*b, 50, 0), kBlue, 6));
  EXPECT_TRUE(near(at(*b, 99, 0), kRed, 12));
  const Color preset[] = {Color(kBlack), Color(0xFF00FF00), Color(kWhite)};
  ASSERT_EQ(lg.SetInterpolationColors(preset, positions, 3), Ok);
  b = fill(lg, 100, 2);
  EXPECT_TRUE(near(at(*b, 50, 0), 0xFF00FF00, 6));
  EXPECT_EQ(lg.GetBlendCount(), 0);

  // Refused tables leave the brush as it was.
  const REAL not_from_zero[] = {0.2f, 1};
  EXPECT_EQ(lg.SetInterpolationColors(preset, not_from_zero, 2), InvalidParameter);
  const REAL one[] = {1};
  EXPECT_EQ(lg.SetInterpolationColors(preset, one, 1), InvalidParameter);
  EXPECT_EQ(lg.GetInterpolationColorCount(), 3);
}

TEST(Brushes, LinearGradientGeometryAndTransform) {
  // Angle 90 across a rectangle: top to bottom.
  LinearGradientBrush v(RectF(0, 0, 40, 100), Color(kRed), Color(kBlue), 90.0f);
  auto b = fill(v, 40, 100);
  EXPECT_TRUE(near(at(*b, 20, 0), kRed, 6));
  EXPECT_TRUE(near(at(*b, 20, 99), kBlue, 6));
  EXPECT_EQ(at(*b, 0, 40), at(*b, 39, 40));  // constant along each row
  // The brush transform stretches the gradient (prepend: applied to it first).
  LinearGradientBrush h(PointF(0, 0), PointF(50, 0), Color(kRed), Color(kBlue));
  h.ScaleTransform(2, 1);
  b = fill(h, 100, 2);
  EXPECT_TRUE(near(at(*b, 99, 0), kBlue, 6));
  EXPECT_TRUE(near(at(*b, 50, 0), 0xFF7F0080, 4));
}

TEST(Brushes, PathGradientCentreBoundaryAndOutside) {
  const PointF square[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  PathGradientBrush p(square, 4);
  Color c;
  p.GetCenterColor(&c);
  EXPECT_EQ(c.GetValue(), kBlack);  // documented defaults
  PointF centre;
  p.GetCenterPoint(&centre);
  EXPECT_FLOAT_EQ(centre.X, 50);
  EXPECT_FLOAT_EQ(centre.Y, 50);
  p.SetCenterColor(Color(kRed));
  Color blue(kBlue);
  INT n = 1;
  ASSERT_EQ(p.SetSurroundColors(&blue, &n), Ok);
  auto b = fill(p, 100, 100);
  EXPECT_TRUE(near(at(*b, 50, 50), kRed, 8));
  EXPECT_TRUE(near(at(*b, 11, 50), kBlue, 20));
  EXPECT_EQ(at(*b, 5, 50), kWhite);  // nothing outside the boundary
  EXPECT_EQ(at(*b, 95, 95), kWhite);

  // A moved centre; focus scales flatten the middle.
  p.SetCenterPoint(PointF(30, 50));
  b = fill(p, 100, 100);
  EXPECT_TRUE(near(at(*b, 30, 50), kRed, 8));
  p.SetCenterPoint(PointF(50, 50));
  p.SetFocusScales(0.5f, 0.5f);
  b = fill(p, 100, 100);
  EXPECT_TRUE(near(at(*b, 35, 50), kRed, 8));
  EXPECT_TRUE(near(at(*b, 64, 64), kRed, 8));

  Color many[5] = {Color(kRed), Color(kRed), Color(kRed), Color(kRed), Color(kRed)};
  INT five = 5;
  EXPECT_EQ(p.SetSurroundColors(many, &five), InvalidParameter);
  PathGradientBrush tiny(square, 1);
  EXPECT_NE(tiny.GetLastStatus(), Ok);
}

TEST(Brushes, TexturesTileFlipClampAndTransformInPrependOrder) {
  Bitmap img(4, 4, PixelFormat32bppARGB);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) img.SetPixel(x, y, Color(0xFF000000 | ARGB(x * 60) << 16 | ARGB(y * 60)));
  auto pixel = [&](int x, int y) { return at(img, x, y); };

  TextureBrush tile(&img, WrapModeTile);
  auto b = fill(tile, 12, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(at(*b, x, y), pixel(x % 4, y % 4)) << x << "," << y;

  TextureBrush flip(&img, WrapModeTileFlipX);
  b = fill(flip, 8, 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(at(*b, 4 + x, 1), pixel(3 - x, 1)) << x;

  TextureBrush clamp(&img, WrapModeClamp);
  b = fill(clamp, 8, 8);
  EXPECT_EQ(at(*b, 2, 2), pixel(2, 2));
  EXPECT_EQ(at(*b, 6, 2), kWhite);

  // Translate then scale, both prepended: the scale acts first, so image
  // pixel i lands at 2 + 2i.
  TextureBrush moved(&img, WrapModeTile);
  moved.TranslateTransform(2, 0);
  moved.ScaleTransform(2, 1);
  b = fill(moved, 10, 4, [](Graphics& g) { g.SetInterpolationMode(InterpolationModeNearestNeighbor); });
  EXPECT_EQ(at(*b, 2, 1), pixel(0, 1));
  EXPECT_EQ(at(*b, 5, 1), pixel(1, 1));
  EXPECT_EQ(at(*b, 9, 1), pixel(3, 1));

  // A part of the image only.
  TextureBrush part(&img, WrapModeTile, RectF(2, 2, 2, 2));
  b = fill(part, 4, 4);
  EXPECT_EQ(at(*b, 0, 0), pixel(2, 2));
  EXPECT_EQ(at(*b, 3, 3), pixel(3, 3));
  TextureBrush outside(&img, WrapModeTile, RectF(3, 3, 4, 4));
  EXPECT_EQ(outside.GetLastStatus(), InvalidParameter);
  std::unique_ptr<Image> copy(tile.GetImage());
  EXPECT_EQ(copy->GetWidth(), 4u);
}

TEST(Brushes, PensTakeTheirBrushAlong) {
  HatchBrush h(HatchStyleCross, Color(kBlack));
  Pen p(&h, 3);
  EXPECT_EQ(p.GetPenType(), PenTypeHatchFill);
  Color c;
  EXPECT_EQ(p.GetColor(&c), WrongState);
  std::unique_ptr<Brush> back(p.GetBrush());
  EXPECT_EQ(back->GetType(), BrushTypeHatchFill);
  p.SetColor(Color(kRed));
  EXPECT_EQ(p.GetPenType(), PenTypeSolidColor);
  ASSERT_EQ(p.GetColor(&c), Ok);
  EXPECT_EQ(c.GetValue(), kRed);
  std::unique_ptr<Pen> clone(p.Clone());
  clone->SetWidth(9);
  EXPECT_EQ(p.GetWidth(), 3);
  p.SetMiterLimit(0.2f);
  EXPECT_EQ(p.GetMiterLimit(), 1);
}
