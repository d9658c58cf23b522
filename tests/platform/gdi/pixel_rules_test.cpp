// The pixel-exact rules the program's pictures and layouts depend on.

#include <algorithm>   // std::all_of
#include <functional>  // figure drawers
#include <iterator>    // std::size
#include <string>   // pixel lists
#include <utility>  // pair
#include <vector>   // collected points

#include "gdi_fixture.h"
#include "platform/gdi/pixel_lattice.h"

using gdi_test::Canvas;
using gdi_test::str;
using gdi_test::Tools;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A picture of w x h pixels (rows ending in '\n') turned over its diagonal,
// from the picture of the h x w figure.
std::string turned_over(const std::string& tall, int w, int h) {
  std::string out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out += tall[std::size_t(x) * std::size_t(h + 1) + std::size_t(y)];
    out += '\n';
  }
  return out;
}

}  // namespace

TEST(PixelRules, SetPixelVDropsPixelsOutsideSurfaceAndClip) {
  Canvas c(8, 8);
  EXPECT_TRUE(SetPixelV(c.dc, 0, 0, kRed));
  EXPECT_TRUE(SetPixelV(c.dc, 7, 7, kRed));
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {8, 0}, {0, -1}, {0, 8}, {100000, -100000}})
    EXPECT_FALSE(SetPixelV(c.dc, x, y, kRed)) << x << "," << y;
  EXPECT_EQ(c.count(kRed), 2);

  IntersectClipRect(c.dc, 2, 2, 5, 5);
  EXPECT_FALSE(SetPixelV(c.dc, 1, 1, kBlack));
  EXPECT_FALSE(SetPixelV(c.dc, 5, 4, kBlack));  // right edge of the clip is outside
  EXPECT_TRUE(SetPixelV(c.dc, 4, 4, kBlack));
  EXPECT_EQ(c.count(kBlack), 1);
  EXPECT_EQ(GetPixel(c.dc, 4, 4), kBlack);
  EXPECT_EQ(GetPixel(c.dc, 1, 1), CLR_INVALID);  // outside the clip
  SelectClipRgn(c.dc, nullptr);
  EXPECT_EQ(GetPixel(c.dc, 1, 1), kWhite);
  EXPECT_EQ(GetPixel(c.dc, 8, 0), CLR_INVALID);
}

// SetPixel and SetPixelV combine the colour with the pixel by the DC's mix
// mode, as the pens do; SetPixel answers the colour the pixel took, and
// GetPixel reads that colour back.
TEST(PixelRules, SetPixelFollowsTheMixModeAndAnswersTheResult) {
  const COLORREF D = RGB(10, 200, 30), P = RGB(200, 40, 25);
  struct Case {
    int rop2;
    COLORREF expected;
  };
  const Case cases[] = {
      {R2_COPYPEN, P},
      {R2_XORPEN, RGB(10 ^ 200, 200 ^ 40, 30 ^ 25)},
      {R2_NOT, RGB(245, 55, 225)},
      {R2_MASKPEN, RGB(10 & 200, 200 & 40, 30 & 25)},
      {R2_MERGEPEN, RGB(10 | 200, 200 | 40, 30 | 25)},
      {R2_NOP, D},
      {R2_BLACK, RGB(0, 0, 0)},
      {R2_NOTCOPYPEN, RGB(55, 215, 230)},
  };
  for (int bpp : {32, 24}) {
    for (const Case& k : cases) {
      Canvas c(4, 4, D, bpp);
      SetROP2(c.dc, k.rop2);
      EXPECT_EQ(SetPixel(c.dc, 1, 1, P), k.expected) << "mode " << k.rop2 << " bpp " << bpp;
      EXPECT_EQ(GetPixel(c.dc, 1, 1), k.expected) << "mode " << k.rop2 << " bpp " << bpp;
      EXPECT_TRUE(SetPixelV(c.dc, 2, 2, P));
      EXPECT_EQ(c.at(2, 2), k.expected) << "mode " << k.rop2 << " bpp " << bpp;
      EXPECT_EQ(c.count(D), k.rop2 == R2_NOP ? 16 : 14);
      EXPECT_EQ(SetPixel(c.dc, 9, 9, P), CLR_INVALID);
    }
  }
  // XOR twice gives the pixel back.
  Canvas c(2, 2, D);
  SetROP2(c.dc, R2_XORPEN);
  SetPixel(c.dc, 0, 0, P);
  EXPECT_EQ(SetPixel(c.dc, 0, 0, P), D);
}

TEST(PixelRules, LineToStopsBeforeItsEndPoint) {
  struct Case {
    POINT a, b;
    int pixels;
  };
  const Case cases[] = {
      {{1, 1}, {5, 1}, 4},   {{5, 1}, {1, 1}, 4}, {{2, 0}, {2, 7}, 7}, {{0, 0}, {4, 4}, 4},
      {{0, 7}, {7, 0}, 7},   {{1, 2}, {8, 5}, 7}, {{3, 3}, {3, 3}, 0}, {{0, 0}, {1, 0}, 1},
  };
  for (const Case& k : cases) {
    Canvas c(10, 10);
    MoveToEx(c.dc, k.a.x, k.a.y, nullptr);
    LineTo(c.dc, k.b.x, k.b.y);
    EXPECT_EQ(c.count(kBlack), k.pixels) << str(RECT{k.a.x, k.a.y, k.b.x, k.b.y});
    if (k.b.x < 10 && k.b.y < 10) {
      EXPECT_EQ(c.at(k.b.x, k.b.y), kWhite);
    }
    if (k.pixels) {
      EXPECT_EQ(c.at(k.a.x, k.a.y), kBlack);
    }
    POINT cp;
    GetCurrentPositionEx(c.dc, &cp);
    EXPECT_EQ(cp.x, k.b.x);
    EXPECT_EQ(cp.y, k.b.y);
  }
}

