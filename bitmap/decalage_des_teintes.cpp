/*
 * Turns the hue of a bitmap in place, one pixel at a time by way of HLS.
 */
#include "bitmap/decalage_des_teintes.h"

#include <cmath>    // fmod

#include "foundation/hls_rvb.h"         // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "platform/vcl/graphics.h"      // TBitmap

void Decaler_les_teintes(TBitmap* image, std::int32_t degres) {
  if (image == nullptr || image->Empty()) return;
  TFastBitmap2 f;
  f.Copy(image);
  for (std::int32_t x = 0; x < f.W; ++x)
    for (std::int32_t y = 0; y < f.H; ++y) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(f.GetPixel_in_limite(x, y), h, l, s);
      // fmod keeps the sign of its operand, so 720 is added first: hue 10 turned by -30 gives 700,
      // hence 340.
      h = std::fmod(h + degres + 720.0, 360.0);
      f.SetPixel_in_limite(x, y, Get_HLS_RGB(h, l, s));
    }
}
