// The bitmap shape's mirrors, wave, shifts, projection and borders.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"
#include "forme_bitmap_fixture.h"
#include "foundation/wutil_files.h"  // file_existe
#include "model/matriciel.h"
#include "model/tool_defaults.h"

namespace {

using namespace bitmap_test;

// Applies each effect to a small patterned picture and checks the pixels, the frame and the
// recorded treatment words it leaves. Expected colours come from couleur, which depends on
// position, so a pixel's colour tells where it came from. The mirror and wave tests first make a
// reference with the single-core preference at -1, then set it to 0 and compare under several
// processor counts. The matrix test is driven by globals that it must put back itself, because the
// fixture restores only the preference, the processor count and the window manager.
constexpr TRect kCadre{0, 0, 1500, 750};
constexpr COLORREF kBlanc = 0xFFFFFF;

// Attaches a new TFastBitmap2 at each read, and callers pass BitMap.get() afresh, because an
// effect may have changed the bitmap's size or replaced it.
COLORREF un_pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

TEST_F(FormeBitmap, MirrorsExchangeColumnsOrRowsAndRestoreOnAnyBandCount) {
  // Width 3: columns 0 and 2 exchange, column 1 stays.
  auto f = forme(kCadre, image(3, 2));
  f->Symetrie_bitmap(nullptr, 3, 0, true);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(un_pixel(f->BitMap.get(), 0, y), couleur(2, y));
    EXPECT_EQ(un_pixel(f->BitMap.get(), 1, y), couleur(1, y));
    EXPECT_EQ(un_pixel(f->BitMap.get(), 2, y), couleur(0, y));
  }
  // The mirrors put their words at index 0, with no heading before them; the wave, shift and
  // border words checked further down are at index 1.
  EXPECT_EQ(f->propriete_exif->Strings(0), "Image en symétrie vertical");
  auto g = forme(kCadre, image(4, 3));
  g->Symetrie_bitmap(nullptr, 2, 0, false);
  // Kind 2 exchanges rows: with a height of 3, row 0 now holds what was row 2, and the column
  // stays 3.
  EXPECT_EQ(un_pixel(g->BitMap.get(), 3, 0), couleur(3, 2));
  EXPECT_EQ(g->propriete_exif->Strings(0), "Image en symétrie horizontale");
  // The fixture builds the shape with an empty name, so a name here can only come from the mirror.
  EXPECT_FALSE(g->nom_de_l_image.empty());
  // Other kinds change nothing.
  auto h = forme(kCadre, image(4, 3));
  h->Symetrie_bitmap(nullptr, 1, 0, false);
  EXPECT_EQ(pixels(h->BitMap.get()), pixels(image(4, 3).get()));
  // Left-right on bands gives the inline pixels; twice gives the image back.
  for (int w : {1, 2, 3, 13, 1009}) {
    // The reference must be made while the preference is -1, which keeps the work on one band;
    // back at 0, the processor count set below decides the bands.
    trec_pref.bool_check_utilisation_monocoeur = -1;
    auto ref = forme(kCadre, image(w, 3));
    ref->Symetrie_bitmap(nullptr, 3, 0, false);
    trec_pref.bool_check_utilisation_monocoeur = 0;
    // Seven processors for widths 1, 2 and 3 cover the case of fewer columns than processors; 1009
    // columns divide evenly by none of 2, 3 and 7.
    for (int n : {1, 2, 3, 7}) {
      platform::set_processor_count_for_tests(n);
      auto m = forme(kCadre, image(w, 3));
      m->Symetrie_bitmap(nullptr, 3, 0, false);
      EXPECT_EQ(pixels(m->BitMap.get()), pixels(ref->BitMap.get())) << w << " " << n;
      // The picture is already mirrored once, so this call undoes it; the two kind 2 calls then
      // cancel each other, and the original must come back.
      m->Symetrie_bitmap(nullptr, 3, 0, false);
      m->Symetrie_bitmap(nullptr, 2, 0, false);
      m->Symetrie_bitmap(nullptr, 2, 0, false);
      EXPECT_EQ(pixels(m->BitMap.get()), pixels(image(w, 3).get())) << w << " " << n;
    }
  }
}

