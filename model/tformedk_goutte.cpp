// The water drop: its region and shading (one rule for the three
// renderers), its outline and its records.

#include <algorithm>  // min, max
#include <cmath>      // sqrt, cos, sin
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"           // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/utile.h"             // angle_radian
#include "model/origine_pixel.h"          // origine_pixel
#include "model/tformedk_p.h"

using namespace tformedk_detail;

tformedk_goute_deau_inscrit::tformedk_goute_deau_inscrit(std::int32_t x_, std::int32_t y_, std::int32_t l_,
                                                         std::int32_t h_, bool multi, bool inverse)
    : tformedk_rect_inimitable(x_, y_, l_, h_), sens_inverse(inverse), multicolor(multi) {
  r2 = l_;
  r = l_ / 2;
  if (multi) brush1.lbColor = 0x0000FF;
}

bool tformedk_goute_deau_inscrit::couleur_du_pixel(std::int64_t px, std::int64_t py, std::int64_t x1, std::int64_t y1,
                                                   std::int64_t x2, std::int64_t y2, std::uint32_t colour,
                                                   std::uint32_t& resultat) const {
  const std::int64_t w = x2 - x1, xc = (x1 + x2) / 2, R = xc - x1;
  if (R <= 0) return false;
  const std::int64_t k = rnd(std::sqrt(2.0 * double(w) * double(w)) * 0.96), q = R / 2;
  const std::int64_t t = sens_inverse ? y1 + R : y2 - R, u = sens_inverse ? y1 + k : y2 - k;
  auto dist = [&](std::int64_t cx, std::int64_t cy) {
    return std::sqrt(double(px - cx) * double(px - cx) + double(py - cy) * double(py - cy));
  };
  const double dc = dist(xc, t), rr = double(R);
  // Rows counted from the disc's centre towards the point.
  const std::int64_t vers_pointe = sens_inverse ? py - t : t - py;
  const std::int64_t jusqu_a_pointe = sens_inverse ? u - py : py - u;
  bool dessine = false;
  if (vers_pointe < 0) {
    dessine = dc < rr;
  } else if (vers_pointe < R) {
    dessine = dc < rr || (px < xc && px > xc - q && dist(x1, u) >= rr) || (px > xc && px < xc + q && dist(x2, u) >= rr);
  } else if (jusqu_a_pointe > 0) {
    dessine = dist(px < xc ? x1 : x2, u) >= rr;
  }
  if (!dessine) return false;
  double H0 = 0, L0 = 0, S = 0;
  tcolorref_to_hls(colour, H0, L0, S);
  const double a = angle_radian(std::int32_t(xc), std::int32_t(t), std::int32_t(px), std::int32_t(py));
  const double f = a <= std::numbers::pi ? a : 2 * std::numbers::pi - a;
  const double L = (1 - double(std::abs(px - xc)) / rr) / 2 + f / std::numbers::pi / 2;
  COLORREF c = 0;
  hls_to_tcolorref(multicolor ? a * 360 / (2 * std::numbers::pi) : H0, L, S, c);
  resultat = c;
  return true;
}

void tformedk_goute_deau_inscrit::Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                          std::int32_t y2, std::uint32_t colour) {
  peindre_gdi(dc, clip, x1, y1, x2, y2, transparent, [&](std::int64_t px, std::int64_t py, std::uint32_t& c) {
    return couleur_du_pixel(px, py, x1, y1, x2, y2, colour, c);
  });
}

void tformedk_goute_deau_inscrit::Zorid(Tdbbitmap* target, Tdbbitmap*, double scale, TRect*, TRect* clip) {
  if (target == nullptr || scale <= 0) return;
  const TPoint o = origine_pixel;
  const std::int64_t x1 = rnd(x / scale - o.x), y1 = rnd(y / scale - o.y);
  const std::int64_t x2 = rnd((double(x) + r2) / scale - o.x), y2 = rnd((double(y) + r2 + r) / scale - o.y);
  peindre_zorid(*target, clip, x1, y1, x2, y2, transparent, [&](std::int64_t px, std::int64_t py, std::uint32_t& c) {
    return couleur_du_pixel(px, py, x1, y1, x2, y2, brush1.lbColor, c);
  });
}

void tformedk_goute_deau_inscrit::Affiche_paint(HDC dc, TRect*, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                std::int32_t y2) {
  const std::int64_t w = std::int64_t(x2) - x1, xc = (std::int64_t(x1) + x2) / 2, F = xc - x1;
  const std::int64_t k = rnd(std::sqrt(2.0 * double(w) * double(w)) * 0.96);
  // The chords' ends are the program's own points on the circle, with no
  // design rule to follow: halves away from zero.
  auto n = [](double v) { return std::int32_t(std::clamp<double>(std::round(v), -2147483647.0, 2147483647.0)); };
  // The arc of radius F about (cx, cy) from degree a0 counter-clockwise on
  // the screen to a1, as chords a degree long with the pen present: the
  // platform draws no arc of its own, and a degree's chord departs from the
  // circle by less than a pixel up to a radius of 26000 pixels.
  auto arc = [&](std::int64_t cx, std::int64_t cy, int a0, int a1) {
    for (int d = a0; d <= a1; ++d) {
      const double th = d * std::numbers::pi / 180;
      const std::int32_t px = n(double(cx) + std::cos(th) * double(F)), py = n(double(cy) - std::sin(th) * double(F));
      if (d == a0) MoveToEx(dc, px, py, nullptr);
      else LineTo(dc, px, py);
    }
  };
  const std::int64_t t = sens_inverse ? y1 + F : y2 - F;
  Ellipse(dc, n(double(xc - F)), n(double(t - F)), n(double(xc + F)), n(double(t + F)));
  if (sens_inverse) {
    const std::int64_t u = y1 + k;
    arc(x1, u, 0, 60);
    arc(x2, u, 120, 180);
  } else {
    const std::int64_t u = y2 - k;
    arc(x1, u, 300, 360);
    arc(x2, u, 180, 240);
  }
}

void tformedk_goute_deau_inscrit::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, false, false);
  Export_ato_width_height(s);
  Export_ato_data(s, sens_inverse ? 1 : 0, 363);
  Export_ato_data(s, multicolor ? 1 : 0, 364);
  close_dkato(s);
}

void tformedk_goute_deau_inscrit::Under_Export_ato_binaire(node* out) {
  tformedk_rect_inimitable::Under_Export_ato_binaire(out);
  out->Export_ato_binaire_bool(2901, sens_inverse);
  out->Export_ato_binaire_bool(2902, multicolor);
}

void tformedk_goute_deau_inscrit::Out_Xml_digit_param(TStream* s) {
  tformedk_rect_inimitable::Out_Xml_digit_param(s);
  Out_Xml_data(s, "sens_inverse", sens_inverse);
  Out_Xml_data(s, "multicolor", multicolor);
}
