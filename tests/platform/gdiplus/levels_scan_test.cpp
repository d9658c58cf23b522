// The renderer's own scan of levels: a fill's level is each pixel's exact
// area inside the path (the fill rule applied), a thin line's comes from
// each pixel's distance to the line; rows scanned apart give the bytes of
// one scan; and a see-through fill drawn through it looks as cairo's.

#include "gdiplus_fixture.h"
#include "platform/gdiplus/gdiplus_p.h"

#include <algorithm>  // max
#include <cmath>      // fabs, round
#include <cstdint>
#include <cstdlib>    // abs
#include <memory>     // unique_ptr
#include <utility>    // pair
#include <vector>

using namespace gp_test;

namespace {

using Gdiplus::detail::DevPath;
using Gdiplus::detail::LevelsTarget;
using Gdiplus::detail::Pt;

struct Picture {
  int w, h;
  std::vector<std::uint8_t> levels;
  Picture(int w_, int h_) : w(w_), h(h_), levels(std::size_t(w_) * std::size_t(h_), 0) {}
  LevelsTarget rows(int first, int last) {
    LevelsTarget t;
    t.data = levels.data() + std::size_t(first) * std::size_t(w);
    t.stride = w;
    t.ox = 0, t.oy = first, t.w = w, t.rows = last - first;
    return t;
  }
  LevelsTarget all() { return rows(0, h); }
  int at(int x, int y) const { return levels[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
};

// A repeatable stream of numbers in [0, span), for pages of random shapes.
struct Draws {
  std::uint32_t seed;
  float operator()(float span) {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) & 0xFFFF) / 65536.0f * span;
  }
};

// The picture's pixels, row by row.
std::vector<ARGB> pixels_of(Bitmap& bmp, int w, int h) {
  std::vector<ARGB> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(at(bmp, x, y));
  return px;
}

DevPath polygon(const std::vector<Pt>& pts) {
  DevPath p;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    p.pts.push_back(pts[i]);
    p.ops.push_back(i == 0 ? 'M' : 'L');
  }
  p.ops.push_back('Z');
  return p;
}

// The signed area of the polygon within the unit square at (x, y): the
// polygon clipped by the square's four sides in turn.
double area_in_pixel(const std::vector<Pt>& poly, int x, int y) {
  std::vector<Pt> cur = poly, next;
  auto clip = [&](auto inside, auto cross) {
    next.clear();
    for (std::size_t i = 0; i < cur.size(); ++i) {
      const Pt a = cur[i], b = cur[(i + 1) % cur.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) next.push_back(a);
      if (ia != ib) next.push_back(cross(a, b));
    }
    cur.swap(next);
  };
  auto at_x = [](Pt a, Pt b, double X) { return Pt{X, a.y + (b.y - a.y) * (X - a.x) / (b.x - a.x)}; };
  auto at_y = [](Pt a, Pt b, double Y) { return Pt{a.x + (b.x - a.x) * (Y - a.y) / (b.y - a.y), Y}; };
  clip([&](Pt p) { return p.x >= x; }, [&](Pt a, Pt b) { return at_x(a, b, x); });
  clip([&](Pt p) { return p.x <= x + 1; }, [&](Pt a, Pt b) { return at_x(a, b, x + 1); });
  clip([&](Pt p) { return p.y >= y; }, [&](Pt a, Pt b) { return at_y(a, b, y); });
  clip([&](Pt p) { return p.y <= y + 1; }, [&](Pt a, Pt b) { return at_y(a, b, y + 1); });
  double s = 0;
  for (std::size_t i = 0; i < cur.size(); ++i) {
    const Pt a = cur[i], b = cur[(i + 1) % cur.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

// The fill rule's coverage of pixel (x, y) by figures, sampled on a grid
// of 40 by 40 points (within a fortieth of a pixel an edge).
double sampled_coverage(const std::vector<std::vector<Pt>>& figures, int x, int y, bool winding) {
  constexpr int kGrid = 40;
  int inside = 0;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const double px = x + (i + 0.5) / kGrid, py = y + (j + 0.5) / kGrid;
      int w = 0;
      for (const std::vector<Pt>& f : figures)
        for (std::size_t k = 0; k < f.size(); ++k) {
          const Pt a = f[k], b = f[(k + 1) % f.size()];
          if ((a.y <= py) == (b.y <= py)) continue;
          if (a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y) < px) w += b.y > a.y ? 1 : -1;
        }
      inside += winding ? w != 0 : (w & 1) != 0;
    }
  return double(inside) / (kGrid * kGrid);
}

}  // namespace

