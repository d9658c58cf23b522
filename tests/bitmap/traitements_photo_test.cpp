// The pixel work of the picture commands: turns, halving and doubling,
// resampling, hue turn, medallion and negative, each checked on a small
// picture and, where it runs on bands, equal to the serial run for several
// processor counts.

#include <gtest/gtest.h>

#include <functional>
#include <utility>  // pair
#include <memory>
#include <vector>

#include "bitmap/augmenter_les_bords.h"  // Floutage_monocore, Floutage_multicore
#include "bitmap/traitements_photo.h"
#include "foundation/hls_rvb.h"
#include "forme_bitmap_fixture.h"

namespace {

using namespace bitmap_test;

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

COLORREF uni_rouge(int, int) { return RGB(255, 0, 0); }

// The same job on a fresh copy of `source` serially, then with 1, 2, 3 and
// 8 processors: every run gives the serial pixels.
void memes_pixels_sur_les_bandes(int w, int h, const std::function<std::unique_ptr<TBitmap>(TBitmap*)>& job) {
  trec_pref.bool_check_utilisation_monocoeur = -1;
  auto seul = job(image(w, h).get());
  ASSERT_NE(seul, nullptr);
  const auto attendu = pixels(seul.get());
  trec_pref.bool_check_utilisation_monocoeur = 0;
  for (int n : {1, 2, 3, 8}) {
    SCOPED_TRACE(n);
    platform::set_processor_count_for_tests(n);
    auto r = job(image(w, h).get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(pixels(r.get()), attendu);
  }
  platform::set_processor_count_for_tests(0);
}

// In-place jobs answer their picture.
std::unique_ptr<TBitmap> garder(TBitmap* b) {
  auto r = std::make_unique<TBitmap>();
  r->Assign(b);
  return r;
}

TEST_F(FormeBitmap, ExactTurnsMovePixelsRestoreAndUseTheBands) {
  std::int32_t coeurs = 0;
  auto source = image(4, 2);
  auto gauche = Tourner_exactement(source.get(), TTour_exact::gauche, coeurs);
  ASSERT_EQ(gauche->Width(), 2);
  ASSERT_EQ(gauche->Height(), 4);
  EXPECT_EQ(pixel(gauche.get(), 0, 0), couleur(3, 0));
  EXPECT_EQ(pixel(gauche.get(), 1, 3), couleur(0, 1));
  auto retour = Tourner_exactement(gauche.get(), TTour_exact::droite, coeurs);
  EXPECT_EQ(pixels(retour.get()), pixels(source.get()));
  auto demi = Tourner_exactement(source.get(), TTour_exact::demi, coeurs);
  auto deux_demis = Tourner_exactement(demi.get(), TTour_exact::demi, coeurs);
  EXPECT_EQ(pixels(deux_demis.get()), pixels(source.get()));

  for (TTour_exact t : {TTour_exact::gauche, TTour_exact::droite, TTour_exact::demi})
    memes_pixels_sur_les_bandes(37, 11, [t](TBitmap* b) {
      std::int32_t c = 0;
      return Tourner_exactement(b, t, c);
    });
  // The cores used: 1 when serial, the count on bands.
  trec_pref.bool_check_utilisation_monocoeur = -1;
  Tourner_exactement(source.get(), TTour_exact::demi, coeurs);
  EXPECT_EQ(coeurs, 1);
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(3);
  Tourner_exactement(image(40, 5).get(), TTour_exact::gauche, coeurs);
  EXPECT_EQ(coeurs, 3);
}

TEST_F(FormeBitmap, TurnedFrameKeepsItsCentre) {
  const TRect cadre{0, 0, 1000, 500};
  const TRect quart = Cadre_tourne(cadre, TTour_exact::gauche);
  EXPECT_EQ(quart.left, 250);
  EXPECT_EQ(quart.right, 750);
  EXPECT_EQ(quart.top, -250);
  EXPECT_EQ(quart.bottom, 750);
  const TRect demi = Cadre_tourne(cadre, TTour_exact::demi);
  EXPECT_EQ(demi.left, 0);
  EXPECT_EQ(demi.bottom, 500);
  // An odd width loses one twip: the half sizes are truncated.
  EXPECT_EQ(Cadre_tourne(TRect{0, 0, 1001, 500}, TTour_exact::droite).bottom -
                Cadre_tourne(TRect{0, 0, 1001, 500}, TTour_exact::droite).top,
            1000);
}

TEST_F(FormeBitmap, HalvingTakesTheTopLeftPixelDoublingRepeatsIt) {
  std::int32_t coeurs = 0;
  // Done inline (one destination row), each destination column is told.
  std::vector<std::pair<std::int32_t, std::int32_t>> colonnes;
  const auto noter = [&](std::int32_t x, std::int32_t largeur) { colonnes.emplace_back(x, largeur); };
  auto moitie = Diviser_par_deux(image(5, 3).get(), coeurs, noter);
  EXPECT_EQ(colonnes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2}, {1, 2}}));
  ASSERT_EQ(moitie->Width(), 2);
  ASSERT_EQ(moitie->Height(), 1);
  EXPECT_EQ(pixel(moitie.get(), 0, 0), couleur(0, 0));
  EXPECT_EQ(pixel(moitie.get(), 1, 0), couleur(2, 0));
  EXPECT_EQ(Diviser_par_deux(image(1, 9).get(), coeurs), nullptr);  // no half of one column
  memes_pixels_sur_les_bandes(30, 41, [](TBitmap* b) {
    std::int32_t c = 0;
    return Diviser_par_deux(b, c);
  });
  colonnes.clear();
  auto double_ = Multiplier_par_deux(image(1, 1).get(), noter);
  EXPECT_EQ(colonnes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}}));
  ASSERT_EQ(double_->Width(), 2);
  ASSERT_EQ(double_->Height(), 2);
  EXPECT_EQ(pixels(double_.get()), std::vector<COLORREF>(4, couleur(0, 0)));
}

