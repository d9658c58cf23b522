// Sample pictures: the sample shape, the gradient presets painted, the line
// pictures, stored gradients from the settings and from "gradian.grd".

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>  // abs
#include <fstream>
#include <memory>  // the path shape
#include <string>

#include "foundation/uregedit.h"
#include "model/line_styles.h"
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // to_windows_path, is_windows_path
#include "platform/system/registry.h"
#include "platform/win/test_api.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

class LineStyles : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_headless_backend();
    platform::registry_reset();
    set_gradian_grd_folder(dir_);
    clear_gradian_grd_diagnostics();
  }
  void TearDown() override {
    Done_bitmap_predefinis();
    set_gradian_grd_folder("");
    clear_gradian_grd_diagnostics();
    platform::registry_reset();
  }
  void write_grd(const std::string& text) { std::ofstream(dir_ + "/gradian.grd", std::ios::binary) << text; }
  static std::int32_t count() { return liste_images_gradians ? liste_images_gradians->count() : -1; }
  test_support::ScopedSettingsDirs dirs_{"fwcolour-haide"};
  std::string dir_ = dirs_.root();  // the gradient file's folder
};

// The colour of a pixel of a picture.
COLORREF pixel(HBITMAP picture, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

// Each channel within `tolerance` of the expected one (columns fall between
// the stops' positions, so their colours are blends close to the stops).
bool near(COLORREF c, COLORREF expected, int tolerance = 8) {
  return std::abs(GetRValue(c) - GetRValue(expected)) <= tolerance &&
         std::abs(GetGValue(c) - GetGValue(expected)) <= tolerance &&
         std::abs(GetBValue(c) - GetBValue(expected)) <= tolerance;
}

SIZE picture_size(HBITMAP picture) {
  BITMAP info{};
  GetObjectA(picture, sizeof info, &info);
  return SIZE{info.bmWidth, info.bmHeight};
}

const char* const kTwoGradients =
    "Nombre de gradians=2\r\n"
    "Position=0\r\nColor=255\r\nTransparent=255\r\n"
    "Position=1000\r\nColor=16711680\r\nTransparent=200\r\n---\r\n"
    "Position=0\r\nColor=65280\r\nTransparent=255\r\n"
    "Position=500\r\nColor=0\r\nTransparent=10\r\n"
    "Position=1000\r\nColor=65280\r\nTransparent=255\r\n---\r\n";

TEST_F(LineStyles, SampleShapeIsARectangleOfLineNodes) {
  for (bool closed : {false, true}) {
    for (bool thin : {false, true}) {
      Tforme_echantillon* s = Create_forme_dessin_rectangle_sized(100, 40, closed, thin);
      ASSERT_EQ(s->elements->count(), closed ? 5 : 4);
      EXPECT_NE(dynamic_cast<ligneNode*>(s->elements->at(0)), nullptr);
      EXPECT_EQ(dynamic_cast<polyNode*>(s->elements->at(4)) != nullptr, closed);
      EXPECT_EQ(s->degrader.pas, thin ? 1 : 57);  // 1 mm is 56.7 twips
      EXPECT_EQ(s->degrader.angle, 90);
      EXPECT_EQ(s->epaisseur, 0);
      EXPECT_EQ(s->rect.right, 100);
      EXPECT_EQ(s->rect.bottom, 40);
      delete s;
    }
  }
  Tforme_echantillon* s = get_forme_dessin_rectangle_128x18();
  EXPECT_EQ(s->rect.right, 190);  // the name notwithstanding
  delete s;
}

TEST_F(LineStyles, PresetPicturesShowTheStopsLeftToRight) {
  Init_bitmap_predefinis();
  for (HBITMAP p : bitmaps_degrades_predefinis) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(picture_size(p).cx, 190);
    EXPECT_EQ(picture_size(p).cy, 18);
  }
  // french_flag: white, blue at 167, white, red at 500, ...; column k shows
  // about the stops at k / 190 per mille, as a path shape steps its
  // gradient; a pen of width 0 draws no outline, so the top row and the
  // left column show the gradient too.
  HBITMAP flag = bitmaps_degrades_predefinis[4];
  EXPECT_EQ(pixel(flag, 95, 9), RGB(255, 0, 0));
  EXPECT_EQ(pixel(flag, 95, 0), RGB(255, 0, 0));
  const COLORREF bluish = pixel(flag, 32, 9);  // just past the blue stop
  EXPECT_EQ(GetBValue(bluish), 255);
  EXPECT_LT(GetRValue(bluish), 20);
  EXPECT_TRUE(near(pixel(flag, 0, 9), RGB(255, 255, 255), 40));
  EXPECT_TRUE(near(pixel(flag, 189, 9), RGB(255, 255, 255), 40));
  // black and white: black at 166 and 498
  EXPECT_TRUE(near(pixel(bitmaps_degrades_predefinis[0], 95, 9), RGB(0, 0, 0)));
  EXPECT_TRUE(near(pixel(bitmaps_degrades_predefinis[0], 63, 9), RGB(255, 255, 255)));
}

