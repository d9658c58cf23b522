// The paint tool window's whole-picture effects and generated pictures.

#include <gtest/gtest.h>

#include "bitmap/peinture_effets.h"
#include "bitmap/pixels_rvb.h"
#include "forme_bitmap_fixture.h"
#include "foundation/hls_rvb.h"
#include "foundation/u_two_trans.h"

namespace {

using namespace bitmap_test;
using namespace pixels_rvb;

// Copies the whole bitmap at each call, so the result reflects the picture at that moment. That
// suits a few probes; whole pictures are compared through pixels().
COLORREF px(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

class PeintureEffets : public FormeBitmap {
 protected:
  void TearDown() override {
    // The imposed band count is a global. Without this reset the last value set by a test would
    // still apply to the tests that follow.
    nombre_de_coeur_impose = 0;
    FormeBitmap::TearDown();
  }
};

TEST_F(PeintureEffets, FadesKeepTheFirstColumnAndMoveTheLast) {
  const COLORREF p = RGB(40, 100, 200);
  const int W = 10;
  // Kind 1: column W - 1 goes (W - 1) / W of the way to white.
  EXPECT_EQ(regle_fondu(TDF_clear_hori_gauche_droite, p, 0, 3, W, 5, 0), p);
  // At 9/10 of the way to white, red is 40 + 215 * 0.9 = 233.5, green 239.5 and blue 249.5; the
  // expected values round the halves up.
  EXPECT_EQ(regle_fondu(TDF_clear_hori_gauche_droite, p, W - 1, 3, W, 5, 0), RGB(234, 240, 250));
  // Kind 4: column 0 unchanged, the last scaled by 1 / W.
  EXPECT_EQ(regle_fondu(TDF_fade_hori_droite_gauche, p, 0, 0, W, 5, 0), p);
  EXPECT_EQ(regle_fondu(TDF_fade_hori_droite_gauche, p, W - 1, 0, W, 5, 0), RGB(4, 10, 20));
  // Kind 16 is kind 4 inverted; 20 the plain negative.
  EXPECT_EQ(regle_fondu(TDF_Negat_hori_droite_gauche, p, 0, 0, W, 5, 0), RGB(215, 155, 55));
  // Each channel is 255 minus itself: 40, 100, 200 give 215, 155, 55, whatever the position.
  EXPECT_EQ(regle_fondu(TDF_Negatif, p, 7, 2, W, 5, 0), RGB(215, 155, 55));
}

TEST_F(PeintureEffets, PixelateTwiceUsesCellsOfTwoThenFour) {
  auto b = image(5, 5);
  Pixeliser(b.get(), 2);
  // A cell takes the colour of its top left pixel: (3, 2) lies in the cell that starts at (2, 2).
  EXPECT_EQ(px(b.get(), 1, 1), couleur(0, 0));
  EXPECT_EQ(px(b.get(), 3, 2), couleur(2, 2));
  EXPECT_EQ(px(b.get(), 4, 4), couleur(4, 4));  // the last cells are partial
  // The second pass works on the result of the first. The corners of the cells of four are also
  // corners of cells of two, so they still hold their first colours.
  Pixeliser(b.get(), 4);
  EXPECT_EQ(px(b.get(), 3, 3), couleur(0, 0));
  EXPECT_EQ(px(b.get(), 4, 1), couleur(4, 0));
}

TEST_F(PeintureEffets, RevealOfAHundredRowsAtCelerity32EndsAfterFourTicks) {
  auto copie = image(7, 100);
  auto b = image(7, 100, [](int, int) { return RGB(255, 255, 255); });
  // The progress lives in fait, which the caller keeps between the calls and starts at 0.
  int fait = 0, ticks = 0;
  while (!Reveler_une_etape(b.get(), copie.get(), TSens_revelation::bas_en_haut, 32 + 1, fait)) ++ticks;
  // The loop does not count the call that returns true, hence the + 1. At 33 rows a tick the
  // picture stands at 33, 66, 99 and then 100 rows.
  EXPECT_EQ(ticks + 1, 4);
  EXPECT_EQ(pixels(b.get()), pixels(copie.get()));
}

TEST_F(PeintureEffets, RoundedCornersPaintTheCornerOnly) {
  auto b = image(20, 12);
  Arrondir_les_coins(b.get(), 4, RGB(1, 2, 3));
  EXPECT_EQ(px(b.get(), 0, 0), RGB(1, 2, 3));
  // With a radius of 4 this pixel is just past the corner square and must keep its colour.
  EXPECT_EQ(px(b.get(), 4, 4), couleur(4, 4));
  EXPECT_EQ(px(b.get(), 10, 6), couleur(10, 6));
  EXPECT_EQ(px(b.get(), 19, 11), RGB(1, 2, 3));
}

TEST_F(PeintureEffets, WheelIsTheSameOnEveryBandCount) {
  std::vector<COLORREF> premier;
  for (int n : {1, 3, 8}) {
    nombre_de_coeur_impose = n;
    auto b = image(60, 40);
    Creer_une_roue_chromatique(b.get(), false);
    // The picture made on one band becomes the reference for 3 and 8 bands.
    if (premier.empty()) premier = pixels(b.get());
    EXPECT_EQ(pixels(b.get()), premier) << n;
  }
  // Outside the circle of radius 30 white; right of the centre hue 0.
  nombre_de_coeur_impose = 1;
  auto b = image(60, 40);
  Creer_une_roue_chromatique(b.get(), false);
  // The centre is (30, 20), so this corner is about 36 pixels away, beyond the radius of 30.
  EXPECT_EQ(px(b.get(), 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(px(b.get(), 50, 20), Get_HLS_RGB(0, 0.5, 1));
  // Fifteen pixels above the centre the hue is 90, so hues turn anticlockwise on the screen. The
  // lightness and saturation are the same as at distance 20 to the right.
  EXPECT_EQ(px(b.get(), 30, 5), Get_HLS_RGB(90, 0.5, 1));
}

TEST_F(PeintureEffets, RandomKindsKeepTheirChannels) {
  struct Cas {
    // The values are random, so each kind is checked by a relation between channels that must hold
    // for any draw.
    TT_Param_Colorie genre;
    bool (*tient)(COLORREF);
  } cas[] = {
      {TT_Param_viloaser, [](COLORREF c) { return G(c) == 0 && R(c) == B(c); }},
      {TT_Param_jaunase, [](COLORREF c) { return B(c) == 0 && R(c) == G(c); }},
      {TT_Param_verdatre, [](COLORREF c) { return R(c) == 0 && B(c) == 0; }},
      {TT_Param_rougole, [](COLORREF c) { return G(c) == 0 && B(c) == 0; }},
      {TT_Param_Ciante, [](COLORREF c) { return R(c) == 0 && G(c) == B(c); }},
      {TT_color_choose, [](COLORREF c) { return R(c) < 10 && G(c) < 100 && B(c) == 0; }},
  };
  for (const Cas& k : cas) {
    auto b = image(8, 8);
    // The colour passed matters for TT_color_choose: its channels are exclusive upper limits, so
    // red stays under 10 and green under 100, and a limit of 0 gives 0.
    Colorier_au_hasard(b.get(), k.genre, RGB(10, 100, 0));
    for (COLORREF c : pixels(b.get())) ASSERT_TRUE(k.tient(c)) << k.genre;
  }
}

TEST_F(PeintureEffets, ClearIsTheSameInlineAndOnBands) {
  // One band is the inline path; four bands split the same picture.
  for (int n : {1, 4}) {
    nombre_de_coeur_impose = n;
    auto b = image(30, 10);
    Effacer_l_image(b.get(), RGB(9, 8, 7));
    for (COLORREF c : pixels(b.get())) ASSERT_EQ(c, RGB(9, 8, 7));
  }
}

}  // namespace
