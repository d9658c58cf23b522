// The own renderer's canvas: copy-in and write-back, pixels and blends,
// flood fill, fills and their bands, smoothing and the half-size reduction.

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "raster_fixture.h"

namespace {

class Dbbitmap : public RasterTest {};

using Rows = std::vector<std::string>;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInk = RGB(10, 20, 30);

COLORREF grey(int v) { return RGB(v, v, v); }

TEST_F(Dbbitmap, CopiesTheBitmapIntoABottomUpBuffer) {
  for (TPixelFormat format : {pf24bit, pfDevice}) {
    auto bmp = make_bitmap(3, 2, kWhite, format);
    bmp->Canvas()->SetPixels(0, 0, TColor(RGB(1, 2, 3)));
    bmp->Canvas()->SetPixels(2, 1, TColor(RGB(200, 100, 50)));
    Tdbbitmap db(bmp.get());
    EXPECT_EQ(db.W, 3);
    EXPECT_EQ(db.H, 2);
    EXPECT_EQ(db.taille_bitmap, 24);
    EXPECT_EQ(db.Getpixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(db.Getpixel(2, 1), RGB(200, 100, 50));
    // Word x + (H - 1 - y) * W holds 0x00RRGGBB.
    EXPECT_EQ(db.pointer_bitmap[3], 0x00010203u);
    EXPECT_EQ(db.pointer_bitmap[2], 0x00C86432u);
    const BITMAPINFOHEADER& hd = db.bitmap_struct.bmiHeader;
    EXPECT_EQ(hd.biSize, 40u);
    EXPECT_EQ(hd.biWidth, 3);
    EXPECT_EQ(hd.biHeight, 2);
    EXPECT_EQ(hd.biPlanes, 1);
    EXPECT_EQ(hd.biBitCount, 32);
    EXPECT_EQ(hd.biCompression, BI_RGB);
    EXPECT_EQ(hd.biXPelsPerMeter, 1);
    EXPECT_EQ(hd.biYPelsPerMeter, 1);
  }
  Tdbbitmap none(nullptr);  // no bitmap: an empty canvas that draws nothing
  none.Setpixel(0, 0, kInk);
  none.FillCircle(0, 0, 5, kInk, false, TRect{0, 0, 10, 10});
  none.Zorid_line_alias(0, 0, 9, 9, kInk);
  EXPECT_EQ(none.Getpixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(Dbbitmap, WritesBackAndCopiesTheAskedSize) {
  auto bmp = make_bitmap(3, 3);
  Tdbbitmap db(bmp.get());
  db.FillRectangle(0, 0, 2, 2, kInk);
  EXPECT_EQ(bmp->Canvas()->Pixels(1, 1), TColor(kWhite));  // nothing written back yet
  auto target = make_bitmap(4, 4);
  db.Map_bitmap(target->Canvas()->Handle(), TRect{0, 0, 2, 1});
  EXPECT_EQ(bmp->Canvas()->Pixels(2, 2), TColor(kInk));
  EXPECT_EQ(target->Canvas()->Pixels(1, 0), TColor(kInk));
  EXPECT_EQ(target->Canvas()->Pixels(2, 0), TColor(kWhite));
  EXPECT_EQ(target->Canvas()->Pixels(0, 1), TColor(kWhite));
  // The buffer stays valid: paint again and write back again, without a target.
  db.Setpixel(0, 0, kBlack);
  db.Map_bitmap(nullptr, TRect{0, 0, 3, 3});
  EXPECT_EQ(bmp->Canvas()->Pixels(0, 0), TColor(kBlack));
}

TEST_F(Dbbitmap, PixelEdges) {
  auto bmp = make_bitmap(4, 3);
  Tdbbitmap db(bmp.get());
  EXPECT_EQ(db.Getpixel(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(db.Getpixel(0, 3), 0xFFFFFFFFu);
  db.Setpixel(4, 0, kInk);
  db.Setpixel_in_limite(0, -1, kInk);
  EXPECT_EQ(picture(db, kInk), (Rows{"....", "....", "...."}));
  db.Setpixel(1, 1, 0xFF000000 | kInk);  // the high byte is not a colour
  EXPECT_EQ(db.Getpixel(1, 1), kInk);

  Anti_alisasing_double = -1;
  db.Setpixel(3, 0, kBlack);   // the pixel below right is outside: one pixel
  db.Setpixel(0, 0, kBlack);   // also (1, 1)
  db.Setpixel(-1, -1, kBlack);  // outside: nothing, not even (0, 0)'s neighbour
  db.Setpixel_in_limite(2, 0, kBlack);  // never doubled
  EXPECT_EQ(picture(db, kBlack), (Rows{"#.##", ".#..", "...."}));
}

TEST_F(Dbbitmap, Blends) {
  auto bmp = make_bitmap(4, 2, RGB(0, 0, 255));
  Tdbbitmap db(bmp.get());
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  // Setpixel_transparent: alpha is the weight of the old pixel.
  db.Setpixel_transparent(0, 0, red, 0);
  db.Setpixel_transparent(1, 0, red, 1);
  db.Setpixel_transparent(2, 0, red, 0.5);
  db.Setpixel_transparent(3, 0, red, 2);  // out of range: channels held to 0..255
  db.Setpixel_transparent(4, 0, red, 0);  // outside
  EXPECT_EQ(db.Getpixel(0, 0), red);
  EXPECT_EQ(db.Getpixel(1, 0), blue);
  EXPECT_EQ(db.Getpixel(2, 0), RGB(128, 0, 128));  // 127.5 both ways: halves to even
  EXPECT_EQ(db.Getpixel(3, 0), RGB(0, 0, 255));
  // The transparent run: alpha is the weight of the new colour.
  db.Zorid_line_hori_transparente(0, 1, 0, red, 255);
  db.Zorid_line_hori_transparente(1, 1, 1, red, 0);
  db.Zorid_line_hori_transparente(2, 1, 9, red, 128);  // 128 * 255 div 255, 127 * 255 div 255
  db.Zorid_line_hori_transparente(0, 2, 3, red, 255);  // row outside
  EXPECT_EQ(db.Getpixel(0, 1), red);
  EXPECT_EQ(db.Getpixel(1, 1), blue);
  EXPECT_EQ(db.Getpixel(2, 1), RGB(128, 0, 127));
  EXPECT_EQ(db.Getpixel(3, 1), RGB(128, 0, 127));
}

// Nested see-through frames drawn band by band (each band canvas writing
// its own rows) give the frames drawn in one piece, the rows where two
// frames meet and the corners blended twice included.
TEST_F(Dbbitmap, SeeThroughFramesDrawnInBandsAreTheWholeOnes) {
  auto cadres = [](Tdbbitmap& t) {
    for (std::int32_t i = 0; i <= 3; ++i) t.Drawrect_transparent(4 - i, 3 - i, 12 + i, 9 + i, RGB(255, 40 * i, 0), 0.5);
    t.Drawrect_transparent(-2, 5, 20, 5, RGB(0, 200, 90), 0.25);  // a frame of one row, out past both sides
  };
  auto a = make_bitmap(16, 14, RGB(20, 60, 200)), b = make_bitmap(16, 14, RGB(20, 60, 200));
  Tdbbitmap entier(a.get()), toile(b.get());
  cadres(entier);
  for (const auto& [haut, bas] : {std::pair{0, 3}, std::pair{3, 4}, std::pair{4, 6}, std::pair{6, 14}}) {
    Tdbbitmap bande(toile, haut, bas);
    cadres(bande);
  }
  for (std::int32_t y = 0; y < 14; ++y)
    for (std::int32_t x = 0; x < 16; ++x) ASSERT_EQ(toile.Getpixel(x, y), entier.Getpixel(x, y)) << x << ", " << y;
  EXPECT_NE(entier.Getpixel(4, 3), RGB(20, 60, 200));  // the frames were drawn
  EXPECT_EQ(entier.Getpixel(8, 7), RGB(20, 60, 200));  // inside them nothing
}

TEST_F(Dbbitmap, SmallMarks) {
  auto bmp = make_bitmap(5, 5);
  Tdbbitmap db(bmp.get());
  db.Cross_pixel(2, 2, kInk);
  EXPECT_EQ(picture(db, kInk), (Rows{".....", ".#.#.", "..#..", ".#.#.", "....."}));
  db.SetPixel_Cinq(0, 4, kInk);
  EXPECT_EQ(picture(db, kInk), (Rows{".....", ".#.#.", "..#..", "##.#.", "##..."}));
}

TEST_F(Dbbitmap, FloodFillStaysInItsRegion) {
  auto bmp = make_bitmap(5, 3);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_verti(2, 0, 2, kBlack);
  db.flood_color = kInk;
  db.Flood_Fill(2, 1);  // on the wall: not white, nothing
  db.Flood_Fill(0, 2);
  EXPECT_EQ(picture(db, {{kInk, '#'}, {kBlack, 'W'}}), (Rows{"##W..", "##W..", "##W.."}));
  db.flood_color = kWhite;  // would never end: refused
  db.Flood_Fill(4, 0);
  EXPECT_EQ(db.Getpixel(4, 0), kWhite);

  // A large region does not depend on the thread's stack.
  auto big = make_bitmap(300, 300);
  Tdbbitmap wide(big.get());
  wide.flood_color = kInk;
  wide.Flood_Fill(150, 150);
  EXPECT_EQ(wide.Getpixel(0, 0), kInk);
  EXPECT_EQ(wide.Getpixel(299, 299), kInk);
}

TEST_F(Dbbitmap, FloodFillOrderWithDoubledPixels) {
  // Depth first, left, right, up, down: the doubled pixels (1, 1), (2, 1) and
  // (1, 2) are painted without being visited, so (2, 2) is never reached.
  auto bmp = make_bitmap(3, 3);
  Tdbbitmap db(bmp.get());
  Anti_alisasing_double = -1;
  db.flood_color = kInk;
  db.Flood_Fill(0, 0);
  EXPECT_EQ(picture(db, kInk), (Rows{"###", "###", "##."}));
}

TEST_F(Dbbitmap, RectangleFills) {
  auto bmp = make_bitmap(6, 5);
  Tdbbitmap db(bmp.get());
  db.FillRectangle_Initial(0, 3, kInk);
  db.FillRectangle_Initial(2, 2, kInk);
  EXPECT_EQ(picture(db, kInk), (Rows{"##....", "##....", "......", "......", "......"}));
  db.FillRectangle_Initial(60000, 60000, kBlack);  // held to the canvas
  EXPECT_EQ(db.Getpixel(5, 4), kBlack);

  db.FillRectangle_Initial(6, 5, kWhite);
  db.FillRectangle(4, 3, 9, 9, kInk);
  // The band's rows and its right edge limit the fill; its left edge does not.
  db.FillRect_limite(-3, 0, 5, 4, kBlack, TRect{4, 1, 2, 2});
  EXPECT_EQ(picture(db, {{kInk, '#'}, {kBlack, 'B'}}), (Rows{"......", "BBB...", "BBB...", "....##", "....##"}));

  db.FillRectangle_Initial(6, 5, kWhite);
  db.Fillrect_real(0.5, 0.5, 1.5, 2.5, kInk, whole(db));  // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
  EXPECT_EQ(picture(db, kInk), (Rows{"###...", "###...", "###...", "......", "......"}));
}

TEST_F(Dbbitmap, RoundedRectangle) {
  auto bmp = make_bitmap(7, 7);
  Tdbbitmap db(bmp.get());
  db.RoundRect(0, 0, 6, 6, 2, kInk, whole(db));
  const Rows full{"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."};
  EXPECT_EQ(picture(db, kInk), full);
  db.FillRectangle_Initial(7, 7, kWhite);
  db.RoundRect_single(0.4f, -0.4f, 6.4f, 5.6f, 2.0f, kInk, TRect{0, 1, 6, 5});
  EXPECT_EQ(picture(db, kInk), (Rows{".......", full[1], full[2], full[3], full[4], full[5], "......."}));
}

TEST_F(Dbbitmap, Outlines) {
  auto bmp = make_bitmap(6, 5);
  Tdbbitmap db(bmp.get());
  db.Drawrect(1, 1, 4, 3, kInk);
  EXPECT_EQ(picture(db, kInk), (Rows{"......", ".####.", ".#..#.", ".####.", "......"}));
  db.Drawrect_round(-0.5, 2.5, 7.5, 4.4, kBlack);  // (0, 2) to (8, 4): the right side is outside
  EXPECT_EQ(picture(db, {{kInk, '#'}, {kBlack, 'B'}}), (Rows{"......", ".####.", "BBBBBB", "B####.", "BBBBBB"}));
  // The transparent outline blends each visit: the corners, on two sides, twice.
  auto bmp2 = make_bitmap(4, 4);
  Tdbbitmap dt(bmp2.get());
  dt.Drawrect_transparent(0, 0, 3, 3, kBlack, 0.5);
  EXPECT_EQ(dt.Getpixel(1, 0), grey(128));  // 127.5
  EXPECT_EQ(dt.Getpixel(0, 2), grey(128));
  EXPECT_EQ(dt.Getpixel(0, 0), grey(64));
  EXPECT_EQ(dt.Getpixel(3, 3), grey(64));
  EXPECT_EQ(dt.Getpixel(1, 1), kWhite);
}

TEST_F(Dbbitmap, Discs) {
  auto bmp = make_bitmap(7, 7);
  Tdbbitmap db(bmp.get());
  db.FillCircle(3, 3, 0, kInk, false, whole(db));
  db.FillCircle_single(3, 3, 0.4f, kInk, false, whole(db));  // rounds to 0: nothing
  db.FillCircle(3, 3, 2, kInk, false, TRect{0, 0, 6, -1});  // an empty band
  EXPECT_EQ(db.Getpixel(3, 3), kWhite);
  db.FillCircle(3, 3, 2, kInk, false, whole(db));
  EXPECT_EQ(picture(db, kInk), (Rows{".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}));
  // Off the canvas altogether: nothing.
  db.FillCircle(-3, 3, 2, kBlack, false, whole(db));
  db.FillCircle(3, 9, 2, kBlack, false, whole(db));
  EXPECT_EQ(db.Getpixel(0, 3), kWhite);
  EXPECT_EQ(db.Getpixel(3, 6), kWhite);
}

TEST_F(Dbbitmap, ShadedDiscOfAGreyIsRed) {
  auto bmp = make_bitmap(7, 7);
  Tdbbitmap db(bmp.get());
  db.FillCircle_single(3.4f, 2.6f, 2.5f, grey(128), true, whole(db));  // (3, 3), r 2
  EXPECT_EQ(db.Getpixel(3, 3), RGB(255, 0, 0));      // hue 0, lightness 0.5 at the centre
  EXPECT_EQ(db.Getpixel(4, 3), RGB(255, 128, 128));  // lightness 0.75 at distance 1
  EXPECT_EQ(db.Getpixel(5, 3), kWhite);              // lightness 1 at the rim
  for (int y = 1; y <= 5; ++y)
    for (int x = 1; x <= 5; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      if (c == kWhite) continue;
      EXPECT_EQ(GetRValue(c), 255) << x << "," << y;
      EXPECT_EQ(GetGValue(c), GetBValue(c)) << x << "," << y;
    }
}

TEST_F(Dbbitmap, DiscCutByTheTopEdgeKeepsItsLowerHalf) {
  // The disc centred one row above the canvas shows its rows 1..4 below the
  // centre, which are those of the same disc drawn whole further down.
  auto a = make_bitmap(9, 9), b = make_bitmap(9, 9);
  Tdbbitmap whole_disc(a.get()), cut(b.get());
  whole_disc.FillCircle(4, 4, 4, kInk, false, whole(whole_disc));
  cut.FillCircle(4, -1, 4, kInk, false, whole(cut));
  const Rows w = picture(whole_disc, kInk), c = picture(cut, kInk);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(c[std::size_t(y)], w[std::size_t(y + 5)]) << y;
  EXPECT_EQ(c[4], ".........");
}

TEST_F(Dbbitmap, SoftRectangle) {
  auto bmp = make_bitmap(4, 4);
  Tdbbitmap db(bmp.get());
  const COLORREF red = RGB(255, 0, 0);
  db.FillRectSoft(0, 0, 2, 2, red, whole(db));
  EXPECT_EQ(db.Getpixel(1, 1), red);                  // the pure hue at the centre
  EXPECT_EQ(db.Getpixel(0, 0), kWhite);               // white at the corners
  EXPECT_EQ(db.Getpixel(2, 2), kWhite);
  EXPECT_EQ(db.Getpixel(1, 0), RGB(255, 180, 180));   // lightness 0.5 + 0.5 / sqrt 2
  EXPECT_EQ(db.Getpixel(3, 3), kWhite);               // outside the rectangle
  db.FillRectSoft(3, 3, 3, 3, RGB(0, 0, 200), whole(db));  // one pixel: its centre colour
  EXPECT_EQ(db.Getpixel(3, 3), RGB(0, 0, 255));
}

TEST_F(Dbbitmap, Runs) {
  auto bmp = make_bitmap(5, 4);
  Tdbbitmap db(bmp.get());
  db.Zorid_line_hori(-3, 0, 2, kInk);
  db.Zorid_line_hori(0, 4, 4, kInk);  // row outside
  db.Zorid_line_verti(4, 2, 9, kInk);
  db.Zorid_line_verti(-1, 0, 3, kInk);  // column outside
  EXPECT_EQ(picture(db, kInk), (Rows{"###..", ".....", "....#", "....#"}));
}

TEST_F(Dbbitmap, OriginMarker) {
  auto bmp = make_bitmap(13, 13);
  Tdbbitmap db(bmp.get());
  db.Zorid_tracer_origine(6, 6, 1.5f, kInk);
  // A cross of half-length 6 and the star's sides; every side starts one
  // step along its walk, hence the uneven sides.
  EXPECT_EQ(picture(db, kInk), (Rows{"......#......", ".....###.....", ".....###.....", ".....###.....",
                                     "....#.#.#....", ".###..#.###..", "#############", ".###..#.###..",
                                     "....####.....", ".....###.....", ".....###.....", "......#......",
                                     "......#......"}));
}

TEST_F(Dbbitmap, SmoothingPass) {
  struct Case {
    LongBool soften, more;
    int expected[3];
  } cases[] = {
      {0, 0, {0, 255, 255}},
      // In place, left to right: (0 + 4 * 255) div 6, (510 + 170 + 765) div 6, (510 + 240 + 765) div 6.
      {-1, 0, {170, 240, 252}},
      // Eight neighbours: (8 * 255) div 14, (1530 + 145 + 7 * 255) div 14, (1530 + 247 + 7 * 255) div 14.
      {-1, -1, {145, 247, 254}},
  };
  for (const Case& c : cases) {
    auto bmp = make_bitmap(3, 1);
    Tdbbitmap db(bmp.get());
    db.Setpixel(0, 0, kBlack);
    Anti_alisasing_flou_soften = c.soften;
    Anti_alisasing_flou_Blur_more = c.more;
    db.Applique_bitmap(nullptr, TRect{0, 0, 3, 1});
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(db.Getpixel(x, 0), grey(c.expected[x])) << c.soften << c.more << " x=" << x;
      EXPECT_EQ(bmp->Canvas()->Pixels(x, 0), TColor(grey(c.expected[x])));  // written back
    }
  }
  // Only the given rectangle is smoothed.
  Anti_alisasing_flou_soften = -1;
  Anti_alisasing_flou_Blur_more = 0;
  auto bmp = make_bitmap(3, 1, kBlack);
  Tdbbitmap db(bmp.get());
  db.Applique_bitmap(nullptr, TRect{0, 0, 1, 1});
  EXPECT_EQ(db.Getpixel(0, 0), grey(127));  // (0 + 0 + 3 * 255) div 6: left, up and down are outside
  EXPECT_EQ(db.Getpixel(1, 0), kBlack);
}

// The smoothing pass as written: column by column, in place, through
// Getpixel and Setpixel.
void reference_smoothing(Tdbbitmap& db, int right, int bottom, bool eight) {
  for (int x = 0; x < right; ++x)
    for (int y = 0; y < bottom; ++y) {
      int out[3];
      for (int k = 0; k < 3; ++k) {
        auto ch = [&](int dx, int dy) { return int((db.Getpixel(x + dx, y + dy) >> (8 * k)) & 0xFF); };
        out[k] = eight ? (6 * ch(0, 0) + ch(-1, 0) + ch(1, 0) + ch(0, -1) + ch(0, 1) + ch(-1, -1) + ch(1, -1) +
                          ch(-1, 1) + ch(1, 1)) / 14
                       : (2 * ch(0, 0) + ch(-1, 0) + ch(1, 0) + ch(0, -1) + ch(0, 1)) / 6;
      }
      db.Setpixel(x, y, RGB(out[0], out[1], out[2]));
    }
}

TEST_F(Dbbitmap, SmoothingPassMatchesTheColumnOrderInEveryMode) {
  struct Mode {
    LongBool more, doubled;
  } modes[] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}};
  for (const Mode m : modes) {
    auto a = make_bitmap(7, 6), b = make_bitmap(7, 6);
    Tdbbitmap pass(a.get()), reference(b.get());
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 7; ++x) {
        const COLORREF c = RGB((37 * x + 11 * y) % 256, (x * y * 29) % 256, (200 + 13 * x - 7 * y) % 256);
        pass.Setpixel_in_limite(x, y, c);
        reference.Setpixel_in_limite(x, y, c);
      }
    Anti_alisasing_flou_soften = -1;
    Anti_alisasing_flou_Blur_more = m.more;
    Anti_alisasing_double = m.doubled;
    pass.Applique_bitmap(nullptr, TRect{0, 0, 6, 5});  // one column and one row left as they are
    reference_smoothing(reference, 6, 5, m.more != 0);
    EXPECT_EQ(std::memcmp(pass.pointer_bitmap.get(), reference.pointer_bitmap.get(), std::size_t(pass.taille_bitmap)),
              0)
        << "eight " << m.more << " doubled " << m.doubled;
  }
}

// Half-size reduction of a canvas whose pixel (x, y) is colour(x, y).
struct Reduction {
  int w, h;
};
COLORREF pattern(int x, int y) { return RGB(20 * x + 3 * y + 1, 7 * x * y % 256, 255 - 11 * x); }
COLORREF block_mean(int x, int y) {
  const COLORREF p[4] = {pattern(x, y), pattern(x + 1, y), pattern(x, y + 1), pattern(x + 1, y + 1)};
  int r = 0, g = 0, b = 0;
  for (COLORREF c : p) r += GetRValue(c), g += GetGValue(c), b += GetBValue(c);
  return RGB(r / 4, g / 4, b / 4);
}

TEST_F(Dbbitmap, HalfSizeReduction) {
  for (Reduction size : {Reduction{4, 4}, Reduction{5, 3}, Reduction{8, 6}}) {
    auto bmp = make_bitmap(size.w, size.h);
    Tdbbitmap db(bmp.get());
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w; ++x) db.Setpixel(x, y, pattern(x, y));
    auto target = make_bitmap(size.w, size.h);
    db.Quadruple(target->Canvas()->Handle(), TRect{0, 0, size.w, size.h});
    // Each result pixel keeps the last mean written there: the block at
    // (2i + 1, 2j + 1), one pixel back where that runs past the edge.
    for (int j = 0; j < size.h / 2; ++j)
      for (int i = 0; i < size.w / 2; ++i) {
        const int x = std::min(2 * i + 1, size.w - 2), y = std::min(2 * j + 1, size.h - 2);
        EXPECT_EQ(target->Canvas()->Pixels(i, j), TColor(block_mean(x, y))) << size.w << "x" << size.h << " " << i
                                                                             << "," << j;
      }
    EXPECT_EQ(target->Canvas()->Pixels(size.w / 2, 0), TColor(kWhite));  // only half the width is copied
    EXPECT_EQ(bmp->Canvas()->Pixels(1, 1), TColor(pattern(1, 1)));       // written back first
  }
  // Without a device context nothing happens, not even the write-back.
  auto bmp = make_bitmap(4, 4);
  Tdbbitmap db(bmp.get());
  db.Setpixel(0, 0, kInk);
  db.Quadruple(nullptr, TRect{0, 0, 4, 4});
  EXPECT_EQ(bmp->Canvas()->Pixels(0, 0), TColor(kWhite));
}

// The reduction shared among bands gives the same means, whatever the
// number of bands (more than the rows included), and writes nothing back.
TEST_F(Dbbitmap, HalfSizeReductionInBandsWritesNothingBack) {
  for (Reduction size : {Reduction{4, 4}, Reduction{5, 3}, Reduction{9, 14}, Reduction{2, 2}})
    for (int bandes : {1, 2, 3, 16}) {
      auto bmp = make_bitmap(size.w, size.h);
      Tdbbitmap db(bmp.get());
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) db.Setpixel(x, y, pattern(x, y));
      auto target = make_bitmap(size.w, size.h);
      db.Quadruple_en_bandes(target->Canvas()->Handle(), TRect{0, 0, size.w, size.h}, bandes);
      for (int j = 0; j < size.h / 2; ++j)
        for (int i = 0; i < size.w / 2; ++i) {
          const int x = std::min(2 * i + 1, size.w - 2), y = std::min(2 * j + 1, size.h - 2);
          EXPECT_EQ(target->Canvas()->Pixels(i, j), TColor(block_mean(x, y)))
              << size.w << "x" << size.h << " in " << bandes << " bands, " << i << "," << j;
        }
      EXPECT_EQ(bmp->Canvas()->Pixels(1, 1), TColor(kWhite));
    }
}

// The reduced rows go straight into a 32-bit target the copy would fill
// whole, through the copy otherwise: the same pixels land in the same
// places either way, and none outside the copy's reach.
TEST_F(Dbbitmap, HalfSizeReductionLandsWhereTheCopyPutsIt) {
  struct Cible {
    const char* what;
    TPixelFormat format;
    POINT origine;     // the target's viewport origin
    int clip_droite;   // columns from this one are clipped away (0: no clip)
  };
  const Cible cibles[] = {
      {"32 bits, written in place", pf32bit, {0, 0}, 0},
      {"32 bits, moved origin", pf32bit, {3, 2}, 0},
      {"32 bits, clipped", pf32bit, {0, 0}, 3},
      {"24 bits, copied", pf24bit, {1, 0}, 0},
  };
  const Reduction size{10, 8};
  for (const Cible& k : cibles)
    for (int bandes : {1, 3}) {
      auto bmp = make_bitmap(size.w, size.h);
      Tdbbitmap db(bmp.get());
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) db.Setpixel(x, y, pattern(x, y));
      auto target = make_bitmap(9, 7, kWhite, k.format);
      HDC dc = target->Canvas()->Handle();
      SetViewportOrgEx(dc, k.origine.x, k.origine.y, nullptr);
      if (k.clip_droite) IntersectClipRect(dc, 0, 0, k.clip_droite, size.h);
      db.Quadruple_en_bandes(dc, TRect{0, 0, size.w, size.h}, bandes);
      SetViewportOrgEx(dc, 0, 0, nullptr);
      SelectClipRgn(dc, nullptr);
      for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 9; ++i) {
          const int ri = i - k.origine.x, rj = j - k.origine.y;
          const bool dedans = ri >= 0 && rj >= 0 && ri < size.w / 2 && rj < size.h / 2 &&
                              (k.clip_droite == 0 || ri < k.clip_droite);
          const COLORREF attendu =
              dedans ? block_mean(std::min(2 * ri + 1, size.w - 2), std::min(2 * rj + 1, size.h - 2)) : kWhite;
          EXPECT_EQ(target->Canvas()->Pixels(i, j), TColor(attendu)) << k.what << " in " << bandes << " bands, " << i
                                                                      << "," << j;
        }
    }
}

// A canvas made to a size fills its rows as asked, and its bitmap takes
// that size in 24 bits at the first write-back; a canvas without a bitmap
// writes back nothing.
TEST_F(Dbbitmap, CanvasOfASizeGetsItsBitmapAtTheFirstWriteBack) {
  TBitmap bitmap;
  Tdbbitmap db(&bitmap, 5, 4);
  ASSERT_EQ(db.W, 5);
  ASSERT_EQ(db.H, 4);
  EXPECT_TRUE(bitmap.Empty());
  db.fill_rows(kInk, -3, 2);  // held to the canvas: rows 0 and 1
  db.fill_rows(grey(90), 2, 99);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(db.Getpixel(x, y), y < 2 ? kInk : grey(90)) << x << "," << y;
  db.Map_bitmap(nullptr, TRect{0, 0, 5, 4});
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 4);
  EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
  EXPECT_EQ(bitmap.Canvas()->Pixels(4, 1), TColor(kInk));
  EXPECT_EQ(bitmap.Canvas()->Pixels(0, 3), TColor(grey(90)));

