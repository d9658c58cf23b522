#pragma once
// A generated 24-bit picture for the bitmap shape's benchmarks: pixel
// (x, y) is RGB(x & 255, y & 255, (x ^ y) & 255), so every band of columns
// holds varied colours.

#include <memory>

#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"

inline std::unique_ptr<TBitmap> photo_generee(int w, int h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel_in_limite(x, y, RGB(x & 255, y & 255, (x ^ y) & 255));
  return b;
}
