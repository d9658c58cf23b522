// Fast pixel access: binding rules, clipped and unclipped access, the fault
// that unbinds a record, the small drawings and the blurs.

#include <cmath>
#include <vector>

#include "foundation/u_fast_bitmap.h"
#include "raster_fixture.h"

namespace {

class FastBitmap : public RasterTest {};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInk = RGB(10, 20, 30);

// The record's pixels as rows of characters ('#' ink, '.' white).
std::vector<std::string> rows_of(const TFastBitmap2& b, COLORREF ink = kInk) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.H; ++y) {
    std::string row;
    for (int x = 0; x < b.W; ++x) {
      const COLORREF c = b.GetPixel(x, y);
      row += c == ink ? '#' : (c == kWhite ? '.' : '?');
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(FastBitmap, BindingFollowsTheBitmapRows) {
  auto bmp = make_bitmap(5, 3, kWhite, pf32bit);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  ASSERT_NE(b.Scan0, nullptr);
  EXPECT_EQ(bmp->PixelFormat(), pf24bit);  // binding converts to 24 bits
  EXPECT_EQ(b.W, 5);
  EXPECT_EQ(b.H, 3);
  EXPECT_EQ(b.BPP, 3);
  EXPECT_EQ(b.Scan0, bmp->ScanLine(0));
  EXPECT_EQ(b.MLS, static_cast<std::uint8_t*>(bmp->ScanLine(1)) - static_cast<std::uint8_t*>(bmp->ScanLine(0)));
  EXPECT_LT(b.MLS, 0);  // bottom-up rows

  // Blue, green, red bytes at Scan0 + y * MLS + x * 3.
  b.SetPixel(4, 2, RGB(1, 2, 3));
  const auto* p = static_cast<const std::uint8_t*>(bmp->ScanLine(2)) + 12;
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 1);
  EXPECT_EQ(bmp->Canvas()->Pixels(4, 2), TColor(RGB(1, 2, 3)));

  // A bitmap without width leaves the record unbound with its old size.
  auto empty = make_bitmap(0, 4);
  b.Copy(empty.get());
  EXPECT_EQ(b.Scan0, nullptr);
  EXPECT_EQ(b.W, 5);
  EXPECT_EQ(b.H, 3);
  b.SetPixel(0, 0, kInk);
  EXPECT_EQ(b.GetPixel(0, 0), kWhite);
  EXPECT_EQ(b.GetPixel_in_limite(0, 0), 0u);

  b.Copy(nullptr);
  EXPECT_EQ(b.Scan0, nullptr);
}

TEST_F(FastBitmap, ReadsAnswerTheirDefaultsOutside) {
  auto bmp = make_bitmap(4, 2, kBlack);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  struct Case {
    int x, y;
    COLORREF clipped;
  } cases[] = {{-1, 0, kWhite}, {4, 0, kWhite}, {0, -1, kWhite}, {0, 2, kWhite}, {3, 1, kBlack}};
  for (const Case& c : cases) EXPECT_EQ(b.GetPixel(c.x, c.y), c.clipped) << c.x << "," << c.y;
  // Real coordinates round halves to even: 2.5 is column 2, 3.5 is column 4 (outside).
  b.SetPixel(2, 1, kInk);
  EXPECT_EQ(b.GetPixel_Real(2.5, 0.5), kBlack);
  EXPECT_EQ(b.GetPixel_Real(2.5, 1.4), kInk);
  EXPECT_EQ(b.GetPixel_Real(3.5, 1.0), kWhite);
  EXPECT_EQ(b.GetPixel_Real(NAN, 1.0), kWhite);

  TFastBitmap2 unbound;
  EXPECT_EQ(unbound.GetPixel(0, 0), kWhite);
  EXPECT_EQ(unbound.GetPixel_in_limite(0, 0), 0u);
  EXPECT_EQ(unbound.GetPixel_in_limite_variation_Y(0, 0), 0u);
}

TEST_F(FastBitmap, HoistedAddressesReachTheSamePixels) {
  auto bmp = make_bitmap(4, 3);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  b.Set_Pixel_in_limite_variation_Y(2 * 3, 1, RGB(9, 8, 7));
  EXPECT_EQ(b.GetPixel(2, 1), RGB(9, 8, 7));
  std::uint8_t* column3 = b.Scan0 + 3 * 3;
  b.Set_Pixel_in_limite_variation_Y_sans_tab(column3, 2, kInk);
  EXPECT_EQ(b.GetPixel(3, 2), kInk);
  EXPECT_EQ(b.GetPixel_in_limite_variation_Y(3 * 3, 2), kInk);
  EXPECT_EQ(b.GetPixel_in_limite_variation_Y_sans_tab(column3, 2), kInk);
  b.SetPixel_in_limite_msl(b.Scan0 + b.MLS, kBlack);
  EXPECT_EQ(b.GetPixel(0, 1), kBlack);
  b.SetPixel_in_limite(1, 0, kInk);
  EXPECT_EQ(b.GetPixel_in_limite(1, 0), kInk);
}

TEST_F(FastBitmap, AnUnclippedWriteOutsideUnbindsTheRecord) {
  auto bmp = make_bitmap(3, 3);
  // Each unclipped form, given a pixel outside, leaves the record unbound:
  // later writes do nothing and reads answer their defaults.
  using Write = void (*)(TFastBitmap2&);
  const Write writes[] = {
      [](TFastBitmap2& b) { b.SetPixel_in_limite(3, 0, kInk); },
      [](TFastBitmap2& b) { b.Set_Pixel_in_limite_variation_Y(0, 5, kInk); },
      [](TFastBitmap2& b) { b.Set_Pixel_in_limite_variation_Y_sans_tab(b.Scan0, -4, kInk); },
      [](TFastBitmap2& b) { b.SetPixel_in_limite_msl(b.Scan0 + 4096, kInk); },
      [](TFastBitmap2& b) { b.RozoRectColor(TRect{0, 0, 5, 1}, kInk, kInk); },
  };
  for (Write w : writes) {
    TFastBitmap2 b;
    b.Copy(bmp.get());
    ASSERT_NE(b.Scan0, nullptr);
    w(b);
    EXPECT_EQ(b.Scan0, nullptr);
    b.SetPixel(0, 0, kInk);
    EXPECT_EQ(b.GetPixel(0, 0), kWhite);
  }
  // The bitmap itself kept its pixels; the writes made before the fault stay.
  EXPECT_EQ(bmp->Canvas()->Pixels(1, 1), TColor(kWhite));
  EXPECT_EQ(bmp->Canvas()->Pixels(2, 0), TColor(kInk));  // RozoRectColor's columns 0..2
}

TEST_F(FastBitmap, TransparentPixelIsTheRoundedMean) {
  auto bmp = make_bitmap(2, 1, RGB(0, 0, 255));
  TFastBitmap2 b;
  b.Copy(bmp.get());
  b.SetPixel_transparent(0, 0, RGB(255, 0, 0));
  EXPECT_EQ(b.GetPixel(0, 0), RGB(128, 0, 128));  // 127.5 rounds to the even 128
  b.SetPixel_transparent(1, 0, RGB(1, 3, 0));
  EXPECT_EQ(b.GetPixel(1, 0), RGB(0, 2, 128));  // 0.5 -> 0, 1.5 -> 2
  b.SetPixel_transparent(2, 0, kBlack);        // outside: nothing, no fault
  EXPECT_NE(b.Scan0, nullptr);
}

TEST_F(FastBitmap, RunsAndFills) {
  auto bmp = make_bitmap(5, 4);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  b.ligne_horizontale_fromage(5, 3, 0, kInk);  // end before start: nothing
  b.ligne_horizontale_fromage(1, 3, 0, kInk);
  b.ligne_verticale_fromage(4, 3, 1, kInk);    // nothing
  b.ligne_verticale_fromage(0, -7, 1, kInk);
  b.ligne_horizontale(3, kInk);
  b.ligne_vertical(9, kInk);  // outside
  EXPECT_EQ(rows_of(b), (std::vector<std::string>{"####.", "#....", ".....", "#####"}));
  b.ligne_vertical(4, kInk);
  EXPECT_EQ(rows_of(b), (std::vector<std::string>{"#####", "#...#", "....#", "#####"}));
  b.RectangleFilling(kBlack);
  EXPECT_EQ(rows_of(b, kBlack), (std::vector<std::string>{"#####", "#####", "#####", "#####"}));
}

TEST_F(FastBitmap, GradientsRoundHalvesToEven) {
  auto bmp = make_bitmap(4, 3);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  // Left to right over Right - Left = 4 columns: 0, 63.75, 127.5, 191.25.
  b.RozoRectColor(TRect{0, 0, 4, 2}, kBlack, kWhite);
  const int expected[] = {0, 64, 128, 191};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(b.GetPixel(x, 0), RGB(expected[x], expected[x], expected[x])) << x;
    EXPECT_EQ(b.GetPixel(x, 1), RGB(expected[x], expected[x], expected[x])) << x;
    EXPECT_EQ(b.GetPixel(x, 2), kWhite) << x;  // row Bottom is not painted
  }
  // Soft rectangle: the colour at (x1, y1), white at (x2, y2), by distance.
  b.Rozo_rectangle_soft(0, 0, 2, 2, kBlack);
  EXPECT_EQ(b.GetPixel(0, 0), kBlack);
  EXPECT_EQ(b.GetPixel(1, 0), RGB(90, 90, 90));     // 255 / sqrt(8) = 90.16
  EXPECT_EQ(b.GetPixel(1, 1), RGB(128, 128, 128));  // 127.5
  EXPECT_EQ(b.GetPixel(2, 2), kWhite);
}

