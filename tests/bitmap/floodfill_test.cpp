// The tolerance flood fill: the queue's blocks, the tolerance test, the ten
// kinds' values, one band against all bands, and the refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/floodfill.h"
#include "bitmap/forme_bitmap.h"
#include "forme_bitmap_fixture.h"
#include "foundation/hls_rvb.h"
#include "foundation/interpolation.h"
#include "foundation/u_two_trans.h"
#include "foundation/uregedit.h"
#include "framework/occupation.h"
#include "platform/win/modal_loop.h"
#include "support/temp_folder.h"  // TempFolder

namespace {

using namespace bitmap_test;

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);

// 64 x 64: a white disc-free left half and a black right half split by a
// one-pixel grey wall at x = 32 (two regions).
COLORREF deux_regions(int x, int) { return x < 32 ? kBlanc : x == 32 ? RGB(128, 128, 128) : kNoir; }
// 5 x 5 white with a black cross through the centre: four white corners.
COLORREF croix(int x, int y) { return x == 2 || y == 2 ? kNoir : kBlanc; }
COLORREF uni(int, int) { return kBlanc; }

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

class FloodFill : public FormeBitmap {
 protected:
  void SetUp() override {
    FormeBitmap::SetUp();
    RegWritePrivateProfileInt("Zizire N°15", "Couleurs identiques", 0);
    etat_de_la_peinture = TEtat_de_la_peinture{};
    Tmetatable::blocs_au_plus = 0;
  }
  void TearDown() override {
    etat_de_la_peinture = TEtat_de_la_peinture{};
    Tmetatable::blocs_au_plus = 0;
    nombre_de_coeur_impose = 0;
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    FormeBitmap::TearDown();
  }
  // The fill at (x, y) whose start colour is the pixel there.
  std::unique_ptr<TFloodFill> remplir(Tforme_TBitMap& f, int x, int y, TDR_Floodfill kind, COLORREF fill,
                                      COLORREF arrivee, int tolerance, const char* texture = nullptr) {
    const COLORREF depart = pixel(f.BitMap.get(), x, y);
    return std::make_unique<TFloodFill>(nullptr, &f, x, y, kind, depart, fill, arrivee, 0, tolerance, true, texture,
                                        false);
  }
};

TEST(Tmetatable, BlocksOfTenThousandReadBackEveryPoint) {
  Tmetatable q;
  for (int i = 0; i < 25000; ++i) q.Add(std::int16_t(i % 300), std::int16_t(i / 300));
  EXPECT_EQ(q.collection->count(), 3);
  EXPECT_EQ(q.position, 25000);
  for (int i : {0, 9999, 10000, 10001, 19999, 20000, 24999}) {
    EXPECT_EQ(q.At(i).x, i % 300) << i;
    EXPECT_EQ(q.At(i).y, i / 300) << i;
  }
  // Beyond the blocks: (0, 0).
  EXPECT_EQ(q.At(30000).x, 0);
  EXPECT_EQ(q.At(30000).y, 0);
}

TEST(Tmetatable, DroppedBlocksServeTheNextQueueAndNothingPastItsPoints) {
  Tmetatable::Vider_la_reserve();
  {
    Tmetatable q;
    for (int i = 0; i < 25000; ++i) q.Add(std::int16_t(i % 300 + 1), std::int16_t(i / 300 + 1));
  }
  EXPECT_EQ(Tmetatable::Blocs_en_reserve(), 3u);
  {
    // Two blocks from the reserve, still holding the first queue's points.
    Tmetatable q;
    q.Ajouter_une_ligne(5, 14, 7);
    for (int i = 10; i < 15000; ++i) q.Add(std::int16_t(i % 200), std::int16_t(i / 200));
    EXPECT_EQ(Tmetatable::Blocs_en_reserve(), 1u);
    EXPECT_EQ(q.At(0).x, 5);
    EXPECT_EQ(q.At(9).x, 14);
    EXPECT_EQ(q.At(9).y, 7);
    EXPECT_EQ(q.At(14999).x, 14999 % 200);
    for (int i : {15000, 15001, 19999}) {
      EXPECT_EQ(q.At(i).x, 0) << i;
      EXPECT_EQ(q.At(i).y, 0) << i;
    }
  }
  EXPECT_EQ(Tmetatable::Blocs_en_reserve(), 3u);
  Tmetatable::Vider_la_reserve();
  EXPECT_EQ(Tmetatable::Blocs_en_reserve(), 0u);
}

