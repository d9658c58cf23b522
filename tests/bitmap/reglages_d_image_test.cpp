// The pixel work of the image adjustment dialogs: tone rows, hue /
// lightness / saturation, the threshold, bands, the inlay, and the angle and
// size arithmetic of the rotation and margin dialogs. Each worker gives the
// same pixels inline and on any number of bands.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bitmap/forme_bitmap_effets.h"  // Trec_transfert_rectangle
#include "bitmap/reglages_d_image.h"
#include "foundation/hls_rvb.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "forme_bitmap_fixture.h"
#include "model/tforme_dessin.h"

namespace {

using namespace bitmap_test;

class ReglagesDImage : public FormeBitmap {
 protected:
  void TearDown() override {
    // Several tests and avec_coeurs leave their last band count in this global; the reset keeps it
    // from reaching other tests.
    nombre_de_coeur_impose = 0;
    FormeBitmap::TearDown();
  }
};

// Lightness alone, on a scale from 0 to 1, for checks where exact channel values would depend on
// rounding.
double lumiere(COLORREF c) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  return l;
}

// Colours that survive the colour model's round trip exactly.
COLORREF couleur_stable(int x, int y) {
  static const COLORREF k[] = {0, 0xFFFFFF, RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                               RGB(255, 255, 0), RGB(64, 64, 64)};
  // Row 0 runs through the eight colours for x from 0 to 7, which the loops below rely on. Each
  // further row is shifted by three.
  return k[(x + 3 * y) % 8];
}

// Runs a worker on the given number of bands and returns the target's pixels. Both pictures are
// made anew each time, so runs can be compared. The target starts as a full picture because the
// inlay draws on it and ignores the source. Neither 23 nor 7 divides evenly by 2, 3 or 8, so bands
// cannot all be of one size.
std::vector<COLORREF> avec_coeurs(int coeurs, const std::function<void(TBitmap&, const TBitmap&)>& faire) {
  nombre_de_coeur_impose = coeurs;
  auto source = image(23, 7);
  auto cible = image(23, 7);
  faire(*cible, *source);
  return pixels(cible.get());
}

// ---- tone rows ----------------------------------------------------------------------------

TEST_F(ReglagesDImage, AToneRowFillsHolesAndTakesTheLaterNodeOnOneX) {
  // One entry more than the 256 levels; the checks here read indexes 0 to 255 only.
  std::int32_t r[257];
  // Points at x 0, 100 and 255 of a box 255 wide: entries between are holes.
  Construire_une_rangee_de_tons({{0, 0}, {100, 100}, {255, 255}}, 255, r);
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[100], 100);
  EXPECT_EQ(r[255], 255);
  EXPECT_NEAR(r[50], 50, 1) << "a hole mid-range is interpolated";
  EXPECT_NEAR(r[200], 200, 1);
  // Two points on one x: the later one gives the entry.
  Construire_une_rangee_de_tons({{0, 0}, {128, 10}, {128, 200}, {255, 255}}, 255, r);
  EXPECT_EQ(r[128], 200);
  // Every point on x = 0 or at one height: no division by zero, values in range.
  Construire_une_rangee_de_tons({{0, 40}, {0, 80}}, 255, r);
  for (int i = 0; i < 256; ++i) EXPECT_TRUE(r[i] >= 0 && r[i] <= 255) << i;
  Construire_une_rangee_de_tons({{0, 100}, {255, 100}}, 200, r);
  // Height 100 in a box of 200 is half the scale, hence 128 and not 100.
  EXPECT_EQ(r[0], 128) << "a flat curve scales by the box height";
}

TEST_F(ReglagesDImage, TheIdentityTableLeavesThePictureByteIdentical) {
  std::int32_t tons[3][257];
  // The extra entry, i = 256, is held at 255 so that the table never leaves the channel range.
  for (auto& rangee : tons)
    for (int i = 0; i < 257; ++i) rangee[i] = std::min(i, 255);
  for (int coeurs : {1, 8}) {
    nombre_de_coeur_impose = coeurs;
    auto source = image(31, 9);
    // Deliberately of another size: the worker must give the target the 31 by 9 pixels of the
    // source.
    auto cible = image(2, 2);
    Appliquer_les_tons(*cible, *source, tons);
    EXPECT_EQ(pixels(cible.get()), pixels(source.get())) << coeurs;
  }
}

