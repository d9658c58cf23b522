// Regions and clipping.

#include "gdi_fixture.h"

using gdi_test::Canvas;
using gdi_test::str;
using gdi_test::Tools;

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
}  // namespace

TEST(Regions, CombineRgnEveryMode) {
  // a = [0,10) x [0,10), b = [5,15) x [5,15); probes in a only, both, b only, neither.
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  RECT rb{5, 5, 15, 15};
  HRGN b = CreateRectRgnIndirect(&rb);
  HRGN d = CreateRectRgn(0, 0, 0, 0);
  struct Case {
    int mode, result;
    bool a_only, both, b_only;
  };
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, false, true, false},  {RGN_OR, COMPLEXREGION, true, true, true},
      {RGN_XOR, COMPLEXREGION, true, false, true},  {RGN_DIFF, COMPLEXREGION, true, false, false},
      {RGN_COPY, SIMPLEREGION, true, true, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(CombineRgn(d, a, b, k.mode), k.result) << k.mode;
    EXPECT_EQ(bool(PtInRegion(d, 2, 2)), k.a_only) << k.mode;
    EXPECT_EQ(bool(PtInRegion(d, 7, 7)), k.both) << k.mode;
    EXPECT_EQ(bool(PtInRegion(d, 12, 12)), k.b_only) << k.mode;
    EXPECT_FALSE(PtInRegion(d, 12, 2)) << k.mode;
    EXPECT_FALSE(PtInRegion(d, 15, 15)) << k.mode;  // right and bottom excluded
  }
  RECT box;
  CombineRgn(d, a, b, RGN_OR);
  EXPECT_EQ(GetRgnBox(d, &box), COMPLEXREGION);
  EXPECT_EQ(str(box), "(0, 0, 15, 15)");
  HRGN e = CreateRectRgn(10, 10, 20, 20);
  EXPECT_EQ(CombineRgn(d, a, e, RGN_AND), NULLREGION);
  EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_OR), ERROR);
  // Combining back gives an equal region whatever the order of operations.
  HRGN x = CreateRectRgn(0, 0, 0, 0), y = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(x, a, b, RGN_OR);
  CombineRgn(x, x, b, RGN_DIFF);
  CombineRgn(y, a, b, RGN_DIFF);
  EXPECT_TRUE(EqualRgn(x, y));
  OffsetRgn(y, 1, 0);
  EXPECT_FALSE(EqualRgn(x, y));
  for (HRGN r : {a, b, d, e, x, y}) DeleteObject(r);
}

TEST(Regions, PolygonRegionHoldsThePixelsPolygonFills) {
  const POINT tri[] = {{2, 1}, {17, 6}, {4, 14}};
  HRGN r = CreatePolygonRgn(tri, 3, ALTERNATE);
  ASSERT_NE(r, nullptr);
  Canvas c(20, 16);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Polygon(c.dc, tri, 3);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) EXPECT_EQ(bool(PtInRegion(r, x, y)), c.at(x, y) == kRed) << x << "," << y;
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  DeleteObject(r);
  EXPECT_EQ(CreatePolygonRgn(tri, 1, ALTERNATE), nullptr);
  EXPECT_EQ(CreatePolygonRgn(tri, 3, 7), nullptr);

  // Sampled at whole coordinates, as the fill is.
  const POINT right_angle[] = {{16, 2}, {30, 2}, {16, 16}};
  HRGN ra = CreatePolygonRgn(right_angle, 3, WINDING);
  RECT box;
  EXPECT_EQ(GetRgnBox(ra, &box), COMPLEXREGION);
  EXPECT_EQ(str(box), "(16, 2, 30, 16)");
  EXPECT_TRUE(PtInRegion(ra, 16, 15));
  EXPECT_TRUE(PtInRegion(ra, 29, 2));
  EXPECT_FALSE(PtInRegion(ra, 30, 2));
  DeleteObject(ra);
}

