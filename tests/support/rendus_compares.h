#pragma once
// Two renders of one drawing by different renderers (the program's picture
// export, an outside tool's rendering of a vector export) compared by where
// they ink, not pixel by pixel: cells of 8 x 8 pixels, a neighbour cell
// counting, since two renderers place an edge or a glyph a few pixels apart.

#include <algorithm>  // max, min
#include <cstdint>

#include <string>

#include "platform/base/surface.h"  // platform::Surface
#include "platform/codecs/jpeg.h"   // TJPEGImage
#include "platform/vcl/graphics.h"  // TBitmap

namespace test_support {

// Whether a pixel (0x00RRGGBB) holds ink: any channel well below white.
inline bool encre(std::uint32_t rgb) {
  return ((rgb >> 16) & 255) < 200 || ((rgb >> 8) & 255) < 200 || (rgb & 255) < 200;
}

// Whether any pixel of the surface holds ink.
inline bool encree(const platform::Surface& s) {
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (encre(s.get(x, y))) return true;
  return false;
}

// The share of the inked cells of `a` (8 x 8 pixels each) that `b` inks
// too, or a neighbour cell of `b` does; 0 when `a` inks nothing.
inline double part_commune(const platform::Surface& a, const platform::Surface& b) {
  constexpr int kCase = 8;
  auto encree_dans = [](const platform::Surface& s, int x0, int y0, int cote) {
    for (int y = std::max(0, y0); y < std::min(s.height, y0 + cote); ++y)
      for (int x = std::max(0, x0); x < std::min(s.width, x0 + cote); ++x)
        if (encre(s.get(x, y))) return true;
    return false;
  };
  int dans_a = 0, dans_les_deux = 0;
  // The last row and column of cells may be narrower.
  for (int y = 0; y < a.height; y += kCase)
    for (int x = 0; x < a.width; x += kCase) {
      if (!encree_dans(a, x, y, kCase)) continue;
      ++dans_a;
      if (encree_dans(b, x - kCase, y - kCase, 3 * kCase)) ++dans_les_deux;
    }
  return dans_a == 0 ? 0.0 : double(dans_les_deux) / dans_a;
}

// A JPEG file's pixels (0x00RRGGBB).
inline bool lire_le_jpeg(const std::string& fichier, platform::Surface& s) {
  try {
    TJPEGImage j;
    j.LoadFromFile(fichier);
    TBitmap* b = j.Bitmap();
    b->SetPixelFormat(pf24bit);
    s.reset(b->Width(), b->Height(), 32);
    for (int y = 0; y < b->Height(); ++y) {
      const auto* l = static_cast<const std::uint8_t*>(b->ScanLine(y));
      for (int x = 0; x < b->Width(); ++x) s.set(x, y, (l[3 * x + 2] << 16) | (l[3 * x + 1] << 8) | l[3 * x]);
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace test_support
