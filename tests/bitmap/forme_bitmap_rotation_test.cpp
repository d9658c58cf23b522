// The bitmap shape's turns, crop and rotations.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"
#include "foundation/hls_rvb.h"
#include "forme_bitmap_fixture.h"

namespace {

using namespace bitmap_test;

// Turns, crops and rotates small patterned pictures, then checks where the pixels went and what
// became of the frame. Two forms of do_rotation are used: the short one turns the shape from the
// original it keeps in Avant_rotation, the long one takes the background, growth and sampling
// options and reports the number of bands it used. tourner wraps the long form so that one set of
// Options can be run on one band or on several and the pictures compared. The last test calls the
// colour functions directly, through the globals that choose the background.
constexpr TRect kCadre{1000, 2000, 1000 + 20 * 15, 2000 + 10 * 15};

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

TEST_F(FormeBitmap, QuarterAndHalfTurnsMoveEachPixelAndRestore) {
  auto f = forme(kCadre, image(20, 10));
  const auto avant = pixels(f->BitMap.get());
  f->bitmap_rotate_left(nullptr);
  ASSERT_EQ(f->BitMap->Width(), 10);
  ASSERT_EQ(f->BitMap->Height(), 20);
  // With W = 20, dest(3, 0) reads src(20 - 1 - 0, 3) = (19, 3): the right column becomes the top
  // row.
  EXPECT_EQ(pixel(f->BitMap.get(), 3, 0), couleur(19, 3));  // dest(x', y') = src(W - 1 - y', x')
  EXPECT_EQ(f->rect.left, kCadre.left);
  // The frame exchanges its sides with the picture, 300 x 150 becoming 150 x 300, so that the
  // pixels keep their proportions.
  EXPECT_EQ(f->rect.right - f->rect.left, kCadre.bottom - kCadre.top);
  EXPECT_FALSE(f->nom_de_l_image.empty());  // a new temporary file
  f->bitmap_rotate_right(nullptr);
  EXPECT_EQ(pixels(f->BitMap.get()), avant);
  EXPECT_EQ(f->rect.right, kCadre.right);
  EXPECT_EQ(f->rect.bottom, kCadre.bottom);
  f->bitmap_rotate_180(nullptr);
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 0), couleur(19, 9));
  f->bitmap_rotate_180(nullptr);
  EXPECT_EQ(pixels(f->BitMap.get()), avant);
  EXPECT_EQ(f->rect.right, kCadre.right);
}

TEST_F(FormeBitmap, CropReadsWhiteOutsideTheImage) {
  auto f = forme(kCadre, image(20, 10));
  std::int32_t w = 0, h = 0;
  double sx = 0, sy = 0;
  // From pixel (15, 5), 10 x 8 pixels: the right and bottom parts lie outside.
  const TRect coupe{kCadre.left + 15 * 15, kCadre.top + 5 * 15, kCadre.left + 25 * 15, kCadre.top + 13 * 15};
  f->Obtenir_taille_limage_resultante(f->rect, coupe, w, h, sx, sy);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 8);
  // 300 units of frame over 20 pixels make 15 units to a pixel; the crop, 150 x 120 units, is
  // therefore 10 x 8 pixels.
  EXPECT_DOUBLE_EQ(sx, 15.0);
  f->recadrage_avec_ce_rectangle(coupe, f->rect, coupe);
  ASSERT_EQ(f->BitMap->Width(), 10);
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 0), couleur(15, 5));
  // Source columns 15 to 19 and rows 5 to 9 exist, so they fill 0 to 4 in both directions; from
  // index 5 on there is nothing to read and the result is white.
  EXPECT_EQ(pixel(f->BitMap.get(), 4, 4), couleur(19, 9));
  EXPECT_EQ(pixel(f->BitMap.get(), 5, 0), RGB(255, 255, 255));
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 5), RGB(255, 255, 255));
  EXPECT_EQ(f->rect.left, coupe.left);
  EXPECT_FALSE(f->nom_de_l_image.empty());
}

