// Painting of measuring points and strips, and the reader's line helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/u_fast_bitmap_db.h"
#include "foundation/ligne_courante.h"
#include "model/lecture_ato_state.h"  // black_as_white, couleur_de_bordure_lue, the reading switches
#include "model/origine_pixel.h"
#include "model/points.h"
#include "model/tforme_color.h"  // couleur_pinceau_courante
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "shell/wmain.h"
#include "platform/vcl/graphics.h"
#include "support/canvas.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

std::unique_ptr<TBitmap> white_bitmap(int w, int h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  b->Canvas()->Brush()->SetColor(TColor(RGB(255, 255, 255)));
  b->Canvas()->FillRect(TRect{0, 0, w, h});
  return b;
}

TEST(MeasurePainting, LinkAndDiscsLandAtScaledPixelsMinusOrigin) {
  auto bmp = white_bitmap(200, 100);
  Tdbbitmap db(bmp.get());
  origine_pixel = {10, 0};
  // Scale 2: twips (220, 100) -> pixel (100, 50); ends at (40, 50) and (160, 50).
  TD3Point m(220, 100, 100, 100, 340, 100);
  const TRect clip{0, 0, 200, 100};
  m.Relier_un_et_deux(&db, 2.0, RGB(0, 0, 0), RGB(0, 128, 0), clip);
  origine_pixel = {0, 0};
  EXPECT_NE(db.Getpixel(100, 50), RGB(255, 255, 255));
  EXPECT_NE(db.Getpixel(40, 50), RGB(255, 255, 255));
  EXPECT_NE(db.Getpixel(160, 50), RGB(255, 255, 255));
  EXPECT_EQ(db.Getpixel(100, 5), RGB(255, 255, 255));  // beyond the discs and the line
  EXPECT_EQ(db.Getpixel(10, 50), RGB(255, 255, 255));  // before the first end
}

// The own renderer's measure: a single-stroke label in the colour given,
// starting at the scaled point.
TEST(MeasurePainting, OwnRendererLabelStartsAtTheScaledPoint) {
  auto bmp = white_bitmap(400, 250);
  Tdbbitmap db(bmp.get());
  origine_pixel = {0, 0};
  TD3Point m(1000, 1000, 0, 0, 5670, 0);  // pixel (100, 100) at scale 10
  const TRect clip{0, 0, 4000, 2500};
  couleur_pinceau_courante = RGB(0, 0, 0);
  m.Texte_distance(&db, 10.0, RGB(200, 0, 0), clip);
  EXPECT_EQ(couleur_pinceau_courante, RGB(0, 0, 0));  // the user's pen is left alone
  int encre = 0, min_x = 1000;
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 400; ++x)
      if (db.Getpixel(x, y) != RGB(255, 255, 255)) {
        ++encre;
        min_x = std::min(min_x, x);
        EXPECT_GT(GetRValue(db.Getpixel(x, y)), GetGValue(db.Getpixel(x, y))) << x << "," << y;
      }
  EXPECT_GT(encre, 20);
  EXPECT_GE(min_x, 98);
}

class MeasureText : public ::testing::Test {
 protected:
  test_support::ScopedSettingsDirs dirs_{"model-measure"};
};

// The measure text is blue (0xFF0000) on the light interface, and lands
// right of and below the scaled point.
TEST_F(MeasureText, DrawnInBlueAtTheScaledPoint) {
  test_support::Toile toile(300, 80);
  HDC dc = toile.dc();
  interface_sombre = false;
  TD3Point m(200, 200, 0, 0, 5670, 0);  // 5670 twips: 10 cm
  m.Texte_distance(dc, 2.0, 20, 0, 0, 50, 90);  // -> (50, 10)
  int blue = 0, min_x = 1000, min_y = 1000;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 300; ++x)
      if (GetPixel(dc, x, y) == 0xFF0000) {
        ++blue;
        min_x = std::min(min_x, x);
        min_y = std::min(min_y, y);
      }
  EXPECT_GT(blue, 10);
  EXPECT_GE(min_x, 50);
  EXPECT_GE(min_y, 10);
}

