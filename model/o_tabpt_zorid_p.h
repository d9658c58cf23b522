#pragma once
// Internals shared by the own renderer's sources of o_tabpt: the band a
// call may write, pixel writes and one-pixel lines kept inside it, the
// device coordinates and the walk over the rings.
//
// Why the band matters: the drawing window runs the same calls in several
// workers at once, each with its own band of the same bitmap. A write
// outside the band would race with the neighbour's, and the result would
// depend on the timing. Every write here is kept inside the band, and
// every pixel's value is worked out from the whole shape, never from where
// the band starts, so N bands give the pixels of one.

#include <algorithm>  // clamp, min, max
#include <cmath>      // nearbyint
#include <cstdint>    // int32_t, int64_t
#include <limits>     // the lowest integer

#include "foundation/pascal_round_double.h"  // pas_round_double
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap, Anti_alisasing_double
#include "model/o_tabpt.h"
#include "platform/base/types.h"  // TRect, COLORREF

class tforme_color;

namespace o_tabpt_zorid {

// The rows and columns of a bitmap that a call may write (inclusive);
// empty when the area misses the bitmap.
struct Bande {
  std::int32_t left = 0, top = 0, right = -1, bottom = -1;
  bool vide() const { return left > right || top > bottom; }
  bool contient(std::int64_t x, std::int64_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// pas_round for a double (pas_round_double), per point and per pixel.
inline std::int64_t arrondi(double v) { return pas_round_double(v); }

// area within the bitmap; the whole bitmap when area is null.
Bande bande_de(const Tdbbitmap& b, const TRect* area);

// Setpixel kept inside the band: (x, y) when it is in the band and, with
// Anti_alisasing_double, (x + 1, y + 1) when (x, y) is in the bitmap and
// the neighbour is in the band (and the bitmap). So the band below also
// writes the doubled pixels of its upper neighbour's last row, in the same
// order as one band would: callers visit the row above the band too.
inline void poser(Tdbbitmap& b, const Bande& bande, std::int64_t x, std::int64_t y, COLORREF c) {
  if (x < 0 || y < 0 || x >= b.W || y >= b.H) return;
  if (bande.contient(x, y)) b.Setpixel_in_limite(std::int32_t(x), std::int32_t(y), c);
  if (Anti_alisasing_double && x + 1 < b.W && y + 1 < b.H && bande.contient(x + 1, y + 1))
    b.Setpixel_in_limite(std::int32_t(x + 1), std::int32_t(y + 1), c);
}

// poser for x from..to of row y, in one colour: the same pixels, each row
// written as one run clipped once (the order of the writes does not matter
// when they are all one colour).
inline void poser_ligne(Tdbbitmap& b, const Bande& bande, std::int64_t y, std::int64_t from, std::int64_t to,
                        COLORREF c) {
  if (y < 0 || y >= b.H || from > to) return;
  if (y >= bande.top && y <= bande.bottom)
    b.Fill_run(std::max<std::int64_t>(from, bande.left), std::min<std::int64_t>(to, bande.right), y, c);
  if (Anti_alisasing_double && y + 1 < b.H && y + 1 >= bande.top && y + 1 <= bande.bottom) {
    // (x + 1, y + 1) for the x of the run inside the bitmap, x + 1 < W.
    const std::int64_t a = std::max<std::int64_t>(from, 0) + 1, e = std::min<std::int64_t>(to, b.W - 2) + 1;
    b.Fill_run(std::max<std::int64_t>(a, bande.left), std::min<std::int64_t>(e, bande.right), y + 1, c);
  }
}

// The one-pixel line between real points, with the pixels of
// Tdbbitmap::Zorid_line: a run for an axis-parallel line, otherwise a walk
// along the longer axis from the end with the smaller coordinate, the
// other coordinate growing by the slope before each pixel. Only the
// band's pixels are written.
void ligne_fine(Tdbbitmap& b, const Bande& bande, double x1, double y1, double x2, double y2, COLORREF c);

// The 3 x 3 block around (x, y), inside the band.
void bloc_3x3(Tdbbitmap& b, const Bande& bande, std::int64_t x, std::int64_t y, COLORREF c);

// The outline of the rectangle x1..x2 x y1..y2 (Tdbbitmap::Drawrect's
// pixels), inside the band.
void cadre(Tdbbitmap& b, const Bande& bande, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
           COLORREF c);

// Twips to device pixels for one call: the scale and the renderer's
// origin, read once so that a change of the origin during a paint cannot
// split a shape.
struct Vers_pixel {
  double scale = 1;
  double x0 = 0, y0 = 0;
  explicit Vers_pixel(double a_scale);
  double x(double v) const { return v / scale - x0; }
  double y(double v) const { return v / scale - y0; }
};

// The pen colour, black and white swapped under inverse video.
COLORREF couleur_du_crayon(const tforme_color& style);

// A ring: `count` points from index `debut` (0-based) of the point table.
struct Anneau {
  std::int32_t debut;
  std::int32_t count;
};

// f(Anneau) for each ring: with nw >= 2 the counts of tabw in order,
// otherwise the whole array as one ring. At most 65,535 points and rings
// are seen, and damaged counts never reach past the point table.
template <class F>
void pour_chaque_anneau(const o_tabpt& t, F&& f) {
  const std::int32_t n = t.Npt_16();
  if (n <= 0) return;
  if (t.nw >= 2 && t.tabw) {
    const std::int32_t rings = std::min(t.nw, kMax_points_tabpt);
    std::int32_t debut = 0;
    for (std::int32_t k = 0; k < rings && debut < n; ++k) {
      const std::int32_t c = std::clamp(t.tabw[k], 0, n - debut);
      f(Anneau{debut, c});
      debut += c;
    }
  } else {
    f(Anneau{0, n});
  }
}

}  // namespace o_tabpt_zorid
