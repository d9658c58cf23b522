// The ring, the ray star and the spiral: three small parametric kinds on
// the disk's base, each drawn by the three renderers.

#include <algorithm>  // min, max
#include <cmath>      // sqrt, cos, sin, fmod, isnan
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"           // tcolorref_to_hls, Get_HLS_RGB, hls_to_tcolorref
#include "foundation/interpolation.h"     // IN_Between_longint_RGB
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/utile.h"             // angle_degree
#include "model/origine_pixel.h"          // origine_pixel
#include "model/tformedk_p.h"

using namespace tformedk_detail;

namespace {

// Pascal's Frac: the sign of the value stays.
double frac(double v) { return v - std::trunc(v); }

// Splits a packed colour into hue, lightness and saturation on construction. Renderers build it
// once before their pixel loops, then replace only the component that varies from pixel to pixel.
struct Hls {
  double h = 0, l = 0, s = 0;
  explicit Hls(std::uint32_t c) { tcolorref_to_hls(c, h, l, s); }
};

// Returns by value what hls_to_tcolorref writes through its last parameter, so that it can be used
// inside an expression. The rozo renderers and the colour mode of affiche_spirale convert this
// way; the other paths call Get_HLS_RGB.
COLORREF hls_gdiplus(double h, double l, double s) {
  COLORREF c = 0;
  hls_to_tcolorref(h, l, s, c);
  return c;
}

}  // namespace

// ---- ring --------------------------------------------------------------------------------

Tformedkanneau::Tformedkanneau(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_)
    : tformedk(x_, y_, r_, r2_, false) {
  // Handed to poser and zorid_plot with each pixel; paint writes through mysetpixelV, which isn't
  // given it.
  transparent = 128;
}

void Tformedkanneau::paint(HDC dc, TRect* clip) {
  Tvue_gdi v(dc, *this, clip);
  // Widened before adding, so that R + H can't overflow 32 bits.
  const std::int64_t e = std::int64_t(v.R) + v.H;
  // Intersects the ring's bounding square with the clip. When they don't meet, xa exceeds xb and
  // the loops don't run.
  const std::int64_t xa = std::max<std::int64_t>(v.clip.left, v.cx - e), xb = std::min<std::int64_t>(v.clip.right, v.cx + e);
  const std::int64_t ya = std::max<std::int64_t>(v.clip.top, v.cy - e), yb = std::min<std::int64_t>(v.clip.bottom, v.cy + e);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      const float d = std::sqrt(float((px - v.cx) * (px - v.cx) + (py - v.cy) * (py - v.cy)));
      // Inner edge included, outer edge excluded. With H = 0 no distance can pass, so the
      // interpolation below never gets a zero span.
      if (!(float(v.R - v.H) <= d && d < float(v.R + v.H))) continue;
      mysetpixelV(dc, std::int32_t(px), std::int32_t(py),
                  IN_Between_longint_RGB(brush1.lbColor, couleur_pinceau, d - float(v.R - v.H), 2.0 * v.H));
    }
}

// Fills an off-screen ARGB image with the same linear gradient as paint, then draws it through g.
// Lengths are divided by scale: r = 100, r2 = 20 and scale 2 give m = 50, h = 10, an image 120
// wide and its centre at 60.
void Tformedkanneau::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  const std::int64_t m64 = rnd(r / scale), h64 = rnd(r2 / scale), S64 = 2 * m64 + 2 * h64;
  // Tested in 64 bits before the casts below, so that the image side fits a 32-bit integer. An
  // empty ring stops here too.
  if (S64 <= 0 || S64 > 2000000000) return;
  const std::int32_t m = std::int32_t(m64), h = std::int32_t(h64), S = std::int32_t(S64), half = S / 2;
  Timage_argb image(double(x) / scale - half, double(y) / scale - half, S, S, clip, scale);
  for (std::int32_t j = image.j0; j < image.j1; ++j)
    for (std::int32_t i = image.i0; i < image.i1; ++i) {
      // The first factor of each product is a double, because the square of a large offset would
      // overflow 32-bit arithmetic.
      const double d = std::sqrt(double(i - half) * (i - half) + double(j - half) * (j - half));
      if (!(m - h <= d && d < m + h)) continue;
      image.poser(i, j, transparent, IN_Between_longint_RGB(brush1.lbColor, couleur_pinceau, d - (m - h), 2.0 * h));
    }
  // The image has to be complete before this call; until then poser has only filled the buffer.
  image.dessiner(g);
}

