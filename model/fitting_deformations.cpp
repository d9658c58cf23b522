// Shape-fitting deformations: the point rules of each kind and their lines.
//
// Sections: helpers; written lines; kinds that move a whole array
// (circumferences, dials); kinds that move each point (discs, cylinders,
// waves, rounded sides).
//
// Integer sums and `div` are taken in 64 bits and truncated toward zero;
// results keep their low 32 bits, as the design's 32-bit assignments did.

#include "model/fitting_deformations.h"

#include <algorithm>  // min, max
#include <cmath>      // sin, cos
#include <numbers>    // pi
#include <string>

#include "foundation/pascal_math.h"  // pas_round, pas_div
#include "foundation/utile.h"        // distance, angle_radian
#include "foundation/utile_text.h"   // pchar_left_trim
#include "foundation/wutil.h"        // Real_to_pchar

namespace {


using i64 = std::int64_t;

// Going through the unsigned type keeps the low 32 bits: 2147483648 becomes -2147483648 instead of
// being clamped.
std::int32_t bas32(i64 v) { return static_cast<std::int32_t>(static_cast<std::uint64_t>(v)); }
i64 arrondi64(double v) { return pas_round(v); }
i64 div2(i64 v) { return pas_div(v, i64(2)); }

// The rectangle widened to 64 bits before W and H are taken, so sides at -2000000000 and
// 2000000000 still give a correct width. W and H keep their sign for an inverted rectangle; the
// methods refuse only zero, as a divisor.
struct Cadre {
  i64 L, T, R, B, W, H;
  explicit Cadre(const TRect& r)
      : L(r.left), T(r.top), R(r.right), B(r.bottom), W(i64(r.right) - r.left), H(i64(r.bottom) - r.top) {}
};

// The bounds of the points and their centre (ex, ey), div 2.
struct Bornes {
  i64 xmin = INT32_MAX, xmax = INT32_MIN, ymin = INT32_MAX, ymax = INT32_MIN;
  Bornes(const T2DPOINT* p, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
      xmin = std::min<i64>(xmin, p[i].x);
      xmax = std::max<i64>(xmax, p[i].x);
      ymin = std::min<i64>(ymin, p[i].y);
      ymax = std::max<i64>(ymax, p[i].y);
    }
  }
  i64 ex() const { return div2(xmin + xmax); }
  i64 ey() const { return div2(ymin + ymax); }
};

// Turns p about (cx, cy) by adding `delta` to its direction, keeping its
// distance.
void tourner(T2DPOINT& p, i64 cx, i64 cy, double delta) {
  const double d = distance(double(cx), double(cy), double(p.x), double(p.y));
  const double t = angle_radian(bas32(cx), bas32(cy), p.x, p.y) + delta;
  p.x = bas32(cx + arrondi64(std::cos(t) * d));
  p.y = bas32(cy - arrondi64(d * std::sin(t)));
}

bool utilisable(const T2DPOINT* points, std::int32_t count) { return points && count > 0; }

}  // namespace

// ---- written lines ------------------------------------------------------------------------

void rotation_ajustee::export_ato(TStream* stream) {
  Write_header_deform(stream);
  export_ato_rect(stream);
  export_ato_params(stream);
  Close_def(stream);
}

void TDisque_reglable::export_ato_params(TStream* stream) {
  // The padding in front of the converted number is cut so that the digits follow the label
  // directly. The angles go out in radians, as they are stored.
  auto reel = [](double v) {
    char buffer[128];
    Real_to_pchar(v, buffer);
    pchar_left_trim(buffer);
    return std::string(buffer);
  };
  write_crlf_line(stream, Texte_de_deformation(664, 100) + reel(angle_debut));
  write_crlf_line(stream, Texte_de_deformation(665, 100) + reel(angle_fin));
}

void TDisque_reglable::Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) {
  if (!tree) return;
  // Degrees rounded to a whole number for display only: a stored pi / 3 shows as 60, and the field
  // keeps its full value.
  tree->AddChildObject(entry, "Disque angle départ=" + std::to_string(arrondi64(angle_debut * 180 / std::numbers::pi)) + "°", this);
  tree->AddChildObject(entry, "Disque angle de fin=" + std::to_string(arrondi64(angle_fin * 180 / std::numbers::pi)) + "°", this);
}

// ---- whole arrays ----------------------------------------------------------------------------

void TCircum_demi_haut::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  const Bornes b(points, count);
  const i64 ex = b.ex();
  const double f = double(c.R - ex) * std::numbers::pi / double(c.W);
  const double l = double(div2(c.W));
  const i64 cxa = arrondi64(std::cos(f) * l + double(div2(c.R + c.L)));
  const i64 cya = arrondi64(double(c.B) - std::sin(f) * l);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    p.x = bas32(p.x + cxa - ex);
    // A point on the bottom side lands H / 2 above the anchor and the rest of the piece higher
    // still. The turn by f - pi / 2 then points that upward direction away from the circle's
    // centre; at f = pi / 2 the piece stays upright.
    p.y = bas32(p.y + cya - div2(c.H) - c.B);
    tourner(p, cxa, cya, f - std::numbers::pi / 2);
  }
}

