// Sine rays: one wave of 251 points across the box, closed into a band
// 60 twips thick, moved by 60 twips for every band and filled each time.

#include "model/u_effet_sin_ray.h"

#include <cmath>  // cos, sin, hypot, M_PI
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "model/index_color.h"       // T_Col_point_couleur
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kPoints_onde = 251;
constexpr std::int32_t kEpaisseur_bande = 60;

std::int32_t r32(double v) { return std::int32_t(pas_round(v)); }

}  // namespace

void effet_sin_ray(HDC dc, HDC, tforme_color* style) {
  if (!dc || !style || !style->col_degra) return;
  const TRect& b = style->rect;
  const std::int32_t angle = style->degrader.angle;
  std::vector<POINT> onde(kPoints_onde);
  // Direction in which the wave moves: down (horizontal) or right.
  std::int32_t mx = 0, my = 0;
  std::int64_t n = 0;
  if (angle == 0) {
    const double w = double(b.right) - b.left + 50, a = w / 10;
    for (int i = 0; i < kPoints_onde; ++i)
      onde[i] = {b.left + r32(w * i / 250), b.top + r32(a * std::cos(M_PI * i / 250) - a)};
    my = kEpaisseur_bande;
    n = pas_round(2.0 * (double(b.bottom) - b.top) / 60);
  } else if (angle == 90) {
    const double h = double(b.bottom) - b.top + 50, a = h / 10;
    for (int i = 0; i < kPoints_onde; ++i)
      onde[i] = {b.left + r32(a * std::cos(M_PI * i / 250) - a), b.top + r32(h * i / 250)};
    mx = kEpaisseur_bande;
    n = pas_round(2.0 * (double(b.bottom) - b.top) / 60);
  } else {
    const double d = std::hypot(double(b.right) - b.left, double(b.bottom) - b.top);
    const double al = angle * M_PI / 180;
    for (int i = 0; i < kPoints_onde; ++i) {
      const double g = d * i / 250, phi = al + M_PI / 2 + M_PI * i / 250;
      onde[i] = {b.left + r32(g * std::cos(al) + d / 2 * std::cos(phi)),
                 b.bottom - r32(g * std::sin(al) - d / 2 * std::sin(phi))};
    }
    mx = kEpaisseur_bande;
    n = pas_round(2.0 * (double(b.right) - b.left) / 60);
  }
  if (n < 1) return;
  // The band: the wave, then the wave moved by one band, walked back.
  std::vector<POINT> bande;
  bande.reserve(2 * kPoints_onde - 1);
  for (int i = 0; i < kPoints_onde - 1; ++i) bande.push_back(onde[i]);
  for (int i = kPoints_onde - 1; i >= 0; --i) bande.push_back({onde[i].x + mx, onde[i].y + my});
  for (std::int64_t k = 1; k <= n; ++k) {
    std::int32_t transparence = 255;
    const std::uint32_t c = style->col_degra->in_between_color(double(k) / double(n) * 1000, style->degrader.check_hls,
                                                               style->degrader.check_exp, transparence);
    HBRUSH brush = CreateSolidBrush(c);
    HGDIOBJ avant = SelectObject(dc, brush);
    Polygon(dc, bande.data(), int(bande.size()));
    SelectObject(dc, avant);
    DeleteObject(brush);
    for (POINT& p : bande) {
      p.x += mx;
      p.y += my;
    }
  }
}
