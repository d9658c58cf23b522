// Speed of the plain-GDI paths the program leans on: pictures painted pixel
// by pixel (SetPixelV), XOR rubber bands on a window-sized surface, the
// copy of a paint's memory canvas to the window, and filled figures.

#include <benchmark/benchmark.h>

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
