// Lines of the own renderer's canvas: the integer and real walks, their
// clipped forms, blends, graded, progressive and grid lines, thick lines.

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "foundation/hls_rvb.h"
#include "raster_fixture.h"

namespace {

class DbbitmapLines : public RasterTest {};

using Rows = std::vector<std::string>;
using Pixels = std::vector<std::pair<int, int>>;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInk = RGB(10, 20, 30);

COLORREF grey(int v) { return RGB(v, v, v); }

// The pixels of the given colour, row by row.
Pixels painted(const Tdbbitmap& db, COLORREF c = kInk) {
  Pixels out;
  for (int y = 0; y < db.H; ++y)
    for (int x = 0; x < db.W; ++x)
      if (db.Getpixel(x, y) == c) out.push_back({x, y});
  return out;
}

Pixels sorted(Pixels p) {
  std::sort(p.begin(), p.end(), [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
  return p;
}

TEST_F(DbbitmapLines, IntegerLineUsesThousandthsFromItsStart) {
  const Pixels expected = sorted({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}});
  for (bool reversed : {false, true}) {
    auto bmp = make_bitmap(12, 7);
    Tdbbitmap db(bmp.get());
    if (reversed) db.Zorid_line(10, 5, 0, 0, kInk);
    else db.Zorid_line(0, 0, 10, 5, kInk);
    EXPECT_EQ(painted(db), expected) << reversed;
  }
  // A start left of the bitmap: the accumulator runs over the skipped
  // columns, so the visible pixels are those of the whole line.
  auto bmp = make_bitmap(12, 7);
  Tdbbitmap db(bmp.get());
  db.Zorid_line(-10, -5, 10, 5, kInk);
  EXPECT_EQ(painted(db), sorted({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}}));
  db.FillRectangle_Initial(12, 7, kWhite);
  db.Zorid_line(3, 3, 3, 3, kInk);  // equal end points: one pixel
  db.Zorid_line(5, 9, 5, -9, kInk);  // a vertical run through the whole height
  EXPECT_EQ(painted(db), sorted({{3, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}}));
}

TEST_F(DbbitmapLines, RealLineStartsOneStepAlong) {
  auto bmp = make_bitmap(12, 8);
  Tdbbitmap db(bmp.get());
  // y grows by 0.5 before each pixel: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, ... 5.5 -> 6.
  db.Zorid_line_single(0, 0, 10, 5, kInk);
  EXPECT_EQ(painted(db),
            sorted({{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5}, {10, 6}}));
  db.FillRectangle_Initial(12, 8, kWhite);
  // Steep: x grows by 3/8 from (2, 1): 2.375, 2.75, 3.125, 3.5 (-> 4), ...
  db.Zorid_line_single(5, 9, 2, 1, kInk);
  EXPECT_EQ(painted(db), sorted({{2, 1}, {3, 2}, {3, 3}, {4, 4}, {4, 5}, {4, 6}, {5, 7}}));  // rows 8, 9 are outside
  db.FillRectangle_Initial(12, 8, kWhite);
  db.Zorid_line_single(2.4, 2.6, 2.4, 2.6, kInk);  // equal end points: the vertical branch, one pixel
  EXPECT_EQ(painted(db), (Pixels{{2, 3}}));
}

TEST_F(DbbitmapLines, ClippedLinePaintsWhatTheWholeLinePaints) {
  auto bmp = make_bitmap(24, 8);
  Tdbbitmap db(bmp.get());
  db.Zorid_line(-10.0, 5.0, 20.0, 5.0, kInk);
  Pixels row5;
  for (int x = 0; x <= 20; ++x) row5.push_back({x, 5});
  EXPECT_EQ(painted(db), row5);
  db.FillRectangle_Initial(24, 8, kWhite);
  db.Zorid_line(-1.0, 0.0, -1.0, 7.0, kInk);
  EXPECT_TRUE(painted(db).empty());

  struct Line {
    double x1, y1, x2, y2;
  } lines[] = {{-50.3, -20.7, 30.2, 12.9}, {30.2, 12.9, -50.3, -20.7}, {3.5, -40.25, 9.75, 41.5},
               {-7.5, 6.5, 40.5, 1.5},     {12.25, 3.75, 12.25, 3.75}, {23.5, -3.0, -5.0, 11.0},
               {0.5, 0.5, 23.5, 7.5},      {-1e6, -2e6, 1e6, 2e6}};
  for (const Line& l : lines) {
    auto a = make_bitmap(24, 8), b = make_bitmap(24, 8);
    Tdbbitmap whole_line(a.get()), clipped(b.get());
    whole_line.Zorid_line_single(l.x1, l.y1, l.x2, l.y2, kInk);
    clipped.Zorid_line(l.x1, l.y1, l.x2, l.y2, kInk);
    EXPECT_EQ(painted(clipped), painted(whole_line)) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
  }
}

TEST_F(DbbitmapLines, FarAndUndefinedEndPoints) {
  auto bmp = make_bitmap(6, 4);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_single(NAN, 0, 5, 3, kInk);
  db.Zorid_line(0.0, INFINITY, 5.0, 3.0, kInk);
  db.Zorid_line_alias(NAN, NAN, NAN, NAN, kInk);
  db.Zorid_line_epaisseur(0, 0, NAN, 3, kInk, 2, 0, PTS_Square, whole(db));
  EXPECT_TRUE(painted(db).empty());
  // A diagonal from very far: the walk is one step along, x = y + 1.
  db.Zorid_line_single(-1e12, -1e12, 1e12, 1e12, kInk);
  EXPECT_EQ(painted(db), sorted({{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
}

TEST_F(DbbitmapLines, DoubledPixelsFollowTheLine) {
  auto bmp = make_bitmap(5, 3);
  Tdbbitmap db(bmp.get());
  Anti_alisasing_double = -1;
  db.Zorid_line_single(0, 0, 2, 0, kInk);
  EXPECT_EQ(picture(db, kInk), (Rows{"###..", ".###.", "....."}));
}

TEST_F(DbbitmapLines, BlendedAndAntiAliasedLines) {
  auto bmp = make_bitmap(6, 5);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_double(0, 0, 5, 0, kBlack);  // (255 + 0) div 2
  db.Zorid_line_double(0, 0, 0, 0, kBlack);  // again over the first pixel: (127 + 0) div 2
  EXPECT_EQ(db.Getpixel(0, 0), grey(63));
  EXPECT_EQ(db.Getpixel(5, 0), grey(127));

  db.FillRectangle_Initial(6, 5, kWhite);
  db.Zorid_line_alias(1, 2, 4, 2, kBlack);  // along the columns: halves above and below
  EXPECT_EQ(picture(db, {{kBlack, '#'}, {grey(127), 'h'}}), (Rows{"......", ".hhhh.", ".####.", ".hhhh.", "......"}));
  db.FillRectangle_Initial(6, 5, kWhite);
  db.Zorid_line_alias(2, 4, 2, 1, kBlack);  // along the rows: halves beside it
  EXPECT_EQ(picture(db, {{kBlack, '#'}, {grey(127), 'h'}}), (Rows{"......", ".h#h..", ".h#h..", ".h#h..", ".h#h.."}));
  db.FillRectangle_Initial(6, 5, kWhite);
  db.Zorid_line_alias(0, 0, 5, 5, kBlack);  // slope 1 walks the rows, one step along: x = y + 1
  EXPECT_EQ(picture(db, {{kBlack, '#'}, {grey(127), 'h'}}), (Rows{"h#h...", ".h#h..", "..h#h.", "...h#h", "....h#"}));
}

TEST_F(DbbitmapLines, GradedLine) {
  const COLORREF c1 = kBlack, c2 = RGB(190, 0, 0);  // red 10 per row over 19 rows
  auto bmp = make_bitmap(1, 20);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_in_between(0, 19, 0, 0, c1, c2, false, false, 0);  // c1 at the smaller row whatever the order
  for (int y = 0; y < 20; ++y) EXPECT_EQ(db.Getpixel(0, y), RGB(10 * y, 0, 0)) << y;
  db.FillRectangle_Initial(1, 20, kWhite);
  db.Zorid_line_in_between(0, 0, 0, 19, c1, c2, true, false, 0);  // dashed: six drawn, four left out
  for (int y = 0; y < 20; ++y) {
    const bool drawn = y % 10 < 6;
    EXPECT_EQ(db.Getpixel(0, y), drawn ? RGB(10 * y, 0, 0) : kWhite) << y;
  }
  // An oblique line blends along its walked axis, here the columns from x = 0.
  auto wide = make_bitmap(10, 4);
  Tdbbitmap w(wide.get());
  w.Zorid_line_in_between(9, 0, 0, 3, c1, RGB(90, 0, 0), false, false, 0);
  EXPECT_EQ(w.Getpixel(0, 3), kBlack);
  EXPECT_EQ(w.Getpixel(9, 0), RGB(90, 0, 0));
}

TEST_F(DbbitmapLines, ThickGradedLine) {
  auto bmp = make_bitmap(9, 9);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_in_between(4, 4, 4, 4, kInk, kInk, false, true, 1);  // block of half-side 0: the plus
  EXPECT_EQ(picture(db, kInk)[3], "....#....");
  EXPECT_EQ(picture(db, kInk)[4], "...###...");
  db.Zorid_line_in_between(4, 4, 4, 4, kInk, kInk, false, true, 4);  // block of half-side 2
  EXPECT_EQ(picture(db, kInk), (Rows{".........", ".........", "..#####..", "..#####..", "..#####..", "..#####..",
                                     "..#####..", ".........", "........."}));
}

TEST_F(DbbitmapLines, ProgressiveLines) {
  // c1 = c2 on a run: the rainbow, one hue per pixel.
  auto tall = make_bitmap(1, 360);
  Tdbbitmap t(tall.get());
  t.Zorid_line_progressive(0, 0, 0, 359, kInk, kInk, 30);
  for (int y = 0; y < 360; ++y) ASSERT_EQ(t.Getpixel(0, y), Get_HLS_RGB(y, 0.5, 1)) << y;

  // An oblique line is always the rainbow, one pixel per column, whatever c1, c2 and e.
  auto bmp = make_bitmap(10, 6);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_progressive(0, 0, 9, 4, kBlack, kInk, 20);
  int pixels = 0;
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 6; ++y)
      if (db.Getpixel(x, y) != kWhite) {
        ++pixels;
        EXPECT_EQ(db.Getpixel(x, y), Get_HLS_RGB(x * 36.0, 0.5, 1)) << x;
      }
  EXPECT_EQ(pixels, 10);

  // Blended runs, widened by e.
  struct Case {
    double x1, y1, x2, y2;
    int e;
    Rows rows;
  } cases[] = {
      {1, 0, 1, 3, 0, {".#..", ".#..", ".#..", ".#.."}},
      {1, 0, 1, 3, 10, {".##.", ".##.", ".##.", ".##."}},
      {1, 0, 1, 3, 18, {"##..", "###.", "###.", "###."}},  // (x - 1, y) and (x + 1, y + 1)
      {0, 1, 3, 1, 17, {"....", "####", "####", "...."}},
      {0, 1, 3, 1, 18, {"####", "####", "####", "...."}},
  };
  for (const Case& c : cases) {
    auto small = make_bitmap(4, 4);
    Tdbbitmap s(small.get());
    s.Zorid_line_progressive(c.x1, c.y1, c.x2, c.y2, RGB(1, 0, 0), RGB(4, 0, 0), c.e);
    Rows rows = picture(s, {});
    for (std::string& r : rows)
      for (char& ch : r) ch = ch == '.' ? '.' : '#';
    EXPECT_EQ(rows, c.rows) << c.e;
  }
  // The blend runs from c1 at the smaller end: IN_Between over max - min = 3 steps.
  auto small = make_bitmap(1, 4);
  Tdbbitmap s(small.get());
  s.Zorid_line_progressive(0, 3, 0, 0, RGB(1, 0, 0), RGB(4, 0, 0), 0);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(s.Getpixel(0, y), RGB(1 + y, 0, 0)) << y;
}

TEST_F(DbbitmapLines, GridLines) {
  auto bmp = make_bitmap(5, 8);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_limite(0, 0, 4, 7, kInk, 4, 4, false, false, false, 1, 1, 0.5, 1);  // oblique: nothing
  EXPECT_TRUE(painted(db).empty());

  // Rainbow down a column: hue y * 360 / period_y.
  db.Zorid_line_limite(2, 0, 2, 7, kInk, 4, 4, false, true, false, 0, 0, 0.5, 1);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(db.Getpixel(2, y), Get_HLS_RGB(y * 90.0, 0.5, 1)) << y;

  // Wave: the column moves by round(cos(frequency * pi/4 * y / period_y) * amplitude).
  db.FillRectangle_Initial(5, 8, kWhite);
  db.Zorid_line_limite(2, 7, 2, 0, kInk, 4, 4, true, false, false, 2, 1, 0.5, 1);
  EXPECT_EQ(picture(db, kInk), (Rows{"...#.", "...#.", "...#.", "..#..", "..#..", "..#..", ".#...", ".#..."}));

  // Halo: the four diagonal neighbours in the colour's hue at lightness 0.75.
  auto halo = make_bitmap(5, 5);
  Tdbbitmap h(halo.get());
  const COLORREF blue = RGB(0, 0, 255);
  h.Zorid_line_limite(1, 2, 3, 2, blue, 4, 4, false, false, true, 0, 0, 0.5, 1);
  EXPECT_EQ(picture(h, {{blue, '#'}, {Get_HLS_RGB(240, 0.75, 1), 't'}}),
            (Rows{".....", "ttttt", ".###.", "ttttt", "....."}));
}

TEST_F(DbbitmapLines, ThickRealLineStamps) {
  struct Case {
    int e;
    PTStyle pen;
    Rows rows;
  } cases[] = {
      {1, PTS_round, {".....", ".....", "..#..", ".....", "....."}},
      {2, PTS_round, {".....", ".###.", ".###.", ".###.", "....."}},
      {1, PTS_Square, {".....", ".###.", ".###.", ".###.", "....."}},
      {2, PTS_Triangle, {"#####", "#####", "#####", "#####", "#####"}},
      {0, PTS_round, {".....", ".....", ".....", ".....", "....."}},
      {2, PTStyle(7), {".....", ".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    auto bmp = make_bitmap(5, 5);
    Tdbbitmap db(bmp.get());
    db.Zorid_line_epaisseur(2, 2, 2, 2, kInk, c.e, 0, c.pen, whole(db));
    EXPECT_EQ(picture(db, kInk), c.rows) << c.e << " " << c.pen;
  }
  // The stamps' rows are held to the band.
  auto bmp = make_bitmap(5, 5);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_epaisseur(2, 2, 2, 2, kInk, 2, 0, PTS_Square, TRect{0, 1, 4, 2});
  EXPECT_EQ(picture(db, kInk), (Rows{".....", "#####", "#####", ".....", "....."}));
  // A run beside the bitmap is stamped all the same: its stamps reach column 0.
  db.FillRectangle_Initial(5, 5, kWhite);
  db.Zorid_line_epaisseur(-1, 1, -1, 3, kInk, 2, 0, PTS_round, whole(db));
  EXPECT_EQ(picture(db, kInk), (Rows{"#....", "#....", "#....", "#....", "#...."}));
}

// A pen too wide to list paints a segment as the union of its stamps, each
// pixel once: the same pixels as a stamp at every position of the walk
// (the positions a one-pixel line of the same ends takes), cut by the
// bitmap's edges and by bands, doubled or not.
TEST_F(DbbitmapLines, AWidePenPaintsTheUnionOfItsStamps) {
  constexpr int kSize = 120;
  constexpr int kWide = 70;
  // One stamp is the pen's disc or square.
  {
    auto bmp = make_bitmap(kSize, kSize);
    Tdbbitmap db(bmp.get());
    db.Zorid_line_epaisseur(30, 40, 30, 40, kInk, kWide, 0, PTS_round, whole(db));
    Pixels disc;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if ((x - 30) * (x - 30) + (y - 40) * (y - 40) < kWide * kWide) disc.push_back({x, y});
    EXPECT_EQ(painted(db), disc);
  }
  struct Case {
    double x1, y1, x2, y2;
    PTStyle pen;
  } cases[] = {
      {10.3, 12.7, 101.6, 47.2, PTS_round},  {95.5, 8.1, 20.4, 110.9, PTS_round}, {60, 5, 60, 115, PTS_round},
      {3.2, 60.6, 116.8, 60.6, PTS_Square},  {14.9, 105.2, 88.3, 2.4, PTS_Triangle},
  };
  for (bool doubled : {false, true}) {
    Anti_alisasing_double = doubled ? -1 : 0;
    for (const Case& c : cases) {
      // The walk's positions, from a one-pixel line of the same ends.
      auto line_bmp = make_bitmap(kSize, kSize);
      Tdbbitmap line(line_bmp.get());
      Anti_alisasing_double = 0;
      line.Zorid_line_single(c.x1, c.y1, c.x2, c.y2, kInk);
      Anti_alisasing_double = doubled ? -1 : 0;
      auto stamps_bmp = make_bitmap(kSize, kSize);
      Tdbbitmap stamps(stamps_bmp.get());
      for (const auto& [x, y] : painted(line))
        stamps.Zorid_line_epaisseur(x, y, x, y, kInk, kWide, 0, c.pen, whole(stamps));
      auto swept_bmp = make_bitmap(kSize, kSize);
      Tdbbitmap swept(swept_bmp.get());
      for (int top = 0; top < kSize; top += 17)
        swept.Zorid_line_epaisseur(c.x1, c.y1, c.x2, c.y2, kInk, kWide, 0, c.pen,
                                   TRect{0, top, kSize - 1, std::min(top + 16, kSize - 1)});
      EXPECT_EQ(painted(swept), painted(stamps)) << c.x1 << "," << c.y1 << " doubled " << doubled;
    }
  }
  Anti_alisasing_double = 0;
}

// A laser stop list as the style record's stops answer it: the colour
// carries the position asked, and the switches are recorded.
struct Stops {
  mutable std::vector<double> asked;
  mutable bool hls = false, squared = false;
  COLORREF in_between_color(double position, bool h, bool s, std::int32_t& transparency) const {
    asked.push_back(position);
    hls = h, squared = s;
    transparency = 99;
    return RGB(int(position / 10), 0, 0);
  }
};
struct Style {
  Stops* cocarde_liste = nullptr;
  struct {
    LongBool gradian_tls = 0, gradian_exp = 0;
  } rec_gradian;
};

// With doubled pixels a band never writes outside its rows, and the bands
// together give what one band gives: band workers share the bitmap.
TEST_F(DbbitmapLines, DoubledThickLinesKeepToTheirBand) {
  Anti_alisasing_double = -1;
  Style plain;
  auto paint = [&](Tdbbitmap& db, const TRect& band) {
    db.Zorid_line_epaisseur(1.5, 2.2, 17.4, 13.9, kInk, 2, 0, PTS_round, band);
    db.Zorid_line_epaisseur_int(2, 15, 16, 3, kBlack, 2, PTS_Square, plain, band);
  };
  auto whole_bmp = make_bitmap(20, 20);
  Tdbbitmap one(whole_bmp.get());
  paint(one, whole(one));
  auto banded_bmp = make_bitmap(20, 20);
  Tdbbitmap banded(banded_bmp.get());
  for (int top = 0; top < 20; top += 3) {
    const TRect band{0, top, 19, std::min(top + 2, 19)};
    auto alone_bmp = make_bitmap(20, 20);
    Tdbbitmap alone(alone_bmp.get());
    paint(alone, band);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (y < band.top || y > band.bottom) {
          ASSERT_EQ(alone.Getpixel(x, y), kWhite) << x << "," << y;
        }
    paint(banded, band);
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(banded.Getpixel(x, y), one.Getpixel(x, y)) << x << "," << y;
  Anti_alisasing_double = 0;
}

// A stamp whose dots all lie above the bitmap paints nothing, doubled or
// not: Setpixel drops a pixel outside before it doubles it, so the first
// row never gets the doubled pixels of dots on row -1.
TEST_F(DbbitmapLines, DoubledStampAboveTheBitmapPaintsNothing) {
  Anti_alisasing_double = -1;
  auto bmp = make_bitmap(20, 8);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_epaisseur(3.0, -2.0, 15.0, -2.0, kInk, 1, 0, PTS_Square, whole(db));
  EXPECT_TRUE(painted(db, kInk).empty());
  // One row lower the lowest dots are on row 0 and their doubled pixels on row 1.
  db.Zorid_line_epaisseur(3.0, -1.0, 15.0, -1.0, kInk, 1, 0, PTS_Square, whole(db));
  EXPECT_EQ(db.Getpixel(2, 0), kInk);
  EXPECT_EQ(db.Getpixel(3, 1), kInk);
  EXPECT_EQ(db.Getpixel(2, 1), kWhite);
  Anti_alisasing_double = 0;
}

// Band workers leave the segments and the positions of a line whose pen
// cannot reach their rows: one-row bands must still give every pixel that
// one band gives, for lines of every slope and direction ending near,
// across and beyond the band edges, with pens, widths and colours that
// change from one line to the next (the pen is kept between lines).
TEST_F(DbbitmapLines, ThickLinesInOneRowBandsGiveTheWholeLines) {
  const PTStyle pens[] = {PTS_round, PTS_Square, PTS_Triangle};
  struct Line {
    double x1, y1, x2, y2;
    COLORREF c;
    int e;
    PTStyle pen;
  };
  std::vector<Line> lines;
  std::uint32_t seed = 12345;
  auto next = [&](int range) {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % std::uint32_t(range * 8)) / 8.0 - 4;  // eighths, from 4 before the bitmap
  };
  for (int i = 0; i < 60; ++i) {
    Line l{next(40), next(40), next(40), next(40), RGB(i * 4, 255 - i * 4, (i * 37) % 256), 1 + i % 6, pens[i % 3]};
    if (i % 10 == 3) l.y2 = l.y1;  // horizontal runs
    if (i % 10 == 7) l.x2 = l.x1;  // vertical runs
    lines.push_back(l);
  }
  for (int doubled : {0, -1}) {
    Anti_alisasing_double = doubled;
    auto paint = [&](Tdbbitmap& db, const TRect& band) {
      for (const Line& l : lines) db.Zorid_line_epaisseur(l.x1, l.y1, l.x2, l.y2, l.c, l.e, 0, l.pen, band);
    };
    auto one_bmp = make_bitmap(32, 32);
    Tdbbitmap one(one_bmp.get());
    paint(one, whole(one));
    auto rows_bmp = make_bitmap(32, 32);
    Tdbbitmap rows(rows_bmp.get());
    for (int y = 0; y < 32; ++y) paint(rows, TRect{0, y, 31, y});
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(rows.Getpixel(x, y), one.Getpixel(x, y)) << x << "," << y << " doubled " << doubled;
    EXPECT_GT(painted(one, lines.back().c).size(), 0u);
  }
  Anti_alisasing_double = 0;
}

TEST_F(DbbitmapLines, ThickIntegerLineStamps) {
  Style plain;
  {
    auto bmp = make_bitmap(7, 7);
    Tdbbitmap db(bmp.get());
    db.Zorid_line_epaisseur_int(3, 3, 3, 3, kInk, 1, PTS_round, plain, whole(db));
    EXPECT_EQ(painted(db), (Pixels{{3, 3}}));
    db.Zorid_line_epaisseur_int(3, 3, 3, 3, kInk, 2, PTS_round, plain, whole(db));  // even offsets, corners out
    EXPECT_EQ(picture(db, kInk), (Rows{".......", "...#...", ".......", ".#.#.#.", ".......", "...#...", "......."}));
    db.FillRectangle_Initial(7, 7, kWhite);
    db.Zorid_line_epaisseur_int(3, 3, 3, 3, kInk, 3, PTS_round, plain, whole(db));  // 8 < 18: the whole even grid
    EXPECT_EQ(picture(db, kInk), (Rows{".......", ".#.#.#.", ".......", ".#.#.#.", ".......", ".#.#.#.", "......."}));
    db.FillRectangle_Initial(7, 7, kWhite);
    db.Zorid_line_epaisseur_int(3, 3, 3, 3, kInk, 1, PTS_Square, plain, whole(db));
    EXPECT_EQ(painted(db).size(), 9u);
  }
  // Rings from the laser stops: position (i^2 + j^2) * 1000 / (2 e^2).
  Stops stops;
  Style laser;
  laser.cocarde_liste = &stops;
  laser.rec_gradian.gradian_tls = -1;
  auto bmp = make_bitmap(7, 7);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_epaisseur_int(3, 3, 3, 3, kInk, 2, PTS_round, laser, whole(db));
  EXPECT_EQ(db.Getpixel(3, 3), RGB(0, 0, 0));   // centre: position 0
  EXPECT_EQ(db.Getpixel(5, 3), RGB(50, 0, 0));  // 4 * 1000 / 8 = 500
  EXPECT_EQ(db.Getpixel(3, 1), RGB(50, 0, 0));
  EXPECT_TRUE(stops.hls);
  EXPECT_FALSE(stops.squared);
  EXPECT_EQ(std::set<double>(stops.asked.begin(), stops.asked.end()), (std::set<double>{0.0, 500.0}));
  // The square pen ignores the stops.
  db.Zorid_line_epaisseur_int(3, 3, 3, 3, kInk, 1, PTS_Square, laser, whole(db));
  EXPECT_EQ(db.Getpixel(3, 3), kInk);
}

TEST_F(DbbitmapLines, WidePens) {
  // Pens of ordinary and of very large size paint exactly their offsets.
  Style plain;
  for (int e : {40, 60, 70, 90}) {
    auto a = make_bitmap(150, 150), b = make_bitmap(150, 150);
    Tdbbitmap real(a.get()), even(b.get());
    real.Zorid_line_epaisseur(75, 75, 75, 75, kInk, e, 0, PTS_round, whole(real));
    even.Zorid_line_epaisseur_int(75, 75, 75, 75, kInk, e, PTS_round, plain, whole(even));
    int wrong = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 150; ++x) {
        const long long i = y - 75, j = x - 75, r2 = i * i + j * j;
        wrong += (real.Getpixel(x, y) == kInk) != (r2 < 1LL * e * e);
        const bool in_square = i >= -e && i <= e && j >= -e && j <= e;
        wrong += (even.Getpixel(x, y) == kInk) != (in_square && i % 2 == 0 && j % 2 == 0 && r2 < 2LL * e * e);
      }
    EXPECT_EQ(wrong, 0) << e;
  }
  // Absurd widths cost what they paint: the whole canvas, the band's rows.
  auto bmp = make_bitmap(6, 4);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_epaisseur(-3, -3, 9, 7, kInk, 2000000000, 0, PTS_Square, TRect{0, 1, 5, 2});
  EXPECT_EQ(picture(db, kInk), (Rows{"......", "######", "######", "......"}));
  db.Zorid_line_in_between(2, 2, 2, 2, kBlack, kBlack, false, true, 2000000000);
  EXPECT_EQ(painted(db, kBlack).size(), 24u);
}

TEST_F(DbbitmapLines, ThickIntegerLineWalk) {
  Style plain;
  auto bmp = make_bitmap(12, 7);
  Tdbbitmap db(bmp.get());
  // The accumulator grows before each stamp, unlike the one-pixel integer line.
  db.Zorid_line_epaisseur_int(10, 5, 0, 0, kInk, 1, PTS_round, plain, whole(db));
  EXPECT_EQ(painted(db),
            sorted({{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}}));
  // An oblique line whose start lies outside is not drawn.
  db.FillRectangle_Initial(12, 7, kWhite);
  db.Zorid_line_epaisseur_int(0, -1, 10, 5, kInk, 1, PTS_Square, plain, whole(db));
  db.Zorid_line_epaisseur_int(-1, 0, 3, 6, kInk, 1, PTS_Square, plain, whole(db));
  EXPECT_TRUE(painted(db).empty());
  // Runs on the first row and column are drawn; beside the bitmap they are not.
  db.Zorid_line_epaisseur_int(0, 1, 0, 2, kInk, 1, PTS_round, plain, whole(db));
  db.Zorid_line_epaisseur_int(3, 0, 4, 0, kInk, 1, PTS_round, plain, whole(db));
  db.Zorid_line_epaisseur_int(-1, 1, -1, 5, kInk, 1, PTS_Square, plain, whole(db));
  EXPECT_EQ(painted(db), sorted({{3, 0}, {4, 0}, {0, 1}, {0, 2}}));
}

}  // namespace
