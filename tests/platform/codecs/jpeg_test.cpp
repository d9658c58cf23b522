// TJPEGImage: pixels survive compression within a tolerance, settings,
// progress events, untouched bytes, CMYK, scaling and bad files.

#include <algorithm>  // equal
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

#include "codecs_test_env.h"
#include "platform/codecs/jpeg.h"

namespace {

COLORREF smooth(int x, int y) { return RGB(x * 4, y * 4, 128 + (x + y) % 64); }

class JpegTest : public CodecsTest {};

TEST_F(JpegTest, RoundTripKeepsPixelsWithinToleranceAtDefaultQuality) {
  TBitmap src;
  paint(src, 64, 48, smooth);
  TJPEGImage jpeg;
  EXPECT_EQ(jpeg.CompressionQuality(), 90);
  jpeg.Assign(&src);
  jpeg.SaveToFile(path("a.jpg"));

  TJPEGImage back;
  back.LoadFromFile(path("a.jpg"));
  EXPECT_EQ(back.Width(), 64);
  EXPECT_EQ(back.Height(), 48);
  EXPECT_FALSE(back.Grayscale());
  TBitmap out;
  out.Assign(&back);
  ASSERT_EQ(out.Width(), 64);
  EXPECT_EQ(out.PixelFormat(), pf24bit);
  int largest = 0;
  double mean = 0;
  difference(src, out, largest, mean);
  EXPECT_LT(mean, 2.5);
  EXPECT_LE(largest, 48);  // ringing at the pattern's steps

  // A lower quality gives a smaller file and a larger error.
  TJPEGImage poor;
  poor.SetCompressionQuality(10);
  poor.Assign(&src);
  TMemoryStream m;
  poor.SaveToStream(&m);
  EXPECT_LT(m.Size(), std::int64_t(read_file(path("a.jpg")).size()));
  m.SetPosition(0);
  TJPEGImage poor_back;
  poor_back.LoadFromStream(&m);
  out.Assign(&poor_back);
  double poor_mean = 0;
  difference(src, out, largest, poor_mean);
  EXPECT_GT(poor_mean, mean);
}

TEST_F(JpegTest, GrayscaleCompressesAndDecodesAsGreyPalette) {
  TBitmap src;
  paint(src, 32, 32, [](int x, int y) { return RGB(200, 40 + x, 10 + y); });
  TJPEGImage jpeg;
  jpeg.SetGrayscale(true);
  jpeg.Assign(&src);
  jpeg.SaveToFile(path("g.jpg"));
  TJPEGImage back;
  back.LoadFromFile(path("g.jpg"));
  EXPECT_TRUE(back.Grayscale());
  TBitmap* b = back.Bitmap();
  EXPECT_EQ(b->PixelFormat(), pf8bit);
  const COLORREF c = pixel(*b, 5, 5);
  EXPECT_EQ(GetRValue(c), GetGValue(c));
  EXPECT_EQ(GetGValue(c), GetBValue(c));
  // Luminance of (200, 45, 15): 0.299 * 200 + 0.587 * 45 + 0.114 * 15 = 88.
  EXPECT_NEAR(GetRValue(c), 88, 4);

  // A colour file asked in grey decodes to grey too.
  TJPEGImage colour;
  colour.LoadFromFile(corpus("jpeg/Canon_40D.jpg"));
  colour.SetGrayscale(true);
  EXPECT_EQ(colour.Bitmap()->PixelFormat(), pf8bit);
}

TEST_F(JpegTest, ProgressRunsFromStartingToEndingAndAHandlerExceptionCancels) {
  TBitmap src;
  paint(src, 200, 150, smooth);
  TJPEGImage jpeg;
  std::vector<std::pair<TProgressStage, int>> seen;
  jpeg.SetOnProgress([&](TObject* sender, TProgressStage stage, BYTE percent, bool, const TRect&, const std::string&) {
    EXPECT_EQ(sender, &jpeg);
    seen.emplace_back(stage, percent);
  });
  jpeg.SetProgressiveEncoding(true);  // several passes: several running events
  jpeg.Assign(&src);
  TMemoryStream m;
  jpeg.SaveToStream(&m);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), std::make_pair(psStarting, 0));
  EXPECT_EQ(seen.back(), std::make_pair(psEnding, 100));
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, psRunning);
    EXPECT_GE(seen[i].second, seen[i - 1].second);
  }

  // Decoding reports too; an exception of the handler stops it and passes on.
  m.SetPosition(0);
  TJPEGImage back;
  back.LoadFromStream(&m);
  int calls = 0;
  back.SetOnProgress([&](TObject*, TProgressStage stage, BYTE, bool, const TRect&, const std::string&) {
    if (stage == psRunning && ++calls == 2) throw EAbort("stop");
  });
  EXPECT_THROW(back.DIBNeeded(), EAbort);
  back.SetOnProgress(nullptr);
  EXPECT_EQ(back.Bitmap()->Width(), 200);  // the image is still whole
}