TEST_F(FastBitmap, DiscRadiusSquareIsSixteenBits) {
  auto bmp = make_bitmap(7, 7);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  b.Cercle(3, 3, 0, kInk);
  EXPECT_EQ(rows_of(b)[3], ".......");
  b.Cercle(3, 3, 1, kInk);
  EXPECT_EQ(rows_of(b), (std::vector<std::string>{".......", ".......", "...#...", "..###..", "...#...", ".......",
                                                  "......."}));
  b.RectangleFilling(kWhite);
  b.Cercle(3, 3, 2, kInk);
  EXPECT_EQ(rows_of(b), (std::vector<std::string>{".......", "...#...", "..###..", ".#####.", "..###..", "...#...",
                                                  "......."}));
  // 256 * 256 wraps to 0 in 16 bits: only the centre passes the test.
  b.RectangleFilling(kWhite);
  b.Cercle(3, 3, 256, kInk);
  EXPECT_EQ(rows_of(b), (std::vector<std::string>{".......", ".......", ".......", "...#...", ".......", ".......",
                                                  "......."}));
}

TEST_F(FastBitmap, Pictograms) {
  struct Case {
    const char* name;
    void (*draw)(TFastBitmap2&, int size);
    int size;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // w(k) = round(k * sqrt 2): 0, 1, 3 (2.83).
      {"triangle", [](TFastBitmap2& b, int s) { b.triangle(4, 4, s, kInk, false); }, 2,
       {".........", ".........", ".#######.", "...###...", "....#....", "...###...", ".#######.", ".........",
        "........."}},
      // w(k) = round(sqrt(2 / (k / s))) * s: 0, 2 * 2 = 4, 1 * 2 = 2.
      {"Square", [](TFastBitmap2& b, int s) { b.Square(4, 4, s, kInk, false); }, 2,
       {".........", ".........", "..#####..", "#########", "....#....", "#########", "..#####..", ".........",
        "........."}},
      // w(m) = round(s * cos((m - s) * pi / (2 s))): 0, 1, 2.
      {"Sablier", [](TFastBitmap2& b, int s) { b.Sablier(4, 4, s, kInk, false); }, 2,
       {".........", ".........", "..#####..", "...###...", "....#....", "...###...", "..#####..", ".........",
        "........."}},
      // w(k) = round(s * cos(k * pi / (s * 2))): 2, 1, 0.
      {"Feuille", [](TFastBitmap2& b, int s) { b.Feuille(4, 4, s, kInk, false, 2.0); }, 2,
       {".........", ".........", "....#....", "...###...", "..#####..", "...###...", "....#....", ".........",
        "........."}},
  };
  for (const Case& c : cases) {
    auto bmp = make_bitmap(9, 9);
    TFastBitmap2 b;
    b.Copy(bmp.get());
    c.draw(b, 0);
    EXPECT_EQ(rows_of(b)[4], ".........") << c.name << ": size 0 draws nothing";
    c.draw(b, c.size);
    EXPECT_EQ(rows_of(b), c.rows) << c.name;
  }
}

