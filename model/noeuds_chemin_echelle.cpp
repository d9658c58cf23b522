// Flattening of every node kind into the shared point buffer.
//
// A is the current point (the pen position), B the node's scaled point,
// G the current centre's scaled point and C its unscaled point.

#include <algorithm>  // clamp
#include <cmath>  // sqrt, cos, sin, fabs, hypot
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round, pas_div
#include "foundation/utile.h"        // int_angle_degree, angle_degree, angle_radian, Calcul_rect_pour_cercle_3
#include "model/aplatissement.h"
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"

namespace {

// Rounded and held within 32 bits: a path read from a damaged file may lie
// at the ends of the range, where its curves' points would overflow.
std::int32_t arrondi_borne(long double v) {
  if (!(v > -2147483647.0L)) return v > 0 ? 2147483647 : -2147483647;
  if (!(v < 2147483647.0L)) return 2147483647;
  return std::int32_t(pas_round(v));
}
// A whole sum held as arrondi_borne holds it (a whole number rounds to
// itself): a circle's 181 points take two each.
std::int32_t somme(std::int64_t a, std::int64_t b) {
  return std::int32_t(std::clamp<std::int64_t>(a + b, -2147483647, 2147483647));
}

o_poly& buffer() { return *poly_courant; }
O_echelle& transform() { return *echelle_courante; }

// Line cutting: the points every 60 units from A toward B, B excluded.
void trace_ligne(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
  if (std::hypot(double(bx) - ax, double(by) - ay) < 60) return;
  // A step count beyond the longest possible segment only guards NaN slopes.
  constexpr std::int64_t kMaxPas = 2LL * 2147483647 / 60 + 2;
  std::int64_t n = 0;
  if (ax == bx) {
    if (ay == by) return;
    const std::int64_t s = by < ay ? -60 : 60;
    std::int64_t t = ay;
    do {
      t += s;
      buffer().add_simple(ax, std::int32_t(t));
    } while (std::llabs(by - t) > std::llabs(s) && ++n < kMaxPas);
    return;
  }
  const double m = (double(ay) - by) / (double(ax) - bx);
  const double c = ay - ax * m;
  if (std::fabs(m) < 1) {
    const std::int64_t s = ax > bx ? -60 : 60;
    std::int64_t t = ax;
    do {
      t += s;
      buffer().add_simple(std::int32_t(t), arrondi_borne(t * m + c));
    } while (std::llabs(bx - t) > std::llabs(s) && ++n < kMaxPas);
  } else {
    const std::int64_t s = by < ay ? -60 : 60;
    std::int64_t t = ay;
    do {
      t += s;
      buffer().add_simple(arrondi_borne((t - c) / m), std::int32_t(t));
    } while (std::llabs(by - t) > std::llabs(s) && ++n < kMaxPas);
  }
}

// The 180 points of a fixed-step circle after its top point: a = 2 .. 360.
void cercle_de_table(std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry) {
  buffer().ajoute_triangle_debut(somme(cx, sin_r(0, rx)), somme(cy, -std::int64_t(cos_r(0, ry))));
  for (int a = 2; a <= 360; a += 2) buffer().add_simple(somme(cx, sin_r(a, rx)), somme(cy, -std::int64_t(cos_r(a, ry))));
}

// A quarter of an ellipse from A to B around one of the other corners of
// their rectangle; `horaire` turns clockwise on screen (QuarteNode).
void quart(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, bool horaire) {
  // By where B lies from A (right of or level with it, below or level):
  // whether the centre is (Ax, By) rather than (Bx, Ay), and the angles.
  struct Quart {
    bool centre_a;
    std::int32_t lo, hi;
  };
  static constexpr Quart kHoraire[2][2] = {{{true, 180, 270}, {false, 270, 360}},   // left: above, below
                                           {{false, 90, 180}, {true, 0, 90}}};     // right: above, below
  static constexpr Quart kAntiHoraire[2][2] = {{{false, 0, 90}, {true, 90, 180}},
                                               {{true, 270, 360}, {false, 180, 270}}};
  const Quart& q = (horaire ? kHoraire : kAntiHoraire)[bx >= ax][by >= ay];
  const bool centre_a = q.centre_a;
  const std::int32_t lo = q.lo, hi = q.hi;
  const o_centre centre(0, 0, centre_a ? ax : bx, centre_a ? by : ay);
  const std::int32_t rx = std::int32_t(std::llabs(std::int64_t(bx) - ax));
  const std::int32_t ry = std::int32_t(std::llabs(std::int64_t(by) - ay));
  centre.echelle_Ellipse(lo, hi, rx, ry, horaire, 0);
  buffer().add_simple(bx, by);
}

void scaled(const TLongPoint& p, std::int32_t& sx, std::int32_t& sy) { transform().echelle(p.x, p.y, sx, sy); }

// The second node of an arc pair; `inverse` runs clockwise.
void arc_second(const TestNode& n, bool inverse) {
  second_point_arc = TLongPoint{n.x, n.y};
  const std::int32_t a1 = wangle(premier_point_arc);
  std::int32_t a2 = wangle(second_point_arc);
  if (a2 == a1) a2 = inverse ? a1 + 1 : a1 - 1;
  std::int32_t sx, sy;
  scaled(premier_point_arc, sx, sy);
  buffer().ajoute_triangle_debut(sx, sy);
  const std::int32_t r = centre_courant->idistance(premier_point_arc.x, premier_point_arc.y);
  const std::int32_t rx = arrondi_borne(r * transform().cx), ry = arrondi_borne(r * transform().cy);
  if (inverse) centre_courant->echelle_Ellipse(a2, a1, rx, ry, true, 0);
  else centre_courant->echelle_Ellipse(a1, a2, rx, ry, false, 0);
  scaled(second_point_arc, sx, sy);
  buffer().add_simple(sx, sy);
}

void arc(const TestNode& n, bool inverse) {
  if (!arc_en_attente) {
    transform().termine_spline();
    premier_point_arc = TLongPoint{n.x, n.y};
  } else {
    arc_second(n, inverse);
  }
  arc_en_attente = !arc_en_attente;
}

enum class SensEllipse { direct, inverse, tourne };

void ellipse(const TestNode& n, SensEllipse sens) {
  std::int32_t sx, sy;
  switch (etape_ellipse) {
    case 0:
      transform().termine_spline();
      premier_point_arc = TLongPoint{n.x, n.y};
      etape_ellipse = 1;
      return;
    case 1:
      second_point_arc = TLongPoint{n.x, n.y};
      scaled(second_point_arc, sx, sy);
      buffer().ajoute_triangle_debut(sx, sy);
      etape_ellipse = 2;
      return;
    default:
      break;
  }
  troisieme_point_arc = TLongPoint{n.x, n.y};
  const std::int32_t a1 = wangle(second_point_arc);
  std::int32_t a2 = wangle(troisieme_point_arc);
  if (a2 == a1) a2 = sens == SensEllipse::inverse ? a1 - 1 : a1 + 1;
  const TLongPoint p1 = premier_point_arc;
  const std::int32_t rx = arrondi_borne(std::llabs(std::int64_t(centre_courant->xx) - p1.x) * transform().cx);
  const std::int32_t ry = arrondi_borne(std::llabs(std::int64_t(centre_courant->yy) - p1.y) * transform().cy);
  if (sens == SensEllipse::inverse) {
    centre_courant->echelle_Ellipse(a2, a1, rx, ry, true, 0);
  } else {
    // The rotated kind hands its start angle over as the rotation, which
    // the 3-degree path reads as radians.
    centre_courant->echelle_Ellipse(a1, a2, rx, ry, false, sens == SensEllipse::tourne ? a1 : 0);
  }
  scaled(troisieme_point_arc, sx, sy);
  buffer().add_fin(sx, sy);
  etape_ellipse = 0;
}

// A curve control point: the runs of the two other kinds end first.
template <class Debut, class Trace>
void courbe(TestNode& n, bool autres_en_cours, Debut debut, Trace trace) {
  if (autres_en_cours) {
    std::int32_t sx, sy;
    n.chelle_termine_echelle(sx, sy);
  }
  (transform().*debut)(n.x, n.y);
  trace();
}

}  // namespace