// Bitmap version of the ring. It compares and interpolates squared distances, which saves a square
// root per pixel but makes the gradient quadratic. With m = 50 and h = 10 the limits are 1600 and
// 3600, so a pixel at distance 50 is 900 of 2000 along, 45% instead of the 50% that paint gives.
void Tformedkanneau::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  try {
    const TPoint o = origine_pixel;
    const std::int64_t m = rnd(r / scale), h = rnd(r2 / scale), half = (2 * m + 2 * h) / 2;
    // Top left corner of the ring's square in bitmap coordinates, once the origin has been taken
    // off.
    const std::int64_t x0 = rnd(x / scale) - o.x - half, y0 = rnd(y / scale) - o.y - half;
    const Tfenetre_zorid f(*target, clip);
    const double bas = double(m - h) * double(m - h), haut = double(m + h) * double(m + h);
    // Loop indices count from x0, so the window is shifted by it: with x0 = -30 and a window
    // starting at 0, i starts at 30. f.x1 is exclusive while ib is inclusive, hence the -1.
    const std::int64_t ia = std::max<std::int64_t>(0, f.x0 - x0), ib = std::min<std::int64_t>(2 * m + 2 * h, f.x1 - 1 - x0);
    const std::int64_t ja = std::max<std::int64_t>(0, f.y0 - y0), jb = std::min<std::int64_t>(2 * m + 2 * h, f.y1 - 1 - y0);
    for (std::int64_t j = ja; j <= jb; ++j)
      for (std::int64_t i = ia; i <= ib; ++i) {
        const double d2 = double((i - half) * (i - half) + (j - half) * (j - half));
        // When h is 0 both limits are equal and every pixel is skipped, which keeps haut - bas
        // from dividing as zero.
        if (d2 < bas || d2 >= haut) continue;
        zorid_plot(*target, std::int32_t(x0 + i), std::int32_t(y0 + j),
                   IN_Between_longint_RGB(brush1.lbColor, couleur_pinceau, d2 - bas, haut - bas),
                   transparent);
      }
  } catch (...) {
    // The pixels written so far stay.
    Signaler_l_echec("Dessin de l'anneau « " + std::string(name) + " »");
  }
}

// ---- ray star ----------------------------------------------------------------------------

tformedk_etoile::tformedk_etoile(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t branches, bool segments)
    : tformedk(x_, y_, r_, 0, false), nb_branche(branches), afficher_les_segments(segments ? -1 : 0) {}

// Triangle wave over one sector, with theta and angulaire in degrees. With 5 branches a sector
// spans 72 degrees: 0 gives 0.5, 36 gives 1, 54 gives 0.75, and 72 is back at 0.5, so neighbouring
// sectors join without a step. The range 0.5 to 1 holds for a sum of zero or more, as frac keeps
// the sign. A count of 0 gives an infinite sector and a uniform 0.5.
double tformedk_etoile::luminosite_du_secteur(double theta) const {
  const double o = frac((theta + angulaire) / (360.0 / nb_branche));
  return o <= 0.5 ? o + 0.5 : 1.5 - o;
}

// Shades a disk of radius R, keeping the hue and saturation of colour and taking the lightness
// from the pixel's angle. H only widens the box that is scanned; the distance test still limits
// the drawing to R.
void tformedk_etoile::Affiche_etoile_douce(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                           std::int32_t H, std::uint32_t colour) {
  const Hls c(colour);
  const std::int64_t e = std::int64_t(R) + H, rr = std::int64_t(R) * R;
  const std::int64_t xa = std::max<std::int64_t>(clip.left, cx - e), xb = std::min<std::int64_t>(clip.right, cx + e);
  const std::int64_t ya = std::max<std::int64_t>(clip.top, cy - e), yb = std::min<std::int64_t>(clip.bottom, cy + e);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      // Comparing squares in 64 bits avoids a root. A pixel exactly at distance R is left out, so
      // R = 0 draws nothing.
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) >= rr) continue;
      const double l = luminosite_du_secteur(angle_degree(cx, cy, std::int32_t(px), std::int32_t(py)));
      plot_transparent(dc, std::int32_t(px), std::int32_t(py), Get_HLS_RGB(c.h, l, c.s), transparent);
    }
}

