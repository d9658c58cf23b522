// The TIFF reader on the corpus: each file gives ImageMagick's pixels of its
// last page, or its message and the failed flag; the directory chain, the
// byte-order twins and hostile bytes.

#include "bitmap/readtiff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bitmap/readtifftags.h"
#include "codec_fixture.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/checks.h"
#include "support/corpus.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using codec_fixture::read_bytes;
using codec_fixture::rgb_of;
using codec_fixture::write_bytes;

class ReadTiff : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::fresh_folder("readtiff"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

struct Outcome {
  bool failed = false;
  std::vector<TiffMessage> messages;
};

Outcome read(const std::string& file, TBitmap& bitmap) {
  Outcome o;
  Lire_le_fichier_tiff(file, &bitmap, o.failed, o.messages);
  return o;
}

// Files that give a bitmap: the page ImageMagick is asked for is the last
// one the chain reaches. Palette entries keep the high byte of their 16 bits
// where ImageMagick rounds: one level apart at most.
TEST_F(ReadTiff, ReadableFilesGiveTheReferencePixelsOfTheirLastPage) {
  REQUIRE_TOOL("/usr/bin/convert");
  const struct {
    const char* file;
    int page;
  } table[] = {{"hopper_rgb8_le.tif", 0},     {"grey4_le.tif", 0},
               {"bilevel_miniswhite.tif", 0}, {"et_GeoTiff_palette8.tif", 0},
               {"palette8_3pages.tiff", 2},
               {"palette1_3pages_irfanview.tiff", 2}, {"ifd_chain_loop.tiff", 1},
               // samples in planes, tiles (palette, bilevel), an Orientation
               // other than top-left (ImageMagick turns it upright too)
               {"hopper_planar_separate.tif", 0}, {"geotiff_palette8_tiled.tif", 0},
               {"bilevel_tiled16.tif", 0}, {"hopper_crop_orientation6.tif", 0}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.file);
    const std::string file = test_support::corpus_file(std::string("tiff/") + row.file);
    TBitmap bitmap;
    const Outcome o = read(file, bitmap);
    EXPECT_FALSE(o.failed);
    EXPECT_TRUE(o.messages.empty()) << o.messages.front().text;
    const std::vector<std::uint8_t> want = codec_fixture::convert_rgb(file, dir_, row.page);
    const std::vector<std::uint8_t> got = rgb_of(&bitmap);
    ASSERT_EQ(got.size(), want.size()) << bitmap.Width() << "x" << bitmap.Height();
    EXPECT_LE(codec_fixture::max_difference(got, want), 1);
  }
}

// Four samples: the fourth (an opacity the colours are multiplied by) is
// dropped, so each colour is ImageMagick's straight colour times the opacity.
TEST_F(ReadTiff, AFourthSampleIsDropped) {
  REQUIRE_TOOL("/usr/bin/convert");
  const std::string file = test_support::corpus_file("tiff/rgba8_be_uncompressed.tiff");
  TBitmap bitmap;
  const Outcome o = read(file, bitmap);
  EXPECT_FALSE(o.failed);
  std::string log;
  ASSERT_EQ(test_support::run_program({"/usr/bin/convert", file, "-depth", "8", "rgba:" + path("ref.rgba")}, {}, 60, &log), 0);
  const std::vector<std::uint8_t> want = read_bytes(path("ref.rgba")), got = rgb_of(&bitmap);
  ASSERT_EQ(got.size() / 3, want.size() / 4);
  ASSERT_EQ(bitmap.Width(), 55);
  for (std::size_t p = 0; p < got.size() / 3; ++p)
    for (int c = 0; c < 3; ++c)
      ASSERT_NEAR(got[3 * p + c], want[4 * p + c] * want[4 * p + 3] / 255.0, 1.0) << p;
}

TEST_F(ReadTiff, FilesThatCannotBeReadSayWhyAndFail) {
  const struct {
    const char* file;
    const char* message;
  } table[] = {
      {"hopper_lzw.tif", "Cant read compressed RGB Full Color Image\r\n\r\nCompression LZW : "},
      {"packbits_rgb_be.tiff", "Cant read compressed RGB Full Color Image\r\n\r\nCompression PackBits : "},
      {"hopper_g4.tif", "Cant read compressed bilevel image\r\n\r\nCompression CCITT groupe 4 : "},
      {"grey2.tif", "Error: Bits Per Sample not 4 or 8"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.file);
    TBitmap bitmap(3, 2);
    const Outcome o = read(test_support::corpus_file(std::string("tiff/") + row.file), bitmap);
    EXPECT_TRUE(o.failed);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text.rfind(row.message, 0), 0u) << o.messages[0].text;
    EXPECT_EQ(bitmap.Width(), 3);  // the former image stays
  }
}