void TestNode::chelle_termine_echelle(std::int32_t& sx, std::int32_t& sy) {
  transform().termine_spline();
  transform().termine_Quadra_spline();
  transform().termine_Bezier();
  transform().echelle(x, y, sx, sy);
}

void pointNode::echelle() {
  std::int32_t sx, sy;
  chelle_termine_echelle(sx, sy);
  centre_courant->Create(x, y, sx, sy);
  if (!buffer().premiere.ok) {
    buffer().add_fin(sx, sy);
    buffer().point_premier(sx, sy);
  }
}

void polyNode::echelle() {
  std::int32_t sx, sy;
  chelle_termine_echelle(sx, sy);
  buffer().dernier();
}

void ligneNode::echelle() {
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  if (decoupage_des_lignes) trace_ligne(getx(), gety(), bx, by);
  buffer().add_simple(bx, by);
}

void splineNode::echelle() {
  courbe(*this, transform().debut_Quadra_spline || transform().debut_Bezier, &O_echelle::debut_tracer_Spline,
         [] { transform().trace_spline(); });
}

void QuadrasplineNode::echelle() {
  courbe(*this, transform().debut_spline || transform().debut_Bezier, &O_echelle::debut_tracer_Quadra_spline,
         [] { transform().trace_quadra_spline(); });
}

