// TGIFImage: exact round trips up to 256 colours, colour reduction beyond,
// transparency, interlaced row order, the corpus and bad files.

#include <gif_lib.h>

#include "codecs_test_env.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/jpeg.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // run_program

namespace {

class GifImageTest : public CodecsTest {};

// 200 colours, so an exact palette exists.
COLORREF few(int x, int y) { return RGB((x % 20) * 12, (y % 10) * 25, 60); }

TEST_F(GifImageTest, AtMost256ColoursRoundTripExactly) {
  // 41 x 23 pixels cover the whole 20 x 10 pattern of few(), so all 200 colours occur.
  TBitmap src;
  paint(src, 41, 23, few);
  TGIFImage gif;
  gif.Assign(&src);
  EXPECT_EQ(gif.Bitmap()->PixelFormat(), pf8bit);
  gif.SaveToFile(path("a.gif"));
  // No transparency was asked for, so the older signature is enough; the transparent bitmap
  // further down needs GIF89a.
  EXPECT_EQ(read_file(path("a.gif")).substr(0, 6), "GIF87a");

  TGIFImage back;
  back.LoadFromFile(path("a.gif"));
  EXPECT_EQ(back.ImageCount(), 1);
  EXPECT_FALSE(back.Transparent());
  TBitmap out;
  out.Assign(&back);
  ASSERT_EQ(out.Width(), 41);
  ASSERT_EQ(out.Height(), 23);
  int largest = 0;
  double mean = 0;
  difference(src, out, largest, mean);
  EXPECT_EQ(largest, 0);

  // A palette bitmap keeps its palette and indices.
  TBitmap pal;
  pal.SetPixelFormat(pf8bit);
  pal.SetSize(5, 5);
  pal.SetColorTable({RGB(1, 2, 3), RGB(200, 100, 50), RGB(9, 9, 9)});
  static_cast<std::uint8_t*>(pal.ScanLine(2))[3] = 1;
  gif.Assign(&pal);
  gif.SaveToFile(path("p.gif"));
  back.LoadFromFile(path("p.gif"));
  // Index and colour are checked apart: a palette built anew could show the same colour under
  // another index.
  EXPECT_EQ(static_cast<std::uint8_t*>(back.Bitmap()->ScanLine(2))[3], 1);
  EXPECT_EQ(back.Bitmap()->ColorTable()[1], RGB(200, 100, 50));
}

TEST_F(GifImageTest, ManyColoursAreReducedAsAsked) {
  TJPEGImage photo;  // thousands of colours
  photo.LoadFromFile(corpus("jpeg/Nikon_D70.jpg"));
  TBitmap src;
  src.Assign(&photo);
  struct Case {
    TColorReduction reduction;
    TDitherMode dither;
    std::size_t colours;  // palette size at most
    double mean_error;    // at most, per channel
  };
  // Each bound fits its palette: 216 is the 6 x 6 x 6 web cube, 2 is black and white. Grey and
  // monochrome lose the hue itself, hence their wide error limits.
  const Case cases[] = {
      {rmQuantize, dmNearest, 256, 4.0},      {rmQuantize, dmFloydSteinberg, 256, 6.0},
      {rmNetscape, dmNearest, 216, 16.0},     {rmGrayScale, dmNearest, 256, 60.0},
      {rmMonochrome, dmFloydSteinberg, 2, 140.0},
  };
  double median_cut = 0, web = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.reduction) * 10 + int(c.dither));
    TGIFImage gif;
    // Reduction and dithering are set before Assign, because the palette is examined right after
    // it.
    gif.SetColorReduction(c.reduction);
    gif.SetDitherMode(c.dither);
    gif.Assign(&src);
    EXPECT_LE(gif.Bitmap()->ColorTable().size(), c.colours);
    TMemoryStream m;
    gif.SaveToStream(&m);
    m.SetPosition(0);
    TGIFImage back;
    back.LoadFromStream(&m);
    TBitmap out;
    out.Assign(&back);
    int largest = 0;
    double mean = 0;
    difference(src, out, largest, mean);
    EXPECT_LE(mean, c.mean_error);
    // Only the undithered result is kept. The Netscape case is undithered too, so the comparison
    // after the loop weighs the palettes alone.
    if (c.reduction == rmQuantize && c.dither == dmNearest) median_cut = mean;
    if (c.reduction == rmNetscape) web = mean;
  }
  // The limits in the table would let 4.0 and 5.0 pass together; this ties the two, so a mean of 3
  // needs a web mean above 6.
  EXPECT_LT(median_cut * 2, web);  // a palette made for the picture beats a fixed one
  // Grey really is grey.
  TGIFImage grey;
  grey.SetColorReduction(rmGrayScale);
  grey.Assign(&src);
  const COLORREF g = pixel(*grey.Bitmap(), 30, 20);
  EXPECT_EQ(GetRValue(g), GetGValue(g));
  EXPECT_EQ(GetGValue(g), GetBValue(g));
}