// Polygons that do not cross themselves, off the pixel grid (triangles,
// quadrilaterals, a thin sliver, shallow and steep edges, some reaching
// past the picture's left and right): each pixel's level is its area
// inside, rounded, within one level; scanned in bands of rows, down to
// rows of one, the bytes are those of one scan.
TEST(LevelsScan, AFillCoversEachPixelByItsExactArea) {
  const std::vector<std::vector<Pt>> shapes = {
      {{3.3, 2.7}, {27.8, 5.1}, {11.2, 24.6}},
      {{-4.5, 1.25}, {30.5, 0.75}, {35.2, 20.1}, {2.25, 28.9}},
      {{1.1, 10.2}, {28.9, 11.05}, {1.4, 10.9}},
      {{14.5, -3}, {15.2, 33}, {15.9, -3}},
      {{2, 2}, {26, 2}, {26, 26}, {2, 26}},
      {{5.5, 4.2}, {25.1, 8.8}, {20.3, 27.5}, {8.7, 12.3}, {3.2, 22.1}},
  };
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    for (const bool winding : {true, false}) {
      Picture whole(30, 30);
      const DevPath path = polygon(shapes[k]);
      Gdiplus::detail::scan_fill_levels(path, winding, whole.all());
      int worst = 0;
      for (int y = 0; y < whole.h; ++y)
        for (int x = 0; x < whole.w; ++x) {
          const double area = std::fabs(area_in_pixel(shapes[k], x, y));
          worst = std::max(worst, std::abs(whole.at(x, y) - int(std::lround(area * 255))));
        }
      EXPECT_LE(worst, 1) << "shape " << k << (winding ? " winding" : " alternate");
      for (const int band : {1, 4, 7}) {
        Picture bands(30, 30);
        for (int y = 0; y < 30; y += band)
          Gdiplus::detail::scan_fill_levels(path, winding, bands.rows(y, std::min(30, y + band)));
        EXPECT_EQ(bands.levels, whole.levels) << "shape " << k << " in bands of " << band;
      }
    }
  }
}

// A star crossing itself and two squares one over the other: inside the
// overlap the winding rule fills and the alternate rule leaves empty; a
// square's edge through the middle of pixels gives them half their level
// either way; a curve is filled as its flattened figure.
TEST(LevelsScan, FillRulesPartWhereFiguresOverlap) {
  const DevPath star = polygon({{15, 2}, {23.5, 27}, {1.5, 11.5}, {28.5, 11.5}, {6.5, 27}});
  Picture winding(30, 30), alternate(30, 30);
  Gdiplus::detail::scan_fill_levels(star, true, winding.all());
  Gdiplus::detail::scan_fill_levels(star, false, alternate.all());
  EXPECT_EQ(winding.at(15, 15), 255);
  EXPECT_EQ(alternate.at(15, 15), 0);
  EXPECT_EQ(winding.at(15, 5), 255);
  EXPECT_EQ(alternate.at(15, 5), 255);
  EXPECT_EQ(winding.at(0, 0), 0);

  DevPath squares = polygon({{2, 2.5}, {20, 2.5}, {20, 20.5}, {2, 20.5}});
  const DevPath second = polygon({{10, 10}, {28, 10}, {28, 28}, {10, 28}});
  squares.pts.insert(squares.pts.end(), second.pts.begin(), second.pts.end());
  squares.ops.insert(squares.ops.end(), second.ops.begin(), second.ops.end());
  Picture both(30, 30), odd(30, 30);
  Gdiplus::detail::scan_fill_levels(squares, true, both.all());
  Gdiplus::detail::scan_fill_levels(squares, false, odd.all());
  EXPECT_EQ(both.at(15, 15), 255);
  EXPECT_EQ(odd.at(15, 15), 0);
  EXPECT_EQ(both.at(5, 2), 128);  // the top edge halves row 2
  EXPECT_EQ(odd.at(5, 2), 128);
  EXPECT_EQ(odd.at(15, 20), 128);  // the first square's bottom within the second: half out of the overlap
  EXPECT_EQ(both.at(15, 20), 255);

  DevPath curve;
  curve.pts = {{5, 15}, {5, 0}, {25, 0}, {25, 15}, {25, 30}, {5, 30}, {5, 15}};
  curve.ops = {'M', 'C', 'C', 'Z'};
  Picture disc(30, 30);
  Gdiplus::detail::scan_fill_levels(curve, true, disc.all());
  EXPECT_EQ(disc.at(15, 15), 255);
  EXPECT_EQ(disc.at(2, 15), 0);
  EXPECT_EQ(disc.at(15, 4), 255);  // the curve's top lies at 3.75
  int total = 0;
  for (std::uint8_t l : disc.levels) total += l;
  // Each half a cubic over its chord of 20 whose controls rise 15: 0.6 of
  // that box.
  EXPECT_NEAR(total / 255.0, 2 * 0.6 * 20 * 15, 4);
}

