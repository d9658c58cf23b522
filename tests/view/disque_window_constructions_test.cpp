// The bitmap turns the image readers use.

#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>

#include "platform/vcl/graphics.h"
#include "bitmap/u_orientation.h"

namespace {

// A 3 x 2 picture whose pixels are numbered 0..5 row by row.
void image(TBitmap& b) {
  b.SetPixelFormat(pf32bit);
  b.SetSize(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) static_cast<std::uint32_t*>(b.ScanLine(y))[x] = std::uint32_t(y * 3 + x);
}

// Bounds come from the bitmap as it is now, so a quarter turn's swapped sides are followed; the
// mask drops the top byte, leaving it out of the comparison.
std::vector<std::uint32_t> pixels(TBitmap& b) {
  std::vector<std::uint32_t> v;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) v.push_back(static_cast<std::uint32_t*>(b.ScanLine(y))[x] & 0xFFFFFF);
  return v;
}

TEST(Orientation, QuarterAndHalfTurns) {
  TBitmap d, g, m;
  image(d);
  image(g);
  image(m);
  Faire_une_rotation_a_droite(&d);
  EXPECT_EQ(d.Width(), 2);
  // Rows 0 1 2 / 3 4 5 become 3 0 / 4 1 / 5 2: each new row is an old column read bottom up.
  EXPECT_EQ(pixels(d), (std::vector<std::uint32_t>{3, 0, 4, 1, 5, 2}));
  Faire_une_rotation_a_gauche(&g);
  EXPECT_EQ(pixels(g), (std::vector<std::uint32_t>{2, 5, 1, 4, 0, 3}));
  Faire_une_rotation_a_180_degree(&m);
  EXPECT_EQ(pixels(m), (std::vector<std::uint32_t>{5, 4, 3, 2, 1, 0}));
  // A null bitmap must be accepted; the check is simply that the call returns.
  Faire_une_rotation_a_droite(nullptr);
}

}  // namespace
