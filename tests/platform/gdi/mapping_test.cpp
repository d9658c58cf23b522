// Mapping modes, their rounding, pen widths in logical units, SaveDC, MulDiv
// and the device capabilities the view mapping is built from.

#include <cmath>  // std::lround
#include <string>  // pictures

#include "gdi_fixture.h"

using gdi_test::Canvas;
using gdi_test::str;
using gdi_test::Tools;

namespace {

POINT to_device(HDC dc, int x, int y) {
  POINT p{x, y};
  LPtoDP(dc, &p, 1);
  return p;
}
POINT to_logical(HDC dc, int x, int y) {
  POINT p{x, y};
  DPtoLP(dc, &p, 1);
  return p;
}

// The drawing window's GDI view mapping: window extent e = round(1440 /
// zoom * calibration), viewport extent LOGPIXELS, viewport origin -scroll.
void view_mapping(HDC dc, double zoom, double calibration, POINT scroll) {
  const int e = int(std::lround(1440 / zoom * calibration));
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, e, e, nullptr);
  SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
  SetViewportOrgEx(dc, -scroll.x, -scroll.y, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
}

}  // namespace

TEST(Mapping, TwipsAreFifteenPerPixelWithYUp) {
  Canvas c(4, 4);
  EXPECT_EQ(SetMapMode(c.dc, MM_TWIPS), MM_TEXT);
  POINT p = to_device(c.dc, 1440, -1440);
  EXPECT_EQ(p.x, 96);
  EXPECT_EQ(p.y, 96);
  p = to_logical(c.dc, 1, 1);
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, -15);
  SIZE we, ve;
  GetWindowExtEx(c.dc, &we);
  GetViewportExtEx(c.dc, &ve);
  EXPECT_EQ(we.cx, 1440);
  EXPECT_EQ(ve.cy, -96);
  // Extents of the fixed modes cannot be changed.
  EXPECT_TRUE(SetWindowExtEx(c.dc, 7, 7, nullptr));
  GetWindowExtEx(c.dc, &we);
  EXPECT_EQ(we.cx, 1440);
}

TEST(Mapping, ViewMappingOfTheDrawingWindow) {
  Canvas c(4, 4);
  view_mapping(c.dc, 1.0, 1.0, POINT{10, 20});
  SIZE we;
  GetWindowExtEx(c.dc, &we);
  EXPECT_EQ(we.cx, 1440);
  POINT p = to_device(c.dc, 1440, 720);
  EXPECT_EQ(p.x, 96 - 10);
  EXPECT_EQ(p.y, 48 - 20);
  // Calibration 1100: e = 1584, the drawing about 9 % smaller.
  view_mapping(c.dc, 1.0, 1.1, POINT{0, 0});
  GetWindowExtEx(c.dc, &we);
  EXPECT_EQ(we.cx, 1584);
  EXPECT_EQ(to_device(c.dc, 1584, 0).x, 96);
  // Zoom 2: a twip is a 7.5th of a pixel.
  view_mapping(c.dc, 2.0, 1.0, POINT{0, 0});
  EXPECT_EQ(to_device(c.dc, 15, 0).x, 2);
}

TEST(Mapping, ConversionsRoundToNearest) {
  Canvas c(4, 4);
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetWindowExtEx(c.dc, 3, 2, nullptr);
  SetViewportExtEx(c.dc, 1, 1, nullptr);
  struct Case {
    int logical, device_x, device_y;
  };
  // x: logical / 3; y: logical / 2 with halves away from zero.
  for (const Case& k : {Case{1, 0, 1}, Case{2, 1, 1}, Case{-2, -1, -1}, Case{4, 1, 2}, Case{5, 2, 3}, Case{-5, -2, -3}}) {
    const POINT p = to_device(c.dc, k.logical, k.logical);
    EXPECT_EQ(p.x, k.device_x) << k.logical;
    EXPECT_EQ(p.y, k.device_y) << k.logical;
  }
  SetWindowExtEx(c.dc, 1, 1, nullptr);
  SetViewportExtEx(c.dc, 3, 3, nullptr);
  EXPECT_EQ(to_logical(c.dc, 2, 0).x, 1);
  EXPECT_EQ(to_logical(c.dc, -4, 0).x, -1);
  EXPECT_FALSE(SetWindowExtEx(c.dc, 0, 5, nullptr));
}