// Level sides inside a row where other edges pass: two figures drawn in
// opposite turns meeting along a level side, one figure going round twice
// with both its level sides in one row, an hourglass whose slanted sides
// cross between its level top and bottom, a figure's last edge across the
// level side another begins with. The pixels those rows cut in
// three windings are as the rule fills them (within a sub-row's share of
// 255, where a row is sampled), both rules, and rows scanned apart give one
// scan's bytes; a star drawn so looks as cairo's.
TEST(LevelsScan, FillRulesHoldWhereLevelSidesCutPixels) {
  const std::vector<std::vector<std::vector<Pt>>> cases = {
      {{{2, 2}, {30, 2}, {30, 10.2}, {2, 10.2}}, {{5, 10.2}, {5, 20}, {34, 20}, {34, 10.2}}},
      {{{15, 10.2}, {25, 10.2}, {25, 13}, {14, 13}, {14, 10.6}, {26.5, 10.6}, {26.5, 7}, {15, 7}}},
      {{{3, 3.3}, {25, 3.3}, {3, 25.6}, {25, 25.6}}},
      // The first figure begins with its level side, which the second
      // figure's last edge crosses.
      {{{2, 10.2}, {30, 10.2}, {30, 20}, {2, 20}}, {{35, 2}, {35, 18}, {10, 18}}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    DevPath path;
    for (const std::vector<Pt>& f : cases[k]) {
      const DevPath one = polygon(f);
      path.pts.insert(path.pts.end(), one.pts.begin(), one.pts.end());
      path.ops.insert(path.ops.end(), one.ops.begin(), one.ops.end());
    }
    for (const bool winding : {true, false}) {
      Picture whole(36, 30);
      Gdiplus::detail::scan_fill_levels(path, winding, whole.all());
      int worst = 0, wx = 0, wy = 0;
      for (int y = 0; y < whole.h; ++y)
        for (int x = 0; x < whole.w; ++x) {
          const int d = std::abs(whole.at(x, y) - int(std::lround(sampled_coverage(cases[k], x, y, winding) * 255)));
          if (d > worst) worst = d, wx = x, wy = y;
        }
      EXPECT_LE(worst, 18) << "case " << k << (winding ? " winding" : " alternate") << " at " << wx << "," << wy;
      for (const int band : {1, 4, 7}) {
        Picture bands(36, 30);
        for (int y = 0; y < 30; y += band)
          Gdiplus::detail::scan_fill_levels(path, winding, bands.rows(y, std::min(30, y + band)));
        EXPECT_EQ(bands.levels, whole.levels) << "case " << k << " in bands of " << band;
      }
    }
  }
  // Drawn: a five-pointed star whose arms lie on one level, its legs
  // crossing below, filled see-through, looks as cairo fills it.
  for (const FillMode mode : {FillModeWinding, FillModeAlternate}) {
    std::vector<ARGB> px[2];
    for (const bool own : {false, true}) {
      Gdiplus::detail::own_levels_scan = own;
      Bitmap bmp(40, 40, PixelFormat32bppPARGB);
      Graphics g(&bmp);
      g.Clear(Color(kWhite));
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      SolidBrush brush(Color(0x80000000u));
      const PointF star[] = {{20, 3}, {29.7f, 33.2f}, {4.1f, 14.4f}, {35.9f, 14.4f}, {10.3f, 33.2f}};
      g.FillPolygon(&brush, star, 5, mode);
      g.Flush();
      Gdiplus::detail::own_levels_scan = true;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) px[own].push_back(at(bmp, x, y));
    }
    int worst = 0;
    for (std::size_t i = 0; i < px[0].size(); ++i) worst = std::max(worst, channel_diff(px[0][i], px[1][i]));
    EXPECT_LE(worst, 12) << (mode == FillModeWinding ? "winding" : "alternate");
  }
}