// Draws the shading alone; the segments come from _paint.
void tformedk_etoile::paint(HDC dc, TRect* clip) {
  Tvue_gdi v(dc, *this, clip);
  Affiche_etoile_douce(dc, v.clip, v.cx, v.cy, v.R, v.H, brush1.lbColor);
}

void tformedk_etoile::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  const std::int64_t R64 = rnd(r / scale);
  // The upper bound keeps 2 * R, the side of the image, within 32 bits.
  if (R64 <= 0 || R64 > 1000000000) return;
  const std::int32_t R = std::int32_t(R64);
  const Hls c(brush1.lbColor);
  Timage_argb image(double(x) / scale - R, double(y) / scale - R, 2 * R, 2 * R, clip, scale);
  const std::int64_t rr = std::int64_t(R) * R;
  for (std::int32_t j = image.j0; j < image.j1; ++j)
    for (std::int32_t i = image.i0; i < image.i1; ++i) {
      // The centre of the image is at (R, R), which is why angle_degree below gets R twice.
      if (std::int64_t(i - R) * (i - R) + std::int64_t(j - R) * (j - R) >= rr) continue;
      image.poser(i, j, transparent, hls_gdiplus(c.h, luminosite_du_secteur(angle_degree(R, R, i, j)), c.s));
    }
  image.dessiner(g);
}

// Keeps exceptions from etoile_douce away from the caller: they are reported with the star's name
// and drawing ends there.
void tformedk_etoile::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  try {
    etoile_douce(*target, scale, clip);
  } catch (...) {
    Signaler_l_echec("Dessin de l'étoile « " + std::string(name) + " »");
  }
}

void tformedk_etoile::etoile_douce(Tdbbitmap& target, double scale, TRect* clip) {
  const TPoint o = origine_pixel;
  const std::int64_t cx = rnd(x / scale - o.x), cy = rnd(y / scale - o.y);
  // R is the gap between the rounded edge and the rounded centre, so the edge falls on the pixel
  // where x + r itself rounds. With x = 1, r = 4, scale 3 and origin 0, the centre is 0 and the
  // edge 2, so R = 2, whereas r / scale alone would round to 1.
  const std::int64_t R = rnd((x + double(r)) / scale - o.x) - cx, H = rnd((y + double(r2)) / scale - o.y) - cy;
  const Tfenetre_zorid f(target, clip);
  const Hls c(brush1.lbColor);
  const std::int64_t e = R + H, rr = R * R;
  const std::int64_t xa = std::max<std::int64_t>(f.x0, cx - e), xb = std::min<std::int64_t>(f.x1 - 1, cx + e);
  const std::int64_t ya = std::max<std::int64_t>(f.y0, cy - e), yb = std::min<std::int64_t>(f.y1 - 1, cy + e);
  for (std::int64_t py = ya; py <= yb; ++py)
    for (std::int64_t px = xa; px <= xb; ++px) {
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) >= rr) continue;
      const double l =
          luminosite_du_secteur(angle_degree(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py)));
      target.Setpixel(std::int32_t(px), std::int32_t(py), Get_HLS_RGB(c.h, l, c.s));
    }
}

// Draws the polygon through the branch tips and a spoke to each tip. The test on nb_branche also
// protects the division in sommet.
void tformedk_etoile::_paint(HDC dc, TRect*) {
  if (afficher_les_segments == 0 || nb_branche <= 0) return;
  HPEN stylo = CreatePen(PS_SOLID, epaisseur, couleur_pinceau);
  HGDIOBJ ancien = SelectObject(dc, stylo);
  // Tip k, computed from x, y and r as stored, without the Tvue_gdi conversion. With 4 branches
  // and r = 100 around (0, 0), the tips are (100, 0), (0, 100), (-100, 0) and (0, -100).
  auto sommet = [&](std::int32_t k) {
    const double a = 2 * std::numbers::pi * k / nb_branche;
    return POINT{rnd(std::cos(a) * r + x), rnd(std::sin(a) * r + y)};
  };
  for (std::int32_t k = 0; k < nb_branche; ++k) {
    // On the last pass k + 1 equals nb_branche, a full turn, so q comes back to tip 0 and closes
    // the outline.
    const POINT p = sommet(k), q = sommet(k + 1);
    MoveToEx(dc, p.x, p.y, nullptr);
    LineTo(dc, q.x, q.y);
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, p.x, p.y);
  }
  // The former pen goes back first, because GDI must not delete a pen still selected in a device
  // context.
  SelectObject(dc, ancien);
  DeleteObject(stylo);
}