TEST(Mapping, IsotropicKeepsTheSmallerScaleOnBothAxes) {
  Canvas c(4, 4);
  SetMapMode(c.dc, MM_ISOTROPIC);
  SetWindowExtEx(c.dc, 100, 100, nullptr);
  SetViewportExtEx(c.dc, 200, 50, nullptr);
  SIZE ve;
  GetViewportExtEx(c.dc, &ve);
  EXPECT_EQ(ve.cx, 50);
  EXPECT_EQ(ve.cy, 50);
  SetViewportExtEx(c.dc, -200, 300, nullptr);
  GetViewportExtEx(c.dc, &ve);
  EXPECT_EQ(ve.cx, -200);
  EXPECT_EQ(ve.cy, 200);
  // Anisotropic after text keeps 1:1 until told otherwise.
  SetMapMode(c.dc, MM_TEXT);
  SetMapMode(c.dc, MM_ANISOTROPIC);
  EXPECT_EQ(to_device(c.dc, 7, 9).x, 7);
}

TEST(Mapping, FiguresAndGeometricPenWidthsFollowTheMapping) {
  Canvas c(40, 30);
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetWindowExtEx(c.dc, 10, 10, nullptr);  // ten logical units per pixel
  SetViewportExtEx(c.dc, 1, 1, nullptr);
  {
    LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
    Tools t(c.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 60, &lb, 0, nullptr), nullptr);
    MoveToEx(c.dc, 50, 100, nullptr);
    LineTo(c.dc, 350, 100);
  }
  EXPECT_EQ(str(c.ink_box(RGB(255, 255, 255))), "(5, 7, 35, 13)");  // 6 pixels thick, flat ends

  Canvas d(40, 30);
  SetMapMode(d.dc, MM_TWIPS);
  {
    Tools t(d.dc, CreatePen(PS_SOLID, 0, RGB(0, 0, 0)), nullptr);
    Rectangle(d.dc, 150, -150, 450, -300);  // y up: from row 10 to row 20
  }
  EXPECT_EQ(str(d.ink_box(RGB(255, 255, 255))), "(10, 10, 30, 20)");
  // A cosmetic pen stays one pixel whatever the scale.
  EXPECT_EQ(d.at(10, 15), RGB(0, 0, 0));
  EXPECT_EQ(d.at(11, 15), RGB(255, 255, 255));
}

// Under a mapping that flips an axis, a figure is the figure of its box
// turned round on the device: the same pixels as the device box drawn
// unmapped, pen (thin or wide) and brush alike.
TEST(Mapping, FiguresUnderAFlippedMappingAreThoseOfTheirDeviceBox) {
  enum Flip { None, YUp, XLeft };
  auto picture = [](Flip flip, int figure, int width) {
    Canvas c(16, 14);
    RECT r{3, 2, 12, 10};  // the device box
    if (flip != None) {
      SetMapMode(c.dc, MM_ANISOTROPIC);
      SetWindowExtEx(c.dc, 1, 1, nullptr);
    }
    if (flip == YUp) {
      SetViewportExtEx(c.dc, 1, -1, nullptr);
      SetViewportOrgEx(c.dc, 0, 13, nullptr);
      r = RECT{3, 13 - 2, 12, 13 - 10};
    } else if (flip == XLeft) {
      SetViewportExtEx(c.dc, -1, 1, nullptr);
      SetViewportOrgEx(c.dc, 15, 0, nullptr);
      r = RECT{15 - 3, 2, 15 - 12, 10};
    }
    Tools t(c.dc, CreatePen(PS_SOLID, width, RGB(0, 0, 0)), CreateSolidBrush(RGB(255, 0, 0)));
    switch (figure) {
      case 0: Rectangle(c.dc, r.left, r.top, r.right, r.bottom); break;
      case 1: Ellipse(c.dc, r.left, r.top, r.right, r.bottom); break;
      default: RoundRect(c.dc, r.left, r.top, r.right, r.bottom, 4, 4); break;
    }
    return c.text(RECT{0, 0, 16, 14}, {{RGB(0, 0, 0), '#'}, {RGB(255, 0, 0), 'o'}});
  };
  for (int width : {1, 4, 5})
    for (int figure : {0, 1, 2}) {
      const std::string plain = picture(None, figure, width);
      EXPECT_EQ(picture(YUp, figure, width), plain) << "figure " << figure << " width " << width;
      EXPECT_EQ(picture(XLeft, figure, width), plain) << "figure " << figure << " width " << width;
    }
}

