// The ray circle: the ray rule the two GDI renderers share, the GDI+
// patterns and the records. The own renderer draws the base torus.

#include <algorithm>  // min, max, clamp
#include <cmath>      // sqrt, cos, sin, fabs
#include <limits>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/entier_borne.h"  // borne32_symetrique
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/utile.h"          // angle_radian, angle_degree, idistance
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/tforme_color.h"  // Export_Ato_rgb
#include "model/tformedk_p.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/encoding.h"  // utf8_to_cp1252
#include "platform/vcl/streams.h"   // TStream

using namespace tformedk_detail;

tformedk_raycircle::tformedk_raycircle(std::int32_t x_, std::int32_t y_, std::int32_t r_)
    : tformedk(x_, y_, r_, r_, false) {
  brush1.lbColor = 0x000000;
  couleur_pinceau = 0xFFFFFF;
}

node* tformedk_raycircle::Clone() { return new tformedk_raycircle(*this); }

// The rim and core point table holds 257 points; a file may hold more.
std::int32_t tformedk_raycircle::Branches() const { return std::clamp(val_nb_branche, 1, 257); }

// Positions run from 0 to 1000, as the callers scale them. Without a list of stops the brush's
// colour stands in. The opacity variable serves the call and is then dropped.
std::uint32_t tformedk_raycircle::couleur_des_arrets(double position) const {
  std::int32_t t = 255;
  if (!col_degra) return brush1.lbColor;
  return col_degra->in_between_color(position, bool_with_hls, bool_with_exp, t);
}

namespace {

// Full saturation at middle lightness, so the hue in degrees is all that varies.
std::uint32_t teinte(double h) { return Get_HLS_RGB(h, 0.5, 1); }

double degres(std::int64_t cx, std::int64_t cy, std::int64_t px, std::int64_t py) {
  return angle_radian(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py)) * 180 / std::numbers::pi;
}

}  // namespace

// Tells whether a pixel at distance d and angle a (degrees) lies on a ray, and its colour if so.
// Rays stand every P whole degrees, and B is their half-width in degrees. On false `colour` is
// left as it was.
bool tformedk_raycircle::couleur_du_rayon(double d, double a, double R, std::uint32_t& colour) const {
  const std::int32_t P = 360 / Branches();
  if (R <= 0 || P <= 0) return false;
  const double space = val_space_for_ray;
  double B = space;
  switch (choix_du_dessin) {
    // Full width at the centre, narrowing to nothing at the rim: with space 10 and R = 100, d = 25
    // gives 7.5.
    case TCR_onduler: B = (R - d) / R * space; break;
    // Full width at the centre and the rim, pinched to nothing at half the radius: the same d = 25
    // gives 5.
    case TCR_tubulaire: B = std::fabs((R - 2 * d) / R * space); break;
    default: B = space; break;
  }
  // The division truncates, so this tries the axis at or below the angle first.
  const std::int64_t k = rnd(a) / P;
  double A = std::fabs(double(P * k) - a);
  if (A >= B) {
    // Second try, for a pixel just before the next axis. With P = 30 and space 10, a = 25 is 25
    // degrees from axis 0, then 35 / 30 finds axis 30, 5 degrees away. Near a full turn it finds
    // axis 360, so the ray at 0 keeps both its sides.
    const std::int64_t k2 = rnd(a + space) / P;
    A = std::fabs(double(P * k2) - a);
    if (A >= B) return false;
  }
  // Getting here means A < B, so B is above zero when it serves as the interpolation's range. A is
  // the distance from the ray's axis.
  colour = bool_multicolor ? IN_Between_longint_RGB(0xFFFFFF, teinte(barioler * a), A, B)
                           : IN_Between_longint_RGB(couleur_pinceau, brush1.lbColor, A, B);
  return true;
}

// ---- GDI -------------------------------------------------------------------------------------

