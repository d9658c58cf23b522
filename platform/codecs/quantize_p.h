#pragma once
// Colour reduction to at most 256 colours, for the GIF writer and the 8-bit
// JPEG decoding. Internal to platform/codecs.

#include "platform/codecs/raster_p.h"

namespace platform::codecs {

enum class Reduction {
  median_cut,  // the picture's own colours when there are at most 256, else a median-cut palette
  web,         // the fixed 6 x 6 x 6 cube of levels 0, 51 ... 255
  grey,        // 256 greys (luminance 0.299 R + 0.587 G + 0.114 B)
  mono,        // black and white
};

// An RGB (or indexed) raster -> an indexed raster of at most max_colors
// (2..256) colours. With `dither` the rounding error is spread to the
// neighbours (Floyd-Steinberg); an exact palette is never dithered. The
// alpha plane is carried over.
Raster reduce_colors(const Raster& source, Reduction reduction, bool dither, int max_colors = 256);

// Median cut over a 5-5-5 histogram: boxes are split at the pixel median of
// their longest side until max_colors boxes exist; each colour is the mean
// of its box's pixels.
std::vector<COLORREF> median_cut_palette(const Raster& rgb, int max_colors);

}  // namespace platform::codecs