// Mirror of the upper half: the sine is added, so the anchor lies below the bottom side, and the
// turn has the opposite sign.
void TCircum_demi_bas::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  const Bornes b(points, count);
  const i64 ex = b.ex();
  const double f = double(c.R - ex) * std::numbers::pi / double(c.W);
  // For W = 201 the radius is 100.5 here and 100 in the upper half, so sharing one expression
  // would shift some results.
  const double l = double(c.W) / 2;  // a real here, unlike the upper half
  const i64 cxa = arrondi64(std::cos(f) * l + double(div2(c.R + c.L)));
  const i64 cya = arrondi64(l * std::sin(f) + double(c.B));
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    p.x = bas32(p.x + cxa - ex);
    // The rectangle's middle height lands on the anchor: its top goes to cya - H / 2 and its
    // bottom to cya + H / 2, before the turn.
    p.y = bas32(p.y + cya - div2(c.H) - c.T);
    tourner(p, cxa, cya, std::numbers::pi / 2 - f);
  }
}

// The centre of the bounds is carried onto a circle of radius (W + H) / 2 about the middle of the
// bottom side. One dx and dy serve all points, so the piece keeps its shape and orientation. In a
// rectangle 0..200 by 0..100, a piece centred at (100, 50) has f = pi / 2 and radius 150, and goes
// up to (100, -50).
void TCadran_superieur::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  const Bornes b(points, count);
  const double f = double(c.R - b.ex()) * std::numbers::pi / double(c.W);
  const double l = double(div2(c.W + c.H));
  const i64 dx = arrondi64(std::cos(f) * l + double(div2(c.R + c.L))) - b.ex();
  const i64 dy = arrondi64(double(c.B) - l * std::sin(f)) - b.ey();
  for (std::int32_t i = 0; i < count; ++i) {
    points[i].x = bas32(points[i].x + dx);
    points[i].y = bas32(points[i].y + dy);
  }
}

// The upper dial's rule with the sine added: the same piece centred at (100, 50) goes down to
// (100, 250).
void TCadran_inferieur::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  const Bornes b(points, count);
  const double f = double(c.R - b.ex()) * std::numbers::pi / double(c.W);
  const double l = double(div2(c.W + c.H));
  const i64 dx = arrondi64(std::cos(f) * l + double(div2(c.R + c.L))) - b.ex();
  const i64 dy = arrondi64(l * std::sin(f) + double(c.B)) - b.ey();
  for (std::int32_t i = 0; i < count; ++i) {
    points[i].x = bas32(points[i].x + dx);
    points[i].y = bas32(points[i].y + dy);
  }
}

void Tcadran_entier::fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) {
  if (!index || !total) return;
  // The rank is taken and the counter raised before the points are examined, so an empty array
  // still uses up its place on the circle. The counter is not reset here; whoever starts a new
  // shape must do it.
  const i64 k = *index, n = *total;
  *index = bas32(k + 1);
  const Cadre c(rect);
  // The total is a divisor only after the first array, so a zero total matters only then. The
  // width is not tested because nothing here divides by it.
  if (!utilisable(points, count) || (k != 0 && n == 0)) return;
  // The first array goes to the top and the next ones follow clockwise. With four arrays the
  // angles are pi / 2 (top), 2 pi (right), 3 pi / 2 (bottom) and pi (left).
  const double e = k == 0 ? std::numbers::pi / 2 : 2 * std::numbers::pi * double(n - k) / double(n) + std::numbers::pi / 2;
  const Bornes b(points, count);
  const double l = double(div2(c.W + c.H));
  const i64 dx = arrondi64(std::cos(e) * l + double(div2(c.R + c.L))) - b.ex();
  const i64 dy = arrondi64(double(c.B) - std::sin(e) * l) - b.ey();
  for (std::int32_t i = 0; i < count; ++i) {
    points[i].x = bas32(points[i].x + dx);
    points[i].y = bas32(points[i].y + dy);
  }
}

// ---- point by point ----------------------------------------------------------------------------

void TDisque_demi_haut::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    // Angle and radius must both be computed before p is overwritten, since each depends on an old
    // coordinate.
    const double a = std::numbers::pi / double(c.W) * double(c.R - p.x);
    const double r = double(2 * c.B - c.T - p.y);
    p.x = bas32(div2(c.R + c.L) + arrondi64(std::cos(a) * r));
    p.y = bas32(div2(c.B + c.T) - arrondi64(r * std::sin(a)));
  }
}