void tformedk_raycircle::paint(HDC dc, TRect* clip) {
  if (dc == nullptr) return;
  // The drawn radius is twice r. The sum is made in 64 bits and held to 32, as a POINT needs.
  POINT p[2] = {{x, y},
                {borne32_symetrique(std::int64_t(x) + 2 * std::int64_t(r)),
                 borne32_symetrique(std::int64_t(y) + 2 * std::int64_t(r))}};
  // Must come before the view is made: the view sets one logical unit per pixel, and the points
  // would then no longer be converted from the drawing's units.
  LPtoDP(dc, p, 2);
  Tvue_gdi v(dc, *this, clip);
  // The device's y axis may run either way, so the vertical extent is taken without its sign. It
  // bounds the rows, while the disc test uses R alone.
  const std::int64_t cx = p[0].x, cy = p[0].y, R = std::int64_t(p[1].x) - p[0].x, Ry = std::abs(std::int64_t(p[1].y) - p[0].y);
  if (R <= 0) return;
  const bool passageres = bool_couleurs_passageres && col_degra && col_degra->Count() > 0;
  for (std::int64_t py = std::max<std::int64_t>(cy - Ry, v.clip.top); py <= std::min<std::int64_t>(cy + Ry, v.clip.bottom); ++py)
    for (std::int64_t px = std::max<std::int64_t>(cx - R, v.clip.left); px <= std::min<std::int64_t>(cx + R, v.clip.right);
         ++px) {
      const double d = std::sqrt(double(px - cx) * double(px - cx) + double(py - cy) * double(py - cy));
      if (d > double(R)) continue;
      const double a = degres(cx, cy, px, py);
      std::uint32_t c = 0;
      if (!couleur_du_rayon(d, a, double(R), c)) continue;
      // The ray test has already decided whether the pixel is painted; the stops replace its
      // colour by one taken from the angle: 90 degrees reads position 250.
      if (passageres) c = couleur_des_arrets(a / 360 * 1000);
      if (transparent != 255) c = melange(c, GetPixel(dc, std::int32_t(px), std::int32_t(py)), transparent);
      SetPixelV(dc, std::int32_t(px), std::int32_t(py), c);
    }
}

// ---- GDI+ ------------------------------------------------------------------------------------

