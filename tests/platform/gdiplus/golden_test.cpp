// Golden scenes: caps, joins, dash styles, every brush kind and both fill
// modes, each drawn by one small function and compared with its PNG in
// tests/data/platform within 8 levels per channel on at most 2 % of the
// pixels: cairo's antialiasing of edges may differ by a few levels between
// versions, while a wrong cap, join, dash or fill rule moves whole pixels by
// far more, and a wrong brush colours far more than 2 % of a scene.

#include <cmath>  // star points

#include "gdiplus_fixture.h"

using namespace gp_test;

namespace {

std::unique_ptr<Graphics> smooth(Bitmap& b) {
  auto g = std::make_unique<Graphics>(&b);
  g->SetSmoothingMode(SmoothingModeAntiAlias);
  return g;
}

// Thick lines with every cap at both ends; the thin red line marks the
// geometric segment.
void draw_caps(Bitmap& b) {
  auto g = smooth(b);
  const LineCap caps[] = {LineCapFlat,          LineCapSquare,       LineCapRound,        LineCapTriangle,
                          LineCapSquareAnchor,  LineCapRoundAnchor,  LineCapDiamondAnchor, LineCapArrowAnchor};
  Pen marker(Color(kRed), 1);
  for (int i = 0; i < 8; ++i) {
    Pen p(Color(0xFF203080), i < 4 ? 14.0f : 6.0f);
    p.SetStartCap(caps[i]);
    p.SetEndCap(caps[i]);
    const REAL y = 20.0f + 28.0f * i;
    g->DrawLine(&p, 40.0f, y, 160.0f, y + (i % 2 ? 10.0f : 0.0f));
    g->DrawLine(&marker, 40.0f, y, 160.0f, y + (i % 2 ? 10.0f : 0.0f));
  }
}

// A zig-zag with each join, and a sharp turn past the miter limit where
// Miter cuts the point square and MiterClipped bevels it.
void draw_joins(Bitmap& b) {
  auto g = smooth(b);
  const LineJoin joins[] = {LineJoinMiter, LineJoinBevel, LineJoinRound, LineJoinMiterClipped};
  for (int i = 0; i < 4; ++i) {
    Pen p(Color(0xFF106010), 12);
    p.SetLineJoin(joins[i]);
    const REAL x = 20.0f + 60.0f * i;
    const PointF zig[] = {{x, 130}, {x + 20, 40}, {x + 40, 130}};
    g->DrawLines(&p, zig, 3);
    Pen sharp(Color(0xFF801010), 8);
    sharp.SetLineJoin(joins[i]);
    sharp.SetMiterLimit(3);
    const PointF spike[] = {{x + 2, 230}, {x + 20, 160}, {x + 38, 230}};
    g->DrawLines(&sharp, spike, 3);
    Pen closed(Color(0xFF202020), 6);
    closed.SetLineJoin(joins[i]);
    g->DrawRectangle(&closed, x + 4, 250.0f, 32.0f, 24.0f);
  }
}

// Dash styles 1-4 at three widths (patterns scale with the width), round
// dash caps, a custom pattern and an offset.
void draw_dashes(Bitmap& b) {
  auto g = smooth(b);
  const REAL widths[] = {1, 3, 6};
  int row = 0;
  for (REAL w : widths)
    for (int style = 0; style <= 4; ++style) {
      Pen p(Color(kBlack), w);
      p.SetDashStyle(DashStyle(style));
      const REAL y = 10.0f + 16.0f * row++;
      g->DrawLine(&p, 10.0f, y, 250.0f, y);
    }
  Pen round(Color(0xFF0040C0), 6);
  round.SetDashStyle(DashStyleDash);
  round.SetDashCap(DashCapRound);
  g->DrawLine(&round, 10.0f, 260.0f, 250.0f, 260.0f);
  Pen custom(Color(0xFFC04000), 4);
  const REAL pattern[] = {5, 1, 1, 1, 1, 3};
  custom.SetDashPattern(pattern, 6);
  custom.SetDashOffset(2);
  g->DrawLine(&custom, 10.0f, 276.0f, 250.0f, 276.0f);
  Pen around(Color(0xFF008060), 3);
  around.SetDashStyle(DashStyleDashDot);
  g->DrawEllipse(&around, 60.0f, 282.0f, 140.0f, 14.0f);
}

std::unique_ptr<Bitmap> checker(int n, ARGB a, ARGB c) {
  auto t = std::make_unique<Bitmap>(n, n, PixelFormat32bppARGB);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) t->SetPixel(x, y, Color(((x < n / 2) != (y < n / 2)) ? a : c));
  t->SetPixel(0, 0, Color(kRed));  // shows orientation and flips
  return t;
}