void BezierNode::echelle() {
  courbe(*this, transform().debut_spline || transform().debut_Quadra_spline, &O_echelle::debut_tracer_Bezier,
         [] { transform().trace_Bezier(false); });
}

void QuarteNode::echelle() {
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  quart(getx(), gety(), bx, by, true);
}

void QuartiNode::echelle() {
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  quart(getx(), gety(), bx, by, false);
}

void demicerclenode::echelle() {
  const std::int32_t ax = getx(), ay = gety();
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const std::int32_t mx = pas_div(bx + std::int64_t(ax), std::int64_t(2));
  const std::int32_t my = pas_div(by + std::int64_t(ay), std::int64_t(2));
  const std::int32_t r = arrondi_borne(std::hypot(double(ax) - mx, double(ay) - my));
  const std::int32_t a1 = int_angle_degree(mx, my, ax, ay), a2 = int_angle_degree(mx, my, bx, by);
  if (a2 < a1) {
    // Table angles run past 360 here: the table covers 0 .. 720.
    const std::int32_t n = (a1 - a2) / 3;
    for (std::int32_t k = 0; k <= n; ++k) {
      const std::int32_t a = a1 + 3 * k;
      buffer().add_simple(mx + cos_r(a, r), my - sin_r(a, r));
    }
  } else {
    for (std::int32_t a = a1; a <= a2; ++a) {
      const double t = a * std::numbers::pi / 180;
      buffer().add_simple(mx + arrondi_borne(r * std::cos(t)), my - arrondi_borne(r * std::sin(t)));
    }
  }
}

namespace {

// The half circles whose side the angles fix; `bombi` starts opposite B.
void demi_bombe(TestNode& n, bool bombi) {
  const std::int32_t ax = getx(), ay = gety();
  std::int32_t bx, by;
  n.chelle_termine_echelle(bx, by);
  const std::int32_t mx = pas_div(bx + std::int64_t(ax), std::int64_t(2));
  const std::int32_t my = pas_div(by + std::int64_t(ay), std::int64_t(2));
  const double r = std::hypot(double(ax) - mx, double(ay) - my);
  const std::int32_t a1 = arrondi_borne(angle_degree(mx, my, ax, ay)), a2 = arrondi_borne(angle_degree(mx, my, bx, by));
  auto point = [&](std::int32_t deg) {
    const double t = deg * std::numbers::pi / 180;
    buffer().add_simple(mx + arrondi_borne(r * std::cos(t)), my - arrondi_borne(r * std::sin(t)));
  };
  if (bombi) {
    if (a2 < a1) for (std::int32_t k = a2; k <= a1; ++k) point(k + 180);
    else for (std::int32_t k = a2; k >= a1; --k) point(k + 180);
  } else {
    if (a2 < a1) for (std::int32_t k = a1; k >= a2; --k) point(k);
    else for (std::int32_t k = a1; k <= a2; ++k) point(k);
  }
}

}  // namespace

void bombicerclenode::echelle() { demi_bombe(*this, true); }
void bombecerclenode::echelle() { demi_bombe(*this, false); }

void cercleNode::echelle() {
  std::int32_t sx, sy;
  chelle_termine_echelle(sx, sy);
  // The radius is not scaled.
  const std::int32_t r = centre_courant->idistance(x, y);
  cercle_de_table(centre_courant->gx, centre_courant->gy, r, r);
}

void diametrenode::echelle() {
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const std::int32_t gx = centre_courant->gx, gy = centre_courant->gy;
  const std::int32_t mx = pas_div(gx + std::int64_t(bx), std::int64_t(2));
  const std::int32_t my = pas_div(gy + std::int64_t(by), std::int64_t(2));
  const std::int64_t d = pas_round(std::hypot(double(bx) - gx, double(by) - gy));
  const std::int32_t rx = std::int32_t(pas_div(pas_round(d * transform().cx), std::int64_t(2)));
  const std::int32_t ry = std::int32_t(pas_div(pas_round(d * transform().cy), std::int64_t(2)));
  cercle_de_table(mx, my, rx, ry);
}

