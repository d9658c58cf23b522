// Stroke geometry, measured on whole pixels (no antialiasing, pixel centres
// on whole coordinates): cap extents, joins and the miter limit, dash
// patterns scaled by the width, thin pens, pen and world transforms, inset
// alignment, degenerate lines.

#include "gdiplus_fixture.h"
#include "platform/gdiplus/gdiplus_p.h"  // the stroker

#include <algorithm>   // copy_n
#include <cmath>       // cos, sin
#include <functional>  // targets' rows
#include <thread>      // a thread that has kept nothing
#include <limits>   // NaN
#include <utility>  // pair
#include <vector>   // runs

#include "platform/base/surface.h"  // a DC's pixel words

using namespace gp_test;

namespace {

// Ink runs (start, length) along row y.
std::vector<std::pair<int, int>> runs(Bitmap& b, int y) {
  std::vector<std::pair<int, int>> out;
  for (int x = 0; x < int(b.GetWidth()); ++x) {
    if (at(b, x, y) == kWhite) continue;
    if (!out.empty() && out.back().first + out.back().second == x)
      ++out.back().second;
    else
      out.emplace_back(x, 1);
  }
  return out;
}

std::unique_ptr<Bitmap> line(const Pen& pen, PointF a, PointF b, int w = 64, int h = 24) {
  auto bmp = canvas(w, h);
  Graphics g(bmp.get());
  g.DrawLine(&pen, a, b);
  return bmp;
}

}  // namespace

TEST(Stroke, CapsExtendAsDocumented) {
  struct Case {
    LineCap cap;
    int x0, x1;           // ink columns [x0, x1)
    bool corner_painted;  // the outer corner of the end, (x1 - 1, top row)
  };
  // Width 6 from x = 20 to 40 on y = 10.25 (off the pixel centres, so no
  // edge runs through one): rows 8..13.
  const Case cases[] = {
      {LineCapFlat, 20, 40, true},        {LineCapSquare, 17, 43, true},       {LineCapRound, 18, 43, false},
      {LineCapTriangle, 18, 43, false},   {LineCapNoAnchor, 20, 40, true},     {LineCapSquareAnchor, 14, 46, true},
      {LineCapRoundAnchor, 15, 46, false}, {LineCapDiamondAnchor, 15, 46, false},
  };
  for (const Case& c : cases) {
    Pen p(Color(kBlack), 6);
    p.SetStartCap(c.cap);
    p.SetEndCap(c.cap);
    auto b = line(p, PointF(20, 10.25f), PointF(40, 10.25f), 64, 24);
    const Rect box = ink_box(*b, kWhite);
    EXPECT_EQ(box.X, c.x0) << c.cap;
    EXPECT_EQ(box.GetRight(), c.x1) << c.cap;
    if (c.cap < LineCapNoAnchor) {
      EXPECT_EQ(box.Y, 8) << c.cap;
      EXPECT_EQ(box.GetBottom(), 14) << c.cap;
      EXPECT_EQ(at(*b, c.x1 - 1, 8) != kWhite, c.corner_painted) << c.cap;
    }
  }
  // The triangle's point is on the line's axis.
  Pen tri(Color(kBlack), 6);
  tri.SetEndCap(LineCapTriangle);
  auto b = line(tri, PointF(20, 10.25f), PointF(40, 10.25f));
  EXPECT_NE(at(*b, 42, 10), kWhite);
  EXPECT_EQ(at(*b, 42, 8), kWhite);
  // The arrow anchor points away from the line, its tip on the end point;
  // its head is wider than the line (rows 9 and 12 hold only the head).
  Pen arrow(Color(kBlack), 2);
  arrow.SetEndCap(LineCapArrowAnchor);
  b = line(arrow, PointF(10, 10.25f), PointF(40, 10.25f));
  EXPECT_EQ(ink_box(*b, kWhite).GetRight(), 40);
  EXPECT_EQ(runs(*b, 9), (std::vector<std::pair<int, int>>{{36, 2}}));
}

TEST(Stroke, JoinsAndTheMiterLimit) {
  // A turn at (30, 12) with half-angle ~33.7 degrees: miter length ratio 1.8.
  auto draw = [](LineJoin join, REAL limit) {
    auto b = canvas(60, 50);
    Graphics g(b.get());
    Pen p(Color(kBlack), 8);
    p.SetLineJoin(join);
    p.SetMiterLimit(limit);
    const PointF pts[] = {{10, 42}, {30, 12}, {50, 42}};
    g.DrawLines(&p, pts, 3);
    return b;
  };
  const int miter_top = ink_box(*draw(LineJoinMiter, 10), kWhite).Y;
  const int bevel_top = ink_box(*draw(LineJoinBevel, 10), kWhite).Y;
  const int round_top = ink_box(*draw(LineJoinRound, 10), kWhite).Y;
  EXPECT_EQ(miter_top, 5);  // tip at 12 - 4 x 1.8 = 4.8
  EXPECT_LT(miter_top, round_top);
  EXPECT_LT(round_top, bevel_top);
  EXPECT_EQ(ink_box(*draw(LineJoinMiterClipped, 10), kWhite).Y, miter_top);

  // Limit 1.5 < 1.8: MiterClipped bevels, Miter cuts the point at 1.5 x 4 = 6 above the joint.
  EXPECT_EQ(picture(*draw(LineJoinMiterClipped, 1.5f), kWhite), picture(*draw(LineJoinBevel, 10), kWhite));
  auto cut = draw(LineJoinMiter, 1.5f);
  EXPECT_EQ(ink_box(*cut, kWhite).Y, 6);
  EXPECT_EQ(bevel_top, 10);
}

TEST(Stroke, DashPatternsScaleWithTheWidth) {
  struct Case {
    DashStyle style;
    REAL width;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {DashStyleDash, 2, {{0, 6}, {8, 6}, {16, 6}, {24, 6}, {32, 6}, {40, 6}, {48, 6}, {56, 6}}},
      {DashStyleDash, 4, {{0, 12}, {16, 12}, {32, 12}, {48, 12}}},
      {DashStyleDot, 4, {{0, 4}, {8, 4}, {16, 4}, {24, 4}, {32, 4}, {40, 4}, {48, 4}, {56, 4}}},
      {DashStyleDashDot, 2, {{0, 6}, {8, 2}, {12, 6}, {20, 2}, {24, 6}, {32, 2}, {36, 6}, {44, 2}, {48, 6}, {56, 2}, {60, 4}}},
      {DashStyleDashDotDot, 2, {{0, 6}, {8, 2}, {12, 2}, {16, 6}, {24, 2}, {28, 2}, {32, 6}, {40, 2}, {44, 2}, {48, 6}, {56, 2}, {60, 2}}},
  };
  for (const Case& c : cases) {
    Pen p(Color(kBlack), c.width);
    p.SetDashStyle(c.style);
    auto b = line(p, PointF(0, 10), PointF(64, 10));
    EXPECT_EQ(runs(*b, 10), c.expected) << c.style << " width " << c.width;
  }
  // Custom pattern and offset, in multiples of the width.
  Pen custom(Color(kBlack), 2);
  const REAL pattern[] = {2, 1};
  custom.SetDashPattern(pattern, 2);
  custom.SetDashOffset(1);
  EXPECT_EQ(custom.GetDashStyle(), DashStyleCustom);
  auto b = line(custom, PointF(0, 10), PointF(20, 10), 20);
  const std::vector<std::pair<int, int>> expected = {{0, 2}, {4, 4}, {10, 4}, {16, 4}};
  EXPECT_EQ(runs(*b, 10), expected);
  const REAL bad[] = {1, 0};
  EXPECT_EQ(custom.SetDashPattern(bad, 2), InvalidParameter);
}

TEST(Stroke, RoundDashCapsStayWithinTheirDashes) {
  Pen p(Color(kBlack), 4);
  p.SetDashStyle(DashStyleDot);
  p.SetDashCap(DashCapRound);
  auto b = line(p, PointF(0, 10), PointF(64, 10));
  const auto r = runs(*b, 10);
  ASSERT_GE(r.size(), 7u);
  for (std::size_t i = 1; i + 1 < r.size(); ++i) {
    EXPECT_EQ(r[i].first, 8 * int(i)) << i;  // round dots where the dots were
    EXPECT_EQ(r[i].second, 4) << i;
  }
  EXPECT_EQ(runs(*b, 8).size(), r.size());  // and round: narrower off the axis
  EXPECT_LT(runs(*b, 8)[1].second, 4);
}