void tformedk_raycircle::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  // The same doubled radius as in `paint`, but doubled after rounding.
  const std::int64_t cx = rnd(x / scale), cy = rnd(y / scale), rr = rnd(r / scale), R = 2 * rr;
  // Keeps the picture's side, 2 * R, within 32 bits.
  if (R <= 0 || R > 100000000) return;
  Timage_argb image(double(cx - R), double(cy - R), std::int32_t(2 * R), std::int32_t(2 * R), clip, scale);
  if (image.vide()) return;
  // Bitmap position (i, j); outside the picture's part: ignored.
  auto poser = [&](std::int64_t i, std::int64_t j, std::int64_t alpha, std::uint32_t c) {
    // The patterns below compute positions that can leave the held part, such as column 2 * R on
    // the rim, and the picture's own `poser` would write outside its array.
    if (i < image.i0 || j < image.j0 || i >= image.i1 || j >= image.j1) return;
    // The low byte is kept, so an alpha out of range wraps and is not clamped: -51 becomes 205.
    image.poser(std::int32_t(i), std::int32_t(j), std::uint8_t(alpha & 0xFF), c);
  };
  auto distance_px = [&](std::int64_t px, std::int64_t py) {
    return std::sqrt(double(px - cx) * double(px - cx) + double(py - cy) * double(py - cy));
  };
  const std::int32_t N = Branches();
  const bool plusieurs_arrets = col_degra && col_degra->Count() > 1;
  const std::int32_t fill = std::int32_t(brush1.lbColor);
  // The rim or core points; with one point they would divide by N - 1, and
  // the plain disc stands for the pattern.
  std::vector<TPoint> points;
  const bool avec_points = bool_apparence_du_soleil || bool_dessin_multiple_coins;
  // For the sun the ray space is a percentage of the radius: R = 200 with 30 puts the core's edge
  // at 60.
  const std::int64_t Rs = bool_apparence_du_soleil ? (R * val_space_for_ray) / 100 : R;
  if (avec_points && N > 1)
    for (std::int32_t j = 0; j < N; ++j) {
      // Dividing by N - 1 brings the last point back onto the first: N = 5 gives 0, 90, 180, 270
      // and 360 degrees, four distinct places.
      const double t = double(j) / (N - 1) * 2 * std::numbers::pi;
      points.push_back(TPoint{std::int32_t(cx + rnd(std::cos(t) * double(Rs))), std::int32_t(cy - rnd(std::sin(t) * double(Rs)))});
    }
  // Whole-pixel distance to the nearest point. With an empty list it would return the largest
  // integer, which is why the single-point case is handled first.
  auto plus_proche = [&](std::int64_t px, std::int64_t py) {
    std::int32_t m = std::numeric_limits<std::int32_t>::max();
    for (const TPoint& q : points) m = std::min(m, idistance(std::int32_t(px), std::int32_t(py), q.x, q.y));
    return m;
  };
  // Hands the pattern both the pixel in the graphics' coordinates and its place in the square,
  // where the centre is at (R, R).
  auto chaque_pixel = [&](const auto& f) {
    for (std::int32_t j = image.j0; j < image.j1; ++j)
      for (std::int32_t i = image.i0; i < image.i1; ++i) f(cx - R + i, cy - R + j, i, j);
  };
  // The order of this chain is the priority when several switches are on: sun, then sirius, then
  // radial lines, then the patterns of the last branch.
  if (avec_points && N == 1 && (bool_apparence_du_soleil || (!bool_sirius && !bool_rayon))) {
    chaque_pixel([&](std::int64_t px, std::int64_t py, std::int32_t i, std::int32_t j) {
      if (distance_px(px, py) <= double(R)) poser(i, j, transparent, std::uint32_t(fill));
    });
  } else if (bool_apparence_du_soleil) {
    // At least 1, as a ray space of 100 makes the core as large as the disc and `reste` is a
    // divisor below.
    const double reste = double(std::max<std::int64_t>(1, R - Rs));
    chaque_pixel([&](std::int64_t px, std::int64_t py, std::int32_t i, std::int32_t j) {
      const double d = distance_px(px, py);
      if (d > double(R)) return;
      if (d < double(Rs)) {
        poser(i, j, 255, bool_multicolor ? teinte(std::fabs(d * 360 / double(R))) : std::uint32_t(fill));
        return;
      }
      const std::int32_t Y = plus_proche(px, py);
      const std::uint32_t t = bool_multicolor ? teinte(std::fabs(Y / reste * 360)) : std::uint32_t(fill);
      // Opacity grows with the distance from the nearest point of the core's edge: with R = 200
      // and Rs = 60, `reste` is 140 and Y = 70 gives 128. From `reste` on the colour is inverted.
      const std::int64_t alpha = bool_transparence_de_surface ? rnd(Y * 255 / reste) : 255;
      poser(i, j, alpha, Y < reste ? t : (t ^ 0xFFFFFF));
    });
  } else if (bool_sirius) {
    // `barioler` is the number of steps per degree here, and at least one is needed for the
    // division.
    const std::int32_t div = std::max(1, barioler);
    // Each step draws two vertical chords, mirrored about the centre, from the middle column out
    // to the rim. Where two steps round to the same column the later one wins. q / 90 runs up to
    // `div`, not to 1.
    for (std::int64_t q = 90 * std::int64_t(div); q >= 0; --q) {
      const double theta = double(q) / div * std::numbers::pi / 180;
      const std::int64_t X = rnd(std::cos(theta) * double(R)), Y = rnd(std::sin(theta) * double(R));
      for (std::int64_t k = -Y; k <= Y; ++k) {
        // At q = 0 the chord is the single rim pixel and Y is zero, so the ratio is set without
        // dividing.
        const double ratio = Y == 0 ? 0 : double(k) / double(Y);
        const std::uint32_t c = bool_multicolor ? teinte(std::fabs(q / 90.0 * 360 * ratio)) : std::uint32_t(fill);
        const std::int64_t alpha = bool_transparence_de_surface ? rnd(std::fabs(q / 90.0 * 255 * ratio)) : transparent;
        poser(R + X, R + k, alpha, c);
        poser(R - X, R + k, alpha, c);
      }
    }
  } else if (bool_rayon) {
    // One spoke per degree, walked from the rim inwards. Pixels between spokes stay unset: at R =
    // 200 the spokes are about 3.5 pixels apart on the rim. Near the centre they overlap and the
    // last one written shows.
    for (std::int32_t q = 360; q >= 0; --q)
      for (std::int64_t n = R; n >= 1; --n) {
        const double t = q * std::numbers::pi / 180;
        std::uint32_t c = std::uint32_t(fill);
        if (plusieurs_arrets) c = couleur_des_arrets(double(n) * 1000 / double(R));
        else if (bool_multicolor) c = teinte(double(n) * 360 / double(R));
        poser(R + rnd(std::cos(t) * double(n)), R + rnd(std::sin(t) * double(n)), rnd(double(n) * 255 / double(R)), c);
      }
  } else {
    // The distance from a corner of the square to its centre, at least 1 as it divides the star's
    // opacity.
    const double diagonale = double(std::max(1, idistance(0, 0, std::int32_t(R), std::int32_t(R))));
    chaque_pixel([&](std::int64_t px, std::int64_t py, std::int32_t i, std::int32_t j) {
      const double d = distance_px(px, py);
      if (bool_dessin_multiple_coins) {
        if (d > double(R)) return;
        const std::int32_t Y = plus_proche(px, py);
        // Transparent at the rim points and denser away from them: with R = 100, Y = 40 gives 102,
        // or 153 when the square switch inverts it.
        std::int64_t alpha = rnd(double(Y) * 255 / double(R));
        if (bool_condition_carre) alpha = 255 - alpha;
        std::uint32_t c = std::uint32_t(fill);
        if (plusieurs_arrets) c = couleur_des_arrets(double(rnd(double(Y) * 1000 / double(R))));
        else if (bool_multicolor) c = teinte(double(Y) * 360 / double(R));
        poser(i, j, alpha, c);
      } else if (bool_dessin_etoile_de_carte) {
        // The angle picks the corner of the square in the pixel's own quarter. Leaving out what
        // lies within R of that corner leaves a star with four hollow sides.
        const std::int64_t q = rnd(angle_degree(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py)));
        TPoint coin{};
        if (q <= 90) coin = TPoint{std::int32_t(cx + R), std::int32_t(cy - R)};
        else if (q <= 180) coin = TPoint{std::int32_t(cx - R), std::int32_t(cy - R)};
        else if (q <= 270) coin = TPoint{std::int32_t(cx - R), std::int32_t(cy + R)};
        else coin = TPoint{std::int32_t(cx + R), std::int32_t(cy + R)};
        const std::int32_t e = idistance(std::int32_t(px), std::int32_t(py), coin.x, coin.y);
        if (e <= R) return;
        // Densest at the centre: with R = 100 the diagonal is 141, so e = 141 gives 255 and e =
        // 101, at the star's edge, gives 183.
        poser(i, j, rnd(double(e) * 255 / diagonale),
              bool_multicolor ? teinte(double(e) * 360 / double(R)) : std::uint32_t(fill));
      } else if (!bool_effet_escompter) {
        if (d > double(R)) return;
        std::uint32_t c = 0;
        if (couleur_du_rayon(d, degres(cx, cy, px, py), double(R), c)) poser(i, j, transparent, c);
      } else {
        // The square switch lets the corners beyond the disc through; their alpha goes below zero
        // and wraps in `poser`.
        if (d > double(R) && !bool_condition_carre) return;
        std::int64_t alpha = 255 - rnd(d * 255 / double(R));
        std::uint32_t c = std::uint32_t(fill);
        // The place within a quarter turn, from 0 to 89, so the bands below repeat four times.
        const std::int64_t s =
            rnd(angle_degree(std::int32_t(cx), std::int32_t(cy), std::int32_t(px), std::int32_t(py))) % 90;
        // Two bands of the pen's colour meet at the quarter lines. After a line alpha rises from 0
        // at s = 0 to 242 at s = 19; before it, s = 70 gives e2 = 0 and 255, falling to 13 at s =
        // 89. Elsewhere the fade from the centre stands.
        if (s < 20) {
          c = couleur_pinceau, alpha = rnd(double(s) * 255 / 20);
        } else if (const std::int64_t e2 = (s + 20) % 90; e2 <= 19) {
          c = couleur_pinceau, alpha = rnd(double(20 - e2) * 255 / 20);
        }
        poser(i, j, alpha, c);
      }
    });
  }
  image.dessiner(g);
}