// Compressed images of colours the reader has no kind for are refused by
// their compression's name, not by their colours: JPEG in YCbCr (made with
// tiffcp), the same marked old-style JPEG, and LogLuv's CIE colours.
TEST_F(ReadTiff, JpegAndLogLuvAreRefusedByTheirCompression) {
  const std::vector<std::uint8_t> jpeg = read_bytes(std::string(ZIZIRE_TEST_DATA) + "/bitmap/tiff/jpeg_ycbcr_tiffcp.tif");
  ASSERT_GE(jpeg.size(), 8u);
  ASSERT_EQ(jpeg[0], 'I');  // written little-endian
  // The file with its tags `tag` set to the 16-bit values given.
  auto avec = [&](std::vector<std::pair<int, int>> valeurs) {
    std::vector<std::uint8_t> f = jpeg;
    const std::uint32_t ifd = f[4] | f[5] << 8 | f[6] << 16 | std::uint32_t(f[7]) << 24;
    const int count = f[ifd] | f[ifd + 1] << 8;
    for (int i = 0; i < count; ++i) {
      const std::size_t e = ifd + 2 + 12 * std::size_t(i);
      for (const auto& [tag, v] : valeurs)
        if ((f[e] | f[e + 1] << 8) == tag) {
          f[e + 8] = std::uint8_t(v & 0xFF);
          f[e + 9] = std::uint8_t(v >> 8);
        }
    }
    return f;
  };
  const struct {
    const char* nom;
    std::vector<std::pair<int, int>> tags;  // (tag, value): 259 compression, 262 photometric
    const char* compression;
  } cas[] = {
      {"jpeg.tif", {}, "JPEG"},
      {"ojpeg.tif", {{259, 6}}, "JPEG ancien style"},
      {"logluv.tif", {{259, 34677}, {262, 32845}}, "SGI LogLuv"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    write_bytes(path(k.nom), avec(k.tags));
    TBitmap b(3, 2);
    const Outcome o = read(path(k.nom), b);
    EXPECT_TRUE(o.failed);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, std::string("Cant read compressed image\r\n\r\nCompression ") + k.compression +
                                      " : ce type d'image n'est pas lu par le programme : il reste à programmer.");
    EXPECT_EQ(b.Width(), 3);
  }
}

TEST_F(ReadTiff, ByteOrderTwinsGiveOneBitmap) {
  TBitmap be, le;
  EXPECT_FALSE(read(test_support::corpus_file("tiff/grey8_be.tif"), be).failed);
  EXPECT_FALSE(read(test_support::corpus_file("tiff/grey8_le_from_tiffcp.tif"), le).failed);
  EXPECT_EQ(be.Width(), 128);
  EXPECT_EQ(be.PixelFormat(), pf8bit);
  EXPECT_EQ(rgb_of(&be), rgb_of(&le));
}

TEST_F(ReadTiff, FourBitGreyHasSixteenLevels) {
  TBitmap b;
  read(test_support::corpus_file("tiff/grey4_le.tif"), b);
  ASSERT_EQ(b.PixelFormat(), pf4bit);
  const std::vector<COLORREF> t = b.ColorTable();
  ASSERT_EQ(t.size(), 16u);
  EXPECT_EQ(t[1], RGB(17, 17, 17));
  EXPECT_EQ(t[15], RGB(255, 255, 255));

  // The same image marked white-is-zero (photometric 0) shows level 0 white.
  std::vector<std::uint8_t> f = read_bytes(test_support::corpus_file("tiff/grey4_le.tif"));
  ASSERT_EQ(f[0], 'I');
  const std::uint32_t ifd = f[4] | f[5] << 8 | f[6] << 16 | std::uint32_t(f[7]) << 24;
  bool marque = false;
  for (int i = 0, n = f[ifd] | f[ifd + 1] << 8; i < n; ++i) {
    const std::size_t e = ifd + 2 + 12 * std::size_t(i);
    if ((f[e] | f[e + 1] << 8) != 262) continue;
    ASSERT_EQ(f[e + 8], 1);
    f[e + 8] = 0;
    marque = true;
  }
  ASSERT_TRUE(marque);
  write_bytes(path("grey4_miniswhite.tif"), f);
  TBitmap w;
  const Outcome o = read(path("grey4_miniswhite.tif"), w);
  EXPECT_FALSE(o.failed);
  const std::vector<COLORREF> tw = w.ColorTable();
  ASSERT_EQ(tw.size(), 16u);
  EXPECT_EQ(tw[0], RGB(255, 255, 255));
  EXPECT_EQ(tw[15], RGB(0, 0, 0));
}

