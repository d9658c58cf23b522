// Pens (cosmetic styles, geometric caps and joins), brushes (solid, hollow,
// hatched), descriptions read back with GetObject, stock objects, system
// colours, and the lifetime of selected objects.

#include <string>  // run patterns

#include "gdi_fixture.h"

using gdi_test::Canvas;
using gdi_test::str;
using gdi_test::Tools;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Row y from x0 to x1 as 'P' (pen), 'B' (background colour) or '.'.
std::string row_pattern(const Canvas& c, int y, int x0, int x1) {
  return c.text(RECT{x0, y, x1, y + 1}, {{kBlack, 'P'}, {kBlue, 'B'}});
}

}  // namespace

TEST(Pens, CosmeticStylesRepeatTheirDashes) {
  struct Case {
    int style;
    const char* first24;
  };
  const Case cases[] = {
      {PS_SOLID, "PPPPPPPPPPPPPPPPPPPPPPPP"},
      {PS_DOT, "PPP...PPP...PPP...PPP..."},
      {PS_DASH, "PPPPPPPPPPPPPPPPPP......"},
      {PS_DASHDOT, "PPPPPPPPP......PPP......"},
      {PS_DASHDOTDOT, "PPPPPPPPP...PPP...PPP..."},
      {PS_ALTERNATE, "P.P.P.P.P.P.P.P.P.P.P.P."},
      {PS_NULL, "........................"},
  };
  for (const Case& k : cases) {
    Canvas c(40, 3);
    Tools t(c.dc, CreatePen(k.style, 1, kBlack), nullptr);
    SetBkMode(c.dc, TRANSPARENT);
    MoveToEx(c.dc, 0, 1, nullptr);
    LineTo(c.dc, 30, 1);
    EXPECT_EQ(row_pattern(c, 1, 0, 24), k.first24) << "style " << k.style;
  }
  // Gaps take the background colour in OPAQUE mode.
  Canvas c(20, 3);
  Tools t(c.dc, CreatePen(PS_DOT, 1, kBlack), nullptr);
  SetBkColor(c.dc, kBlue);
  MoveToEx(c.dc, 0, 1, nullptr);
  LineTo(c.dc, 12, 1);
  EXPECT_EQ(row_pattern(c, 1, 0, 14), "PPPBBBPPPBBB..");
}

