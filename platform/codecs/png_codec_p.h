#pragma once
// PNG bytes <-> rasters, for TNGBitmap and the PNG images inside icons.
// Internal to platform/codecs.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/raster_p.h"

namespace platform::codecs {

// False with a reason in `error` for anything that is not a whole PNG image.
bool decode_png(const std::uint8_t* data, std::size_t size, Raster& out, std::string& error);
// Indexed rasters become palette PNGs (with tRNS when each index has one
// opacity, else RGBA), RGB ones RGB or RGBA (with an alpha plane).
bool encode_png(const Raster& raster, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace platform::codecs
