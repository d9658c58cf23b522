/*
 * Checks the colour conversions against known values: hue, lightness and saturation to RGB and
 * back, CMYK, grey level, channel shifts, and the GDI+ pens and brushes built from a colour. Hues
 * are in degrees, lightness and saturation run from 0 to 1, and channels end as bytes, so many
 * cases sit where rounding, clamping or wrapping decides the result. Two tests go further than
 * chosen values: the pure-hue function is compared with the general one over a large set of hues,
 * and the CMYK pair is run over every RGB colour.
 */
#include "foundation/hls_rvb.h"
#include "platform/gdiplus/gdiplus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Hues of 360 and 480 must give the same colours as 0 and 120. At lightness 1 or 0 the result is
// white or black whatever the hue and saturation.
TEST(HlsRvb, HlsToRgbGivesThePureColours) {
  struct Case {
    double h, l, s;
    COLORREF expected;
  } cases[] = {
      {0, 0.5, 1, RGB(255, 0, 0)},    {120, 0.5, 1, RGB(0, 255, 0)}, {240, 0.5, 1, RGB(0, 0, 255)},
      {360, 0.5, 1, RGB(255, 0, 0)},  {480, 0.5, 1, RGB(0, 255, 0)}, {60, 0.5, 1, RGB(255, 255, 0)},
      {300, 0.5, 1, RGB(255, 0, 255)}, {30, 1, 0.3, RGB(255, 255, 255)}, {200, 0, 0.7, RGB(0, 0, 0)},
      {90, 0.5, 0, RGB(128, 128, 128)},  // 127.5 rounds to the even 128
      {0, 0.75, 1, RGB(255, 128, 128)},
      {0, 1.5, 1, RGB(255, 255, 255)},   // a lightness above 1 is clamped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get_HLS_RGB(c.h, c.l, c.s), c.expected) << c.h << " " << c.l << " " << c.s;
  }
}

TEST(HlsRvb, PureHueMatchesTheGeneralConversionBitForBit) {
  // The ends of the sextants, negative zero, hues outside 0 to 360, and the nearest doubles on the
  // inner side of 0 and 360.
  std::vector<double> teintes = {0.0, -0.0, -1.0, 1e-300, 60.0, 120.0, 180.0, 240.0, 300.0, 359.999999999, 360.0,
                                 360.5, 720.25, 1e13, std::nextafter(360.0, 0.0), std::nextafter(0.0, 1.0)};
  // Hues whose channel falls on a half step, and their neighbours a few
  // ulps away: where only the extended arithmetic can tell.
  for (int n = 0; n < 6; ++n)
    for (int k = 0; k < 255; ++k) {
      // n is the sextant and k + 0.5 the channel value aimed at: n = 0, k = 127 gives 30 degrees,
      // where green is 127.5.
      const double h = 60.0 * (n + (k + 0.5) / 255.0);
      teintes.push_back(h);
      double a = h, b = h;
      // a steps down and b steps up, four doubles each. The target 400 lies above every h built
      // here, so b keeps rising.
      for (int u = 0; u < 4; ++u) teintes.push_back(a = std::nextafter(a, 0.0)), teintes.push_back(b = std::nextafter(b, 400.0));
    }
  // The fixed seed repeats the same engine sequence on each run, so a failing hue can be found
  // again.
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> d(0.0, 360.0);
  for (int i = 0; i < 200000; ++i) teintes.push_back(d(g));
  // Directions in radians, as the guides on the centres colour them.
  for (int i = 0; i < 20000; ++i) teintes.push_back(std::atan2(double(i % 141) - 70, double(i / 141) - 70) * 180 / 3.141592653589793 + 180);
  // ASSERT stops at the first hue that differs instead of reporting each one.
  for (const double h : teintes) ASSERT_EQ(Get_HLS_RGB_teinte_pure(h), Get_HLS_RGB(h, 0.5, 1.0)) << "hue " << h;
}

TEST(HlsRvb, NoSextantWritesNothing) {
  // Three distinct starting values, so an output that is written or swapped shows up.
  double r = 0.25, g = 0.5, b = 0.75;
  HLS_to_RGB(-10, 0.5, 1, r, g, b);
  EXPECT_EQ(r, 0.25);
  EXPECT_EQ(g, 0.5);
  EXPECT_EQ(b, 0.75);
  HLS_to_RGB(100, 0, 1, r, g, b);  // m2 <= 0: black
  EXPECT_EQ(r + g + b, 0.0);
}