TEST(Pens, DottedRectanglesStartAtTheTopRightAndRunAnticlockwise) {
  Canvas c(10, 6);
  Tools t(c.dc, CreatePen(PS_DOT, 1, kBlack), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  SetBkMode(c.dc, TRANSPARENT);
  Rectangle(c.dc, 0, 0, 10, 6);
  EXPECT_EQ(c.picture(kWhite),
            ".###...###\n"
            "..........\n"
            ".........#\n"
            "#........#\n"
            "#........#\n"
            "#...###...\n");
  // Dashes follow the same path.
  Canvas d(30, 4);
  Tools u(d.dc, CreatePen(PS_DASH, 1, kBlack), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  SetBkMode(d.dc, TRANSPARENT);
  Rectangle(d.dc, 0, 0, 30, 4);
  EXPECT_EQ(row_pattern(d, 0, 0, 30), "PPPPPP......PPPPPPPPPPPPPPPPPP");
}

TEST(Pens, DashedCreatePensWiderThanOneUnitAreSolid) {
  // Each pen strokes one line in OPAQUE mode with a blue background colour:
  // gaps of a pattern show as 'B'.
  enum Maker { Create, Indirect, ExtCosmetic, ExtGeometric };
  auto make = [](Maker m, int style, int width) -> HPEN {
    const LOGBRUSH lb{BS_SOLID, kBlack, 0};
    switch (m) {
      case Create: return CreatePen(style, width, kBlack);
      case Indirect: {
        const LOGPEN lp{UINT(style), POINT{width, 0}, kBlack};
        return CreatePenIndirect(&lp);
      }
      case ExtCosmetic: return ExtCreatePen(DWORD(PS_COSMETIC | style), DWORD(width), &lb, 0, nullptr);
      case ExtGeometric:
        return ExtCreatePen(DWORD(PS_GEOMETRIC | PS_ENDCAP_FLAT | style), DWORD(width), &lb, 0, nullptr);
    }
    return nullptr;
  };
  auto stroke = [](HPEN pen) {
    Canvas c(24, 7);
    Tools t(c.dc, pen, nullptr);
    SetBkColor(c.dc, kBlue);
    MoveToEx(c.dc, 2, 3, nullptr);
    LineTo(c.dc, 21, 3);
    return c.text(RECT{0, 0, 24, 7}, {{kBlack, 'P'}, {kBlue, 'B'}});
  };
  // Round ends, as any wide CreatePen pen.
  const char* const kSolid2 =
      "........................\n"
      "........................\n"
      "..PPPPPPPPPPPPPPPPPPP...\n"
      ".PPPPPPPPPPPPPPPPPPPPP..\n"
      "........................\n"
      "........................\n"
      "........................";
  const char* const kSolid3 =
      "........................\n"
      "........................\n"
      ".PPPPPPPPPPPPPPPPPPPPPP.\n"
      ".PPPPPPPPPPPPPPPPPPPPPP.\n"
      ".PPPPPPPPPPPPPPPPPPPPPP.\n"
      "........................\n"
      "........................";
  const char* const kDot1 =
      "........................\n"
      "........................\n"
      "........................\n"
      "..PPPBBBPPPBBBPPPBBBP...\n"
      "........................\n"
      "........................\n"
      "........................";
  const char* const kDashDotDot1 =
      "........................\n"
      "........................\n"
      "........................\n"
      "..PPPPPPPPPBBBPPPBBBP...\n"
      "........................\n"
      "........................\n"
      "........................";
  // Flat ends: 9 on, 3 off, the second dash cut where the line ends.
  const char* const kGeometricDash3 =
      "........................\n"
      "........................\n"
      "..PPPPPPPPP...PPPPPPP...\n"
      "..PPPPPPPPP...PPPPPPP...\n"
      "..PPPPPPPPP...PPPPPPP...\n"
      "........................\n"
      "........................";
  struct Case {
    Maker maker;
    int style;
    int width;
    const char* picture;
  };
  const Case cases[] = {
      // Wider than one unit: the width, solid, whatever the dashes asked.
      {Create, PS_DASH, 2, kSolid2},
      {Create, PS_DOT, 2, kSolid2},
      {Create, PS_DASHDOT, 3, kSolid3},
      {Create, PS_DASHDOTDOT, 3, kSolid3},
      {Indirect, PS_DOT, 3, kSolid3},
      {Indirect, PS_DASH, 2, kSolid2},
      // Widths 0 and 1 keep their dashes, one pixel wide.
      {Create, PS_DOT, 0, kDot1},
      {Create, PS_DOT, 1, kDot1},
      {Indirect, PS_DASHDOTDOT, 1, kDashDotDot1},
      // ExtCreatePen's pens keep their dashes: cosmetic ones at one pixel,
      // geometric ones at their width.
      {ExtCosmetic, PS_DOT, 1, kDot1},
      {ExtGeometric, PS_DASH, 3, kGeometricDash3},
  };
  for (const Case& k : cases) {
    HPEN pen = make(k.maker, k.style, k.width);
    ASSERT_NE(pen, nullptr) << "maker " << k.maker << " style " << k.style << " width " << k.width;
    EXPECT_EQ(stroke(pen), k.picture) << "maker " << k.maker << " style " << k.style << " width " << k.width;
  }

  // A rectangle of a wide dotted pen is the solid pen's, square corners and all.
  auto frame = [](int style) {
    Canvas c(14, 12);
    Tools t(c.dc, CreatePen(style, 3, kBlack), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    SetBkColor(c.dc, kBlue);
    Rectangle(c.dc, 3, 3, 11, 9);
    return c.text(RECT{0, 0, 14, 12}, {{kBlack, 'P'}, {kBlue, 'B'}});
  };
  EXPECT_EQ(frame(PS_DOT), frame(PS_SOLID));
  EXPECT_EQ(frame(PS_SOLID),
            "..............\n"
            "..............\n"
            "..PPPPPPPPPP..\n"
            "..PPPPPPPPPP..\n"
            "..PPPPPPPPPP..\n"
            "..PPP....PPP..\n"
            "..PPP....PPP..\n"
            "..PPPPPPPPPP..\n"
            "..PPPPPPPPPP..\n"
            "..PPPPPPPPPP..\n"
            "..............\n"
            "..............");

  // The width counts in logical units: two units that map to half a pixel
  // are a solid one-pixel line, one unit that maps to four pixels keeps the
  // dots one pixel wide.
  auto mapped = [](int width, int window, int viewport, int x0, int x1, int y) {
    Canvas c(24, 7);
    Tools t(c.dc, CreatePen(PS_DOT, width, kBlack), nullptr);
    SetBkColor(c.dc, kBlue);
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, window, window, nullptr);
    SetViewportExtEx(c.dc, viewport, viewport, nullptr);
    MoveToEx(c.dc, x0, y, nullptr);
    LineTo(c.dc, x1, y);
    return c.text(RECT{0, 0, 24, 7}, {{kBlack, 'P'}, {kBlue, 'B'}});
  };
  EXPECT_EQ(mapped(2, 4, 1, 8, 84, 12),  // (2, 3) to (21, 3) on the device
            "........................\n"
            "........................\n"
            "........................\n"
            "..PPPPPPPPPPPPPPPPPPP...\n"
            "........................\n"
            "........................\n"
            "........................");
  EXPECT_EQ(mapped(1, 1, 2, 1, 11, 2),  // (2, 4) to (22, 4)
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "..PPPBBBPPPBBBPPPBBBPP..\n"
            "........................\n"
            "........................");

  // The pen's description keeps the style and width asked for: callers
  // that look their pens up by description find them again.
  HPEN wide = CreatePen(PS_DASHDOT, 3, RGB(9, 8, 7));
  LOGPEN lp{};
  EXPECT_EQ(GetObject(wide, sizeof(lp), &lp), int(sizeof(LOGPEN)));
  EXPECT_EQ(lp.lopnStyle, UINT(PS_DASHDOT));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(GetObjectType(wide), OBJ_PEN);
  DeleteObject(wide);
}

TEST(Pens, GeometricCapsAndJoins) {
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  struct Case {
    DWORD cap;
    const char* box;
  };
  for (const Case& k : {Case{PS_ENDCAP_FLAT, "(10, 17, 30, 23)"}, Case{PS_ENDCAP_SQUARE, "(7, 17, 33, 23)"},
                        Case{PS_ENDCAP_ROUND, "(7, 17, 33, 23)"}}) {
    Canvas c(40, 40);
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | k.cap, 6, &lb, 0, nullptr), nullptr);
    MoveToEx(c.dc, 10, 20, nullptr);
    LineTo(c.dc, 30, 20);
    EXPECT_EQ(str(c.ink_box(kWhite)), k.box) << "cap " << k.cap;
    // Square caps fill the corners that round caps leave out.
    if (k.cap == DWORD(PS_ENDCAP_SQUARE)) {
      EXPECT_EQ(c.at(7, 17), kBlack);
    }
    if (k.cap == DWORD(PS_ENDCAP_ROUND)) {
      EXPECT_EQ(c.at(7, 17), kWhite);
    }
  }
  // Joins at a right angle, flat ends. Pixels whose centres lie on the
  // stroke's edge are in on its left and top, out on its right and bottom,
  // at the joins as along the sides: a bevel never holds a pixel the round
  // join or the miter leaves out.
  struct Join {
    DWORD join;
    int width;
    const char* picture;
  };
  const char* const round4 =
      "..........\n....####..\n....####..\n....####..\n....####..\n....####..\n"
      ".#######..\n.#######..\n.#######..\n.#######..\n..........\n..........\n";
  const Join joins[] = {
      {PS_JOIN_ROUND, 4, round4},
      {PS_JOIN_MITER, 4, round4},  // the miter's corner is the round join's at this width
      {PS_JOIN_BEVEL, 4,
       "..........\n....####..\n....####..\n....####..\n....####..\n....####..\n"
       ".#######..\n.#######..\n.#######..\n.######...\n..........\n..........\n"},
      {PS_JOIN_ROUND, 5,
       "..........\n....#####.\n....#####.\n....#####.\n....#####.\n....#####.\n"
       ".########.\n.########.\n.########.\n.########.\n.#######..\n..........\n"},
      {PS_JOIN_MITER, 5,
       "..........\n....#####.\n....#####.\n....#####.\n....#####.\n....#####.\n"
       ".########.\n.########.\n.########.\n.########.\n.########.\n..........\n"},
      {PS_JOIN_BEVEL, 5,
       "..........\n....#####.\n....#####.\n....#####.\n....#####.\n....#####.\n"
       ".########.\n.########.\n.########.\n.#######..\n.######...\n..........\n"},
  };
  const POINT corner[] = {{1, 8}, {6, 8}, {6, 1}};
  for (const Join& k : joins) {
    Canvas c(10, 12);
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | k.join, DWORD(k.width), &lb, 0, nullptr), nullptr);
    Polyline(c.dc, corner, 3);
    EXPECT_EQ(c.picture(kWhite), k.picture) << "join " << k.join << " width " << k.width;
  }
}

