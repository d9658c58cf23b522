// The PNG export entry: pixels handed over one by one as true colour, the
// source left at 24 bits, and the empty source refused without a message.

#include "bitmap/png_dot_by_dot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "codec_fixture.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/codecs/pngimage.h"
#include "platform/win/modal_loop.h"
#include "support/child_process.h"

namespace {

// The PNG data decoded again: 0x00RRGGBB per pixel.
std::vector<std::uint32_t> decoded(const TNGBitmap& png, int& w, int& h) {
  // The reader takes a path, so the data goes through a temporary file.
  const std::string dir = test_support::fresh_folder("png-dot");
  codec_fixture::write_bytes(dir + "/p.png", png.PNGData());
  platform::Surface s;
  std::vector<std::uint32_t> out;
  // When the decoding fails, w and h keep the caller's values and the list returned is empty.
  if (platform::read_png(dir + "/p.png", s)) {
    w = s.width;
    h = s.height;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        // The surface holds 4 bytes per pixel, blue first, with no padding between rows: pixel (1,
        // 1) of a picture 3 wide starts at byte 16.
        const std::uint8_t* p = s.storage.data() + (std::size_t(y) * std::size_t(s.width) + std::size_t(x)) * 4;
        out.push_back(std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
      }
  }
  std::filesystem::remove_all(dir);
  return out;
}

TEST(PngDotByDot, APaletteSourceBecomesTrueColour) {
  TBitmap source;
  source.SetPixelFormat(pf8bit);
  source.SetSize(3, 2);
  std::vector<COLORREF> table(256, RGB(0, 0, 0));
  // Three different channel values per entry, so that swapped channels would show.
  table[1] = RGB(200, 10, 30);
  table[2] = RGB(5, 250, 77);
  source.SetColorTable(table);
  for (int y = 0; y < 2; ++y) {
    auto* line = static_cast<std::uint8_t*>(source.ScanLine(y));
    // At 8 bits a byte is an index into the table. The rows are 0 1 2 and 1 2 0, which uses all
    // three colours and makes the rows differ.
    for (int x = 0; x < 3; ++x) line[x] = std::uint8_t((x + y) % 3);
  }
  TNGBitmap png;
  ASSERT_TRUE(Assign_Dot_by_dot(&png, nullptr, &source));
  // The source itself is converted from 8 bits by the call, not a copy of it.
  EXPECT_EQ(source.PixelFormat(), pf24bit);
  EXPECT_EQ(png.PixelFormat(), pf24bit);
  int w = 0, h = 0;
  const std::vector<std::uint32_t> px = decoded(png, w, h);
  ASSERT_EQ(w, 3);
  ASSERT_EQ(h, 2);
  // The table colours in hexadecimal: 200, 10, 30 is C8 0A 1E and 5, 250, 77 is 05 FA 4D.
  const std::uint32_t rgb[3] = {0x000000, 0xC80A1E, 0x05FA4D};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(px[std::size_t(y * 3 + x)], rgb[(x + y) % 3]) << x << "," << y;
}

TEST(PngDotByDot, OneByOneAndEmptySources) {
  TBitmap one(1, 1);
  one.SetPixelFormat(pf24bit);
  // A 24-bit pixel is stored blue, green, red, so the third byte is the red one.
  auto* bgr = static_cast<std::uint8_t*>(one.ScanLine(0));
  bgr[0] = 0;
  bgr[1] = 0;
  bgr[2] = 0x80;  // red
  TNGBitmap png;
  ASSERT_TRUE(Assign_Dot_by_dot(&png, nullptr, &one));
  int w = 0, h = 0;
  EXPECT_EQ(decoded(png, w, h), std::vector<std::uint32_t>{0x800000});
  EXPECT_EQ(w, 1);

  // Never given a size. The refusal must show only in the return value and in the absence of PNG
  // data.
  TBitmap empty;
  TNGBitmap none;
  EXPECT_FALSE(Assign_Dot_by_dot(&none, nullptr, &empty));
  EXPECT_TRUE(none.PNGData().empty());
  EXPECT_TRUE(platform::modal_failures().empty());  // no box was shown
}

}  // namespace
