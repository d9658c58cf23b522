/*
 * Registers the codecs with GDI+, then opens a JPEG by path and expects a real size, while a path
 * that does not exist must report a status other than Ok.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codecs/gdiplus_files.h"
#include "platform/gdiplus/gdiplus.h"
#include "support/corpus.h"

TEST(GdiplusFiles, JpegImagesLoadOnceTheCodecsAreRegistered) {
  const std::string jpeg = test_support::corpus_file("jpeg/Canon_40D.jpg");
  platform::register_codecs_with_gdiplus();
  Gdiplus::Image image(jpeg.c_str());
  EXPECT_EQ(image.GetLastStatus(), Gdiplus::Ok);
  EXPECT_GT(image.GetWidth(), 0u);
  EXPECT_GT(image.GetHeight(), 0u);
  Gdiplus::Image missing((jpeg + ".absent").c_str());
  EXPECT_NE(missing.GetLastStatus(), Gdiplus::Ok);
}