TEST(Mapping, SaveDcRestoresStateByLevelOrFromTheTop) {
  Canvas c(4, 4);
  SetROP2(c.dc, R2_XORPEN);
  EXPECT_EQ(SaveDC(c.dc), 1);
  SetMapMode(c.dc, MM_TWIPS);
  SetTextColor(c.dc, RGB(1, 2, 3));
  EXPECT_EQ(SaveDC(c.dc), 2);
  SetROP2(c.dc, R2_NOT);
  SetViewportOrgEx(c.dc, 5, 5, nullptr);
  EXPECT_EQ(SaveDC(c.dc), 3);
  EXPECT_TRUE(RestoreDC(c.dc, -1));
  EXPECT_EQ(GetROP2(c.dc), R2_NOT);
  EXPECT_TRUE(RestoreDC(c.dc, 1));
  EXPECT_EQ(GetMapMode(c.dc), MM_TEXT);
  EXPECT_EQ(GetROP2(c.dc), R2_XORPEN);
  EXPECT_EQ(GetTextColor(c.dc), RGB(0, 0, 0));
  EXPECT_FALSE(RestoreDC(c.dc, 1));  // that level is gone
  EXPECT_FALSE(RestoreDC(c.dc, -1));
  EXPECT_FALSE(RestoreDC(c.dc, 0));
}

TEST(Mapping, MulDivRoundsAndReportsFailure) {
  struct Case {
    int a, b, c, r;
  };
  for (const Case& k : {Case{10, 3, 2, 15}, Case{1, 1, 2, 1}, Case{-1, 1, 2, -1}, Case{7, -1, 2, -4}, Case{5, 5, 0, -1},
                        Case{0x7FFFFFFF, 4, 2, -1}, Case{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}, Case{96, 1440, 96, 1440}})
    EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.r) << k.a << "*" << k.b << "/" << k.c;
}

TEST(Mapping, ScreenCapabilitiesAndTheCalibrationProbe) {
  HDC dc = GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1920);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 1080);
  EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 508);
  EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), 286);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 0);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 0);
  // The calibration dialog: the screen's physical width in twips mapped at
  // zoom 1 lands on HORZRES, so the calibration comes out as 1.
  view_mapping(dc, 1.0, 1.0, POINT{0, 0});
  const int twips = int(std::lround(GetDeviceCaps(dc, HORZSIZE) * 10 / 254.0 * 1440));
  EXPECT_EQ(to_device(dc, twips, 0).x, GetDeviceCaps(dc, HORZRES));
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 0);  // released
}

TEST(Mapping, BlitDestinationsAreLogicalAndStretchWithTheScale) {
  Canvas src(2, 2, RGB(0, 0, 0));
  src.s->set(1, 1, 0xFF0000);
  Canvas dst(8, 8);
  SetMapMode(dst.dc, MM_ANISOTROPIC);
  SetWindowExtEx(dst.dc, 1, 1, nullptr);
  SetViewportExtEx(dst.dc, 2, 2, nullptr);
  EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(str(dst.ink_box(RGB(255, 255, 255))), "(2, 2, 6, 6)");
  EXPECT_EQ(dst.at(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(dst.at(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(dst.at(4, 4), RGB(255, 0, 0));
  EXPECT_EQ(dst.at(3, 4), RGB(0, 0, 0));
}
