// Raster operations: the 16 binary codes per pixel, and the property the
// rubber bands rely on: a figure drawn twice in XOR (or NOT) restores every
// pixel, on every surface format.

#include <functional>  // figure table
#include <string>      // case names
#include <utility>     // figure table

#include "gdi_fixture.h"

using gdi_test::Canvas;
using gdi_test::Tools;

namespace {

// A background where every pixel differs, so a misplaced pixel shows.
void paint_gradient(Canvas& c) {
  for (int y = 0; y < c.s->height; ++y)
    for (int x = 0; x < c.s->width; ++x)
      c.s->set(x, y, std::uint32_t((x * 7) & 0xFF) << 16 | std::uint32_t((y * 5) & 0xFF) << 8 | std::uint32_t((x * y) & 0xFF));
}

// Mix modes that show a pixel mixed twice (pen over brush) or not at all,
// with what each makes of a source and a destination pixel.
struct Mix {
  int rop;
  std::uint32_t (*of)(std::uint32_t src, std::uint32_t dst);
};
const Mix kMixes[] = {
    {R2_MASKPEN, [](std::uint32_t s, std::uint32_t d) { return s & d; }},
    {R2_MERGEPEN, [](std::uint32_t s, std::uint32_t d) { return s | d; }},
    {R2_XORPEN, [](std::uint32_t s, std::uint32_t d) { return s ^ d; }},
    {R2_MASKPENNOT, [](std::uint32_t s, std::uint32_t d) { return s & ~d & 0xFFFFFF; }},
};

}  // namespace

TEST(Rop2, EachOfTheSixteenCodesCombinesPenAndDestinationPerPixel) {
  const std::uint32_t P = 0x563412, D = 0x550FF0;  // as stored: 0x00RRGGBB
  struct Case {
    int rop;
    std::uint32_t expected;
  };
  const std::uint32_t M = 0xFFFFFF;
  const Case cases[] = {
      {R2_BLACK, 0},           {R2_NOTMERGEPEN, ~(P | D) & M}, {R2_MASKNOTPEN, ~P & D & M}, {R2_NOTCOPYPEN, ~P & M},
      {R2_MASKPENNOT, P & ~D & M}, {R2_NOT, ~D & M},          {R2_XORPEN, P ^ D},         {R2_NOTMASKPEN, ~(P & D) & M},
      {R2_MASKPEN, P & D},     {R2_NOTXORPEN, ~(P ^ D) & M}, {R2_NOP, D},                {R2_MERGENOTPEN, (~P | D) & M},
      {R2_COPYPEN, P},         {R2_MERGEPENNOT, (P | ~D) & M}, {R2_MERGEPEN, P | D},     {R2_WHITE, M},
  };
  for (int bpp : {32, 24}) {
    for (const Case& k : cases) {
      Canvas c(6, 3, platform::colorref_from_pixel(D), bpp);
      Tools t(c.dc, CreatePen(PS_SOLID, 1, platform::colorref_from_pixel(P)), nullptr);
      EXPECT_EQ(SetROP2(c.dc, k.rop), R2_COPYPEN);
      EXPECT_EQ(GetROP2(c.dc), k.rop);
      MoveToEx(c.dc, 0, 1, nullptr);
      LineTo(c.dc, 5, 1);
      EXPECT_EQ(c.s->get(2, 1), k.expected) << "rop " << k.rop << " bpp " << bpp;
      EXPECT_EQ(c.s->get(5, 1), D);  // end point untouched
      EXPECT_EQ(c.s->get(2, 0), D);
    }
  }
  Canvas c(2, 2);
  EXPECT_EQ(SetROP2(c.dc, 0), 0);
  EXPECT_EQ(SetROP2(c.dc, 17), 0);
  EXPECT_EQ(GetROP2(c.dc), R2_COPYPEN);
}

