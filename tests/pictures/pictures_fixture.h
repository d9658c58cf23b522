#pragma once
// Canvases for the picture tests: a memory DC on a 32-bpp bitmap filled with
// a ground colour, a capture of what a picture paints, and golden images.
//
// A capture paints the picture twice, on two canvases of different grounds:
// a pixel is painted exactly when both canvases hold the same colour there
// (an untouched pixel keeps its own ground), so a picture colour that happens
// to equal a ground cannot hide a pixel.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "foundation/hls_rvb.h"
#include "pictures/drawsym.h"
#include "pictures/paint_flood_fill_pictogramme.h"
#include "pictures/paint_seven.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "support/golden.h"

using Painter = std::function<void(HDC, int, int)>;
using Pos = std::pair<int, int>;                       // (dx, dy)
using Capture = std::map<Pos, COLORREF>;               // painted pixels, relative to the point

// Grounds no picture paints with.
inline constexpr COLORREF kGroundA = RGB(3, 201, 77);
inline constexpr COLORREF kGroundB = RGB(250, 7, 160);

class Canvas {
 public:
  Canvas(int w, int h, COLORREF ground) : w_(w), h_(h) {
    dc_ = CreateCompatibleDC(nullptr);
    bmp_ = platform::create_bitmap_surface(w, h, 32, false);
    old_ = SelectObject(dc_, bmp_);
    fill(ground);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void fill(COLORREF c) {
    RECT r{0, 0, w_, h_};
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc_, &r, b);
    DeleteObject(b);
  }
  HDC dc() const { return dc_; }
  int width() const { return w_; }
  int height() const { return h_; }
  COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
  const platform::Surface& surface() const { return *platform::bitmap_surface(bmp_); }

 private:
  int w_, h_;
  HDC dc_ = nullptr;
  HBITMAP bmp_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// What `paint` leaves at point (ox, oy) of a 96 x 96 canvas, relative to that point.
inline Capture capture(const Painter& paint, int ox = 24, int oy = 24) {
  Canvas a(96, 96, kGroundA), b(96, 96, kGroundB);
  paint(a.dc(), ox, oy);
  paint(b.dc(), ox, oy);
  Capture out;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
      if (a.at(x, y) == b.at(x, y)) out[{x - ox, y - oy}] = a.at(x, y);
  return out;
}

inline std::set<COLORREF> colours(const Capture& c) {
  std::set<COLORREF> s;
  for (auto& kv : c) s.insert(kv.second);
  return s;
}
inline int lightness(COLORREF c) {  // max + min channel, 0..510
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  return std::max({r, g, b}) + std::min({r, g, b});
}
inline bool is_grey(COLORREF c) { return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c); }
inline double hue_of(COLORREF c) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(c, h, l, s);
  return h;
}
inline int max_channel_diff(COLORREF a, COLORREF b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

// The picture test suite: settings and data folders of its own.
class PicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/zizire-pictures-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Compares the canvas with tests/data/pictures/<name>.png pixel for pixel:
  // the pictures are plain GDI, which draws whole pixels.
  static void expect_golden(const Canvas& canvas, const std::string& name) {
    test_support::expect_golden(canvas.surface(), "pictures/" + name);
  }

 private:
  static inline std::string root_;
};