// The segments are drawn after the base selection, hence over it. _paint ignores its rectangle, so
// tout limits nothing.
void tformedk_etoile::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  tformedk::Paint_selection(dc, tool, frame);
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  _paint(dc, &tout);
}

// The base class turns the figure by the exact angle in radians; the shading keeps it in whole
// degrees, so pi / 2 stores 90. The value is assigned, not added to the former one.
bool tformedk_etoile::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool a, bool b) {
  const bool fait = tformedk::do_rotation(cx, cy, angle, a, b);
  angulaire = rnd(angle * 180 / std::numbers::pi);
  return fait;
}

void tformedk_etoile::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_data(s, nb_branche, 333);
  // The constructor stores true as -1, so the flag is normalised to 1 before it is written.
  Export_ato_data(s, afficher_les_segments != 0 ? 1 : 0, 1152);
  close_dkato(s);
}

void tformedk_etoile::Out_Xml_digit_param(TStream* s) {
  tformedk::Out_Xml_digit_param(s);
  Out_Xml_data(s, "nb_branche", nb_branche);
}

void tformedk_etoile::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2100, nb_branche);
  out->Export_ato_binaire_bool(2101, afficher_les_segments != 0);
}

// ---- spiral ------------------------------------------------------------------------------

tformedk_spirale::tformedk_spirale(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t tours, bool mono)
    : tformedk(x_, y_, r_, 0, false), nb_circonvolution(tours), monochrome(mono) {
  // In colour mode only the lightness and saturation of this red count, since the hue comes from
  // the position; in monochrome mode its hue is kept and the lightness varies.
  brush1.lbColor = RGB(255, 0, 0);
}

// The hue grows with both distance and angle, which bends the colour bands into a spiral. With R =
// 100 and 4 turns, rho = 50 and theta = 90 give 50 * 90 / 25 = 180; theta = 270 gives 540, brought
// back to 180. Callers skip rho >= R, so a zero R doesn't get here from them.
double tformedk_spirale::teinte_de_la_spirale(std::int32_t rho, double theta, std::int32_t R) const {
  double o = rho * theta / (double(R) / nb_circonvolution);
  if (std::isnan(o) || std::isinf(o)) return 0;
  // While above 360, less 360: the result lies in (0, 360] for a positive o.
  if (o > 360) {
    // An exact multiple such as 720 leaves 0 and is put back to 360, the upper end of the
    // interval.
    o = std::fmod(o, 360.0);
    if (o == 0) o = 360;
  }
  return o;
}

namespace {

// The spiral colour of hue value o: the wheel's, or shades of the fill hue.
struct Couleurs_spirale {
  Hls c;
  bool mono;
  bool gdiplus;  // colour mode through hls_to_tcolorref
  COLORREF operator()(double o) const {
    // Lightness falls from 1 at hue value 0 to 0.5 at 180 and climbs back to 1 at 360, passing
    // 0.75 at 90. Both ends match, so the shades show no seam where the value wraps.
    if (mono) return gdiplus ? hls_gdiplus(c.h, 0.5 + std::fabs(o - 180) / 360, c.s) : Get_HLS_RGB(c.h, 0.5 + std::fabs(o - 180) / 360, c.s);
    return gdiplus ? hls_gdiplus(o, c.l, c.s) : Get_HLS_RGB(o, c.l, c.s);
  }
};

}  // namespace