// The figures neither use nor move the current position; LineTo and
// PolylineTo draw from it and leave it at their last point.
TEST(PixelRules, OnlyLineToAndPolylineToMoveTheCurrentPosition) {
  const POINT tri[] = {{2, 2}, {9, 3}, {4, 8}};
  const INT counts[] = {3};
  const std::vector<std::pair<const char*, std::function<void(HDC)>>> figures = {
      {"Rectangle", [](HDC dc) { Rectangle(dc, 1, 2, 9, 8); }},
      {"Ellipse", [](HDC dc) { Ellipse(dc, 1, 2, 9, 8); }},
      {"RoundRect", [](HDC dc) { RoundRect(dc, 1, 2, 9, 8, 4, 4); }},
      {"Polygon", [&](HDC dc) { Polygon(dc, tri, 3); }},
      {"Polyline", [&](HDC dc) { Polyline(dc, tri, 3); }},
      {"PolyPolygon", [&](HDC dc) { PolyPolygon(dc, tri, counts, 1); }},
  };
  for (const auto& [name, draw] : figures) {
    std::string pictures[2];
    for (int i = 0; i < 2; ++i) {
      Canvas c(12, 12);
      const POINT from = i == 0 ? POINT{0, 0} : POINT{11, 6};
      MoveToEx(c.dc, from.x, from.y, nullptr);
      draw(c.dc);
      POINT cp{};
      GetCurrentPositionEx(c.dc, &cp);
      EXPECT_EQ(cp.x, from.x) << name;
      EXPECT_EQ(cp.y, from.y) << name;
      pictures[i] = c.picture(kWhite);
    }
    EXPECT_EQ(pictures[0], pictures[1]) << name;
  }
  Canvas c(12, 12);
  MoveToEx(c.dc, 1, 1, nullptr);
  PolylineTo(c.dc, tri + 1, 2);
  POINT cp{}, old{};
  GetCurrentPositionEx(c.dc, &cp);
  EXPECT_EQ(str(RECT{cp.x, cp.y, 0, 0}), "(4, 8, 0, 0)");
  EXPECT_EQ(c.at(1, 1), kBlack);  // from the current position
  EXPECT_EQ(c.at(4, 8), kWhite);  // not the last point
  EXPECT_TRUE(MoveToEx(c.dc, 3, 3, &old));
  EXPECT_EQ(str(RECT{old.x, old.y, 0, 0}), "(4, 8, 0, 0)");
}

TEST(PixelRules, LineBetweenTwoPixelsLightsTheTopOrTheLeftOne) {
  struct Case {
    POINT a, b;
    const char* pixels;
  };
  // Every direction: the half-way steps go up or left, never down or right.
  const Case cases[] = {
      {{1, 1}, {5, 3}, "(1,1) (2,1) (3,2) (4,2)"},
      {{5, 3}, {1, 1}, "(5,3) (4,2) (3,2) (2,1)"},
      {{1, 3}, {5, 1}, "(1,3) (2,2) (3,2) (4,1)"},
      {{1, 1}, {3, 5}, "(1,1) (1,2) (2,3) (2,4)"},
      {{3, 5}, {1, 1}, "(3,5) (2,4) (2,3) (1,2)"},
  };
  for (const Case& k : cases) {
    Canvas c(8, 8);
    MoveToEx(c.dc, k.a.x, k.a.y, nullptr);
    LineTo(c.dc, k.b.x, k.b.y);
    std::vector<POINT> walked;
    LineDDA(k.a.x, k.a.y, k.b.x, k.b.y,
            [](int x, int y, LPARAM data) { reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{x, y}); },
            reinterpret_cast<LPARAM>(&walked));
    std::string got;
    for (const POINT& p : walked) {
      got += (got.empty() ? "(" : " (") + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
      EXPECT_EQ(c.at(p.x, p.y), kBlack) << p.x << "," << p.y;
    }
    EXPECT_EQ(got, k.pixels);
    EXPECT_EQ(c.count(kBlack), int(walked.size()));
  }
}

TEST(PixelRules, LineDdaVisitsTheLineToPixelsWithoutTheEndPoint) {
  std::vector<POINT> got;
  auto collect = [](int x, int y, LPARAM data) { reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{x, y}); };
  LineDDA(0, 0, 3, 0, collect, reinterpret_cast<LPARAM>(&got));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2].x, 2);
  got.clear();
  LineDDA(5, 5, 5, 5, collect, reinterpret_cast<LPARAM>(&got));
  EXPECT_TRUE(got.empty());

  // Same pixels as LineTo for a slanted line.
  got.clear();
  LineDDA(1, 2, 8, 6, collect, reinterpret_cast<LPARAM>(&got));
  Canvas c(10, 10);
  MoveToEx(c.dc, 1, 2, nullptr);
  LineTo(c.dc, 8, 6);
  ASSERT_EQ(int(got.size()), c.count(kBlack));
  for (const POINT& p : got) EXPECT_EQ(c.at(p.x, p.y), kBlack) << p.x << "," << p.y;
}

// A line that starts outside the surface is walked from where it enters:
// the pixels seen are those of the whole line, at any slope and length.
TEST(PixelRules, ALineEnteringTheSurfaceLightsThePixelsOfTheWholeLine) {
  const std::pair<POINT, POINT> lines[] = {
      {{-3, 7}, {197, 60}},       {{190, 3}, {5, 170}},           {{17, 199}, {60, -1}},
      {{0, 0}, {199, 199}},       {{150, 180}, {20, 31}},         {{-100000, 3}, {100000, 91337}},
      {{40, -70001}, {33, 70003}}, {{99999, 99998}, {-99999, -1}}, {{-5000, 4321}, {5000, -4321}},
  };
  const POINT windows[] = {{40, 40}, {90, 90}, {150, 20}, {-16, 0}, {0, 0}};
  int seen = 0;
  for (const auto& [a, b] : lines) {
    std::vector<POINT> whole;
    LineDDA(a.x, a.y, b.x, b.y,
            [](int x, int y, LPARAM data) { reinterpret_cast<std::vector<POINT>*>(data)->push_back(POINT{x, y}); },
            reinterpret_cast<LPARAM>(&whole));
    for (const POINT& w : windows) {
      Canvas c(16, 16);
      SetViewportOrgEx(c.dc, -w.x, -w.y, nullptr);
      MoveToEx(c.dc, a.x, a.y, nullptr);
      LineTo(c.dc, b.x, b.y);
      Canvas expected(16, 16);
      for (const POINT& p : whole)
        if (p.x >= w.x && p.x < w.x + 16 && p.y >= w.y && p.y < w.y + 16)
          expected.s->set(p.x - w.x, p.y - w.y, platform::pixel_from_colorref(kBlack));
      EXPECT_EQ(c.picture(kWhite), expected.picture(kWhite))
          << "(" << a.x << "," << a.y << ") to (" << b.x << "," << b.y << ") seen from " << w.x << "," << w.y;
      seen += expected.count(kBlack);
    }
  }
  EXPECT_GT(seen, 100);
}