// A thin line's levels from each pixel's distance to it: a line along the
// axes covers its pixels exactly (a one-pixel line on a row's middle
// fills that row, on the line between two rows gives each half); flat,
// square and round ends reach as far as they should; a turn's outer corner
// is rounded, not notched; a slanted line's levels add up to its area;
// rows scanned apart give one scan's bytes.
TEST(LevelsScan, AThinLineCoversPixelsByTheirDistanceToIt) {
  auto line = [](std::vector<Pt> pts, bool closed) {
    DevPath p;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      p.pts.push_back(pts[i]);
      p.ops.push_back(i == 0 ? 'M' : 'L');
    }
    if (closed) p.ops.push_back('Z');
    return p;
  };
  {
    Picture mid(30, 20), edge(30, 20);
    Gdiplus::detail::scan_thin_line_levels(line({{5, 10.5}, {25, 10.5}}, false), 1, Gdiplus::LineCapFlat, mid.all());
    Gdiplus::detail::scan_thin_line_levels(line({{5, 10}, {25, 10}}, false), 1, Gdiplus::LineCapFlat, edge.all());
    for (int x = 5; x < 25; ++x) {
      EXPECT_EQ(mid.at(x, 10), 255) << x;
      EXPECT_EQ(mid.at(x, 9), 0) << x;
      EXPECT_EQ(mid.at(x, 11), 0) << x;
      EXPECT_EQ(edge.at(x, 9), 128) << x;
      EXPECT_EQ(edge.at(x, 10), 128) << x;
    }
    EXPECT_EQ(mid.at(4, 10), 0);  // a flat end at x = 5
    EXPECT_EQ(mid.at(25, 10), 0);
  }
  struct End {
    Gdiplus::LineCap cap;
    int before, corner;  // the levels of pixels (9, 10) and (9, 11)
  };
  // A 2-pixel line (reach 1.5) from x = 10 to 20 on row 10's middle: the
  // pixel centred at (9.5, 10.5) lies half a pixel before the end, the one
  // at (9.5, 11.5) a pixel below it as well.
  const int round_corner = int((1.5 - std::sqrt(1.25)) * 255 + 0.5);
  for (const End e : {End{Gdiplus::LineCapFlat, 0, 0}, End{Gdiplus::LineCapSquare, 255, 128},
                      End{Gdiplus::LineCapRound, 255, round_corner}}) {
    Picture p(30, 20);
    Gdiplus::detail::scan_thin_line_levels(line({{10, 10.5}, {20, 10.5}}, false), 2, e.cap, p.all());
    EXPECT_EQ(p.at(9, 10), e.before) << int(e.cap);
    EXPECT_EQ(p.at(9, 11), e.corner) << int(e.cap);
    EXPECT_EQ(p.at(10, 10), 255) << int(e.cap);
    EXPECT_EQ(p.at(10, 11), 128) << int(e.cap);
    EXPECT_EQ(p.at(8, 11), 0) << int(e.cap);
  }
  {
    // An L turning at (20.5, 5.5), a 3-pixel pen (reach 2): the pixel
    // centred at (21.5, 4.5), beyond both pieces' ends, takes the round
    // join's level from its distance to the corner, where the pieces alone
    // would leave a notch.
    Picture p(30, 30);
    Gdiplus::detail::scan_thin_line_levels(line({{5, 5.5}, {20.5, 5.5}, {20.5, 25}}, false), 3, Gdiplus::LineCapFlat,
                                           p.all());
    EXPECT_EQ(p.at(21, 4), int((2 - std::sqrt(2.0)) * 255 + 0.5));
    EXPECT_EQ(p.at(20, 4), 255);
    EXPECT_EQ(p.at(21, 5), 255);
    EXPECT_EQ(p.at(22, 3), 0);
  }
  {
    // A slanted closed triangle: its levels add up to its perimeter times
    // the pen, within the corners' share.
    const std::vector<Pt> tri = {{4.3, 5.2}, {40.7, 9.9}, {15.5, 33.1}};
    Picture p(45, 40);
    const DevPath path = line(tri, true);
    Gdiplus::detail::scan_thin_line_levels(path, 2, Gdiplus::LineCapFlat, p.all());
    double perimeter = 0;
    for (std::size_t i = 0; i < 3; ++i)
      perimeter += std::hypot(tri[(i + 1) % 3].x - tri[i].x, tri[(i + 1) % 3].y - tri[i].y);
    double total = 0;
    for (std::uint8_t l : p.levels) total += l / 255.0;
    EXPECT_NEAR(total, perimeter * 2, perimeter * 2 * 0.06);
    for (const int band : {1, 3, 11}) {
      Picture bands(45, 40);
      for (int y = 0; y < 40; y += band)
        Gdiplus::detail::scan_thin_line_levels(path, 2, Gdiplus::LineCapFlat, bands.rows(y, std::min(40, y + band)));
      EXPECT_EQ(bands.levels, p.levels) << "bands of " << band;
    }
  }
}