// Builds the wave settings as the dialog's scroll bars would hold them. Only the horizontal bar
// gets its range here, 0 to 100. The vertical position is centred on 50: 50 is no amplitude, and
// values on either side of it move pixels. The switches are LongBool, hence -1 for true.
trec_sinus vague(int frequence, int amplitude, bool pisur2, bool lignes, bool absolue, bool zero) {
  trec_sinus r;
  r.scroll_h.LowValue = 0;
  r.scroll_h.HighValue = 100;
  r.scroll_h.Position = frequence;
  r.scroll_v.Position = amplitude;
  r.check_pisur2 = pisur2 ? -1 : 0;
  r.invert_x_y = lignes ? -1 : 0;
  r.check_absolue = absolue ? -1 : 0;
  r.Check_passage_a_zero = zero ? -1 : 0;
  return r;
}

TEST_F(FormeBitmap, WaveGivesTheSamePixelsOnOneBandAndOnAll) {
  // Both values of each switch occur, with vertical positions on both sides of 50 (20 as well as
  // 65 to 80).
  const trec_sinus modes[] = {
      vague(40, 80, false, false, false, false), vague(40, 80, false, true, false, false),
      vague(60, 20, true, false, false, false),  vague(60, 20, true, true, true, false),
      vague(90, 70, false, false, true, true),   vague(90, 70, false, true, true, true),
      vague(30, 65, false, false, true, false),
  };
  for (const trec_sinus& r : modes)
    for (int w : {1, 2, 3, 13, 1009}) {
      const int h = w > 100 ? 3 : 11;
      trec_pref.bool_check_utilisation_monocoeur = -1;
      auto ref = forme(kCadre, image(w, h));
      ref->do_sinusoide_inverse(nullptr, r, true);
      trec_pref.bool_check_utilisation_monocoeur = 0;
      for (int n : {1, 2, 3, 7}) {
        platform::set_processor_count_for_tests(n);
        auto f = forme(kCadre, image(w, h));
        f->do_sinusoide_inverse(nullptr, r, false);
        EXPECT_EQ(pixels(f->BitMap.get()), pixels(ref->BitMap.get())) << w << " " << n;
        // The last argument decides whether the treatment is recorded: false leaves the list
        // empty, while true writes the words read further down.
        EXPECT_EQ(f->propriete_exif->Count(), 0);
      }
    }
  // Amplitude 0 copies the image; the label gives the frequency in degrees.
  auto f = forme(kCadre, image(17, 9));
  f->do_sinusoide_inverse(nullptr, vague(25, 50, false, false, false, false), true);
  EXPECT_EQ(pixels(f->BitMap.get()), pixels(image(17, 9).get()));
  EXPECT_EQ(f->propriete_exif->Strings(1), "Effectuer une sinusoïde de 450°");
  // With the distance switch the middle row (rnd(9 / 2) = 4, halves to even) never moves.
  auto g = forme(kCadre, image(17, 9));
  g->do_sinusoide_inverse(nullptr, vague(60, 95, true, false, false, false), false);
  for (int x = 0; x < 17; ++x) EXPECT_EQ(un_pixel(g->BitMap.get(), x, 4), couleur(x, 4)) << x;
  // Without this check, a wave that did nothing at all would pass the loop above.
  EXPECT_NE(pixels(g->BitMap.get()), pixels(image(17, 9).get()));
}

