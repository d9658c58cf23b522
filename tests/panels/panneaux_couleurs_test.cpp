// The colour panels' rules: the 160-colour list, the divadudidiv field and
// strip, the rainbow field, the read-outs, the named-colour orders and the
// saturation slider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/hls_rvb.h"
#include "foundation/u_fast_bitmap.h"
#include "framework/lec_color.h"
#include "panels/panneaux_couleurs.h"
#include "panels/window_divadudidiv.h"
#include "panels/wpanel_arc_en_ciel.h"
#include "panels/wpanel_16_millions.h"
#include "panels/wpanel_couleurs_nommees.h"
#include "panels/wpanel_divadudidiv.h"
#include "platform/gdi/gdi.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

// Gives the colour as decimal text in red, green, blue order, so a failed comparison prints
// "255,63,38" instead of a COLORREF number, whose low byte is red.
std::string rgb(COLORREF c) {
  return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

// The expected values fit a hue of e * 360 / 159 and a lightness of 0.2 + 0.125 * (e % 10). Row 80
// therefore has hue 181.1° and gives 0,100,102 instead of an even cyan, and row 159 closes the
// circle at 360°. Steps 0 to 2 have lightness 0.2, 0.325 and 0.45, which is why the text colour
// changes at step 3 (0.575).
TEST(ListeDe160Couleurs, RowsRunOnceRoundTheHueWithTenLightnessSteps) {
  const struct {
    std::int32_t e;
    const char* attendu;
  } cas[] = {{0, "102,0,0"},     {3, "255,63,38"},   {6, "255,235,229"}, {7, "255,27,37"},  {8, "255,70,101"},
             {9, "255,108,165"}, {10, "102,38,0"},   {79, "165,255,2"},  {80, "0,100,102"}, {159, "255,165,165"}};
  for (const auto& k : cas) EXPECT_EQ(rgb(Couleur_de_la_ligne_160(k.e)), k.attendu) << "row " << k.e;
  // White text on the three darkest steps of each ten, black on the others.
  for (std::int32_t e = 0; e < 20; ++e) EXPECT_EQ(Luminosite_de_la_ligne_160(e) < 0.5, e % 10 <= 2) << e;
}

// The arguments are the pointer's y, the scroll offset in pixels and the row height. The results
// fit floor((y - 2 + scroll) / height).
TEST(ListeDe160Couleurs, HitRowsSitTwoPixelsBelowThePaintedRows) {
  EXPECT_EQ(Ligne_160_sous_le_point(0, 0, 20), -1);
  // One pixel above the first hit row gives -1 / 20, which must not be truncated to row 0.
  EXPECT_EQ(Ligne_160_sous_le_point(1, 0, 20), -1);
  EXPECT_EQ(Ligne_160_sous_le_point(2, 0, 20), 0);
  EXPECT_EQ(Ligne_160_sous_le_point(22, 0, 20), 1);
  // With the list scrolled by 40, (21 - 2 + 40) / 20 = 2.95 gives row 2; without the two-pixel
  // shift it would be row 3.
  EXPECT_EQ(Ligne_160_sous_le_point(21, 40, 20), 2);
  EXPECT_EQ(Ligne_160_sous_le_point(160 * 20 + 2, 0, 20), -1);  // below the last row
  EXPECT_EQ(Ligne_160_sous_le_point(50, 0, 0), -1);             // before the first paint
}

TEST(ChampDivadudidiv, PixelsHaveTheHueOfTheirRowAndTheLightnessOfTheirColumn) {
  // These sizes make the divisions exact: column 110 of 0 to 220 is lightness 0.5, and row j of 0
  // to 360 is a hue of j degrees.
  const std::int32_t W = 221, H = 361;
  EXPECT_EQ(rgb(Couleur_du_champ_divadudidiv(110, 0, W, H, 1, 1.0, false)), "255,0,0");
  EXPECT_EQ(rgb(Couleur_du_champ_divadudidiv(110, 120, W, H, 1, 1.0, false)), "0,255,0");
  EXPECT_EQ(rgb(Couleur_du_champ_divadudidiv(110, 360, W, H, 1, 1.0, false)), "255,0,0");
  for (std::int32_t j : {0, 90, 200, 360}) {
    EXPECT_EQ(rgb(Couleur_du_champ_divadudidiv(0, j, W, H, 1, 1.0, false)), "0,0,0") << j;
    EXPECT_EQ(rgb(Couleur_du_champ_divadudidiv(220, j, W, H, 1, 1.0, false)), "255,255,255") << j;
  }
  // Cells of 4: pixels 0 to 2 round to cell 0 (2 / 4 rounds to even), 6 to 8.
  for (std::int32_t i : {0, 1, 2})
    EXPECT_EQ(Couleur_du_champ_divadudidiv(i, 50, W, H, 4, 1.0, false), Couleur_du_champ_divadudidiv(0, 50, W, H, 1, 1.0, false));
  // 6 / 4 = 1.5 rounds to the even cell 2, whose colour is taken at pixel 2 * 4 = 8.
  EXPECT_EQ(Couleur_du_champ_divadudidiv(6, 50, W, H, 4, 1.0, false), Couleur_du_champ_divadudidiv(8, 50, W, H, 1, 1.0, false));
  // Green weighs about five eighths and red about a quarter: 255 * 0.625 = 159.4 and 255 * 0.25 =
  // 63.75, both cut to whole numbers.
  EXPECT_EQ(rgb(Gris_monochrome(RGB(0, 255, 0))), "159,159,159");
  EXPECT_EQ(rgb(Gris_monochrome(RGB(255, 0, 0))), "63,63,63");
  EXPECT_EQ(Couleur_du_champ_divadudidiv(110, 120, W, H, 1, 1.0, true), RGB(159, 159, 159));
}

// The same bitmap goes through two refused sizes and then a usable one. Heights 2 and 0 must leave
// Scan0 null, and the refusals must not prevent the later 30 by 40 field from being filled.
TEST(ChampDivadudidiv, APanelOfNoHeightPaintsNothing) {
  TFastBitmap2 b;
  Calculer_le_champ_divadudidiv(b, 100, 2, 1, 1.0, false);
  EXPECT_EQ(b.Scan0, nullptr);
  Calculer_le_champ_divadudidiv(b, 100, 0, 1, 1.0, false);
  EXPECT_EQ(b.Scan0, nullptr);
  Calculer_le_champ_divadudidiv(b, 30, 40, 1, 1.0, false);
  EXPECT_EQ(b.GetPixel(15, 13), Couleur_du_champ_divadudidiv(15, 13, 30, 40, 1, 1.0, false));
  b.Free();
}

// The painter fills a whole bitmap while the colour rule answers for one pixel, so the two must be
// changed together. The cases cover cells that do not divide the panel evenly, saturation 0 and
// above 1, and the monochrome mode.
TEST(ChampDivadudidiv, ThePaintedFieldIsTheRuleTheClicksRead) {
  const struct {
    std::int32_t W, H, g;
    double s;
    bool mono;
  } cas[] = {{61, 97, 1, 1.0, false}, {61, 97, 4, 0.7, false}, {40, 50, 7, 1.2, true}, {33, 20, 1, 0.0, false}};
  for (const auto& k : cas) {
    TFastBitmap2 b;
    Calculer_le_champ_divadudidiv(b, k.W, k.H, k.g, k.s, k.mono);
    // Mismatches are counted so that a broken painter gives one failure per case instead of one
    // per pixel.
    std::int32_t differents = 0;
    for (std::int32_t j = 0; j < k.H; ++j)
      for (std::int32_t i = 0; i < k.W; ++i)
        differents += b.GetPixel(i, j) != Couleur_du_champ_divadudidiv(i, j, k.W, k.H, k.g, k.s, k.mono);
    EXPECT_EQ(differents, 0) << k.W << "x" << k.H << " g" << k.g;
    b.Free();
  }
  // The conversion taken apart gives Get_HLS_RGB's colours to the bit.
  std::int32_t differents = 0;
  // The hue terms depend on h alone and the lightness terms on l and s alone, so either set can be
  // reused while the other varies. Equality is exact, and the saturation of 1.3 checks that both
  // routes also agree beyond the usual range.
  for (double h = 0; h <= 360; h += 7.3)
    for (double l = 0; l <= 1.0; l += 0.031)
      for (double s : {0.0, 0.45, 1.0, 1.3})
        differents += Couleur_des_termes(Termes_de_teinte(h), Termes_de_lumiere(l, s)) != Get_HLS_RGB(h, l, s);
  EXPECT_EQ(differents, 0);
}

TEST(BandeDivadudidiv, HueAcrossLightnessDownAndTheWheelSteps) {
  // The strip divides by its full width and height, unlike the field, which divides by size minus
  // one: 120 / 360 gives exactly 120° and 25 / 50 gives lightness 0.5.
  EXPECT_EQ(rgb(Couleur_de_la_bande_divadudidiv(120, 25, 360, 50, 1.0)), "0,255,0");
  EXPECT_EQ(rgb(Couleur_de_la_bande_divadudidiv(0, 25, 360, 50, 1.0)), "255,0,0");
  EXPECT_EQ(rgb(Couleur_de_la_bande_divadudidiv(200, 0, 360, 50, 1.0)), "0,0,0");
  double s = 1.0;
  // A wheel delta of 120 moves the saturation by 0.12. Going up from 1.0 stays at the upper limit.
  for (int i = 0; i < 3; ++i) s = Saturation_apres_la_molette(s, 120);
  EXPECT_DOUBLE_EQ(s, 1.0);
  for (int i = 0; i < 3; ++i) s = Saturation_apres_la_molette(s, -120);
  // 1.0 - 3 * 0.12 = 0.64; the tolerance absorbs the rounding of repeated subtraction. Nine more
  // steps would reach -0.44, so the next result is exactly the lower limit, 0.
  EXPECT_NEAR(s, 0.64, 1e-12);
  for (int i = 0; i < 9; ++i) s = Saturation_apres_la_molette(s, -120);
  EXPECT_DOUBLE_EQ(s, 0.0);
  EXPECT_DOUBLE_EQ(Saturation_apres_la_molette(0.5, 0), 0.5);
}

TEST(ArcEnCiel, StripFieldAndSteps) {
  const std::int32_t R = 233, B = 361;
  EXPECT_EQ(rgb(Couleur_de_la_bande_arc_en_ciel(180, B)), "0,255,255");
  // The top row has saturation 0, so red equals green even though the hue is 0. The columns run
  // from lightness 0 at x = 32 to 1 at x = 232.
  for (std::int32_t x : {32, 100, 232})
    EXPECT_EQ(GetRValue(Couleur_du_champ_arc_en_ciel(x, 0, R, B, 0, 1)), GetGValue(Couleur_du_champ_arc_en_ciel(x, 0, R, B, 0, 1)));
  // u = (132 - 32) / 200 = 0.5 is the lightness and 180 / 360 = 0.5 the saturation, which turns
  // pure red into 191,64,64.
  EXPECT_EQ(rgb(Couleur_du_champ_arc_en_ciel(132, 180, R, B, 0, 1)), "191,64,64");
  // At x = 10 the pointer is over the hue strip, so the panel's rule must hand over to the strip's
  // and ignore the field.
  EXPECT_EQ(Couleur_du_panneau_arc_en_ciel(10, 180, R, B, 0, 1), Couleur_de_la_bande_arc_en_ciel(180, B));
  // modulo 10: u = 0.44 gives lightness 0.4, u = 0.46 gives 0.5.
  const std::int32_t R2 = 133;  // R - 33 = 100: u = (x - 32) / 100
  EXPECT_EQ(Couleur_du_champ_arc_en_ciel(76, 100, R2, B, 0, 10), Couleur_du_champ_arc_en_ciel(72, 100, R2, B, 0, 10));
  EXPECT_EQ(Couleur_du_champ_arc_en_ciel(78, 100, R2, B, 0, 10), Couleur_du_champ_arc_en_ciel(82, 100, R2, B, 0, 10));
  EXPECT_NE(Couleur_du_champ_arc_en_ciel(76, 100, R2, B, 0, 10), Couleur_du_champ_arc_en_ciel(78, 100, R2, B, 0, 10));
  EXPECT_EQ(Texte_arc_en_ciel(RGB(0, 255, 0)), "120° 50% 100%");
}

TEST(ArcEnCiel, ThePaintedFieldIsTheRuleTheClicksRead) {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  // The bitmap is made from the screen DC because a new memory DC holds a one-pixel monochrome
  // bitmap, and a bitmap compatible with that would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(ecran, 90, 200);
  HGDIOBJ ancien = SelectObject(dc, bitmap);
  for (std::int32_t modulo : {1, 10}) {
    // The pointer in a corner keeps the read-out and the marks off the samples.
    Peindre_l_arc_en_ciel(dc, 90, 200, 200.0, modulo, POINT{89, 199});
    std::int32_t differents = 0;
    // Sampling starts at y = 50 and stops short of the bottom and right edges, away from the
    // overlays. x starts at 0, so the strip is compared as well as the field.
    for (std::int32_t y = 50; y < 195; y += 3)
      for (std::int32_t x = 0; x < 89; x += 2) differents += GetPixel(dc, x, y) != Couleur_du_panneau_arc_en_ciel(x, y, 90, 200, 200.0, modulo);
    EXPECT_EQ(differents, 0) << modulo;
  }
  // The old bitmap goes back first, since a bitmap still selected into a DC must not be deleted.
  SelectObject(dc, ancien);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, ecran);
}

