#pragma once
// A white memory canvas for the painting routines of wutil, read back pixel
// by pixel, on the headless window manager with settings of its own.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-paint-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
    platform::use_headless_backend();
  }
  void TearDown() override {
    platform::reset_window_manager();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::string root_;
};

// A memory DC over a bitmap of w x h filled with one colour.
struct PaintCanvas {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  int w = 0, h = 0;

  PaintCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : w(width), h(height) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateCompatibleBitmap(dc, w, h);
    old = SelectObject(dc, bmp);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) SetPixelV(dc, x, y, fill);
  }
  ~PaintCanvas() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  PaintCanvas(const PaintCanvas&) = delete;
  PaintCanvas& operator=(const PaintCanvas&) = delete;

  COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
  int count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += at(x, y) == c;
    return n;
  }
};
