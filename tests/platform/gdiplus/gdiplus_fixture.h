#pragma once
// Helpers of the GDI+ tests: white canvases, pixel pictures, ink boxes and
// golden-image comparison.
//
// Golden images live in tests/data/platform/gdiplus_<name>.png and are
// compared by the tests' one golden helper (support/golden.h), with the
// tolerance each scene states.

#include <gtest/gtest.h>

#include <cstdlib>  // getenv
#include <memory>   // unique_ptr
#include <string>   // names, pictures

#include "platform/gdiplus/gdiplus.h"
#include "support/golden.h"  // Tolerance

namespace gp_test {

using namespace Gdiplus;

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// The folder made for this test run (settings and data point there too).
std::string temp_dir();

inline std::unique_ptr<Bitmap> canvas(int w, int h, ARGB fill = kWhite) {
  auto b = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
  Graphics g(b.get());
  g.Clear(Color(fill));
  return b;
}

inline ARGB at(Bitmap& b, int x, int y) {
  Color c;
  b.GetPixel(x, y, &c);
  return c.GetValue();
}

// One line per row: '#' where the pixel differs from `background`.
std::string picture(Bitmap& b, ARGB background);
// Bounding box of the pixels that differ from `background` (all 0 when none).
Rect ink_box(Bitmap& b, ARGB background);
int count(Bitmap& b, ARGB colour);
// Largest channel difference between two colours.
int channel_diff(ARGB a, ARGB b);

// Compares with tests/data/platform/gdiplus_<name>.png (colour channels;
// the canvases are opaque).
void expect_golden(Bitmap& actual, const std::string& name, test_support::Tolerance tolerance);

}  // namespace gp_test
