// TNGBitmap: exact round trips for every written layout, the opacity
// (alpha, tRNS, transparency image), the PngSuite files and the load flag.

#include "codecs_test_env.h"
#include "platform/codecs/png_file.h"
#include "platform/codecs/pngimage.h"

namespace {

// Offset 25 in color_type comes after the 8-byte signature, the 8 bytes of IHDR length and type, 4
// bytes each of width and height, and the bit depth: 8 + 8 + 8 + 1. A shorter file gives -1, which
// no expected type equals.
class PngImageTest : public CodecsTest {
 protected:
  // Colour type byte of a PNG file's header.
  static int color_type(const std::string& bytes) { return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1; }
};

// Each channel steps differently, so swapped axes or channels show: (1, 0) gives RGB(37, 0, 11)
// and (0, 1) gives RGB(0, 53, 11).
COLORREF pattern(int x, int y) { return RGB(x * 37 % 256, y * 53 % 256, (x ^ y) * 11 % 256); }

TEST_F(PngImageTest, RoundTripsKeepEveryPixel) {
  struct Case {
    const char* name;
    TPixelFormat format;
    TPixelFormat read_back;
    int color_type;  // 2 RGB, 3 palette
  };
  // The format read back can differ from the one saved: 32-bit and device pictures return as
  // 24-bit, and a 1-bit one returns as 8-bit.
  const Case cases[] = {
      {"24-bit", pf24bit, pf24bit, 2},
      {"32-bit", pf32bit, pf24bit, 2},
      {"device", pfDevice, pf24bit, 2},
      {"8-bit palette", pf8bit, pf8bit, 3},
      {"1-bit palette", pf1bit, pf8bit, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TNGBitmap png;
    if (c.format == pf8bit || c.format == pf1bit) {
      png.SetPixelFormat(c.format);
      // A width of 13 is no multiple of 8, so a 1-bit row ends inside a byte.
      png.SetSize(13, 7);
      std::vector<COLORREF> table;
      const int n = c.format == pf8bit ? 256 : 2;
      // With two entries the table is RGB(0, 255, 0) and RGB(1, 254, 7), so close that a mix-up
      // shows only because the comparison below demands a difference of exactly 0.
      for (int i = 0; i < n; ++i) table.push_back(RGB(i, 255 - i, (i * 7) % 256));
      png.SetColorTable(table);
      // Pixels take their colours from the table itself, so an exact entry exists for each. With n
      // = 2 the index is the parity of x + y, a checkerboard; with n = 256 it runs up to 12 * 3 +
      // 6 * 5 = 66.
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) png.Canvas()->SetPixels(x, y, TColor(table[std::size_t((x * 3 + y * 5) % n)]));
    } else {
      paint(png, 13, 7, pattern);
      png.SetPixelFormat(c.format);
    }
    png.SaveToFile(path("a.png"));
    EXPECT_EQ(color_type(read_file(path("a.png"))), c.color_type);
    TNGBitmap back;
    back.LoadFromFile(path("a.png"));
    ASSERT_FALSE(back.une_erreur_est_soulever) << back.ErrorMessage();
    EXPECT_EQ(back.PixelFormat(), c.read_back);
    EXPECT_FALSE(back.HasAlpha());
    int largest = 0;
    double mean = 0;
    difference(png, back, largest, mean);
    EXPECT_EQ(largest, 0);
    // A 1-bit picture changes format on the way, so its table is left out and only its pixels are
    // compared.
    if (c.format == pf8bit) {
      EXPECT_EQ(back.ColorTable(), png.ColorTable());
    }
  }
}

TEST_F(PngImageTest, TransparencyImageBecomesAlpha) {
  TNGBitmap png;
  paint(png, 8, 4, pattern);
  TBitmap mask;  // half the size: stretched when saving
  // Black stands for alpha 0 and white for 255. Mask columns 0 and 1 stretch over picture columns
  // 0 to 3, hence the x < 4 test further down.
  paint(mask, 4, 2, [](int x, int) { return x < 2 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
  png.SetTransImage(&mask);
  EXPECT_TRUE(png.HasAlpha());
  png.SaveToFile(path("t.png"));
  EXPECT_EQ(color_type(read_file(path("t.png"))), 6);  // RGBA

  TNGBitmap back;
  back.LoadFromFile(path("t.png"));
  // One byte per pixel, row after row: 8 * 4 = 32. The size is asserted first because the loop
  // indexes up to 31.
  ASSERT_EQ(back.AlphaChannel().size(), 32u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(back.AlphaChannel()[std::size_t(y * 8 + x)], x < 4 ? 0 : 255) << x;
  int largest = 0;
  double mean = 0;
  difference(png, back, largest, mean);
  EXPECT_EQ(largest, 0);  // colours are kept under the alpha

  // Saved again, the alpha read from the file goes out with it.
  back.SaveToFile(path("t2.png"));
  TNGBitmap again;
  again.LoadFromFile(path("t2.png"));
  EXPECT_EQ(again.AlphaChannel(), back.AlphaChannel());
  // Assign carries it; RemoveAlpha writes an opaque file.
  TNGBitmap copy;
  copy.Assign(&again);
  EXPECT_EQ(copy.AlphaChannel(), back.AlphaChannel());
  copy.RemoveAlpha();
  copy.SaveToFile(path("t3.png"));
  EXPECT_EQ(color_type(read_file(path("t3.png"))), 2);
}

TEST_F(PngImageTest, PaletteOpacityUsesTrnsWhenEachEntryHasOneOpacity) {
  TNGBitmap png;
  png.SetPixelFormat(pf8bit);
  png.SetSize(4, 1);
  png.SetColorTable({RGB(255, 0, 0), RGB(0, 255, 0)});
  auto* row = static_cast<std::uint8_t*>(png.ScanLine(0));
  row[0] = 0;
  row[1] = 1;
  row[2] = 0;
  row[3] = 1;
  // Pixels 0 and 2 use entry 0 with opacity 0, pixels 1 and 3 use entry 1 with opacity 255. One
  // opacity per entry is enough, so the file can stay a palette one.
  png.SetAlphaChannel({0, 255, 0, 255});
  png.SaveToFile(path("p.png"));
  std::string bytes = read_file(path("p.png"));
  EXPECT_EQ(color_type(bytes), 3);
  EXPECT_NE(bytes.find("tRNS"), std::string::npos);
  TNGBitmap back;
  back.LoadFromFile(path("p.png"));
  EXPECT_EQ(back.PixelFormat(), pf8bit);
  EXPECT_EQ(back.AlphaChannel(), (std::vector<std::uint8_t>{0, 255, 0, 255}));

  // Two opacities for one entry: only RGBA can say it.
  png.SetAlphaChannel({0, 255, 128, 255});
  png.SaveToFile(path("p2.png"));
  EXPECT_EQ(color_type(read_file(path("p2.png"))), 6);
  // The same object is loaded again, so the alpha of the first file must give way to the new one.
  back.LoadFromFile(path("p2.png"));
  EXPECT_EQ(back.AlphaChannel(), (std::vector<std::uint8_t>{0, 255, 128, 255}));
}

TEST_F(PngImageTest, PngSuiteFilesLoadAsTheirKind) {
  struct Expect {
    const char* name;
    TPixelFormat format;
    bool alpha;
  };
  // 16-bit channels are expected as 8-bit ones, grey files as pf8bit, and a tRNS colour in an RGB
  // file (tbrn2c08) as alpha. Corpus files not listed here still go through the general checks
  // below.
  const Expect known[] = {
      {"basn0g01.png", pf8bit, false}, {"basn0g16.png", pf8bit, false}, {"basn2c08.png", pf24bit, false},
      {"basn2c16.png", pf24bit, false}, {"basn3p08.png", pf8bit, false}, {"basn6a08.png", pf24bit, true},
      {"basn6a16.png", pf24bit, true}, {"basi6a08.png", pf24bit, true}, {"s01i3p01.png", pf8bit, false},
      {"tbrn2c08.png", pf24bit, true}, {"exif2c08.png", pf24bit, false}, {"oi9n2c16.png", pf24bit, false},
  };
  for (const std::string& f : corpus_files("png")) {
    SCOPED_TRACE(f);
    TNGBitmap png;
    png.LoadFromFile(f);
    if (ends_with(f, "xcrn0g04.png")) {  // signature damaged by a text conversion
      EXPECT_TRUE(png.une_erreur_est_soulever);
      EXPECT_NE(png.ErrorMessage().find("PNG image is not valid"), std::string::npos) << png.ErrorMessage();
      // The same damaged file reports through the flag when loaded by name but raises when loaded
      // from a stream.
      EXPECT_THROW({ TFileStream s(f, fmOpenRead); png.LoadFromStream(&s); }, EInvalidGraphic);
      continue;
    }
    ASSERT_FALSE(png.une_erreur_est_soulever) << png.ErrorMessage();
    for (const Expect& e : known)
      if (ends_with(f, e.name)) {
        EXPECT_EQ(png.PixelFormat(), e.format);
        EXPECT_EQ(png.HasAlpha(), e.alpha);
      }
    // The same pixels as the surface-level reader.
    platform::Surface s;
    ASSERT_TRUE(platform::read_png(f, s));
    ASSERT_EQ(png.Width(), s.width);
    // Sampling each third row and column starts at 0, so even a picture one pixel wide has a pixel
    // compared. COLORREF keeps red in its low byte, hence the conversion before comparing.
    for (int y = 0; y < s.height; y += 3)
      for (int x = 0; x < s.width; x += 3)
        EXPECT_EQ(platform::pixel_from_colorref(pixel(png, x, y)), s.get(x, y)) << x << "," << y;
  }
  // Interlaced and plain twins decode alike.
  TNGBitmap a, b;
  a.LoadFromFile(corpus("png/basi6a08.png"));
  b.LoadFromFile(corpus("png/basn6a08.png"));
  int largest = 0;
  double mean = 0;
  difference(a, b, largest, mean);
  EXPECT_EQ(largest, 0);
  EXPECT_EQ(a.AlphaChannel(), b.AlphaChannel());
}

TEST_F(PngImageTest, FailuresSetTheFlagOrRaise) {
  TNGBitmap png;
  png.LoadFromFile(path("missing.png"));
  EXPECT_TRUE(png.une_erreur_est_soulever);
  EXPECT_FALSE(png.ErrorMessage().empty());
  // Loading into the object that has just failed shows that a good load clears the flag.
  png.LoadFromFile(corpus("png/basn2c08.png"));
  EXPECT_FALSE(png.une_erreur_est_soulever);

  // Truncated data: the former picture stays.
  const std::string good = read_file(corpus("png/basn2c08.png"));
  write_file(path("cut.png"), good.substr(0, good.size() / 2));
  png.LoadFromFile(path("cut.png"));
  EXPECT_TRUE(png.une_erreur_est_soulever);
  // 32 is the width of basn2c08.png, loaded before the cut file, so the failed load has not
  // emptied the object.
  EXPECT_EQ(png.Width(), 32);

  // Nothing to write: no file is left behind.
  TNGBitmap empty;
  EXPECT_THROW(empty.SaveToFile(path("empty.png")), EInvalidGraphic);
  EXPECT_FALSE(std::filesystem::exists(path("empty.png")));
  // Only a lack of memory answers false; an image that cannot be encoded
  // says why to the caller.
  EXPECT_THROW(empty.CreatePNG(), EInvalidGraphic);
  // After the exception PNGData holds nothing, so no partial encoding can be taken for a picture.
  EXPECT_TRUE(empty.PNGData().empty());
  // This encodes the picture that survived the truncated load. More than 8 bytes means that
  // something follows the PNG signature.
  EXPECT_TRUE(png.CreatePNG());
  EXPECT_GT(png.PNGData().size(), 8u);
}

}  // namespace