TEST(Pens, GeometricEndsOfOddAndEvenWidths) {
  // A flat end stops where the line does (its last point excluded, as a
  // one-pixel line's), a square end half the width further; a round end
  // holds the pixels whose centres are within half the width of the point
  // (odd widths here: even ones put pixel centres exactly on the circle).
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  struct Case {
    DWORD cap;
    int width;
    const char* picture;
  };
  const Case cases[] = {
      {PS_ENDCAP_FLAT, 3,
       "............\n"
       "............\n"
       "...######...\n"
       "...######...\n"
       "...######...\n"
       "............\n"
       "............\n"},
      {PS_ENDCAP_SQUARE, 3,
       "............\n"
       "............\n"
       "..#########.\n"
       "..#########.\n"
       "..#########.\n"
       "............\n"
       "............\n"},
      {PS_ENDCAP_ROUND, 3,
       "............\n"
       "............\n"
       "..#########.\n"
       "..#########.\n"
       "..#########.\n"
       "............\n"
       "............\n"},
      {PS_ENDCAP_FLAT, 4,
       "............\n"
       "...######...\n"
       "...######...\n"
       "...######...\n"
       "...######...\n"
       "............\n"
       "............\n"},
      {PS_ENDCAP_SQUARE, 4,
       "............\n"
       ".##########.\n"
       ".##########.\n"
       ".##########.\n"
       ".##########.\n"
       "............\n"
       "............\n"},
  };
  for (const Case& k : cases) {
    Canvas c(12, 7);
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | k.cap, DWORD(k.width), &lb, 0, nullptr), nullptr);
    MoveToEx(c.dc, 3, 3, nullptr);
    LineTo(c.dc, 9, 3);
    EXPECT_EQ(c.picture(kWhite), k.picture) << "cap " << k.cap << " width " << k.width;
  }
}