TEST_F(FastBitmap, HalfTransparentPictogramBlendsEachVisit) {
  auto bmp = make_bitmap(3, 3);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  // The centre is visited four times (255 -> 128 -> 64 -> 32 -> 16), the
  // centre column of the outer rows twice, the other pixels once.
  b.triangle(1, 1, 1, kBlack, true);
  auto grey = [](int v) { return RGB(v, v, v); };
  EXPECT_EQ(b.GetPixel(1, 1), grey(16));
  EXPECT_EQ(b.GetPixel(1, 0), grey(64));
  EXPECT_EQ(b.GetPixel(0, 0), grey(128));
  EXPECT_EQ(b.GetPixel(2, 2), grey(128));
  EXPECT_EQ(b.GetPixel(0, 1), kWhite);
}

TEST_F(FastBitmap, CopyFromADeviceContextSkipsOneColour) {
  auto src = make_bitmap(3, 2, kBlack);
  src->Canvas()->SetPixels(1, 0, TColor(kInk));
  src->Canvas()->SetPixels(0, 1, TColor(RGB(1, 1, 1)));
  auto bmp = make_bitmap(5, 4);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  b.Set_Bitmap_except_color(src->Canvas()->Handle(), 1, 1, 0, 0, kBlack);  // w = h = 0: one pixel, skipped
  EXPECT_EQ(b.GetPixel(1, 1), kWhite);
  b.Set_Bitmap_except_color(src->Canvas()->Handle(), 2, 2, 1, 1, kBlack);
  EXPECT_EQ(b.GetPixel(2, 2), kWhite);
  EXPECT_EQ(b.GetPixel(3, 2), kInk);
  EXPECT_EQ(b.GetPixel(2, 3), RGB(1, 1, 1));
  EXPECT_EQ(b.GetPixel(3, 3), kWhite);
}