// Near a thin line's flat ends: a piece shorter than a pixel between flat
// or square ends covers each pixel by the length of it within those ends,
// and where an end piece is shorter than the pen's reach, the round join
// just past it still inks its disc behind the flat end, at both ends.
TEST(LevelsScan, ShortEndPiecesKeepTheirLengthAndTheJoinsDisc) {
  auto open_line = [](std::vector<Pt> pts) {
    DevPath p;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      p.pts.push_back(pts[i]);
      p.ops.push_back(i == 0 ? 'M' : 'L');
    }
    return p;
  };
  struct Short {
    double x0, x1;
    Gdiplus::LineCap cap;
    std::vector<std::pair<int, double>> shares;  // pixel column, share of it inked
  };
  const Short pieces[] = {{10.2, 10.6, Gdiplus::LineCapFlat, {{9, 0}, {10, 0.4}, {11, 0}}},
                          {10.7, 11.2, Gdiplus::LineCapFlat, {{9, 0}, {10, 0.3}, {11, 0.2}, {12, 0}}},
                          {10.2, 10.6, Gdiplus::LineCapSquare, {{8, 0}, {9, 0.3}, {10, 1}, {11, 0.1}, {12, 0}}}};
  for (const Short& s : pieces) {
    Picture p(30, 20);
    Gdiplus::detail::scan_thin_line_levels(open_line({{s.x0, 10.5}, {s.x1, 10.5}}), 1, s.cap, p.all());
    for (const auto& [x, share] : s.shares) EXPECT_NEAR(p.at(x, 10), share * 255, 1) << s.x0 << " " << x;
  }
  // A 3-pixel pen (reach 2), flat ends, half-pixel end pieces beside the
  // joins at (10.5, 10.5) and (26.5, 22.5), turning by 37 degrees: the
  // pixels centred a pixel back and aside of each join are within its
  // disc, behind the end and beyond the long piece's reach.
  Picture p(40, 40);
  Gdiplus::detail::scan_thin_line_levels(open_line({{10, 10.5}, {10.5, 10.5}, {26.5, 22.5}, {27, 22.5}}), 3,
                                         Gdiplus::LineCapFlat, p.all());
  const double disc = (2 - std::sqrt(2.0)) * 255;
  EXPECT_NEAR(p.at(9, 9), disc, 1);
  EXPECT_NEAR(p.at(27, 23), disc, 1);
}

// A see-through fill goes through the renderer's own scan; beside cairo's
// (fifteen sub-rows a pixel) its pixels move at the edges by a few levels
// only: over a page of ellipses and of polygons crossing themselves (where
// rows whose pixels hold two edges are sampled by sub-rows), both fill
// rules, on white, no channel differs by more than 16 levels and almost
// none by more than 8.
TEST(LevelsScan, SeeThroughFillsLookAsCairos) {
  constexpr int kW = 300, kH = 200;
  auto draw = [&](bool own) {
    Gdiplus::detail::own_levels_scan = own;
    Bitmap bmp(kW, kH, PixelFormat32bppPARGB);
    Graphics g(&bmp);
    g.Clear(Color(kWhite));
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    Draws rnd{3u};
    for (int i = 0; i < 80; ++i) {
      const float x = 5 + rnd(kW - 80), y = 5 + rnd(kH - 80), w = 3 + rnd(70), h = 3 + rnd(70);
      SolidBrush brush(Color(0xA0000000u | (std::uint32_t(rnd(1.0f) * 0xFFFFFF) & 0xFFFFFF)));
      if (i % 3 == 0) {
        g.FillEllipse(&brush, x, y, w, h);
      } else {
        const PointF p[] = {{x, y}, {x + w, y + rnd(h)}, {x + rnd(w), y + h}, {x + w / 2, y + h / 3}, {x + w, y + h}};
        g.FillPolygon(&brush, p, 5, i % 2 ? FillModeWinding : FillModeAlternate);
      }
    }
    g.Flush();
    Gdiplus::detail::own_levels_scan = true;
    return pixels_of(bmp, kW, kH);
  };
  const std::vector<ARGB> cairo = draw(false), own = draw(true);
  int worst = 0;
  std::size_t over_eight = 0, differing = 0;
  for (std::size_t i = 0; i < own.size(); ++i) {
    const int d = channel_diff(own[i], cairo[i]);
    worst = std::max(worst, d);
    over_eight += d > 8;
    differing += d > 0;
  }
  EXPECT_GT(differing, 0u) << "drawn through the own scan";
  EXPECT_LE(worst, 16);
  EXPECT_LE(double(over_eight), 0.001 * kW * kH);
}

