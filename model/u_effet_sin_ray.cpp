// Sine rays: one wave of 251 points across the box, closed into a band
// 60 twips thick, moved by 60 twips for every band and filled each time.
// Each layout builds its wave (make_sin_ray_*), fills one band
// (rozo_sin_ray_*) and moves it (offset_sin_ray_*).

#include "model/u_effet_sin_ray.h"

#include <cmath>  // cos, sin, hypot, M_PI
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "model/index_color.h"       // T_Col_point_couleur
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"

namespace {

// 251 points make 250 steps, so i / 250 runs from 0 to 1 with both ends included.
constexpr int kPoints_onde = 251;
constexpr std::int32_t kEpaisseur_bande = 60;

std::int32_t r32(double v) { return std::int32_t(pas_round(v)); }

using Onde = std::vector<POINT>;

// The band: the wave, then the wave moved by one band (mx, my), walked back.
Onde bande_de(const Onde& onde, std::int32_t mx, std::int32_t my) {
  Onde bande;
  // 250 points forward and 251 back, 501 in all. Walking the moved copy backwards keeps the
  // outline from crossing itself.
  bande.reserve(2 * kPoints_onde - 1);
  for (int i = 0; i < kPoints_onde - 1; ++i) bande.push_back(onde[i]);
  for (int i = kPoints_onde - 1; i >= 0; --i) bande.push_back({onde[i].x + mx, onde[i].y + my});
  return bande;
}

// Band k of n filled with the gradient's colour at its place.
void remplir_la_bande(HDC dc, tforme_color* style, const Onde& bande, std::int64_t k, std::int64_t n) {
  std::int32_t transparence = 255;
  // The place runs on a scale of 1000. As k starts at 1, the first band takes 1000 / n and the
  // last exactly 1000: with n = 50, 20 then 1000. The brush is opaque; transparence is not read
  // after the call.
  const std::uint32_t c = style->col_degra->in_between_color(double(k) / double(n) * 1000, style->degrader.check_hls,
                                                             style->degrader.check_exp, transparence);
  HBRUSH brush = CreateSolidBrush(c);
  HGDIOBJ avant = SelectObject(dc, brush);
  Polygon(dc, bande.data(), int(bande.size()));
  // The brush must leave the DC before it can be deleted.
  SelectObject(dc, avant);
  DeleteObject(brush);
}

void decaler(Onde& bande, std::int32_t mx, std::int32_t my) {
  // Whole-unit moves add no rounding drift, so a band's leading edge stays the trailing edge of
  // the next one.
  for (POINT& p : bande) {
    p.x += mx;
    p.y += my;
  }
}

}  // namespace

void effet_sin_ray_horizontal(HDC dc, tforme_color* style) {
  const TRect& b = style->rect;
  auto make_sin_ray_horizontal = [&] {
    // Half a cosine period across the width plus 50, rising by 2a from left to right. For a box
    // 5950 wide, w = 6000 and a = 600: the left end lies on the top edge, the middle 600 above it
    // and the right end 1200 above it.
    const double w = double(b.right) - b.left + 50, a = w / 10;
    Onde onde(kPoints_onde);
    for (int i = 0; i < kPoints_onde; ++i)
      onde[i] = {b.left + r32(w * i / 250), b.top + r32(a * std::cos(M_PI * i / 250) - a)};
    return onde;
  };
  auto rozo_sin_ray_horizontal = [&](const Onde& bande, std::int64_t k, std::int64_t n) {
    remplir_la_bande(dc, style, bande, k, n);
  };
  auto offset_sin_ray_horizontal = [](Onde& bande) { decaler(bande, 0, kEpaisseur_bande); };
  // The bands travel twice the box's height. A height of 3000 gives 100 bands and 6000 twips,
  // which carries a right end starting 1200 above the top to 4800 below it.
  const std::int64_t n = pas_round(2.0 * (double(b.bottom) - b.top) / 60);
  // An empty or inverted box, or one less than 15 twips high, rounds to no band.
  if (n < 1) return;
  Onde bande = bande_de(make_sin_ray_horizontal(), 0, kEpaisseur_bande);
  for (std::int64_t k = 1; k <= n; ++k) {
    rozo_sin_ray_horizontal(bande, k, n);
    offset_sin_ray_horizontal(bande);
  }
}