TEST_F(FloodFill, ToleranceZeroTakesOnlyTheSeedColour) {
  // A near-white corner pixel is not the seed's colour.
  auto f = forme({0, 0, 500, 500}, image(5, 5, [](int x, int y) {
                   return x == 0 && y == 1 ? RGB(254, 255, 255) : croix(x, y);
                 }));
  auto e = remplir(*f, 0, 0, TDR_Gradian, kRouge, kRouge, 0);
  ASSERT_TRUE(e->A_une_region());
  // The top-left corner is (0,0), (1,0), (1,1); (0,1) differs by one unit.
  EXPECT_EQ(e->collection_point->position, 3);
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 0), kRouge);
  EXPECT_EQ(pixel(f->BitMap.get(), 1, 1), kRouge);
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 1), RGB(254, 255, 255));
  EXPECT_EQ(pixel(f->BitMap.get(), 3, 3), kBlanc);  // another corner
  EXPECT_EQ(pixel(f->BitMap.get(), 2, 0), kNoir);
}

TEST_F(FloodFill, ChannelSwitchesDecideTheRgbTest) {
  struct Cas {
    const char* nom;
    bool vert;
    int attendu;
  } cas[] = {{"all three channels: one close channel is enough", true, 2}, {"green off: all must be close", false, 1}};
  for (const Cas& c : cas) {
    Tolerance_vert = c.vert;
    // The seed (0, 0) red 100; its neighbour shares red and differs by 200 in green and blue.
    auto f = forme({0, 0, 200, 100}, image(2, 1, [](int x, int) { return x == 0 ? RGB(100, 0, 0) : RGB(100, 200, 200); }));
    auto e = remplir(*f, 0, 0, TDR_Gradian, kBleu, kBleu, 4);  // 4 % is 10 on 0..255
    EXPECT_EQ(e->collection_point->position, c.attendu) << c.nom;
  }
  Tolerance_vert = true;
}

TEST_F(FloodFill, KindsGiveTheirColours) {
  // One-pixel region, kind 2: the fill colour (no distance to blend over).
  {
    auto f = forme({0, 0, 500, 500}, image(5, 5, [](int x, int y) { return x == 4 && y == 4 ? kRouge : kBlanc; }));
    auto e = remplir(*f, 4, 4, TDR_Gradian, kBleu, kNoir, 0);
    EXPECT_EQ(e->collection_point->position, 1);
    EXPECT_EQ(pixel(f->BitMap.get(), 4, 4), kBleu);
  }
  // Kind 3: the hue is the direction from the pixel to the seed.
  {
    auto f = forme({0, 0, 500, 500}, image(5, 5, uni));
    remplir(*f, 2, 2, TDR_Rainbow, kRouge, kNoir, 0);
    EXPECT_EQ(pixel(f->BitMap.get(), 1, 2), Get_HLS_RGB(0, 0.5, 1)) << "left";
    EXPECT_EQ(pixel(f->BitMap.get(), 2, 3), Get_HLS_RGB(90, 0.5, 1)) << "below";
    EXPECT_EQ(pixel(f->BitMap.get(), 3, 2), Get_HLS_RGB(180, 0.5, 1)) << "right";
    EXPECT_EQ(pixel(f->BitMap.get(), 2, 1), Get_HLS_RGB(270, 0.5, 1)) << "above";
  }
  // Kinds 5 and 6: bands across and along; the farthest column or row gets A.
  {
    auto f = forme({0, 0, 500, 500}, image(5, 5, uni));
    remplir(*f, 0, 0, TDR_vertical, kNoir, kBlanc - 0x010101, 0);
    EXPECT_EQ(pixel(f->BitMap.get(), 0, 4), kNoir);
    EXPECT_EQ(pixel(f->BitMap.get(), 4, 0), kBlanc - 0x010101);
    EXPECT_EQ(pixel(f->BitMap.get(), 2, 3), IN_Between_longint_RGB(kNoir, kBlanc - 0x010101, 2, 4));
  }
}

