#pragma once
// What the parametric shapes' sources share: the GDI device conversion,
// the own renderer's pixel window, the ARGB picture the GDI+ renderers
// fill, and small arithmetic helpers.

#include <algorithm>
#include <cstdint>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_fast_bitmap_db.h"
#include "model/tformedk.h"
#include "platform/gdi/gdi.h"

namespace tformedk_detail {


inline std::uint8_t octet(long double v) { return std::uint8_t(v < 0 ? 0 : (v > 255 ? 255 : std::int32_t(v))); }
inline std::int32_t borne(std::int64_t v) { return std::int32_t(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// The GDI renderers' frame: the centre and (x + r, y + r2) in device
// pixels, the clip's corners likewise (held to the device's clip box),
// then one logical unit per pixel with both origins at 0. The device
// context is restored when the frame goes.
class Tvue_gdi {
 public:
  Tvue_gdi(HDC dc, const tformedk& f, const TRect* clip) : Tvue_gdi(dc, f, clip, f.r2) {}
  // With (x + r, y + bord_y) as the second point.
  Tvue_gdi(HDC dc, const tformedk& f, const TRect* clip, std::int32_t bord_y);
  ~Tvue_gdi();
  Tvue_gdi(const Tvue_gdi&) = delete;
  Tvue_gdi& operator=(const Tvue_gdi&) = delete;
  std::int32_t cx = 0, cy = 0;  // centre
  std::int32_t R = 0, H = 0;    // radius along x, half-width along y
  POINT centre{0, 0}, bord{0, 0};  // the two converted points, as converted
  TRect clip{0, 0, 0, 0};       // inclusive bounds in device pixels

 private:
  HDC dc_;
  int sauve_;
};

// The own renderer's pixel window: the clip (half-open, held to the
// target) and the view origin.
struct Tfenetre_zorid {
  Tfenetre_zorid(const Tdbbitmap& target, const TRect* clip);
  std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
  bool vide() const { return x0 >= x1 || y0 >= y1; }
};

// A straight-alpha ARGB picture covering the visible part of a square of
// pixels that a GDI+ renderer fills, drawn where the square lies.
class Timage_argb {
 public:
  // The square's corner (real, in the graphics' coordinates) and side in
  // pixels; `clip` (twips, nil for all) and `scale` bound the part made.
  Timage_argb(double coin_x, double coin_y, std::int32_t largeur, std::int32_t hauteur, const TRect* clip,
              double scale);
  // The square's columns and rows this picture holds: [i0, i1) x [j0, j1).
  std::int32_t i0 = 0, i1 = 0, j0 = 0, j1 = 0;
  bool vide() const { return i0 >= i1 || j0 >= j1; }
  // Pixel (i, j) of the square (inside the held part).
  void poser(std::int32_t i, std::int32_t j, std::uint8_t alpha, std::uint32_t colour) {
    pixels_[std::size_t(j - j0) * std::size_t(i1 - i0) + std::size_t(i - i0)] =
        (std::uint32_t(alpha) << 24) | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  }
  bool tient(std::int32_t i, std::int32_t j) const { return i >= i0 && i < i1 && j >= j0 && j < j1; }
  void dessiner(Gdiplus::Graphics* g);

 private:
  double coin_x_, coin_y_;
  std::vector<std::uint32_t> pixels_;
};

// The plotting of the GDI disk renderer: the mean of the colour and the
// pixel present, with the design's modulo on red for raster codes 0 and 1.
void plot_demi_force(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t rop);

// The pixel present blended: (t x c + (255 - t) x p) div 255 per channel.
void plot_transparent(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t transparence);

// The pixel present `ancien` blended with `nouveau`: (a x new + (255 - a) x
// old) div 255 per channel; `nouveau` itself when a is 255.
inline std::uint32_t melange(std::uint32_t nouveau, std::uint32_t ancien, std::uint8_t a) {
  if (a == 255) return nouveau;
  std::uint32_t r = 0;
  for (int k = 0; k < 24; k += 8) {
    const std::uint32_t n = (nouveau >> k) & 0xFF, o = (ancien >> k) & 0xFF;
    r |= ((a * n + (255u - a) * o) / 255u) << k;
  }
  return r;
}

// The pixels of (x1, y1)-(x2, y2) (inclusive) that `couleur` (px, py,
// colour&) gives, blended by `transparent`: on a device context within
// `clip` (inclusive), or on the own renderer's bitmap within its band.
template <class F>
void peindre_gdi(HDC dc, const TRect& clip, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                 std::uint8_t transparent, const F& couleur) {
  for (std::int64_t py = std::max<std::int64_t>(y1, clip.top); py <= std::min<std::int64_t>(y2, clip.bottom); ++py)
    for (std::int64_t px = std::max<std::int64_t>(x1, clip.left); px <= std::min<std::int64_t>(x2, clip.right); ++px) {
      std::uint32_t c = 0;
      if (!couleur(px, py, c)) continue;
      if (transparent != 255) c = melange(c, GetPixel(dc, std::int32_t(px), std::int32_t(py)), transparent);
      SetPixelV(dc, std::int32_t(px), std::int32_t(py), c);
    }
}
template <class F>
void peindre_zorid(Tdbbitmap& b, const TRect* clip, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2, std::uint8_t transparent, const F& couleur) {
  const Tfenetre_zorid f(b, clip);
  for (std::int64_t py = std::max<std::int64_t>(y1, f.y0); py <= std::min<std::int64_t>(y2, f.y1 - 1); ++py)
    for (std::int64_t px = std::max<std::int64_t>(x1, f.x0); px <= std::min<std::int64_t>(x2, f.x1 - 1); ++px) {
      std::uint32_t c = 0;
      if (!couleur(px, py, c)) continue;
      if (transparent != 255) c = melange(c, b.Getpixel(std::int32_t(px), std::int32_t(py)), transparent);
      b.Setpixel(std::int32_t(px), std::int32_t(py), c);
    }
}

// The own renderer: opaque when 255, else blended with opacity t / 255.
void zorid_plot(Tdbbitmap& b, std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t transparence);

// A GDI painting inside a GDI+ one: the graphics' pending work flushed and
// a view mapping on its device context that puts the twips where the
// graphics puts its pixels. The context is restored at the end.
class Tvue_gdi_du_graphique {
 public:
  Tvue_gdi_du_graphique(HDC dc, Gdiplus::Graphics* g, float scale);
  ~Tvue_gdi_du_graphique();
  Tvue_gdi_du_graphique(const Tvue_gdi_du_graphique&) = delete;
  Tvue_gdi_du_graphique& operator=(const Tvue_gdi_du_graphique&) = delete;

 private:
  HDC dc_;
  int sauve_;
};

}  // namespace tformedk_detail
