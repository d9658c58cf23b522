// Quarter and half turns of a bitmap, and the estimate of how a photograph
// must be turned.

#include "bitmap/u_orientation.h"

#include <cstdint>  // uint32_t
#include <vector>

#include "foundation/hls_rvb.h"      // RGB_to_CMYB
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_two_trans.h"  // image_travail_1
#include "platform/vcl/graphics.h"  // TBitmap

namespace {

enum class Tour { droite, gauche, demi };

// The pixels are first copied out to p, because the bitmap is then resized and rewritten in place.
// At 32 bits a pixel is one uint32_t, so it moves whole whatever the format was on entry.
void tourner(TBitmap* b, Tour t) {
  if (!b || b->Empty()) return;
  const TPixelFormat format = b->PixelFormat();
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
      // With w = 3, h = 2 and `droite`, the target is 2 x 3: target (0, 0) takes source (0, 1),
      // the bottom left, and target (1, 0) takes source (0, 0), so the left column becomes the top
      // row. `gauche` puts source (2, 0), the top right, at (0, 0).
      switch (t) {
        case Tour::droite: sx = y; sy = h - 1 - x; break;
        case Tour::gauche: sx = w - 1 - y; sy = x; break;
        case Tour::demi: sx = w - 1 - x; sy = h - 1 - y; break;
      }
      ligne[x] = p[std::size_t(sy) * w + sx];
    }
  }
  if (format != pf32bit && format != pfDevice) b->SetPixelFormat(format);
}

}  // namespace

void Faire_une_rotation_a_droite(TBitmap* bitmap) { tourner(bitmap, Tour::droite); }
void Faire_une_rotation_a_gauche(TBitmap* bitmap) { tourner(bitmap, Tour::gauche); }
void Faire_une_rotation_a_180_degree(TBitmap* bitmap) { tourner(bitmap, Tour::demi); }

// ---- the orientation estimate ----------------------------------------------------------


TOric_orientation Orientation(TBitmap* bitmap) {
  if (bitmap == nullptr || bitmap->Empty()) return Toric_rotation_no;
  image_travail_1.Copy(bitmap);
  const TFastBitmap2& a = image_travail_1;
  const std::int32_t W = a.W, H = a.H, cw = W / 16, ch = H / 16;
  // cyan[i][j], i the column band and j the row band, 1..16.
  double cyan[17][17] = {};
  // Band i starts at round(W i / 16), one cell in from the edge: for W = 160, cw is 10, band 1
  // covers x = 10..20 and band 16 starts at 160, past the last column.
  for (std::int32_t i = 1; i <= 16; ++i)
    for (std::int32_t j = 1; j <= 16; ++j) {
      const std::int32_t x0 = std::int32_t(pas_round(double(W) * i / 16));
      const std::int32_t y0 = std::int32_t(pas_round(double(H) * j / 16));
      std::int64_t r = 0, g = 0, b = 0;
      for (std::int32_t x = x0; x <= x0 + cw; ++x)
        for (std::int32_t y = y0; y <= y0 + ch; ++y) {
          const COLORREF c = a.GetPixel(x, y);  // white outside the picture
          r += GetRValue(c), g += GetGValue(c), b += GetBValue(c);
        }
      // Both loops include their upper bound, hence the + 1; it also keeps n at 1 or more when the
      // picture is under 16 pixels wide or high.
      const std::int64_t n = std::int64_t(cw + 1) * (ch + 1);
      double c = 0, m = 0, y = 0, k = 0;
      RGB_to_CMYB(RGB(BYTE(r / n), BYTE(g / n), BYTE(b / n)), c, m, y, k);
      cyan[i][j] = c;
    }
  double haut = 0, bas = 0, gauche = 0, droite = 0;
  for (std::int32_t k = 1; k <= 16; ++k) {
    // The far edges are read from band 15, the last one that starts inside the picture.
    haut += cyan[k][1];
    bas += cyan[k][15];
    gauche += cyan[1][k];
    droite += cyan[15][k];
  }
  // The turn named is the one that carries the winning edge to the top: a quarter turn to the left
  // lifts the right edge, one to the right lifts the left edge.
  if (droite > gauche && droite > haut && droite > bas) return Toric_rotation_anti_horaire;
  if (gauche > droite && gauche > haut && gauche > bas) return Toric_rotation_horaire;
  if (bas > haut && bas > gauche && bas > droite) return Toric_rotation_180_degree;
  return Toric_rotation_no;
}