TEST_F(FastBitmap, BlurIsInPlace) {
  auto grey = [](int v) { return RGB(v, v, v); };
  {
    auto bmp = make_bitmap(1, 1);
    TFastBitmap2 b;
    b.Copy(bmp.get());
    b.Applique_flou();
    EXPECT_EQ(b.GetPixel(0, 0), kWhite);
    b.SetPixel(0, 0, kBlack);
    b.Applique_flou();
    EXPECT_EQ(b.GetPixel(0, 0), grey(170));  // (0 * 2 + 4 * 255) div 6
  }
  // Left neighbours are read already blurred: 170, then (510 + 170 + 765) div 6 = 240,
  // then (510 + 240 + 765) div 6 = 252.
  auto bmp = make_bitmap(3, 1);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  b.SetPixel(0, 0, kBlack);
  b.Applique_flou();
  EXPECT_EQ(b.GetPixel(0, 0), grey(170));
  EXPECT_EQ(b.GetPixel(1, 0), grey(240));
  EXPECT_EQ(b.GetPixel(2, 0), grey(252));
}

TEST_F(FastBitmap, BlurOfAHandleKeepsTheCallersHandle) {
  // A 24-bit handle is blurred in its own memory; a 32-bit one through a
  // copy. Either way the caller's handle stays alive with the result.
  for (TPixelFormat format : {pf24bit, pf32bit}) {
    auto owner = make_bitmap(1, 1, kBlack, format);
    HBITMAP h = owner->ReleaseHandle();
    Applique_flou(h, 1, 1);
    BITMAP info;
    ASSERT_EQ(GetObject(h, int(sizeof info), &info), int(sizeof info)) << format;
    TBitmap back;
    back.SetHandle(h);
    EXPECT_EQ(back.Canvas()->Pixels(0, 0), TColor(RGB(170, 170, 170))) << format;
  }
  Applique_flou(nullptr, 4, 4);  // nothing to blur
}

