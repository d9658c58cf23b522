// Quarter and half turns of a bitmap.

#include "view/u_orientation.h"

#include <cstdint>  // uint32_t
#include <vector>

#include "platform/vcl/graphics.h"  // TBitmap

namespace {

enum class Tour { droite, gauche, demi };

// Works from a full copy of the pixels, because the bitmap is resized and overwritten in place.
void tourner(TBitmap* b, Tour t) {
  if (!b || b->Empty()) return;
  const TPixelFormat format = b->PixelFormat();
  // One pixel is then one 32-bit word, whatever the original depth.
  b->SetPixelFormat(pf32bit);
  const int w = b->Width(), h = b->Height();
  std::vector<std::uint32_t> p(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y) {
    const auto* ligne = static_cast<const std::uint32_t*>(b->ScanLine(y));
    for (int x = 0; x < w; ++x) p[std::size_t(y) * w + x] = ligne[x];
  }
  const int nw = t == Tour::demi ? w : h, nh = t == Tour::demi ? h : w;
  b->SetSize(nw, nh);
  for (int y = 0; y < nh; ++y) {
    auto* ligne = static_cast<std::uint32_t*>(b->ScanLine(y));
    for (int x = 0; x < nw; ++x) {
      // The source pixel of each target pixel.
      int sx = 0, sy = 0;
      switch (t) {
        // For a 3x2 picture turned right, the target is 2x3: target (0,0) reads source (0,1), the
        // bottom left corner, and target (1,0) reads source (0,0).
        case Tour::droite: sx = y; sy = h - 1 - x; break;
        case Tour::gauche: sx = w - 1 - y; sy = x; break;
        case Tour::demi: sx = w - 1 - x; sy = h - 1 - y; break;
      }
      ligne[x] = p[std::size_t(sy) * w + sx];
    }
  }
  // pfDevice names no fixed depth to return to, so such a picture stays at 32 bits.
  if (format != pf32bit && format != pfDevice) b->SetPixelFormat(format);
}

}  // namespace

void Faire_une_rotation_a_droite(TBitmap* bitmap) { tourner(bitmap, Tour::droite); }
void Faire_une_rotation_a_gauche(TBitmap* bitmap) { tourner(bitmap, Tour::gauche); }
void Faire_une_rotation_a_180_degree(TBitmap* bitmap) { tourner(bitmap, Tour::demi); }