void effet_sin_ray_vertical(HDC dc, tforme_color* style) {
  const TRect& b = style->rect;
  auto make_sin_ray_vertical = [&] {
    // The same half wave turned upright: it starts on the left edge and ends 2a to the left of it,
    // at the bottom.
    const double h = double(b.bottom) - b.top + 50, a = h / 10;
    Onde onde(kPoints_onde);
    for (int i = 0; i < kPoints_onde; ++i)
      onde[i] = {b.left + r32(a * std::cos(M_PI * i / 250) - a), b.top + r32(h * i / 250)};
    return onde;
  };
  auto rozo_sin_ray_vertical = [&](const Onde& bande, std::int64_t k, std::int64_t n) {
    remplir_la_bande(dc, style, bande, k, n);
  };
  auto offset_sin_ray_vertical = [](Onde& bande) { decaler(bande, kEpaisseur_bande, 0); };
  // The count follows the height here too, as it always has.
  const std::int64_t n = pas_round(2.0 * (double(b.bottom) - b.top) / 60);
  if (n < 1) return;
  // The thickness is laid along x, the direction in which the bands move; the two must agree for
  // neighbouring bands to touch.
  Onde bande = bande_de(make_sin_ray_vertical(), kEpaisseur_bande, 0);
  for (std::int64_t k = 1; k <= n; ++k) {
    rozo_sin_ray_vertical(bande, k, n);
    offset_sin_ray_vertical(bande);
  }
}

void effet_sin_ray_diagonale(HDC dc, tforme_color* style) {
  const TRect& b = style->rect;
  auto make_sin_ray_diagonal = [&] {
    // The box's diagonal sets the size of the wave, whatever the angle.
    const double d = std::hypot(double(b.right) - b.left, double(b.bottom) - b.top);
    const double al = style->degrader.angle * M_PI / 180;
    Onde onde(kPoints_onde);
    for (int i = 0; i < kPoints_onde; ++i) {
      // g advances along the gradient's direction while phi makes a half turn, from al + 90 to al
      // + 270 degrees.
      const double g = d * i / 250, phi = al + M_PI / 2 + M_PI * i / 250;
      // Placed from the bottom left corner. With d = 1000 and 45 degrees, the wave starts at (left
      // - 354, bottom + 354), passes (left, bottom - 707) and ends at (left + 1061, bottom -
      // 1061).
      onde[i] = {b.left + r32(g * std::cos(al) + d / 2 * std::cos(phi)),
                 b.bottom - r32(g * std::sin(al) - d / 2 * std::sin(phi))};
    }
    return onde;
  };
  auto rozo_sin_ray_diagonal = [&](const Onde& bande, std::int64_t k, std::int64_t n) {
    remplir_la_bande(dc, style, bande, k, n);
  };
  auto offset_sin_ray_diagonal = [](Onde& bande) { decaler(bande, kEpaisseur_bande, 0); };
  // Counted by the width here: 3000 gives 100 bands moving 6000 twips to the right.
  const std::int64_t n = pas_round(2.0 * (double(b.right) - b.left) / 60);
  if (n < 1) return;
  Onde bande = bande_de(make_sin_ray_diagonal(), kEpaisseur_bande, 0);
  for (std::int64_t k = 1; k <= n; ++k) {
    rozo_sin_ray_diagonal(bande, k, n);
    offset_sin_ray_diagonal(bande);
  }
}

void effet_sin_ray(HDC dc, HDC, tforme_color* style) {
  // The three layouts use the style and its stops without testing them, so a direct caller must
  // make sure of both.
  if (!dc || !style || !style->col_degra) return;
  // Only exact values pick the straight layouts; 180 or 270 goes to the diagonal one.
  if (style->degrader.angle == 0)
    effet_sin_ray_horizontal(dc, style);
  else if (style->degrader.angle == 90)
    effet_sin_ray_vertical(dc, style);
  else
    effet_sin_ray_diagonale(dc, style);
}
