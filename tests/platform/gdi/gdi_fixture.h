#pragma once
// A memory DC over a bitmap of a chosen format, with readers that look at
// the pixels directly (no clip, no mapping) and draw them as text.

#include <gtest/gtest.h>

#include <algorithm>  // std::min, std::max
#include <initializer_list>  // colour keys
#include <utility>  // pair
#include <string>  // pictures
#include <vector>  // snapshots

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"

namespace gdi_test {

struct Canvas {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  platform::Surface* s = nullptr;

  // bpp 32: compatible bitmap; 24 and 8: DIB sections (bottom-up for 24,
  // top-down with a grey palette for 8).
  Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255), int bpp = 32) {
    dc = CreateCompatibleDC(nullptr);
    if (bpp == 32) {
      bmp = CreateCompatibleBitmap(dc, w, h);
    } else {
      std::vector<std::uint8_t> mem(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
      auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
      bi->bmiHeader = BITMAPINFOHEADER{};
      bi->bmiHeader.biWidth = w;
      bi->bmiHeader.biHeight = bpp == 24 ? h : -h;
      bi->bmiHeader.biBitCount = WORD(bpp);
      for (int i = 0; i < 256; ++i) bi->bmiColors[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
      void* bits = nullptr;
      bmp = CreateDIBSection(dc, bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    }
    old = SelectObject(dc, bmp);
    s = platform::bitmap_surface(bmp);
    fill_all(fill);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void fill_all(COLORREF c) {
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) s->set(x, y, platform::pixel_from_colorref(c));
  }
  COLORREF at(int x, int y) const { return platform::colorref_from_pixel(s->get(x, y)); }
  int count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) n += at(x, y) == c;
    return n;
  }
  std::vector<std::uint32_t> snapshot() const {
    std::vector<std::uint32_t> v;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) v.push_back(s->get(x, y));
    return v;
  }
  // One line per row: '#' where the pixel differs from `background`.
  std::string picture(COLORREF background) const {
    std::string out;
    for (int y = 0; y < s->height; ++y) {
      for (int x = 0; x < s->width; ++x) out += at(x, y) == background ? '.' : '#';
      out += '\n';
    }
    return out;
  }
  // Columns [left, right) of rows [top, bottom) as text, rows separated by
  // '\n': each pixel is the character its colour has in `key`, else '.'.
  std::string text(const RECT& area, std::initializer_list<std::pair<COLORREF, char>> key) const {
    std::string out;
    for (int y = area.top; y < area.bottom; ++y) {
      if (y > area.top) out += '\n';
      for (int x = area.left; x < area.right; ++x) {
        char ch = '.';
        for (const auto& [colour, symbol] : key)
          if (at(x, y) == colour) {
            ch = symbol;
            break;
          }
        out += ch;
      }
    }
    return out;
  }
  // Bounding box of pixels that differ from `background` (empty when none).
  RECT ink_box(COLORREF background) const {
    RECT r{s->width, s->height, 0, 0};
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (at(x, y) != background) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    if (r.left >= r.right) r = RECT{0, 0, 0, 0};
    return r;
  }
  // Width of the run of non-background pixels on row y.
  int row_ink(int y, COLORREF background) const {
    int n = 0;
    for (int x = 0; x < s->width; ++x) n += at(x, y) != background;
    return n;
  }
};

// Selects a pen and a brush for the scope of a test and deletes them after.
struct Tools {
  HDC dc;
  HGDIOBJ old_pen = nullptr, old_brush = nullptr;
  HGDIOBJ pen = nullptr, brush = nullptr;
  Tools(HDC d, HPEN p, HBRUSH b) : dc(d), pen(p), brush(b) {
    if (p) old_pen = SelectObject(dc, p);
    if (b) old_brush = SelectObject(dc, b);
  }
  ~Tools() {
    if (old_pen) SelectObject(dc, old_pen);
    if (old_brush) SelectObject(dc, old_brush);
    if (pen) DeleteObject(pen);
    if (brush) DeleteObject(brush);
  }
};

// "(left, top, right, bottom)", for comparisons that print well.
inline std::string str(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

}  // namespace gdi_test