void draw_solid_and_hatch(Bitmap& b) {
  auto g = smooth(b);
  // Stripes under a translucent solid fill show its alpha.
  SolidBrush stripe(Color(0xFF000000));
  for (int x = 0; x < 100; x += 10) g->FillRectangle(&stripe, REAL(x), 0.0f, 5.0f, 60.0f);
  SolidBrush half(Color(128, 255, 0, 0));
  g->FillEllipse(&half, 10.0f, 5.0f, 80.0f, 50.0f);
  // Hatches are anchored to device pixels, so whole-pixel squares show their patterns.
  g->SetSmoothingMode(SmoothingModeNone);
  for (int s = 0; s < HatchStyleTotal; ++s) {
    HatchBrush h(HatchStyle(s), Color(0xFF000080), Color(0xFFFFFFE0));
    g->FillRectangle(&h, REAL(110 + (s % 9) * 16), REAL(4 + (s / 9) * 16), 14.0f, 14.0f);
  }
  HatchBrush cross(HatchStyleDiagonalCross, Color(0xFF800000));  // default background: opaque black
  g->FillRectangle(&cross, 10.0f, 70.0f, 80.0f, 20.0f);
}

void draw_texture(Bitmap& b) {
  auto g = smooth(b);
  auto tile = checker(8, 0xFF4060A0, 0xFFE0E0F0);
  const WrapMode modes[] = {WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipY, WrapModeTileFlipXY, WrapModeClamp};
  for (int i = 0; i < 5; ++i) {
    TextureBrush t(tile.get(), modes[i]);
    t.TranslateTransform(REAL(5 + 52 * i), 5.0f);  // tiles start at the square's corner
    g->FillRectangle(&t, REAL(5 + 52 * i), 5.0f, 48.0f, 48.0f);
  }
  // Prepend order: the scale applies before the rotation and translation set earlier.
  TextureBrush t(tile.get(), WrapModeTile);
  t.TranslateTransform(150, 100);
  t.RotateTransform(30);
  t.ScaleTransform(2, 2);
  g->FillEllipse(&t, 90.0f, 60.0f, 120.0f, 80.0f);
  // A texture pen.
  Pen p(&t, 10);
  g->DrawLine(&p, 10.0f, 130.0f, 80.0f, 70.0f);
}

void draw_linear(Bitmap& b) {
  auto g = smooth(b);
  LinearGradientBrush two(PointF(10, 0), PointF(60, 0), Color(0xFFFF0000), Color(0xFF0000FF));
  g->FillRectangle(&two, 10.0f, 5.0f, 240.0f, 25.0f);  // tiles every 50 pixels
  LinearGradientBrush flip(PointF(10, 0), PointF(60, 0), Color(0xFFFF0000), Color(0xFF0000FF));
  flip.SetWrapMode(WrapModeTileFlipX);
  g->FillRectangle(&flip, 10.0f, 35.0f, 240.0f, 25.0f);
  LinearGradientBrush preset(PointF(10, 65), PointF(10, 125), Color(kBlack), Color(kWhite));
  const Color colours[] = {Color(0xFFFFFF00), Color(0xFF00C000), Color(0x8000C0C0), Color(0xFF800080)};
  const REAL positions[] = {0, 0.3f, 0.7f, 1};
  preset.SetInterpolationColors(colours, positions, 4);
  g->FillRectangle(&preset, 10.0f, 65.0f, 70.0f, 60.0f);
  LinearGradientBrush diag(RectF(90, 65, 80, 60), Color(0xFF000000), Color(0xFFFFC000), LinearGradientModeForwardDiagonal);
  g->FillRectangle(&diag, 90.0f, 65.0f, 80.0f, 60.0f);
  LinearGradientBrush bell(RectF(180, 65, 70, 60), Color(0xFF004000), Color(0xFF80FF80), 0.0f);
  bell.SetBlendBellShape(0.5f);
  g->FillEllipse(&bell, 180.0f, 65.0f, 70.0f, 60.0f);
}