// Here the radius grows downward, H at the top side and 2 H at the bottom, and the sine is added:
// in a rectangle 0..200 by 0..100, (100, 100) goes to (100, 250).
void TDisque_demi_infe::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double a = std::numbers::pi / double(c.W) * double(c.R - p.x);
    const double r = double(c.B + p.y - 2 * c.T);
    p.x = bas32(div2(c.R + c.L) + arrondi64(std::cos(a) * r));
    p.y = bas32(div2(c.T + c.B) + arrondi64(r * std::sin(a)));
  }
}

// The width covers a full turn, so the left side (2 pi) and the right side (0) meet on the same
// ray to the right of the centre. The middle of the width falls on the left.
void TDisque_complet::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double a = 2 * std::numbers::pi / double(c.W) * double(c.R - p.x);
    const double r = double(2 * c.B - c.T - p.y);
    p.x = bas32(arrondi64(std::cos(a) * r + double(div2(c.R + c.L))));
    p.y = bas32(arrondi64(double(div2(c.B + c.T)) - r * std::sin(a)));
  }
}

void TDisque_reglable::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    // Linear blend of the two angles over the width, with no normalisation: pi and 0 reproduce the
    // upper half disc's angles, and equal angles put every point on one ray.
    const double a = angle_fin + (angle_debut - angle_fin) * double(c.R - p.x) / double(c.W);
    const double r = double(2 * c.B - c.T - p.y);
    p.x = bas32(div2(c.R + c.L) + arrondi64(std::cos(a) * r));
    p.y = bas32(div2(c.B + c.T) - arrondi64(r * std::sin(a)));
  }
}

void Tcylindrique_horizontale::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.H == 0) return;
  const i64 h = div2(c.H);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    // The top stays in place and heights are squeezed toward both edges: with T = 0 and H = 100, y
    // = 25 goes to 15 and y = 50 stays. As h is halved with truncation, an odd height of 101 puts
    // the bottom at 100. A point outside the rectangle folds back inside, the cosine being even.
    p.y = bas32(h + c.T - arrondi64(std::cos(std::numbers::pi / double(c.H) * double(c.T - p.y)) * double(h)));
  }
}

void Tcylindrique_vertical::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  const i64 h = div2(c.W);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    // The same rule across the width: with L = 0 and W = 200, x = 50 goes to 29.
    p.x = bas32((c.L + h) - arrondi64(std::cos(std::numbers::pi / double(c.W) * double(c.L - p.x)) * double(h)));
  }
}

namespace {

// The shift is the height below the top times a half sine over the width, so the top and both
// sides stay fixed. With T = 0, a point at y = 100 goes to 200 at mid-width and to 171 at a
// quarter. Callers must have refused a zero width.
void sinus_bas(const Cadre& c, T2DPOINT* points, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    p.y = bas32(p.y + arrondi64(std::sin(std::numbers::pi / double(c.W) * double(p.x - c.L)) * double(p.y - c.T)));
  }
}

// Counterpart anchored on the bottom side: with B = 100, a point at y = 0 goes to -100 at
// mid-width.
void sinus_haut(const Cadre& c, T2DPOINT* points, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    p.y = bas32(p.y - arrondi64(std::sin(std::numbers::pi / double(c.W) * double(p.x - c.L)) * double(c.B - p.y)));
  }
}

}  // namespace

void Tsinusoide_basse::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  sinus_bas(c, points, count);
}

void Tsinusoide_haute::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  sinus_haut(c, points, count);
}

void Tsinusoide_double::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0) return;
  // This y is the deformation's own reference point, not a point's, so one choice holds for the
  // whole array. With a rectangle from 0 to 100 and y = 0 the top rule runs; equality with the
  // middle takes the bottom rule.
  if (y < div2(c.B + c.T))
    sinus_haut(c, points, count);
  else
    sinus_bas(c, points, count);
}

void TArrondis_cotes::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const Cadre c(rect);
  if (!utilisable(points, count) || c.W == 0 || c.H == 0) return;
  const double half = double(div2(c.W));
  const i64 centre = div2(c.R + c.L);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    // Zero at the top and bottom sides and 1 at mid-height, so the corners do not move.
    const double s = std::sin(std::numbers::pi / double(c.H) * double(p.y - c.T));
    // The shift grows with the distance from the middle: with W = 200, at mid-height, it is 50 at
    // a side and 25 halfway there. Both branches round a positive amount and then apply the sign,
    // so mirrored points move equally.
    if (p.x < centre)
      p.x = bas32(p.x - arrondi64(s * (half * (double(centre - p.x) / double(c.W)))));
    else
      p.x = bas32(p.x + arrondi64(s * (half * (double(p.x - centre) / double(c.W)))));
  }
}