TEST(Pens, MiterJoinsLongerThanTheLimitAreBevelled) {
  // A peak whose miter is 1.8 widths long.
  const POINT peak[] = {{4, 26}, {12, 14}, {20, 26}};
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  auto ink = [&](DWORD join, float limit) {
    Canvas c(24, 32);
    float old = 0;
    EXPECT_TRUE(GetMiterLimit(c.dc, &old));
    EXPECT_EQ(old, 10.0f);
    EXPECT_TRUE(SetMiterLimit(c.dc, limit, &old));
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | join, 6, &lb, 0, nullptr), nullptr);
    Polyline(c.dc, peak, 3);
    return c.picture(kWhite);
  };
  const std::string mitred = ink(PS_JOIN_MITER, 10), bevelled = ink(PS_JOIN_BEVEL, 10);
  EXPECT_NE(mitred, bevelled);
  EXPECT_EQ(ink(PS_JOIN_MITER, 2), mitred);
  EXPECT_EQ(ink(PS_JOIN_MITER, 1.5f), bevelled);
  // The miter's tip reaches 0.9 widths above the peak, the bevel does not.
  EXPECT_EQ(mitred[std::size_t(14 - 5) * 25 + 12], '#');
  EXPECT_EQ(bevelled[std::size_t(14 - 5) * 25 + 12], '.');
  Canvas c(2, 2);
  EXPECT_FALSE(SetMiterLimit(c.dc, 0.5f, nullptr));
  float now = 0;
  GetMiterLimit(c.dc, &now);
  EXPECT_EQ(now, 10.0f);
}

TEST(Pens, GeometricDashesAreMultiplesOfTheWidth) {
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  struct Case {
    DWORD style;
    const char* row;
  };
  const Case cases[] = {
      {PS_DASH, "PPPPPP..PPPPPP..PPPPPP.."},
      {PS_DOT, "PP..PP..PP..PP..PP..PP.."},
      {PS_DASHDOT, "PPPPPP..PP..PPPPPP..PP.."},
      {PS_DASHDOTDOT, "PPPPPP..PP..PP..PPPPPP.."},
  };
  for (const Case& k : cases) {
    Canvas c(30, 6);
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | k.style, 2, &lb, 0, nullptr), nullptr);
    MoveToEx(c.dc, 0, 3, nullptr);
    LineTo(c.dc, 26, 3);
    EXPECT_EQ(row_pattern(c, 2, 0, 24), k.row) << "style " << k.style;
    EXPECT_EQ(row_pattern(c, 3, 0, 24), k.row) << "style " << k.style;
    EXPECT_EQ(c.row_ink(1, kWhite) + c.row_ink(4, kWhite), 0) << "style " << k.style;
  }
  // The pattern counts from the line's first point, however far outside
  // the surface that lies.
  {
    Canvas far(30, 6);
    Tools t(far.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH, 2, &lb, 0, nullptr), nullptr);
    MoveToEx(far.dc, -1001, 3, nullptr);
    LineTo(far.dc, 26, 3);
    EXPECT_EQ(row_pattern(far, 3, 0, 24), "PPPPP..PPPPPP..PPPPPP..P");
  }
  // A dash through a corner is the solid line there, join and all, and a
  // closed figure's last dash runs on into its first round the first point:
  // only a miter holds the outer corner pixel.
  {
    auto corner = [&](DWORD style, bool closed) {
      Canvas c(12, 12);
      Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | style, 2, &lb, 0, nullptr), nullptr);
      const POINT bend[] = {{1, 1}, {5, 1}, {5, 9}}, square[] = {{2, 2}, {9, 2}, {9, 9}, {2, 9}};
      if (closed)
        Polygon(c.dc, square, 4);
      else
        Polyline(c.dc, bend, 3);
      return c.picture(kWhite);
    };
    auto at = [](const std::string& picture, int x, int y) { return picture[std::size_t(y) * 13 + std::size_t(x)]; };
    const std::string dashed = corner(PS_DASH, false), solid = corner(PS_SOLID, false);
    EXPECT_EQ(dashed.substr(0, 3 * 13), solid.substr(0, 3 * 13));
    EXPECT_EQ(at(dashed, 5, 0), '#');
    EXPECT_NE(dashed, solid);
    // 28 pixels round: the pattern is on from 24 to 30, through (2, 2).
    const std::string square = corner(PS_DASH, true);
    EXPECT_EQ(at(square, 1, 1), '#');
    EXPECT_EQ(at(square, 10, 1), '.');  // (9, 2) is in a gap
  }
  // Square ends lengthen every dash by the width: dots of two become four.
  Canvas c(30, 6);
  Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_DOT, 2, &lb, 0, nullptr), nullptr);
  MoveToEx(c.dc, 2, 3, nullptr);
  LineTo(c.dc, 26, 3);
  EXPECT_EQ(row_pattern(c, 2, 0, 24), ".PPPPPPPPPPPPPPPPPPPPPPP");
}