// What libjpeg itself writes of `samples` (rows of `components` samples a
// pixel in `space`), made here so that a test knows the file's content.
struct LibjpegSettings {
  int quality = 90;
  bool grey = false, progressive = false;
};
std::string libjpeg_bytes(const std::vector<JSAMPLE>& samples, int w, int h, int components, J_COLOR_SPACE space,
                          const LibjpegSettings& settings) {
  jpeg_compress_struct ci;
  jpeg_error_mgr err;
  ci.err = jpeg_std_error(&err);
  jpeg_create_compress(&ci);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&ci, &buffer, &size);
  ci.image_width = JDIMENSION(w);
  ci.image_height = JDIMENSION(h);
  ci.input_components = components;
  ci.in_color_space = space;
  jpeg_set_defaults(&ci);
  jpeg_set_quality(&ci, settings.quality, TRUE);
  if (settings.grey) jpeg_set_colorspace(&ci, JCS_GRAYSCALE);
  if (settings.progressive) jpeg_simple_progression(&ci);
  ci.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&ci, TRUE);
  for (int y = 0; y < h; ++y) {
    JSAMPROW row[1] = {
        const_cast<JSAMPLE*>(samples.data() + std::size_t(y) * std::size_t(w) * std::size_t(components))};
    jpeg_write_scanlines(&ci, row, 1);
  }
  jpeg_finish_compress(&ci);
  jpeg_destroy_compress(&ci);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

