#pragma once
// The pixels of a picture element, row by row: what the dialog tests
// compare before and after a rule painted it.

#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2

namespace dialogues_test {

inline std::vector<COLORREF> pixels_de_l_image(Tforme_TBitMap* b) {
  TFastBitmap2 f;
  f.Copy(b->BitMap.get());
  std::vector<COLORREF> v;
  for (int y = 0; y < f.H; ++y)
    for (int x = 0; x < f.W; ++x) v.push_back(f.GetPixel(x, y));
  return v;
}

}  // namespace dialogues_test