TEST(Regions, EllipticRegionExcludesTheRightAndBottomEdge) {
  HRGN el = CreateEllipticRgn(0, 0, 10, 10);
  RECT box;
  EXPECT_EQ(GetRgnBox(el, &box), COMPLEXREGION);
  EXPECT_EQ(str(box), "(0, 0, 9, 9)");
  EXPECT_TRUE(PtInRegion(el, 5, 5));
  EXPECT_FALSE(PtInRegion(el, 0, 0));
  const RECT corner{0, 0, 1, 1}, middle{4, 4, 6, 6};
  EXPECT_FALSE(RectInRegion(el, &corner));
  EXPECT_TRUE(RectInRegion(el, &middle));
  // The pixels of Ellipse without a pen on the same box.
  Canvas c(12, 12);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Ellipse(c.dc, 0, 0, 10, 10);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(bool(PtInRegion(el, x, y)), c.at(x, y) == kRed) << x << "," << y;
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  DeleteObject(el);
}

TEST(Clipping, DrawingStaysInsideTheSelectedClip) {
  Canvas c(20, 20);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  HRGN r = CreateRectRgn(2, 3, 12, 9);
  EXPECT_EQ(SelectClipRgn(c.dc, r), SIMPLEREGION);
  DeleteObject(r);  // the DC keeps its own copy
  Rectangle(c.dc, 0, 0, 30, 30);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(2, 3, 12, 9)");
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
  EXPECT_EQ(str(box), "(2, 3, 12, 9)");

  // A hole, then a further intersection.
  c.fill_all(kWhite);
  EXPECT_EQ(ExcludeClipRect(c.dc, 4, 4, 6, 6), COMPLEXREGION);
  EXPECT_EQ(IntersectClipRect(c.dc, 0, 0, 8, 20), COMPLEXREGION);
  Rectangle(c.dc, 0, 0, 30, 30);
  EXPECT_EQ(c.count(kRed), 6 * 6 - 4);
  EXPECT_EQ(c.at(5, 5), kWhite);
  HRGN got = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(c.dc, got), 1);
  EXPECT_FALSE(PtInRegion(got, 5, 5));
  EXPECT_TRUE(PtInRegion(got, 3, 3));
  EXPECT_FALSE(RectVisible(c.dc, &(const RECT&)RECT{4, 4, 6, 6}));
  EXPECT_TRUE(PtVisible(c.dc, 7, 8));

  // SaveDC keeps the clip; SelectClipRgn(0) lifts it.
  SaveDC(c.dc);
  SelectClipRgn(c.dc, nullptr);
  EXPECT_EQ(GetClipRgn(c.dc, got), 0);
  GetClipBox(c.dc, &box);
  EXPECT_EQ(str(box), "(0, 0, 20, 20)");
  RestoreDC(c.dc, -1);
  EXPECT_EQ(GetClipRgn(c.dc, got), 1);
  DeleteObject(got);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
}

TEST(Clipping, ClipRegionsAreDeviceUnitsAndClipRectanglesLogical) {
  Canvas c(40, 40);
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetWindowExtEx(c.dc, 10, 10, nullptr);
  SetViewportExtEx(c.dc, 1, 1, nullptr);
  IntersectClipRect(c.dc, 0, 0, 100, 100);  // 10 x 10 pixels
  RECT box;
  GetClipBox(c.dc, &box);
  EXPECT_EQ(str(box), "(0, 0, 100, 100)");
  HRGN r = CreateRectRgn(0, 0, 20, 20);
  ExtSelectClipRgn(c.dc, r, RGN_AND);  // device pixels: no effect beyond 10 x 10
  GetClipBox(c.dc, &box);
  EXPECT_EQ(str(box), "(0, 0, 100, 100)");
  DeleteObject(r);
  Tools t(c.dc, nullptr, CreateSolidBrush(kRed));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Rectangle(c.dc, 0, 0, 400, 400);
  EXPECT_EQ(str(c.ink_box(kWhite)), "(0, 0, 10, 10)");
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
}

TEST(Clipping, RegionPaintingFunctions) {
  Canvas c(20, 20);
  HRGN r = CreateRectRgn(2, 2, 8, 8);
  HBRUSH red = CreateSolidBrush(kRed);
  FillRgn(c.dc, r, red);
  EXPECT_EQ(c.count(kRed), 36);
  c.fill_all(kWhite);
  FrameRgn(c.dc, r, red, 1, 1);
  EXPECT_EQ(c.count(kRed), 36 - 16);
  const auto before = c.snapshot();
  InvertRgn(c.dc, r);
  InvertRgn(c.dc, r);
  EXPECT_EQ(c.snapshot(), before);
  DeleteObject(red);
  DeleteObject(r);
}