TEST(LecturesDivadudidiv, TextsOfTheColourUnderThePointer) {
  EXPECT_EQ(Texte_rgb(RGB(115, 0, 200)), "rgb(115,0,200)");
  // 115 is 73 and 200 is C8 in hexadecimal; the text runs red, green, blue, the reverse of a
  // COLORREF's numeric digits.
  EXPECT_EQ(Texte_hexadecimal(RGB(115, 0, 200)), "#7300C8");
  EXPECT_EQ(Texte_teinte_lum_sat(RGB(0, 255, 0)), "Teinte=120° Lum=50% Sat=100%");
  // A grey has no cyan, magenta or yellow.
  EXPECT_EQ(Texte_cyan_magenta(RGB(128, 128, 128)), "Cyan=0.0% Magenta=0.0%");
  // The first 15 characters end just after "Noir", so the black percentage of the grey is left
  // unchecked.
  EXPECT_EQ(Texte_jaune_noir(RGB(128, 128, 128)).substr(0, 15), "Jaune=0.0% Noir");
  EXPECT_EQ(Texte_jaune_noir(RGB(255, 255, 0)), "Jaune=100.0% Noir=0.0%");
}

TEST(GlisseurDeSaturation, DragWithCtrlSnapsToFivePercent) {
  // With Ctrl, 0.523 is 10.46 steps of 0.05 and rounds to 10, while 0.526 is 10.52 steps and
  // rounds to 11.
  EXPECT_DOUBLE_EQ(Saturation_du_glisseur(523, 1000, true), 0.5);
  EXPECT_DOUBLE_EQ(Saturation_du_glisseur(526, 1000, true), 0.55);
  EXPECT_DOUBLE_EQ(Saturation_du_glisseur(526, 1000, false), 0.526);
  EXPECT_DOUBLE_EQ(Saturation_du_glisseur(-20, 1000, false), 0.0);
  EXPECT_DOUBLE_EQ(Saturation_du_glisseur(1200, 1000, false), 1.0);
  EXPECT_EQ(Texte_du_glisseur(1.0), "100");
  EXPECT_EQ(Texte_du_glisseur(1.2), "120%");
  EXPECT_EQ(Texte_du_glisseur(0.5), "50%");
}