TEST_F(FormeBitmap, ShiftsAndProjectionMoveThePixels) {
  auto f = forme(kCadre, image(10, 6));
  f->Effet_Bitmap_un_deplacement_horizontal();
  // Row 0 moves right by 5: its left part turns white, its right part is lost.
  EXPECT_EQ(un_pixel(f->BitMap.get(), 4, 0), kBlanc);
  EXPECT_EQ(un_pixel(f->BitMap.get(), 5, 0), couleur(0, 0));
  EXPECT_EQ(un_pixel(f->BitMap.get(), 9, 0), couleur(4, 0));
  EXPECT_EQ(f->propriete_exif->Strings(1), "Déplacement horizontal");
  auto v = forme(kCadre, image(10, 6));
  v->Effet_Bitmap_un_deplacement_vertical();
  // Half the height again: column 0 goes down by 6 / 2 = 3 rows. Unlike the horizontal shift, this
  // one records no words.
  EXPECT_EQ(un_pixel(v->BitMap.get(), 0, 3), couleur(0, 0));
  EXPECT_EQ(v->propriete_exif->Count(), 0);
  auto p = forme(kCadre, image(11, 6));
  p->Effet_bitmap_une_projection_circulaire();
  // The picture grows by half its height, 6 + 3 = 9. The outer columns 0 and 10 go down by those 3
  // rows while the middle column 5 stays at the top, which leaves white below it. The ASSERT keeps
  // the reads at row 8 inside the picture.
  ASSERT_EQ(p->BitMap->Height(), 9);
  EXPECT_EQ(un_pixel(p->BitMap.get(), 0, 3), couleur(0, 0));
  EXPECT_EQ(un_pixel(p->BitMap.get(), 10, 3), couleur(10, 0));
  EXPECT_EQ(un_pixel(p->BitMap.get(), 5, 0), couleur(5, 0));
  EXPECT_EQ(un_pixel(p->BitMap.get(), 5, 8), kBlanc);
  EXPECT_EQ(p->propriete_exif->Strings(1), "Projection circulaire");
  // One column is both edge and middle, so the projection has no width to curve over; it must
  // still give 4 + 2 = 6 rows, and the shift after it must keep that size.
  auto un = forme(kCadre, image(1, 4));
  un->Effet_bitmap_une_projection_circulaire();
  un->Effet_Bitmap_un_deplacement_vertical();
  EXPECT_EQ(un->BitMap->Height(), 6);
}

TEST_F(FormeBitmap, BordersGrowTheImageAndTheShape) {
  EXPECT_TRUE(bordure_en_cours.symetrique && bordure_en_cours.bool_en_pixel &&
              bordure_en_cours.check_conserver_la_taille_de_votre_image && !bordure_en_cours.bool_en_pourcentage);
  Trec_transfert_rectangle r;
  r.gauche = r.droite = 10;
  r.haut = r.bas = 5;
  const COLORREF rouge = RGB(255, 0, 0);
  auto f = forme(TRect{0, 0, 1000, 500}, image(100, 50));
  f->Ajouter_des_bords(nullptr, r, rouge);
  ASSERT_EQ(f->BitMap->Width(), 120);
  ASSERT_EQ(f->BitMap->Height(), 60);
  EXPECT_EQ(un_pixel(f->BitMap.get(), 10, 5), couleur(0, 0));
  EXPECT_EQ(un_pixel(f->BitMap.get(), 109, 54), couleur(99, 49));
  EXPECT_EQ(un_pixel(f->BitMap.get(), 9, 5), rouge);
  EXPECT_EQ(un_pixel(f->BitMap.get(), 119, 59), rouge);
  // The frame has 1000 / 100 = 10 units to a pixel, so 10 pixels of border move its sides by 100
  // and 5 pixels move its top and bottom by 50. The image thus keeps its scale on the page.
  EXPECT_EQ(f->rect.left, -100);
  EXPECT_EQ(f->rect.right, 1100);
  EXPECT_EQ(f->rect.top, -50);
  EXPECT_EQ(f->rect.bottom, 550);
  // rfind from position 0 tests the beginning only; what follows these words is left free.
  EXPECT_EQ(f->propriete_exif->Strings(1).rfind("Ajouter des bords ", 0), 0u);
  // Scaled into the inner rectangle, the shape keeps its frame.
  r.check_conserver_la_taille_de_votre_image = 0;
  auto g = forme(TRect{0, 0, 1000, 500}, image(100, 50));
  g->Ajouter_des_bords(nullptr, r, rouge);
  EXPECT_EQ(g->rect.right, 1000);
  EXPECT_EQ(un_pixel(g->BitMap.get(), 10, 5), couleur(0, 0));
  EXPECT_EQ(un_pixel(g->BitMap.get(), 110, 55), kBlanc);  // the last row and column read outside
  // Percent: 10 % of 100 on each side.
  r.bool_en_pixel = 0;
  r.bool_en_pourcentage = -1;
  r.check_conserver_la_taille_de_votre_image = -1;
  auto p = forme(TRect{0, 0, 1000, 500}, image(100, 50));
  p->Ajouter_des_bords(nullptr, r, rouge);
  EXPECT_EQ(p->BitMap->Width(), 120);
  // 5 % of 50 rows is 2.5, which becomes 2 whole rows on each side: 50 + 4 = 54. The frame is not
  // bound to whole pixels and grows by 5 % of 500, so its top is at -25 and not at -20.
  EXPECT_EQ(p->BitMap->Height(), 54);
  EXPECT_EQ(p->rect.left, -100);
  EXPECT_EQ(p->rect.top, -25);
}