TEST(Pens, WideCreatePensStraddleTheOutlineAndInsideFramePensKeepToTheBox) {
  // A solid CreatePen pen wider than a pixel is geometric with round ends
  // and round joins: the disc of half the width around each point.
  Canvas line(16, 9);
  {
    Tools t(line.dc, CreatePen(PS_SOLID, 5, kBlack), nullptr);
    MoveToEx(line.dc, 4, 4, nullptr);
    LineTo(line.dc, 10, 4);
  }
  EXPECT_EQ(line.picture(kWhite),
            "................\n"
            "................\n"
            "...#########....\n"
            "..###########...\n"
            "..###########...\n"
            "..###########...\n"
            "...#########....\n"
            "................\n"
            "................\n");
  Canvas corner(16, 16);
  {
    Tools t(corner.dc, CreatePen(PS_SOLID, 5, kBlack), nullptr);
    const POINT pts[] = {{2, 10}, {10, 10}, {10, 2}};
    Polyline(corner.dc, pts, 3);
  }
  EXPECT_EQ(corner.at(12, 11), kBlack);
  EXPECT_EQ(corner.at(12, 12), kWhite);  // a miter would hold the outer corner
  EXPECT_EQ(str(corner.ink_box(kWhite)), "(0, 0, 13, 13)");

  // The pen of a figure is centred on its outermost pixels, half of it
  // outside the box; PS_INSIDEFRAME shrinks the figure until the pen keeps
  // inside the box, except for polygons, which it draws as a solid pen.
  enum Figure { Rect, Oval, Rounded, Poly };
  struct Case {
    Figure figure;
    int style;
    const char* ink;
  };
  const Case cases[] = {
      {Rect, PS_SOLID, "(4, 4, 22, 18)"},         {Oval, PS_SOLID, "(4, 4, 22, 18)"},
      {Rounded, PS_SOLID, "(4, 4, 22, 18)"},      {Poly, PS_SOLID, "(4, 4, 22, 18)"},
      {Rect, PS_INSIDEFRAME, "(6, 6, 20, 16)"},   {Oval, PS_INSIDEFRAME, "(6, 6, 20, 16)"},
      {Rounded, PS_INSIDEFRAME, "(6, 6, 20, 16)"}, {Poly, PS_INSIDEFRAME, "(4, 4, 22, 18)"},
  };
  const POINT outline[] = {{6, 6}, {19, 6}, {19, 15}, {6, 15}};
  for (const Case& k : cases) {
    Canvas c(26, 22);
    Tools t(c.dc, CreatePen(k.style, 5, kBlack), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    switch (k.figure) {
      case Rect: Rectangle(c.dc, 6, 6, 20, 16); break;
      case Oval: Ellipse(c.dc, 6, 6, 20, 16); break;
      case Rounded: RoundRect(c.dc, 6, 6, 20, 16, 6, 6); break;
      case Poly: Polygon(c.dc, outline, 4); break;
    }
    EXPECT_EQ(str(c.ink_box(kWhite)), k.ink) << "figure " << k.figure << " style " << k.style;
  }
  // Inside the frame, a rectangle's pen is five pixels of the box's edge.
  Canvas c(18, 16);
  Tools t(c.dc, CreatePen(PS_INSIDEFRAME, 5, kBlack), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  Rectangle(c.dc, 2, 1, 16, 15);
  EXPECT_EQ(c.picture(kWhite),
            "..................\n"
            "..##############..\n"
            "..##############..\n"
            "..##############..\n"
            "..##############..\n"
            "..##############..\n"
            "..#####....#####..\n"
            "..#####....#####..\n"
            "..#####....#####..\n"
            "..#####....#####..\n"
            "..##############..\n"
            "..##############..\n"
            "..##############..\n"
            "..##############..\n"
            "..##############..\n"
            "..................\n");
}

TEST(Pens, HatchedGeometricPensHatchWhatTheyCover) {
  // A 6-pixel flat line over rows 5 to 10 and columns 2 to 29, of a pen with
  // a vertical hatch: ink on the columns x = 4 (mod 8), the rest of what it
  // covers left alone or, in OPAQUE mode, in the background colour.
  const LOGBRUSH lb{BS_HATCHED, kBlack, HS_VERTICAL};
  for (int mode : {TRANSPARENT, OPAQUE}) {
    Canvas c(32, 16);
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 6, &lb, 0, nullptr), nullptr);
    SetBkMode(c.dc, mode);
    SetBkColor(c.dc, kBlue);
    MoveToEx(c.dc, 2, 8, nullptr);
    LineTo(c.dc, 30, 8);
    const char* const row = mode == TRANSPARENT ? "....P.......P.......P.......P..."
                                                : "..BBPBBBBBBBPBBBBBBBPBBBBBBBPB..";
    for (int y = 5; y <= 10; ++y) EXPECT_EQ(row_pattern(c, y, 0, 32), row) << "mode " << mode << " row " << y;
    EXPECT_EQ(c.row_ink(4, kWhite) + c.row_ink(11, kWhite), 0) << "mode " << mode;
  }
}