// A 24-bit or 32-bit bitmap is handed to the encoder as its own rows, and
// must still give what libjpeg writes of its R, G, B bytes with the
// settings TJPEGImage uses.
TEST_F(JpegTest, BitmapRowsOfEveryDepthCompressAsTheirRgbBytes) {
  const int w = 37, h = 21;  // rows of no whole number of blocks or words
  std::vector<JSAMPLE> rgb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = smooth(x, y);
      rgb.insert(rgb.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
    }
  struct Case {
    TPixelFormat format;
    bool grey, progressive;
  };
  for (const Case& k : {Case{pf24bit, false, false}, Case{pf32bit, false, false}, Case{pf24bit, true, false},
                        Case{pf32bit, true, true}, Case{pf32bit, false, true}}) {
    SCOPED_TRACE(testing::Message() << "format " << int(k.format) << " grey " << k.grey << " progressive " << k.progressive);
    TBitmap src;
    paint(src, w, h, smooth);
    src.SetPixelFormat(k.format);
    TJPEGImage jpeg;
    jpeg.SetGrayscale(k.grey);
    jpeg.SetProgressiveEncoding(k.progressive);
    jpeg.Assign(&src);
    TMemoryStream m;
    jpeg.SaveToStream(&m);
    const std::string written(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
    EXPECT_TRUE(written == libjpeg_bytes(rgb, w, h, 3, JCS_RGB, {90, k.grey, k.progressive}));
  }
}

TEST_F(JpegTest, SavingALoadedFileWritesTheSameBytesExifIncluded) {
  const std::string original = read_file(corpus("jpeg/gps_DSCN0010.jpg"));
  TJPEGImage jpeg;
  jpeg.LoadFromFile(corpus("jpeg/gps_DSCN0010.jpg"));
  jpeg.SaveToFile(path("copy.jpg"));
  EXPECT_EQ(read_file(path("copy.jpg")), original);
  // Even after decoding: nothing asked for a new compression.
  jpeg.DIBNeeded();
  jpeg.SaveToFile(path("copy2.jpg"));
  EXPECT_EQ(read_file(path("copy2.jpg")), original);
}

// A CMYK file written the Adobe way (inverted values, APP14 marker), made
// here with libjpeg so the expected colours are known.
TEST_F(JpegTest, AdobeCmykDecodesToRgb) {
  const int w = 16, h = 8;
  std::vector<JSAMPLE> cmyk;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Stored (inverted) C, M, Y = wanted R, G, B; K = 255 (no black).
      const bool left = x < w / 2;
      cmyk.insert(cmyk.end(), {JSAMPLE(left ? 220 : 30), JSAMPLE(left ? 40 : 200), JSAMPLE(left ? 40 : 90), 255});
    }
  write_file(path("cmyk.jpg"), libjpeg_bytes(cmyk, w, h, 4, JCS_CMYK, {100}));

  TJPEGImage jpeg;
  jpeg.LoadFromFile(path("cmyk.jpg"));
  TBitmap* b = jpeg.Bitmap();
  ASSERT_EQ(b->Width(), w);
  const COLORREF l = pixel(*b, 2, 4), r = pixel(*b, 13, 4);
  EXPECT_NEAR(GetRValue(l), 220, 6);
  EXPECT_NEAR(GetGValue(l), 40, 6);
  EXPECT_NEAR(GetBValue(l), 40, 6);
  EXPECT_NEAR(GetRValue(r), 30, 6);
  EXPECT_NEAR(GetGValue(r), 200, 6);
  EXPECT_NEAR(GetBValue(r), 90, 6);

  // The corpus CMYK file is red lettering on black: red pixels exist and
  // most are dark (an inverted decoding would turn it light and cyan).
  TJPEGImage photo;
  photo.LoadFromFile(corpus("jpeg/pil_sample_cmyk.jpg"));
  TBitmap* p = photo.Bitmap();
  ASSERT_EQ(p->Width(), 100);
  int red = 0, dark = 0;
  for (int y = 0; y < 100; y += 2)
    for (int x = 0; x < 100; x += 2) {
      const COLORREF c = pixel(*p, x, y);
      if (GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80) ++red;
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 90) ++dark;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(dark, 1500);
}

TEST_F(JpegTest, ScaleAndPixelFormatChangeTheDecodedPicture) {
  TJPEGImage jpeg;
  jpeg.LoadFromFile(corpus("jpeg/Canon_40D.jpg"));  // 100 x 68
  jpeg.SetScale(jsHalf);
  EXPECT_EQ(jpeg.Width(), 50);
  EXPECT_EQ(jpeg.Height(), 34);
  EXPECT_EQ(jpeg.Bitmap()->Width(), 50);
  jpeg.SetScale(jsEighth);
  EXPECT_EQ(jpeg.Width(), 13);  // rounded up
  EXPECT_EQ(jpeg.Bitmap()->Height(), 9);
  jpeg.SetScale(jsFullSize);
  jpeg.SetPixelFormat(jf8Bit);
  jpeg.SetPerformance(jpBestSpeed);
  EXPECT_EQ(jpeg.Bitmap()->PixelFormat(), pf8bit);
  EXPECT_EQ(jpeg.Bitmap()->Width(), 100);
  EXPECT_THROW(jpeg.SetWidth(10), EInvalidGraphicOperation);
}