TEST_F(FormeBitmap, ShapeRotationStartsFromTheKeptOriginal) {
  platform::set_processor_count_for_tests(3);
  auto f = forme(kCadre, image(40, 30));
  const auto original = pixels(f->BitMap.get());
  ASSERT_TRUE(f->do_rotation(0, 0, 0.0, false, false));
  EXPECT_EQ(pixels(f->BitMap.get()), original);  // angle 0 is exact
  EXPECT_EQ(f->rect.right, kCadre.right);
  // The angle counts from the kept original and does not add up: 30 then 40 degrees must equal 40
  // alone, not 70. Turning the turned picture again would also resample it twice and blur it.
  f->do_rotation(0, 0, 30 * std::numbers::pi / 180, false, false);
  f->do_rotation(0, 0, 40 * std::numbers::pi / 180, false, false);
  auto g = forme(kCadre, image(40, 30));
  g->do_rotation(0, 0, 40 * std::numbers::pi / 180, false, false);
  EXPECT_EQ(pixels(f->BitMap.get()), pixels(g->BitMap.get()));
  EXPECT_EQ(f->rect.left, g->rect.left);
  EXPECT_EQ(f->rect.bottom, g->rect.bottom);
  // The kept original must survive the turns untouched, since the next one starts from it.
  EXPECT_EQ(pixels(f->Avant_rotation.get()), original);
  // The frame grows to the turned frame's bounding box.
  EXPECT_GT(f->rect.right - f->rect.left, kCadre.right - kCadre.left);
}

// The switches of one full rotation. The tests fill them by position, and their order is not that
// of do_rotation's arguments: seven bools in a row mean that a swap still compiles.
struct Options {
  bool nouvelle, lisser, moyenne, arc, gris, lumiere, ombrage;
  std::int32_t periode;
};

// The full rotation of a 37 x 23 picture by 30 degrees.
std::unique_ptr<Tforme_TBitMap> tourner(const Options& o, bool monocoeur, int coeurs, std::int32_t* utilises = nullptr) {
  // A true monocoeur keeps the work on one band whatever coeurs says; both settings stay in force
  // after the return, until the next call or TearDown.
  trec_pref.bool_check_utilisation_monocoeur = monocoeur ? -1 : 0;
  platform::set_processor_count_for_tests(coeurs);
  auto f = forme(kCadre, image(37, 23));
  std::int32_t n = 0;
  // The last four numbers are the window of offsets around the nearest sample, here one pixel on
  // each side, which the averaging option reads. n receives the number of bands.
  f->do_rotation(nullptr, 30 * std::numbers::pi / 180, RGB(10, 200, 30), o.nouvelle, true, o.arc, o.gris, o.lumiere, o.periode,
                 o.lisser, o.moyenne, false, o.ombrage, n, -1, -1, 1, 1);
  if (utilises) *utilises = n;
  return f;
}

TEST_F(FormeBitmap, FullRotationGivesTheSamePixelsOnOneBandAndOnAll) {
  // The first case keeps the picture's size; the others let it grow and add at most one option, so
  // a difference points to that option.
  const Options cas[] = {
      {false, false, false, false, false, false, false, 0}, {true, false, false, false, false, false, false, 0},
      {true, true, false, false, false, false, false, 0},   {true, false, true, false, false, false, false, 0},
      {true, false, false, true, false, false, false, 7},   {true, false, false, false, true, false, false, 0},
      {true, false, false, false, false, true, false, 5},   {true, false, false, false, false, false, true, 0},
  };
  for (const Options& o : cas) {
    std::int32_t un = 0, tous = 0;
    const auto a = tourner(o, true, 4, &un);
    const auto b = tourner(o, false, 4, &tous);
    const auto c = tourner(o, false, 3);
    // These two counts prove that the comparison below is between different divisions of the work,
    // and not between two runs on one band.
    EXPECT_EQ(un, 1);
    EXPECT_EQ(tous, 4);
    EXPECT_EQ(pixels(a->BitMap.get()), pixels(b->BitMap.get()));
    EXPECT_EQ(pixels(a->BitMap.get()), pixels(c->BitMap.get()));
  }
}