TEST(PixelRules, RectangleOutlinesInsideTheBoxAndFillsTheRest) {
  Canvas c(8, 7);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  Rectangle(c.dc, 1, 1, 6, 5);
  EXPECT_EQ(c.picture(kWhite),
            "........\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            ".#####..\n"
            "........\n"
            "........\n");
  EXPECT_EQ(c.at(1, 1), kBlack);
  EXPECT_EQ(c.at(5, 4), kBlack);
  EXPECT_EQ(c.count(kRed), 3 * 2);
  EXPECT_EQ(c.at(2, 2), kRed);
}

TEST(PixelRules, RectangleWithoutPenStopsShortOfRightAndBottom) {
  Canvas c(8, 8);
  Tools t(c.dc, static_cast<HPEN>(nullptr), CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Rectangle(c.dc, 1, 1, 5, 4);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(1, 1, 4, 3)");
  EXPECT_EQ(c.count(kRed), 3 * 2);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
}

TEST(PixelRules, RectangleOneBeyondTheBitmapClearsItWithTheOutlineOutside) {
  const int W = 9, H = 6;
  Canvas c(W, H, RGB(1, 2, 3));
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  Rectangle(c.dc, -1, -1, W + 1, H + 1);
  EXPECT_EQ(c.count(kRed), W * H);
}

TEST(PixelRules, EllipseInTenByTenBoxIsADiscTenPixelsAcross) {
  const int y = 5;
  Canvas c(16, 20);
  Tools t(c.dc, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kRed));
  Ellipse(c.dc, 2, y, 12, y + 10);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(2, 5, 12, 15)");
  int widest = 0;
  for (int r = y; r < y + 10; ++r) widest = std::max(widest, c.row_ink(r, kWhite));
  EXPECT_EQ(widest, 10);
  // Symmetric about both axes of the box.
  for (int r = 0; r < 10; ++r)
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(c.at(2 + x, y + r), c.at(11 - x, y + r));
      EXPECT_EQ(c.at(2 + x, y + r), c.at(2 + x, y + 9 - r));
    }
  EXPECT_EQ(c.at(2, y), kWhite);  // the corner stays out
}