// ---- records ---------------------------------------------------------------------------------

// `bool_rayon` has a key of its own ("lignes radiales"): without one a text
// save lost the radial lines. Readers that do not know it skip it.
void tformedk_raycircle::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_data(s, val_nb_branche, 333);
  Export_ato_data(s, val_space_for_ray, 371);
  Export_ato_data(s, choix_du_dessin, 615);
  Export_ato_data(s, bool_multicolor ? 1 : 0, 583);
  // The nuclear shapes write their number of divisions under this same number, so what the value
  // means depends on the shape being read.
  Export_ato_data(s, barioler, 507);
  Export_ato_data(s, bool_effet_escompter ? 1 : 0, 870);
  Export_ato_data(s, bool_dessin_etoile_de_carte ? 1 : 0, 872);
  Export_ato_data(s, bool_dessin_multiple_coins ? 1 : 0, 873);
  Export_ato_data(s, bool_with_hls ? 1 : 0, 874);
  Export_ato_data(s, bool_with_exp ? 1 : 0, 875);
  Export_ato_data(s, bool_condition_carre ? 1 : 0, 871);
  Export_ato_data(s, bool_sirius ? 1 : 0, 876);
  Export_ato_data(s, bool_apparence_du_soleil ? 1 : 0, 878);
  Export_ato_data(s, bool_transparence_de_surface ? 1 : 0, 877);
  Export_ato_data(s, bool_couleurs_passageres ? 1 : 0, 1153);
  write_crlf_line(s, std::string("lignes radiales=") + (bool_rayon ? "1" : "0"));
  if (col_degra)
    for (std::int32_t i = 0; i < col_degra->Count(); ++i) {
      const T_index_color* a = col_degra->stop(i);
      if (a == nullptr) continue;
      // A stop is a position line followed by its colour line, so the two writes must stay
      // together and in this order.
      write_crlf_line(s, "indice_" + Texte_des_formes_digitales(693) + std::to_string(a->pos));
      tforme_color::Export_Ato_rgb(s, a->color, "indice_RGB=");
    }
  close_dkato(s);
}