TEST_F(GifImageTest, TransparentBitmapWritesAGraphicControlBlock) {
  TBitmap src;
  // Pixel (0, 0) has sum 0 and is green; (1, 0) has sum 1 and is magenta, the transparent colour.
  // The drawing check below reads these two.
  paint(src, 10, 10, [](int x, int y) { return (x + y) % 3 ? RGB(255, 0, 255) : RGB(0, 90, 0); });
  src.SetTransparent(true);
  src.SetTransparentColor(TColor(RGB(255, 0, 255)));
  TGIFImage gif;
  gif.Assign(&src);
  ASSERT_TRUE(gif.Transparent());
  gif.SaveToFile(path("t.gif"));
  EXPECT_EQ(read_file(path("t.gif")).substr(0, 6), "GIF89a");
  TGIFImage back;
  back.LoadFromFile(path("t.gif"));
  // Must stop the test here: a negative index cast to size_t below would read far outside the
  // table.
  ASSERT_GE(back.TransparentIndex(), 0);
  EXPECT_EQ(back.Bitmap()->ColorTable()[std::size_t(back.TransparentIndex())], RGB(255, 0, 255));

  // Drawn on red, the transparent pixels stay red.
  TBitmap target;
  // Red is neither of the picture's colours, so a red pixel can only come from the target.
  paint(target, 10, 10, [](int, int) { return RGB(255, 0, 0); });
  target.Canvas()->Draw(0, 0, &back);
  EXPECT_EQ(pixel(target, 1, 0), RGB(255, 0, 0));
  EXPECT_EQ(pixel(target, 0, 0), RGB(0, 90, 0));
}

// Ten rows of an interlaced file arrive in the order 0, 8, 4, 2, 6, 1, 3,
// 5, 7, 9 and must land on their own rows. The file is made here with giflib,
// row y in colour y.
TEST_F(GifImageTest, InterlacedRowsLandInPlace) {
  std::vector<std::uint8_t> bytes;
  int err = 0;
  // giflib takes a plain function pointer, so the lambda captures nothing and reaches the vector
  // through UserData. Returning n reports that all bytes were written; a smaller count is a write
  // error.
  GifFileType* g = EGifOpen(&bytes, [](GifFileType* f, const GifByteType* b, int n) {
    static_cast<std::vector<std::uint8_t>*>(f->UserData)->insert(static_cast<std::vector<std::uint8_t>*>(f->UserData)->end(), b, b + n);
    return n;
  }, &err);
  ASSERT_NE(g, nullptr);
  std::vector<GifColorType> colors(16);
  for (int i = 0; i < 16; ++i) colors[std::size_t(i)] = GifColorType{GifByteType(i * 16), 0, 0};
  // giflib accepts only powers of two as map sizes, hence 16 entries for ten rows.
  ColorMapObject* map = GifMakeMapObject(16, colors.data());
  EGifPutScreenDesc(g, 3, 10, 4, 0, map);
  // The true sets the interlace flag only. giflib does not reorder rows, so the loop below must
  // send them in file order.
  EGifPutImageDesc(g, 0, 0, 3, 10, true, nullptr);
  // Four passes: every 8th row from 0 (0, 8), every 8th from 4 (4), every 4th from 2 (2, 6), every
  // 2nd from 1 (1 to 9). Ten rows are enough to use them all.
  for (int y : {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}) {
    GifPixelType row[3] = {GifPixelType(y), GifPixelType(y), GifPixelType(y)};
    EGifPutLine(g, row, 3);
  }
  // Closing writes the trailer through the callback, so the vector is complete only after this
  // call. The map is still ours to free, since giflib copied it.
  EGifCloseFile(g, &err);
  GifFreeMapObject(map);
  write_file(path("i.gif"), std::string(bytes.begin(), bytes.end()));

  TGIFImage gif;
  gif.LoadFromFile(path("i.gif"));
  ASSERT_EQ(gif.Height(), 10);
  // Rows left in order of arrival would give 8 in row 1 instead of 1.
  for (int y = 0; y < 10; ++y) EXPECT_EQ(static_cast<std::uint8_t*>(gif.Bitmap()->ScanLine(y))[1], y) << y;
}