TEST_F(FormeBitmap, MatrixTransformationResamplesTheImage) {
  initialise_la_matrice();
  // The identity spans W - 1 by H - 1 between the corners.
  auto f = forme(kCadre, image(5, 4));
  // A copy made by the matrix command names the source's file: the new
  // pixels need one of their own.
  f->nom_de_l_image = "source.bmp";
  f->Appliquer_ce_calcul_matriciel();
  EXPECT_NE(f->nom_de_l_image, "source.bmp");
  EXPECT_TRUE(file_existe(f->nom_de_l_image)) << f->nom_de_l_image;
  ASSERT_EQ(f->BitMap->Width(), 4);
  ASSERT_EQ(f->BitMap->Height(), 3);
  EXPECT_EQ(un_pixel(f->BitMap.get(), 0, 0), couleur(1, 1));
  EXPECT_EQ(un_pixel(f->BitMap.get(), 3, 2), couleur(4, 3));
  EXPECT_EQ(f->rect.bottom, 1125);  // 1500 * 3 / 4
  // Twice the size: points falling outside take the dialog's colour.
  matrice_courante.m[0][0] = matrice_courante.m[1][1] = 2;
  couleur_de_fond_matricielle = RGB(1, 2, 3);
  auto g = forme(kCadre, image(5, 4));
  g->Appliquer_ce_calcul_matriciel();
  ASSERT_EQ(g->BitMap->Width(), 8);
  // By the rule of the next line, (0, 0) gives (0 - 3, 0 - 2) doubled = (-6, -4), outside the
  // picture.
  EXPECT_EQ(un_pixel(g->BitMap.get(), 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(un_pixel(g->BitMap.get(), 4, 3), couleur(2, 2));  // (4 - 3, 3 - 2) doubled
  // A matrix flattening the image to a line changes nothing.
  matrice_courante.m[1][1] = 0;
  auto h = forme(kCadre, image(5, 4));
  // A known name shows that the refused command neither renames the image nor gives it a new file.
  h->nom_de_l_image = "source.bmp";
  h->Appliquer_ce_calcul_matriciel();
  EXPECT_EQ(pixels(h->BitMap.get()), pixels(image(5, 4).get()));
  EXPECT_EQ(h->nom_de_l_image, "source.bmp");
  EXPECT_EQ(h->rect.bottom, kCadre.bottom);
  // Both globals outlive the test, so later users of the matrix command would otherwise start from
  // the flattening matrix and this colour.
  initialise_la_matrice();
  couleur_de_fond_matricielle = kBlanc;
}

}  // namespace