void tformedk_raycircle::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2910, val_nb_branche);
  out->Export_ato_binaire_integer(2911, val_space_for_ray);
  out->Export_ato_binaire_integer(2912, choix_du_dessin);
  out->Export_ato_binaire_bool(2913, bool_multicolor);
  out->Export_ato_binaire_integer(2914, barioler);
  // The order of this table is the file format: entry i is written as field 2915 + i, so
  // `bool_rayon` is 2919 and the last entry 2925. The next number, 2926, already belongs to the
  // stops, so no entry can be inserted or added here.
  const bool interrupteurs[11] = {bool_effet_escompter,         bool_condition_carre,     bool_dessin_etoile_de_carte,
                                  bool_dessin_multiple_coins,   bool_rayon,               bool_sirius,
                                  bool_with_hls,                bool_with_exp,            bool_transparence_de_surface,
                                  bool_apparence_du_soleil,     bool_couleurs_passageres};
  for (int i = 0; i < 11; ++i) out->Export_ato_binaire_bool(2915 + i, interrupteurs[i]);
  if (col_degra)
    for (std::int32_t i = 0; i < col_degra->Count(); ++i) {
      const T_index_color* a = col_degra->stop(i);
      if (a == nullptr) continue;
      // Three fields per stop, repeated under the same numbers, so their order is what groups
      // them.
      out->Export_ato_binaire_integer(2926, a->pos);
      out->Export_ato_binaire_couleur(2927, std::int32_t(a->color));
      out->Export_ato_binaire_integer(2928, a->transparent);
    }
}