TEST_F(GifImageTest, CorpusFilesLoadTheirFirstImage) {
  struct Expect {
    const char* name;
    int w, h, images;
  };
  const Expect known[] = {
      {"hopper_interlaced_87a.gif", 64, 64, 1}, {"text_mono_interlaced_87a.gif", 100, 30, 1},
      {"test_colors_87a_807x606.gif", 807, 606, 1}, {"transparent_89a.gif", 200, 150, 1},
      {"animated_5frames.gif", 100, 100, 5},    {"no_global_palette_87a.gif", 1, 1, 2},
      {"et_GIF_89a_comment_xmp.gif", 8, 8, 1},
  };
  for (const std::string& f : corpus_files("gif")) {
    SCOPED_TRACE(f);
    TGIFImage gif;
    ASSERT_NO_THROW(gif.LoadFromFile(f));
    // Files outside the table only have to load and convert at their own width.
    for (const Expect& e : known)
      if (ends_with(f, e.name)) {
        EXPECT_EQ(gif.Width(), e.w);
        EXPECT_EQ(gif.Height(), e.h);
        EXPECT_EQ(gif.ImageCount(), e.images);
      }
    TBitmap b;
    b.Assign(&gif);
    EXPECT_EQ(b.Width(), gif.Width());
  }
  TGIFImage t;
  t.LoadFromFile(corpus("gif/transparent_89a.gif"));
  EXPECT_TRUE(t.Transparent());
}

// What the drawing window opens: every GIF of the corpus (87a and 89a,
// with extension blocks before the image, transparency, animations) gives
// ImageMagick's first image on its logical screen, pixel for pixel where
// that image is opaque.
TEST_F(GifImageTest, CorpusFilesGiveImageMagicksPixels) {
  REQUIRE_TOOL("/usr/bin/convert");
  int compares = 0;
  for (const std::string& f : corpus_files("gif")) {
    SCOPED_TRACE(f);
    std::string log;
    const std::string out = path("reference.rgba");
    // "[0]" picks the first image and -flatten lays it on the logical screen; the background
    // "none" leaves uncovered pixels transparent. The output is bare R, G, B, A bytes without a
    // header.
    ASSERT_EQ(test_support::run_program({"/usr/bin/convert", f + "[0]", "-background", "none", "-flatten", "-depth",
                                         "8", "rgba:" + out},
                                        {}, 60, &log),
              0)
        << log;
    const std::string want = read_file(out);
    TGIFImage gif;
    gif.LoadFromFile(f);
    TBitmap b;
    b.Assign(&gif);
    b.SetPixelFormat(pf24bit);
    // Also guards the pointer arithmetic below, which trusts the reference to hold four bytes for
    // each pixel.
    ASSERT_EQ(want.size(), std::size_t(b.Width()) * std::size_t(b.Height()) * 4);
    int differences = 0, opaque = 0;
    for (int y = 0; y < b.Height(); ++y) {
      const auto* line = static_cast<const std::uint8_t*>(b.ScanLine(y));
      for (int x = 0; x < b.Width(); ++x) {
        // The reference has no row padding: at width 64, pixel (2, 1) starts at 4 * (64 + 2) =
        // 264. The bitmap's rows are reached through ScanLine instead.
        const auto* w = reinterpret_cast<const std::uint8_t*>(want.data()) + 4 * (std::size_t(y) * b.Width() + x);
        if (w[3] != 255) continue;
        ++opaque;
        // Bitmap rows hold B, G, R and the reference R, G, B, so the offsets cross. A pixel counts
        // once, however many channels differ.
        differences += line[3 * x + 2] != w[0] || line[3 * x + 1] != w[1] || line[3 * x] != w[2];
      }
    }
    // Without an opaque pixel nothing would be compared and zero differences would prove nothing.
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(differences, 0);
    ++compares;
  }
  // Keeps an empty or shrunken corpus from passing unnoticed.
  EXPECT_GE(compares, 7);
}

TEST_F(GifImageTest, BadFilesRaiseInvalidGraphic) {
  // The cases cut this file by position: 13 bytes are the signature (6) and screen descriptor (7),
  // and 3 * 256 more hold a table of 256 colours. The ";" is the GIF trailer, so "no image" ends
  // properly yet contains no picture.
  const std::string good = read_file(corpus("gif/hopper_interlaced_87a.gif"));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a gif", "PNG and friends"},
      {"header only", good.substr(0, 13)},
      {"cut in the image data", good.substr(0, good.size() / 2)},
      {"no image", good.substr(0, 13 + 3 * 256) + ";"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(path("bad.gif"), c.bytes);
    TGIFImage gif;
    try {
      gif.LoadFromFile(path("bad.gif"));
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
      // rfind from position 0 can match only at the start, so this tests the message's prefix and
      // leaves the detail after it free.
      EXPECT_EQ(std::string(e.what()).rfind("GIF image is not valid: ", 0), 0u) << e.what();
    }
  }
  TGIFImage empty;
  TMemoryStream m;
  // An image that was never loaded or assigned has nothing to write, and saving it must throw.
  EXPECT_THROW(empty.SaveToStream(&m), EInvalidGraphic);
}

}  // namespace