TEST_F(FloodFill, TextureRepeatsWithItsWidthAsPeriod) {
  const test_support::TempFolder dossier("zizire-floodfill");  // a fixed name in /tmp is every run's
  const std::string chemin = dossier / "texture_3x2.bmp";
  auto t = image(3, 2, [](int x, int y) { return RGB(10 + 40 * x, 20 + 90 * y, 7); });
  t->SaveToFile(chemin);
  auto f = forme({0, 0, 1000, 500}, image(10, 5, uni));
  remplir(*f, 0, 0, TDR_Texture, kRouge, kNoir, 0, chemin.c_str());
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_EQ(pixel(f->BitMap.get(), x, y), RGB(10 + 40 * (x % 3), 20 + 90 * (y % 2), 7));
  std::remove(chemin.c_str());
}

TEST_F(FloodFill, UnreadableTextureWritesNothing) {
  auto f = forme({0, 0, 500, 500}, image(5, 5, uni));
  auto e = remplir(*f, 0, 0, TDR_Texture, kRouge, kNoir, 0, "/nonexistent/texture.bmp");
  EXPECT_EQ(e->collection_point->position, 25);
  EXPECT_EQ(pixel(f->BitMap.get(), 3, 3), kBlanc);
}

TEST_F(FloodFill, OpacityKeepsHueAndSaturationAndSetsLightness) {
  const COLORREF p = Get_HLS_RGB(200, 0.4, 0.6);
  const COLORREF F = Get_HLS_RGB(10, 0.5, 1.0);
  double h, l, s, hf, lf, sf;
  tcolorref_to_hls(p, h, l, s);
  tcolorref_to_hls(F, hf, lf, sf);
  struct Cas {
    const char* nom;
    bool opaciter;
    double lumiere;
  } cas[] = {{"Opaciter", true, std::min(1.0, lf * l)}, {"Illuminer", false, std::min(1.0, lf + l)}};
  for (const Cas& c : cas) {
    etat_de_la_peinture.opaciter = c.opaciter;
    auto f = forme({0, 0, 300, 300}, image(3, 3, [](int, int) { return Get_HLS_RGB(200, 0.4, 0.6); }));
    remplir(*f, 1, 1, TDR_Opacity, F, kNoir, 0);
    EXPECT_EQ(pixel(f->BitMap.get(), 2, 2), Get_HLS_RGB(std::round(h), c.lumiere, s)) << c.nom;
  }
}

TEST_F(FloodFill, EveryBandCountGivesTheInlinePixels) {
  const TDR_Floodfill kinds[] = {TDR_Opacity,    TDR_Gradian,     TDR_Rainbow,  TDR_Circulaire,
                                 TDR_vertical,   TDR_Horizontal,  TDR_Inclinaison, TDR_Graphique};
  etat_de_la_peinture.un_graphique = image(7, 5);
  for (TDR_Floodfill k : kinds) {
    std::vector<std::vector<COLORREF>> resultats;
    for (int coeurs : {1, 2, 3, 8}) {
      nombre_de_coeur_impose = coeurs;
      auto f = forme({0, 0, 640, 640}, image(64, 64, deux_regions));
      auto e = std::make_unique<TFloodFill>(nullptr, f.get(), 5, 40, k, kBlanc, RGB(200, 30, 60), RGB(20, 220, 90), 30,
                                            10, true, nullptr, false);
      EXPECT_EQ(e->bandes_du_dernier_rendu, coeurs) << k;
      EXPECT_EQ(e->collection_point->position, 32 * 64) << k;
      resultats.push_back(pixels(f->BitMap.get()));
      // The other region is untouched.
      EXPECT_EQ(pixel(f->BitMap.get(), 40, 10), kNoir);
    }
    for (std::size_t i = 1; i < resultats.size(); ++i) EXPECT_EQ(resultats[i], resultats[0]) << "kind " << k;
  }
}