TEST(Stroke, ThinPensPaintOnePixelAndTransformsShapeTheNib) {
  for (REAL w : {0.0f, 0.2f, 1.0f}) {
    Pen p(Color(kBlack), w);
    auto b = line(p, PointF(2, 10), PointF(60, 10));
    EXPECT_EQ(ink_box(*b, kWhite).Height, 1) << w;
  }
  // World transform: the width scales with it.
  {
    auto b = canvas(64, 40);
    Graphics g(b.get());
    g.ScaleTransform(3, 1);
    Pen p(Color(kBlack), 2);
    g.DrawLine(&p, 10.0f, 2.0f, 10.0f, 30.0f);  // vertical: 2 x 3 wide
    g.DrawLine(&p, 2.0f, 35.0f, 12.0f, 35.0f);  // horizontal: 2 high
    EXPECT_EQ(runs(*b, 15), (std::vector<std::pair<int, int>>{{27, 6}}));
    EXPECT_EQ(ink_box(*b, kWhite).GetBottom(), 36);
  }
  // A tiny world scale still leaves one device pixel.
  {
    auto b = canvas(64, 24);
    Graphics g(b.get());
    g.ScaleTransform(0.1f, 0.1f);
    Pen p(Color(kBlack), 1);
    g.DrawLine(&p, 20.0f, 100.0f, 600.0f, 100.0f);
    EXPECT_EQ(ink_box(*b, kWhite).Height, 1);
  }
  // The pen's own transform stretches the nib, not the line.
  {
    Pen p(Color(kBlack), 2);
    p.ScaleTransform(1, 4);
    auto b = line(p, PointF(4, 12), PointF(60, 12));
    EXPECT_EQ(ink_box(*b, kWhite).Height, 8);
    auto v = line(p, PointF(20, 2), PointF(20, 22));
    EXPECT_EQ(ink_box(*v, kWhite).Width, 2);
  }
}

TEST(Stroke, InsetAlignmentKeepsClosedFiguresInside) {
  auto draw = [](PenAlignment a) {
    auto b = canvas(40, 40);
    Graphics g(b.get());
    Pen p(Color(kBlack), 6);
    p.SetAlignment(a);
    g.DrawRectangle(&p, 10.0f, 10.0f, 20.0f, 20.0f);
    return b;
  };
  auto centred = draw(PenAlignmentCenter);
  auto inset = draw(PenAlignmentInset);
  const Rect c = ink_box(*centred, kWhite), i = ink_box(*inset, kWhite);
  EXPECT_EQ(c.X, 7);
  EXPECT_EQ(c.Width, 26);
  EXPECT_EQ(i.X, 10);
  EXPECT_EQ(i.Width, 20);
  EXPECT_EQ(runs(*inset, 20), (std::vector<std::pair<int, int>>{{10, 6}, {24, 6}}));
}

TEST(Stroke, DegenerateAndBadLines) {
  Pen flat(Color(kBlack), 6);
  auto b = line(flat, PointF(20, 10), PointF(20, 10));
  EXPECT_EQ(count(*b, kBlack), 0);
  Pen round(Color(kBlack), 6);
  round.SetLineCap(LineCapRound, LineCapRound, DashCapFlat);
  b = line(round, PointF(20.25f, 10.25f), PointF(20.25f, 10.25f));
  EXPECT_EQ(ink_box(*b, kWhite).Width, 6);  // a dot

  auto c = canvas(8, 8);
  Graphics g(c.get());
  const REAL nan = std::numeric_limits<REAL>::quiet_NaN();
  EXPECT_EQ(g.DrawLine(&flat, 0.0f, 0.0f, nan, 1.0f), InvalidParameter);
  EXPECT_EQ(g.DrawLine(nullptr, 0.0f, 0.0f, 1.0f, 1.0f), InvalidParameter);
  EXPECT_EQ(g.DrawLine(&flat, 0.0f, 0.0f, 1e30f, 1e30f), InvalidParameter);
  EXPECT_EQ(g.DrawLines(&flat, static_cast<const PointF*>(nullptr), 3), InvalidParameter);
  EXPECT_EQ(count(*c, kWhite), 64);
}

// Paths of lines only are stroked figure by figure as they are read; a
// curve anywhere sends the whole path through flattening. Both must give
// the same pieces for the same lines: figures left open, closed ones, a
// lone point, repeated points, and a figure begun while one was open.
TEST(Stroke, LinesAloneAndLinesBesideACurveGiveTheSameOutline) {
  auto lines = [](GraphicsPath& p) {
    const PointF open[] = {{10, 10}, {30, 12}, {30, 12}, {45, 40}, {12, 35}};
    p.AddLines(open, 5);
    p.StartFigure();
    const PointF closed[] = {{60, 10}, {90, 20}, {70, 45}, {60, 10.5f}};
    p.AddLines(closed, 4);
    p.CloseFigure();
    p.StartFigure();
    p.AddLine(100.5f, 50.25f, 100.5f, 50.25f);  // a lone point
    const PointF next[] = {{5, 60}, {25, 61}, {40, 80}};
    p.AddLines(next, 3);
  };
  struct Case {
    LineJoin join;
    LineCap cap;
    DashStyle dash;
    REAL width;
  };
  const Case cases[] = {{LineJoinRound, LineCapRound, DashStyleSolid, 3},
                        {LineJoinMiter, LineCapSquare, DashStyleSolid, 5},
                        {LineJoinBevel, LineCapTriangle, DashStyleDash, 2},
                        {LineJoinMiterClipped, LineCapRoundAnchor, DashStyleDot, 0.5f}};
  for (const Case& c : cases) {
    Pen pen(Color(kBlack), c.width);
    pen.SetLineJoin(c.join);
    pen.SetLineCap(c.cap, c.cap, DashCapRound);
    pen.SetDashStyle(c.dash);
    GraphicsPath alone, beside;
    lines(alone);
    lines(beside);
    beside.StartFigure();
    beside.AddBezier(200, 200, 220, 180, 240, 220, 260, 200);  // stroked after the lines
    ASSERT_EQ(alone.Widen(&pen), Ok);
    ASSERT_EQ(beside.Widen(&pen), Ok);
    const INT n = alone.GetPointCount();
    ASSERT_GT(n, 0);
    ASSERT_GT(beside.GetPointCount(), n);
    std::vector<PointF> a(static_cast<std::size_t>(n));
    std::vector<PointF> b(static_cast<std::size_t>(beside.GetPointCount()));
    alone.GetPathPoints(a.data(), n);
    beside.GetPathPoints(b.data(), INT(b.size()));
    for (INT i = 0; i < n; ++i) {
      EXPECT_EQ(a[std::size_t(i)].X, b[std::size_t(i)].X) << c.join << " point " << i;
      EXPECT_EQ(a[std::size_t(i)].Y, b[std::size_t(i)].Y) << c.join << " point " << i;
    }
  }
}

// A polyline's segments and joins are painted as one outline per polyline;
// its winding must be positive exactly where the union of a piece per
// segment and per join is: sampled on a fine grid off the edges, for open
// and closed figures, every join, short segments beside thick pens,
// U-turns, dashes and a mirroring transform.
TEST(Stroke, OneOutlinePerPolylinePaintsTheUnionOfItsPieces) {
  using namespace Gdiplus::detail;
  // Winding number at q of the figures of `path`, each closed.
  auto winding = [](const DevPath& path, Pt q) {
    int w = 0;
    auto edge = [&](Pt a, Pt b) {
      if ((a.y <= q.y) == (b.y <= q.y)) return;
      if (a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y) > q.x) w += b.y > a.y ? 1 : -1;
    };
    std::size_t k = 0, first = 0;
    for (char op : path.ops) {
      if (op == 'M') {
        first = k++;
      } else if (op == 'L') {
        edge(path.pts[k - 1], path.pts[k]);
        ++k;
      } else {
        edge(path.pts[k - 1], path.pts[first]);
      }
    }
    return w;
  };
  struct Case {
    const char* what;
    std::vector<Pt> pts;
    bool closed;
    LineJoin join;
    DashStyle dash;
    double width;
    bool mirrored;
  };
  const std::vector<Pt> zigzag = {{5, 5}, {30, 25}, {10, 28}, {40, 45}, {41, 45.5}, {60, 10}, {20, 12}};
  std::vector<Pt> circle;
  for (int i = 0; i < 40; ++i) circle.push_back({40 + 25 * std::cos(i * 0.157), 40 + 25 * std::sin(i * 0.157)});
  const std::vector<Pt> uturn = {{10, 10}, {50, 10}, {20, 10}, {20, 40}};
  const std::vector<Pt> triangle = {{10, 10}, {70, 20}, {30, 60}};
  const Case cases[] = {
      {"open zigzag, round", zigzag, false, LineJoinRound, DashStyleSolid, 3, false},
      {"open zigzag, thick round", zigzag, false, LineJoinRound, DashStyleSolid, 12, false},
      {"open zigzag, miter", zigzag, false, LineJoinMiter, DashStyleSolid, 5, false},
      {"open zigzag, bevel", zigzag, false, LineJoinBevel, DashStyleSolid, 5, true},
      {"open zigzag, clipped miter", zigzag, false, LineJoinMiterClipped, DashStyleSolid, 5, false},
      {"closed circle, round", circle, true, LineJoinRound, DashStyleSolid, 1.5, false},
      {"closed circle, miter, mirrored", circle, true, LineJoinMiter, DashStyleSolid, 4, true},
      {"closed triangle, miter", triangle, true, LineJoinMiter, DashStyleSolid, 9, false},
      {"closed triangle, round", triangle, true, LineJoinRound, DashStyleSolid, 9, true},
      {"u-turn, miter", uturn, false, LineJoinMiter, DashStyleSolid, 6, false},
      {"u-turn, round", uturn, false, LineJoinRound, DashStyleSolid, 6, false},
      {"dashed circle", circle, true, LineJoinRound, DashStyleDashDot, 2, false},
  };
  for (const Case& c : cases) {
    PenData pen;
    pen.width = REAL(c.width);
    pen.join = c.join;
    pen.dash_style = c.dash;
    pen.miter_limit = 3;
    Affine to_device;
    if (c.mirrored) to_device = Affine{-1, 0, 0, 1, 100, 0};
    Figures figs{Figure{c.pts, c.closed}};
    DevPath merged, pieces;
    StrokeOptions opt;
    stroke_figures(figs, pen, to_device, opt, merged);
    opt.pieces = true;
    stroke_figures(figs, pen, to_device, opt, pieces);
    ASSERT_FALSE(merged.ops.empty()) << c.what;
    EXPECT_LE(merged.pts.size(), pieces.pts.size()) << c.what;
    int differing = 0, inked = 0;
    int negative = 0;
    for (double y = 0.013; y < 100; y += 0.5)
      for (double x = 0.011; x < 100; x += 0.5) {
        const int w = winding(merged, {x, y});
        const bool b = winding(pieces, {x, y}) != 0;
        negative += w < 0;
        inked += b;
        differing += (w != 0) != b;
      }
    EXPECT_EQ(negative, 0) << c.what;
    EXPECT_GT(inked, 100) << c.what;
    // Only the round joins' chords may move a sample or two.
    EXPECT_LE(differing, c.join == LineJoinRound ? inked / 500 : 0) << c.what;
  }
}