int painted_count(Gdiplus::Bitmap& b) {
  int n = 0;
  for (int y = 0; y < int(b.GetHeight()); ++y)
    for (int x = 0; x < int(b.GetWidth()); ++x) {
      Gdiplus::Color c;
      b.GetPixel(x, y, &c);
      if (c.GetValue() != 0xFFFFFFFF) ++n;
    }
  return n;
}

TEST(MeasurePainting, QuadrilateralStrip) {
  using namespace Gdiplus;
  Metalist_poly strip;
  strip.Add(new TD3Point(0, 0, 0, 0, 0, 40));
  SolidBrush odd(Color(0xFFFF0000)), even(Color(0xFF0000FF));
  {
    Bitmap b(60, 50, PixelFormat32bppARGB);
    Graphics g(&b);
    g.Clear(Color(0xFFFFFFFF));
    strip.Rozo_Quadrilatere(&g, &odd, &even, -1);  // one item: no pair
    EXPECT_EQ(painted_count(b), 0);
  }
  strip.Add(new TD3Point(0, 0, 20, 0, 20, 40));
  strip.Add(new TD3Point(0, 0, 40, 0, 40, 40));
  Bitmap b(60, 50, PixelFormat32bppARGB);
  Graphics g(&b);
  g.Clear(Color(0xFFFFFFFF));
  strip.Rozo_Quadrilatere(&g, &odd, &even, -1);
  Color left, right;
  b.GetPixel(10, 20, &left);   // quadrilateral of items 0 and 1: item 0 is even
  b.GetPixel(30, 20, &right);  // items 1 and 2: odd
  EXPECT_EQ(left.GetValue(), 0xFF0000FFu);
  EXPECT_EQ(right.GetValue(), 0xFFFF0000u);
}

TEST(ReaderLine, ContainAndExtractInteger) {
  struct Case { const char* line; std::int32_t want; } cases[] = {
      {"*Border-color=16777215", 16777215}, {"Pos=-12", -12}, {"Pos= 1 2", 12},
      {"NoEquals 5", -2147483646}, {"Key=", -2147483646}, {"Key=5-3", -2147483646}, {"Key=99999999999", -2147483646},
      // What follows the first "=": a sign first only, ten digits at most
      // (leading zeros count), within 32 bits.
      {"Key=-", -2147483646}, {"Key=--5", -2147483646}, {"Key=a-5b", -5}, {"K=1=2", 12},
      {"Key=0000000001", 1}, {"Key=00000000001", -2147483646}, {"Key=2147483647", 2147483647},
      {"Key=2147483648", -2147483646}, {"Key=-2147483648", INT32_MIN}, {"Key=-2147483649", -2147483646}};
  for (const auto& c : cases) {
    ligne_courante = c.line;
    EXPECT_EQ(extract_integer(), c.want) << c.line;
  }
  // Keys of every length up to three steps of eight: a line holding the key
  // in the other case, then with one letter changed at each place.
  const std::string lettres = "abcdefghijklmnopqrstuvwxyz";
  for (std::size_t n = 1; n <= 25; ++n) {
    const std::string cle = lettres.substr(0, n);
    std::string ligne = cle + "=1";
    for (char& c : ligne) c = ligne_courante_detail::majuscule(c);
    ligne_courante = ligne;
    EXPECT_TRUE(line_contain(cle)) << cle;
    for (std::size_t p = 1; p < n; ++p) {
      ligne_courante = ligne;
      ligne_courante[p] = 'z' - char(p % 2);  // after 'y' in the key's letters
      EXPECT_FALSE(line_contain(cle)) << cle << " changed at " << p;
      ligne_courante[p] = char(0xC0 + p);  // above 127: never a letter's case
      EXPECT_FALSE(line_contain(cle)) << cle << " changed at " << p;
    }
  }
  ligne_courante = "*black-White=0";
  EXPECT_TRUE(line_contain("*Black-White"));
  EXPECT_FALSE(line_contain("*Black-White=0x"));
  EXPECT_EQ(couleur_de_bordure_lue, 0xFFFFFFu);
}

}  // namespace