TEST_F(FloodFill, RegionCoveringTheWholePictureFillsEveryPixel) {
  // 150 x 150 = 22500 points: three blocks, the last partly used, and the
  // region touches every edge.
  nombre_de_coeur_impose = 4;
  auto f = forme({0, 0, 1500, 1500}, image(150, 150, uni));
  auto e = remplir(*f, 149, 0, TDR_Horizontal, kRouge, kBleu, 0);
  EXPECT_EQ(e->collection_point->position, 150 * 150);
  EXPECT_EQ(e->collection_point->collection->count(), 3);
  for (COLORREF c : pixels(f->BitMap.get())) ASSERT_NE(c, kBlanc);
  EXPECT_EQ(pixel(f->BitMap.get(), 3, 149), kBleu);
}

TEST_F(FloodFill, KeptEngineRecoloursItsRegionFromThePictureItIsGiven) {
  auto f = forme({0, 0, 640, 640}, image(64, 64, deux_regions));
  auto original = image(64, 64, deux_regions);
  // The typography button is repainted after each rendering pass.
  int boutons = 0;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.libre = [&] { ++boutons; };
  auto e = std::make_unique<TFloodFill>(nullptr, f.get(), 5, 40, TDR_Gradian, kBlanc, RGB(200, 30, 60),
                                        RGB(20, 220, 90), 0, 0, true, nullptr, false);
  ASSERT_TRUE(e->A_une_region());
  EXPECT_EQ(boutons, 1);
  // The fill wrote into the shape's picture and holds none of it any more.
  EXPECT_EQ(e->une_image_rapide.Bmp, nullptr);
  EXPECT_EQ(e->une_image_rapide_seconde.Bmp, nullptr);
  EXPECT_EQ(pixel(f->BitMap.get(), 5, 40), RGB(200, 30, 60));
  // What the control centre's light slider does with the kept engine.
  e->une_image_rapide_seconde.Free();
  e->une_image_rapide_seconde.Init(original.get());
  e->une_image_rapide.Copy(f->BitMap.get());
  e->type_de_remplissage = TDR_Opacity;
  e->Dess_FloodFill(true, 0, 0.4, 1);
  EXPECT_EQ(pixel(f->BitMap.get(), 5, 40), RGB(102, 102, 102));   // the region, from the untouched picture
  EXPECT_EQ(pixel(f->BitMap.get(), 31, 0), RGB(102, 102, 102));
  EXPECT_EQ(pixel(f->BitMap.get(), 32, 10), RGB(128, 128, 128));  // the wall and the other region stay
  EXPECT_EQ(pixel(f->BitMap.get(), 40, 10), kNoir);
  EXPECT_EQ(boutons, 2);
  services_d_occupation = avant;
  e->une_image_rapide_seconde.Free();
}

TEST_F(FloodFill, IdenticalColoursAreRefusedWithOneMessage) {
  auto f = forme({0, 0, 500, 500}, image(5, 5, uni));
  const auto avant = pixels(f->BitMap.get());
  // Start colour white, fill white, second colour white too.
  auto e = remplir(*f, 0, 0, TDR_Gradian, kBlanc, kBlanc, 0);
  EXPECT_FALSE(e->A_une_region());
  EXPECT_EQ(pixels(f->BitMap.get()), avant);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Couleurs identiques", 0), 1);
  // With the second colour different, that colour is the start colour: no region of it here.
  auto e2 = remplir(*f, 0, 0, TDR_Gradian, kBlanc, kRouge, 0);
  ASSERT_TRUE(e2->collection_point != nullptr);
  EXPECT_EQ(e2->collection_point->position, 0);
  EXPECT_EQ(pixels(f->BitMap.get()), avant);
}

TEST_F(FloodFill, QueueThatCannotGrowShowsOneMessageAndKeepsWhatWasCollected) {
  Tmetatable::blocs_au_plus = 1;
  platform::script_answer(platform::ScriptedAnswer::button(1));
  auto f = forme({0, 0, 2000, 1000}, image(200, 100, uni));
  auto e = remplir(*f, 0, 0, TDR_Gradian, kRouge, kRouge, 0);
  EXPECT_EQ(e->collection_point->position, kPointsParTableau);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);  // the box was shown
  EXPECT_TRUE(platform::modal_failures().empty());       // and only once
  // The collected points are painted, the rest is not.
  EXPECT_EQ(pixel(f->BitMap.get(), 0, 0), kRouge);
  EXPECT_EQ(pixel(f->BitMap.get(), 199, 99), kBlanc);
}

}  // namespace