TEST_F(FormeBitmap, ResamplingAveragesInsideThePictureOnly) {
  struct Cas {
    int sw, sh, dw, dh;
    bool plus_proche;
  };
  // Enlarging a one-colour picture: every block stays inside the source
  // (its last column and row are clamped), so nothing turns pinkish.
  for (const Cas& c : {Cas{1, 1, 3, 3, false}, Cas{2, 2, 5, 3, false}, Cas{3, 2, 7, 7, true}, Cas{4, 4, 2, 2, false}}) {
    SCOPED_TRACE(c.dw);
    auto source = image(c.sw, c.sh, uni_rouge);
    auto d = std::make_unique<TBitmap>();
    d->SetSize(c.dw, c.dh);
    ASSERT_TRUE(With_this_resolution(d.get(), source.get(), c.plus_proche));
    EXPECT_EQ(pixels(d.get()), std::vector<COLORREF>(std::size_t(c.dw * c.dh), RGB(255, 0, 0)));
  }
  // Nearest takes the one pixel at round(x Sw / Dw).
  auto source = image(4, 4);
  auto d = std::make_unique<TBitmap>();
  d->SetSize(2, 2);
  With_this_resolution(d.get(), source.get(), true);
  EXPECT_EQ(pixel(d.get(), 1, 1), couleur(2, 2));
  auto vide = std::make_unique<TBitmap>();
  EXPECT_FALSE(With_this_resolution(d.get(), vide.get(), false));
}

TEST_F(FormeBitmap, HueTurnByStepAndOnBands) {
  struct Cas {
    bool cent_vingt, majuscule;
    COLORREF attendu;
  };
  for (const Cas& c : {Cas{false, false, RGB(0, 255, 255)}, Cas{true, false, RGB(0, 255, 0)},
                       Cas{false, true, RGB(0, 0, 255)}, Cas{true, true, RGB(0, 0, 255)}}) {
    auto b = image(3, 2, uni_rouge);
    Tourner_les_teintes(b.get(), c.cent_vingt, c.majuscule);
    EXPECT_EQ(pixel(b.get(), 2, 1), c.attendu);
  }
  // Twice by 180 degrees: back to red. Inline, each column is told first.
  auto b = image(3, 2, uni_rouge);
  Tourner_les_teintes(b.get(), false, false);
  trec_pref.bool_check_utilisation_monocoeur = -1;
  std::vector<std::int32_t> colonnes;
  Tourner_les_teintes(b.get(), false, false, [&](std::int32_t x, std::int32_t largeur) {
    EXPECT_EQ(largeur, 3);
    colonnes.push_back(x);
  });
  trec_pref.bool_check_utilisation_monocoeur = 0;
  EXPECT_EQ(colonnes, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(pixel(b.get(), 0, 0), RGB(255, 0, 0));
  memes_pixels_sur_les_bandes(23, 7, [](TBitmap* p) {
    Tourner_les_teintes(p, false, false);
    return garder(p);
  });
}

TEST_F(FormeBitmap, MedallionPaintsOutsideTheEllipse) {
  const COLORREF page = RGB(10, 200, 30);
  auto b = image(100, 50);
  Dessiner_le_medaillon(b.get(), page);
  for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 49}, {99, 49}, {50, 0}, {0, 25}}) EXPECT_EQ(pixel(b.get(), x, y), page);
  EXPECT_EQ(pixel(b.get(), 50, 25), couleur(50, 25));
  EXPECT_EQ(pixel(b.get(), 10, 25), couleur(10, 25));
  memes_pixels_sur_les_bandes(41, 17, [page](TBitmap* p) {
    Dessiner_le_medaillon(p, page);
    return garder(p);
  });
}