TEST(PixelRules, OnePixelEllipseOutlineIsAThinCurve) {
  Canvas c(10, 10);
  Tools t(c.dc, nullptr, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  Ellipse(c.dc, 0, 0, 10, 10);
  EXPECT_EQ(c.picture(kWhite),
            "...####...\n"
            "..#....#..\n"
            ".#......#.\n"
            "#........#\n"
            "#........#\n"
            "#........#\n"
            "#........#\n"
            ".#......#.\n"
            "..#....#..\n"
            "...####...\n");

  // The brush fills what the curve encloses: a 3 x 3 ellipse is a plus sign.
  Canvas p(5, 5);
  Tools u(p.dc, nullptr, CreateSolidBrush(kRed));
  Ellipse(p.dc, 1, 1, 4, 4);
  EXPECT_EQ(p.picture(kWhite),
            ".....\n"
            "..#..\n"
            ".###.\n"
            "..#..\n"
            ".....\n");
  EXPECT_EQ(p.at(2, 2), kRed);
  EXPECT_EQ(p.count(kBlack), 4);

  // Flat, tall and tiny ellipses stay one pixel thin and closed: every
  // outline pixel has two outline neighbours, no 2 x 2 square is all outline
  // but where an even size puts two pixels on the axis, and the fill touches
  // only the outline.
  for (const RECT& box : {RECT{0, 0, 31, 7}, RECT{0, 0, 6, 29}, RECT{0, 0, 17, 12}, RECT{0, 0, 40, 33},
                          RECT{0, 0, 2, 2}, RECT{0, 0, 1, 9}, RECT{0, 0, 12, 1}, RECT{0, 0, 6, 2},
                          RECT{0, 0, 3, 2}}) {
    const int w = box.right, h = box.bottom;
    Canvas e(w + 2, h + 2);
    Tools v(e.dc, nullptr, CreateSolidBrush(kRed));
    Ellipse(e.dc, 1, 1, w + 1, h + 1);
    EXPECT_EQ(str(e.ink_box(kWhite)), str(RECT{1, 1, w + 1, h + 1})) << str(box);
    auto pen = [&](int x, int y) { return e.at(x, y) == kBlack; };
    for (int y = 0; y < e.s->height; ++y)
      for (int x = 0; x < e.s->width; ++x) {
        if (e.at(x, y) == kRed) {
          for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            EXPECT_NE(e.at(x + dx, y + dy), kWhite) << str(box) << " fill at " << x << "," << y;
        }
        if (!pen(x, y) || w < 4 || h < 4) continue;
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && pen(x + dx, y + dy);
        EXPECT_GE(neighbours, 2) << str(box) << " outline at " << x << "," << y;
        const bool on_axis = (w % 2 == 0 && x == w / 2) || (h % 2 == 0 && y == h / 2);
        if (!on_axis && pen(x + 1, y) && pen(x, y + 1) && pen(x + 1, y + 1))
          ADD_FAILURE() << str(box) << " thick outline at " << x << "," << y;
      }
  }
}

// Where the curve crosses a column's centre line half-way between two rows,
// or a row's half-way between two columns, the outer pixel takes it, both
// ways alike: a figure turned over its diagonal is the figure of the turned
// box, and a circle has the symmetry of its box.
TEST(PixelRules, EllipseOutlinesSettleHalfWayCrossingsOutwardsBothWays) {
  auto figure = [](int w, int h) {
    Canvas c(w, h);
    Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
    Ellipse(c.dc, 0, 0, w, h);
    return c.text(RECT{0, 0, w, h}, {{kBlack, '#'}, {kRed, 'o'}}) + '\n';
  };
  // The curve of a 6 x 6 circle crosses the second column at the height
  // between the first two rows, and the second row between the two outer
  // columns.
  EXPECT_EQ(figure(6, 6),
            ".####.\n"
            "#oooo#\n"
            "#oooo#\n"
            "#oooo#\n"
            "#oooo#\n"
            ".####.\n");
  EXPECT_EQ(figure(7, 4),
            ".#####.\n"
            "#ooooo#\n"
            "#ooooo#\n"
            ".#####.\n");
  for (int w = 1; w <= 24; ++w)
    for (int h = 1; h < w; ++h) EXPECT_EQ(figure(w, h), turned_over(figure(h, w), w, h)) << w << " x " << h;
}

TEST(PixelRules, EllipseOutlineSurroundsItsFillAndNoPenShrinksIt) {
  Canvas c(14, 14);
  {
    Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
    Ellipse(c.dc, 0, 0, 12, 12);
  }
  EXPECT_EQ(str(c.ink_box(kWhite)), "(0, 0, 12, 12)");
  EXPECT_EQ(c.at(6, 6), kRed);
  EXPECT_EQ(c.at(0, 6), kBlack);
  EXPECT_EQ(c.at(11, 6), kBlack);
  EXPECT_EQ(c.at(6, 0), kBlack);
  // No red pixel touches the outside: the outline closes the figure.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x)
      if (c.at(x, y) == kRed) {
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) EXPECT_NE(c.at(x + dx, y + dy), kWhite);
      }

  Canvas d(14, 14);
  Tools t(d.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(d.dc, GetStockObject(NULL_PEN));
  Ellipse(d.dc, 0, 0, 12, 12);
  EXPECT_EQ(str(d.ink_box(kWhite)), "(0, 0, 11, 11)");
  SelectObject(d.dc, GetStockObject(BLACK_PEN));
}

TEST(PixelRules, RoundRectKeepsToItsBoxAndRoundsItsCorners) {
  const int R = 40;
  Canvas c(60, 30);
  Tools t(c.dc, CreatePen(PS_SOLID, 1, kBlack), CreateSolidBrush(kRed));
  RoundRect(c.dc, R + 2, 10, R + 18, 26, 4, 4);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(42, 10, 58, 26)");
  EXPECT_EQ(c.at(R + 2, 10), kWhite);   // corners cut
  EXPECT_EQ(c.at(R + 17, 25), kWhite);
  EXPECT_EQ(c.at(R + 10, 10), kBlack);  // straight sides on the box edge
  EXPECT_EQ(c.at(R + 2, 18), kBlack);
  EXPECT_EQ(c.at(R + 10, 18), kRed);
}

TEST(PixelRules, PolygonFillsSampleWholeCoordinates) {
  Canvas c(32, 18);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  const POINT tri[] = {{16, 2}, {30, 2}, {16, 16}};
  Polygon(c.dc, tri, 3);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(16, 2, 30, 16)");
  for (int x = 16; x < 30; ++x) EXPECT_EQ(c.at(x, 2), kRed) << x;
  EXPECT_EQ(c.row_ink(2, kWhite), 14);
  EXPECT_EQ(c.row_ink(15, kWhite), 1);
  EXPECT_EQ(c.at(16, 15), kRed);
  // Row y holds x = 16 .. 29 - (y - 2): the pixels whose corner is inside.
  EXPECT_EQ(c.count(kRed), 14 * 15 / 2);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
}

TEST(PixelRules, PolygonFillsSquaresExactlyAndFollowsTheFillMode) {
  Canvas c(8, 8);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  Polygon(c.dc, square, 4);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(1, 1, 5, 4)");
  EXPECT_EQ(c.count(kRed), 12);

  // A pentagram: its centre is inside under WINDING only.
  Canvas s(41, 41);
  Tools u(s.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(s.dc, GetStockObject(NULL_PEN));
  const POINT star[] = {{20, 0}, {32, 38}, {1, 14}, {39, 14}, {8, 38}};
  SetPolyFillMode(s.dc, ALTERNATE);
  Polygon(s.dc, star, 5);
  EXPECT_EQ(s.at(20, 22), kWhite);
  EXPECT_EQ(s.at(20, 5), kRed);
  SetPolyFillMode(s.dc, WINDING);
  Polygon(s.dc, star, 5);
  EXPECT_EQ(s.at(20, 22), kRed);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  SelectObject(s.dc, GetStockObject(BLACK_PEN));
}

TEST(PixelRules, PolygonOutlineFramesTheFill) {
  Canvas c(10, 10);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  const POINT tri[] = {{1, 1}, {8, 1}, {1, 8}};
  Polygon(c.dc, tri, 3);
  EXPECT_EQ(c.at(1, 1), kBlack);
  EXPECT_EQ(c.at(8, 1), kBlack);  // every vertex is on the closed outline
  EXPECT_EQ(c.at(1, 8), kBlack);
  EXPECT_EQ(c.at(2, 2), kRed);
  // The fill reaches the slanted side: no gap between it and the outline.
  EXPECT_EQ(c.picture(kWhite),
            "..........\n"
            ".########.\n"
            ".#######..\n"
            ".######...\n"
            ".#####....\n"
            ".####.....\n"
            ".###......\n"
            ".##.......\n"
            ".#........\n"
            "..........\n");
  EXPECT_EQ(c.count(kRed), 5 * 6 / 2);
}

// A copy with a solid one-pixel pen paints what the figure's fill without
// a pen and then its closed outline as a polyline paint (a figure of one
// point shows that point): every pixel and the changed box, for thin
// slanted figures, sides in all eight directions and on exact halves,
// crossing figures under both fill modes, figures reaching past the
// bitmap, a clip region, hatched brushes and every bitmap format.
TEST(PixelRules, PolygonWithAThinPenIsItsFillUnderItsOutline) {
  struct Figure {
    const char* name;
    std::vector<std::vector<POINT>> polys;
  };
  const Figure figures[] = {
      {"facet", {{{8, 40}, {60, 10}, {61, 10}, {9, 40}}}},
      {"flat facet", {{{8, 40}, {60, 10}, {60, 10}, {8, 40}}}},
      {"octagon", {{{32, 4}, {44, 8}, {56, 24}, {44, 40}, {32, 44}, {20, 40}, {8, 24}, {20, 8}}}},
      {"halves", {{{2, 2}, {10, 6}, {2, 10}, {14, 30}, {40, 29}}}},
      {"star", {{{32, 1}, {50, 44}, {4, 17}, {60, 17}, {14, 44}}}},
      {"past the edges", {{{-20, 10}, {50, -15}, {80, 60}, {30, 30}}}},
      {"one point", {{{20, 20}, {20, 20}, {20, 20}}}},
      {"two figures", {{{4, 4}, {30, 4}, {4, 30}}, {{10, 10}, {60, 20}, {20, 45}}}},
  };
  struct Setup {
    int bpp;
    bool clip;
    int hatch;  // -1: solid brush
    int mode;
  };
  const Setup setups[] = {{32, false, -1, ALTERNATE}, {32, false, -1, WINDING}, {32, true, -1, ALTERNATE},
                          {32, false, HS_DIAGCROSS, ALTERNATE}, {24, false, -1, WINDING}, {24, true, -1, ALTERNATE},
                          {8, false, -1, ALTERNATE}};
  const COLORREF pen_colour = RGB(20, 40, 200), fill_colour = RGB(250, 160, 0);
  for (const Setup& k : setups)
    for (const Figure& f : figures) {
      std::vector<std::uint32_t> pixels[2];
      RECT changed[2];
      for (int reference = 0; reference < 2; ++reference) {
        Canvas c(64, 48, kWhite, k.bpp);
        if (k.clip) {
          HRGN r = CreateEllipticRgn(6, 3, 58, 45);
          SelectClipRgn(c.dc, r);
          DeleteObject(r);
        }
        SetPolyFillMode(c.dc, k.mode);
        Tools t(c.dc, CreatePen(PS_SOLID, 1, pen_colour),
                k.hatch < 0 ? CreateSolidBrush(fill_colour) : CreateHatchBrush(k.hatch, fill_colour));
        c.s->dirty = RECT{0, 0, 0, 0};
        auto draw = [&] {
          if (f.polys.size() == 1) {
            Polygon(c.dc, f.polys[0].data(), int(f.polys[0].size()));
            return;
          }
          std::vector<POINT> all;
          std::vector<INT> counts;
          for (const auto& p : f.polys) {
            all.insert(all.end(), p.begin(), p.end());
            counts.push_back(INT(p.size()));
          }
          PolyPolygon(c.dc, all.data(), counts.data(), int(counts.size()));
        };
        if (!reference) {
          draw();
        } else {
          HGDIOBJ pen = SelectObject(c.dc, GetStockObject(NULL_PEN));
          draw();
          SelectObject(c.dc, pen);
          for (auto p : f.polys) {
            if (std::all_of(p.begin(), p.end(), [&](const POINT& q) { return q.x == p[0].x && q.y == p[0].y; })) {
              SetPixel(c.dc, p[0].x, p[0].y, pen_colour);
              continue;
            }
            p.push_back(p[0]);
            Polyline(c.dc, p.data(), int(p.size()));
          }
        }
        pixels[reference] = c.snapshot();
        changed[reference] = c.s->dirty;
      }
      const std::string where = std::string(f.name) + ", " + std::to_string(k.bpp) + " bits" +
                                (k.clip ? ", clipped" : "") + (k.hatch >= 0 ? ", hatched" : "") +
                                (k.mode == WINDING ? ", winding" : "");
      EXPECT_TRUE(pixels[0] == pixels[1]) << where;
      EXPECT_EQ(str(changed[0]), str(changed[1])) << where;
    }
}

TEST(PixelRules, FrameRectFramesOnlyRectanglesGivenLeftToRightAndTopToBottom) {
  Canvas c(8, 7);
  HBRUSH b = CreateSolidBrush(kRed);
  const RECT r{1, 1, 6, 5};
  EXPECT_TRUE(FrameRect(c.dc, &r, b));
  EXPECT_EQ(c.picture(kWhite),
            "........\n"
            ".#####..\n"
            ".#...#..\n"
            ".#...#..\n"
            ".#####..\n"
            "........\n"
            "........\n");
  Canvas d(8, 7);
  for (const RECT& turned : {RECT{6, 1, 1, 5}, RECT{1, 5, 6, 1}, RECT{6, 5, 1, 1}}) {
    FrameRect(d.dc, &turned, b);
    EXPECT_EQ(d.count(kWhite), 8 * 7) << str(turned);
  }
  DeleteObject(b);
}

TEST(PixelRules, RectangleHelpersFollowTheHalfOpenRule) {
  const RECT r{2, 3, 6, 8};
  struct P {
    int x, y;
    BOOL in;
  };
  for (const P& p : {P{2, 3, TRUE}, P{5, 7, TRUE}, P{6, 3, FALSE}, P{2, 8, FALSE}, P{1, 5, FALSE}})
    EXPECT_EQ(PtInRect(&r, POINT{p.x, p.y}), p.in) << p.x << "," << p.y;

  RECT out;
  const RECT a{0, 0, 4, 4}, b{4, 0, 8, 4}, e{5, 5, 5, 9};
  EXPECT_FALSE(IntersectRect(&out, &a, &b));  // touching is not meeting
  EXPECT_EQ(str(out), "(0, 0, 0, 0)");
  const RECT d{2, 1, 9, 3};
  EXPECT_TRUE(IntersectRect(&out, &a, &d));
  EXPECT_EQ(str(out), "(2, 1, 4, 3)");
  EXPECT_TRUE(UnionRect(&out, &a, &e));  // the empty one is ignored
  EXPECT_EQ(str(out), "(0, 0, 4, 4)");
  EXPECT_TRUE(UnionRect(&out, &a, &b));
  EXPECT_EQ(str(out), "(0, 0, 8, 4)");
  EXPECT_FALSE(UnionRect(&out, &e, &e));

  RECT g;
  SetRect(&g, 10, 10, 20, 30);
  InflateRect(&g, 2, -3);
  EXPECT_EQ(str(g), "(8, 13, 22, 27)");
  OffsetRect(&g, -8, 1);
  EXPECT_EQ(str(g), "(0, 14, 14, 28)");
  EXPECT_TRUE(IsRectEmpty(&e));
  const RECT top{0, 0, 4, 2};
  EXPECT_TRUE(SubtractRect(&out, &a, &top));
  EXPECT_EQ(str(out), "(0, 2, 4, 4)");
  EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
}

TEST(PixelRules, DstInvertSquaresMakeAThreePixelFrameThatASecondPassErases) {
  Canvas c(30, 30, RGB(200, 100, 50));
  const auto before = c.snapshot();
  const int x = 15, y = 15;
  auto mark = [&] {
    PatBlt(c.dc, x - 8, y - 8, 16, 16, DSTINVERT);
    PatBlt(c.dc, x - 5, y - 5, 10, 10, DSTINVERT);
  };
  mark();
  const COLORREF inverted = RGB(55, 155, 205);
  EXPECT_EQ(c.count(inverted), 16 * 16 - 10 * 10);
  EXPECT_EQ(c.at(x - 8, y - 8), inverted);
  EXPECT_EQ(c.at(x - 6, y), inverted);       // third pixel of the frame
  EXPECT_EQ(c.at(x - 5, y), RGB(200, 100, 50));
  EXPECT_EQ(c.at(x + 8, y), RGB(200, 100, 50));
  mark();
  EXPECT_EQ(c.snapshot(), before);
}

TEST(PixelRules, FloodFillStopsAtTheBorderOrKeepsToTheSurfaceColour) {
  Canvas c(12, 12);
  {
    Tools t(c.dc, nullptr, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    Rectangle(c.dc, 2, 2, 10, 10);
  }
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  EXPECT_TRUE(FloodFill(c.dc, 5, 5, kBlack));
  EXPECT_EQ(c.count(kRed), 6 * 6);
  EXPECT_FALSE(FloodFill(c.dc, 2, 2, kBlack));  // starting on the border
  EXPECT_FALSE(ExtFloodFill(c.dc, 0, 0, kRed, FLOODFILLSURFACE));  // not that colour there
  EXPECT_TRUE(ExtFloodFill(c.dc, 0, 0, kWhite, FLOODFILLSURFACE));
  EXPECT_EQ(c.count(kWhite), 0);
  EXPECT_EQ(c.count(kBlack), 8 * 4 - 4);
  EXPECT_FALSE(FloodFill(c.dc, 50, 50, kBlack));
}

TEST(PixelRules, FarAwayGeometryIsClippedNotWalked) {
  Canvas c(20, 20);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  const int big = 2000000000;
  MoveToEx(c.dc, -big, 10, nullptr);
  LineTo(c.dc, big, 10);
  EXPECT_EQ(c.row_ink(10, kWhite), 20);
  Rectangle(c.dc, -big, -big, big, big);
  EXPECT_EQ(c.count(kRed), 20 * 20);
  Ellipse(c.dc, -big, -big, big, big);
  const POINT tri[] = {{-big, -big}, {big, 0}, {0, big}};
  Polygon(c.dc, tri, 3);
  RoundRect(c.dc, -big, -big, big, big, big, big);
  // Wide pens and a strong zoom go through the same clipping.
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  HPEN wide = ExtCreatePen(PS_GEOMETRIC | PS_JOIN_MITER, 9, &lb, 0, nullptr);
  HGDIOBJ old = SelectObject(c.dc, wide);
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetWindowExtEx(c.dc, 1, 1, nullptr);
  SetViewportExtEx(c.dc, 1000, 1000, nullptr);
  const POINT zig[] = {{-big, 0}, {0, 0}, {big, big}, {3, -big}};
  Polyline(c.dc, zig, 4);
  EXPECT_EQ(c.count(kBlack), 20 * 20);  // 9000 pixels wide at this zoom
  Ellipse(c.dc, -big, -big, big, big);
  EXPECT_EQ(c.count(kRed), 20 * 20);  // deep inside the ellipse
  SelectObject(c.dc, old);
  DeleteObject(wide);
  SetMapMode(c.dc, MM_TEXT);
  EXPECT_EQ(GetPixel(c.dc, big, big), CLR_INVALID);
}

// The solid one-pixel frame: boxes too narrow or too low for an inside are
// all frame, a clip cuts frame and brush alike, and XOR drawn twice gives
// the surface back.
TEST(PixelRules, SolidFramedRectanglesOfEveryShape) {
  struct Case {
    RECT box;
    const char* picture;  // '#' frame (black), 'r' brush (red)
  };
  const Case cases[] = {
      {{1, 1, 2, 4}, ".......\n.#.....\n.#.....\n.#.....\n......."},
      {{1, 1, 3, 4}, ".......\n.##....\n.##....\n.##....\n......."},
      {{1, 1, 6, 2}, ".......\n.#####.\n.......\n.......\n......."},
      {{1, 1, 6, 3}, ".......\n.#####.\n.#####.\n.......\n......."},
      {{0, 0, 5, 5}, "#####..\n#rrr#..\n#rrr#..\n#rrr#..\n#####.."},
      {{4, 1, 1, 4}, ".......\n.###...\n.#r#...\n.###...\n......."},  // given right to left
  };
  for (const Case& k : cases) {
    Canvas c(7, 5);
    Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
    Rectangle(c.dc, k.box.left, k.box.top, k.box.right, k.box.bottom);
    EXPECT_EQ(c.text(RECT{0, 0, 7, 5}, {{kBlack, '#'}, {kRed, 'r'}}), k.picture) << str(k.box);
  }

  Canvas c(12, 8, RGB(10, 200, 30));
  Tools t(c.dc, nullptr, CreateSolidBrush(RGB(77, 1, 150)));
  const auto before = c.snapshot();
  HRGN a = CreateRectRgn(0, 0, 5, 8), b = CreateRectRgn(7, 2, 12, 5);
  CombineRgn(a, a, b, RGN_OR);
  SelectClipRgn(c.dc, a);
  SetROP2(c.dc, R2_XORPEN);
  Rectangle(c.dc, 1, 1, 11, 7);
  EXPECT_EQ(c.at(4, 1), RGB(10, 200, 30) ^ kBlack);  // frame, inside the clip
  EXPECT_EQ(c.at(5, 1), RGB(10, 200, 30));           // frame, outside it
  EXPECT_EQ(c.at(10, 3), RGB(10, 200, 30) ^ kBlack);
  EXPECT_EQ(c.at(8, 3), RGB(10 ^ 77, 200 ^ 1, 30 ^ 150));
  EXPECT_EQ(c.at(8, 5), RGB(10, 200, 30));
  Rectangle(c.dc, 1, 1, 11, 7);
  EXPECT_EQ(c.snapshot(), before);
  SelectClipRgn(c.dc, nullptr);
  DeleteObject(a);
  DeleteObject(b);
}

namespace {

// Pixels of a figure drawn on a white canvas: '#' pen, 'o' brush, '.' none.
std::string figure(int w, int h, bool pen, const std::function<void(HDC)>& draw) {
  Canvas c(w, h);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  if (!pen) SelectObject(c.dc, GetStockObject(NULL_PEN));
  draw(c.dc);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  return c.text(RECT{0, 0, w, h}, {{kBlack, '#'}, {kRed, 'o'}}) + '\n';
}

// The same picture with pen and brush alike ('#' becomes 'o').
std::string inked(std::string s) {
  for (char& ch : s)
    if (ch == '#') ch = 'o';
  return s;
}

}  // namespace

TEST(PixelRules, RoundedCornersAreQuartersOfTheEllipseOutline) {
  // An exact small figure: 4 x 4 corners on a 10 x 7 box.
  EXPECT_EQ(figure(10, 7, true, [](HDC dc) { RoundRect(dc, 0, 0, 10, 7, 4, 4); }),
            ".########.\n"
            "#oooooooo#\n"
            "#oooooooo#\n"
            "#oooooooo#\n"
            "#oooooooo#\n"
            "#oooooooo#\n"
            ".########.\n");
  EXPECT_EQ(figure(12, 8, true, [](HDC dc) { RoundRect(dc, 0, 0, 12, 8, 8, 6); }),
            "..########..\n"
            ".#oooooooo#.\n"
            "#oooooooooo#\n"
            "#oooooooooo#\n"
            "#oooooooooo#\n"
            "#oooooooooo#\n"
            ".#oooooooo#.\n"
            "..########..\n");
  // Corners as large as the box (or larger) make the ellipse; corners of
  // one pixel or none make the rectangle.
  struct Case {
    RECT box;
    int ew, eh;
    bool ellipse;
  };
  const Case cases[] = {{{1, 1, 11, 11}, 10, 10, true},  {{0, 0, 13, 9}, 13, 9, true},   {{2, 1, 9, 16}, 40, 40, true},
                        {{0, 0, 6, 5}, -6, -5, true},    {{0, 0, 10, 7}, 0, 0, false},   {{1, 2, 9, 8}, 1, 1, false},
                        {{0, 0, 3, 3}, 3, 3, true},      {{0, 0, 10, 8}, 0, 5, false},   {{1, 1, 12, 9}, 1, 6, false},
                        {{0, 0, 10, 8}, 7, 0, false},    {{0, 0, 3, 3}, 2, 3, false}};
  for (const Case& k : cases) {
    const RECT b = k.box;
    auto round = [&](HDC dc) { RoundRect(dc, b.left, b.top, b.right, b.bottom, k.ew, k.eh); };
    auto plain = [&](HDC dc) {
      if (k.ellipse)
        Ellipse(dc, b.left, b.top, b.right, b.bottom);
      else
        Rectangle(dc, b.left, b.top, b.right, b.bottom);
    };
    for (bool pen : {true, false})
      EXPECT_EQ(figure(18, 18, pen, round), figure(18, 18, pen, plain)) << str(b) << " pen " << pen;
  }
  // Corners one or two pixels wide are curve on every row: the inside runs
  // between them, as it does between corners one or two pixels high. A
  // figure turned over its diagonal is the turned figure's.
  for (int w = 1; w <= 10; ++w)
    for (int h = 1; h < w; ++h)
      for (int ew : {-3, 0, 1, 2, 3, 4, 5, 7, 12})
        for (int eh : {-2, 0, 1, 2, 3, 4, 6, 9})
          for (bool pen : {true, false}) {
            auto rounded = [&](int rw, int rh, int cw, int ch) {
              return figure(rw, rh, pen, [=](HDC dc) { RoundRect(dc, 0, 0, rw, rh, cw, ch); });
            };
            EXPECT_EQ(rounded(w, h, ew, eh), turned_over(rounded(h, w, eh, ew), w, h))
                << w << " x " << h << " corners " << ew << " x " << eh << " pen " << pen;
          }
}

TEST(PixelRules, CurvedFiguresWithoutPenFillThePenFigureOfTheBoxOneSmaller) {
  struct Case {
    RECT box;
    int ew, eh;  // 0: an ellipse
  };
  const Case cases[] = {{{0, 0, 10, 10}, 0, 0}, {{1, 2, 15, 9}, 0, 0}, {{0, 0, 4, 4}, 0, 0},  {{2, 1, 5, 4}, 0, 0},
                        {{0, 0, 17, 12}, 0, 0}, {{0, 0, 15, 11}, 6, 6}, {{1, 1, 12, 16}, 9, 4}, {{0, 0, 9, 9}, 20, 3}};
  for (const Case& k : cases) {
    const RECT b = k.box;
    auto draw = [&](const RECT& r) {
      return [=](HDC dc) {
        if (k.ew == 0)
          Ellipse(dc, r.left, r.top, r.right, r.bottom);
        else
          RoundRect(dc, r.left, r.top, r.right, r.bottom, k.ew, k.eh);
      };
    };
    const std::string without = figure(18, 18, false, draw(b));
    EXPECT_EQ(without, inked(figure(18, 18, true, draw(RECT{b.left, b.top, b.right - 1, b.bottom - 1}))))
        << str(b);
    // The region of the same figure holds those very pixels.
    HRGN r = k.ew == 0 ? CreateEllipticRgn(b.left, b.top, b.right, b.bottom)
                       : CreateRoundRectRgn(b.left, b.top, b.right, b.bottom, k.ew, k.eh);
    std::string region;
    for (int y = 0; y < 18; ++y) {
      for (int x = 0; x < 18; ++x) region += PtInRegion(r, x, y) ? 'o' : '.';
      region += '\n';
    }
    EXPECT_EQ(region, without) << str(b);
    DeleteObject(r);
  }
  // A 6 x 6 box without a pen: the 5 x 5 outline's figure.
  EXPECT_EQ(figure(6, 6, false, [](HDC dc) { Ellipse(dc, 0, 0, 6, 6); }),
            ".ooo..\n"
            "ooooo.\n"
            "ooooo.\n"
            "ooooo.\n"
            ".ooo..\n"
            "......\n");
}

// FillRect, InvertRect and FrameRect are blits of the brush or of the
// inversion: a rectangle covers from the device pixel of its left and top
// towards that of its right and bottom, that last one left out, in
// whichever direction they lie. A rectangle given backwards, or drawn under
// a flipped mapping mode, thus keeps its left and top pixels and loses its
// right and bottom ones, as PatBlt's does; a figure (Rectangle) is turned
// round instead, and always loses its device right and bottom.
TEST(PixelRules, BrushRectanglesCoverWhatTheirBlitCovers) {
  enum Mapping { Plain, YUp, XLeft };
  struct Case {
    Mapping mapping;
    RECT r;
    const char* picture;
  };
  const Case cases[] = {
      {Plain, {2, 1, 6, 4}, "........\n..####..\n..####..\n..####..\n........\n........\n"},
      {Plain, {6, 4, 2, 1}, "........\n........\n...####.\n...####.\n...####.\n........\n"},
      {Plain, {6, 1, 2, 4}, "........\n...####.\n...####.\n...####.\n........\n........\n"},
      {YUp, {2, 1, 6, 4}, "........\n........\n..####..\n..####..\n..####..\n........\n"},
      {YUp, {2, 4, 6, 1}, "........\n..####..\n..####..\n..####..\n........\n........\n"},
      {XLeft, {2, 1, 6, 4}, "........\n..####..\n..####..\n..####..\n........\n........\n"},
  };
  auto map = [](HDC dc, Mapping m) {
    if (m == Plain) return;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    if (m == YUp) {
      SetViewportExtEx(dc, 1, -1, nullptr);
      SetViewportOrgEx(dc, 0, 5, nullptr);
    } else {
      SetViewportExtEx(dc, -1, 1, nullptr);
      SetViewportOrgEx(dc, 7, 0, nullptr);
    }
  };
  for (const Case& k : cases) {
    const std::string where = "mapping " + std::to_string(k.mapping) + " " + str(k.r);
    Canvas fill(8, 6), invert(8, 6), blit(8, 6), frame(8, 6);
    for (Canvas* c : {&fill, &invert, &blit, &frame}) map(c->dc, Mapping(k.mapping));
    FillRect(fill.dc, &k.r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(fill.picture(kWhite), k.picture) << where;
    InvertRect(invert.dc, &k.r);
    EXPECT_EQ(invert.picture(kWhite), k.picture) << where;
    EXPECT_EQ(invert.count(kBlack), fill.count(kBlack)) << where;
    Tools t(blit.dc, nullptr, CreateSolidBrush(kBlack));
    PatBlt(blit.dc, k.r.left, k.r.top, k.r.right - k.r.left, k.r.bottom - k.r.top, PATCOPY);
    EXPECT_EQ(blit.picture(kWhite), k.picture) << where;
    // The frame is the outermost pixels of the same cover (a rectangle
    // given backwards frames nothing).
    if (k.r.left < k.r.right && k.r.top < k.r.bottom) {
      FrameRect(frame.dc, &k.r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      const RECT box = fill.ink_box(kWhite);
      EXPECT_EQ(str(frame.ink_box(kWhite)), str(box)) << where;
      EXPECT_EQ(frame.count(kBlack), 2 * (box.right - box.left) + 2 * (box.bottom - box.top) - 4) << where;
    }
  }
  // A figure of the same rectangle under the flipped mapping is turned round
  // on the device and loses its device bottom row: the logical top one,
  // which the fill keeps.
  Canvas figure(8, 6);
  map(figure.dc, YUp);
  Tools t(figure.dc, CreatePen(PS_SOLID, 0, kBlack), CreateSolidBrush(kBlack));
  Rectangle(figure.dc, 2, 1, 6, 4);
  EXPECT_EQ(figure.picture(kWhite), "........\n..####..\n..####..\n..####..\n........\n........\n");
}

// Copies into 24-bit bitmaps fill their runs with whole moves: every run
// length and start takes exactly its own pixels, the last byte included.
TEST(PixelRules, CopiedRunsOf24BitBitmapsTakeExactlyTheirPixels) {
  const COLORREF c = RGB(12, 34, 56);
  for (int x0 : {0, 1, 3}) {
    for (int n : {1, 2, 3, 4, 5, 7, 8, 13}) {
      Canvas k(20, 3, kWhite, 24);
      const RECT r{x0, 1, x0 + n, 2};
      Tools t(k.dc, nullptr, CreateSolidBrush(c));
      FillRect(k.dc, &r, static_cast<HBRUSH>(t.brush));
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 20; ++x)
          EXPECT_EQ(k.at(x, y), (y == 1 && x >= x0 && x < x0 + n) ? c : kWhite) << x0 << " " << n << " at " << x;
    }
  }
}

// The quick ways of the grid painters paint what the plain ones do: a solid
// level or upright line the pixels LineDDA walks, a lattice of pixels what
// SetPixelV gives point after point; at every depth, in every direction,
// partly off the surface, under a scaled and flipped mapping (lattice),
// through a clip region and in XOR (each pixel flips as often as painted).
TEST(PixelRules, QuickRulingsAndLatticesPaintWhatPixelByPixelDoes) {
  struct Case {
    int bpp, rop2;
    bool clip;
  };
  const Case cases[] = {{32, R2_COPYPEN, false}, {32, R2_COPYPEN, true}, {32, R2_XORPEN, false},
                        {32, R2_XORPEN, true},   {24, R2_COPYPEN, false}, {8, R2_XORPEN, true}};
  const RECT lines[] = {{2, 3, 15, 3}, {15, 4, 2, 4}, {6, 1, 6, 14}, {7, 14, 7, 1},
                        {-5, 9, 30, 9}, {9, -5, 9, 30}, {12, 0, 12, 0}, {3, 6, 11, 6}};
  const int xs[] = {-40, 0, 7, 7, 19, 33, 58, 1000};
  const int ys[] = {5, -3, 12, 12, 26, 44, 60};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.bpp) + " bits, ROP2 " + std::to_string(k.rop2) + (k.clip ? ", clipped" : ""));
    Canvas quick(16, 16, RGB(30, 60, 90), k.bpp), plain(16, 16, RGB(30, 60, 90), k.bpp);
    for (Canvas* c : {&quick, &plain}) {
      SetROP2(c->dc, k.rop2);
      if (k.clip) {
        HRGN a = CreateRectRgn(1, 2, 9, 8), b = CreateRectRgn(5, 6, 14, 15);
        CombineRgn(a, a, b, RGN_OR);
        SelectClipRgn(c->dc, a);
        DeleteObject(a);
        DeleteObject(b);
      }
    }
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(200, 40, 25));
    HGDIOBJ old = SelectObject(quick.dc, pen);
    for (const RECT& l : lines) {
      MoveToEx(quick.dc, l.left, l.top, nullptr);
      LineTo(quick.dc, l.right, l.bottom);
      LineDDA(l.left, l.top, l.right, l.bottom,
              [](int x, int y, LPARAM dc) { SetPixelV(reinterpret_cast<HDC>(dc), x, y, RGB(200, 40, 25)); },
              reinterpret_cast<LPARAM>(plain.dc));
    }
    SelectObject(quick.dc, old);
    DeleteObject(pen);
    EXPECT_EQ(quick.snapshot(), plain.snapshot()) << "lines";

    for (Canvas* c : {&quick, &plain}) {
      SetMapMode(c->dc, MM_ANISOTROPIC);
      SetWindowExtEx(c->dc, 7, 7, nullptr);
      SetViewportExtEx(c->dc, 3, -2, nullptr);
      SetWindowOrgEx(c->dc, -5, 4, nullptr);
      SetViewportOrgEx(c->dc, 1, 15, nullptr);
    }
    EXPECT_TRUE(SetPixelLatticeV(quick.dc, xs, int(std::size(xs)), ys, int(std::size(ys)), RGB(0, 255, 128)));
    for (int x : xs)
      for (int y : ys) SetPixelV(plain.dc, x, y, RGB(0, 255, 128));
    EXPECT_EQ(quick.snapshot(), plain.snapshot()) << "lattice";
  }
}