TEST_F(ReglagesDImage, EveryWorkerGivesTheSamePixelsInlineAndOnBands) {
  std::int32_t tons[3][257];
  // A falling table, shifted by 40 for each channel and wrapped to 0..255: for c = 1 and i = 0,
  // 295 & 255 is 39. As the channels differ, a mix-up between them would change the result.
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 257; ++i) tons[c][i] = (255 - i + 40 * c) & 255;
  struct Cas {
    const char* nom;
    std::function<void(TBitmap&, const TBitmap&)> faire;
  };
  const Cas cas[] = {
      {"tones", [&](TBitmap& c, const TBitmap& s) { Appliquer_les_tons(c, s, tons); }},
      {"hue", [](TBitmap& c, const TBitmap& s) { Appliquer_le_chrome(c, s, TEffet_chrome::teinte, 77); }},
      {"lightness", [](TBitmap& c, const TBitmap& s) { Appliquer_le_chrome(c, s, TEffet_chrome::lumiere, 1500); }},
      {"saturation", [](TBitmap& c, const TBitmap& s) { Appliquer_le_chrome(c, s, TEffet_chrome::saturation, 300); }},
      {"inlay", [](TBitmap& c, const TBitmap&) {
         // The shape is made anew for each run, so no state passes from one band count to the
         // next. calcul() comes before the shape is used.
         std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_rectangle(200, 100, 600, 500));
         f->calcul();
         // The rectangle is in the units of the 1000 by 700 box, not in pixels. The flags ask for
         // Not without Xor.
         Incruster_une_forme(c, TRect{0, 0, 1000, 700}, *f, 8, false, true, 0xFF0000, 0x00FF00, nullptr);
       }},
  };
  for (const Cas& k : cas) {
    // The run on one band is the reference for 2, 3 and 8 bands.
    const auto un = avec_coeurs(1, k.faire);
    for (int n : {2, 3, 8}) EXPECT_EQ(avec_coeurs(n, k.faire), un) << k.nom << " on " << n << " bands";
  }
}

// ---- hue, lightness, saturation ----------------------------------------------------------------

TEST_F(ReglagesDImage, TheStripsKeepTheirMeaning) {
  struct Cas {
    const char* nom;
    COLORREF avant;
    TEffet_chrome quoi;
    std::int32_t v;
    COLORREF apres;
  };
  // Lightness and saturation are in thousandths, 1000 being no change, and hue is in degrees.
  // RGB(255, 128, 128) has a lightness of about 0.75; doubled it would be 1.5, so it is held at 1,
  // white. Pure red has lightness 0.5, which without saturation is the grey 128.
  const Cas cas[] = {
      {"lightness 2000 doubles", RGB(64, 64, 64), TEffet_chrome::lumiere, 2000, RGB(128, 128, 128)},
      {"lightness 2000 stops at white", RGB(255, 128, 128), TEffet_chrome::lumiere, 2000, 0xFFFFFF},
      {"lightness 0 is black", RGB(10, 200, 30), TEffet_chrome::lumiere, 0, 0},
      {"saturation 0 is grey", RGB(255, 0, 0), TEffet_chrome::saturation, 0, RGB(128, 128, 128)},
      {"black stays black under a hue", 0, TEffet_chrome::teinte, 120, 0},
      {"black stays black under saturation", 0, TEffet_chrome::saturation, 2000, 0},
      {"hue 120 turns red to green", RGB(255, 0, 0), TEffet_chrome::teinte, 120, RGB(0, 255, 0)},
  };
  for (const Cas& k : cas) EXPECT_EQ(regle_chrome(k.avant, k.quoi, k.v), k.apres) << k.nom;
  for (int x = 0; x < 8; ++x) {
    const COLORREF c = couleur_stable(x, 0);
    // A full turn is the same as none.
    EXPECT_EQ(regle_chrome(c, TEffet_chrome::teinte, 360), regle_chrome(c, TEffet_chrome::teinte, 0)) << x;
    EXPECT_EQ(regle_chrome(c, TEffet_chrome::lumiere, 1000), c) << x;
  }
  // The label wraps too, so 360 reads as 0. Below, 1505 thousandths are 150.5 percent and are
  // shown as 150.
  EXPECT_EQ(Libelle_chrome(TEffet_chrome::teinte, 360), "Divadudidiv 0°");
  EXPECT_EQ(Libelle_chrome(TEffet_chrome::lumiere, 1505), "Lumière 150%");
}