void draw_path_gradient(Bitmap& b) {
  auto g = smooth(b);
  const PointF tri[] = {{60, 10}, {110, 100}, {10, 100}};
  PathGradientBrush p(tri, 3);
  p.SetCenterColor(Color(kWhite));
  Color surround[] = {Color(kRed), Color(0xFF00C000), Color(kBlue)};
  INT n = 3;
  p.SetSurroundColors(surround, &n);
  g->FillRectangle(&p, 0.0f, 0.0f, 120.0f, 110.0f);  // nothing outside the triangle

  GraphicsPath ellipse;
  ellipse.AddEllipse(130.0f, 10.0f, 120.0f, 90.0f);
  PathGradientBrush e(&ellipse);
  e.SetCenterPoint(PointF(160, 40));
  const Color colours[] = {Color(0xFF000080), Color(0xFF00FFFF), Color(0xFFFFFF00)};
  const REAL positions[] = {0, 0.6f, 1};
  e.SetInterpolationColors(colours, positions, 3);
  g->FillEllipse(&e, 130.0f, 10.0f, 120.0f, 90.0f);

  const PointF square[] = {{10, 120}, {110, 120}, {110, 200}, {10, 200}};
  PathGradientBrush f(square, 4);
  f.SetCenterColor(Color(0xFFFF8000));
  Color edge(0xFF400000);
  INT one = 1;
  f.SetSurroundColors(&edge, &one);
  f.SetFocusScales(0.5f, 0.3f);
  g->FillRectangle(&f, 10.0f, 120.0f, 100.0f, 80.0f);

  const PointF small[] = {{0, 0}, {20, 0}, {10, 20}};
  PathGradientBrush tiles(small, 3, WrapModeTile);
  tiles.SetCenterColor(Color(kWhite));
  Color blue(kBlue);
  tiles.SetSurroundColors(&blue, &one);
  g->FillRectangle(&tiles, 130.0f, 120.0f, 120.0f, 80.0f);
}

// A five-pointed star and two same-direction squares: Alternate leaves the
// centre and the inner square empty, Winding fills them.
void draw_fill_modes(Bitmap& b) {
  auto g = smooth(b);
  for (int mode = 0; mode < 2; ++mode) {
    const REAL ox = 10.0f + 130.0f * mode;
    PointF star[5];
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + i * 4 * M_PI / 5;
      star[i] = PointF(REAL(ox + 55 + 50 * std::cos(a)), REAL(60 + 50 * std::sin(a)));
    }
    SolidBrush brush(Color(0xFF3050A0));
    g->FillPolygon(&brush, star, 5, FillMode(mode));
    GraphicsPath squares{FillMode(mode)};
    squares.AddRectangle(RectF(ox + 10, 120, 100, 80));
    squares.AddRectangle(RectF(ox + 35, 140, 50, 40));
    g->FillPath(&brush, &squares);
  }
}

// Curves and pies: arcs, pies, cardinal splines (open, closed, tension 0),
// Béziers, and a region filled with whole pixels.
void draw_shapes(Bitmap& b) {
  auto g = smooth(b);
  Pen p(Color(0xFF600060), 3);
  g->DrawArc(&p, 10.0f, 10.0f, 80.0f, 50.0f, 30.0f, 240.0f);
  SolidBrush teal{Color(0xFF008080)};
  g->FillPie(&teal, 100.0f, 10.0f, 70.0f, 50.0f, -45.0f, 270.0f);
  g->DrawPie(&p, 180.0f, 10.0f, 70.0f, 50.0f, 200.0f, -100.0f);
  const PointF wave[] = {{10, 110}, {50, 75}, {90, 110}, {130, 75}, {170, 110}};
  g->DrawCurve(&p, wave, 5);
  Pen thin(Color(0xFF808080), 1);
  g->DrawCurve(&thin, wave, 5, 0.0f);
  const PointF blob[] = {{190, 80}, {250, 90}, {230, 130}, {195, 120}};
  SolidBrush orange{Color(0xFFFF9020)};
  g->FillClosedCurve(&orange, blob, 4);
  g->DrawClosedCurve(&p, blob, 4, 1.0f);
  Pen blue(Color(kBlue), 2);
  const PointF bz[] = {{10, 140}, {40, 120}, {70, 180}, {100, 140}, {120, 120}, {140, 180}, {160, 140}};
  g->DrawBeziers(&blue, bz, 7);
  Region r(RectF(170, 140, 80, 40));
  GraphicsPath hole;
  hole.AddEllipse(185.0f, 145.0f, 50.0f, 30.0f);
  r.Exclude(&hole);
  SolidBrush green{Color(0xFF20A020)};
  g->FillRegion(&green, &r);
}

struct Scene {
  const char* name;
  int w, h;
  void (*draw)(Bitmap&);
};

const Scene kScenes[] = {
    {"caps", 200, 240, draw_caps},
    {"joins", 260, 290, draw_joins},
    {"dashes", 260, 300, draw_dashes},
    {"solid_hatch", 260, 100, draw_solid_and_hatch},
    {"texture", 260, 150, draw_texture},
    {"linear_gradient", 260, 130, draw_linear},
    {"path_gradient", 260, 210, draw_path_gradient},
    {"fill_modes", 260, 210, draw_fill_modes},
    {"shapes", 260, 190, draw_shapes},
};

class Golden : public ::testing::TestWithParam<Scene> {};

}  // namespace

TEST_P(Golden, MatchesItsImage) {
  const Scene& s = GetParam();
  auto b = canvas(s.w, s.h);
  s.draw(*b);
  expect_golden(*b, s.name, test_support::antialiased(8, 2, s.w, s.h));
}

INSTANTIATE_TEST_SUITE_P(Scenes, Golden, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& i) { return std::string(i.param.name); });
