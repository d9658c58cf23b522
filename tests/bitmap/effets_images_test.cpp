// The raster commands' pictures on small fixtures: the reflection, the
// plates, the generated pictures, the erosions and outline, the soft
// edges, the slices, the edge detection and the convolutions; and the
// band workers giving the inline loop's pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/effets_images.h"
#include "bitmap/exif_dialogue.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/pixels_rvb.h"
#include "foundation/hls_rvb.h"  // tcolorref_to_hls
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "platform/vcl/graphics.h"

namespace {

using pixels_rvb::rvb;

std::unique_ptr<TBitmap> uni(std::int32_t w, std::int32_t h, COLORREF c) {
  auto b = pixels_rvb::nouveau_bitmap(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  f.RectangleFilling(c);
  return b;
}

COLORREF px(TBitmap* b, std::int32_t x, std::int32_t y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel_in_limite(x, y);
}

void poser(TBitmap* b, std::int32_t x, std::int32_t y, COLORREF c) {
  TFastBitmap2 f;
  f.Copy(b);
  f.SetPixel(x, y, c);
}

std::vector<COLORREF> pixels(TBitmap* b) {
  std::vector<COLORREF> r;
  for (std::int32_t y = 0; y < b->Height(); ++y)
    for (std::int32_t x = 0; x < b->Width(); ++x) r.push_back(px(b, x, y));
  return r;
}

// A picture where every pixel differs from its neighbours.
std::unique_ptr<TBitmap> motif(std::int32_t w, std::int32_t h) {
  auto b = uni(w, h, 0);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) poser(b.get(), x, y, rvb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  return b;
}

class EffetsImages : public ::testing::Test {
 protected:
  void TearDown() override { nombre_de_coeur_impose = 0; }
};

TEST_F(EffetsImages, ReflectionIsFourFifthsTallAndKeepsAUniformPicture) {
  auto s = uni(100, 100, rvb(10, 200, 30));
  auto r = Obtenir_une_image_reflet(s.get());
  ASSERT_EQ(r->Width(), 100);
  ASSERT_EQ(r->Height(), 80);
  for (COLORREF c : pixels(r.get())) ASSERT_EQ(c, rvb(10, 200, 30));
  // Row 0 comes from the source's last row (nothing displaces it: the
  // displacement of row 0 falls outside or on itself).
  auto m = motif(20, 20);
  auto rm = Obtenir_une_image_reflet(m.get());
  To_image_reflet o;
  o.Open(m.get());
  o.Initmirror();
  EXPECT_EQ(o.Frames, 12);
  EXPECT_EQ(o.bmp3[0], px(m.get(), 0, 19));
  EXPECT_EQ(rm->Height(), 16);
}

// The ripple on a 100 x 100 source whose rows are told apart by their red:
// result row i shows the source row 99 - k, k the displaced row, or 99 - i
// when k falls outside (k <= 0 or k >= 80). Interlaced, only the pixels
// with i + x even move.
TEST_F(EffetsImages, ReflectionRowsAreDisplacedByTheGrowingSine) {
  auto s = uni(100, 100, 0);
  for (std::int32_t y = 0; y < 100; ++y)
    for (std::int32_t x = 0; x < 100; ++x) poser(s.get(), x, y, rvb(y, 0, 0));
  auto r = Obtenir_une_image_reflet(s.get());
  ASSERT_EQ(r->Height(), 80);
  struct Ligne {
    std::int32_t i, source;
  };
  // k: row 0 -1 (outside), 2 -> 3, 10 -> 12, 60 -> 56, 70 -> 74, 78 -> 80 (outside).
  for (const Ligne& l : {Ligne{0, 99}, Ligne{2, 96}, Ligne{10, 87}, Ligne{60, 43}, Ligne{70, 25}, Ligne{78, 21}}) {
    EXPECT_EQ(px(r.get(), 0, l.i), rvb(l.source, 0, 0)) << l.i;
    EXPECT_EQ(px(r.get(), 99, l.i), rvb(l.source, 0, 0)) << l.i;
  }
  To_image_reflet o;
  o.Open(s.get());
  o.Initmirror();
  const std::vector<COLORREF> t = o.Mirror(0, true);
  EXPECT_EQ(t[70 * 100 + 0], rvb(25, 0, 0));  // 70 + 0 even: displaced
  EXPECT_EQ(t[70 * 100 + 1], rvb(29, 0, 0));  // odd: its own row
  EXPECT_EQ(o.Mirror(0, false), pixels(r.get()));
}

TEST_F(EffetsImages, GreyHalfSeparatesIntoTheFourPositivePlates) {
  COLORREF p[4];
  Regle_des_plaques_CMJN(rvb(128, 128, 128), false, p);
  EXPECT_EQ(p[0], rvb(0, 255, 255));    // cyan
  EXPECT_EQ(p[1], rvb(255, 255, 0));    // yellow
  EXPECT_EQ(p[2], rvb(255, 0, 255));    // magenta
  EXPECT_EQ(p[3], rvb(128, 128, 128));  // black
  Regle_des_plaques_CMJN(rvb(128, 128, 128), true, p);
  EXPECT_EQ(p[0], rvb(0, 0, 0));
  EXPECT_EQ(p[3], rvb(127, 127, 127));
  // The RGB split answered "no" with Ctrl on white: three black plates.
  COLORREF q[3];
  Regle_des_plaques_RVB(0xFFFFFF, false, true, q);
  for (COLORREF c : q) EXPECT_EQ(c, 0u);
  Regle_des_plaques_RVB(rvb(10, 20, 30), true, false, q);
  EXPECT_EQ(q[1], rvb(20, 20, 20));
}

TEST_F(EffetsImages, BandsGiveTheInlinePixels) {
  // Sizes around the band and piece edges: fewer columns than bands, one
  // more than a multiple, a wide one; rows in pieces of one (each narrower
  // than the convolution's reach) and of two.
  struct Taille {
    std::int32_t w, h;
  };
  for (const Taille& t : {Taille{3, 11}, Taille{9, 11}, Taille{37, 11}, Taille{13, 70}}) {
    const std::int32_t w = t.w, h = t.h;
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    nombre_de_coeur_impose = 4;
    auto s = motif(w, h);
    std::int32_t n1 = 0, n4 = 0;
    auto seul = Plaques_CMJN(s.get(), false, false, n1);
    auto tous = Plaques_CMJN(s.get(), false, true, n4);
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(n4, 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pixels(seul[k].get()), pixels(tous[k].get()));

    TOptions_eroder o;
    o.variation_blanche = true;
    o.profondeur = 3;
    EXPECT_EQ(pixels(Eroder_selon(s.get(), o, false).get()), pixels(Eroder_selon(s.get(), o, true).get()));

    TMatrice m;
    const std::int32_t flou[25] = {1, 2, 4, 2, 1, 2, 4, 8, 4, 2, 4, 8, 16, 8, 4, 2, 4, 6, 4, 2, 1, 2, 4, 2, 1};
    std::copy(flou, flou + 25, m.PF);
    m.Dv = 98;
    auto a = motif(w, h), b = motif(w, h);
    Convoluer(a.get(), m, false);
    EXPECT_EQ(Convoluer(b.get(), m, true), 4);
    EXPECT_EQ(pixels(a.get()), pixels(b.get()));

    auto c = uni(w, 12, 0), d = uni(w, 12, 0);
    Bande_sinusoide(c.get(), false, false, 0, 0xFFFFFF, false);
    // Inline when there are as many processors as columns or more.
    EXPECT_EQ(Bande_sinusoide(d.get(), false, false, 0, 0xFFFFFF, true), w > 4 ? 4 : 1);
    EXPECT_EQ(pixels(c.get()), pixels(d.get()));
  }
}

TEST_F(EffetsImages, StarrySkyDrawsItsCountOffTheLastRowAndColumn) {
  auto b = uni(39, 39, 0xFFFFFF);
  std::int32_t tirages = 0;
  const std::int32_t n = Ciel_etoile(b.get(), [&](std::int32_t e) {
    ++tirages;
    return e - 1;  // the largest draw: the last reachable row and column
  });
  EXPECT_EQ(n, 39);
  EXPECT_EQ(tirages, 3 * 39);
  EXPECT_EQ(px(b.get(), 37, 37), rvb(254, 254, 254));
  for (std::int32_t i = 0; i < 39; ++i) {
    EXPECT_EQ(px(b.get(), 38, i), 0u);
    EXPECT_EQ(px(b.get(), i, 38), 0u);
  }
}

TEST_F(EffetsImages, TransitionsRunFromTheSecondColourToTheCurrentOne) {
  auto b = uni(11, 3, 0);
  Transition(b.get(), true, rvb(0, 0, 0), rvb(200, 100, 0), false, false);
  EXPECT_EQ(px(b.get(), 0, 1), rvb(0, 0, 0));
  EXPECT_EQ(px(b.get(), 10, 1), rvb(200, 100, 0));
  EXPECT_EQ(px(b.get(), 5, 2), rvb(100, 50, 0));
  // Equal colours: a flat picture with RGB and the squared form.
  Transition(b.get(), false, rvb(9, 9, 9), rvb(9, 9, 9), false, true);
  for (COLORREF c : pixels(b.get())) ASSERT_EQ(c, rvb(9, 9, 9));
}

TEST_F(EffetsImages, ChromaticWheelIsADiscInAWhiteFrame) {
  auto b = uni(100, 60, 0);
  Effet_chromatique(b.get(), Champ_chromatique::roue, false);
  EXPECT_EQ(px(b.get(), 0, 0), 0xFFFFFFu);
  EXPECT_EQ(px(b.get(), 99, 59), 0xFFFFFFu);
  EXPECT_EQ(px(b.get(), 50, 30), 0u);  // lightness 0 at the centre
  EXPECT_EQ(px(b.get(), 50, 5), 0xFFFFFFu);  // radius 25 reached
}

TEST_F(EffetsImages, TenBytesMakeAThreeByThreePicture) {
  const std::vector<std::uint8_t> o = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  auto b = Image_d_un_binaire(o);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Width(), 3);
  EXPECT_EQ(b->Height(), 3);
  EXPECT_EQ(px(b.get(), 0, 0), rvb(1, 2, 3));
  EXPECT_EQ(px(b.get(), 2, 0), rvb(7, 8, 9));
  EXPECT_EQ(px(b.get(), 0, 1), rvb(10, 0, 0));
  EXPECT_EQ(Image_d_un_binaire({}), nullptr);
}

TEST_F(EffetsImages, ErosionAndOutlineOfAUniformPicture) {
  auto b = uni(5, 4, rvb(20, 40, 60));
  auto e = Eroder_une_fois(b.get(), false);
  auto d = Eroder_une_fois(b.get(), true);
  for (std::int32_t y = 0; y < 4; ++y)
    for (std::int32_t x = 0; x < 5; ++x) {
      const bool bord = x == 0 || y == 0 || x == 4 || y == 3;
      EXPECT_EQ(px(e.get(), x, y), bord ? 0xFFFFFFu : rvb(20, 40, 60));
      EXPECT_EQ(px(d.get(), x, y), bord ? rvb(20, 40, 60) : 0xFFFFFFu);
    }
  // One pixel wide: still works, every pixel on the border.
  auto fin = uni(1, 3, 0);
  EXPECT_EQ(px(Eroder_une_fois(fin.get(), false).get(), 0, 1), 0xFFFFFFu);
}

TEST_F(EffetsImages, RandomErosionSpreadsOnlyFromTheColourAndNeverWithinAPass) {
  auto b = uni(6, 6, 0);
  poser(b.get(), 2, 2, 0xFFFFFF);
  auto c = uni(6, 6, 0);
  poser(c.get(), 2, 2, 0xFFFFFF);
  TFastBitmap2 s, d;
  s.Copy(b.get());
  d.Copy(c.get());
  EXPECT_TRUE(Erosion_aleatoire(s, d, 0xFFFFFF, false, [](std::int32_t) { return 0; }));
  // The four neighbours of (2, 2) only: no spreading from pixels just painted.
  std::int32_t blancs = 0;
  for (COLORREF p : pixels(c.get())) blancs += p == 0xFFFFFF;
  EXPECT_EQ(blancs, 5);
  // A picture of the erosion colour: nothing changes.
  auto w = uni(6, 6, 0xFFFFFF);
  TFastBitmap2 ws, wd;
  ws.Copy(w.get());
  wd.Copy(w.get());
  EXPECT_FALSE(Erosion_aleatoire(ws, wd, 0xFFFFFF, false, [](std::int32_t) { return 0; }));
}

TEST_F(EffetsImages, SoftEdgesDistances) {
  TAdoucir a;  // 10, 10, proportional
  double d = -1;
  ASSERT_TRUE(Distance_a_adoucir(0, 0, 200, 100, a, d));
  EXPECT_EQ(Regle_adoucir(rvb(200, 0, 0), d, a), 0xFFFFFFu);
  EXPECT_FALSE(Distance_a_adoucir(10, 10, 200, 100, a, d));  // 14.14 from the corner: copied
  EXPECT_FALSE(Distance_a_adoucir(100, 50, 200, 100, a, d));
  a.bords = true;
  ASSERT_TRUE(Distance_a_adoucir(5, 50, 200, 100, a, d));
  EXPECT_EQ(d, 5);
  TAdoucir lumiere;
  lumiere.proportionnel = false;
  const double R = std::sqrt(200.0);
  double h, l, s;
  tcolorref_to_hls(Regle_adoucir(rvb(10, 10, 200), R / 2, lumiere), h, l, s);
  EXPECT_NEAR(l, 0.5, 0.01);
  TAdoucir un;
  un.dh = 1;
  EXPECT_FALSE(Distance_a_adoucir(0, 0, 200, 100, un, d));
  TAdoucir inverse;
  inverse.inverse = true;
  EXPECT_FALSE(Distance_a_adoucir(100, 50, 200, 100, inverse, d));
}

TEST_F(EffetsImages, EdgeDetectionRules) {
  auto deux = uni(6, 6, 0);
  for (std::int32_t y = 0; y < 6; ++y)
    for (std::int32_t x = 3; x < 6; ++x) poser(deux.get(), x, y, 0xFFFFFF);
  Effet_detecter_les_bords_d_une_image(deux.get(), black_and_white, 0);
  EXPECT_EQ(px(deux.get(), 1, 2), 0xFFFFFFu);  // all neighbours black
  EXPECT_EQ(px(deux.get(), 2, 2), 0u);         // touches the white half
  EXPECT_EQ(px(deux.get(), 0, 2), 0u);         // the border keeps its pixel
  // Narrower than 3 pixels: unchanged.
  auto etroite = uni(2, 8, 0);
  Effet_detecter_les_bords_d_une_image(etroite.get(), black_and_white, 0);
  for (COLORREF c : pixels(etroite.get())) EXPECT_EQ(c, 0u);
  const COLORREF n[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Regle_des_bords(0, n, difference_au_centre, 0), 0u);
  EXPECT_EQ(Regle_des_bords(rvb(1, 1, 1), n, somme_matrice, 2), 0xFFFFFFu);
}

TEST_F(EffetsImages, ConvolutionPresetsAndStamping) {
  TMatrice contour;
  const std::int32_t c3[9] = {3, 3, 3, 3, -25, 3, 3, 3, 3};
  for (int k = 0; k < 9; ++k) contour.PF[6 + (k / 3) * 5 + k % 3] = c3[k];
  contour.chkgris = contour.chkneg = true;
  EXPECT_EQ(contour.rayon(), 1);
  auto b = uni(5, 5, rvb(90, 30, 60));
  Convoluer(b.get(), contour, false);
  for (COLORREF c : pixels(b.get())) ASSERT_EQ(c, 0xFFFFFFu);
  TMatrice large;
  large.PF[0] = 1;
  EXPECT_EQ(large.rayon(), 2);
  // Direction 7 compares with the pixel two up and two left; the first rows
  // and columns compare with themselves and take half the colour.
  auto e = uni(6, 6, rvb(100, 100, 100));
  Estampage(e.get(), 7, 2, rvb(200, 50, 0));
  EXPECT_EQ(px(e.get(), 0, 0), rvb(100, 25, 0));
  EXPECT_EQ(px(e.get(), 4, 4), rvb(100, 25, 0));
}

TEST_F(EffetsImages, SlicesAreTheirPieceOfTheSource) {
  auto s = motif(100, 10);
  auto t = Morceau_d_image(s.get(), 33, 0, 33, 10);
  EXPECT_EQ(t->Width(), 33);
  EXPECT_EQ(px(t.get(), 0, 4), px(s.get(), 33, 4));
}

}  // namespace

// The Exif window's lines.
namespace {

TEST(LignesExifDeLImage, WithoutExifThenWithLinesCaptionAndNames) {
  Tforme_TBitMap b;
  b.nom_de_l_image = "c:\\photos\\lac.jpg";
  b.old_nom_de_l_image = "d:\\x.png";
  std::vector<std::string> l = Lignes_exif_de_l_image(b);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], "Aucune information de type exif!");
  EXPECT_EQ(l[2], "C:\\photos\\lac.jpg");
  EXPECT_EQ(l[4], "D:\\x.png");
  b.Enregistrer_le_traitement("Effet reflet");
  b.text_du_bouton = "Lac";
  l = Lignes_exif_de_l_image(b);
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], "c:\\photos\\lac.jpg");
  EXPECT_EQ(l[1], "Traitement pour cette photographie");
  EXPECT_EQ(l[2], "Effet reflet");
  EXPECT_EQ(l[3], "Libélé : Lac");
  EXPECT_EQ(l[4], "Typographie : Arial");
}

}  // namespace