namespace {

// The colour table of the blending kinds gives, at every pixel, what the
// blend gives pixel by pixel (the inline pass and the bands both read it).
TEST(FloodFillTeintes, TableEqualsThePixelByPixelBlend) {
  const TDR_Floodfill kinds[] = {TDR_Gradian, TDR_Circulaire, TDR_vertical, TDR_Horizontal, TDR_Inclinaison};
  for (TDR_Floodfill k : kinds) {
    TRegle_du_remplissage r;
    r.genre = k;
    r.xx = 37;
    r.yy = 21;
    r.F = RGB(200, 30, 60);
    r.A = RGB(20, 220, 90);
    r.maximum = 97;
    r.maximum_hori = 63;
    r.maximum_verti = 45;
    r.d_un_point = Point2D{37 + 1000 * std::cos(0.5), 21 - 1000 * std::sin(0.5)};
    r.a_un_autre = Point2D{37 - 1000 * std::cos(0.5), 21 + 1000 * std::sin(0.5)};
    TRegle_du_remplissage avec = r;
    Preparer_les_teintes(avec, 100 * 70);
    ASSERT_TRUE(avec.teintes) << k;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 100; ++x) {
        COLORREF a = 0, b = 0;
        ASSERT_TRUE(Couleur_du_remplissage(r, x, y, 0, a));
        ASSERT_TRUE(Couleur_du_remplissage(avec, x, y, 0, b));
        ASSERT_EQ(a, b) << "kind " << k << " at " << x << "," << y;
      }
  }
  // A region smaller than its distances keeps the per-pixel blend.
  TRegle_du_remplissage petit;
  petit.genre = TDR_Gradian;
  petit.maximum = 500;
  Preparer_les_teintes(petit, 40);
  EXPECT_FALSE(petit.teintes);
}

}  // namespace

namespace {

// A run coloured at once gives, pixel for pixel, what the kind's pixel
// rule gives: every kind, with and without the table of distances, runs
// on either side of the seed and across it, and patterns entered at any
// column (their rows wrap).
TEST(FloodFillCourses, RunGivesThePixelRuleEverywhere) {
  auto motif = image(7, 5);
  TFastBitmap2 vue_motif;
  vue_motif.Copy(motif.get());
  const TDR_Floodfill kinds[] = {TDR_Opacity,    TDR_Gradian,    TDR_Rainbow, TDR_Circulaire, TDR_vertical,
                                 TDR_Horizontal, TDR_Inclinaison, TDR_Texture, TDR_Graphique};
  struct Course {
    int x1, x2, y;
  };
  const Course courses[] = {{0, 99, 0}, {0, 0, 21}, {3, 36, 21}, {30, 80, 21}, {37, 37, 21}, {12, 70, 69}, {99, 99, 5}};
  for (TDR_Floodfill k : kinds) {
    for (bool table : {false, true}) {
      TRegle_du_remplissage r;
      r.genre = k;
      r.xx = 37;
      r.yy = 21;
      r.F = RGB(200, 30, 60);
      r.A = RGB(20, 220, 90);
      r.lum_depart = 0.45;
      r.maximum = 97;
      r.maximum_hori = 63;
      r.maximum_verti = 48;
      r.d_un_point = Point2D{37 + 1000 * std::cos(0.5), 21 - 1000 * std::sin(0.5)};
      r.a_un_autre = Point2D{37 - 1000 * std::cos(0.5), 21 + 1000 * std::sin(0.5)};
      r.texture = &vue_motif;
      r.motif = &vue_motif;
      if (table) Preparer_les_teintes(r, 100 * 70);
      auto par_course = image(100, 70);
      auto par_pixel = image(100, 70);
      TFastBitmap2 a, b;
      a.Copy(par_course.get());
      b.Copy(par_pixel.get());
      for (const Course& c : courses) {
        Colorier_une_course(r, a, c.x1, c.x2, c.y);
        for (int x = c.x1; x <= c.x2; ++x) {
          COLORREF v;
          if (Couleur_du_remplissage(r, x, c.y, b.GetPixel(x, c.y), v)) b.SetPixel(x, c.y, v);
        }
      }
      EXPECT_EQ(pixels(par_course.get()), pixels(par_pixel.get())) << "kind " << k << (table ? ", table" : "");
    }
  }
}

}  // namespace
