// Gradients, soft rectangles, discs and colour marks of wutil, read back
// pixel by pixel on small canvases.

#include "foundation/wutil_gradient.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "paint_canvas.h"
#include "shell/wmain.h"               // interface_sombre

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
COLORREF rainbow(double hue) { return Get_HLS_RGB(hue, 0.5, 1.0); }

class GradientTest : public PaintTest {};

TEST_F(GradientTest, ColumnGradientBlendsEveryColumnIncludingTheRightOne) {
  PaintCanvas c(14, 6, RGB(1, 2, 3));
  RozoRectColor(c.dc, RECT{0, 0, 10, 4}, kBlack, RGB(200, 100, 0));
  EXPECT_EQ(c.at(0, 0), kBlack);
  EXPECT_EQ(c.at(5, 2), RGB(100, 50, 0));
  EXPECT_EQ(c.at(3, 3), RGB(60, 30, 0));
  EXPECT_EQ(c.at(10, 0), RGB(200, 100, 0));  // right column painted
  EXPECT_EQ(c.at(11, 0), RGB(1, 2, 3));
  EXPECT_EQ(c.at(5, 4), RGB(1, 2, 3));       // the line stops before the bottom row
}

TEST_F(GradientTest, FactorColumnGradientsRoundHalvesToEvenAndClamp) {
  PaintCanvas c(12, 3);
  // 0xCF * 0.5 = 103.5 -> 104, 0xE6 * 0.5 = 115, 0xFD * 0.5 = 126.5 -> 126.
  dessin_cyan(c.dc, RECT{0, 0, 10, 2}, 0.5);
  EXPECT_EQ(c.at(0, 0), RGB(104, 115, 126));
  EXPECT_EQ(c.at(10, 1), kWhite);
  dessin_bleu(c.dc, RECT{0, 0, 10, 2}, 2.0, RGB(0x80, 0x10, 0xFF));
  EXPECT_EQ(c.at(0, 0), RGB(255, 0x20, 255));
  dessin_pink(c.dc, RECT{0, 0, 10, 2}, 1.0);
  EXPECT_EQ(c.at(0, 0), RGB(0xF9, 0x75, 0x60));
  destin_noir(c.dc, RECT{0, 0, 10, 2});
  EXPECT_EQ(c.at(0, 1), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(c.at(10, 1), RGB(0x60, 0x60, 0x60));
}

// The colour-stop list of the object model, reduced to what the gradient reads.
struct FakeStops {
  std::vector<double> positions;
  bool any_hls = false, any_exp = false;
  COLORREF in_between_color(double position, bool hls, bool exp, std::int32_t& transparency) {
    positions.push_back(position);
    any_hls |= hls;
    any_exp |= exp;
    transparency = 77;
    return IN_Between_longint_RGB(kBlack, RGB(0, 0, 250), position, 1000);
  }
};

TEST_F(GradientTest, HorizontalStopGradientDrawsTwoPixelColumnsAtPerMillePositions) {
  PaintCanvas c(12, 4);
  FakeStops stops;
  std::int32_t transparency = 0;
  Afficher_un_gradian_degrader_lineaire_horizontal(c.dc, RECT{2, 0, 10, 3}, 4, &stops, transparency);
  EXPECT_EQ(stops.positions, (std::vector<double>{0, 250, 500, 750, 1000}));
  EXPECT_FALSE(stops.any_hls || stops.any_exp);  // plain RGB blend
  EXPECT_EQ(transparency, 77);
  EXPECT_EQ(c.at(2, 0), kBlack);
  EXPECT_EQ(c.at(4, 1), RGB(0, 0, 125));
  EXPECT_EQ(c.at(7, 2), RGB(0, 0, 250));  // last line at left + 4, two pixels wide
  EXPECT_EQ(c.at(8, 0), kWhite);
  EXPECT_EQ(c.at(2, 3), kWhite);

  PaintCanvas d(4, 4);
  Afficher_un_gradian_degrader_lineaire_horizontal<FakeStops>(d.dc, RECT{0, 0, 3, 3}, 4, nullptr, transparency);
  EXPECT_EQ(d.count(kWhite), 16);
}

TEST_F(GradientTest, CornerGradientRunsAlongTheDiagonalInclusive) {
  PaintCanvas c(6, 6, kBlack);
  const COLORREF a = RGB(0, 0, 0), b = RGB(250, 100, 50);
  Rozo_rectangle_soft(c.dc, RECT{0, 0, 3, 4}, a, b);  // diagonal 5
  EXPECT_EQ(c.at(0, 0), a);
  EXPECT_EQ(c.at(3, 4), b);
  EXPECT_EQ(c.at(3, 0), IN_Between_longint_RGB(a, b, 3, 5));
  EXPECT_EQ(c.at(0, 4), IN_Between_longint_RGB(a, b, 4, 5));
  EXPECT_EQ(c.at(4, 0), kBlack);

  PaintCanvas d(6, 6, kBlack);
  Rozo_diagonale_display(d.dc, 3, 4, a, b);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(d.at(x, y), c.at(x, y)) << x << "," << y;
}

TEST_F(GradientTest, FastCornerGradientIsBlittedAtItsPlace) {
  PaintCanvas c(10, 10, RGB(1, 1, 1));
  const COLORREF a = RGB(0, 0, 0), b = RGB(0, 200, 0);
  Rozo_diagonale_rect(c.dc, RECT{2, 3, 6, 7}, a, b);  // 4 x 4, diagonal of (3, 3)
  EXPECT_EQ(c.at(2, 3), a);
  EXPECT_EQ(c.at(5, 6), b);
  EXPECT_EQ(c.at(6, 7), RGB(1, 1, 1));
  EXPECT_EQ(c.at(1, 3), RGB(1, 1, 1));

  // The bitmap forms: the diagonal of (w - 1, h - 1), or of (w, h).
  HBITMAP size_only = CreateCompatibleBitmap(c.dc, 4, 4);
  PaintCanvas d(6, 6, RGB(1, 1, 1));
  Rozo_diagonale(d.dc, size_only, a, b);
  EXPECT_EQ(d.at(3, 3), b);
  Rozo_rectangle_soft(d.dc, size_only, a, b);
  EXPECT_EQ(d.at(3, 3), IN_Between_longint_RGB(a, b, 3 * std::sqrt(2.0), 4 * std::sqrt(2.0)));
  EXPECT_EQ(d.at(4, 4), RGB(1, 1, 1));
  DeleteObject(size_only);
  Rozo_diagonale_xy(d.dc, 0, 0, 0, 0, 0, 5, a, b);  // empty: nothing, no fault
}

// A transparent control paints its owner's gradient into a picture of its
// own size with the origin moved, or through a clip: the part it keeps must
// be the whole gradient's pixels, and nothing outside the clip is touched.
TEST_F(GradientTest, CornerGradientSeenInPartGivesTheWholeOnesPixels) {
  const COLORREF a = RGB(10, 20, 200), b = RGB(250, 240, 5), fond = RGB(1, 1, 1);
  const RECT r{0, 0, 40, 30};
  PaintCanvas whole(40, 30, fond);
  Rozo_diagonale_rect(whole.dc, r, a, b);

  PaintCanvas part(10, 8, fond);
  SetViewportOrgEx(part.dc, -13, -9, nullptr);
  Rozo_diagonale_rect(part.dc, r, a, b);
  SetViewportOrgEx(part.dc, 0, 0, nullptr);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(part.at(x, y), whole.at(x + 13, y + 9)) << x << "," << y;

  PaintCanvas clipped(40, 30, fond);
  IntersectClipRect(clipped.dc, 5, 7, 21, 12);
  Rozo_diagonale_rect(clipped.dc, r, a, b);
  SelectClipRgn(clipped.dc, nullptr);  // GetPixel answers nothing outside a clip
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool dedans = x >= 5 && x < 21 && y >= 7 && y < 12;
      ASSERT_EQ(clipped.at(x, y), dedans ? whole.at(x, y) : fond) << x << "," << y;
    }

  // Wholly outside what the context shows: nothing, no fault.
  PaintCanvas beside(6, 6, fond);
  Rozo_diagonale_rect(beside.dc, RECT{20, 20, 30, 30}, a, b);
  EXPECT_EQ(beside.at(5, 5), fond);
}

