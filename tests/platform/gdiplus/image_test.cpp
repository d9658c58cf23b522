// Images: pixel formats, locked bits, PNG and BMP files (the corpus
// included: every file loads or fails with a status), the codecs' reader
// hook, GDI bitmap exchange, and DrawImage with attributes.

#include "gdiplus_fixture.h"

#include <cstring>     // memcpy
#include <fstream>     // bad files

#include "platform/base/surface.h"
#include <filesystem>  // exists

#include "platform/system/paths.h"  // to_windows_path
#include "support/corpus.h"

using namespace gp_test;

// Exercises bitmaps and drawing on mostly tiny pictures, then reads single pixels back through the
// fixture's at(), so expected colours can be worked out by hand. Constructors cannot return an
// error, so their outcome is read from GetLastStatus before the image is used. The tests share the
// temporary folder and the registered file reader, which has to be cleared again once a test has
// set it.
TEST(Images, PixelFormatsKeepWhatTheyCan) {
  struct Case {
    PixelFormat format;
    ARGB in, out;
  };
  const Case cases[] = {
      {PixelFormat32bppARGB, 0x40FF8000, 0x40FF8000},   // straight alpha, exact
      {PixelFormat32bppPARGB, 0x80FF8000, 0x80FF8000},  // premultiplied: exact at this alpha
      {PixelFormat32bppRGB, 0x40FF8000, 0xFFFF8000},    // no alpha
      {PixelFormat24bppRGB, 0x12345678, 0xFF345678},
  };
  for (const Case& c : cases) {
    Bitmap b(3, 2, c.format);
    ASSERT_EQ(b.GetLastStatus(), Ok);
    EXPECT_EQ(b.GetPixelFormat(), c.format);
    ASSERT_EQ(b.SetPixel(2, 1, Color(c.in)), Ok);
    // For the premultiplied case, green 0x80 at alpha 0x80 is held as 128 * 128 / 255 = 64 and
    // comes back as 64 * 255 / 128 = 127.5, which has to round up to 128.
    EXPECT_EQ(at(b, 2, 1), c.out) << std::hex << c.format;
  }
  Bitmap b(2, 2);
  Color c;
  // Valid columns are 0 and 1, so x = 2 is the first one out of range.
  EXPECT_EQ(b.GetPixel(2, 0, &c), InvalidParameter);
  EXPECT_EQ(b.SetPixel(-1, 0, Color(kRed)), InvalidParameter);
  Bitmap bad(-3, 2);
  EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
  Bitmap odd(2, 2, 12345);
  EXPECT_EQ(odd.GetLastStatus(), InvalidParameter);
}

TEST(Images, LockBitsConvertsAndWritesBack) {
  Bitmap b(3, 2, PixelFormat32bppARGB);
  b.SetPixel(1, 1, Color(0xFF102030));
  BitmapData d;
  Rect r(0, 1, 3, 1);
  ASSERT_EQ(b.LockBits(&r, ImageLockModeRead | ImageLockModeWrite, PixelFormat24bppRGB, &d), Ok);
  EXPECT_EQ(d.Width, 3u);
  EXPECT_EQ(d.Stride, 12);  // 9 bytes padded to 4
  // Scan0 points at the locked rectangle's first row, here bitmap row 1, so pixel (1, 1) starts at
  // byte 1 * 3.
  auto* row = static_cast<BYTE*>(d.Scan0);
  EXPECT_EQ(row[3], 0x30);  // blue, green, red
  EXPECT_EQ(row[5], 0x10);
  BitmapData again;
  // A locked bitmap refuses both a second lock and direct pixel access until UnlockBits.
  EXPECT_EQ(b.LockBits(&r, ImageLockModeRead, PixelFormat32bppARGB, &again), WrongState);
  EXPECT_EQ(b.SetPixel(0, 0, Color(kRed)), WrongState);
  row[0] = 0xFF;  // pixel (0, 1) becomes blue
  ASSERT_EQ(b.UnlockBits(&d), Ok);
  // Pixel (0, 1) was never set, yet it comes back opaque: the 24-bit buffer carries no alpha, so
  // writing back supplies 0xFF.
  EXPECT_EQ(at(b, 0, 1), 0xFF0000FF);
  EXPECT_EQ(at(b, 1, 1), 0xFF102030);

  // The caller's buffer.
  std::uint32_t mine[6] = {};
  BitmapData user;
  // With ImageLockModeUserInputBuf, Scan0 and Stride are inputs and must be set before the lock;
  // 12 is 3 pixels of 4 bytes.
  user.Scan0 = mine;
  user.Stride = 12;
  ASSERT_EQ(b.LockBits(nullptr, ImageLockModeRead | ImageLockModeUserInputBuf, PixelFormat32bppARGB, &user), Ok);
  // The null rectangle locked the whole bitmap, so pixel (1, 1) is at index 1 * 3 + 1 = 4.
  EXPECT_EQ(mine[4], 0xFF102030u);
  b.UnlockBits(&user);
  // Columns 2 and 3 are asked for but the width is 3; the lock is refused, not clipped.
  Rect outside(2, 0, 2, 2);
  EXPECT_EQ(b.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &d), InvalidParameter);
}

