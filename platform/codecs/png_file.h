#pragma once
// PNG files for whole surfaces: golden images of the tests, screenshots and
// the simple cases of bitmap saving. Failures return false, never throw.

#include <string>  // file paths

#include "platform/base/surface.h"

namespace platform {

// Writes a 24-bit RGB PNG of the surface's pixels (any surface format).
[[nodiscard]] bool write_png(const Surface& surface, const std::string& path);
// Reads any PNG (palette, grey, RGB, with or without alpha: alpha is dropped)
// into a 32-bpp top-down surface.
bool read_png(const std::string& path, Surface& surface);

}  // namespace platform