TEST_F(GradientTest, SoftRectangleFadesFromWhiteToTheMiddleRow) {
  PaintCanvas c(12, 12, kBlack);
  const COLORREF red = RGB(255, 0, 0);
  Soft_rectangle(c.dc, 0, 0, 10, 10, red);
  EXPECT_EQ(c.at(0, 0), kWhite);
  EXPECT_EQ(c.at(3, 2), Get_HLS_RGB(0, 0.8, 1));
  EXPECT_EQ(c.at(9, 5), red);
  EXPECT_EQ(c.at(9, 10), red);
  EXPECT_EQ(c.at(10, 5), kBlack);  // the row's line stops before x2

  PaintCanvas one_row(4, 4, kBlack);
  Soft_rectangle(one_row.dc, 0, 1, 3, 1, red);  // y1 = y2: the plain colour, no 0 / 0
  EXPECT_EQ(one_row.at(0, 1), red);
}

TEST_F(GradientTest, InverseSoftRectangleStaysInsideItsRectangle) {
  PaintCanvas c(6, 34, kBlack);
  const COLORREF blue = RGB(0, 0, 255);
  soft_rectangle_inverse(c.dc, 0, 20, 4, 30, blue);
  EXPECT_EQ(c.at(0, 30), kWhite);
  EXPECT_EQ(c.at(0, 28), Get_HLS_RGB(240, 0.8, 1));
  EXPECT_EQ(c.at(0, 25), blue);
  EXPECT_EQ(c.at(0, 20), blue);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(c.at(0, y), kBlack) << y;
}

