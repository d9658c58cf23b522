// The border of equal width, the box blur and the colour clamp of the
// real-time filter: their pixels on small pictures, the same pixels on any
// number of bands, and the border written back into picture files of every
// kind the file form reads.

#include <gtest/gtest.h>

#include <cerrno>  // EACCES
#include <filesystem>
#include <fstream>
#include <iterator>  // distance, istreambuf_iterator
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/augmenter_les_bords.h"
#include "bitmap/effets_images.h"  // Filtrer_par_une_couleur
#include "bitmap/unit_mosaic.h"    // Regle_real_time
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/wutil_files.h"  // file_size
#include "platform/system/error_text.h"  // error_text
#include "forme_bitmap_fixture.h"
#include "support/checkers.h"  // lire
#include "support/temp_folder.h"

namespace {

using namespace bitmap_test;

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

COLORREF noir(int, int) { return 0; }

class AugmenterLesBords : public FormeBitmap {
 protected:
  // `job` on a fresh w x h picture inline, then on bands with 2, 3 and 8
  // processors: every band count gives the inline pixels.
  void memes_pixels(int w, int h, const std::function<void(TBitmap*, bool)>& job) {
    auto seul = image(w, h);
    job(seul.get(), false);
    const auto attendu = pixels(seul.get());
    for (int n : {2, 3, 8}) {
      SCOPED_TRACE(n);
      platform::set_processor_count_for_tests(n);
      auto b = image(w, h);
      job(b.get(), true);
      EXPECT_EQ(pixels(b.get()), attendu);
    }
    platform::set_processor_count_for_tests(0);
  }
};

TEST_F(AugmenterLesBords, BorderSurroundsTheSourceOnEveryBandCount) {
  const COLORREF rouge = RGB(255, 0, 0);
  // 1 x 1 with N = 3: 7 x 7, the source in the centre, the colour around.
  auto un = image(1, 1, [](int, int) { return COLORREF(RGB(1, 2, 3)); });
  TBitmap d;
  Augmenter_les_bords_multicore(un.get(), &d, 3, rouge);
  ASSERT_EQ(d.Width(), 7);
  ASSERT_EQ(d.Height(), 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(pixel(&d, x, y), x == 3 && y == 3 ? RGB(1, 2, 3) : rouge) << x << "," << y;
  // 100 x 50 with N = 10: 120 x 70, first and last source columns in place.
  memes_pixels(100, 50, [&](TBitmap* s, bool bandes) {
    TBitmap r;
    (bandes ? Augmenter_les_bords_multicore : Augmenter_les_bords_monocore)(s, &r, 10, rouge);
    ASSERT_EQ(r.Width(), 120);
    ASSERT_EQ(r.Height(), 70);
    EXPECT_EQ(pixel(&r, 10, 10), couleur(0, 0));
    EXPECT_EQ(pixel(&r, 109, 59), couleur(99, 49));
    EXPECT_EQ(pixel(&r, 9, 30), rouge);
    EXPECT_EQ(pixel(&r, 110, 30), rouge);
    s->Assign(&r);
  });
  // N = 0 copies the picture.
  auto p = image(5, 4);
  Augmenter_les_bords_monocore(p.get(), &d, 0, rouge);
  EXPECT_EQ(pixels(&d), pixels(p.get()));
}

// With the progress shown, the single-threaded border says its two steps
// in turn, every 62 rows: the colour painted, then the source copied in.
TEST_F(AugmenterLesBords, SingleThreadedBorderShowsItsTwoSteps) {
  LigneDEtatTemoin temoin;
  const auto avant = trec_pref.bool_check_afficher_la_progression;
  trec_pref.bool_check_afficher_la_progression = -1;
  auto b = image(3, 130);
  TBitmap d;
  Augmenter_les_bords_monocore(b.get(), &d, 2, RGB(255, 0, 0));
  trec_pref.bool_check_afficher_la_progression = avant;
  std::vector<std::string> textes;
  for (const auto& e : temoin.ligne.evolutions) textes.push_back(e.first);
  const std::string peindre = "Ajouter une bordure", copier = "Augmentation des bordures 2Pixels";
  // 134 rows painted, 130 copied.
  EXPECT_EQ(textes, (std::vector<std::string>{peindre, peindre, peindre, copier, copier, copier}));
  EXPECT_EQ(pixel(&d, 1, 70), RGB(255, 0, 0));
  EXPECT_EQ(pixel(&d, 4, 131), couleur(2, 129));
}

TEST_F(AugmenterLesBords, BoxBlurReadsWhiteOutsideAndItsOwnBlurredPixels) {
  auto b = image(20, 20, noir);
  Floutage_monocore(b.get(), 1);
  // Five of the nine points of the corner's square lie outside: 5 x 255 / 9.
  EXPECT_EQ(pixel(b.get(), 0, 0), RGB(141, 141, 141));
  EXPECT_NE(pixel(b.get(), 19, 10), 0u);
  EXPECT_EQ(pixel(b.get(), 10, 10), 0u);
  // The pixel below (0, 0) reads it already blurred: (141 + 255 x 3) / 9.
  EXPECT_EQ(pixel(b.get(), 0, 1), RGB(100, 100, 100));
  // Radius 0 leaves the picture as it was.
  auto c = image(6, 5);
  const auto avant = pixels(c.get());
  Floutage_monocore(c.get(), 0);
  EXPECT_EQ(pixels(c.get()), avant);
}

// Many one-column blocks on few rows finish one right after the other: a
// worker that finished a block could be overtaken by the next block's
// worker before marking its own end, and a mark put back left every worker
// waiting (a hang, seen on two processors). Each of these blurs must end.
TEST_F(AugmenterLesBords, BoxBlurBandsEndWhenBlocksFinishOneAfterTheOther) {
  platform::set_processor_count_for_tests(16);
  auto seul = image(37, 3);
  Floutage_monocore(seul.get(), 1);
  const auto attendu = pixels(seul.get());
  for (int i = 0; i < 400; ++i) {
    auto b = image(37, 3);
    Floutage_multicore(b.get(), 1);
    ASSERT_EQ(pixels(b.get()), attendu) << i;
  }
  platform::set_processor_count_for_tests(0);
}

TEST_F(AugmenterLesBords, BoxBlurBandsGiveTheInlinePixels) {
  auto flou = [](int r) {
    return [r](TBitmap* b, bool bandes) { (bandes ? Floutage_multicore : Floutage_monocore)(b, r); };
  };
  // Blocks one column wide (37 columns, 8 workers), a radius reaching over
  // several blocks, a picture wider than high, one column alone.
  for (int r : {1, 2, 3}) {
    SCOPED_TRACE(r);
    memes_pixels(37, 23, flou(r));
  }
  memes_pixels(300, 9, flou(1));
  memes_pixels(1, 40, flou(2));
  // Wide enough for the widest blocks on two workers (and a narrower last one),
  // with the narrow blocks at both ends; a radius wider than those.
  memes_pixels(2100, 6, flou(1));
  memes_pixels(900, 30, flou(3));
  // The callers' choice: one core with the preference, the bands without;
  // a picture one column wide, inline.
  platform::set_processor_count_for_tests(4);
  trec_pref.bool_check_utilisation_monocoeur = -1;
  auto b = image(30, 8);
  EXPECT_EQ(Flouter_une_image(b.get(), 1), 1);
  trec_pref.bool_check_utilisation_monocoeur = 0;
  EXPECT_EQ(Flouter_une_image(b.get(), 1), 4);
  auto etroite = image(1, 8);
  EXPECT_EQ(Flouter_une_image(etroite.get(), 2), 1);
  platform::set_processor_count_for_tests(0);
}

TEST_F(AugmenterLesBords, RealTimeClampTakesTheMinimumOrTheMaximum) {
  const COLORREF c = RGB(100, 150, 200), k = RGB(120, 120, 250);
  struct Cas {
    bool minimum, maximum;
    COLORREF attendu;
  };
  for (const Cas& t : {Cas{true, false, RGB(100, 120, 200)}, Cas{false, true, RGB(120, 150, 250)},
                       Cas{true, true, RGB(100, 120, 200)}, Cas{false, false, c}})
    EXPECT_EQ(Regle_real_time(c, k, t.minimum, t.maximum), t.attendu) << t.minimum << t.maximum;
  for (bool maximum : {false, true}) {
    SCOPED_TRACE(maximum);
    memes_pixels(41, 9, [maximum](TBitmap* b, bool bandes) {
      trec_pref.bool_check_utilisation_monocoeur = bandes ? 0 : -1;
      const std::int32_t n = Filtrer_par_une_couleur(b, RGB(90, 200, 30), maximum);
      EXPECT_EQ(n > 1, bandes);
    });
  }
}

// The file form rewrites the file it was given, whatever the case of its
// extension; another extension or a missing file is left alone.
TEST_F(AugmenterLesBords, FileFormBordersEveryKindItReads) {
  test_support::TempFolder dossier("bords");
  couleur_des_bords_augmentes = RGB(0, 0, 255);
  for (const char* nom : {"A.BMP", "b.png", "c.Jpg", "d.tga", "e.gif", "g.bmp.PNG"}) {
    SCOPED_TRACE(nom);
    const std::string f = dossier / nom;
    EXPECT_FALSE(Augmenter_les_bords_d_un_fichier(f, 2)) << "no file yet";
    auto b = image(6, 4);
    ASSERT_TRUE(Ecrire_une_image_par_son_extension(f, *b));
    ASSERT_TRUE(Augmenter_les_bords_d_un_fichier(f, 2));
    TBitmap relue;
    ASSERT_TRUE(Lire_une_image_par_son_extension(f, relue));
    EXPECT_EQ(relue.Width(), 10);
    EXPECT_EQ(relue.Height(), 8);
  }
  // The extension that ends the name decides: a PNG, not a bitmap.
  EXPECT_EQ(test_support::lire(dossier / "g.bmp.PNG").substr(1, 3), "PNG");
  const std::string autre = dossier / "f.xyz";
  { std::ofstream(autre) << "pas une image"; }
  EXPECT_FALSE(Augmenter_les_bords_d_un_fichier(autre, 2));
  EXPECT_EQ(file_size(autre), 13);
}

// Bordering rewrites the user's own picture: one nobody may write is left
// byte for byte as it was, nothing beside it, and the failure is said with
// the file and the system's reason.
TEST_F(AugmenterLesBords, APictureThatCannotBeReplacedStaysAsItWas) {
  test_support::TempFolder dossier("bords-refus");
  const std::string f = dossier / "photo.png";
  ASSERT_TRUE(Ecrire_une_image_par_son_extension(f, *image(6, 4)));
  std::filesystem::permissions(f, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                      std::filesystem::perms::others_read);
  const std::string avant = test_support::lire(f);
  static std::string dit;
  dit.clear();
  Installer_l_affichage_des_echecs([](const std::string& texte) { dit += texte; });
  EXPECT_FALSE(Augmenter_les_bords_d_un_fichier(f, 2));
  Installer_l_affichage_des_echecs(nullptr);
  EXPECT_EQ(test_support::lire(f), avant);
  EXPECT_NE(dit.find(f), std::string::npos) << dit;
  EXPECT_NE(dit.find(platform::error_text(EACCES)), std::string::npos) << dit;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