TEST(Pens, ExtCreatePenRejectsWhatGdiRejects) {
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &lb, 0, nullptr), nullptr);  // cosmetic pens are 1 wide
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_ALTERNATE, 3, &lb, 0, nullptr), nullptr);
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC, 3, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 3, &lb, 0, nullptr), nullptr);
  const DWORD dashes[] = {4, 2};
  HPEN p = ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &lb, 2, dashes);
  ASSERT_NE(p, nullptr);
  Canvas c(20, 3);
  Tools t(c.dc, p, nullptr);
  SetBkMode(c.dc, TRANSPARENT);
  MoveToEx(c.dc, 0, 1, nullptr);
  LineTo(c.dc, 14, 1);
  EXPECT_EQ(row_pattern(c, 1, 0, 14), "PPPP..PPPP..PP");
}

TEST(Brushes, HatchedBrushesRepeatEveryEightPixels) {
  Canvas c(24, 24);
  Tools t(c.dc, nullptr, CreateHatchBrush(HS_CROSS, kBlack));
  SetBkMode(c.dc, TRANSPARENT);
  const RECT r{0, 0, 24, 24};
  FillRect(c.dc, &r, static_cast<HBRUSH>(GetCurrentObject(c.dc, OBJ_BRUSH)));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(c.at(x, y), c.at(x + 8, y + 8));
  EXPECT_EQ(c.count(kBlack), 9 * (8 + 8 - 1));
  // Shape fills leave the background of a hatch alone in TRANSPARENT mode
  // and paint it in OPAQUE mode.
  Canvas d(24, 24);
  Tools u(d.dc, nullptr, CreateHatchBrush(HS_HORIZONTAL, kBlack));
  SelectObject(d.dc, GetStockObject(NULL_PEN));
  SetBkMode(d.dc, TRANSPARENT);
  Rectangle(d.dc, 0, 0, 25, 25);
  EXPECT_EQ(d.count(kWhite), 24 * 24 - 3 * 24);
  SetBkMode(d.dc, OPAQUE);
  SetBkColor(d.dc, kBlue);
  Rectangle(d.dc, 0, 0, 25, 25);
  EXPECT_EQ(d.count(kBlue), 24 * 24 - 3 * 24);
  SelectObject(d.dc, GetStockObject(BLACK_PEN));
}

TEST(Brushes, HatchesAreInPhaseWithTheDeviceOrigin) {
  struct Case {
    int hatch;
    bool (*on)(int x, int y);
  };
  const Case cases[] = {
      {HS_HORIZONTAL, [](int, int y) { return y % 8 == 3; }},
      {HS_VERTICAL, [](int x, int) { return x % 8 == 4; }},
      {HS_CROSS, [](int x, int y) { return y % 8 == 3 || x % 8 == 4; }},
      {HS_FDIAGONAL, [](int x, int y) { return (x - y) % 8 == 0; }},
      {HS_BDIAGONAL, [](int x, int y) { return (x + y) % 8 == 7; }},
      {HS_DIAGCROSS, [](int x, int y) { return (x - y) % 8 == 0 || (x + y) % 8 == 7; }},
  };
  for (const Case& k : cases) {
    Canvas c(20, 20);
    HBRUSH b = CreateHatchBrush(k.hatch, kBlack);
    // Where a rectangle starts does not move the hatch.
    const RECT r{3, 5, 20, 20};
    FillRect(c.dc, &r, b);
    DeleteObject(b);
    for (int y = 5; y < 20; ++y)
      for (int x = 3; x < 20; ++x)
        EXPECT_EQ(c.at(x, y), k.on(x, y) ? kBlack : kWhite) << "hatch " << k.hatch << " at " << x << "," << y;
  }
}

