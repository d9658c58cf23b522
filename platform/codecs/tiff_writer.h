#pragma once
// TIFF files written with libtiff: uncompressed 24-bit RGB in strips, the
// form every TIFF reader accepts (the program's own reader included).

#include <string>

#include "platform/vcl/forward.h"  // TBitmap

// Writes the bitmap (any pixel format; converted to 24 bits on a copy) to
// the file, replacing it. False, and no file left behind, when the bitmap
// is empty or the file cannot be written.
[[nodiscard]] bool Ecrire_un_tiff_rgb(TBitmap* image, const std::string& fichier);
