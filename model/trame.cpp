// A dot-screen row: creation, copy, geometry and the screen variants.

#include "model/trame.h"

#include <algorithm>  // min, max, clamp
#include <cmath>      // cos, sin, sqrt, floor
#include <stdexcept>  // length_error
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"     // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/pascal_math.h" // pas_round
#include "foundation/utile.h"       // distance, angle_radian
#include "model/deformations.h"     // Tdeform
#include "model/font_ob2.h"         // Applique_le_calcul_matriciel_pour_ce_point
#include "model/points.h"           // tresize, un_resize
#include "platform/vcl/sysutils.h"  // Random

namespace {

// Pure white is matched exactly: Trame_silied, Trame_bandeau and Melanger_la_couleur leave such a
// dot alone, while a near-white such as 0xFEFEFE is recoloured.
constexpr std::uint32_t kBlanc = 0xFFFFFF;


// The rectangle only grows, so the caller must seed it: one starting at (0, 0, 0, 0) keeps the
// origin inside the result whatever points follow.
void elargir(TRect& r, std::int32_t x, std::int32_t y) {
  r.left = std::min(r.left, x);
  r.top = std::min(r.top, y);
  r.right = std::max(r.right, x);
  r.bottom = std::max(r.bottom, y);
}

double partie_fractionnaire(double v) { return v - std::floor(v); }

}  // namespace

const char* nom_de_la_sorte_de_trame(T_Kind_Of_Trame kind) {
  static const char* const noms[kNombre_de_sortes_de_trame] = {"square", "circle", "lozenge", "etoile", "variant",
                                                               "fondus", "hori",   "fill",    "line",   "rectangle"};
  const std::int32_t k = std::int32_t(kind);
  // A kind outside the table, for instance one cast from a bad integer, is named "square" rather
  // than indexing past the array.
  return k >= 0 && k < kNombre_de_sortes_de_trame ? noms[k] : noms[0];
}

double clarte_de(std::uint32_t colour) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(colour, h, l, s);
  return l;
}

tarray_trame::tarray_trame(std::int32_t dots) {
  // At 16 bytes a dot, 4095 dots make 65520, which still fits the 16 bits of Get_taille_dot_array;
  // 4096 would make 65536 and wrap to 0.
  if (dots < 0 || dots > kMax_dots) throw std::length_error("tarray_trame: more than 4095 dots in a row");
  nombre = dots;
  // An empty row still gets one element, so dot_array is not null. Dots not yet added start at (0,
  // 0), black, with radius 0.
  dot_array = std::make_unique<T_pos_and_color[]>(std::size_t(std::max(dots, 1)));
}

// The delegated constructor allocates a separate array, so the two rows share no dots. Copying
// current lets a half-filled copy go on filling at the same index.
tarray_trame::tarray_trame(const tarray_trame& other) : tarray_trame(other.nombre) {
  current = other.current;
  std::copy(other.dot_array.get(), other.dot_array.get() + nombre, dot_array.get());
}

tarray_trame::~tarray_trame() = default;

node* tarray_trame::Clone() { return new tarray_trame(*this); }

std::uint16_t tarray_trame::Get_taille_dot_array() const { return std::uint16_t(nombre * 16); }

void tarray_trame::add_a_dot(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour) {
  if (current >= nombre) return;  // a full row keeps its dots
  dot_array[current] = T_pos_and_color{TPoint{x, y}, colour, radius};
  ++current;
}

// ---- geometry

void tarray_trame::deplace(std::int32_t dx, std::int32_t dy) {
  // Like the other loops here, this runs to nombre and not to current: slots not yet filled count
  // as dots at the origin, so fill a row before measuring it.
  for (std::int32_t i = 0; i < nombre; ++i) {
    dot_array[i].pos.x += dx;
    dot_array[i].pos.y += dy;
  }
}