TEST(Objects, GetObjectReadsBackPensAndBrushes) {
  LOGBRUSH lb{};
  HBRUSH solid = CreateSolidBrush(RGB(100, 100, 100));
  EXPECT_EQ(GetObject(solid, sizeof(lb), &lb), int(sizeof(LOGBRUSH)));
  EXPECT_EQ(lb.lbStyle, BS_SOLID);
  EXPECT_EQ(lb.lbColor, RGB(100, 100, 100));
  EXPECT_EQ(lb.lbHatch, 0u);
  HBRUSH hatched = CreateHatchBrush(HS_BDIAGONAL, RGB(1, 2, 3));
  GetObject(hatched, sizeof(lb), &lb);
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, std::uintptr_t(HS_BDIAGONAL));
  const LOGBRUSH hollow_in{BS_HOLLOW, 0, 0};
  HBRUSH hollow = CreateBrushIndirect(&hollow_in);
  GetObject(hollow, sizeof(lb), &lb);
  EXPECT_EQ(lb.lbStyle, BS_NULL);
  EXPECT_EQ(GetObject(solid, 0, nullptr), int(sizeof(LOGBRUSH)));

  LOGPEN lp{};
  const LOGPEN in{PS_DASH, POINT{0, 0}, RGB(9, 8, 7)};
  HPEN pen = CreatePenIndirect(&in);
  EXPECT_EQ(GetObject(pen, sizeof(lp), &lp), int(sizeof(LOGPEN)));
  EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
  EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));
  EXPECT_EQ(GetObjectType(pen), OBJ_PEN);

  LOGBRUSH plb{BS_SOLID, RGB(5, 5, 5), 0};
  HPEN ext = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 25, &plb, 0, nullptr);
  EXTLOGPEN elp{};
  GetObject(ext, sizeof(elp), &elp);
  EXPECT_EQ(elp.elpPenStyle, DWORD(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER));
  EXPECT_EQ(elp.elpWidth, 25u);
  EXPECT_EQ(GetObjectType(ext), OBJ_EXTPEN);

  for (HGDIOBJ o : {HGDIOBJ(solid), HGDIOBJ(hatched), HGDIOBJ(hollow), HGDIOBJ(pen), HGDIOBJ(ext)})
    EXPECT_TRUE(DeleteObject(o));
  EXPECT_EQ(GetObject(solid, sizeof(lb), &lb), 0);  // deleted handles answer nothing
  EXPECT_FALSE(DeleteObject(solid));
}

TEST(Objects, StockObjectsAndSystemColours) {
  LOGBRUSH lb{};
  GetObject(GetStockObject(WHITE_BRUSH), sizeof(lb), &lb);
  EXPECT_EQ(lb.lbColor, kWhite);
  GetObject(GetStockObject(HOLLOW_BRUSH), sizeof(lb), &lb);
  EXPECT_EQ(lb.lbStyle, BS_NULL);
  LOGPEN lp{};
  GetObject(GetStockObject(NULL_PEN), sizeof(lp), &lp);
  EXPECT_EQ(lp.lopnStyle, UINT(PS_NULL));
  for (int f : {ANSI_VAR_FONT, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    LOGFONTA lf{};
    EXPECT_EQ(GetObject(GetStockObject(f), sizeof(lf), &lf), int(sizeof(LOGFONTA))) << f;
    EXPECT_NE(lf.lfFaceName[0], 0) << f;
  }
  // Stock objects survive DeleteObject.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);

  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), kWhite);
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), kWhite);
  GetObject(GetSysColorBrush(COLOR_BTNSHADOW), sizeof(lb), &lb);
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNSHADOW));
  Canvas c(4, 4, kBlack);
  const RECT r{0, 0, 2, 2};
  FillRect(c.dc, &r, reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_BTNFACE + 1)));
  EXPECT_EQ(c.at(1, 1), RGB(212, 208, 200));
  EXPECT_EQ(c.at(2, 2), kBlack);
}

TEST(Objects, SelectedObjectsStayAliveUntilDeselected) {
  Canvas c(10, 10);
  HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
  HGDIOBJ old = SelectObject(c.dc, pen);
  EXPECT_EQ(old, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen));  // still selected: refused
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 5, 0);
  EXPECT_EQ(c.at(2, 0), kBlue);
  SaveDC(c.dc);
  SelectObject(c.dc, old);
  EXPECT_FALSE(DeleteObject(pen));  // held by the saved state
  RestoreDC(c.dc, -1);
  EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), pen);
  SelectObject(c.dc, old);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(SelectObject(c.dc, pen), nullptr);  // stale handle: refused, no crash
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
  // A bitmap cannot go into a window DC.
  HDC screen = GetDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(screen, 2, 2);
  EXPECT_EQ(SelectObject(screen, b), nullptr);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(DeleteObject(b));
}