// A filled rectangle mixes the pen into its frame and the brush into the
// inside, each pixel once: a pixel of the frame never takes the brush too.
// A hatch mixes its background colour into the gaps in OPAQUE mode and
// leaves them alone in TRANSPARENT mode.
TEST(Rop2, FilledRectanglesMixThePenOnTheFrameAndTheBrushInside) {
  const COLORREF D = RGB(0xF0, 0xAA, 0x55), P = RGB(0x3C, 0x0F, 0xF3), H = RGB(0x99, 0x66, 0x0F), K = RGB(0x0F, 0xF0, 0x3C);
  for (const auto& [rop, of] : kMixes) {
    for (int bpp : {32, 24}) {
      for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas c(13, 13, D, bpp);
        Tools t(c.dc, CreatePen(PS_SOLID, 1, P), CreateHatchBrush(HS_CROSS, H));
        SetROP2(c.dc, rop);
        SetBkMode(c.dc, mode);
        SetBkColor(c.dc, K);
        Rectangle(c.dc, 1, 1, 11, 11);
        auto mix = [&](COLORREF src) {
          return platform::colorref_from_pixel(of(platform::pixel_from_colorref(src), platform::pixel_from_colorref(D)));
        };
        std::string wrong;
        for (int y = 0; y < 13; ++y)
          for (int x = 0; x < 13; ++x) {
            const bool inside_box = x >= 1 && x <= 10 && y >= 1 && y <= 10;
            const bool outline = inside_box && (x == 1 || x == 10 || y == 1 || y == 10);
            const bool hatch = x % 8 == 4 || y % 8 == 3;
            const COLORREF expected = !inside_box ? D
                                      : outline   ? mix(P)
                                      : hatch     ? mix(H)
                                      : mode == OPAQUE ? mix(K)
                                                       : D;
            if (c.at(x, y) != expected) wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
          }
        EXPECT_EQ(wrong, "") << "rop " << rop << " bpp " << bpp << " mode " << mode;
      }
    }
  }
}

// Every filled figure, with a thin or a wide pen, mixes each pixel once: the
// pen where the figure copied (R2_COPYPEN) puts the pen, the brush where it
// puts the brush, never both (a wide pen overlapping the inside, its
// segments overlapping at the joins).
TEST(Rop2, FiguresMixEachPixelOnceWithThinAndWidePens) {
  const COLORREF D = RGB(0xF0, 0xAA, 0x55), P = RGB(0x3C, 0x0F, 0xF3), B = RGB(0x99, 0x66, 0x0F);
  const POINT notch[] = {{2, 2}, {20, 3}, {19, 18}, {11, 9}, {2, 17}};
  const std::pair<const char*, std::function<void(HDC)>> figures[] = {
      {"ellipse", [](HDC dc) { Ellipse(dc, 1, 1, 20, 16); }},
      {"round rectangle", [](HDC dc) { RoundRect(dc, 1, 1, 20, 16, 7, 5); }},
      {"rectangle", [](HDC dc) { Rectangle(dc, 2, 3, 19, 15); }},
      {"notched polygon", [&](HDC dc) { Polygon(dc, notch, 5); }},
  };
  for (const auto& [name, draw] : figures) {
    for (int width : {1, 5}) {
      Canvas copied(22, 20, D);
      {
        Tools t(copied.dc, CreatePen(PS_SOLID, width, P), CreateSolidBrush(B));
        draw(copied.dc);
      }
      ASSERT_GT(copied.count(P), 0) << name;
      ASSERT_GT(copied.count(B), 0) << name;
      for (const auto& [rop, of] : kMixes) {
        Canvas c(22, 20, D);
        Tools t(c.dc, CreatePen(PS_SOLID, width, P), CreateSolidBrush(B));
        SetROP2(c.dc, rop);
        draw(c.dc);
        auto mix = [&](COLORREF src) {
          return platform::colorref_from_pixel(of(platform::pixel_from_colorref(src), platform::pixel_from_colorref(D)));
        };
        std::string wrong;
        for (int y = 0; y < 20; ++y)
          for (int x = 0; x < 22; ++x) {
            const COLORREF was = copied.at(x, y), expected = was == D ? D : mix(was);
            if (c.at(x, y) != expected) wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
          }
        EXPECT_EQ(wrong, "") << name << " width " << width << " rop " << rop;
      }
    }
  }
}

TEST(Rop2, PaletteBitmapsCombineIndices) {
  Canvas c(4, 1, RGB(0x30, 0x30, 0x30), 8);  // grey palette: index 0x30
  Tools t(c.dc, CreatePen(PS_SOLID, 1, RGB(0x0F, 0x0F, 0x0F)), nullptr);
  SetROP2(c.dc, R2_XORPEN);
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 4, 0);
  EXPECT_EQ(c.s->row(0)[1], 0x3F);
  SetROP2(c.dc, R2_NOT);
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 4, 0);
  EXPECT_EQ(c.s->row(0)[1], 0xC0);
}