TEST(HlsRvb, HlsToTcolorrefTakesHuesModulo360WithoutClamping) {
  COLORREF c = 0;
  hls_to_tcolorref(480.4, 0.5, 1, c);  // round(480.4) mod 360 = 120
  EXPECT_EQ(c, RGB(0, 255, 0));
  hls_to_tcolorref(360, 0.5, 1, c);
  EXPECT_EQ(c, RGB(255, 0, 0));
  // L = 1.2, S = 0: every channel 1.2 * 255 = 306, of which the low byte stays.
  hls_to_tcolorref(0, 1.2, 0, c);
  // 306 - 256 = 50, so the white that a clamp would give comes out as a dark grey.
  EXPECT_EQ(c, RGB(306 & 0xFF, 306 & 0xFF, 306 & 0xFF));
  // Here lightness and saturation are whole percentages: 50 and 100 stand for 0.5 and 1.
  ihls_to_tcolorref(240, 50, 100, c);
  EXPECT_EQ(c, RGB(0, 0, 255));
}

TEST(HlsRvb, RgbToHls) {
  struct Case {
    COLORREF c;
    double h, l, s;
  } cases[] = {
      {RGB(255, 0, 0), 0, 0.5, 1},         {RGB(255, 0, 255), 300, 0.5, 1}, {RGB(0, 255, 0), 120, 0.5, 1},
      {RGB(0, 0, 255), 240, 0.5, 1},       {RGB(255, 255, 0), 60, 0.5, 1},  {RGB(0, 255, 255), 180, 0.5, 1},
      {RGB(128, 128, 128), 0, 128 / 255.0, 0}, {RGB(0, 0, 0), 0, 0, 0},     {RGB(255, 255, 255), 0, 1, 0},
      {RGB(255, 128, 0), 30, 0.5, 1},      // (1 - 127/255) * 60 = 30.12 -> 30
  };
  for (const Case& c : cases) {
    // None of the expected results is -1, so an output left unwritten fails.
    double h = -1, l = -1, s = -1;
    tcolorref_to_hls(c.c, h, l, s);
    EXPECT_EQ(h, c.h) << std::hex << c.c;
    EXPECT_NEAR(l, c.l, 1e-12) << std::hex << c.c;
    EXPECT_NEAR(s, c.s, 1e-12) << std::hex << c.c;
  }
  EXPECT_EQ(get_teinte(RGB(255, 0, 255)), 300.0);
}