// Copies the names in the list's present order, so a whole sort can be compared in one
// expectation.
std::vector<std::string> noms(const T_Col_Named& l) {
  std::vector<std::string> r;
  for (int i = 0; i < l.Count(); ++i) r.push_back(l.at(i)->name);
  return r;
}

TEST(CouleursNommees, TheFourOrders) {
  T_Col_Named l;
  l.Add(new T_color_name("Vert", RGB(0, 255, 0)));
  l.Add(new T_color_name("Rouge sombre", RGB(128, 0, 0)));
  l.Add(new T_color_name("Bleu", RGB(0, 0, 255)));
  l.Add(new T_color_name("Gris", RGB(128, 128, 128)));
  l.Add(new T_color_name("Rose pâle", RGB(255, 200, 200)));
  using V = std::vector<std::string>;
  Trier_les_couleurs_nommees(l, 0);
  EXPECT_EQ(noms(l), (V{"Bleu", "Gris", "Rose pâle", "Rouge sombre", "Vert"}));
  // Hue, then lightness: the grey (hue 0) before the dark red of the same hue.
  Trier_les_couleurs_nommees(l, 1);
  // The three colours of hue 0 follow by rising lightness, 0.25, 0.50 and 0.89; green (120°) and
  // blue (240°) come after them.
  EXPECT_EQ(noms(l), (V{"Rouge sombre", "Gris", "Rose pâle", "Vert", "Bleu"}));
  Trier_les_couleurs_nommees(l, 2);
  // Order 2 is the exact reverse of order 1, in lightness as well as in hue.
  EXPECT_EQ(noms(l), (V{"Bleu", "Vert", "Rose pâle", "Gris", "Rouge sombre"}));
  Trier_les_couleurs_nommees(l, 3);
  // Order 3 fits rising lightness. Green and blue tie at 0.5, so just the two ends are checked.
  EXPECT_EQ(noms(l).front(), "Rouge sombre");
  EXPECT_EQ(noms(l).back(), "Rose pâle");
  Trier_les_couleurs_nommees(l, 4);
  // The grey has saturation 0 and the other four have 1, so the first place alone is certain.
  EXPECT_EQ(noms(l).front(), "Gris");
}