// A repaint takes the outlines of strokes made twice before from what the
// thread kept; every change of the points, the pen or the view must still
// paint what a first stroke of it paints, and what is kept stays within
// its budget.
TEST(Stroke, KeptOutlinesFollowEveryChangeOfPointsPenAndView) {
  using Gdiplus::detail::forget_kept_outlines;
  using Gdiplus::detail::kept_outlines_bytes;
  struct Scene {
    std::vector<PointF> pts;
    float width = 3;
    LineJoin join = LineJoinMiter;
    DashStyle dash = DashStyleSolid;
    float dx = 0;     // world translation
    float angle = 0;  // world rotation
    float pen_scale = 1;
  };
  auto paint = [](const Scene& s) {
    auto b = canvas(48, 48);
    Graphics g(b.get());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.TranslateTransform(s.dx, 0);
    g.RotateTransform(s.angle);
    Pen pen(Color(kBlack), s.width);
    pen.SetLineJoin(s.join);
    pen.SetDashStyle(s.dash);
    pen.ScaleTransform(s.pen_scale, 1);
    g.DrawPolygon(&pen, s.pts.data(), INT(s.pts.size()));
    std::vector<ARGB> px;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) px.push_back(at(*b, x, y));
    return px;
  };
  Scene base;
  for (int i = 0; i < 7; ++i)
    base.pts.emplace_back(float(24 + 15 * std::cos(i * 0.8976)), float(24 + 15 * std::sin(i * 0.8976)));
  auto changed = [&](auto edit) {
    Scene s = base;
    edit(s);
    return s;
  };
  const std::pair<const char*, Scene> cases[] = {
      {"a point moved by a quarter pixel", changed([](Scene& s) { s.pts[3].X += 0.25f; })},
      {"a point more", changed([](Scene& s) { s.pts.push_back(PointF(30, 30)); })},
      {"a wider pen", changed([](Scene& s) { s.width = 4; })},
      {"round joins", changed([](Scene& s) { s.join = LineJoinRound; })},
      {"dashes", changed([](Scene& s) { s.dash = DashStyleDash; })},
      {"a pen transform", changed([](Scene& s) { s.pen_scale = 3; })},
      {"the view moved by half a pixel", changed([](Scene& s) { s.dx = 0.5f; })},
      {"the view turned", changed([](Scene& s) { s.angle = 10; })},
  };
  forget_kept_outlines();
  const std::vector<ARGB> first = paint(base);
  EXPECT_EQ(kept_outlines_bytes(), 0u) << "a stroke made once keeps nothing";
  paint(base);
  EXPECT_GT(kept_outlines_bytes(), 0u) << "a stroke made twice is kept";
  EXPECT_EQ(paint(base), first) << "the kept outline paints what the stroke painted";
  for (const auto& [what, scene] : cases) {
    forget_kept_outlines();
    const std::vector<ARGB> fresh = paint(scene);
    EXPECT_NE(fresh, first) << what << ": the change shows";
    forget_kept_outlines();
    for (int i = 0; i < 3; ++i) paint(base);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(paint(scene), fresh) << what << ", paint " << i;
  }

  // Strokes of some 700 kB of outline each, each made three times (the
  // third keeps its coverage too): what is kept never passes the budget;
  // an outline over a sixteenth of it is not kept.
  forget_kept_outlines();
  auto big = [](int n, float r) {
    std::vector<PointF> p;
    for (int i = 0; i < n; ++i) p.emplace_back(float(24 + r * std::cos(i * 0.01)), float(24 + r * std::sin(i * 0.01)));
    return p;
  };
  auto bmp = canvas(48, 48);
  Graphics g(bmp.get());
  Pen pen(Color(kBlack), 1);
  for (int k = 0; k < 30; ++k) {
    const std::vector<PointF> p = big(8000, 5 + k * 0.5f);
    for (int i = 0; i < 3; ++i) g.DrawPolygon(&pen, p.data(), INT(p.size()));
    EXPECT_LE(kept_outlines_bytes(), Gdiplus::detail::kKeptOutlinesBudget);
  }
  EXPECT_GT(kept_outlines_bytes(), 0u);
  forget_kept_outlines();
  const std::vector<PointF> huge = big(40000, 20);
  for (int i = 0; i < 2; ++i) g.DrawPolygon(&pen, huge.data(), INT(huge.size()));
  EXPECT_EQ(kept_outlines_bytes(), 0u);
}

// Strokes whose outlines together pass the budget, painted again and again
// (a large drawing's repaints): a part of them stays kept and is used at
// every repaint, instead of all of them being dropped each time the budget
// is passed, before their next use; strokes of another view then take the
// places of those no longer used.
TEST(Stroke, KeptOutlinesOverTheBudgetKeepAPartThatIsUsed) {
  using Gdiplus::detail::forget_kept_outlines;
  using Gdiplus::detail::kept_outlines_bytes;
  using Gdiplus::detail::kept_outlines_hits;
  auto ring = [](int n, float r, float dx) {
    std::vector<PointF> p;
    for (int i = 0; i < n; ++i)
      p.emplace_back(float(24 + dx + r * std::cos(i * 0.01)), float(24 + r * std::sin(i * 0.01)));
    return p;
  };
  // Some 0.9 MB of outline each: twenty of them pass the 16 MB budget.
  std::vector<std::vector<PointF>> vue_a, vue_b;
  for (int k = 0; k < 20; ++k) {
    vue_a.push_back(ring(9000, 5 + k * 0.5f, 0));
    vue_b.push_back(ring(9000, 5 + k * 0.5f, 0.25f));
  }
  auto bmp = canvas(48, 48);
  Graphics g(bmp.get());
  Pen pen(Color(kBlack), 1);
  auto repaint = [&](const std::vector<std::vector<PointF>>& vue) {
    const std::uint64_t avant = kept_outlines_hits();
    for (const auto& p : vue) g.DrawPolygon(&pen, p.data(), INT(p.size()));
    return kept_outlines_hits() - avant;
  };
  forget_kept_outlines();
  for (int i = 0; i < 3; ++i) repaint(vue_a);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(repaint(vue_a), 8u) << "repaint " << i << ": the outlines kept are used";
    EXPECT_LE(kept_outlines_bytes(), Gdiplus::detail::kKeptOutlinesBudget);
  }
  // Another view: its strokes are kept once the first view's are not used.
  for (int i = 0; i < 4; ++i) repaint(vue_b);
  EXPECT_GE(repaint(vue_b), 8u);
  EXPECT_EQ(repaint(vue_a), 0u) << "the first view's outlines made room";
}

