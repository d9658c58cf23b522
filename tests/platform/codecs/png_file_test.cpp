/*
 * Writes a small surface to a PNG in a temporary folder, reads it back and compares each pixel,
 * then checks that a damaged file and an absent one both make the reader return false.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/codecs/png_file.h"
#include "support/temp_folder.h"  // TempFolder

TEST(PngFile, RoundTripKeepsEveryPixelAndRejectsGarbage) {
  const test_support::TempFolder folder("zizire-png");
  const std::filesystem::path dir = folder.path();
  platform::Surface s(7, 5, 24, 0x102030, true);
  // Two different colours in opposite corners make a flipped or shifted picture compare unequal.
  s.set(6, 4, 0xFF00FF);
  s.set(0, 0, 0x00FF00);
  const std::string path = (dir / "a.png").string();
  ASSERT_TRUE(platform::write_png(s, path));
  platform::Surface r;
  std::string windows = "Z:" + path;  // the same file through the drive of the root folder
  for (char& c : windows) c = c == '/' ? '\\' : c;
  ASSERT_TRUE(platform::read_png(windows, r));
  ASSERT_EQ(r.width, 7);
  ASSERT_EQ(r.height, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(r.get(x, y), s.get(x, y)) << x << "," << y;

  const std::string bad = (dir / "bad.png").string();
  std::FILE* f = std::fopen(bad.c_str(), "wb");
  // The first eight bytes are a correct PNG signature, so a signature check alone would not reject
  // this file.
  std::fputs("\x89PNG\r\n\x1a\n garbage", f);
  std::fclose(f);
  EXPECT_FALSE(platform::read_png(bad, r));
  EXPECT_FALSE(platform::read_png((dir / "missing.png").string(), r));
}