  Tdbbitmap seul(nullptr, 3, 2);
  seul.fill_rows(kInk, 0, 2);
  seul.Map_bitmap(nullptr, TRect{0, 0, 3, 2});
  EXPECT_EQ(seul.Getpixel(2, 1), kInk);
}

// A scene of every clipped fill and stamp, painted band by band.
void paint_scene(Tdbbitmap& db, const TRect& band) {
  db.FillRect_limite(2, 3, 30, 12, RGB(200, 10, 10), band);
  db.RoundRect(5, 8, 35, 26, 6, RGB(10, 200, 10), band);
  db.FillCircle(20, 15, 9, RGB(10, 10, 200), false, band);
  db.FillCircle(30, 3, 7, RGB(90, 160, 40), true, band);
  db.FillCircle(8, -4, 10, RGB(250, 200, 0), false, band);
  db.FillRectSoft(25, 18, 39, 29, RGB(0, 128, 255), band);
  db.Zorid_line_epaisseur(1.5, 28.5, 37.2, 2.2, RGB(60, 60, 60), 3, 0, PTS_round, band);
  db.Zorid_line_epaisseur(4, 2, 4, 27, RGB(120, 0, 120), 2, 0, PTS_Square, band);
  struct NoStops {
    struct List {
      COLORREF in_between_color(double, bool, bool, std::int32_t&) const { return 0; }
    }* cocarde_liste = nullptr;
    struct {
      LongBool gradian_tls = 0, gradian_exp = 0;
    } rec_gradian;
  } style;
  db.Zorid_line_epaisseur_int(2, 20, 36, 9, RGB(0, 90, 90), 3, PTS_round, style, band);
}

TEST_F(Dbbitmap, BandsPaintTheSamePixelsAsOneBand) {
  auto one = make_bitmap(40, 30), banded = make_bitmap(40, 30);
  Tdbbitmap a(one.get()), b(banded.get());
  paint_scene(a, TRect{0, 0, 39, 29});
  for (int top = 0; top < 30; top += 7) paint_scene(b, TRect{0, top, 39, std::min(top + 6, 29)});
  ASSERT_EQ(a.taille_bitmap, b.taille_bitmap);
  EXPECT_EQ(std::memcmp(a.pointer_bitmap.get(), b.pointer_bitmap.get(), std::size_t(a.taille_bitmap)), 0);
  EXPECT_NE(a.Getpixel(20, 15), kWhite);  // the scene did paint
}

}  // namespace
