// Speed of the plain-GDI paths the program leans on: pictures painted pixel
// by pixel (SetPixelV), XOR rubber bands on a window-sized surface, the
// copy of a paint's memory canvas to the window, a rectangle over a whole
// canvas, pixels written into 24-bit bitmaps and copies between 24- and
// 32-bit surfaces, and filled figures.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"

namespace {

struct Target {
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ old;
  Target(int w, int h) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateCompatibleBitmap(dc, w, h);
    old = SelectObject(dc, bmp);
  }
  ~Target() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

void BM_SetPixelV(benchmark::State& state) {
  Target t(256, 256);
  for (auto _ : state)
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) SetPixelV(t.dc, x, y, RGB(x, y, 0));
  state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_SetPixelV);

void BM_XorRubberBand(benchmark::State& state) {
  Target t(1920, 1080);
  SetROP2(t.dc, R2_XORPEN);
  SelectObject(t.dc, GetStockObject(NULL_BRUSH));
  for (auto _ : state) {
    Rectangle(t.dc, 100, 100, 1500, 900);
    MoveToEx(t.dc, 0, 0, nullptr);
    LineTo(t.dc, 1919, 1079);
  }
}
BENCHMARK(BM_XorRubberBand);

void BM_BitBltWindow(benchmark::State& state) {
  Target src(1920, 1080), dst(1920, 1080);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, 1920, 1080, src.dc, 0, 0, SRCCOPY);
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 4);
}
BENCHMARK(BM_BitBltWindow);

// A rectangle over the whole window-sized surface, pen and brush: what a
// paint that clears its canvas with Rectangle costs.
void BM_RectangleWholeCanvas(benchmark::State& state) {
  Target t(1920, 1080);
  for (auto _ : state) Rectangle(t.dc, 0, 0, 1920, 1080);
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 4);
}
BENCHMARK(BM_RectangleWholeCanvas);

// A 24-bit bitmap (a TBitmap scan line's format) of window size.
struct Bitmap24 {
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ old;
  Bitmap24(int w, int h) {
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bmp);
  }
  ~Bitmap24() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

// A brush rectangle over a whole window-sized 24-bit bitmap (a TBitmap's
// scan-line format), as a canvas cleared with FillRect.
void BM_FillRect24WholeCanvas(benchmark::State& state) {
  Bitmap24 b(1920, 1080);
  HBRUSH brush = CreateSolidBrush(RGB(200, 30, 30));
  const RECT r{0, 0, 1920, 1080};
  for (auto _ : state) FillRect(b.dc, &r, brush);
  DeleteObject(brush);
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 3);
}
BENCHMARK(BM_FillRect24WholeCanvas);

// 32-bit bottom-up pixels written into a 24-bit bitmap, as a canvas of the
// own renderer writes itself back.
void BM_SetDIBits32To24(benchmark::State& state) {
  constexpr int w = 1920, h = 1080;
  Bitmap24 b(w, h);
  std::vector<std::uint32_t> pixels(std::size_t(w) * h);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  for (auto _ : state) SetDIBits(nullptr, b.bmp, 0, h, pixels.data(), &bi, DIB_RGB_COLORS);
  state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(BM_SetDIBits32To24);

// 24-bit DIB rows into a 24-bit bitmap.
void BM_SetDIBits24To24(benchmark::State& state) {
  constexpr int w = 1920, h = 1080;
  Bitmap24 b(w, h);
  const int stride = ((w * 24 + 31) / 32) * 4;
  std::vector<std::uint8_t> pixels(std::size_t(stride) * h);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 31);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  for (auto _ : state) SetDIBits(nullptr, b.bmp, 0, h, pixels.data(), &bi, DIB_RGB_COLORS);
  state.SetBytesProcessed(state.iterations() * w * h * 3);
}
BENCHMARK(BM_SetDIBits24To24);

// Copies between a 24-bit bitmap and a 32-bit one, both ways.
void BM_BitBlt24To32(benchmark::State& state) {
  Bitmap24 src(1920, 1080);
  Target dst(1920, 1080);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, 1920, 1080, src.dc, 0, 0, SRCCOPY);
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 4);
}
BENCHMARK(BM_BitBlt24To32);

void BM_BitBlt32To24(benchmark::State& state) {
  Target src(1920, 1080);
  Bitmap24 dst(1920, 1080);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, 1920, 1080, src.dc, 0, 0, SRCCOPY);
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 4);
}
BENCHMARK(BM_BitBlt32To24);

void BM_FilledEllipses(benchmark::State& state) {
  Target t(800, 600);
  HBRUSH b = CreateSolidBrush(RGB(200, 30, 30));
  SelectObject(t.dc, b);
  for (auto _ : state)
    for (int i = 0; i < 20; ++i) Ellipse(t.dc, 10 * i, 5 * i, 400 + 10 * i, 300 + 5 * i);
  SelectObject(t.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(b);
}
BENCHMARK(BM_FilledEllipses);

}  // namespace