TEST_F(ReglagesDImage, AStripChangeStartsFromTheSourceNotFromTheLastResult) {
  // Colours that survive the conversion exactly are needed here, or the neutral lightness step
  // could itself change a pixel.
  auto source = image(6, 4, couleur_stable);
  auto cible = image(6, 4, couleur_stable);
  Appliquer_le_chrome(*cible, *source, TEffet_chrome::teinte, 90);
  // A value of 1000 changes nothing, so the target must equal the source again; any trace of the
  // hue turned by 90 would mean that the worker had read its own former result.
  Appliquer_le_chrome(*cible, *source, TEffet_chrome::lumiere, 1000);
  EXPECT_EQ(pixels(cible.get()), pixels(source.get())) << "only the lightness change shows";
}

// ---- threshold --------------------------------------------------------------------------------

TEST_F(ReglagesDImage, TheThresholdDefaultsRaiseOnlyTheDarkPixels) {
  // With a threshold of 0.2 one grey lies under it and the other right on it; the one on it must
  // stay as it is.
  const COLORREF sombre = Get_HLS_RGB(0, 0.1, 0), clair = Get_HLS_RGB(0, 0.2, 0);
  // 0.1 * 1.44 = 0.144. The tolerance is about one channel level, 1 / 255. The fourth argument
  // chooses the pixels below the threshold, the fifth caps the lightness.
  EXPECT_NEAR(lumiere(regle_seuil(sombre, 0.2, 1.44, true, true)), 0.144, 0.004);
  EXPECT_EQ(regle_seuil(clair, 0.2, 1.44, true, true), clair);
  // The parity of x alternates between the pixels below and those above the threshold.
  for (int x = 0; x < 8; ++x)
    EXPECT_EQ(regle_seuil(couleur_stable(x, 0), 0.5, 1.0, x % 2 == 0, true), couleur_stable(x, 0)) << "100 % is the identity";
  // Without the cap the lightness passes 1 and every channel is cut at 255.
  EXPECT_EQ(regle_seuil(RGB(200, 200, 200), 0.5, 3.0, false, false), 0xFFFFFF);
  // Threshold 0 below or 100 above touches nothing.
  auto source = image(9, 5);
  auto cible = image(1, 1);
  // The worker takes whole percentages, where the rule above takes fractions. The target starts at
  // 1 by 1 and must take the size of the source.
  Ajuster_selon_un_seuil(*cible, *source, 0, 300, true, true);
  EXPECT_EQ(pixels(cible.get()), pixels(source.get()));
  Ajuster_selon_un_seuil(*cible, *source, 100, 300, false, true);
  EXPECT_EQ(pixels(cible.get()), pixels(source.get()));
}

// ---- bands ---------------------------------------------------------------------------------------