TEST_F(GradientTest, GradationTicksAtMultiplesOfTheStep) {
  PaintCanvas c(12, 22, kBlack);
  const COLORREF tick = RGB(1, 2, 3);
  Soft_rectangle_with_gradation(c.dc, 0, 0, 10, 20, RGB(0, 255, 0), tick, 2);
  for (int x : {0, 5, 10}) {
    EXPECT_EQ(c.at(x, 0), tick) << x;
    EXPECT_EQ(c.at(x, 4), tick) << x;
    EXPECT_EQ(c.at(x, 20), tick) << x;
    EXPECT_EQ(c.at(x, 16), tick) << x;
    EXPECT_NE(c.at(x, 10), tick) << x;
  }
  EXPECT_NE(c.at(3, 0), tick);

  PaintCanvas d(12, 22, kBlack);
  Soft_rectangle_with_gradation(d.dc, 0, 0, 10, 20, RGB(0, 255, 0), tick, 50);  // more ticks than columns
  Soft_rectangle_with_gradation(d.dc, 0, 0, 10, 20, RGB(0, 255, 0), tick, 0);
  EXPECT_EQ(d.count(tick), 0);
}

TEST_F(GradientTest, SmoothRoundRectangleGoesFromTheColourToWhite) {
  PaintCanvas c(30, 30, kBlack);
  const COLORREF c1 = RGB(0, 0, 200);
  smooth_round_rectangle(c.dc, RECT{0, 0, 30, 30}, c1);
  EXPECT_EQ(c.at(0, 15), c1);
  EXPECT_EQ(c.at(15, 15), kWhite);
  EXPECT_EQ(c.at(2, 15), IN_Between_longint_RGB(c1, kWhite, 2, 5));
  smooth_round_rectangle_inverse(c.dc, RECT{0, 0, 30, 30}, c1);
  EXPECT_EQ(c.at(0, 15), kWhite);
  EXPECT_EQ(c.at(15, 15), c1);
}

TEST_F(GradientTest, RainbowDiscsTurnCounterClockwiseOnTheScreen) {
  PaintCanvas c(21, 21, kBlack);
  Rozo_mini_raindow_circle(c.dc, TPoint{10, 10}, 5);
  EXPECT_EQ(c.at(14, 10), rainbow(0));
  EXPECT_EQ(c.at(10, 6), rainbow(90));   // above the centre
  EXPECT_EQ(c.at(6, 10), rainbow(180));
  EXPECT_EQ(c.at(15, 10), kBlack);       // distance r is outside
  PaintCanvas s(21, 21, kBlack);
  Soft_circle(s.dc, 10, 10, 5);
  EXPECT_EQ(s.at(15, 10), rainbow(0));   // rounded distance r is inside
  EXPECT_EQ(s.at(14, 14), kBlack);       // 5.66 rounds to 6

  PaintCanvas p(21, 21, kBlack);
  Dessine_un_rond_arc_en_ciel(p.dc, 10, 10, 6);
  // Neighbouring angles land on the same pixels and the later one stays:
  // (16, 10) is last written by 359 degrees, (10, 16) by 94.
  EXPECT_EQ(p.at(16, 10), rainbow(359));
  const COLORREF below = p.at(10, 16);  // polar pixels use sin with y downward: green-yellow, not blue
  EXPECT_EQ(GetGValue(below), 255);
  EXPECT_EQ(GetBValue(below), 0);
}