TEST_F(LineStyles, LinePicturesAndLinePresets) {
  Init_bitmap_style_ligne();
  for (HBITMAP p : bitmaps_style_ligne) ASSERT_NE(p, nullptr);
  // Solid: the middle row black all along; dash: a gap after 18 pixels.
  EXPECT_EQ(pixel(bitmaps_style_ligne[0], 30, 5), RGB(0, 0, 0));
  EXPECT_EQ(pixel(bitmaps_style_ligne[1], 5, 5), RGB(0, 0, 0));
  EXPECT_EQ(pixel(bitmaps_style_ligne[1], 22, 5), RGB(255, 255, 255));
  EXPECT_EQ(pixel(bitmaps_style_ligne[0], 30, 0), RGB(255, 255, 255));
  Done_bitmap_style_ligne();
  EXPECT_EQ(bitmaps_style_ligne[0], nullptr);

  Init_bitmaps_traits();
  EXPECT_EQ(couleurs_traits[9].interieur, RGB(0, 0, 128));
  EXPECT_EQ(couleurs_traits[9].exterieur, RGB(249, 117, 96));
  EXPECT_EQ(couleurs_traits[4].exterieur, RGB(255, 255, 0));
  HBITMAP p = bitmaps_traits[1];  // red on blue
  EXPECT_EQ(picture_size(p).cx, 32);
  EXPECT_EQ(picture_size(p).cy, 14);
  EXPECT_EQ(pixel(p, 16, 7), RGB(255, 0, 0));
  EXPECT_EQ(pixel(p, 16, 9), RGB(0, 0, 255));
  EXPECT_EQ(pixel(p, 16, 1), RGB(255, 255, 255));
  Done_bitmaps_traits();
}

TEST_F(LineStyles, StoredGradientsComeFromTheSettings) {
  RegWritePrivateProfileInt("Gradian2", "GradianNuméro", 2);
  RegWritePrivateProfileInt("Gradian2", "Gradian_0", 255);
  RegWritePrivateProfileInt("Gradian2", "Gradian_1", 65280);
  RegWritePrivateProfileInt("Gradian2", "Gradian_pos_1", 1000);
  RegWritePrivateProfileInt("Gradian2", "Gradian_trans_1", 40);
  Tforme_echantillon* s = get_forme_dessin_rectangle_128x18();
  lecture_dun_gradian(2, s);
  ASSERT_EQ(s->col_degra->Count(), 2);
  EXPECT_EQ(s->col_degra->stop(0)->pos, 0);
  EXPECT_EQ(s->col_degra->stop(0)->color, 255u);
  EXPECT_EQ(s->col_degra->stop(0)->transparent, 255);  // default
  EXPECT_EQ(s->col_degra->stop(1)->pos, 1000);
  EXPECT_EQ(s->col_degra->stop(1)->transparent, 40);
  EXPECT_TRUE(s->col_degra->stop(1)->visible);
  // A stored gradient without stops leaves none.
  lecture_dun_gradian(7, s);
  EXPECT_EQ(s->col_degra->Count(), 0);
  EXPECT_EQ(s->degrader.degrader, Tforme_echantillon::degra_parallele);
  delete s;
}