TEST_F(FormeBitmap, BoxBlurCountsTheOutsideAsWhite) {
  // A white dot on black: the corner's 3 x 3 square holds five points
  // outside (white) and the dot.
  auto b = image(5, 5, [](int x, int y) { return COLORREF(x == 0 && y == 0 ? RGB(255, 255, 255) : 0); });
  Floutage_monocore(b.get(), 1);
  EXPECT_EQ(pixel(b.get(), 0, 0), RGB(170, 170, 170));  // 6 x 255 / 9
  memes_pixels_sur_les_bandes(29, 13, [](TBitmap* p) {
    Floutage_multicore(p, 2);
    return garder(p);
  });
}

// The proportional resampling: sizes and averaging blocks by method, an
// exact copy at 100 % with the nearest pixel, the serial walk telling each
// destination column, and the bands giving the serial pixels.
TEST_F(FormeBitmap, ProportionalResamplingSizesBlocksAndColumns) {
  struct Cas {
    std::int32_t methode, pourcentage, tw, th;
    std::int32_t W, H, variation;
  };
  for (const Cas& k : {Cas{0, 100, 0, 0, 40, 20, 1}, Cas{0, 25, 0, 0, 10, 5, 3}, Cas{1, 100, 0, 7, 1, 7, 40},
                       Cas{2, 100, 13, 5, 13, 5, 4}}) {
    SCOPED_TRACE(k.methode * 1000 + k.pourcentage);
    const TRedimensionnement r = TRedimensionnement::Calculer(k.methode, k.pourcentage, k.tw, k.th, false, false, 40, 20);
    EXPECT_EQ(r.W, k.W);
    EXPECT_EQ(r.H, k.H);
    EXPECT_EQ(r.variation, k.variation);
  }
  trec_pref.bool_check_utilisation_monocoeur = -1;
  auto source = image(6, 4);
  std::int32_t coeurs = 0;
  std::vector<std::int32_t> colonnes;
  auto copie = Redimensionner(source.get(), TRedimensionnement::Calculer(0, 100, 0, 0, false, true, 6, 4), coeurs,
                              [&](std::int32_t x, std::int32_t largeur) {
                                EXPECT_EQ(largeur, 6);
                                colonnes.push_back(x);
                              });
  trec_pref.bool_check_utilisation_monocoeur = 0;
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(coeurs, 1);
  EXPECT_EQ(pixels(copie.get()), pixels(source.get())) << "the nearest pixel at 100 % copies";
  EXPECT_EQ(colonnes, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  memes_pixels_sur_les_bandes(30, 12, [](TBitmap* b) {
    std::int32_t n = 0;
    return Redimensionner(b, TRedimensionnement::Calculer(0, 50, 0, 0, false, false, 30, 12), n);
  });
}

TEST_F(FormeBitmap, NegativeTwiceRestores) {
  auto b = image(5, 4);
  const auto avant = pixels(b.get());
  Obtenir_le_negatif(b.get());
  EXPECT_EQ(pixel(b.get(), 1, 2), couleur(1, 2) ^ 0xFFFFFF);
  // The second pass tells each column, in order, with the width.
  std::vector<std::int32_t> colonnes;
  Obtenir_le_negatif(b.get(), [&](std::int32_t x, std::int32_t largeur) {
    EXPECT_EQ(largeur, 5);
    colonnes.push_back(x);
  });
  EXPECT_EQ(pixels(b.get()), avant);
  EXPECT_EQ(colonnes, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

}  // namespace