TEST_F(FastBitmap, OwnedBitmapsOfTheRecord) {
  TFastBitmap2 b;
  b.Creer(6, 2);
  ASSERT_NE(b.Scan0, nullptr);
  EXPECT_EQ(b.W, 6);
  b.SetPixel(5, 1, kInk);
  EXPECT_EQ(b.GetPixel(5, 1), kInk);
  b.Free();
  EXPECT_EQ(b.Bmp, nullptr);
  EXPECT_EQ(b.Scan0, nullptr);

  // Init works on a copy: the source keeps its pixels.
  auto src = make_bitmap(2, 2, kBlack);
  b.Init(src.get());
  ASSERT_NE(b.Scan0, nullptr);
  b.SetPixel(0, 0, kInk);
  EXPECT_EQ(src->Canvas()->Pixels(0, 0), TColor(kBlack));
  b.Free();

  // Handle takes over a handle: its pixels, and the bitmap's own (empty) handle kept.
  auto other = make_bitmap(3, 1, kInk);
  b.Handle(other->ReleaseHandle());
  ASSERT_NE(b.Scan0, nullptr);
  EXPECT_EQ(b.ancien_handle, nullptr);
  EXPECT_EQ(b.W, 3);
  EXPECT_EQ(b.GetPixel(2, 0), kInk);
  b.Free();

  b.Handle(nullptr);
  EXPECT_EQ(b.Scan0, nullptr);
  b.Free();
}

TEST_F(FastBitmap, ShowbitmapCopiesAtTheOrigin) {
  auto bmp = make_bitmap(2, 2, kInk);
  TFastBitmap2 b;
  b.Copy(bmp.get());
  auto target = make_bitmap(4, 4);
  b.Showbitmap(target->Canvas()->Handle());
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), TColor(kInk));
  EXPECT_EQ(target->Canvas()->Pixels(2, 1), TColor(kWhite));
  EXPECT_EQ(target->Canvas()->Pixels(1, 2), TColor(kWhite));
}

TEST_F(FastBitmap, RowTableOfTheOwningClass) {
  TFastBitmap f(nullptr);
  EXPECT_EQ(f.size, 0);
  EXPECT_EQ(f.Get_pixel(0, 0), 0u);  // empty bitmap: outside
  auto src = make_bitmap(3, 2, kInk, pf32bit);
  f.Assign(src.get());
  EXPECT_TRUE(f.scan.empty());  // built at the first access
  EXPECT_EQ(f.Get_pixel(2, 1), kInk);
  EXPECT_EQ(f.size, 8);
  EXPECT_EQ(f.abitmap->PixelFormat(), pf24bit);
  EXPECT_EQ(f.Get_pixel(3, 0), 0u);
  EXPECT_EQ(f.Get_pixel(0, -1), 0u);
  f.Set_pixel(0, 0, RGB(4, 5, 6));
  f.Set_pixel(-1, 0, kBlack);
  EXPECT_EQ(f.Get_pixel(0, 0), RGB(4, 5, 6));
  EXPECT_EQ(f.abitmap->Canvas()->Pixels(0, 0), TColor(RGB(4, 5, 6)));
  f.For_a_rectangle_filling(kBlack);
  EXPECT_EQ(f.Get_pixel(2, 1), kBlack);
  EXPECT_EQ(f.Width(), 3);
  EXPECT_EQ(f.Height(), 2);
  f.Liberation_de_la_scanline();
  EXPECT_EQ(f.size, 0);
  EXPECT_TRUE(f.Lecture_de_la_scanline());
  EXPECT_EQ(f.scan.size(), 2u);
}

TEST_F(FastBitmap, PaletteIndexRecord) {
  auto bmp = make_bitmap(3, 2);
  TFastBitmap_8bits b;
  b.Copy(bmp.get());
  ASSERT_NE(b.Scan0, nullptr);
  EXPECT_EQ(bmp->PixelFormat(), pf8bit);
  b.SetPixel(2, 1, 7);
  b.SetPixel(3, 1, 9);  // outside: nothing
  EXPECT_EQ(b.GetPixel(2, 1), 7);
  EXPECT_EQ(static_cast<const std::uint8_t*>(bmp->ScanLine(1))[2], 7);
  EXPECT_EQ(b.GetPixel(-1, 0), 0);
  TFastBitmap_8bits unbound;
  EXPECT_EQ(unbound.GetPixel(0, 0), 0);
  unbound.SetPixel(0, 0, 1);
}

}  // namespace