// A repaint blends the kept coverage of a stroke's outline into the pixels
// itself instead of handing cairo the outline again. Its bytes must be
// those cairo's fill writes for every coverage level, every byte under it
// and every colour byte on a window-like surface (0x00RRGGBB), and for
// some colours on a premultiplied bitmap (the same blend, alpha byte
// included): thin strokes of many small triangles give every
// level many times over, the pixels under each level take every byte in
// turn, and the pens' channels run through every byte.
TEST(Stroke, KeptCoverageBlendsTheBytesCairoFills) {
  using Gdiplus::detail::forget_kept_outlines;
  using Gdiplus::detail::kept_outlines_bytes;
  constexpr int kW = 512, kH = 512;
  GraphicsPath path;
  std::uint32_t seed = 7;
  auto rnd = [&seed](float span) {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) & 0xFFFF) / 65536.0f * span;
  };
  for (int i = 0; i < 400; ++i) {
    path.StartFigure();
    path.AddLine(PointF(4 + rnd(kW - 8), 4 + rnd(kH - 8)), PointF(4 + rnd(kW - 8), 4 + rnd(kH - 8)));
  }

  struct Target {
    const char* what;
    std::uint32_t opaque;  // the alpha byte of an opaque pixel
    std::uint32_t colour_step;
    std::function<std::uint32_t*(int)> row;  // the pixel words of a row
    std::function<std::unique_ptr<Graphics>()> graphics;
  };
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, kW, kH);
  HGDIOBJ old = SelectObject(dc, bmp);
  platform::Surface* surface = platform::bitmap_surface(bmp);
  Bitmap pargb(kW, kH, PixelFormat32bppPARGB);
  auto& image = Gdiplus::detail::Access::image(pargb);
  const Target targets[] = {
      {"a 32-bit DC", 0, 1, [&](int y) { return surface->row32(y); }, [&] { return std::make_unique<Graphics>(dc); }},
      {"a premultiplied bitmap", 0xFF000000u, 17, [&](int y) { return reinterpret_cast<std::uint32_t*>(image.raw_row(y)); },
       [&] { return std::make_unique<Graphics>(&pargb); }},
  };
  for (const Target& t : targets) {
    auto g = t.graphics();
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    const std::uint32_t opaque = t.opaque;
    auto fill = [&](const std::vector<std::uint32_t>& px) {
      for (int y = 0; y < kH; ++y) std::copy_n(px.data() + std::size_t(y) * kW, kW, t.row(y));
    };
    auto read = [&](std::vector<std::uint32_t>& px) {
      px.resize(std::size_t(kW) * kH);
      for (int y = 0; y < kH; ++y) std::copy_n(t.row(y), kW, px.data() + std::size_t(y) * kW);
    };
    auto draw = [&](ARGB colour) {
      Pen pen(Color(colour), 0.7f);
      g->DrawPath(&pen, &path);
      g->Flush();
    };
    // The coverage: white drawn over black leaves each pixel's level.
    forget_kept_outlines();
    fill(std::vector<std::uint32_t>(std::size_t(kW) * kH, opaque));
    draw(0xFFFFFFFF);
    std::vector<std::uint32_t> level;
    read(level);
    // Under the k-th pixel of each level, byte k (plus a third and two
    // thirds of the range in the other channels).
    std::vector<int> seen(256, 0);
    std::vector<std::uint32_t> under(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
      const std::uint32_t b = std::uint32_t(seen[level[i] & 0xFF]++) & 0xFF;
      under[i] = opaque | (b << 16) | (((b + 85) & 0xFF) << 8) | ((b + 170) & 0xFF);
    }
    for (int l = 1; l < 256; ++l) ASSERT_GE(seen[l], 256) << t.what << ": level " << l << " too rare";
    draw(0xFF000000);  // made twice: the outline is kept
    const std::size_t outline_only = kept_outlines_bytes();
    // Channels (s, s + 85, s + 170): each byte in one channel or another.
    // cairo's fill is a first stroke on a thread that has kept nothing.
    std::vector<std::uint32_t> by_cairo, kept;
    for (std::uint32_t s = 0; s < 86; s += t.colour_step) {
      const ARGB colour = 0xFF000000u | (s << 16) | ((s + 85) << 8) | (s + 170);
      std::thread([&] {
        fill(under);
        draw(colour);
        read(by_cairo);
      }).join();
      fill(under);
      draw(colour);
      read(kept);
      std::size_t differing = 0, first = 0;
      for (std::size_t i = kept.size(); i-- > 0;)
        if ((kept[i] | opaque) != (by_cairo[i] | opaque)) ++differing, first = i;
      ASSERT_EQ(differing, 0u) << t.what << ", colour " << std::hex << colour << ": first at level "
                               << (level[first] & 0xFF) << " over " << under[first] << ", cairo " << by_cairo[first]
                               << ", kept " << kept[first];
    }
    EXPECT_GT(kept_outlines_bytes(), outline_only) << t.what << ": the coverage is kept beside the outline";
  }
  forget_kept_outlines();
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}

// A solid fill or stroke, see-through or opaque, is blended by the
// renderer through its coverage instead of by cairo row by row; given
// cairo's levels (the renderer's own scan of see-through fills left out),
// the bytes must be cairo's. Thin triangles filled (non-zero and alternate) and
// stroked give every level many times over, each level over pixels of
// every byte, for colours of several alphas and opaque ones (thin and wide
// pens, and the outline of rectangles off the pixel grid, all along the
// axes); then each alpha with every channel byte over empty pixels, where
// the pixel is the premultiplied colour itself.
TEST(Stroke, SeeThroughFillsBlendTheBytesCairoBlends) {
  constexpr int kW = 512, kH = 512;
  GraphicsPath path;
  std::uint32_t seed = 11;
  auto rnd = [&seed](float span) {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) & 0xFFFF) / 65536.0f * span;
  };
  for (int i = 0; i < 2500; ++i) {
    const float x = 8 + rnd(kW - 40), y = 8 + rnd(kH - 40);
    const PointF tri[] = {{x, y}, {x + 3 + rnd(24), y + rnd(3)}, {x + rnd(3), y + 3 + rnd(24)}};
    path.AddPolygon(tri, 3);
  }
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, kW, kH);
  HGDIOBJ old = SelectObject(dc, bmp);
  platform::Surface* surface = platform::bitmap_surface(bmp);
  Bitmap pargb(kW, kH, PixelFormat32bppPARGB);
  auto& image = Gdiplus::detail::Access::image(pargb);
  struct Target {
    const char* what;
    std::uint32_t opaque;
    std::function<std::uint32_t*(int)> row;
    std::function<std::unique_ptr<Graphics>()> graphics;
  };
  const Target targets[] = {
      {"a 32-bit DC", 0, [&](int y) { return surface->row32(y); }, [&] { return std::make_unique<Graphics>(dc); }},
      {"a premultiplied bitmap", 0xFF000000u,
       [&](int y) { return reinterpret_cast<std::uint32_t*>(image.raw_row(y)); },
       [&] { return std::make_unique<Graphics>(&pargb); }},
  };
  auto& own_see_through = Gdiplus::detail::own_see_through_blend;
  auto& own_opaque = Gdiplus::detail::own_opaque_blend;
  struct Own {
    bool& a;
    bool& b;
    Own& operator=(bool v) {
      a = v, b = v;
      return *this;
    }
  } own{own_see_through, own_opaque};
  auto& own_scan = Gdiplus::detail::own_levels_scan;
  own_scan = false;
  GraphicsPath boxes;
  for (int i = 0; i < 400; ++i) {
    const float x = 6.3f + float(i % 20) * 24.7f, y = 5.7f + float(i / 20) * 25.3f;
    boxes.AddRectangle(RectF(x, y, 9.6f + float(i % 7), 11.2f + float(i % 5)));
  }
  for (const Target& t : targets) {
    auto g = t.graphics();
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    auto fill = [&](const std::vector<std::uint32_t>& px) {
      for (int y = 0; y < kH; ++y) std::copy_n(px.data() + std::size_t(y) * kW, kW, t.row(y));
    };
    auto read = [&](std::vector<std::uint32_t>& px) {
      px.resize(std::size_t(kW) * kH);
      for (int y = 0; y < kH; ++y) std::copy_n(t.row(y), kW, px.data() + std::size_t(y) * kW);
    };
    // Each level's k-th pixel over byte k (the other channels a third and
    // two thirds of the range on), from the levels of an opaque white fill.
    fill(std::vector<std::uint32_t>(std::size_t(kW) * kH, t.opaque));
    {
      SolidBrush white{Color(kWhite)};
      g->FillPath(&white, &path);
      g->Flush();
    }
    std::vector<std::uint32_t> level;
    read(level);
    std::vector<int> seen(256, 0);
    std::vector<std::uint32_t> under(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
      const std::uint32_t b = std::uint32_t(seen[level[i] & 0xFF]++) & 0xFF;
      under[i] = t.opaque | (b << 16) | (((b + 85) & 0xFF) << 8) | ((b + 170) & 0xFF);
    }
    for (int l = 1; l < 255; ++l) ASSERT_GE(seen[l], 256) << t.what << ": level " << l << " too rare";
    auto compare = [&](const char* how, ARGB colour, const std::function<void()>& draw,
                       const std::vector<std::uint32_t>& start) {
      std::vector<std::uint32_t> by_cairo, by_us;
      own = false;
      fill(start);
      draw();
      read(by_cairo);
      own = true;
      fill(start);
      draw();
      read(by_us);
      std::size_t differing = 0, first = 0;
      for (std::size_t i = by_us.size(); i-- > 0;)
        if (by_us[i] != by_cairo[i]) ++differing, first = i;
      ASSERT_EQ(differing, 0u) << t.what << ", " << how << ", colour " << std::hex << colour << ": first at level "
                               << (level[first] & 0xFF) << " over " << start[first] << ", cairo " << by_cairo[first]
                               << ", ours " << by_us[first];
    };
    for (const ARGB colour : {0x01FF8040u, 0x4D3366CCu, 0x80FF0000u, 0x80123456u, 0xA0FFFFFFu, 0xA00080FFu,
                              0xFE7F7F7Fu}) {
      SolidBrush brush{Color(colour)};
      Pen pen(Color(colour), 0.7f);
      compare("non-zero fill", colour, [&] {
        path.SetFillMode(FillModeWinding);
        g->FillPath(&brush, &path);
        g->Flush();
      }, under);
      compare("alternate fill", colour, [&] {
        path.SetFillMode(FillModeAlternate);
        g->FillPath(&brush, &path);
        g->Flush();
      }, under);
      compare("stroke", colour, [&] {
        g->DrawPath(&pen, &path);
        g->Flush();
      }, under);
    }
    for (const ARGB colour : {0xFF000000u, 0xFFFF8040u, 0xFF123456u, 0xFFFFFFFFu}) {
      for (const float width : {0.7f, 2.6f}) {
        // Each stroke drawn as for the first time: an outline drawn again
        // is kept with its coverage, which the kept-outline test checks.
        Pen pen(Color(colour), width);
        compare("opaque stroke", colour, [&] {
          Gdiplus::detail::forget_kept_outlines();
          g->DrawPath(&pen, &path);
          g->Flush();
        }, under);
        pen.SetLineJoin(LineJoinMiter);
        compare("opaque stroke of rectangles", colour, [&] {
          Gdiplus::detail::forget_kept_outlines();
          g->DrawPath(&pen, &boxes);
          g->Flush();
        }, under);
      }
      SolidBrush brush{Color(colour)};
      compare("opaque non-zero fill", colour, [&] {
        path.SetFillMode(FillModeWinding);
        g->FillPath(&brush, &path);
        g->Flush();
      }, under);
      compare("opaque alternate fill", colour, [&] {
        path.SetFillMode(FillModeAlternate);
        g->FillPath(&brush, &path);
        g->Flush();
      }, under);
    }
    // Every alpha with every channel byte, each a square of its own over
    // empty pixels.
    const std::vector<std::uint32_t> empty(std::size_t(kW) * kH, 0);
    for (std::uint32_t a = 1; a < 255; ++a) {
      const ARGB first = (a << 24) | 0x0055AA;
      compare("squares", first, [&] {
        for (std::uint32_t s = 0; s < 256; ++s) {
          const ARGB colour = (a << 24) | (s << 16) | (((s + 85) & 0xFF) << 8) | ((s + 170) & 0xFF);
          SolidBrush brush{Color(colour)};
          g->FillRectangle(&brush, INT(2 + (s % 32) * 4), INT(2 + (s / 32) * 4 + (a / 2 % 8) * 40), 2, 2);
        }
        g->Flush();
      }, empty);
    }
  }
  own = true;
  own_scan = true;
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}