// GDI version of the spiral. It picks its converter by mode, Get_HLS_RGB for monochrome and
// hls_gdiplus for colour, whereas Couleurs_spirale uses one converter for both modes.
void tformedk_spirale::affiche_spirale(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                       std::uint32_t colour, bool mono) {
  const Hls c(colour);
  const std::int64_t xa = std::max<std::int64_t>(clip.left, std::int64_t(cx) - R), xb = std::min<std::int64_t>(clip.right, std::int64_t(cx) + R);
  const std::int64_t ya = std::max<std::int64_t>(clip.top, std::int64_t(cy) - R), yb = std::min<std::int64_t>(clip.bottom, std::int64_t(cy) + R);
  for (std::int64_t px = xa; px <= xb; ++px)
    for (std::int64_t py = ya; py <= yb; ++py) {
      const std::int32_t rho = rnd(std::sqrt(double((px - cx) * (px - cx) + (py - cy) * (py - cy))));
      // The rounded distance is tested, so the rim differs slightly from the star's: with R = 10,
      // a pixel at 9.6 rounds to 10 and is dropped here, while the star keeps it.
      if (rho >= R) continue;
      const double o =
          teinte_de_la_spirale(rho, angle_degree(cx, cy, std::int32_t(px), std::int32_t(py)), R);
      const COLORREF couleur = mono ? Get_HLS_RGB(c.h, 0.5 + std::fabs(o - 180) / 360, c.s) : hls_gdiplus(o, c.l, c.s);
      plot_transparent(dc, std::int32_t(px), std::int32_t(py), couleur, transparent);
    }
}

// Taking the absolute value of the device ordinates would mirror a spiral
// above the view into it; the figure is clipped instead.
void tformedk_spirale::paint(HDC dc, TRect* clip) {
  Tvue_gdi v(dc, *this, clip);
  affiche_spirale(dc, v.clip, v.cx, v.cy, v.R, brush1.lbColor, monochrome);
}

void tformedk_spirale::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  const std::int64_t R64 = rnd(r / scale);
  // Same bound as for the star, so that 2 * R fits 32 bits.
  if (R64 <= 0 || R64 > 1000000000) return;
  const std::int32_t R = std::int32_t(R64);
  const Couleurs_spirale couleur{Hls(brush1.lbColor), monochrome, true};
  Timage_argb image(double(x) / scale - R, double(y) / scale - R, 2 * R, 2 * R, clip, scale);
  for (std::int32_t j = image.j0; j < image.j1; ++j)
    for (std::int32_t i = image.i0; i < image.i1; ++i) {
      const std::int32_t rho = rnd(std::sqrt(double(i - R) * (i - R) + double(j - R) * (j - R)));
      if (rho >= R) continue;
      image.poser(i, j, transparent, couleur(teinte_de_la_spirale(rho, angle_degree(R, R, i, j), R)));
    }
  image.dessiner(g);
}

// Bitmap version, with both modes converted by Get_HLS_RGB. A failure is reported under the
// spiral's name and doesn't reach the caller.
void tformedk_spirale::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  try {
    const TPoint o = origine_pixel;
    const std::int64_t cx = rnd(x / scale - o.x), cy = rnd(y / scale - o.y);
    const std::int64_t R = rnd(r / scale + double(cx)) - cx;
    const Tfenetre_zorid f(*target, clip);
    const Couleurs_spirale couleur{Hls(brush1.lbColor), monochrome, false};
    // The window's end is exclusive and the loop bound inclusive, hence f.x1 - 1.
    const std::int64_t xa = std::max<std::int64_t>(f.x0, cx - R), xb = std::min<std::int64_t>(f.x1 - 1, cx + R);
    const std::int64_t ya = std::max<std::int64_t>(f.y0, cy - R), yb = std::min<std::int64_t>(f.y1 - 1, cy + R);
    for (std::int64_t py = ya; py <= yb; ++py)
      for (std::int64_t px = xa; px <= xb; ++px) {
        const std::int32_t rho = rnd(std::sqrt(double((px - cx) * (px - cx) + (py - cy) * (py - cy))));
        if (rho >= R) continue;
        const double t = teinte_de_la_spirale(
            rho, angle_degree(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py)), std::int32_t(R));
        zorid_plot(*target, std::int32_t(px), std::int32_t(py), couleur(t), transparent);
      }
  } catch (...) {
    Signaler_l_echec("Dessin de la spirale « " + std::string(name) + " »");
  }
}

// The base data come first, then the spiral's own two values, and close_dkato ends the record;
// anything added belongs before that call.
void tformedk_spirale::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_data(s, nb_circonvolution, 334);
  Export_ato_data(s, monochrome ? 1 : 0, 335);
  close_dkato(s);
}

void tformedk_spirale::Out_Xml_digit_param(TStream* s) {
  tformedk::Out_Xml_digit_param(s);
  Out_Xml_data(s, "nb_circonvolution", nb_circonvolution);
  Out_Xml_data(s, "monochrome", monochrome);
}

void tformedk_spirale::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2200, nb_circonvolution);
  out->Export_ato_binaire_bool(2201, monochrome);
}
