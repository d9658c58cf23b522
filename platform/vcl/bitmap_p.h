#pragma once
// Pixel-format helpers shared by the bitmap sources.

#include <vector>

#include "platform/vcl/graphics.h"

namespace platform::vcl {

TPixelFormat normal_format(TPixelFormat f);      // pf15bit, pf16bit, pfCustom -> pf24bit
int surface_bpp(TPixelFormat f);                 // 8, 24 or 32: the surface behind the format
bool is_palette_format(TPixelFormat f);          // pf1bit, pf4bit, pf8bit
int packed_bits(TPixelFormat f);                 // 1 or 4 for the packed formats, else 0
int palette_size(TPixelFormat f);                // 2, 16, 256, or 0 for true colour
std::vector<COLORREF> default_palette(TPixelFormat f);
int packed_stride(int width, int bits);          // bytes of a 4-byte aligned row

}  // namespace platform::vcl
