// The nuclear orbits and the helix: one pixel rule for the three renderers
// (the own renderer compares squared distances for the orbits), the
// inward repetition, the spin in place, the POV-Ray cones and the records.

#include <algorithm>  // min, max
#include <cmath>      // sqrt, cos, sin, fabs, lround
#include <cstdio>     // snprintf
#include <numbers>  // std::numbers::pi

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"           // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/utile.h"             // angle_degree, idistance
#include "model/origine_pixel.h"          // origine_pixel
#include "model/pov_stream.h"             // TpovStream
#include "model/tformedk_p.h"
#include "platform/vcl/streams.h"         // write_crlf_line

using namespace tformedk_detail;

namespace {

// The pixels of one ring (or of the helix) about (cx, cy) within
// [x0, x1) x [y0, y1): plot(x, y, colour) for each pixel of the figure.
template <class Plot>
void pour_chaque_pixel(const tformedk_nucleaire& f, std::int64_t cx, std::int64_t cy, std::int64_t R, bool shifted,
                       bool carres, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Plot plot) {
  // More than 360 divisions would make the sector width 360 / nb_division zero, and the modulo by
  // E further down would divide by zero.
  if (R <= 0 || f.nb_division <= 0 || 360 / f.nb_division == 0) return;
  // The radius that splits the figure: the inner edge of an orbit's ring, or for the helix the
  // limit between the hub and the blade tips.
  const std::int64_t o = f.calcul_half(std::int32_t(cx), std::int32_t(cy), std::int32_t(R), f.helice);
  // The window is half-open and these bounds are inclusive, hence the x1 - 1 and y1 - 1. A window
  // that misses the figure leaves xa above xb or ya above yb, and the loops do not run.
  const std::int64_t xa = std::max(x0, cx - R), xb = std::min(x1 - 1, cx + R);
  const std::int64_t ya = std::max(y0, cy - R), yb = std::min(y1 - 1, cy + R);
  for (std::int64_t py = ya; py <= yb; ++py)
    for (std::int64_t px = xa; px <= xb; ++px) {
      const std::int64_t d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
      std::uint32_t c = 0;
      if (f.helice) {
        const std::int64_t rho = rnd(std::sqrt(double(d2)));
        if (rho > R) continue;
        const double H = angle_degree(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py));
        // The helix's tests need the pixel and the radii: done here.
        const std::int32_t E = 360 / f.nb_division;
        // Degrees from here on: the spin is taken off, so the blade axes lie at multiples of E.
        double h = H - f.angle_rotation * 180 / std::numbers::pi;
        while (h < 0) h += 360;
        // Q is the whole-degree position within the sector and B the nearest blade axis. With 3
        // divisions E is 120, so h = 130 gives Q = 10 and B = 120.
        const std::int64_t Q = rnd(h) % E;
        const double B = double(rnd(h / E)) * E;
        if (rho > o) {
          // Beyond the hub a pixel must lie within E / 4 degrees of an axis: with E = 120, Q from
          // 31 to 89 is left empty.
          if (E / 4 < Q && E / 4 < E - Q) continue;
          // The spin is put back to get the axis on the screen, where y grows downwards, hence the
          // minus before the sine. The tip is a disc centred at three quarters of R with radius R
          // / nb_division: for R = 100 and 3 blades, 75 and 33. The tests on rho cut it at o and
          // at R.
          const double dir = (B + f.angle_rotation * 180 / std::numbers::pi) * std::numbers::pi / 180;
          const double dist = double(R / 2 + R / 4);
          const std::int64_t tx = rnd(double(cx) + std::cos(dir) * dist), ty = rnd(double(cy) - std::sin(dir) * dist);
          if (!(std::sqrt(double((px - tx) * (px - tx) + (py - ty) * (py - ty))) < double(R / f.nb_division))) continue;
        } else {
          // The hub's arms are a little narrower than the tips: with E = 120 the threshold is 26
          // degrees instead of 30.
          const std::int64_t seuil = rnd(0.88 * (E / 4));
          if (Q > seuil && E - Q > seuil) continue;
        }
        double hh = 0, ll = 0, ss = 0;
        tcolorref_to_hls(f.brush1.lbColor, hh, ll, ss);
        // The brush gives hue and saturation, while its own lightness is dropped. Lightness is 1
        // on the axis and falls to 0 half a sector away: 15 degrees off with E = 120 gives 1 -
        // sqrt(15 / 60) = 0.5. B is the nearest axis, so the root stays at or below 1.
        hls_to_tcolorref(hh, 1 - std::sqrt(std::fabs(B - h) / (E / 2.0)), ss, c);
      } else {
        if (carres) {
          // Both forms leave out the inner edge and keep the outer one, so a ring and the next one
          // inside it share no pixel. They differ at the rim: for R = 10 the offset (10, 1) has d2
          // = 101 and is dropped here, but its distance rounds to 10 and passes the other test.
          if (d2 <= o * o || d2 > R * R) continue;
        } else {
          const std::int64_t rho = rnd(std::sqrt(double(d2)));
          if (rho <= o || rho > R) continue;
        }
        // The result can be ignored: the guard at the top has already ruled out the divisions for
        // which no colour is set.
        f.couleur_du_secteur(angle_degree(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py)),
                             shifted, c);
      }
      plot(px, py, c);
    }
}

