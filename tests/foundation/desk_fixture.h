#pragma once
// A fresh settings and data folder per test, the headless window manager,
// and a small memory DC whose pixels read back directly: the fixture of the
// painting, font, file and outside-program tests.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <string>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/test_api.h"

class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-desk-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
    platform::registry_reset();
    platform::use_headless_backend();
  }
  void TearDown() override {
    platform::reset_window_manager();
    platform::registry_reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// A 32-bit memory DC of w x h pixels filled with one colour.
struct DeskCanvas {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  platform::Surface* s = nullptr;

  DeskCanvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateCompatibleBitmap(dc, w, h);
    old = SelectObject(dc, bmp);
    s = platform::bitmap_surface(bmp);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->set(x, y, platform::pixel_from_colorref(fill));
  }
  ~DeskCanvas() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  DeskCanvas(const DeskCanvas&) = delete;
  DeskCanvas& operator=(const DeskCanvas&) = delete;

  COLORREF at(int x, int y) const { return platform::colorref_from_pixel(s->get(x, y)); }
  void set(int x, int y, COLORREF c) { s->set(x, y, platform::pixel_from_colorref(c)); }
  int count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) n += at(x, y) == c;
    return n;
  }
  // One string per row: '#' where the pixel differs from background.
  std::string picture(COLORREF background = RGB(255, 255, 255)) const {
    std::string out;
    for (int y = 0; y < s->height; ++y) {
      for (int x = 0; x < s->width; ++x) out += at(x, y) == background ? '.' : '#';
      out += '\n';
    }
    return out;
  }
};