TEST(Images, FilesRoundTripAndBadFilesFail) {
  Bitmap b(5, 3, PixelFormat32bppARGB);
  // Red and alpha vary with x and green with y, so swapped axes or flipped rows would show. Alpha
  // goes no lower than 255 - 40 * 4 = 95, which keeps colour in each pixel.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) b.SetPixel(x, y, Color(ARGB(0xFF - 40 * x) << 24 | ARGB(x * 50) << 16 | ARGB(y * 80)));
  for (const char* ext : {".png", ".BMP"}) {
    // The program names its files in Windows spelling as often as not.
    const std::string path = platform::to_windows_path(temp_dir()) + "\\round" + ext;
    ASSERT_EQ(b.Save(path.c_str()), Ok) << ext;
    // Looks the file up by its native path, which fails if Save took the backslash as part of the
    // name.
    EXPECT_TRUE(std::filesystem::exists(temp_dir() + "/round" + ext)) << ext;
    Bitmap back(path.c_str());
    ASSERT_EQ(back.GetLastStatus(), Ok) << ext;
    ASSERT_EQ(back.GetWidth(), 5u);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_LE(channel_diff(at(back, x, y), at(b, x, y)), 1) << ext << x << "," << y;
  }
  EXPECT_EQ(b.Save((temp_dir() + "/x.tga").c_str()), UnknownImageFormat);

  Bitmap missing((temp_dir() + "/none.png").c_str());
  EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
  EXPECT_EQ(missing.GetWidth(), 0u);
  const std::string junk = temp_dir() + "/junk.png";
  // The PNG signature is genuine, so the failure has to come from decoding what follows. The
  // temporary stream closes at the end of this statement, before the file is loaded.
  std::ofstream(junk) << "\x89PNG\r\n\x1A\n not really";
  Bitmap garbage(junk.c_str());
  EXPECT_EQ(garbage.GetLastStatus(), UnknownImageFormat);
  auto g = canvas(4, 4);
  Graphics gr(g.get());
  EXPECT_EQ(gr.DrawImage(&garbage, 0, 0), InvalidParameter);
}

TEST(Images, CorpusFilesLoadOrFailCleanly) {
  int loaded = 0, failed = 0;
  for (const char* dir : {"png", "bmp"}) {
    for (const std::string& f : test_support::corpus_folder(dir)) {
      Bitmap b(f.c_str());
      const Status s = b.GetLastStatus();
      if (s == Ok) {
        ++loaded;
        EXPECT_GT(b.GetWidth(), 0u) << f;
        Color c;
        // Reading the bottom right pixel checks that the reported size is backed by pixels.
        EXPECT_EQ(b.GetPixel(int(b.GetWidth()) - 1, int(b.GetHeight()) - 1, &c), Ok);
      } else {
        ++failed;
        EXPECT_EQ(s, UnknownImageFormat) << f;
        EXPECT_EQ(b.GetWidth(), 0u);
      }
    }
  }
  // Without these lower bounds an empty corpus folder would pass, as the loops would check
  // nothing.
  EXPECT_GE(loaded, 15);
  EXPECT_GE(failed, 2);  // the corrupt files at least
}

namespace {
bool fake_reader(const std::string& path, platform::Surface& out) {
  // The length test must come first: for a shorter path, size() - 4 would wrap round and substr
  // would throw.
  if (path.size() < 4 || path.substr(path.size() - 4) != ".xyz") return false;
  // The fill's top byte is zero, yet the test expects 0xFF123456, so the loaded picture must read
  // as opaque.
  out.reset(2, 1, 32, 0x00123456);
  return true;
}
}  // namespace

TEST(Images, OtherFormatsGoThroughTheRegisteredReader) {
  const std::string path = temp_dir() + "/pic.xyz";
  std::ofstream(path) << "anything";
  Bitmap before(path.c_str());
  EXPECT_EQ(before.GetLastStatus(), UnknownImageFormat);
  platform::set_image_file_reader(fake_reader);
  Bitmap after(path.c_str());
  // Cleared before the ASSERT, which leaves the test on failure and would otherwise keep the fake
  // reader registered for later tests.
  platform::set_image_file_reader(nullptr);
  ASSERT_EQ(after.GetLastStatus(), Ok);
  EXPECT_EQ(at(after, 1, 0), 0xFF123456);
}