// The rings of the orbits, or the helix once.
template <class Plot>
void dessiner(tformedk_nucleaire& f, std::int64_t cx, std::int64_t cy, std::int64_t R, bool carres, std::int64_t x0,
              std::int64_t y0, std::int64_t x1, std::int64_t y1, Plot plot, bool shifted = false) {
  // The helix has no rings, so `shifted` and `infinite` have no effect on it.
  if (f.helice) {
    pour_chaque_pixel(f, cx, cy, R, false, carres, x0, y0, x1, y1, plot);
    return;
  }
  // From the outside in, with the shift flipped at each ring, so that a coloured sector borders a
  // contrasting one in the next ring.
  for (std::int32_t rayon : f.Rayons_des_anneaux(std::int32_t(R), std::int32_t(cx), std::int32_t(cy))) {
    pour_chaque_pixel(f, cx, cy, rayon, shifted, carres, x0, y0, x1, y1, plot);
    shifted = !shifted;
  }
}

}  // namespace

// `cible` asks for the rings to be repeated towards the centre. With three divisions the figure
// starts turned by 30 degrees, which centres the coloured sectors on 30, 150 and 270 degrees.
tformedk_nucleaire::tformedk_nucleaire(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t division,
                                       bool cible)
    : tformedk(x_, y_, r_, 0, false), nb_division(division), infinite(cible) {
  angle_rotation = division == 3 ? std::numbers::pi / 6 : 0;
}

// Half the radius for a three-part orbit, otherwise the distance to the point (R / 2, R / 2) from
// the centre, about 0.707 R: 71 for R = 100. The halving truncates after the centre is added, so
// with an odd R the result can depend on the sign of the centre's coordinates. Pass the centre
// that the drawing uses.
std::int32_t tformedk_nucleaire::calcul_half(std::int32_t cx, std::int32_t cy, std::int32_t R, bool helix) const {
  if (nb_division == 3 && !helix) return R / 2;
  const std::int64_t mx = (2 * std::int64_t(cx) + R) / 2, my = (2 * std::int64_t(cy) + R) / 2;
  return rnd(std::sqrt(double((mx - cx) * (mx - cx) + (my - cy) * (my - cy))));
}

// The complement, with two exceptions: pure red (255, as red is the low byte) gives white, and
// yellow gives black. Blue gives yellow by the general rule.
std::uint32_t tformedk_nucleaire::couleur_de_contraste() const {
  const std::uint32_t c = brush1.lbColor & 0xFFFFFF;
  if (c == 255) return RGB(255, 255, 255);
  if (c == RGB(255, 255, 0)) return RGB(0, 0, 0);
  return ~c & 0xFFFFFF;
}

// Returns false and leaves `colour` untouched when the division is not within 1 to 360. With 4
// divisions E is 90, so Q from 23 to 67 takes the contrast colour and the rest the brush's.
bool tformedk_nucleaire::couleur_du_secteur(double angle, bool shifted, std::uint32_t& colour) const {
  if (nb_division <= 0 || 360 / nb_division == 0) return false;
  const std::int32_t E = 360 / nb_division;
  double H = angle - angle_rotation * 180 / std::numbers::pi;
  while (H < 0) H += 360;
  // Half a sector further swaps the two colours: with E = 90, angle 0 moves from Q = 0 to Q = 45,
  // in the contrast band.
  if (shifted) H += E / 2;
  const std::int64_t Q = rnd(H) % E;
  colour = (E / 4 < Q && E / 4 < E - Q) ? couleur_de_contraste() : brush1.lbColor;
  return true;
}