TEST(Rop2, FiguresDrawnTwiceRestoreEveryPixel) {
  using Draw = std::function<void(HDC)>;
  const POINT zigzag[] = {{2, 2}, {40, 30}, {5, 35}, {38, 3}, {20, 45}};
  const POINT star[] = {{25, 2}, {40, 45}, {3, 17}, {47, 17}, {10, 45}};
  const std::pair<std::string, Draw> figures[] = {
      {"lines", [](HDC dc) {
         MoveToEx(dc, 1, 1, nullptr);
         LineTo(dc, 45, 20);
         LineTo(dc, 3, 44);
         LineTo(dc, 1, 1);
       }},
      {"self-crossing polyline", [&](HDC dc) { Polyline(dc, zigzag, 5); }},
      {"rectangle", [](HDC dc) { Rectangle(dc, 5, 6, 40, 30); }},
      {"ellipse", [](HDC dc) { Ellipse(dc, 3, 4, 44, 37); }},
      {"round rectangle", [](HDC dc) { RoundRect(dc, 2, 2, 46, 40, 12, 9); }},
      {"winding star", [&](HDC dc) {
         SetPolyFillMode(dc, WINDING);
         Polygon(dc, star, 5);
       }},
      {"wide pen", [](HDC dc) {
         LOGBRUSH lb{BS_SOLID, RGB(10, 200, 30), 0};
         HPEN p = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 7, &lb, 0, nullptr);
         HGDIOBJ old = SelectObject(dc, p);
         const POINT pts[] = {{5, 5}, {40, 12}, {12, 40}, {44, 44}};
         Polyline(dc, pts, 4);
         Ellipse(dc, 10, 10, 30, 25);
         SelectObject(dc, old);
         DeleteObject(p);
       }},
      {"dotted opaque", [](HDC dc) {
         HPEN p = CreatePen(PS_DOT, 1, RGB(200, 0, 0));
         HGDIOBJ old = SelectObject(dc, p);
         SetBkMode(dc, OPAQUE);
         SetBkColor(dc, RGB(0, 0, 255));
         Rectangle(dc, 3, 3, 44, 41);
         Ellipse(dc, 6, 6, 40, 30);
         SelectObject(dc, old);
         DeleteObject(p);
       }},
      {"hatched transparent", [](HDC dc) {
         HBRUSH b = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 90, 0));
         HGDIOBJ old = SelectObject(dc, b);
         SetBkMode(dc, TRANSPARENT);
         Ellipse(dc, 2, 2, 47, 47);
         SelectObject(dc, old);
         DeleteObject(b);
       }},
      {"clipped", [](HDC dc) {
         SaveDC(dc);
         ExcludeClipRect(dc, 10, 10, 20, 20);
         Rectangle(dc, 0, 0, 50, 50);
         RestoreDC(dc, -1);
       }},
  };
  for (int bpp : {32, 24, 8}) {
    for (int rop : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
      for (const auto& [name, draw] : figures) {
        Canvas c(50, 50, 0, bpp);
        paint_gradient(c);
        const auto before = c.snapshot();
        Tools t(c.dc, CreatePen(PS_SOLID, 1, RGB(0x81, 0x42, 0x24)), CreateSolidBrush(RGB(0x18, 0xE7, 0x5A)));
        SetROP2(c.dc, rop);
        draw(c.dc);
        EXPECT_NE(c.snapshot(), before) << name << " rop " << rop << " bpp " << bpp;
        draw(c.dc);
        EXPECT_EQ(c.snapshot(), before) << name << " rop " << rop << " bpp " << bpp;
      }
    }
  }
}

TEST(Rop2, InversionsAndFocusRectanglesUndoThemselves) {
  Canvas c(40, 30);
  paint_gradient(c);
  const auto before = c.snapshot();
  const RECT r{3, 4, 30, 22};
  DrawFocusRect(c.dc, &r);
  // A dotted frame: every other pixel of the border, nothing inside.
  int changed = 0;
  const auto after = c.snapshot();
  for (std::size_t i = 0; i < before.size(); ++i) changed += after[i] != before[i];
  const int border = 2 * (27 + 18) - 4;
  EXPECT_EQ(changed, border / 2);
  RozoFocusRect(c.dc, &r);
  EXPECT_EQ(c.snapshot(), before);

  InvertRect(c.dc, &r);
  EXPECT_EQ(platform::pixel_from_colorref(c.at(10, 10)), ~before[10 * 40 + 10] & 0xFFFFFF);
  InvertRect(c.dc, &r);
  EXPECT_EQ(c.snapshot(), before);

  Tools t(c.dc, nullptr, CreateHatchBrush(HS_CROSS, RGB(255, 0, 0)));
  PatBlt(c.dc, 2, 2, 20, 20, PATINVERT);
  EXPECT_NE(c.snapshot(), before);
  PatBlt(c.dc, 2, 2, 20, 20, PATINVERT);
  EXPECT_EQ(c.snapshot(), before);
}
