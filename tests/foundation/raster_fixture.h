#pragma once
// Small canvases for the fast-bitmap and own-renderer tests: a fresh
// settings folder and the headless window manager per test, the smoothing
// switches off, and pictures of pixels as rows of characters so that an
// expected figure reads as what it is.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"

class RasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-raster-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
    platform::use_headless_backend();
    reset_switches();
  }
  void TearDown() override {
    reset_switches();
    platform::reset_window_manager();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  static void reset_switches() {
    Anti_alisasing_flou_soften = 0;
    Anti_alisasing_flou_Blur_more = 0;
    Anti_alisasing_double = 0;
  }

  // A bitmap of the given size and format, every pixel `fill`.
  static std::unique_ptr<TBitmap> make_bitmap(int w, int h, COLORREF fill = RGB(255, 255, 255),
                                              TPixelFormat format = pf24bit) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(format);
    b->SetSize(w, h);
    if (b->Empty()) return b;
    b->Canvas()->Brush()->SetColor(TColor(fill));
    b->Canvas()->FillRect(TRect{0, 0, w, h});
    return b;
  }

 private:
  std::string root_;
};

// The canvas as rows of characters: each colour of the legend by its
// character, white as '.', anything else as '?'.
inline std::vector<std::string> picture(const Tdbbitmap& db, const std::map<COLORREF, char>& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < db.H; ++y) {
    std::string row;
    for (int x = 0; x < db.W; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      auto it = legend.find(c);
      row += it != legend.end() ? it->second : (c == RGB(255, 255, 255) ? '.' : '?');
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> picture(const Tdbbitmap& db, COLORREF ink) { return picture(db, {{ink, '#'}}); }

// Clip rectangle covering a whole canvas (inclusive bounds).
inline TRect whole(const Tdbbitmap& db) { return TRect{0, 0, db.W - 1, db.H - 1}; }