// Where two sides of a thin line's figure pass within a pen of each other
// (a box thinner than the pen's reach, a sharp point), the larger of the
// two sides' levels is not the line's: a thin box is drawn as its outline
// draws it, and a sharp point's pixels both sides reach are worked out
// from both: the middle of a box 0.8 pixel tall inked as fully, the inside
// of a sharp point as darkly. The distance scan still draws a square, and a
// lone piece however thin its box.
TEST(LevelsScan, FiguresWhoseSidesMeetWithinThePenAreNotScanned) {
  EXPECT_TRUE(Gdiplus::detail::thin_line_scan_fits(
      [] {
        DevPath p;
        p.pts = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
        p.ops = {'M', 'L', 'L', 'L', 'Z'};
        return p;
      }(),
      3));
  EXPECT_TRUE(Gdiplus::detail::thin_line_scan_fits(
      [] {
        DevPath p;
        p.pts = {{10, 10}, {30, 10}};
        p.ops = {'M', 'L'};
        return p;
      }(),
      1));
  auto& off = Gdiplus::detail::thin_strokes_off_outline;
  auto draw = [&](bool off_outline, const std::vector<PointF>& pts) {
    off = off_outline;
    Bitmap bmp(60, 40, PixelFormat32bppPARGB);
    {
      Graphics g(&bmp);
      g.Clear(Color(kWhite));
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      Pen pen(Color(0xFF000000u), 1);
      pen.SetLineJoin(LineJoinRound);
      g.DrawPolygon(&pen, pts.data(), INT(pts.size()));
    }
    off = true;
    return bmp.Clone(0, 0, 60, 40, PixelFormat32bppPARGB);
  };
  struct Case {
    const char* what;
    std::vector<PointF> pts;
    int x, y;  // a pixel both sides ink
  };
  const Case cases[] = {
      {"a box 0.8 pixel tall", {{10, 10}, {40, 10}, {40, 10.8f}, {10, 10.8f}}, 25, 10},
      {"a sharp point", {{5, 20}, {50, 19}, {5, 21}}, 10, 20},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Bitmap> outline(draw(false, c.pts)), ours(draw(true, c.pts));
    EXPECT_LE(channel_diff(at(*ours, c.x, c.y), at(*outline, c.x, c.y)), 16) << c.what;
    EXPECT_LE(int(at(*ours, c.x, c.y) & 0xFF), 40) << c.what << ": inked as the sides together ink it";
  }
}


// Two pieces of one line that are not neighbours but run back against each
// other within a pen (the shaft and an arm of an arrow drawn as one line,
// the long sides of a slanted box thinner than the pen) ink the pixels
// between them as their outline does, not as the lighter of the two; rows
// scanned apart give the same levels.
TEST(LevelsScan, PiecesRunningBackWithinThePenInkTogether) {
  auto& off = Gdiplus::detail::thin_strokes_off_outline;
  struct Case {
    const char* what;
    std::vector<PointF> pts;
    bool closed;
    int x, y;  // a pixel both pieces ink
  };
  const Case cases[] = {
      {"an arrow", {{5, 20}, {50, 20}, {40, 15}, {50, 20}, {40, 25}}, false, 46, 21},
      {"a slanted thin box", {{5, 5}, {35, 35}, {36.2f, 33.8f}, {6.2f, 3.8f}}, true, 7, 6},
      // A hairpin whose two flat ends lie side by side: inked between its
      // arms, not past their ends.
      {"a hairpin", {{20, 20.3f}, {50, 20.3f}, {55, 32}, {50, 21.7f}, {20, 21.7f}}, false, 30, 21},
  };
  for (const Case& c : cases) {
    auto draw = [&](bool off_outline) {
      off = off_outline;
      auto bmp = std::make_unique<Bitmap>(60, 42, PixelFormat32bppPARGB);
      {
        Graphics g(bmp.get());
        g.Clear(Color(kWhite));
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        Pen pen(Color(0xFF000000u), 2);
        pen.SetLineJoin(LineJoinRound);
        if (c.closed)
          g.DrawPolygon(&pen, c.pts.data(), INT(c.pts.size()));
        else
          g.DrawLines(&pen, c.pts.data(), INT(c.pts.size()));
      }
      off = true;
      return bmp;
    };
    std::unique_ptr<Bitmap> outline = draw(false), ours = draw(true);
    EXPECT_LE(channel_diff(at(*ours, c.x, c.y), at(*outline, c.x, c.y)), 16) << c.what;
    EXPECT_LE(int(at(*ours, c.x, c.y) & 0xFF), 40) << c.what << ": inked as both pieces together ink it";
    // Past an open figure's first point, where a flat end cuts the pen, no
    // more ink than the outline's.
    for (int y = 0; y < 42 && !c.closed; ++y)
      for (int x = 0; x < int(c.pts.front().X); ++x)
        EXPECT_LE(channel_diff(at(*ours, x, y), at(*outline, x, y)), 16) << c.what << " at " << x << ", " << y;
    std::vector<Pt> pts;
    for (const PointF& q : c.pts) pts.push_back({q.X + 0.5, q.Y + 0.5});
    DevPath path;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      path.pts.push_back(pts[i]);
      path.ops.push_back(i == 0 ? 'M' : 'L');
    }
    if (c.closed) path.ops.push_back('Z');
    Picture whole(60, 42);
    Gdiplus::detail::scan_thin_line_levels(path, 2, Gdiplus::LineCapFlat, whole.all());
    for (const int band : {1, 3, 7}) {
      Picture bands(60, 42);
      for (int y = 0; y < 42; y += band)
        Gdiplus::detail::scan_thin_line_levels(path, 2, Gdiplus::LineCapFlat, bands.rows(y, std::min(42, y + band)));
      EXPECT_EQ(bands.levels, whole.levels) << c.what << ", bands of " << band;
    }
  }
}

