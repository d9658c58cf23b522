// An icon dropped on the drawing becomes a bitmap shape of the layer; a
// file that is no picture leaves the layer as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "bitmap/lecture_ico.h"
#include "model/calque.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/test_api.h"  // use_headless_backend
#include "support/temp_folder.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

// The steps share one layer: the good import leaves two shapes with the new one selected, and the
// failing imports are then checked against that state.
TEST(LectureIco, AnIconBecomesTheLayersSelectedBitmapShape) {
  platform::use_headless_backend();
  TCalque calque("icônes");
  // A shape already selected beforehand makes the later count of one selected shape prove that the
  // import drops the old selection.
  calque.metalist::insert(new Tforme_TBitMap(0, 0, 100, 100, new TBitmap, 0, "", 12, "Arial", 0, ""));
  calque.select_dernier();
  const std::string fichier = std::string(ZIZIRE_TEST_DATA) + "/bitmap/rouge.ico";
  Tforme_TBitMap* f = lecture_transformation_d_un_ICO_en_BMP(calque, fichier);
  ASSERT_EQ(calque.count(), 2);
  ASSERT_EQ(calque.at(1), f);
  EXPECT_STREQ(f->name, "rouge.ico");
  EXPECT_EQ(f->rect.left, 1000);
  EXPECT_EQ(f->rect.top, 1000);
  EXPECT_EQ(f->rect.right, 5000);
  EXPECT_EQ(f->rect.bottom, 5000);
  ASSERT_EQ(f->BitMap->Width(), 2);
  ASSERT_EQ(f->BitMap->Height(), 2);
  // Pixel (1, 1) is the last one of a 2 x 2 picture, so the size is asserted first.
  EXPECT_EQ(GetPixel(f->BitMap->Canvas()->Handle(), 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(calque.count_sel(), 1);
  EXPECT_EQ(calque.last_selection(), f);

  test_support::TempFolder dossier;
  const std::string faux = dossier / "faux.ico";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(faux, std::ios::binary) << "ceci n'est pas une icône";
  EXPECT_THROW(lecture_transformation_d_un_ICO_en_BMP(calque, faux), EInvalidGraphic);
  EXPECT_THROW(lecture_transformation_d_un_ICO_en_BMP(calque, dossier / "absente.ico"), Exception);
  // A failed import must throw before it adds a shape or touches the selection.
  EXPECT_EQ(calque.count(), 2);
  EXPECT_EQ(calque.last_selection(), f);
}

}  // namespace