void tarray_trame::resize(const tresize& r) {
  // A dot has a single radius, so uneven scaling uses the mean: factors 2 and 1 give 1.5, and a
  // radius of 10 becomes 15.
  const double facteur = (r.pourx + r.poury) / 2;
  for (std::int32_t i = 0; i < nombre; ++i) {
    un_resize(dot_array[i].pos.x, dot_array[i].pos.y, r);
    dot_array[i].rayon = rnd(dot_array[i].rayon * facteur);
  }
}

void tarray_trame::set_deformation(Tdeform* d, TRect& running) {
  if (nombre <= 0) return;
  // The deformation works on a whole T2DPOINT array, so the positions are copied out and back.
  // With a null d they come back unchanged, yet still widen running.
  std::unique_ptr<T2DPOINT[]> points = std::make_unique<T2DPOINT[]>(std::size_t(nombre));
  for (std::int32_t i = 0; i < nombre; ++i) points[i] = T2DPOINT{dot_array[i].pos.x, dot_array[i].pos.y};
  if (d) {
    std::int32_t a = 0, b = 0;
    d->fait(points.get(), nombre, &a, &b);
  }
  for (std::int32_t i = 0; i < nombre; ++i) {
    dot_array[i].pos = TPoint{points[i].x, points[i].y};
    elargir(running, dot_array[i].pos.x, dot_array[i].pos.y);
  }
}

void tarray_trame::Appliquer_ce_calcul_matriciel(TRect& running) {
  for (std::int32_t i = 0; i < nombre; ++i) {
    Applique_le_calcul_matriciel_pour_ce_point(dot_array[i].pos.x, dot_array[i].pos.y);
    elargir(running, dot_array[i].pos.x, dot_array[i].pos.y);
  }
}

void tarray_trame::Do_rotation(double angle, std::int32_t cx, std::int32_t cy) {
  for (std::int32_t i = 0; i < nombre; ++i) {
    TPoint& p = dot_array[i].pos;
    const double d = distance(cx, cy, p.x, p.y);
    const double t = angle_radian(cx, cy, p.x, p.y);
    // Screen y grows downward, hence the minus before the sine: a quarter turn about (0, 0) takes
    // (10, 0) to (0, -10). Distance and angle must be taken first, since p refers to the stored
    // position.
    p = TPoint{cx + rnd(std::cos(t + angle) * d), cy - rnd(std::sin(t + angle) * d)};
  }
}

void tarray_trame::Get_min_max_rect(TRect& r) const {
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    elargir(r, d.pos.x, d.pos.y);
    // The position is the top-left corner of the glyph, not its centre: a dot at (10, 20) with
    // radius 5 reaches (20, 30).
    elargir(r, d.pos.x + 2 * d.rayon, d.pos.y + 2 * d.rayon);
  }
}

void tarray_trame::Get_extent_des_positions(TRect& r) const {
  for (std::int32_t i = 0; i < nombre; ++i) elargir(r, dot_array[i].pos.x, dot_array[i].pos.y);
}

// ---- screen variants

// f(j, L) gives the new lightness of dot j of lightness L; the result is
// clamped to 0..1 and the hue and saturation kept.
template <typename F>
void tarray_trame::nouvelle_clarte(F f) {
  for (std::int32_t j = 0; j < nombre; ++j) {
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(dot_array[j].color, h, l, s);
    double nouvelle = 0;
    // A callback returning false leaves the dot's colour exactly as stored, without a round trip
    // through HLS.
    if (!f(j, l, nouvelle)) continue;
    dot_array[j].color = Get_HLS_RGB(h, std::clamp(nouvelle, 0.0, 1.0), s);
  }
}