TEST_F(FormeBitmap, FullRotationSizesAndTreatmentWords) {
  const Options simple{false, false, false, false, false, false, false, 0};
  auto f = tourner(simple, false, 2);
  EXPECT_EQ(f->BitMap->Width(), 37);  // without growth the corners are cut
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 0), RGB(10, 200, 30));
  // Unlike the quarter turns and the crop, this rotation leaves the name empty.
  EXPECT_TRUE(f->nom_de_l_image.empty());
  ASSERT_EQ(f->propriete_exif->Count(), 2);
  EXPECT_EQ(f->propriete_exif->Strings(0), "Traitement pour cette photographie");
  // The angle is passed in radians and recorded in degrees; only the first 23 characters are
  // compared, so decimals after 30 do not matter.
  EXPECT_EQ(f->propriete_exif->Strings(1).substr(0, 23), "Rotation angulaire = 30");
  // A square turned by 45 degrees grows to about 1.41 times its side.
  platform::set_processor_count_for_tests(2);
  auto carre = forme(kCadre, image(40, 40));
  std::int32_t n = 0;
  carre->do_rotation(nullptr, std::numbers::pi / 4, 0, true, false, false, false, false, 0, false, false, false, false, n, 0, 0, 0,
                     0);
  // 40 x 1.414 is about 56.6; the margin of 2 allows for rounding to whole pixels.
  EXPECT_NEAR(carre->BitMap->Width(), 40 * std::sqrt(2.0), 2);
  // The centre pixel of a turn by 0 stays where it was; a window of offsets
  // (0, 0, 0, 0) is the nearest sample.
  auto a = forme(kCadre, image(31, 21)), b = forme(kCadre, image(31, 21));
  a->do_rotation(nullptr, 0.2, 0, false, false, false, false, false, 0, false, true, false, false, n, 0, 0, 0, 0);
  b->do_rotation(nullptr, 0.2, 0, false, false, false, false, false, 0, false, false, false, false, n, 0, 0, 0, 0);
  EXPECT_EQ(pixels(a->BitMap.get()), pixels(b->BitMap.get()));
  auto zero = forme(kCadre, image(31, 21));
  zero->do_rotation(nullptr, 0, 0, false, false, false, false, false, 0, false, false, false, false, n, 0, 0, 0, 0);
  EXPECT_EQ(pixels(zero->BitMap.get()), pixels(image(31, 21).get()));
}

TEST_F(FormeBitmap, OutsideColoursAndHueTurn) {
  // The choices are globals, so the test clears them first and then turns on one at a time. With
  // none set, the colour passed in comes back unchanged.
  fond_arc_en_ciel = fond_gris = fond_lumiere = false;
  EXPECT_EQ(Obtenir_la_couleur_hors_image(1.0, 10, RGB(1, 2, 3)), RGB(1, 2, 3));
  fond_gris = true;
  periode_du_fond = 0;
  EXPECT_EQ(Obtenir_la_couleur_hors_image(std::numbers::pi / 2, 10, 0), RGB(128, 128, 128));
  fond_gris = false;
  fond_arc_en_ciel = true;
  EXPECT_EQ(Obtenir_la_couleur_hors_image(0, 10, 0), Get_HLS_RGB(0, 0.5, 1));
  fond_arc_en_ciel = false;
  // A hue of 60 turned by minus 120 becomes 300.
  const COLORREF jaune = Get_HLS_RGB(60, 0.5, 1);
  double h = 0, l = 0, s = 0;
  // 60 - 120 = -60, which must wrap round to 300. The margin of 1 allows for the hue passing
  // through 8-bit colour components.
  tcolorref_to_hls(tourner_la_teinte(jaune, false, true), h, l, s);
  EXPECT_NEAR(h, 300, 1);
  tcolorref_to_hls(tourner_la_teinte(jaune, false, false), h, l, s);
  // With the last flag false the same yellow goes to the opposite hue, 60 + 180 = 240.
  EXPECT_NEAR(h, 240, 1);
}

}  // namespace