TEST_F(GradientTest, PolarBlendAndGlowingDisc) {
  PaintCanvas c(21, 21, kBlack);
  Dessine_un_rond_d_une_couleur_a_l_autre(c.dc, 10, 10, 0, kWhite, kWhite);
  EXPECT_EQ(c.count(kBlack), 21 * 21);
  Dessine_un_rond_d_une_couleur_a_l_autre(c.dc, 10, 10, 4, RGB(0, 0, 255), RGB(255, 0, 0));
  EXPECT_EQ(c.at(10, 10), RGB(0, 0, 255));
  EXPECT_EQ(c.at(14, 10), RGB(255, 0, 0));
  EXPECT_EQ(c.at(12, 10), IN_Between_longint_RGB(RGB(0, 0, 255), RGB(255, 0, 0), 2, 4));

  HBITMAP mark = Creer_un_bitmap(RGB(0, 128, 0));
  ASSERT_NE(mark, nullptr);
  BITMAP info{};
  GetObject(mark, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 14);
  EXPECT_EQ(info.bmHeight, 14);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, mark);
  EXPECT_EQ(GetPixel(dc, 7, 7), kWhite);                          // the centre (n = 0) is not drawn
  EXPECT_EQ(GetPixel(dc, 8, 7), Get_HLS_RGB(120, 0.75, 1));      // floor 0.75
  EXPECT_EQ(GetPixel(dc, 7, 13), Get_HLS_RGB(120, 0.75, 1));     // n = 6: 6 / 8 = 0.75
  // "White" faded by the soft rectangle keeps saturation 0: a grey top row.
  EXPECT_EQ(GetPixel(dc, 0, 0), Get_HLS_RGB(0, 1.0 - 2.0 / 18.0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 13), kWhite);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(mark);
}

TEST_F(GradientTest, RandomAndRainbowRectanglesStopBeforeTheirRightAndBottomEdges) {
  PaintCanvas c(8, 8, RGB(255, 255, 255));
  Rozo_Random_Rect(c.dc, RECT{0, 0, 6, 6});
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const COLORREF p = c.at(x, y);
      EXPECT_TRUE(GetRValue(p) < 255 && GetGValue(p) < 255 && GetBValue(p) < 255);
    }
  EXPECT_EQ(c.at(6, 0), kWhite);
  EXPECT_EQ(c.at(0, 6), kWhite);

  PaintCanvas r(8, 8, kBlack);
  Rozo_Rainbow_Rect(r.dc, RECT{0, 0, 6, 4});
  EXPECT_EQ(r.at(0, 0), rainbow(0));
  EXPECT_EQ(r.at(2, 3), rainbow(120));
  EXPECT_EQ(r.at(6, 0), kBlack);
  EXPECT_EQ(r.at(0, 4), kBlack);
}

TEST_F(GradientTest, NearWhitePixelsTakeTheColourOrDarkGrey) {
  struct Case {
    COLORREF before;
    bool dark;
    COLORREF after;
  };
  const COLORREF pink = RGB(255, 0, 128);
  const Case cases[] = {
      {RGB(236, 250, 255), false, pink},      {RGB(235, 255, 255), false, RGB(235, 255, 255)},
      {RGB(255, 255, 255), true, 0x606060},   {RGB(233, 233, 240), true, 0x606060},
      {RGB(232, 255, 255), true, RGB(232, 255, 255)},
  };
  for (const Case& k : cases) {
    interface_sombre = k.dark;
    PaintCanvas c(3, 3, k.before);
    Change_in_pink_color(c.dc, RECT{0, 0, 1, 1}, pink);
    EXPECT_EQ(c.at(1, 1), k.after) << std::hex << k.before << " dark " << k.dark;  // edges included
    EXPECT_EQ(c.at(2, 2), k.before);
  }
  interface_sombre = false;
}

TEST_F(GradientTest, WildRectanglesPaintOnlyWhatTheContextShows) {
  // Huge or extreme rectangles neither overflow nor loop over invisible pixels.
  PaintCanvas c(8, 8, kBlack);
  const RECT huge{-2000000000, -2000000000, 2000000000, 2000000000};
  Rozo_rectangle_soft(c.dc, huge, kWhite, kBlack);
  EXPECT_EQ(c.at(0, 0),
            IN_Between_longint_RGB(kWhite, kBlack, 2000000000 * std::sqrt(2.0), 4000000000 * std::sqrt(2.0)));
  Soft_rectangle(c.dc, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, RGB(255, 0, 0));
  soft_rectangle_inverse(c.dc, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, RGB(255, 0, 0));
  Soft_rectangle_with_gradation(c.dc, INT32_MIN, 0, INT32_MAX, 7, RGB(255, 0, 0), kWhite, 3);
  RozoRectColor(c.dc, huge, kBlack, kWhite);
  Change_in_pink_color(c.dc, huge, RGB(1, 2, 3));
  Rozo_Rainbow_Rect(c.dc, huge);
  Rozo_mini_raindow_circle(c.dc, TPoint{4, 4}, 1000000000);
  Rozo_diagonale_xy(c.dc, 0, 0, 0, 0, 100000, 100000, kBlack, kWhite);  // too large to allocate: nothing
  EXPECT_EQ(c.at(5, 3), rainbow(45));  // up and right of the centre
}

}  // namespace