// Left and top edges belong to a button, right and bottom edges do not: x = 43 and y = 27 still
// hit, x = 44 and y = 28 miss.
TEST(CouleursNommees, SortBarButtons) {
  EXPECT_EQ(Bouton_de_tri(4, 4), 0);
  EXPECT_EQ(Bouton_de_tri(43, 27), 0);
  EXPECT_EQ(Bouton_de_tri(44, 10), -1);  // the right edge belongs to no button
  EXPECT_EQ(Bouton_de_tri(48, 10), 1);
  EXPECT_EQ(Bouton_de_tri(120, 10), 2);
  EXPECT_EQ(Bouton_de_tri(211, 27), 3);
  EXPECT_EQ(Bouton_de_tri(211, 28), -1);
  EXPECT_EQ(Bouton_de_tri(2, 10), -1);
}

TEST(CouleursNommees, TheNearestNameComesFromTheProgramFile) {
  T_Col_Named l;
  ASSERT_TRUE(l.Lecture_fichier_couleur(std::string(ZIZIRE_SOURCE_DIR) + "/resources/ansicoul.txt"));
  // Stops here on a nearly empty list, which would let the loop below pass after checking almost
  // nothing.
  ASSERT_GT(l.Count(), 10);
  // Each named colour is its own nearest name.
  for (int i = 0; i < l.Count(); i += 37) {
    // Reset on every turn so that a search which sets nothing is caught by the null check instead
    // of passing on the previous entry.
    T_color_name* e = nullptr;
    l.Recherche_couleur_plus_proche(l.at(i)->color, e);
    ASSERT_NE(e, nullptr);
    // Colours are compared, not names, because two names may share one colour.
    EXPECT_EQ(e->color, l.at(i)->color);
  }
  // A failed read must leave the list empty, and a search in an empty list must return an empty
  // name.
  T_Col_Named vide;
  EXPECT_FALSE(vide.Lecture_fichier_couleur("/nonexistent/ansicoul.txt"));
  EXPECT_EQ(vide.Count(), 0);
  EXPECT_EQ(vide.Recherche_couleur_plus_proche(RGB(1, 2, 3)), "");
}

}  // namespace