TEST(Images, GdiBitmapsBothWays) {
  Bitmap b(3, 2, PixelFormat32bppARGB);
  b.SetPixel(0, 0, Color(kRed));
  b.SetPixel(1, 0, Color(0x800000FF));  // half blue over the background
  HBITMAP h = nullptr;
  ASSERT_EQ(b.GetHBITMAP(Color(kWhite), &h), Ok);
  platform::Surface* s = platform::bitmap_surface(h);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->get(0, 0), 0xFF0000u);
  // Over white, red and green become 255 * (255 - 128) / 255 = 127 = 0x7F while blue stays 0xFF.
  // The surface value is given an opaque alpha for the comparison.
  EXPECT_LE(channel_diff(0xFF000000 | s->get(1, 0), 0xFF7F7FFF), 1);
  Bitmap back(h, nullptr);
  EXPECT_EQ(back.GetPixelFormat(), PixelFormat32bppRGB);
  EXPECT_EQ(at(back, 0, 0), kRed);
  // The caller owns the handle GetHBITMAP returned and has to delete it.
  DeleteObject(h);
  Bitmap none(static_cast<HBITMAP>(nullptr), nullptr);
  EXPECT_EQ(none.GetLastStatus(), InvalidParameter);
}

TEST(Images, DrawImageCopiesScalesAndAppliesAttributes) {
  Bitmap src(3, 2, PixelFormat32bppARGB);
  const ARGB px[2][3] = {{kRed, 0xFF00FF00, kBlue}, {0xFF102030, 0xFF405060, 0x80000000}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) src.SetPixel(x, y, Color(px[y][x]));

  // Unscaled at whole coordinates: a copy, whatever the offset and smoothing.
  for (PixelOffsetMode m : {PixelOffsetModeNone, PixelOffsetModeHalf}) {
    auto b = canvas(8, 6, kBlack);
    Graphics g(b.get());
    g.SetPixelOffsetMode(m);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.DrawImage(&src, 2, 1);
    // The copy covers columns 2 to 4 and rows 1 to 2; the black checks on either side catch a
    // half-pixel shift or bleeding edge.
    EXPECT_EQ(at(*b, 2, 1), kRed);
    EXPECT_EQ(at(*b, 4, 1), kBlue);
    EXPECT_EQ(at(*b, 3, 2), 0xFF405060);
    EXPECT_EQ(at(*b, 1, 1), kBlack);
    EXPECT_EQ(at(*b, 5, 1), kBlack);
  }
  // Twice as large with nearest-neighbour sampling; a mirrored parallelogram.
  auto b = canvas(8, 6, kWhite);
  Graphics g(b.get());
  g.SetInterpolationMode(InterpolationModeNearestNeighbor);
  g.DrawImage(&src, RectF(0, 0, 6, 4));
  // Halving the coordinates gives the source: (1, 1) falls in source pixel (0, 0), and (5, 0) in
  // (2, 0).
  EXPECT_EQ(at(*b, 1, 1), kRed);
  EXPECT_EQ(at(*b, 5, 0), kBlue);
  // The points place the image's top left, top right and bottom left corners. Top left at x = 3
  // and top right at x = 0 flip it, so column 0 shows source column 2.
  const PointF mirror[3] = {{3, 4}, {0, 4}, {3, 6}};
  g.DrawImage(&src, mirror, 3);
  EXPECT_EQ(at(*b, 0, 4), kBlue);
  EXPECT_EQ(at(*b, 2, 4), kRed);
  // A source rectangle.
  auto c = canvas(4, 4);
  Graphics gc(c.get());
  // Takes source columns 1 and 2 of row 0 to the origin; column 2 of the canvas lies past them and
  // stays white.
  gc.DrawImage(&src, 0.0f, 0.0f, 1.0f, 0.0f, 2.0f, 1.0f, UnitPixel);
  EXPECT_EQ(at(*c, 0, 0), 0xFF00FF00);
  EXPECT_EQ(at(*c, 1, 0), kBlue);
  EXPECT_EQ(at(*c, 2, 0), kWhite);

  // Colour key: green goes; a colour matrix swapping red and blue.
  ImageAttributes key;
  // The key is a range per channel: red 0, green 0xF0 to 0xFF, any blue. Pure blue survives
  // because its green is 0.
  key.SetColorKey(Color(0xFF00F000), Color(0xFF00FFFF));
  auto k = canvas(3, 2);
  Graphics gk(k.get());
  gk.DrawImage(&src, RectF(0, 0, 3, 2), 0, 0, 3, 2, UnitPixel, &key);
  EXPECT_EQ(at(*k, 1, 0), kWhite);
  EXPECT_EQ(at(*k, 0, 0), kRed);
  ColorMatrix swap{};
  // Rows are input channels and columns outputs, so m[0][2] sends red to blue and m[2][0] blue to
  // red: 0x405060 becomes 0x605040. Without m[3][3] the result would have no alpha.
  swap.m[0][2] = swap.m[1][1] = swap.m[2][0] = swap.m[3][3] = swap.m[4][4] = 1;
  ImageAttributes attrs;
  attrs.SetColorMatrix(&swap);
  gk.DrawImage(&src, RectF(0, 0, 3, 2), 0, 0, 3, 2, UnitPixel, &attrs);
  EXPECT_EQ(at(*k, 0, 0), kBlue);
  EXPECT_EQ(at(*k, 1, 1), 0xFF605040);
}