// Outer radii from the largest down, where each inner edge becomes the next ring's rim. Three
// repeated divisions from R = 100 give 100, 50, 25, 12, 6, 3. An empty list, for R <= 0, draws
// nothing.
std::vector<std::int32_t> tformedk_nucleaire::Rayons_des_anneaux(std::int32_t R, std::int32_t cx, std::int32_t cy) const {
  std::vector<std::int32_t> rayons;
  if (R <= 0) return rayons;
  rayons.push_back(R);
  // The cap is needed because rounding can stop the shrinking: with a centre at (-100, -100) and
  // more than three divisions, calcul_half gives 3 again for R = 3.
  while (infinite && rayons.size() < 64) {
    const std::int32_t o = calcul_half(cx, cy, rayons.back(), false);
    if (o < 2) break;
    rayons.push_back(o);
  }
  return rayons;
}

// ---- the three renderers ----------------------------------------------------------------------

void tformedk_nucleaire::Affiche_nucleaire(HDC dc, std::int32_t cx, std::int32_t cy, std::int32_t R, std::uint32_t,
                                           std::int32_t, bool, bool, const TRect& clip) {
  // The view's clip includes its last row and column, while the loops take a half-open window,
  // hence the + 1 in 64 bits. The colours come from the brush and the division from the field, not
  // from the unnamed parameters.
  dessiner(*this, cx, cy, R, false, clip.left, clip.top, std::int64_t(clip.right) + 1, std::int64_t(clip.bottom) + 1,
           [&](std::int64_t x_, std::int64_t y_, std::uint32_t c) { SetPixelV(dc, std::int32_t(x_), std::int32_t(y_), c); });
}

void tformedk_nucleaire::Affiche_helice(HDC dc, std::int32_t cx, std::int32_t cy, std::int32_t R, std::uint32_t colour,
                                        std::int32_t n, const TRect& clip) {
  // The choice between helix and orbits is made in `dessiner` from `helice`, so both entries share
  // this path.
  Affiche_nucleaire(dc, cx, cy, R, colour, n, false, false, clip);
}

// The clip bounds the loops only: outside it nothing would show.
void tformedk_nucleaire::paint(HDC dc, TRect* clip) {
  // The view must live until the drawing ends: its destructor gives the device context its own
  // mapping back.
  Tvue_gdi v(dc, *this, clip);
  if (helice)
    Affiche_helice(dc, v.cx, v.cy, v.R, brush1.lbColor, nb_division, v.clip);
  else
    Affiche_nucleaire(dc, v.cx, v.cy, v.R, brush1.lbColor, nb_division, infinite, false, v.clip);
}

void tformedk_nucleaire::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  if (helice)
    rozo_helice(g, clip, scale);
  else
    rozo_nucleaire(g, clip, scale);
}

void tformedk_nucleaire::rozo_nucleaire(Gdiplus::Graphics* g, TRect* clip, float scale) {
  const std::int64_t R = rnd(r / scale), cx = rnd(x / scale), cy = rnd(y / scale);
  // The limit on R keeps the picture's side, 2 * R, within 32 bits. The comparisons reject a
  // centre that the narrowing would change.
  if (R <= 0 || R > 1000000000 || cx != std::int32_t(cx) || cy != std::int32_t(cy)) return;
  rozo_nucleaire_param(g, clip, scale, std::int32_t(cx), std::int32_t(cy), std::int32_t(R), false);
}

void tformedk_nucleaire::rozo_nucleaire_param(Gdiplus::Graphics* g, TRect* clip, float scale, std::int32_t cx,
                                              std::int32_t cy, std::int32_t R, bool shifted) {
  if (g == nullptr || R <= 0) return;
  // One picture for the rings: each is drawn over the one before, inside
  // it, as a new picture would be.
  Timage_argb image(double(cx) - R, double(cy) - R, 2 * R, 2 * R, clip, scale);
  // Drawn in the picture's own coordinates, with the centre at (R, R). `poser` does not check its
  // position, so the held part must be passed as the window.
  dessiner(
      *this, R, R, R, false, image.i0, image.j0, image.i1, image.j1,
      [&](std::int64_t i, std::int64_t j, std::uint32_t c) { image.poser(std::int32_t(i), std::int32_t(j), transparent, c); },
      shifted);
  image.dessiner(g);
}