void arcNode::echelle() { arc(*this, false); }
void arciNode::echelle() { arc(*this, true); }

void ellipseNode::echelle() { ellipse(*this, SensEllipse::direct); }
void ellipsiNode::echelle() { ellipse(*this, SensEllipse::inverse); }
void ellipse_rotation::echelle() { ellipse(*this, SensEllipse::tourne); }

void cerclenode3pt::echelle() {
  O_echelle& t = transform();
  const std::int32_t gx = centre_courant->gx, gy = centre_courant->gy;
  if (t.debut_cercle_3pt == 0) {
    t.c3pta = TLongPoint{gx, gy};
    t.c3ptb = TLongPoint{gx + x, gy + y};
    t.debut_cercle_3pt = 1;
    return;
  }
  t.c3ptc = TLongPoint{gx + x, gy + y};
  t.debut_cercle_3pt = 0;
  TRect r{};
  const T2DPOINT a{t.c3pta.x, t.c3pta.y}, b{t.c3ptb.x, t.c3ptb.y}, c{t.c3ptc.x, t.c3ptc.y};
  buffer().debut();
  if (Calcul_rect_pour_cercle_3(a, b, c, r)) {
    const std::int32_t kx = millieu(r.left, r.right), ky = millieu(r.top, r.bottom);
    const std::int32_t rho = arrondi_borne(std::hypot(double(kx) - a.x, double(ky) - a.y));
    buffer().ajoute_triangle_debut(kx, ky - rho);
    for (int deg = 3; deg <= 363; deg += 3) buffer().add_simple(kx + sin_r(deg, rho), ky - cos_r(deg, rho));
    return;
  }
  buffer().point_premier(a.x, a.y);
  buffer().add(a.x, a.y);
  buffer().add_simple(b.x, b.y);
  buffer().add_simple(c.x, c.y);
}

void connectHoriNode::echelle() {
  const std::int32_t ax = getx();
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const std::int32_t ay = gety(), m = pas_div(ax + std::int64_t(bx), std::int64_t(2));
  buffer().add_simple(m, ay);
  buffer().add_simple(m, by);
  buffer().add_simple(bx, by);
}

void connectVertiNode::echelle() {
  const std::int32_t ay = gety();
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const std::int32_t ax = getx(), m = pas_div(ay + std::int64_t(by), std::int64_t(2));
  buffer().add_simple(ax, m);
  buffer().add_simple(bx, m);
  buffer().add_simple(bx, by);
}

void connectHoriObliqueNode::echelle() {
  const std::int32_t ax = getx();
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const std::int32_t ay = gety(), t = pas_div(bx - std::int64_t(ax), std::int64_t(3));
  buffer().add_simple(ax + t, ay);
  buffer().add_simple(ax + 2 * t, by);
  buffer().add_simple(bx, by);
}

void connectVertiObliqueNode::echelle() {
  const std::int32_t ay = gety();
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const std::int32_t ax = getx(), t = pas_div(by - std::int64_t(ay), std::int64_t(3));
  buffer().add_simple(ax, ay + t);
  buffer().add_simple(bx, ay + 2 * t);
  buffer().add_simple(bx, by);
}

void ovalenode::echelle() {
  const std::int32_t ax = getx(), ay = gety();
  std::int32_t bx, by;
  chelle_termine_echelle(bx, by);
  const double d = std::hypot(double(bx) - ax, double(by) - ay);
  const double theta = angle_radian(ax, ay, bx, by);
  const double c = std::cos(theta), s = std::sin(theta);
  // On the horizontal or vertical through A one half-axis would be zero
  // and the other infinite: the oval flattens to the straight segment.
  constexpr double kDemiAxeMax = 1e8;
  if (std::fabs(c) < 1e-12 || std::fabs(s) < 1e-12 || std::fabs(d * c / s) > kDemiAxeMax ||
      std::fabs(d * s / c) > kDemiAxeMax) {
    buffer().add_simple(bx, by);
    return;
  }
  const std::int32_t a = arrondi_borne(d * c / s), b = arrondi_borne(d * s / c);
  buffer().ajoute_triangle_debut(ax + sin_r(0, a), ay + cos_r(0, b));
  for (int p = 2; p <= 360; p += 2) buffer().add_simple(ax + sin_r(p, a), ay + cos_r(p, b));
}