// A line to the point the line before reached is left out before cairo
// gets it (cairo would skip it); the pixels must be those of the whole
// path handed over. Figures repeat their first point, their last, one in
// the middle, the point a curve ends on, and one figure is a single point
// repeated (cairo keeps the line after a move); the strokes are round
// joined outlines of whole-pixel points, whose joins repeat points, and
// square ones. Over a premultiplied bitmap (cairo draws on it in place)
// and one in the test's memory (a copy of the area, shifted by cairo).
TEST(Stroke, RepeatedPointsLeftOutGiveThePixelsOfTheWholePath) {
  constexpr int kW = 160, kH = 120;
  GraphicsPath path;
  const PointF square[] = {{10, 10}, {10, 10}, {40, 10}, {40, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10}};
  path.AddLines(square, 8);
  path.CloseFigure();
  const PointF slanted[] = {{60.25f, 10.5f}, {60.25f, 10.5f}, {90.75f, 30.125f}, {60.25f, 50}, {60.25f, 50}};
  path.AddPolygon(slanted, 5);
  const PointF alone[] = {{100, 20}, {100, 20}, {100, 20}};
  path.AddPolygon(alone, 3);
  path.StartFigure();
  path.AddBezier(PointF{20, 60}, PointF{60, 50}, PointF{30, 110}, PointF{70, 100});
  const PointF after_curve[] = {{70, 100}, {70, 100}, {100, 70.5f}, {100, 70.5f}, {120, 110}};
  path.AddLines(after_curve, 5);
  path.CloseFigure();
  std::vector<std::uint32_t> memory(std::size_t(kW) * kH);
  Bitmap pargb(kW, kH, PixelFormat32bppPARGB);
  Bitmap theirs(kW, kH, kW * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(memory.data()));
  auto& image = Gdiplus::detail::Access::image(pargb);
  struct Target {
    const char* what;
    Bitmap* bitmap;
    std::function<std::vector<std::uint32_t>()> read;
  };
  const Target targets[] = {
      {"a premultiplied bitmap", &pargb,
       [&] {
         std::vector<std::uint32_t> px;
         for (int y = 0; y < kH; ++y) {
           const auto* row = reinterpret_cast<const std::uint32_t*>(image.raw_row(y));
           px.insert(px.end(), row, row + kW);
         }
         return px;
       }},
      {"a bitmap in the caller's memory", &theirs, [&] { return memory; }},
  };
  auto& left_out = Gdiplus::detail::lines_left_out_before_cairo;
  SolidBrush opaque{Color(0xFF3366CC)}, see_through{Color(0x80FF4000)};
  Pen thin(Color(0xFF000000), 1), round(Color(0xA0008040), 5), square_pen(Color(0xFFC00000), 3);
  round.SetLineJoin(LineJoinRound);
  square_pen.SetLineJoin(LineJoinMiter);
  const std::pair<const char*, std::function<void(Graphics&)>> draws[] = {
      {"opaque fill", [&](Graphics& g) { g.FillPath(&opaque, &path); }},
      {"see-through fill", [&](Graphics& g) { g.FillPath(&see_through, &path); }},
      {"thin stroke", [&](Graphics& g) { g.DrawPath(&thin, &path); }},
      {"round see-through stroke", [&](Graphics& g) { g.DrawPath(&round, &path); }},
      {"square stroke", [&](Graphics& g) { g.DrawPath(&square_pen, &path); }},
  };
  for (const Target& t : targets) {
    for (const auto& [how, draw] : draws) {
      std::vector<std::uint32_t> pixels[2];
      for (const bool out : {false, true}) {
        left_out = out;
        Graphics g(t.bitmap);
        g.Clear(Color(0xFFFFFFFF));
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        draw(g);
        g.Flush();
        pixels[out] = t.read();
      }
      left_out = true;
      std::size_t differing = 0, inked = 0;
      for (std::size_t i = 0; i < pixels[0].size(); ++i) {
        differing += pixels[0][i] != pixels[1][i];
        inked += pixels[0][i] != pixels[0][0];
      }
      EXPECT_EQ(differing, 0u) << t.what << ", " << how;
      EXPECT_GT(inked, 100u) << t.what << ", " << how;
    }
  }
}

