#pragma once
// Helpers of the GDI+ tests: white canvases, pixel pictures, ink boxes and
// golden-image comparison.
//
// Golden images live in tests/data/platform/gdiplus_<name>.png and are
// compared channel by channel with a stated tolerance (antialiased edges
// may differ by a few levels between cairo versions; geometry faults change
// whole pixels by far more). ZIZIRE_UPDATE_GOLDEN=1 rewrites them;
// a failing comparison leaves the image drawn in the test's temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>  // getenv
#include <memory>   // unique_ptr
#include <string>   // names, pictures

#include "platform/gdiplus/gdiplus.h"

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

struct Diff {
  int pixels_over = 0;  // pixels with some channel beyond the tolerance
  int worst = 0;        // largest channel difference seen
  std::string where;    // first offending pixel
};
Diff compare(Bitmap& a, Bitmap& b, int tolerance);

// Compares with tests/data/platform/gdiplus_<name>.png.
void expect_golden(Bitmap& actual, const std::string& name, int tolerance);

}  // namespace gp_test