void tformedk_nucleaire::rozo_helice(Gdiplus::Graphics* g, TRect* clip, float scale) {
  if (g == nullptr || scale <= 0) return;
  const std::int64_t R = rnd(r / scale);
  if (R <= 0 || R > 1000000000) return;
  // The corner stays a real number here, whereas the orbits round their centre to a pixel first.
  Timage_argb image(double(x) / scale - R, double(y) / scale - R, std::int32_t(2 * R), std::int32_t(2 * R), clip,
                    scale);
  dessiner(*this, R, R, R, false, image.i0, image.j0, image.i1, image.j1,
           [&](std::int64_t i, std::int64_t j, std::uint32_t c) {
             image.poser(std::int32_t(i), std::int32_t(j), transparent, c);
           });
  image.dessiner(g);
}

void tformedk_nucleaire::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  try {
    const TPoint o = origine_pixel;
    // Pixel coordinates relative to the view origin. The radius is then the rounded right edge
    // less the rounded centre.
    const std::int64_t cx = rnd(x / scale - o.x), cy = rnd(y / scale - o.y);
    const std::int64_t R = rnd(r / scale + double(cx)) - cx;
    if (cx != std::int32_t(cx) || cy != std::int32_t(cy) || R != std::int32_t(R)) return;
    if (helice)
      zorid_helice(target, clip, std::int32_t(cx), std::int32_t(cy), std::int32_t(R));
    else
      zorid_nucleaire(target, clip, TPoint{std::int32_t(cx), std::int32_t(cy)}, std::int32_t(R), false);
  } catch (...) {
    Signaler_l_echec("Dessin de l'élément « " + std::string(name) + " »");
  }
}

void tformedk_nucleaire::zorid_nucleaire(Tdbbitmap* target, TRect* clip, const TPoint& centre, std::int32_t R,
                                         bool shifted) {
  const Tfenetre_zorid f(*target, clip);
  // `true` selects the squared-distance test for the rings.
  dessiner(
      *this, centre.x, centre.y, R, true, f.x0, f.y0, f.x1, f.y1,
      [&](std::int64_t x_, std::int64_t y_, std::uint32_t c) { target->Setpixel(std::int32_t(x_), std::int32_t(y_), c); },
      shifted);
}

void tformedk_nucleaire::zorid_helice(Tdbbitmap* target, TRect* clip, std::int32_t cx, std::int32_t cy, std::int32_t R) {
  const Tfenetre_zorid f(*target, clip);
  dessiner(*this, cx, cy, R, true, f.x0, f.y0, f.x1, f.y1, [&](std::int64_t x_, std::int64_t y_, std::uint32_t c) {
    target->Setpixel(std::int32_t(x_), std::int32_t(y_), c);
  });
}

// Adds radians without reducing them to one turn, as the drawing brings negative angles back
// itself. The pivot is ignored: the shape spins about its own centre.
bool tformedk_nucleaire::do_rotation(std::int32_t, std::int32_t, double angle, bool, bool) {
  angle_rotation += angle;
  return false;
}

// ---- POV-Ray ------------------------------------------------------------------------------------