// A thin line's blend walks only the stretches of 32 levels its scan
// marked: every pixel it inks is marked, and none is left behind in the
// thread's picture for the next shape to blend. A page of thin lines of
// every kind (closed figures turning sharply and gently, open ones with
// each cap, curves, widths of one to three pixels, see-through and
// opaque, some past the picture's sides, one wider than the marks reach),
// each followed by a see-through fill whose blend walks its whole box,
// comes out byte for byte as with the line's whole box walked.
TEST(LevelsScan, ThinLinesBlendOnlyTheStretchesTheirScanMarked) {
  constexpr int kW = 2200, kH = 240;
  auto draw = [&](bool chunks) {
    Gdiplus::detail::levels_by_chunks = chunks;
    Bitmap bmp(kW, kH, PixelFormat32bppPARGB);
    Graphics g(&bmp);
    g.Clear(Color(kWhite));
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    Draws rnd{11u};
    const LineCap caps[] = {LineCapFlat, LineCapRound, LineCapSquare};
    for (int i = 0; i < 240; ++i) {
      const float x = rnd(kW) - 30, y = rnd(kH) - 30, w = 4 + rnd(i % 10 == 0 ? 400 : 90), h = 4 + rnd(90);
      const ARGB colour = (i % 4 == 0 ? 0xFF000000u : 0xA0000000u) | (std::uint32_t(rnd(1.0f) * 0xFFFFFF) & 0xFFFFFF);
      Pen pen(Color(colour), 1 + float(i % 3) * 0.9f);
      pen.SetLineJoin(LineJoinRound);
      pen.SetLineCap(caps[i % 3], caps[i % 3], DashCapFlat);
      switch (i % 4) {
        case 0: g.DrawEllipse(&pen, x, y, w, h); break;
        case 1: {
          const PointF p[] = {{x, y}, {x + w, y + rnd(h)}, {x + rnd(w), y + h}, {x + w / 2, y + h / 3}, {x + w, y + h}};
          g.DrawPolygon(&pen, p, 5);
          break;
        }
        case 2: {
          const PointF p[] = {{x, y}, {x + w, y + h / 2}, {x + rnd(w), y + rnd(h)}, {x + w / 3, y + h}};
          g.DrawLines(&pen, p, 4);
          break;
        }
        default: g.DrawBezier(&pen, x, y, x + w, y - h, x, y + 2 * h, x + w, y + h); break;
      }
      // A see-through sliver across a large box: its scan leaves most of the
      // box's levels as they are and its blend walks the whole box, so a
      // level the line left behind shows.
      SolidBrush brush(Color(0x80000000u | (std::uint32_t(rnd(1.0f) * 0xFFFFFF) & 0xFFFFFF)));
      const float sx = rnd(kW - 700), sy = rnd(20);
      const PointF sliver[] = {{sx, sy}, {sx + 600, sy + 200}, {sx + 602, sy + 198}};
      g.FillPolygon(&brush, sliver, 3);
    }
    // Hooks whose two flat-capped ends lie a pixel apart, the line leaving
    // one and coming back to the other: the pixels before both ends take
    // their levels from the two ends together alone (no piece's band
    // reaches them, only the scan of pieces running back does), and a tail
    // reaching left by 0 to 31 pixels more each time puts them at every
    // place of a stretch of 32, the first stretch's last one among them.
    Pen hook_pen(Color(0xFF102030u), 3);
    hook_pen.SetLineJoin(LineJoinRound);
    hook_pen.SetLineCap(LineCapFlat, LineCapFlat, DashCapFlat);
    for (int d = 0; d < 32; ++d) {
      const float hx = 40.0f + 64 * float(d), hy = 150.5f;
      const float tail = hx - float(d);
      const PointF hook[] = {{hx, hy},        {hx + 40, hy},      {hx + 40, hy + 30}, {tail, hy + 30},
                             {tail, hy + 20}, {hx + 20, hy + 20}, {hx + 20, hy + 1},  {hx, hy + 1}};
      g.DrawLines(&hook_pen, hook, 8);
    }
    // Across the whole picture: a box wider than the marks reach.
    Pen long_pen(Color(0xA0204080u), 2);
    long_pen.SetLineJoin(LineJoinRound);
    g.DrawLine(&long_pen, -5.0f, 10.0f, float(kW) + 5, float(kH) - 10);
    SolidBrush last(Color(0x80FF8000u));
    g.FillRectangle(&last, 0, 0, kW, kH);
    g.Flush();
    Gdiplus::detail::levels_by_chunks = true;
    return pixels_of(bmp, kW, kH);
  };
  const std::vector<ARGB> whole = draw(false), marked = draw(true);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != marked[i];
  EXPECT_EQ(differing, 0u);
}