TEST_F(ReglagesDImage, BandsFollowTheirGrid) {
  auto b = image(10, 8, [](int, int) -> COLORREF { return 0xFFFFFF; });
  // A grid of 1 by 1 on this picture gives a single vertical band at column 0 and a single
  // horizontal one at row 0.
  Dessiner_des_bandes(*b, 1, 1, 1, 0, false);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(f.GetPixel(x, y), (x == 0 || y == 0) ? 0u : 0xFFFFFFu) << x << "," << y;
  // Inverted bands drawn twice give the picture back, thickness 1 and 3.
  for (int t : {1, 3}) {
    // 17 and 13 are not multiples of 4 and 3, so the grid does not fall on whole pixels.
    auto p = image(17, 13);
    const auto avant = pixels(p.get());
    Dessiner_des_bandes(*p, 4, 3, t, 0, true);
    // Shows that the first drawing did something; without it, bands that draw nothing would pass
    // the check below.
    EXPECT_NE(pixels(p.get()), avant);
    Dessiner_des_bandes(*p, 4, 3, t, 0, true);
    EXPECT_EQ(pixels(p.get()), avant) << t;
  }
  // Thickness 2 inverts the two columns after the position, once each.
  auto p = image(10, 6, [](int, int) -> COLORREF { return 0; });
  Dessiner_des_bandes(*p, 1, 1, 2, 0, true);
  // f still holds the first picture, so it must be filled again before reading. Row 3 is clear of
  // the horizontal bands and shows the vertical ones alone.
  f.Copy(p.get());
  EXPECT_EQ(f.GetPixel(1, 3), 0xFFFFFFu);
  EXPECT_EQ(f.GetPixel(2, 3), 0xFFFFFFu);
  EXPECT_EQ(f.GetPixel(3, 3), 0u);
  EXPECT_EQ(f.GetPixel(1, 1), 0u) << "vertical and horizontal bands cross: inverted twice";
}

// ---- inlay ---------------------------------------------------------------------------------------

TEST_F(ReglagesDImage, TheInlayXorTwiceGivesThePictureBackAndAnOpenPathStaysOpen) {
  auto p = image(20, 14);
  const auto avant = pixels(p.get());
  // Three sides of a rectangle starting at (100, 100); the fourth is left out, so the path is
  // open.
  std::unique_ptr<Tforme_dessin> f(new Tforme_dessin(100, 100));
  f->Add_segment(TPoint{800, 100});
  f->Add_segment(TPoint{800, 600});
  f->Add_segment(TPoint{100, 600});
  f->calcul();
  // The check for reopening further down means nothing unless the path starts open.
  ASSERT_FALSE(f->is_fermer());
  // Saved because the inlay must hand the shape back with its transparency as it was.
  const auto transparence = f->Get_transparent();
  Incruster_une_forme(*p, TRect{0, 0, 1000, 700}, *f, 0, true, false, 0xFF0000, 0xFFFFFF, nullptr);
  const auto une_fois = pixels(p.get());
  EXPECT_NE(une_fois, avant);
  // In a box of 1000 by 700 drawn on 20 by 14 pixels, the shape covers about columns 2 to 16 and
  // rows 2 to 12, so pixel (0, 0) lies outside.
  EXPECT_EQ(une_fois.front(), avant.front()) << "a corner outside the shape is kept";
  EXPECT_FALSE(f->is_fermer()) << "the path is opened again";
  EXPECT_EQ(f->Get_transparent(), transparence);
  // Xor undoes itself only if the second call covers the same pixels, so this also shows that the
  // first call left the shape unchanged.
  Incruster_une_forme(*p, TRect{0, 0, 1000, 700}, *f, 0, true, false, 0xFF0000, 0xFFFFFF, nullptr);
  EXPECT_EQ(pixels(p.get()), avant);
}

TEST_F(ReglagesDImage, TheInlayRulesColourAsTheyShould) {
  EXPECT_EQ(Couleur_d_incrustation(0, 0x123456, 3, 4, 10, 10, 0xFF0000, 0xFFFFFF, false, false), 0xFF0000u);
  // Rule 0 gives the first colour, here combined with the picture: 0x123456 ^ 0xFF0000 is
  // 0xED3456.
  EXPECT_EQ(Couleur_d_incrustation(0, 0x123456, 3, 4, 10, 10, 0xFF0000, 0xFFFFFF, true, false), 0x123456u ^ 0xFF0000u);
  // Not is for rules 6 to 9 only, and goes before Xor.
  EXPECT_EQ(Couleur_d_incrustation(0, 0x123456, 3, 4, 10, 10, 0xFF0000, 0xFFFFFF, false, true), 0xFF0000u);
  // The plain colour of rule 6 is taken from the function itself, so the next check tests the
  // combination and not the rule's colour. There, the mask removes the high byte that the
  // complement sets.
  const COLORREF c6 = Couleur_d_incrustation(6, 0, 0, 0, 10, 10, 0xFF0000, 0xFFFFFF, false, false);
  EXPECT_EQ(Couleur_d_incrustation(6, 0x0000FF, 0, 0, 10, 10, 0xFF0000, 0xFFFFFF, true, true),
            ((~0x0000FFu) ^ c6) & 0xFFFFFF);
  // A picture one pixel across divides nothing by zero.
  for (int r = 0; r < 10; ++r) (void)Couleur_d_incrustation(r, 0, 0, 0, 1, 1, 0xFF0000, 0xFFFFFF, false, false);
}

