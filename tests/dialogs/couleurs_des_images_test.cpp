// The pixel work of the image colour dialogs: the rules on single pixels,
// and the same pixels whether the work runs on bands or on the calling
// thread.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogs/couleurs_des_images.h"
#include "foundation/hls_rvb.h"
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"
#include "model/col_plan_fixture.h"  // tests/model: DocumentTest (processor count, preferences)
#include "platform/vcl/graphics.h"

namespace {

// A w x h picture of every hue, lightness and a few greys.
std::unique_ptr<TBitmap> image(int w, int h) {
  auto b = std::make_unique<TBitmap>(w, h);
  TFastBitmap2 f;
  // Pixels set through f end up in b with no explicit write-back call, so the helpers below all
  // use this wrapper for access and keep the bitmap itself as the result.
  f.Copy(b.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Columns 0, 7, 14 and so on are grey; at width 37 their levels are 0, 63, 126, 189, 252,
      // then 59 after the modulo wraps 315. The other columns spread the hue over the circle, with
      // saturation 0.3, 0.65 or 1 by x % 3, while lightness rises down the rows from 0.2 to just
      // under 0.8.
      COLORREF c = x % 7 == 0 ? RGB(x * 9 % 256, x * 9 % 256, x * 9 % 256) : Get_HLS_RGB(x * 360.0 / w, 0.2 + 0.6 * y / h, 0.3 + 0.7 * (x % 3) / 2);
      f.SetPixel(x, y, c);
    }
  return b;
}

std::unique_ptr<TBitmap> uni(COLORREF c, int w = 4, int h = 3) {
  auto b = std::make_unique<TBitmap>(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel(x, y, c);
  return b;
}

// Row by row from the top, so comparing two vectors compares pixels at the same position. The
// dimensions are not part of the result.
std::vector<COLORREF> pixels(TBitmap* b) {
  TFastBitmap2 f;
  f.Copy(b);
  std::vector<COLORREF> v;
  for (int y = 0; y < f.H; ++y)
    for (int x = 0; x < f.W; ++x) v.push_back(f.GetPixel(x, y));
  return v;
}

COLORREF pixel(TBitmap* b, int x = 0, int y = 0) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

// Hue in degrees. Colours hold whole bytes, so a hue read back can be slightly off; callers allow
// 1 degree.
double teinte(COLORREF c) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  return h;
}

class CouleursDesImages : public document::DocumentTest {};

TEST_F(CouleursDesImages, ReplacementMatchesHuesWithinTheThresholdWithoutWrappingRound) {
  // 51 is 20 percent of 255.
  EXPECT_EQ(Seuil_de_remplacement(20), 51);
  const auto r = Remplacement(RGB(255, 0, 0), RGB(0, 0, 255), 20, false);
  // Measured as a plain difference from red's hue 0, 40 is near but 350 is 350 away, which is why
  // only the first one is replaced.
  const COLORREF h40 = Get_HLS_RGB(40, 0.5, 1), h350 = Get_HLS_RGB(350, 0.5, 1);
  EXPECT_NEAR(teinte(regle_change_couleur(h40, r)), 240, 1) << "hue 40 takes the new hue";
  EXPECT_EQ(regle_change_couleur(h350, r), h350) << "hue 350 is 10 degrees away round the circle, yet stays";
  // A grey to replace takes every near-grey pixel to half its lightness.
  const auto gris = Remplacement(RGB(255, 255, 255), RGB(0, 0, 255), 20, false);
  double h, l, s;
  tcolorref_to_hls(regle_change_couleur(RGB(200, 200, 200), gris), h, l, s);
  EXPECT_NEAR(h, 240, 1);
  // 200 / 255 is about 0.784, so the replaced pixel comes out at about 0.392.
  EXPECT_NEAR(l, 200 / 255.0 / 2, 0.01);
  // A saturated red is not near-grey, so it must come back unchanged.
  EXPECT_EQ(regle_change_couleur(RGB(200, 0, 0), gris), RGB(200, 0, 0));
}

// On the calling thread a picture wider than 3201 pixels reports its
// progress every 100 columns; a narrower one says nothing.
TEST_F(CouleursDesImages, ReplacementReportsItsProgressOnWidePictures) {
  const auto monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  const Tremplacement_de_couleur r = Remplacement(RGB(255, 0, 0), RGB(0, 0, 255), 20, false);
  // 3201 is the widest silent picture; 3302 has a last column of 3301, so its last multiple of 100
  // is 3300.
  for (const int largeur : {3201, 3302}) {
    auto b = uni(RGB(255, 0, 0), largeur, 2);
    std::vector<std::int32_t> vus;
    Remplacer_une_couleur(b.get(), r, [&](std::int32_t p) { vus.push_back(p); });
    if (largeur == 3201) {
      EXPECT_TRUE(vus.empty());
    } else {
      ASSERT_EQ(vus.size(), 34u);  // columns 0, 100 .. 3300
      EXPECT_EQ(vus.front(), 0);
      // Integer division gives 99: the last report comes before the end and 100 is never sent.
      EXPECT_EQ(vus.back(), 3300 * 100 / 3302);
    }
    // The bottom right pixel shows that the work reached the last column, with or without progress
    // reports.
    EXPECT_EQ(pixel(b.get(), largeur - 1, 1), RGB(0, 0, 255)) << largeur;
  }
  trec_pref.bool_check_utilisation_monocoeur = monocoeur;
}

TEST_F(CouleursDesImages, HueShiftsWrapBothWays) {
  auto source = image(24, 9);
  auto zero = image(24, 9), plus = image(24, 9), moins = image(24, 9);
  // The baseline is a zero shift rather than the source itself, which keeps any rounding of the
  // trip through HLS out of the comparison.
  Decaler_les_teintes_depuis(zero.get(), source.get(), 0);
  Decaler_les_teintes_depuis(plus.get(), source.get(), 360);
  Decaler_les_teintes_depuis(moins.get(), source.get(), -360);
  EXPECT_EQ(pixels(plus.get()), pixels(zero.get()));
  EXPECT_EQ(pixels(moins.get()), pixels(zero.get()));
  auto rouge = uni(RGB(255, 0, 0)), cible = uni(0);
  // The target starts black, so the expected colour can only come from the source: hue 0 minus 30
  // wraps to 330.
  Decaler_les_teintes_depuis(cible.get(), rouge.get(), -30);
  EXPECT_EQ(pixel(cible.get()), Get_HLS_RGB(330, 0.5, 1));
  // The source is never touched: 40 then 50 is 50 straight away.
  auto a = image(24, 9), b = image(24, 9);
  Decaler_les_teintes_depuis(a.get(), source.get(), 40);
  // If shifts accumulated in the target, this second call would leave 90 instead of 50.
  Decaler_les_teintes_depuis(a.get(), source.get(), 50);
  Decaler_les_teintes_depuis(b.get(), source.get(), 50);
  EXPECT_EQ(pixels(a.get()), pixels(b.get()));
}

TEST_F(CouleursDesImages, BitFieldOperations) {
  struct Cas {
    tcondition op;
    std::uint8_t octet;
    // Red value before and after. Sums and products saturate (100 + 200 and 100 * 3 both give
    // 255), division truncates (101 / 2 gives 50), and a zero divisor leaves the value alone.
    BYTE avant, apres;
  } cas[] = {
      {tcon_or, 0, 100, 100},   {tcon_or, 0x81, 0x10, 0x91}, {tcon_and, 0x0F, 0x3C, 0x0C},
      {tcon_xor, 0xFF, 0x0F, 0xF0}, {tcon_addition, 200, 100, 255}, {tcon_multiply, 3, 100, 255},
      {tcon_divide, 0, 100, 100}, {tcon_divide, 2, 101, 50},
  };
  for (const Cas& c : cas) {
    auto source = uni(RGB(c.avant, 7, 7)), cible = uni(0);
    // The first byte acts on red, the only channel whose result is checked.
    const std::uint8_t octets[3] = {c.octet, 0, 0};
    Appliquer_le_champ_de_bits(cible.get(), source.get(), c.op, octets);
    EXPECT_EQ(GetRValue(pixel(cible.get())), c.apres) << int(c.op) << " " << int(c.octet);
    EXPECT_EQ(pixel(source.get()), RGB(c.avant, 7, 7)) << "the source copy stays";
  }
}

TEST_F(CouleursDesImages, ColourChangeChannelsAndWheel) {
  // Pure red has no green, and its yellow is black; red alone is not enough to give yellow.
  EXPECT_EQ(Regle_de_changement(RGB(255, 0, 0), Tchangement_de_couleur::jaune, 0), RGB(0, 0, 0));
  EXPECT_EQ(Regle_de_changement(RGB(255, 255, 255), Tchangement_de_couleur::jaune, 0), RGB(255, 255, 0));
  EXPECT_EQ(Regle_de_changement(RGB(10, 20, 30), Tchangement_de_couleur::vert, 0), RGB(0, 20, 0));
  // Both red and blue take 30, the pixel's blue value, and not its red value of 10.
  EXPECT_EQ(Regle_de_changement(RGB(10, 20, 30), Tchangement_de_couleur::magenta, 0), RGB(30, 0, 30));
  for (int i = 0; i < 3; ++i) {
    // The three wheel positions stand at hues 0, 120 and 240, and the pixel's own hue gives way to
    // them.
    const COLORREF c = Regle_de_changement(RGB(40, 160, 90), Tchangement_de_couleur::roue, Couleur_de_la_roue(i, 3));
    EXPECT_NEAR(teinte(c), 120 * i, 1) << i;
  }
}

// Every operation on a small picture gives the same pixels on one thread
// and on 2, 3 or 5 bands.
TEST_F(CouleursDesImages, BandsGiveTheSinglePixelsOfTheCallingThread) {
  const std::uint8_t octets[3] = {0x5A, 3, 200};
  const auto remplacement = Remplacement(RGB(0, 200, 0), RGB(255, 0, 255), 30, false);
  const auto remplacement_rvb = Remplacement(RGB(100, 150, 50), RGB(255, 0, 0), 40, true);
  struct Operation {
    const char* nom;
    // Operations that ignore the source edit the target in place; the hue shift and bit fields
    // read the source and write the target.
    std::function<void(TBitmap* cible, TBitmap* source)> faire;
  } operations[] = {
      {"replacement", [&](TBitmap* c, TBitmap*) { Remplacer_une_couleur(c, remplacement); }},
      {"replacement by RGB", [&](TBitmap* c, TBitmap*) { Remplacer_une_couleur(c, remplacement_rvb); }},
      {"lightness slider", [&](TBitmap* c, TBitmap*) { Appliquer_le_curseur(c, Tcurseur_de_couleur::luminosite, 200); }},
      {"hue slider", [&](TBitmap* c, TBitmap*) { Appliquer_le_curseur(c, Tcurseur_de_couleur::teinte, 77); }},
      {"hue shift", [&](TBitmap* c, TBitmap* s) { Decaler_les_teintes_depuis(c, s, -75); }},
      {"bit field", [&](TBitmap* c, TBitmap* s) { Appliquer_le_champ_de_bits(c, s, tcon_xor, octets); }},
      {"bit field divide", [&](TBitmap* c, TBitmap* s) { Appliquer_le_champ_de_bits(c, s, tcon_divide, octets); }},
      {"colour change", [&](TBitmap* c, TBitmap*) { Changer_les_couleurs(c, Tchangement_de_couleur::autre, RGB(0, 90, 255)); }},
      {"wheel", [&](TBitmap* c, TBitmap*) { Changer_les_couleurs(c, Tchangement_de_couleur::cyan, 0); }},
  };
  for (const Operation& o : operations) {
    auto lancer = [&](int bandes) {
      if (bandes == 1) {
        trec_pref.bool_check_utilisation_monocoeur = -1;
      } else {
        processeurs(bandes);
      }
      // Fresh pictures on each run keep one run's result out of the next. Neither 37 nor 23
      // divides by 2, 3 or 5, so bands of equal size cannot cover the picture.
      auto source = image(37, 23), cible = image(37, 23);
      o.faire(cible.get(), source.get());
      return pixels(cible.get());
    };
    const auto seul = lancer(1);
    // Without this check an operation that did nothing would pass the band comparison below.
    EXPECT_NE(seul, pixels(image(37, 23).get())) << o.nom << " changed something";
    for (int n : {2, 3, 5}) EXPECT_EQ(lancer(n), seul) << o.nom << " on " << n << " bands";
  }
}

}  // namespace