void tformedk_nucleaire::Export_POV(TpovStream* pov) {
  if (pov == nullptr) return;
  try {
    switch (pov->passage) {
      case TPasPOV_encadrement: TForme::Export_POV(pov); break;
      case TPasPOV_couleur:
        TForme::Export_POV(pov);
        if (!helice) {
          // The contrast colour is declared too.
          const std::uint32_t c = brush1.lbColor;
          // The base export writes the brush's colour, so the brush is lent the complement for one
          // call. It must be put back on both paths, or a failed export would leave the element
          // recoloured.
          brush1.lbColor = ~c & 0xFFFFFF;
          try {
            TForme::Export_POV(pov);
          } catch (...) {
            brush1.lbColor = c;
            throw;
          }
          brush1.lbColor = c;
        }
        break;
      case TPasPOV_graphic: {
        auto cone = [&](std::int32_t bx, std::int32_t by, std::int32_t rayon, std::int32_t ax, std::int32_t ay,
                        std::uint32_t couleur) { export_cone(pov, bx, by, rayon, ax, ay, couleur); };
        const std::int32_t n = nb_division;
        if (n <= 0) break;
        for (std::int32_t k = 0; k < n; ++k) {
          // The axes are 360 / n degrees apart, starting at 90. POV-Ray's y grows upwards, so y
          // changes sign, and as the sine is subtracted the first axis points below the centre.
          double theta = 2 * std::numbers::pi * k / n + std::numbers::pi / 2;
          auto px = [&](double t, std::int32_t d) { return x + rnd(std::cos(t) * d); };
          auto py = [&](double t, std::int32_t d) { return -y - rnd(std::sin(t) * d); };
          if (helice) {
            // A blade is one cone with its base on the rim and its tip at the centre.
            cone(px(theta, r), py(theta, r), r / n, x, -y, brush1.lbColor);
            continue;
          }
          std::int32_t rho = r, o = calcul_half(x, y, rho, false);
          while (true) {
            cone(px(theta, rho), py(theta, rho), rho / n, px(theta, o), py(theta, o), brush1.lbColor);
            // The contrasting cone sits half a step on, 60 degrees with n = 3. `theta` is not set
            // back, so the next ring starts there and its colours alternate with this one's.
            theta += std::numbers::pi / n;
            cone(px(theta, rho), py(theta, rho), rho / n, px(theta, o), py(theta, o), ~brush1.lbColor & 0xFFFFFF);
            if (!infinite) break;
            rho = o;
            o = calcul_half(x, y, rho, false);
            // The first ring is written whatever its size. From r = 100 with n = 3 the pairs are
            // 100-50, 50-25, 25-12, 12-6 and 6-3, and 3-1 ends the loop.
            if (o <= 1) break;
          }
        }
        break;
      }
    }
  } catch (...) {
    // What was written stays.
    Signaler_l_echec("Dessin de l'élément « " + std::string(name) + " »");
  }
}

// Base centre, base radius, tip, then a second radius of 0 that makes the tip a point. The two
// ends lie at the stream's depths `zun` and `zdeux`.
void tformedk_nucleaire::export_cone(TpovStream* pov, std::int32_t bx, std::int32_t by, std::int32_t rayon,
                                     std::int32_t ax, std::int32_t ay, std::uint32_t colour) {
  pov->Ecrire(Texte_des_formes_digitales(479) + " {");
  pov->Out_vecteur_xyz(bx, by, pov->zun);
  pov->Ecrire(" " + std::to_string(rayon) + " ");
  pov->Out_vecteur_xyz(ax, ay, pov->zdeux);
  pov->Ecrire(" 0 ");
  pov->Out_pigment_rgb_body(colour, transparent);
  pov->Ecrire_crlf("}");
}

// ---- records ----------------------------------------------------------------------------------------

void tformedk_nucleaire::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_data(s, nb_division, 507);
  Export_ato_data(s, infinite ? 1 : 0, 505);
  Export_ato_data(s, helice ? 1 : 0, 508);
  // The turn is kept in whole degrees, as every reader expects; a turn
  // between two degrees (a free rotation) is written before it too, or an
  // undo or a save would round it.
  // Both forms keep it to the millionth of a degree.
  const double degres = angle_rotation * 180 / std::numbers::pi;
  // The test is made in millionths so that floating-point noise, as in pi / 6 turned into 30
  // degrees, writes no extra line.
  if (std::lround((degres - rnd(degres)) * 1e6) != 0) {
    char exact[64];
    std::snprintf(exact, sizeof exact, "angle exact=%.6f", degres);
    write_crlf_line(s, exact);
  }
  Export_ato_data(s, rnd(degres), 663);
  close_dkato(s);
}

void tformedk_nucleaire::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2202, nb_division);
  out->Export_ato_binaire_bool(2203, infinite);
  out->Export_ato_binaire_bool(2204, helice);
  const double degres = angle_rotation * 180 / std::numbers::pi;
  out->Export_ato_binaire_integer(2305, rnd(degres));
  // What the whole degrees leave, in millionths of a degree (read after 2305).
  const std::int32_t reste = std::int32_t(std::lround((degres - rnd(degres)) * 1e6));
  if (reste != 0) out->Export_ato_binaire_integer(2306, reste);
}

void tformedk_nucleaire::Out_Xml_digit_param(TStream* s) {
  tformedk::Out_Xml_digit_param(s);
  Out_Xml_data(s, "nb_division", nb_division);
  Out_Xml_data(s, "infinite", infinite);
  Out_Xml_data(s, "helice", helice);
  // Written in radians, unlike the two other records, which hold degrees.
  Out_Xml_data(s, "angle_rotation", static_cast<long double>(angle_rotation));
}