TEST_F(LineStyles, FileGradientsThenStoredOnesMakeThePictureList) {
  write_grd(kTwoGradients);
  RegWritePrivateProfileInt("Gradian", "Numéro", 1);
  RegWritePrivateProfileInt("Gradian1", "GradianNuméro", 1);
  Lecture_section_ini_gradian();
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Store", -1), 2);
  auto* first = dynamic_cast<Tindex_image_gradian*>(liste_images_gradians->at(0));
  auto* stored = dynamic_cast<Tindex_image_gradian*>(liste_images_gradians->at(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(picture_size(first->image).cx, 190);
  EXPECT_EQ(picture_size(stored->image).cx, 128);
  // Red at the left end, blue at the right end.
  EXPECT_TRUE(near(pixel(first->image, 2, 9), RGB(255, 0, 0), 10));
  EXPECT_TRUE(near(pixel(first->image, 187, 9), RGB(0, 0, 255), 10));
  EXPECT_TRUE(gradian_grd_diagnostics().empty());

  // Gradient 2 of the file: only the stops between the first and second "---".
  Tforme_echantillon* s = get_forme_dessin_rectangle_128x18();
  lecture_dun_gradian_enregistrer_fichier_gradian_grd(2, s);
  ASSERT_EQ(s->col_degra->Count(), 3);
  EXPECT_EQ(s->col_degra->stop(1)->pos, 500);
  EXPECT_EQ(s->col_degra->stop(1)->transparent, 10);
  EXPECT_EQ(s->col_degra->stop(2)->color, 65280u);
  delete s;
}

TEST_F(LineStyles, TheFileIsReadThroughItsWindowsSpelling) {
  // The program names the file from its folder in Windows spelling
  // ("Z:\...\gradian.grd"), which no Linux file function opens as it is.
  write_grd(kTwoGradients);
  set_gradian_grd_folder(platform::to_windows_path(dir_));
  Lecture_section_ini_gradian();
  EXPECT_EQ(count(), 2);
  EXPECT_TRUE(gradian_grd_diagnostics().empty()) << gradian_grd_diagnostics().front();

  // The file shipped beside the executable, as the program reads it at start.
  set_gradian_grd_folder("");
  clear_gradian_grd_diagnostics();
  ASSERT_TRUE(platform::is_windows_path(gradian_grd_path())) << gradian_grd_path();
  Lecture_section_ini_gradian();
  EXPECT_EQ(count(), 3);
  EXPECT_TRUE(gradian_grd_diagnostics().empty()) << gradian_grd_diagnostics().front();
}

TEST_F(LineStyles, MissingFileIsReportedOnceAndStoredGradientsStay) {
  RegWritePrivateProfileInt("Gradian", "Numéro", 2);
  Lecture_section_ini_gradian();
  Lecture_section_ini_gradian();
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Store", -1), 0);
  ASSERT_EQ(gradian_grd_diagnostics().size(), 1u);
  EXPECT_NE(gradian_grd_diagnostics()[0].find("introuvable"), std::string::npos);
  // Without the file a shape is left as it was.
  Tforme_echantillon* s = get_forme_dessin_rectangle_128x18();
  s->set_degrader_cup_of_java();
  lecture_dun_gradian_enregistrer_fichier_gradian_grd(1, s);
  EXPECT_EQ(s->col_degra->Count(), 6);
  delete s;
}

TEST_F(LineStyles, MalformedLinesTakeDefaultsAndAreReportedOnce) {
  write_grd(
      "Position=abc\nColor=255\nTransparent=\n"   // no numbers: position 0, transparency 255
      "Position=4000\nTransparent=300\n---\n"     // limited to 1000 and 255
      "Color=65280\nTransparent=255\n");          // no "---": no picture
  Lecture_section_ini_gradian();
  EXPECT_EQ(count(), 1);
  const std::size_t problems = gradian_grd_diagnostics().size();
  EXPECT_EQ(problems, 5u);
  Lecture_section_ini_gradian();
  EXPECT_EQ(gradian_grd_diagnostics().size(), problems);

  Tforme_echantillon* s = get_forme_dessin_rectangle_128x18();
  lecture_dun_gradian_enregistrer_fichier_gradian_grd(1, s);
  ASSERT_EQ(s->col_degra->Count(), 2);
  EXPECT_EQ(s->col_degra->stop(0)->pos, 0);
  EXPECT_EQ(s->col_degra->stop(0)->transparent, 255);
  EXPECT_EQ(s->col_degra->stop(1)->pos, 1000);
  EXPECT_EQ(s->col_degra->stop(1)->transparent, 255);
  // The trailing gradient's stops are still gradient 2 of the file.
  lecture_dun_gradian_enregistrer_fichier_gradian_grd(2, s);
  EXPECT_EQ(s->col_degra->Count(), 1);
  delete s;
}

// A conversion reads the file without painting: the same count stored and
// the same faults told, the picture list left alone.
TEST_F(LineStyles, WithoutPicturesTheFileIsStillCountedAndItsFaultsTold) {
  write_grd("Position=abc\nColor=255\nTransparent=\n---\n" + std::string(kTwoGradients));
  RegWritePrivateProfileInt("Gradian", "Numéro", 1);
  const std::int32_t avant = count();
  Lecture_section_ini_gradian(false);
  EXPECT_EQ(count(), avant);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Store", -1), 3);
  const std::vector<std::string> sans_images = gradian_grd_diagnostics();
  EXPECT_EQ(sans_images.size(), 2u);
  clear_gradian_grd_diagnostics();
  RegWritePrivateProfileInt("Gradian", "Store", -1);
  Lecture_section_ini_gradian();
  EXPECT_EQ(count(), 4);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Store", -1), 3);
  EXPECT_EQ(gradian_grd_diagnostics(), sans_images);
}

TEST_F(LineStyles, TheShippedFileReadsCleanly) {
  set_gradian_grd_folder(std::string(ZIZIRE_SOURCE_DIR) + "/resources");
  Lecture_section_ini_gradian();
  EXPECT_EQ(count(), 3);
  EXPECT_TRUE(gradian_grd_diagnostics().empty());
}

}  // namespace

namespace {

// What a path shape of the drawing paints, 190 by 18 on white, once it has
// taken a preset, with the pen and gradient of the menus' samples.
HBITMAP picture_of_a_path_shape(void (TForme::*preset)()) {
  std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_rectangle(0, 0, 190, 18));
  (f.get()->*preset)();
  f->epaisseur = 0;
  f->degrader.pas = 1;
  f->calcul();
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 190, 18);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, picture);
  RECT all{0, 0, 190, 18};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
  f->paint(dc, &clip);
  SelectObject(dc, old);
  DeleteDC(dc);
  return picture;
}

TEST_F(LineStyles, PresetPicturesAreWhatTheShapesShowOfThePreset) {
  Init_bitmap_predefinis();
  void (TForme::*const presets[10])() = {
      &TForme::set_degrader_noir_et_blanc, &TForme::set_degrader_cup_of_java, &TForme::set_degrader_sky_of_venus,
      &TForme::set_degrader_filet_gris,    &TForme::set_degrader_french_flag, &TForme::set_degrader_altern_fine,
      &TForme::set_degrader_zebra_africa,  &TForme::set_degra_soft_purple,    &TForme::set_degra_light_ray,
      &TForme::set_degra_futur_ecologiste};
  for (int k = 0; k < 10; ++k) {
    HBITMAP shape = picture_of_a_path_shape(presets[k]);
    int differ = 0;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 190; ++x)
        if (pixel(shape, x, y) != pixel(bitmaps_degrades_predefinis[std::size_t(k)], x, y)) ++differ;
    EXPECT_EQ(differ, 0) << "preset " << k;
    DeleteObject(shape);
  }
}

}  // namespace