TEST(HlsRvb, CmykRoundTripsEveryColour) {
  double C, M, Y, K;
  RGB_to_CMYB(RGB(255, 255, 255), C, M, Y, K);
  EXPECT_EQ(C + M + Y + K, 0.0);
  RGB_to_CMYB(RGB(0, 0, 0), C, M, Y, K);
  EXPECT_EQ(K, 1.0);
  RGB_to_CMYB(RGB(255, 0, 0), C, M, Y, K);
  EXPECT_EQ(C, 0.0);
  EXPECT_EQ(M, 1.0);
  EXPECT_EQ(Y, 1.0);
  EXPECT_EQ(K, 0.0);
  RGB_to_CMYB(RGB(128, 128, 128), C, M, Y, K);
  EXPECT_EQ(C + M + Y, 0.0);
  // A grey uses black alone: 1 - 128/255 is about 0.498.
  EXPECT_DOUBLE_EQ(K, 1 - 128 / 255.0);

  COLORREF c = 1;
  CMYB_to_RGB(0, 0, 0, 1, c);
  EXPECT_EQ(c, RGB(0, 0, 0));
  // Green and blue carry only the black: (1 - 0.6) * 255 = 102.
  CMYB_to_RGB(0.5, 0, 0, 0.6, c);  // red sum 1.1 capped at 1
  EXPECT_EQ(c, RGB(0, 102, 102));

  int failures = 0;
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      for (int b = 0; b < 256; ++b) {
        COLORREF in = RGB(r, g, b), out = 0;
        RGB_to_CMYB(in, C, M, Y, K);
        CMYB_to_RGB(C, M, Y, K, out);
        // Every mismatch is counted, but only the first four are printed, since the loops cover
        // 16,777,216 colours.
        if (out != in && ++failures < 5) ADD_FAILURE() << std::hex << in << " came back as " << out;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(HlsRvb, ChannelAdjustmentsAndGreyLevel) {
  EXPECT_EQ(Get_gray_level(RGB(255, 255, 255)), 255);
  // The weights are 2, 5 and 1 eighths, rounded down: 255 * 5 div 8 = 159.
  EXPECT_EQ(Get_gray_level(RGB(0, 255, 0)), 159);
  EXPECT_EQ(Get_gray_level(RGB(3, 0, 1)), 0);  // 7 div 8
  // 16 + 240 = 256 is one past the top and must stop at 255, not wrap to 0.
  EXPECT_EQ(Ajouter_une_composante(RGB(48, 32, 16), 240), RGB(255, 255, 255));
  EXPECT_EQ(Ajouter_une_composante(RGB(48, 32, 16), -40), RGB(8, 0, 0));
  EXPECT_EQ(Ajouter_des_composants(RGB(10, 20, 30), -20, 300, 5), RGB(0, 255, 35));
  // The extreme int values would overflow a plain 32-bit sum with 10 or a negative one; the result
  // must still be clamped to 255 and 0.
  EXPECT_EQ(Ajouter_des_composants(RGB(10, 20, 30), 2147483647, -2147483647 - 1, 0), RGB(255, 0, 30));
}

TEST(HlsRvb, LightenDarkenAndHueScale) {
  EXPECT_EQ(Assombrir_cette_couleur(RGB(255, 0, 0)), RGB(204, 0, 0));  // L 0.5 -> 0.4
  // Lightness 0.5 * 1.5 = 0.75 gives 127.5 in green and blue, rounded to 128. A factor of 3 passes
  // 1 and ends at white.
  EXPECT_EQ(Eclaicir_cette_couleur(RGB(255, 0, 0), 1.5), RGB(255, 128, 128));
  EXPECT_EQ(Eclaicir_cette_couleur(RGB(0, 0, 255), 3.0), RGB(255, 255, 255));
  EXPECT_EQ(Get_HLS_teinte_0_255(0), RGB(255, 0, 0));
  // The 0 to 255 scale covers the whole circle: 85 * 360 / 255 = 120 degrees, and 255 is back at
  // red.
  EXPECT_EQ(Get_HLS_teinte_0_255(85), RGB(0, 255, 0));
  EXPECT_EQ(Get_HLS_teinte_0_255(255), RGB(255, 0, 0));
  EXPECT_EQ(rmax(1, 2), 2.0);
  EXPECT_EQ(rmin(1, 2), 1.0);
}

// The GDI+ objects take the RGB value's channels in their own order, and
// the alpha of a transparent pen is the low byte of its argument.
TEST(HlsRvb, GdiplusPensAndBrushesFromAnRgbValue) {
  // Three different channels, so red and blue exchanged would show: an RGB value keeps red in its
  // low byte, a GDI+ colour keeps blue there.
  const COLORREF c = RGB(0x12, 0x34, 0x56);
  auto couleur = [](const auto& objet) {
    Gdiplus::Color k;
    EXPECT_EQ(objet.GetColor(&k), Gdiplus::Ok);
    return k.GetValue();
  };
  const auto opaque = TGPPen::Create_color(c, 2.5f);
  // 0x1C8 does not fit in a byte; its low byte 0xC8 is 200, the alpha given to the brush below.
  const auto transparent = TGPPen::Create_color_transparence(c, 1.0f, 0x1C8);
  const auto brosse = TGPSolidBrush::Create_color(c, 200);
  EXPECT_EQ(couleur(opaque), 0xFF123456u);
  EXPECT_EQ(opaque.GetWidth(), 2.5f);
  EXPECT_EQ(couleur(transparent), 0xC8123456u);
  EXPECT_EQ(transparent.GetWidth(), 1.0f);
  EXPECT_EQ(couleur(brosse), 0xC8123456u);
}

}  // namespace