TEST(Regions, SmallCurvedRegionsAndTheirKinds) {
  struct Case {
    HRGN rgn;
    int kind;
    const char* box;
  };
  const POINT squares[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {2, 2}, {4, 2}, {4, 4}, {2, 4}};
  const INT counts[] = {4, 4};
  const Case cases[] = {
      // Three by three: the two by two square the pen-less ellipse fills.
      {CreateEllipticRgn(2, 40, 5, 43), SIMPLEREGION, "(2, 40, 4, 42)"},
      {CreateEllipticRgn(0, 0, 2, 2), SIMPLEREGION, "(0, 0, 1, 1)"},
      {CreateEllipticRgn(0, 0, 1, 1), NULLREGION, "(0, 0, 0, 0)"},
      {CreateEllipticRgn(5, 5, 0, 0), COMPLEXREGION, "(0, 0, 4, 4)"},  // given turned round
      {CreateRoundRectRgn(0, 0, 10, 8, 0, 0), SIMPLEREGION, "(0, 0, 9, 7)"},
      {CreateRoundRectRgn(0, 0, 10, 8, 4, 4), COMPLEXREGION, "(0, 0, 9, 7)"},
      // Two nested squares: a frame with ALTERNATE, the whole square with
      // WINDING (both run the same way).
      {CreatePolyPolygonRgn(squares, counts, 2, ALTERNATE), COMPLEXREGION, "(0, 0, 6, 6)"},
      {CreatePolyPolygonRgn(squares, counts, 2, WINDING), SIMPLEREGION, "(0, 0, 6, 6)"},
  };
  for (const Case& k : cases) {
    ASSERT_NE(k.rgn, nullptr) << k.box;
    RECT box;
    EXPECT_EQ(GetRgnBox(k.rgn, &box), k.kind) << k.box;
    EXPECT_EQ(str(box), k.box);
    DeleteObject(k.rgn);
  }
  EXPECT_EQ(CreatePolyPolygonRgn(squares, counts, 2, 9), nullptr);
  const INT bad[] = {4, 1};
  EXPECT_EQ(CreatePolyPolygonRgn(squares, bad, 2, ALTERNATE), nullptr);
}

TEST(Regions, FramesAreInsideTheRegionAndTakeTheirWidthAndHeight) {
  // An L of two rectangles framed 2 pixels across and 1 down.
  HRGN l = CreateRectRgn(1, 1, 9, 4);
  HRGN foot = CreateRectRgn(1, 4, 5, 8);
  CombineRgn(l, l, foot, RGN_OR);
  Canvas c(10, 9);
  HBRUSH red = CreateSolidBrush(kRed);
  ASSERT_TRUE(FrameRgn(c.dc, l, red, 2, 1));
  // A pixel stays out of the frame when the pixels 2 across and 1 down
  // on each side are all in the region.
  EXPECT_EQ(c.picture(kWhite),
            "..........\n"
            ".########.\n"
            ".##....##.\n"
            ".##..####.\n"
            ".####.....\n"
            ".####.....\n"
            ".####.....\n"
            ".####.....\n"
            "..........\n");
  // Inverting the frame's region twice, and painting it with the DC's brush
  // in R2_NOTXORPEN twice, leave the picture as it was.
  const auto before = c.snapshot();
  Tools t(c.dc, nullptr, CreateSolidBrush(RGB(0, 128, 255)));
  SetROP2(c.dc, R2_NOTXORPEN);
  for (int i = 0; i < 2; ++i) PaintRgn(c.dc, l);
  for (int i = 0; i < 2; ++i) InvertRgn(c.dc, l);
  EXPECT_EQ(c.snapshot(), before);
  PaintRgn(c.dc, l);
  EXPECT_EQ(c.at(3, 2), RGB(0, 128, 255));  // on white: not (brush xor white), the brush
  DeleteObject(foot);
  DeleteObject(l);
  DeleteObject(red);
}