// The outline's box is worked out as the stroker writes its points; it must
// be what a walk over the finished outline finds, and refuse what that walk
// refuses (a point not finite or beyond 1e7), since the fill is placed and
// clipped by it.
TEST(Stroke, OutlineBoxIsTheBoxOfItsPoints) {
  using Gdiplus::detail::Bounds;
  using Gdiplus::detail::Box;
  using Gdiplus::detail::DevPath;
  using Gdiplus::detail::Pt;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::pair<const char*, std::vector<Pt>> lists[] = {
      {"no point", {}},
      {"one point", {{3.5, -2}}},
      {"signed zeros", {{0.0, -0.0}, {-0.0, 0.0}, {1, 1}}},
      {"at the range's ends", {{-1e7, 1e7}, {1e7, -1e7}}},
      {"just beyond the range", {{0, 0}, {1e7 * (1 + 1e-15), 5}}},
      {"a NaN first", {{nan, 1}, {2, 3}}},
      {"a NaN among others", {{1, 1}, {2, nan}, {3, 3}}},
      {"infinities both ways", {{1, 1}, {inf, 2}, {-inf, 3}}},
      {"minus infinity", {{1, 1}, {2, -inf}}},
  };
  // The plain walk a fill's box was found by: every coordinate within 1e7,
  // the sides by std::min and std::max from the first point.
  auto walk = [](const std::vector<Pt>& pts, Box& box) {
    if (pts.empty()) return true;
    double x0 = pts[0].x, y0 = pts[0].y, x1 = pts[0].x, y1 = pts[0].y;
    for (Pt q : pts) {
      if (!(std::fabs(q.x) <= 1e7 && std::fabs(q.y) <= 1e7)) return false;
      x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    box = Box{x0, y0, x1, y1};
    return true;
  };
  auto same = [](const Box& a, const Box& b) {
    for (auto [u, v] : {std::pair{a.x0, b.x0}, std::pair{a.y0, b.y0}, std::pair{a.x1, b.x1}, std::pair{a.y1, b.y1}})
      if (u != v || std::signbit(u) != std::signbit(v)) return false;
    return true;
  };
  for (const auto& [what, pts] : lists) {
    Bounds bounds;
    DevPath path;
    for (Pt p : pts) {
      bounds.add(p);
      path.pts.push_back(p);
    }
    const Box untouched{7, 7, 8, 8};
    Box walked = untouched, added = untouched, found = untouched;
    const bool walk_ok = walk(pts, walked);
    EXPECT_EQ(bounds.finite_box(added), walk_ok) << what;
    EXPECT_EQ(Gdiplus::detail::finite_box(path, found), walk_ok) << what;
    EXPECT_TRUE(same(added, walked)) << what;
    EXPECT_TRUE(same(found, walked)) << what;
  }

  // Outlines of every way the stroker writes points: quads and miters,
  // round joins and caps (discs), dashes, a pen transform, curves, and a
  // path beyond the range.
  struct Case {
    const char* what;
    LineJoin join;
    DashStyle dash;
    LineCap cap;
    float width, pen_scale;
    bool curve;
    float far;
  };
  const Case cases[] = {
      {"miters", LineJoinMiter, DashStyleSolid, LineCapFlat, 3, 1, false, 0},
      {"round joins", LineJoinRound, DashStyleSolid, LineCapRound, 1.5f, 1, false, 0},
      {"dots with round caps", LineJoinRound, DashStyleDot, LineCapRound, 1, 1, false, 0},
      {"dashes, a pen transform", LineJoinBevel, DashStyleDashDot, LineCapSquare, 2, 3, false, 0},
      {"curves", LineJoinMiter, DashStyleSolid, LineCapTriangle, 2.5f, 1, true, 0},
      {"beyond the range", LineJoinMiter, DashStyleSolid, LineCapFlat, 1, 1, false, 3e7f},
  };
  for (const Case& c : cases) {
    Gdiplus::detail::PathData path;
    path.start_at(PointF(2 + c.far, 3));
    for (int i = 1; i < 12; ++i) {
      const PointF p(float(10 + 8 * std::cos(i * 0.7)) + c.far, float(10 + 8 * std::sin(i * 0.9)));
      if (c.curve && i % 3 == 0)
        path.bezier_to(PointF(p.X + 4, p.Y - 3), PointF(p.X - 2, p.Y + 5), p);
      else
        path.line_to(p);
    }
    Pen pen(Color(kBlack), c.width);
    pen.SetLineJoin(c.join);
    pen.SetDashStyle(c.dash);
    pen.SetLineCap(c.cap, c.cap, c.cap == LineCapRound ? DashCapRound : DashCapFlat);
    pen.ScaleTransform(c.pen_scale, 1);
    const Gdiplus::detail::Affine view{1.5, 0.25, -0.5, 1.25, 0.3, -0.7};
    for (bool closed : {false, true}) {
      if (closed) path.close();
      DevPath outline;
      Bounds bounds;
      Gdiplus::detail::stroke_path(path, Gdiplus::detail::Access::pen(pen), view, Gdiplus::detail::StrokeOptions{},
                                   outline, bounds);
      ASSERT_FALSE(outline.pts.empty()) << c.what;
      Box walked, added;
      const bool walk_ok = Gdiplus::detail::finite_box(outline, walked);
      EXPECT_EQ(walk_ok, c.far == 0) << c.what;
      ASSERT_EQ(bounds.finite_box(added), walk_ok) << c.what << (closed ? ", closed" : "");
      if (walk_ok)
        EXPECT_TRUE(added.x0 == walked.x0 && added.y0 == walked.y0 && added.x1 == walked.x1 && added.y1 == walked.y1)
            << c.what << (closed ? ", closed" : "");
    }
  }
}

// A polyline's outline leaves out the vertex on the inner side of each join
// and the way to a vertex passed straight on and back, which the sum of the
// pieces runs through. The inked set is the same, but cairo's coverage is
// not exactly: in a pixel row where no edge begins or ends any more it
// takes the exact area instead of fifteen samples, a few levels apart. So
// cairo's fill of it must give every pixel the level it gives the outline
// through the vertices within 8 of 255, never ink a pixel the other leaves
// empty (beyond one level) nor leave one full that the other fills. The figures
// are those the drawings give it: the model's circles (181 whole-unit
// points) at small and large radii, rectangles, curves' flattened points,
// zigzags with short segments; thin and wide pens, open and closed,
// mirrored. Only round joins leave vertices out: a rectangle's outline
// with miter joins runs along the axes, which cairo fills another way.
TEST(Stroke, OutlineWithoutItsInnerVerticesInksWhatTheOutlineThroughThemInks) {
  using namespace Gdiplus::detail;
  auto circle = [](double cx, double cy, double r, double unit) {
    std::vector<Pt> p;
    for (int i = 0; i <= 180; ++i) {
      const double a = 2 * M_PI * i / 180;
      p.push_back({(cx + std::round(r * std::cos(a))) * unit, (cy + std::round(r * std::sin(a))) * unit});
    }
    return p;
  };
  auto curve = [](double x, double y, double w, double h) {
    std::vector<Pt> p;
    for (int i = 0; i <= 60; ++i) {
      const double t = i / 60.0, u = 1 - t;
      p.push_back({x + 3 * u * t * t * w + 3 * u * u * t * w, y + 3 * u * t * t * h + t * t * t * h});
    }
    return p;
  };
  const std::vector<Pt> rect = {{10.3, 12.6}, {90.1, 12.6}, {90.1, 70.2}, {10.3, 70.2}, {10.3, 12.6}};
  const std::vector<Pt> zigzag = {{5, 5}, {30, 25}, {10, 28}, {40, 45}, {41, 45.5}, {60, 10}, {20, 12}, {20.2, 12.1}};
  struct Case {
    const char* what;
    std::vector<Pt> pts;
    bool closed;
    LineJoin join;
    double width;
    bool mirrored;
  };
  const Case cases[] = {
      {"small circle, thin round pen", circle(40, 40, 5, 1), true, LineJoinRound, 0.67, false},
      {"circle, thin round pen", circle(50, 50, 40, 1), true, LineJoinRound, 0.67, false},
      {"circle in tenths, thin round pen", circle(500, 450, 380, 0.1), true, LineJoinRound, 0.67, false},
      {"circle, wide round pen, mirrored", circle(50, 50, 35, 1), true, LineJoinRound, 5, true},
      {"open circle, round", circle(50, 50, 30, 1), false, LineJoinRound, 1.5, false},
      {"rectangle as an open polyline, round", rect, false, LineJoinRound, 0.67, false},
      {"rectangle, round", rect, true, LineJoinRound, 3, false},
      {"rectangle along the axes, miter", rect, true, LineJoinMiter, 3, false},
      {"flattened curve, round", curve(8, 9, 80, 70), false, LineJoinRound, 0.67, false},
      {"flattened curve, round, mirrored", curve(8, 9, 80, 70), true, LineJoinRound, 4, true},
      {"zigzag with short segments, round", zigzag, false, LineJoinRound, 3, false},
      {"zigzag, miter", zigzag, false, LineJoinMiter, 5, false},
  };
  // cairo's levels of the outline filled in white over black.
  auto levels = [](const Figures& figs, std::vector<ARGB>& px) {
    GraphicsPath path(FillModeWinding);
    for (const Figure& f : figs) {
      std::vector<PointF> q;
      for (Pt p : f.pts) q.push_back(PointF(REAL(p.x), REAL(p.y)));
      path.AddPolygon(q.data(), INT(q.size()));
    }
    auto bmp = gp_test::canvas(110, 110, gp_test::kBlack);
    Graphics g(bmp.get());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    SolidBrush white(Color(gp_test::kWhite));
    g.FillPath(&white, &path);
    px.clear();
    for (int y = 0; y < 110; ++y)
      for (int x = 0; x < 110; ++x) px.push_back(gp_test::at(*bmp, x, y));
  };
  std::size_t fewer = 0;
  for (const Case& c : cases) {
    PenData pen;
    pen.width = REAL(c.width);
    pen.join = c.join;
    pen.start_cap = pen.end_cap = LineCapRound;
    pen.miter_limit = 3;
    Affine to_device;
    if (c.mirrored) to_device = Affine{-1, 0, 0, 1, 105, 0};
    Figures figs{Figure{c.pts, c.closed}};
    Figures outline, through;
    StrokeOptions opt;
    stroke_figures(figs, pen, to_device, opt, outline);
    opt.through_vertices = true;
    stroke_figures(figs, pen, to_device, opt, through);
    auto points = [](const Figures& f) {
      std::size_t n = 0;
      for (const Figure& g : f) n += g.pts.size();
      return n;
    };
    if (c.join == LineJoinRound)
      EXPECT_LE(points(outline), points(through)) << c.what;
    else
      EXPECT_EQ(points(outline), points(through)) << c.what;
    fewer += points(through) - points(outline);
    std::vector<ARGB> a, b;
    levels(outline, a);
    levels(through, b);
    int inked = 0, most = 0, appearing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      inked += b[i] != gp_test::kBlack;
      const int d = gp_test::channel_diff(a[i], b[i]);
      most = std::max(most, d);
      // A pixel left empty by one and inked by the other by more than a
      // level, or a full one that is not full in the other.
      appearing += ((a[i] == gp_test::kBlack) != (b[i] == gp_test::kBlack) && d > 1) ||
                   (a[i] == gp_test::kWhite) != (b[i] == gp_test::kWhite);
    }
    EXPECT_GT(inked, 30) << c.what;
    EXPECT_LE(most, 8) << c.what;
    EXPECT_EQ(appearing, 0) << c.what;
  }
  EXPECT_GT(fewer, 500u);  // the point of leaving them out
}