// ---- angles and sizes ------------------------------------------------------------------------------

TEST(AnglesDeRotation, StepsAndRemarkableAnglesWrapRound) {
  struct Pas {
    std::int32_t position;
    bool plus, ctrl, shift;
    std::int32_t attendu;
  };
  // The step is 5 alone, 1 with ctrl, 10 with shift and 90 with both. Results wrap into 0..359: 3
  // - 5 gives 358, 300 + 90 gives 30 and 359 + 1 gives 0.
  for (const Pas& p : {Pas{3, false, false, false, 358}, Pas{300, true, true, true, 30}, Pas{359, true, true, false, 0},
                       Pas{5, false, false, true, 355}})
    EXPECT_EQ(Position_par_pas(p.position, p.plus, p.ctrl, p.shift), p.attendu) << p.position;
  struct Remarquable {
    std::int32_t position, n;
    bool ctrl, shift;
    std::int32_t attendu;
  };
  // Ctrl adds the angle to the position, 350 + 30 = 380 or 20; shift subtracts it, 10 - 30 = -20
  // or 340. With both, the result is the angle plus 180, and with neither the angle itself; the
  // former position then plays no part.
  for (const Remarquable& r : {Remarquable{350, 30, true, false, 20}, Remarquable{10, 30, false, true, 340},
                               Remarquable{7, 30, true, true, 210}, Remarquable{123, 45, false, false, 45}})
    EXPECT_EQ(Position_remarquable(r.position, r.n, r.ctrl, r.shift), r.attendu) << r.position << "+" << r.n;
  // The fine angle wraps as well: 359.95 + 0.1 passes 360 and leaves 0.05. The tolerance absorbs
  // the rounding of the doubles.
  EXPECT_NEAR(Angle_fin(359.95, 0.1, true), 0.05, 1e-9);
  EXPECT_NEAR(Angle_fin(0.05, 0.1, false), 359.95, 1e-9);
  // With all flags off the step is the coarsest of the four, 0.1; with all on it is the finest,
  // 0.005.
  EXPECT_DOUBLE_EQ(Pas_fin(false, false, false, false, false), 0.1);
  EXPECT_DOUBLE_EQ(Pas_fin(true, true, false, false, false), 0.05);
  EXPECT_DOUBLE_EQ(Pas_fin(false, true, false, true, false), 0.01);
  EXPECT_DOUBLE_EQ(Pas_fin(true, true, true, true, true), 0.005);
}

TEST(TailleAvecLesBords, PixelsAndPercentOfTheSide) {
  Trec_transfert_rectangle r;
  // In pixels the margins are added as they are: 400 + 10 + 20 = 430 and 300 + 5 + 5 = 310.
  r.gauche = 10, r.droite = 20, r.haut = 5, r.bas = 5;
  std::int32_t w = 0, h = 0;
  Taille_avec_les_bords(400, 300, r, w, h);
  EXPECT_EQ(w, 430);
  EXPECT_EQ(h, 310);
  // Both flags change together. The same margins are now percentages of their own side: 30 % of
  // 400 adds 120 and 10 % of 300 adds 30.
  r.bool_en_pixel = 0, r.bool_en_pourcentage = -1;
  Taille_avec_les_bords(400, 300, r, w, h);
  EXPECT_EQ(w, 520);
  EXPECT_EQ(h, 330);
  // 300 * 200 / 400 = 150. A zero as the last argument must not be divided by, and the result is
  // then 1.
  EXPECT_EQ(Proportion_de(300, 200, 400), 150);
  EXPECT_EQ(Proportion_de(5, 1, 0), 1);
}

}  // namespace