// The chain that comes back to its first directory lists two directories.
TEST_F(ReadTiff, ALoopingChainEnds) {
  TFileTiff f;
  f.SetFileName(test_support::corpus_file("tiff/ifd_chain_loop.tiff"));
  EXPECT_TRUE(f.Valid());
  EXPECT_EQ(f.GetGraphicCount(), 2);
  TFileTiff pages;
  pages.SetFileName(test_support::corpus_file("tiff/palette8_3pages.tiff"));
  EXPECT_EQ(pages.GetGraphicCount(), 3);
  EXPECT_EQ(pages.GetGraphicTiff(3), nullptr);
}

TEST_F(ReadTiff, AMissingFileIsInvalidAndNotCreated) {
  TBitmap b;
  const Outcome o = read(path("absent.tif"), b);
  EXPECT_TRUE(o.failed);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, "<" + path("absent.tif") + "> is not a valid TIFF file");
  EXPECT_FALSE(std::filesystem::exists(path("absent.tif")));
}

TEST_F(ReadTiff, UnknownPhotometricStopsWithTheBoxedMessage) {
  std::vector<std::uint8_t> f = read_bytes(test_support::corpus_file("tiff/hopper_rgb8_le.tif"));
  // Photometric (262 = 0x106) set to 5 (CMYK) in the first directory.
  TFileTiff t;
  t.SetFileName(test_support::corpus_file("tiff/hopper_rgb8_le.tif"));
  const std::uint32_t ifd = f[4] | f[5] << 8 | f[6] << 16 | std::uint32_t(f[7]) << 24;
  const int count = f[ifd] | f[ifd + 1] << 8;
  for (int i = 0; i < count; ++i) {
    const std::size_t e = ifd + 2 + 12 * std::size_t(i);
    if ((f[e] | f[e + 1] << 8) == 262) f[e + 8] = 5;
  }
  write_bytes(path("cmyk.tif"), f);
  TBitmap b;
  const Outcome o = read(path("cmyk.tif"), b);
  EXPECT_TRUE(o.failed);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, "Erreur de lecture des marqueurs Photométrique");
  EXPECT_TRUE(o.messages[0].error_icon);
}

// Truncations and flipped bytes of every corpus file: a bitmap or messages,
// never a crash or a read outside the data.
TEST_F(ReadTiff, HostileBytesNeverCrash) {
  std::mt19937 random(124);
  for (const std::string& file : test_support::corpus_folder("tiff")) {
    const std::vector<std::uint8_t> good = read_bytes(file);
    for (int round = 0; round < 40; ++round) {
      std::vector<std::uint8_t> f = good;
      if (round % 2 == 0) f.resize(random() % (f.size() + 1));
      for (int k = 0; k < 8 && !f.empty(); ++k) f[random() % std::min<std::size_t>(f.size(), 400)] = std::uint8_t(random());
      write_bytes(path("h.tif"), f);
      TBitmap b;
      Outcome o = read(path("h.tif"), b);
      if (o.failed) {
        EXPECT_FALSE(o.messages.empty());
      }
    }
  }
}

BOOL collect_static_texts(HWND child, LPARAM data) {
  char cls[32] = {}, text[2048] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (std::string(cls) == "static" || std::string(cls) == "Static") {
    GetWindowTextA(child, text, sizeof text);
    reinterpret_cast<std::string*>(data)->append(text);
  }
  return TRUE;
}

// The message reaches the user in a box of the product.
TEST_F(ReadTiff, LoadTiffFromFileShowsItsMessage) {
  platform::use_headless_backend();
  std::string title, text;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND box) {
    char t[256] = {};
    GetWindowTextA(box, t, sizeof t);
    title = t;
    EnumChildWindows(box, collect_static_texts, reinterpret_cast<LPARAM>(&text));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  TBitmap b;
  bool failed = false;
  LoadTiffFromFile(nullptr, test_support::corpus_file("tiff/hopper_lzw.tif"), &b, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(title, "Zorid-Rozo");
  EXPECT_EQ(text.rfind("Cant read compressed RGB Full Color Image", 0), 0u) << text;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty());
  platform::reset_window_manager();
}

}  // namespace