// A see-through fill or a thin line partly outside the picture is scanned
// where it shows, as the rest of the page is: the same pixels as where the
// same shapes lie whole within a larger picture (a level at most apart,
// where a fill's edges left of the picture are summed at its first
// column), not the outline's way round the picture's sides.
TEST(LevelsScan, ShapesCrossingThePicturesSidesAreScannedWhereTheyShow) {
  constexpr int kW = 200, kH = 150, kMargin = 100;
  auto draw = [&](Bitmap& bmp, float shift) {
    Graphics g(&bmp);
    g.Clear(Color(kWhite));
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.TranslateTransform(shift, shift);
    Draws rnd{5u};
    for (int i = 0; i < 60; ++i) {
      // Around the picture's four sides.
      const float cx = i % 4 == 0 ? 0 : i % 4 == 1 ? float(kW) : rnd(kW);
      const float cy = i % 4 == 2 ? 0 : i % 4 == 3 ? float(kH) : rnd(kH);
      const float w = 10 + rnd(80), h = 10 + rnd(60), x = cx - rnd(w), y = cy - rnd(h);
      SolidBrush brush(Color(0xA0000000u | (std::uint32_t(rnd(1.0f) * 0xFFFFFF) & 0xFFFFFF)));
      Pen pen(Color(0xC0000000u | (std::uint32_t(rnd(1.0f) * 0xFFFFFF) & 0xFFFFFF)), 1 + float(i % 3));
      pen.SetLineJoin(LineJoinRound);
      if (i % 2) {
        g.FillEllipse(&brush, x, y, w, h);
        g.DrawEllipse(&pen, x, y, w, h);
      } else {
        const PointF p[] = {{x, y}, {x + w, y + rnd(h)}, {x + rnd(w), y + h}, {x + w / 2, y + h / 3}};
        g.FillPolygon(&brush, p, 4);
        g.DrawPolygon(&pen, p, 4);
      }
    }
    g.Flush();
  };
  Bitmap small(kW, kH, PixelFormat32bppPARGB), large(kW + 2 * kMargin, kH + 2 * kMargin, PixelFormat32bppPARGB);
  draw(small, 0);
  draw(large, float(kMargin));
  int worst = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) worst = std::max(worst, channel_diff(at(small, x, y), at(large, x + kMargin, y + kMargin)));
  EXPECT_LE(worst, 1);
}

// A window whose sides cut a fill's rows gives the levels the whole scan
// gives there: a row sampled by sub-rows is filled on to the window's
// right side, and one the whole scan samples (figures meeting in a pixel
// right of the window) is sampled within the window too.
TEST(LevelsScan, AWindowCuttingAFillsRowsGivesTheWholeScansLevels) {
  auto two = [](std::vector<Pt> a, std::vector<Pt> b) {
    DevPath path = polygon(a);
    const DevPath second = polygon(b);
    path.pts.insert(path.pts.end(), second.pts.begin(), second.pts.end());
    path.ops.insert(path.ops.end(), second.ops.begin(), second.ops.end());
    return path;
  };
  const DevPath paths[] = {
      // Two figures whose left sides run in one column.
      two({{2.3, 2.2}, {35.5, 2.7}, {35.5, 8.6}, {2.6, 8.3}}, {{2.5, 1.5}, {6, 1.5}, {2.4, 9.5}}),
      // A long strip with slanting sides, met by a second figure right of
      // the window only.
      two({{2, 2.2}, {35.5, 2.9}, {35.5, 8.6}, {2, 8.1}}, {{25.3, 1.5}, {28, 1.5}, {25.4, 9.5}}),
  };
  for (const DevPath& path : paths)
    for (const bool winding : {true, false}) {
      Picture whole(40, 12);
      Gdiplus::detail::scan_fill_levels(path, winding, whole.all());
      struct Window {
        int ox, w;
      };
      for (const Window win : {Window{0, 20}, Window{10, 12}, Window{3, 1}, Window{30, 10}}) {
        std::vector<std::uint8_t> levels(std::size_t(win.w) * 12, 0);
        LevelsTarget t;
        t.data = levels.data(), t.stride = win.w, t.ox = win.ox, t.oy = 0, t.w = win.w, t.rows = 12;
        Gdiplus::detail::scan_fill_levels(path, winding, t);
        int worst = 0;
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < win.w; ++x)
            worst = std::max(worst, std::abs(int(levels[std::size_t(y * win.w + x)]) - whole.at(win.ox + x, y)));
        EXPECT_LE(worst, 1) << "path " << (&path - paths) << ", window from " << win.ox << ", " << win.w
                            << " wide, winding " << winding;
      }
    }
}