// A thin plain pen (1 to 3 device pixels, round or bevelled joins, flat,
// round or square caps) is drawn from its own scan (round joins: each
// pixel's distance to the line; dashed, dash by dash, a dot of round caps
// as the pen's disc) or by cairo's stroker (bevelled) instead of filling
// the stroker's outline: its levels differ at the edges by a few steps,
// never so much that the picture looks different. Both ways over a page
// of rectangles, ellipses, closed and open curves and polylines, opaque
// and see-through, on white and on a dark ground: each pixel's channels
// stay close, and after a blur of two pixels (the eye's) almost none
// differ by a tenth of the range and none by a quarter. A pen the route
// leaves out (wider, mitred, triangle caps, dashed with bevelled joins or
// with dash ends and line ends of other caps) gives the outline's very
// bytes.
TEST(Stroke, ThinPenOffTheOutlineLooksAsItsOutline) {
  constexpr int kW = 400, kH = 300;
  // Each figure a shape of its own, as a drawing's shapes are stroked.
  std::vector<std::unique_ptr<GraphicsPath>> shapes;
  std::uint32_t seed = 7;
  auto rnd = [&seed](float span) {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) & 0xFFFF) / 65536.0f * span;
  };
  for (int i = 0; i < 60; ++i) {
    // Within the picture, curves and all (a stroke the picture cuts is the outline's).
    const float x = 10 + rnd(kW - 100), y = 45 + rnd(kH - 170), w = 4 + rnd(70), h = 4 + rnd(70);
    shapes.push_back(std::make_unique<GraphicsPath>());
    GraphicsPath& page = *shapes.back();
    switch (i % 4) {
      case 0: page.AddRectangle(RectF(x, y, w, h)); break;
      case 1: page.AddEllipse(x, y, w, h); break;
      case 2: {
        const PointF c[] = {{x, y}, {x + rnd(w), y - rnd(h / 2)}, {x + rnd(w), y - rnd(h / 2)}, {x + w, y + h / 2},
                            {x + rnd(w), y + h + rnd(h / 2)}, {x + rnd(w), y + h + rnd(h / 2)}, {x, y}};
        page.AddBeziers(c, 7);
        page.CloseFigure();
        break;
      }
      default: {
        const PointF p[] = {{x, y}, {x + w, y + rnd(h)}, {x + rnd(w), y + h}, {x + w / 3, y + h / 2}};
        page.AddLines(p, 4);
      }
    }
  }
  auto& off_outline = Gdiplus::detail::thin_strokes_off_outline;
  auto draw = [&](bool off, const Pen& pen, ARGB ground) {
    off_outline = off;
    // A premultiplied picture, which the renderer blends into itself.
    auto bmp = std::make_unique<Bitmap>(kW, kH, PixelFormat32bppPARGB);
    Graphics g(bmp.get());
    g.Clear(Color(ground));
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    for (const auto& shape : shapes) g.DrawPath(&pen, shape.get());
    g.Flush();
    off_outline = true;
    std::vector<int> px;  // channels, three a pixel
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const ARGB c = at(*bmp, x, y);
        px.insert(px.end(), {int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)});
      }
    return px;
  };
  // A box blur two pixels across each way, applied twice (near a Gaussian).
  auto blurred = [&](std::vector<int> px) {
    for (int pass = 0; pass < 4; ++pass) {
      std::vector<int> out(px.size());
      const bool across = pass % 2 == 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          for (int k = 0; k < 3; ++k) {
            int sum = 0, n = 0;
            for (int d = -2; d <= 2; ++d) {
              const int xx = across ? x + d : x, yy = across ? y : y + d;
              if (xx < 0 || yy < 0 || xx >= kW || yy >= kH) continue;
              sum += px[(std::size_t(yy) * kW + std::size_t(xx)) * 3 + std::size_t(k)], ++n;
            }
            out[(std::size_t(y) * kW + std::size_t(x)) * 3 + std::size_t(k)] = (sum + n / 2) / n;
          }
      px.swap(out);
    }
    return px;
  };
  struct Case {
    const char* what;
    float width;
    LineJoin join;
    LineCap cap;
    DashStyle dashes = DashStyleSolid;
    DashCap dash_cap = DashCapFlat;
  };
  auto pen_of = [](const Case& c, ARGB colour) {
    auto pen = std::make_unique<Pen>(Color(colour), c.width);
    pen->SetLineJoin(c.join);
    pen->SetLineCap(c.cap, c.cap, c.dash_cap);
    pen->SetDashStyle(c.dashes);
    return pen;
  };
  const Case thin[] = {{"hairline", 0.5f, LineJoinRound, LineCapRound},
                       {"1 px round", 1, LineJoinRound, LineCapRound},
                       {"2 px round", 2, LineJoinRound, LineCapRound},
                       {"3 px round", 3, LineJoinRound, LineCapRound},
                       {"1.5 px bevel flat", 1.5f, LineJoinBevel, LineCapFlat},
                       {"3 px bevel square", 3, LineJoinBevel, LineCapSquare},
                       {"0.7 px dotted, round dots", 0.7f, LineJoinRound, LineCapRound, DashStyleDot, DashCapRound},
                       {"2 px dotted, round dots", 2, LineJoinRound, LineCapRound, DashStyleDot, DashCapRound},
                       {"1 px dashed, round", 1, LineJoinRound, LineCapRound, DashStyleDash, DashCapRound},
                       {"3 px dash-dot, round", 3, LineJoinRound, LineCapRound, DashStyleDashDot, DashCapRound},
                       {"1 px dotted, flat", 1, LineJoinRound, LineCapFlat, DashStyleDot, DashCapFlat},
                       {"2.5 px dash-dot-dot, flat", 2.5f, LineJoinRound, LineCapFlat, DashStyleDashDotDot, DashCapFlat},
                       // The open polylines' ends square, their dashes' ends flat: those
                       // are left to the outline, the closed figures' dashes are not.
                       {"1 px dotted, square ends", 1, LineJoinRound, LineCapSquare, DashStyleDot, DashCapFlat}};
  for (const Case& c : thin)
    for (const ARGB colour : {0xFF204080u, 0xA0C03010u})
      for (const ARGB ground : {kWhite, 0xFF101010u}) {
        const std::unique_ptr<Pen> made = pen_of(c, colour);
        const Pen& pen = *made;
        const std::vector<int> outline = draw(false, pen, ground), ours = draw(true, pen, ground);
        int worst = 0;
        std::size_t inked = 0, differing = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) {
          worst = std::max(worst, std::abs(ours[i] - outline[i]));
          if (i % 3 == 0) {
            // Inked by either picture, in any channel.
            bool ink = false;
            for (std::size_t k = 0; k < 3; ++k) {
              const int g = int(ground >> (16 - 8 * k) & 0xFF);
              ink |= outline[i + k] != g || ours[i + k] != g;
            }
            inked += ink;
            differing += ours[i] != outline[i] || ours[i + 1] != outline[i + 1] || ours[i + 2] != outline[i + 2];
          }
        }
        EXPECT_GT(differing, 0u) << c.what << ": drawn off the outline";
        EXPECT_LE(worst, 160) << c.what << " " << std::hex << colour;
        const std::vector<int> a = blurred(outline), b = blurred(ours);
        std::size_t tenth = 0, quarter = 0;
        for (std::size_t i = 0; i < a.size(); i += 3) {
          int d = 0;
          for (std::size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(a[i + k] - b[i + k]));
          tenth += d > 25, quarter += d > 64;
        }
        EXPECT_LE(double(tenth), 0.015 * kW * kH) << c.what << " " << std::hex << colour << " over " << ground;
        EXPECT_EQ(quarter, 0u) << c.what << " " << std::hex << colour << " over " << ground;
        EXPECT_LE(differing, inked) << c.what;
      }
  const Case left_out[] = {{"4 px round", 4, LineJoinRound, LineCapRound},
                           {"2 px mitred", 2, LineJoinMiter, LineCapRound},
                           {"2 px triangle caps", 2, LineJoinRound, LineCapTriangle},
                           {"2 px dashed, bevelled", 2, LineJoinBevel, LineCapRound, DashStyleDash, DashCapRound},
                           {"2 px dashed, triangle dashes", 2, LineJoinRound, LineCapRound, DashStyleDash,
                            DashCapTriangle}};
  for (const Case& c : left_out) {
    const std::unique_ptr<Pen> pen = pen_of(c, 0xFF204080u);
    EXPECT_EQ(draw(false, *pen, kWhite), draw(true, *pen, kWhite)) << c.what;
  }
}

