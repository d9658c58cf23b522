// The new picture's size, frame and border, from the size dialog's record.

#include <gtest/gtest.h>

#include "bitmap/taille_nouvelle_image.h"
#include "forme_bitmap_fixture.h"

namespace {

using namespace bitmap_test;

void cadre_attendu(const TRect& r, TRect a) {
  EXPECT_EQ(r.left, a.left);
  EXPECT_EQ(r.top, a.top);
  EXPECT_EQ(r.right, a.right);
  EXPECT_EQ(r.bottom, a.bottom);
}

TEST(NouvelleImage, SizeAndFrameInPixelsAndMillimetres) {
  TRecord_Tranfert_taille_de_l_image r;
  r.rec_Longeur = 320;
  r.rec_Largeur = 200;
  std::int32_t w = 0, h = 0;
  Taille_de_la_nouvelle_image(r, w, h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 200);
  cadre_attendu(Cadre_de_la_nouvelle_image(r, w, h), TRect{1000, 1000, 6000, 3750});

  r.bool_pixel = 0;
  r.bool_millimetre = -1;
  r.rec_Longeur = 100;
  r.rec_Largeur = 50;
  r.nombre_de_point_par_pouce = 300;
  Taille_de_la_nouvelle_image(r, w, h);
  EXPECT_EQ(w, 1181);
  EXPECT_EQ(h, 589);
  cadre_attendu(Cadre_de_la_nouvelle_image(r, w, h), TRect{1000, 1000, 6669, 3835});
}

TEST_F(FormeBitmap, NewPictureBackgroundAndBorders) {
  TRecord_Tranfert_taille_de_l_image r;
  r.color_fond_bitmap = RGB(10, 20, 30);
  r.color_bordure_bitmap = RGB(200, 0, 0);
  // No border: the background everywhere.
  for (COLORREF c : pixels(Creer_la_nouvelle_image(r, 6, 4).get())) EXPECT_EQ(c, RGB(10, 20, 30));
  // A plain frame 2 pixels thick.
  r.bool_afficher_la_bordure = -1;
  r.edit_taille_de_la_bordure = 2;
  {
    auto b = Creer_la_nouvelle_image(r, 8, 6);
    TFastBitmap2 f;
    f.Copy(b.get());
    EXPECT_EQ(f.GetPixel(1, 3), RGB(200, 0, 0));
    EXPECT_EQ(f.GetPixel(6, 4), RGB(200, 0, 0));
    EXPECT_EQ(f.GetPixel(2, 2), RGB(10, 20, 30));
    EXPECT_EQ(f.GetPixel(5, 3), RGB(10, 20, 30));
  }
  // Drops of thickness 1: t div 2 = 0, only row 0 away from the drop centres
  // (every pixel is a centre at t = 1): nothing painted.
  r.bool_en_forme_goute_inverser = -1;
  r.edit_taille_de_la_bordure = 1;
  for (COLORREF c : pixels(Creer_la_nouvelle_image(r, 6, 4).get())) EXPECT_EQ(c, RGB(10, 20, 30));
  // Drops of thickness 4: the corners between two drops are painted, the
  // drop centres' columns are not.
  r.edit_taille_de_la_bordure = 4;
  {
    auto b = Creer_la_nouvelle_image(r, 16, 16);
    TFastBitmap2 f;
    f.Copy(b.get());
    EXPECT_EQ(f.GetPixel(2, 0), RGB(200, 0, 0));   // (2, 0) is 2.83 from (4, 2)... farther than 2
    EXPECT_EQ(f.GetPixel(4, 0), RGB(10, 20, 30));  // straight above a centre: 2, not more
  }
}

}  // namespace