void tarray_trame::Trame_wriked(std::int32_t i, std::int32_t n, bool keep) {
  const double ni = n == 0 ? 0 : double(i) / n;
  nouvelle_clarte([&](std::int32_t j, double l, double& out) {
    // Four waves run along the row and four down the screen. The sum lies in 0..4, so f lies in
    // 0..0.5; dot 0 of row 0 gets (1 + 0 + 2) / 8 = 0.375.
    const double f = (std::cos(double(j) / nombre * 8 * std::numbers::pi) + std::sin(ni * 8 * std::numbers::pi) + 2) / 8;
    out = keep ? l + f : f;
    return true;
  });
}

void tarray_trame::Trame_leopard(std::int32_t p, std::int32_t i, bool keep) {
  // p stretches the waves, and 0 is replaced by 1 to avoid dividing by zero.
  const double q = p == 0 ? 1 : p;
  nouvelle_clarte([&](std::int32_t j, double l, double& out) {
    const double v = (std::sin(j / q) + std::sin(i / q)) / 2;
    const double f = v * v;
    out = keep ? l + f : f;
    return true;
  });
}

void tarray_trame::Trame_Mouche(std::int32_t p, std::int32_t i, bool keep) {
  nouvelle_clarte([&](std::int32_t j, double l, double& out) {
    // Here p is an amplitude: f can reach p squared, so p = 2 gives up to 4 and the clamp turns
    // the peaks white. In both modes a dot is never darkened, and p = 0 changes no lightness.
    const double v = (std::sin(double(j)) * p + std::sin(double(i)) * p) / 2;
    const double f = v * v;
    out = keep ? l + f : std::max(l, f);
    return true;
  });
}

void tarray_trame::Trame_Spray(std::int32_t p, std::int32_t i, std::int32_t n, bool keep) {
  const std::int32_t q = p == 0 ? 1 : p;
  // Integer division gives the jitter range: 100 dots with p = 8 allow offsets of 0 to 11. When p
  // exceeds the length, or is negative, the range is not positive and no random number is drawn.
  const std::int32_t portee_u = nombre / q, portee_v = n / q;
  nouvelle_clarte([&](std::int32_t j, double l, double& out) {
    const double u = j + (portee_u > 0 ? Random(portee_u) : 0);
    const double v = i + (portee_v > 0 ? Random(portee_v) : 0);
    const double w = (std::sin(u / q) + std::sin(v / q)) / 2;
    const double f = w * w;
    out = keep ? l + f : std::max(l, f);
    return true;
  });
}

void tarray_trame::Trame_silied(std::int32_t i, bool) {
  nouvelle_clarte([&](std::int32_t j, double, double& out) {
    if (dot_array[j].color == kBlanc) return false;
    // The lightness is the fractional part of the distance to dot 0 of row 0, which draws rings: j
    // = 1, i = 1 gives 0.414, while j = 3, i = 4 gives exactly 5 and so black. The old lightness
    // and the flag play no part.
    out = (j == 0 && i == 0) ? 1.0 : partie_fractionnaire(std::sqrt(double(j) * j + double(i) * i));
    return true;
  });
}

void tarray_trame::Trame_bandeau(std::int32_t i, bool) {
  nouvelle_clarte([&](std::int32_t j, double, double& out) {
    if (dot_array[j].color == kBlanc) return false;
    const std::int32_t s = i + j;
    // Dots with the same i + j share a lightness, giving diagonal bands: a sum of 2 gives 0.414,
    // and perfect squares such as 4 or 9 give 0.
    out = s == 0 ? 1.0 : partie_fractionnaire(std::sqrt(std::abs(double(s))));
    return true;
  });
}

void tarray_trame::Melanger_la_couleur(std::uint32_t c) {
  for (std::int32_t j = 0; j < nombre; ++j) {
    std::uint32_t& d = dot_array[j].color;
    if (d == kBlanc) continue;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      // Channels are averaged apart so that no carry spills into the next one. Halves round down:
      // 0xFF with 0x00 gives 0x7F.
      const std::uint32_t a = (d >> shift) & 0xFF, b = (c >> shift) & 0xFF;
      out |= ((a + b) / 2) << shift;
    }
    d = out;
  }
}