TEST(Pens, UserStylesOfAnOddCountSwapDashesAndGapsEachRound) {
  // 2 on, 1 off, 3 on, then 2 off, 1 on, 3 off: twelve pixels a period, for
  // one-pixel pens in pixels and geometric pens in logical units alike.
  const LOGBRUSH lb{BS_SOLID, kBlack, 0};
  const DWORD odd[] = {2, 1, 3};
  const char* const twice = "PP.PPP..P...PP.PPP..P...";
  struct Case {
    DWORD style;
    DWORD width;
    int rows;
  };
  for (const Case& k : {Case{PS_COSMETIC | PS_USERSTYLE, 1, 1},
                        Case{PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 2, 2}}) {
    Canvas c(30, 6);
    Tools t(c.dc, ExtCreatePen(k.style, k.width, &lb, 3, odd), nullptr);
    SetBkMode(c.dc, TRANSPARENT);
    MoveToEx(c.dc, 0, 3, nullptr);
    LineTo(c.dc, 26, 3);
    for (int y = 4 - k.rows; y < 4; ++y) EXPECT_EQ(row_pattern(c, y, 0, 24), twice) << "width " << k.width;
    EXPECT_EQ(c.count(kBlack), 14 * k.rows) << "width " << k.width;
  }
}

TEST(Pens, StyledCurvesRunAnticlockwiseFromTheTopOfTheirRightSide) {
  // A style of four pixels on and then nothing shows where the outline
  // starts and which way it runs: as every figure, anticlockwise, from the
  // right end of an ellipse's middle (just above it when the height is
  // even) and from the top of a rounded rectangle's right side, which
  // corners of nothing make the top right corner, where Rectangle starts.
  const LOGBRUSH lb{BS_SOLID, kBlack, 0};
  const DWORD first4[] = {4, 200};
  enum Figure { Oval, Rounded, Rect };
  struct Case {
    Figure figure;
    RECT box;
    int corner;
    const char* picture;
  };
  const Case cases[] = {
      {Oval, {1, 1, 12, 8}, 0,
       ".............\n.............\n.........##..\n...........#.\n...........#.\n"
       ".............\n.............\n.............\n.............\n"},
      {Oval, {1, 1, 12, 9}, 0,
       ".............\n.............\n.........##..\n...........#.\n...........#.\n"
       ".............\n.............\n.............\n.............\n"},
      {Rounded, {1, 1, 12, 8}, 4,
       ".............\n........###..\n...........#.\n.............\n.............\n"
       ".............\n.............\n.............\n.............\n"},
      {Rounded, {1, 1, 12, 8}, 0,
       ".............\n........####.\n.............\n.............\n.............\n"
       ".............\n.............\n.............\n.............\n"},
      {Rect, {1, 1, 12, 8}, 0,
       ".............\n........####.\n.............\n.............\n.............\n"
       ".............\n.............\n.............\n.............\n"},
  };
  for (const Case& k : cases) {
    Canvas c(13, 9);
    Tools t(c.dc, ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &lb, 2, first4),
            static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    SetBkMode(c.dc, TRANSPARENT);
    const RECT& b = k.box;
    switch (k.figure) {
      case Oval: Ellipse(c.dc, b.left, b.top, b.right, b.bottom); break;
      case Rounded: RoundRect(c.dc, b.left, b.top, b.right, b.bottom, 6, k.corner); break;
      case Rect: Rectangle(c.dc, b.left, b.top, b.right, b.bottom); break;
    }
    EXPECT_EQ(c.picture(kWhite), k.picture) << "figure " << k.figure << " " << str(b) << " corner " << k.corner;
  }
  // The dots are counted along the whole outline: a clip showing part of
  // the figure shows the dots the whole figure has there.
  auto dotted = [](Figure figure, const RECT* clip) {
    Canvas c(40, 24);
    Tools t(c.dc, CreatePen(PS_DOT, 1, kBlack), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    SetBkMode(c.dc, TRANSPARENT);
    if (clip) IntersectClipRect(c.dc, clip->left, clip->top, clip->right, clip->bottom);
    if (figure == Oval)
      Ellipse(c.dc, 2, 1, 37, 22);
    else
      RoundRect(c.dc, 2, 1, 37, 22, 16, 12);
    return c.picture(kWhite);
  };
  for (Figure f : {Oval, Rounded}) {
    const std::string whole = dotted(f, nullptr);
    const RECT left{0, 0, 17, 24}, right{17, 0, 40, 24}, top{0, 0, 40, 9}, bottom{0, 9, 40, 24};
    std::string halves = dotted(f, &left), rest = dotted(f, &right);
    for (std::size_t i = 0; i < halves.size(); ++i)
      if (rest[i] == '#') halves[i] = '#';
    EXPECT_EQ(halves, whole) << "figure " << f;
    halves = dotted(f, &top), rest = dotted(f, &bottom);
    for (std::size_t i = 0; i < halves.size(); ++i)
      if (rest[i] == '#') halves[i] = '#';
    EXPECT_EQ(halves, whole) << "figure " << f;
  }
}