TEST_F(JpegTest, EveryCorpusFileDecodes) {
  struct Expect {
    const char* name;
    int w, h;
  };
  const Expect known[] = {{"Canon_40D.jpg", 100, 68},          {"exif-org_canon-ixus.jpg", 640, 480},
                          {"nikon_progressive.jpeg", 200, 133}, {"pil_sample_cmyk.jpg", 100, 100},
                          {"et_Writer_bare.jpg", 8, 8},         {"orientation_landscape_6.jpg", 450, 600}};
  for (const std::string& f : corpus_files("jpeg")) {
    SCOPED_TRACE(f);
    TJPEGImage jpeg;
    ASSERT_NO_THROW(jpeg.LoadFromFile(f));
    // "truncated_jpeg.jpg" lacks only the last byte of its end marker:
    // every block is there (completed, it decodes without a warning), so
    // it is read; files cut in their blocks are refused (below).
    TBitmap b;
    ASSERT_NO_THROW(b.Assign(&jpeg));
    EXPECT_EQ(b.Width(), jpeg.Width());
    EXPECT_GT(b.Width(), 0);
    for (const Expect& e : known)
      if (ends_with(f, e.name)) {
        EXPECT_EQ(b.Width(), e.w);
        EXPECT_EQ(b.Height(), e.h);
      }
  }
}

TEST_F(JpegTest, BadFilesRaiseInvalidGraphic) {
  const std::string good = read_file(corpus("jpeg/et_Writer_bare.jpg"));  // no thumbnail to hit first
  std::string bad_tables = good;
  // Destroy the first Huffman table definition's counts.
  const std::size_t dht = bad_tables.find("\xFF\xC4");
  ASSERT_NE(dht, std::string::npos);
  for (std::size_t i = dht + 5; i < dht + 21; ++i) bad_tables[i] = '\xFF';
  const struct {
    const char* name;
    std::string bytes;
    bool fails_on_load;
  } cases[] = {
      {"empty", "", true},
      {"text", "this is not a picture", true},
      {"header only", good.substr(0, 2), true},
      {"bad tables", bad_tables, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(path("bad.jpg"), c.bytes);
    TJPEGImage jpeg;
    try {
      jpeg.LoadFromFile(path("bad.jpg"));
      EXPECT_FALSE(c.fails_on_load);
      jpeg.DIBNeeded();
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()).find("JPEG error"), std::string::npos) << e.what();
    }
  }
  TJPEGImage jpeg;
  EXPECT_THROW(jpeg.LoadFromFile(path("missing.jpg")), EFOpenError);
}


// A file missing only its end marker holds every block: it reads as the
// whole file does. One whose data stops within its last rows of blocks is
// refused, not shown with those rows grey; a progressive file likewise.
TEST_F(JpegTest, AFileCutInItsBlocksIsRefusedOneWithoutItsEndMarkerRead) {
  struct Cas {
    const char* nom;
    std::size_t enleves;  // bytes taken off the end
    bool lu;
  };
  const struct {
    const char* fichier;
    Cas cas[2];
  } fichiers[] = {
      {"jpeg/exif-org_canon-ixus.jpg", {{"sans FFD9", 2, true}, {"dernieres lignes", 400, false}}},
      {"jpeg/nikon_progressive.jpeg", {{"sans FFD9", 2, true}, {"dernier balayage", 400, false}}},
  };
  for (const auto& f : fichiers) {
    const std::string entier = read_file(corpus(f.fichier));
    TJPEGImage ref;
    ref.LoadFromFile(corpus(f.fichier));
    TBitmap attendu;
    attendu.Assign(&ref);
    for (const Cas& c : f.cas) {
      SCOPED_TRACE(std::string(f.fichier) + " " + c.nom);
      write_file(path("coupe.jpg"), entier.substr(0, entier.size() - c.enleves));
      TJPEGImage jpeg;
      TBitmap b;
      try {
        jpeg.LoadFromFile(path("coupe.jpg"));
        b.Assign(&jpeg);
        EXPECT_TRUE(c.lu) << "a cut file decoded";
        ASSERT_EQ(b.Height(), attendu.Height());
        const int dernier = b.Height() - 1;
        const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(dernier));
        const auto* q = static_cast<const std::uint8_t*>(attendu.ScanLine(dernier));
        EXPECT_TRUE(std::equal(p, p + 3 * b.Width(), q)) << "the last row differs from the whole file's";
      } catch (const EInvalidGraphic& e) {
        EXPECT_FALSE(c.lu) << e.what();
        EXPECT_STREQ(e.what(), "JPEG error: the file is cut: its data ends before the picture");
      }
    }
  }
}

}  // namespace
