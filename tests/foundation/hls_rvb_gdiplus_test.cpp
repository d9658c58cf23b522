/*
 * Checks that pens and brushes built from a Windows colour report it as ARGB, red first: RGB(10,
 * 20, 30) reads back as 0x0A141E under its alpha byte.
 */
#include <gtest/gtest.h>

#include "foundation/hls_rvb_gdiplus.h"

TEST(HlsRvbGdiplus, PensAndBrushesCarryTheColourAndTheLowByteOfTheAlpha) {
  Gdiplus::Color c;
  auto pen = TGPPen_Create_color(RGB(10, 20, 30), 2.5f);
  ASSERT_EQ(pen->GetColor(&c), Gdiplus::Ok);
  EXPECT_EQ(c.GetValue(), 0xFF0A141Eu);
  EXPECT_FLOAT_EQ(pen->GetWidth(), 2.5f);

  // Alpha 0x180 exceeds a byte; 0x80 remains.
  auto seen_through = TGPPen_Create_color_transparence(RGB(255, 0, 0), 1.0f, 0x180);
  ASSERT_EQ(seen_through->GetColor(&c), Gdiplus::Ok);
  EXPECT_EQ(c.GetValue(), 0x80FF0000u);

  auto brush = TGPSolidBrush_Create_color(RGB(0, 0, 255), 64);
  ASSERT_EQ(brush->GetColor(&c), Gdiplus::Ok);
  EXPECT_EQ(c.GetValue(), 0x400000FFu);
}
