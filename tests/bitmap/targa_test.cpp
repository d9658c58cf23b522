// The TGA reader against ImageMagick's pixels for every corpus file, the
// refused headers, hostile bytes, and the writer's header and round trip.

#include "bitmap/targa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "codec_fixture.h"
#include "support/checks.h"
#include "support/corpus.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using codec_fixture::read_bytes;
using codec_fixture::rgb_of;
using codec_fixture::write_bytes;

class Targa : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::fresh_folder("targa"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// Every corpus file gives ImageMagick's pixels: exactly for palettes, grey,
// 24- and 32-bit pixels; 5-bit channels (16-bit pixels or colour-map
// entries) are widened by repeating their high bits (31 reads 255), which
// ImageMagick rounds down from v * 255 / 31 instead: one level apart at
// most.
// ImageMagick reads a grey pixel of two bytes (level, opacity) as 5-5-5
// colour: those files are compared with their one-byte twin, or with the
// PNG their suite gives as their picture.
TEST_F(Targa, CorpusFilesGiveTheReferencePixels) {
  REQUIRE_TOOL("/usr/bin/convert");
  for (const std::string& file : test_support::corpus_folder("tga")) {
    SCOPED_TRACE(file);
    if (file.find("200x32_la_bl_raw") != std::string::npos) continue;
    const std::vector<std::uint8_t> head = read_bytes(file);
    ASSERT_GE(head.size(), 18u);
    const bool grey16 = (head[2] == 3 || head[2] == 11) && head[16] == 16;
    const bool cinq_bits = (head[1] != 0 && (head[7] == 15 || head[7] == 16)) ||
                           (head[1] == 0 && !grey16 && (head[16] == 15 || head[16] == 16));
    const std::string stem = std::filesystem::path(file).stem().string();
    const std::vector<std::uint8_t> want = codec_fixture::convert_rgb(
        grey16 ? test_support::corpus_file("tga_reference/" + stem + ".png") : file, dir_);
    ASSERT_FALSE(want.empty());
    TBitmap bitmap;
    LoadFromFileX(file, &bitmap);
    const std::vector<std::uint8_t> got = rgb_of(&bitmap);
    ASSERT_EQ(got.size(), want.size()) << bitmap.Width() << "x" << bitmap.Height();
    EXPECT_LE(codec_fixture::max_difference(got, want), cinq_bits ? 1 : 0);
  }
}

// Small files made with ImageMagick (colour-mapped and grey, raw and run-
// length encoded) give its pixels exactly; every 5-bit level of a 16-bit
// file reads v << 3 | v >> 2, from 0 to 255.
TEST_F(Targa, ImageMagickFilesAndEveryFiveBitLevel) {
  REQUIRE_TOOL("/usr/bin/convert");
  const std::string ici = std::string(ZIZIRE_TEST_DATA) + "/bitmap/tga/";
  for (const char* nom : {"im_palette.tga", "im_palette_rle.tga", "im_grey.tga", "im_grey_rle.tga"}) {
    TBitmap b;
    std::string raison;
    ASSERT_TRUE(Lire_le_fichier_tga(ici + nom, &b, raison)) << nom << ": " << raison;
    EXPECT_EQ(rgb_of(&b), codec_fixture::convert_rgb(ici + nom, dir_)) << nom;
  }
  TBitmap niveaux;
  LoadFromFileX(ici + "rgb16_every_level.tga", &niveaux);
  const std::vector<std::uint8_t> px = rgb_of(&niveaux);
  ASSERT_EQ(px.size(), 32u * 3u);
  for (int v = 0; v < 32; ++v)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(px[std::size_t(v * 3 + c)], (v << 3 | v >> 2)) << v;
}

TEST_F(Targa, PaletteAndGreyKeepEightBits) {
  TBitmap grey;
  LoadFromFileX(test_support::corpus_file("tga/200x32_l_bl_raw.tga"), &grey);
  ASSERT_EQ(grey.PixelFormat(), pf8bit);
  EXPECT_EQ(grey.ColorTable()[255], RGB(255, 255, 255));
  EXPECT_EQ(grey.ColorTable()[129], RGB(129, 129, 129));
  TBitmap with_opacity;
  LoadFromFileX(test_support::corpus_file("tga/200x32_la_bl_raw.tga"), &with_opacity);
  EXPECT_EQ(rgb_of(&with_opacity), rgb_of(&grey));
}

// Bottom-up and top-down twins (one of them run-length encoded) are equal.
TEST_F(Targa, RowOrdersAndRunLengthGiveOneImage) {
  TBitmap bl, tl;
  LoadFromFileX(test_support::corpus_file("tga/200x32_rgb_bl_raw.tga"), &bl);
  LoadFromFileX(test_support::corpus_file("tga/200x32_rgb_tl_raw.tga"), &tl);
  EXPECT_EQ(rgb_of(&bl), rgb_of(&tl));
  EXPECT_EQ(bl.PixelFormat(), pf24bit);
}

// A grey 2 x 2 image whose first run packet covers the end of row 0 and the
// start of row 1.
TEST_F(Targa, RunPacketsCarryOverTheRowEnd) {
  std::vector<std::uint8_t> f(18, 0);
  f[2] = 11;
  f[12] = 2;
  f[14] = 2;
  f[16] = 8;
  f[17] = 0x20;
  const std::vector<std::uint8_t> data = {0x82, 200, 0x00, 50};  // run of 3 x 200, then 1 x 50
  f.insert(f.end(), data.begin(), data.end());
  write_bytes(path("cross.tga"), f);
  TBitmap b;
  LoadFromFileX(path("cross.tga"), &b);
  const std::vector<std::uint8_t> px = rgb_of(&b);
  ASSERT_EQ(px.size(), 12u);
  const int v200 = 200, v50 = 50;
  EXPECT_EQ(px[0], v200);
  EXPECT_EQ(px[3], v200);
  EXPECT_EQ(px[6], v200);
  EXPECT_EQ(px[9], v50);
}

TEST_F(Targa, RefusedFilesGiveOneByOne) {
  struct Case {
    const char* what;
    int type, depth, width, height;
  } cases[] = {{"type 32", 32, 24, 4, 4},
               {"depth 4", 1, 4, 4, 4},
               {"no width", 2, 24, 0, 4},
               {"huge and empty", 2, 24, 65535, 65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> f(18, 0);
    f[2] = std::uint8_t(c.type);
    f[12] = std::uint8_t(c.width & 0xFF);
    f[13] = std::uint8_t(c.width >> 8);
    f[14] = std::uint8_t(c.height & 0xFF);
    f[15] = std::uint8_t(c.height >> 8);
    f[16] = std::uint8_t(c.depth);
    f.resize(18 + 64, 0x55);
    write_bytes(path("bad.tga"), f);
    TBitmap b(10, 10);
    LoadFromFileX(path("bad.tga"), &b);
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.Height(), 1);
  }
  TBitmap b(10, 10);
  LoadFromFileX(path("absent.tga"), &b);
  EXPECT_EQ(b.Width(), 1);
  // The refusal of a header claiming more than its file holds names the
  // size before anything is allocated.
  std::string raison;
  EXPECT_FALSE(Lire_le_fichier_tga(std::string(ZIZIRE_TEST_DATA) + "/fuzz/targa/huge_header_65535x65535.tga", &b, raison));
  EXPECT_EQ(raison, "65535 x 65535 pixels claimed, more than the 67108864 a picture may have");
}

// A short file is refused, naming the cut, instead of showing its missing
// rows black; the design's loader gives its 1 x 1 stand-in.
TEST_F(Targa, ACutFileIsRefused) {
  std::vector<std::uint8_t> f = read_bytes(test_support::corpus_file("tga/200x32_rgb_bl_raw.tga"));
  f.resize(18 + 200 * 3 * 16);  // the 16 bottom rows only
  write_bytes(path("short.tga"), f);
  TBitmap b;
  std::string raison;
  EXPECT_FALSE(Lire_le_fichier_tga(path("short.tga"), &b, raison));
  EXPECT_EQ(raison, "the file is cut: its pixel data ends before the picture");
  LoadFromFileX(path("short.tga"), &b);
  EXPECT_EQ(b.Height(), 1);
}

// Truncations and flipped bytes of every corpus file: no crash, no read
// outside the data (the sanitizers watch), always a bitmap.
TEST_F(Targa, HostileBytesNeverCrash) {
  std::mt19937 random(24);
  for (const std::string& file : test_support::corpus_folder("tga")) {
    const std::vector<std::uint8_t> good = read_bytes(file);
    for (int round = 0; round < 40; ++round) {
      std::vector<std::uint8_t> f = good;
      if (round % 2 == 0) f.resize(random() % (f.size() + 1));
      for (int k = 0; k < 6 && !f.empty(); ++k) f[random() % f.size()] = std::uint8_t(random());
      write_bytes(path("h.tga"), f);
      TBitmap b;
      LoadFromFileX(path("h.tga"), &b);
      EXPECT_GE(b.Width(), 1);
    }
  }
}

TEST_F(Targa, WrittenFileHasItsHeaderAndReadsBackEqual) {
  TBitmap b;
  LoadFromFileX(test_support::corpus_file("tga/rgb32rle_top_right.tga"), &b);
  SaveToFileX(path("out.tga"), &b, 2);
  const std::vector<std::uint8_t> f = read_bytes(path("out.tga"));
  ASSERT_GE(f.size(), 18u + 46u);
  EXPECT_EQ(f[0], 0x2E);
  EXPECT_EQ(f[1], 0x00);
  EXPECT_EQ(f[2], 0x02);
  EXPECT_EQ(f[16], 24);
  EXPECT_EQ(f[17], 0x20);
  EXPECT_EQ(std::string(f.begin() + 18, f.begin() + 18 + 45), "Raster export module produced this TGA image.");
  EXPECT_EQ(f[18 + 45], 0x1A);
  EXPECT_EQ(f.size(), 18u + 46u + 199u * 199u * 3u);
  TBitmap back;
  LoadFromFileX(path("out.tga"), &back);
  EXPECT_EQ(rgb_of(&back), rgb_of(&b));
}

TEST_F(Targa, IdentifyReadsTheWrittenFile) {
  REQUIRE_TOOL("/usr/bin/identify");
  TBitmap b;
  LoadFromFileX(test_support::corpus_file("tga/200x32_rgb_bl_raw.tga"), &b);
  SaveToFileX(path("id.tga"), &b, 2);
  std::string out;
  ASSERT_EQ(test_support::run_program({"/usr/bin/identify", path("id.tga")}, {}, 60, &out), 0) << out;
  EXPECT_NE(out.find("TGA 200x32"), std::string::npos) << out;
  EXPECT_EQ(codec_fixture::convert_rgb(path("id.tga"), dir_), rgb_of(&b));
}

// Palette images, written as true colour or colour-mapped (kind 1), read
// back as they were.
TEST_F(Targa, PaletteImagesInBothKinds) {
  TBitmap p;
  LoadFromFileX(test_support::corpus_file("tga/200x32_p_bl_raw.tga"), &p);
  ASSERT_EQ(p.PixelFormat(), pf8bit);
  SaveToFileX(path("k2.tga"), &p, 2);
  SaveToFileX(path("k1.tga"), &p, 1);
  const std::vector<std::uint8_t> k1 = read_bytes(path("k1.tga"));
  ASSERT_GE(k1.size(), 18u);
  EXPECT_EQ(k1[1], 1);
  EXPECT_EQ(k1[2], 1);
  EXPECT_EQ(k1[5] | k1[6] << 8, 256);
  EXPECT_EQ(k1[16], 8);
  EXPECT_EQ(k1.size(), 18u + 46u + 768u + 200u * 32u);
  TBitmap back1, back2;
  LoadFromFileX(path("k1.tga"), &back1);
  EXPECT_EQ(rgb_of(&back1), rgb_of(&p));
  LoadFromFileX(path("k2.tga"), &back2);
  EXPECT_EQ(rgb_of(&back2), rgb_of(&p));
}

}  // namespace