// A thin dashed pen's dashes for the line's scan are the stroker's, in
// device pixels: their length counts the pen's width after it is widened
// to a pixel, the dash through a closed figure's start is one dash round
// its corner, a figure ends where the next begins or where it was closed;
// ends the scan cannot draw with one cap leave the pen to the outline.
TEST(Stroke, ThinDashesAreTheStrokersDashesInDevicePixels) {
  using Gdiplus::detail::Figures;
  using Gdiplus::detail::PathData;
  using Gdiplus::detail::PenData;
  using Gdiplus::detail::Pt;
  struct Case {
    const char* what;
    float width;
    double scale;  // device pixels a unit
    float offset;
    bool square;  // the closed 10 by 10 square, else the line from (0, 0) to (20, 0)
    std::vector<std::vector<Pt>> dashes;  // in device pixels
  };
  auto line_dashes = [](double dash, double period, double end) {
    std::vector<std::vector<Pt>> d;
    for (double x = 0; x < end; x += period) d.push_back({{x, 0}, {std::min(x + dash, end), 0}});
    return d;
  };
  const Case cases[] = {
      {"a pixel's pen", 1, 1, 0, false, line_dashes(3, 4, 20)},
      {"half a pixel, widened to one", 0.5f, 1, 0, false, line_dashes(3, 4, 20)},
      {"a unit's pen two pixels across", 1, 2, 0, false, line_dashes(6, 8, 40)},
      {"a quarter unit, half a pixel, widened", 0.25f, 2, 0, false, line_dashes(3, 4, 40)},
      {"the square, the dash through its start made one", 1, 1, 2, true,
       {{{0, 2}, {0, 0}, {1, 0}}, {{2, 0}, {5, 0}}, {{6, 0}, {9, 0}}, {{10, 0}, {10, 3}}, {{10, 4}, {10, 7}},
        {{10, 8}, {10, 10}, {9, 10}}, {{8, 10}, {5, 10}}, {{4, 10}, {1, 10}}, {{0, 10}, {0, 7}}, {{0, 6}, {0, 3}}}},
  };
  for (const Case& c : cases) {
    PathData path;
    if (c.square) {
      path.start_at(PointF(0, 0));
      for (const PointF p : {PointF(10, 0), PointF(10, 10), PointF(0, 10)}) path.line_to(p);
      path.close();
    } else {
      path.start_at(PointF(0, 0));
      path.line_to(PointF(20, 0));
    }
    PenData pen;
    pen.width = c.width;
    pen.join = LineJoinRound;
    pen.dash_style = DashStyleDash;
    pen.dash_offset = c.offset;
    const Gdiplus::detail::Affine to_device{c.scale, 0, 0, c.scale, 0, 0};
    Figures out;
    LineCap cap = LineCapRound;
    ASSERT_TRUE(Gdiplus::detail::thin_dashes(path, pen, to_device, out, cap)) << c.what;
    EXPECT_EQ(cap, LineCapFlat) << c.what;
    ASSERT_EQ(out.size(), c.dashes.size()) << c.what;
    for (std::size_t k = 0; k < out.size(); ++k) {
      EXPECT_FALSE(out[k].closed) << c.what << " dash " << k;
      ASSERT_EQ(out[k].pts.size(), c.dashes[k].size()) << c.what << " dash " << k;
      for (std::size_t i = 0; i < out[k].pts.size(); ++i) {
        EXPECT_NEAR(out[k].pts[i].x, c.dashes[k][i].x, 1e-9) << c.what << " dash " << k;
        EXPECT_NEAR(out[k].pts[i].y, c.dashes[k][i].y, 1e-9) << c.what << " dash " << k;
      }
    }
  }
  {
    // Lines after a closed figure, with no start of their own: an open
    // figure of their own, as the stroker makes it.
    PathData path;
    path.pts = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(20, 0), PointF(40, 0)};
    path.types = {PathPointTypeStart, PathPointTypeLine, BYTE(PathPointTypeLine | PathPointTypeCloseSubpath),
                  PathPointTypeLine, PathPointTypeLine};
    PenData pen;
    pen.join = LineJoinRound;
    pen.dash_style = DashStyleDash;
    Figures out;
    LineCap cap = LineCapRound;
    ASSERT_TRUE(Gdiplus::detail::thin_dashes(path, pen, Gdiplus::detail::Affine{}, out, cap));
    ASSERT_FALSE(out.empty());
    const Pt last = out.back().pts.back();
    EXPECT_NEAR(last.x, 39, 1e-9);  // the dash from 36 to 39 along the open line, not round a closing side
    EXPECT_NEAR(last.y, 0, 1e-9);
  }
  struct Refused {
    const char* what;
    LineCap line_cap;
    DashCap dash_cap;
    DashStyle style;
  };
  for (const Refused& r : {Refused{"triangle dash ends", LineCapFlat, DashCapTriangle, DashStyleDash},
                           Refused{"round dash ends, flat line ends", LineCapFlat, DashCapRound, DashStyleDash},
                           Refused{"square line ends, flat dot ends", LineCapSquare, DashCapFlat, DashStyleDot}}) {
    PathData path;
    path.start_at(PointF(0, 0));
    path.line_to(PointF(20, 0));
    PenData pen;
    pen.join = LineJoinRound;
    pen.start_cap = pen.end_cap = r.line_cap;
    pen.dash_cap = r.dash_cap;
    pen.dash_style = r.style;
    Figures out;
    LineCap cap = LineCapRound;
    EXPECT_FALSE(Gdiplus::detail::thin_dashes(path, pen, Gdiplus::detail::Affine{}, out, cap)) << r.what;
  }
}

// A dot of a round-capped dotted pen drawn from the scan carries its
// disc's ink: at a pen of one pixel a dot is all edge, and the line's
// distance rule gave it a third more than its area. (The outline's dot is
// an octagon, a tenth lighter.) Along a straight line of length L a dotted
// pen of width w has a dot every 2w, ceil(L / 2w) of them.
TEST(Stroke, ThinDotsCarryTheirDiscsInk) {
  constexpr int kW = 240, kH = 160;
  struct Line {
    float x0, y0, x1, y1;
  };
  for (const Line l : {Line{10.3f, 20.6f, 230.1f, 20.6f}, Line{10.2f, 10.9f, 200.7f, 150.4f}})
    for (const float width : {0.7f, 1.0f, 1.5f, 2.0f, 3.0f}) {
      auto bmp = std::make_unique<Bitmap>(kW, kH, PixelFormat32bppPARGB);
      Graphics g(bmp.get());
      g.Clear(Color(kWhite));
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      Pen pen(Color(0xFF000000u), width);
      pen.SetLineJoin(LineJoinRound);
      pen.SetLineCap(LineCapRound, LineCapRound, DashCapRound);
      pen.SetDashStyle(DashStyleDot);
      g.DrawLine(&pen, l.x0, l.y0, l.x1, l.y1);
      g.Flush();
      double ink = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ink += (255 - int(at(*bmp, x, y) >> 8 & 0xFF)) / 255.0;
      const double w = std::max(1.0f, width), length = std::hypot(l.x1 - l.x0, l.y1 - l.y0);
      const double dots = std::ceil(length / (2 * w)), disc = M_PI * w * w / 4;
      EXPECT_NEAR(ink / (dots * disc), 1.0, 0.03) << "pen " << width << ", line to " << l.x1 << "," << l.y1;
    }
}

// Figures whose points lie within cairo's step of each other (a shape far
// smaller than a pixel, as a page zoomed far out gives): cairo's stroker
// sees no segment there and draws nothing for flat or square caps and for
// a closed figure, where the outline paints the pen's dot. Each is drawn
// as the outline draws it.
TEST(Stroke, ThinPenOverAFigureBelowCairosStepPaintsTheOutlinesDot) {
  struct Case {
    const char* what;
    LineCap cap;
    bool closed;
  };
  const Case cases[] = {{"closed, flat caps", LineCapFlat, true},
                        {"closed, round caps", LineCapRound, true},
                        {"open, square caps", LineCapSquare, false},
                        {"open, round caps", LineCapRound, false}};
  auto& off_outline = Gdiplus::detail::thin_strokes_off_outline;
  for (const Case& c : cases) {
    auto draw = [&](bool off) {
      off_outline = off;
      Bitmap bmp(20, 20, PixelFormat32bppPARGB);
      Graphics g(&bmp);
      g.Clear(Color(kWhite));
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      Pen pen(Color(0xFF000000u), 1.5f);
      pen.SetLineJoin(LineJoinRound);
      pen.SetLineCap(c.cap, c.cap, DashCapFlat);
      GraphicsPath path;
      const PointF p[] = {{10.3f, 10.3f}, {10.301f, 10.3f}, {10.301f, 10.301f}, {10.3f, 10.301f}};
      path.AddLines(p, c.closed ? 4 : 2);
      if (c.closed) path.CloseFigure();
      g.DrawPath(&pen, &path);
      off_outline = true;
      std::vector<ARGB> px;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) px.push_back(at(bmp, x, y));
      return px;
    };
    const std::vector<ARGB> outline = draw(false);
    EXPECT_NE(std::count(outline.begin(), outline.end(), kWhite), 400) << c.what << ": the outline paints a dot";
    EXPECT_EQ(draw(true), outline) << c.what;
  }
}
