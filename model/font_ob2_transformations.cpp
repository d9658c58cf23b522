// Transformations of a path in place: rotation, roll and pitch with
// perspective, mirror, vertical flip, the current matrix, the blend of two
// paths and the pointed line; with three queries used around them.
// Distances and products are formed in 64 bits: a radius beyond 46340
// twips squares past int32.

#include <cmath>     // cos, sin, sqrt
#include <typeinfo>  // typeid
#include <numbers>  // std::numbers::pi

#include "model/matriciel.h"         // matrice_courante
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // angle_radian, angle_degree, roulis_pt, tangage_pt, millieu
#include "model/font_ob2.h"
#include "model/trectangle.h"  // type_paver_grouper

namespace {


std::int32_t somme(std::int64_t a, std::int64_t b) { return std::int32_t(a + b); }

template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}

// A curve control point, descendants of the three kinds included.
bool bool_spline_et_autre(const node* n) {
  return dynamic_cast<const splineNode*>(n) || dynamic_cast<const QuadrasplineNode*>(n) ||
         dynamic_cast<const BezierNode*>(n);
}

bool contient_des_quarts(const elementlist& e) {
  for (std::int32_t i = 0; i < e.count(); ++i)
    if (dynamic_cast<const QuarteNode*>(e.at(i)) || dynamic_cast<const QuartiNode*>(e.at(i))) return true;
  return false;
}

// The bounds of the origin and every node's document point.
struct Bornes {
  std::int32_t minx, maxx, miny, maxy;
};

// One node's document point widens the bounds.
void recherche_max(Bornes& b, const TestNode* n, std::int32_t x, std::int32_t y) {
  const std::int32_t px = somme(x, n->x), py = somme(y, n->y);
  b.minx = std::min(b.minx, px);
  b.maxx = std::max(b.maxx, px);
  b.miny = std::min(b.miny, py);
  b.maxy = std::max(b.maxy, py);
}

Bornes bornes(const elementlist& e, std::int32_t x, std::int32_t y) {
  Bornes b{x, x, y, y};
  for (std::int32_t i = 0; i < e.count(); ++i)
    if (const TestNode* n = e.noeud(i)) recherche_max(b, n, x, y);
  return b;
}

// Roll (roulis) or pitch: the origin first, then every node at its
// document position, made relative to the new origin.
template <class Transforme>
bool perspective(elementlist& e, std::int32_t& x, std::int32_t& y, double angle, bool plat, Transforme t) {
  if (contient_des_quarts(e)) return false;
  if (angle == 0) return true;
  // A path flat across the axis (within one twip) has no extent for the
  // perspective to divide by: it is left as it is.
  if (plat) return false;
  std::int32_t nx = x, ny = y;
  t(nx, ny);
  for (std::int32_t i = 0; i < e.count(); ++i) {
    TestNode* n = e.noeud(i);
    if (!n) continue;
    std::int32_t px = somme(x, n->x), py = somme(y, n->y);
    t(px, py);
    n->x = std::int32_t(std::int64_t(px) - nx);
    n->y = std::int32_t(std::int64_t(py) - ny);
  }
  x = nx;
  y = ny;
  return true;
}

}  // namespace

bool elementlist::rotation(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t cx,
                           std::int32_t cy, double angle) {
  if (angle == 0) return true;
  for (std::int32_t i = 0; i < count(); ++i) {
    TestNode* n = noeud(i);
    if (!n) continue;
    const std::int64_t px = std::int64_t(x0) + n->x, py = std::int64_t(y0) + n->y;
    const double dx = double(cx - px), dy = double(cy - py);
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = angle_radian(cx, cy, std::int32_t(px), std::int32_t(py)) + angle;
    n->x = std::int32_t(std::int64_t(cx) + rnd(std::cos(a) * r) - x1);
    n->y = std::int32_t(std::int64_t(cy) - rnd(std::sin(a) * r) - y1);
  }
  return true;
}

bool elementlist::roulis(std::int32_t& x, std::int32_t& y, double angle, double tilt) {
  const Bornes b = bornes(*this, x, y);
  const TPoint c{millieu(b.minx, b.maxx), millieu(b.miny, b.maxy)};
  auto fait_roulis = [&](std::int32_t& px, std::int32_t& py) {
    roulis_pt(px, py, c, b.maxx, b.minx, b.maxy, b.miny, angle, tilt);
  };
  return perspective(*this, x, y, angle, std::int64_t(b.maxy) - b.miny <= 1, fait_roulis);
}

bool elementlist::tangage(std::int32_t& x, std::int32_t& y, double angle, double tilt) {
  const Bornes b = bornes(*this, x, y);
  const TPoint c{millieu(b.minx, b.maxx), millieu(b.miny, b.maxy)};
  auto fait_tangage = [&](std::int32_t& px, std::int32_t& py) {
    tangage_pt(px, py, c, b.maxx, b.minx, b.maxy, b.miny, angle, tilt);
  };
  return perspective(*this, x, y, angle, std::int64_t(b.maxx) - b.minx <= 1, fait_tangage);
}

void elementlist::symetrie(type_paver_grouper kind, std::int32_t, std::int32_t, std::int32_t) {
  // The first node met keeps its place on the origin.
  bool premier = true;
  auto for_symetrie = [&](TestNode* n) {
    if (premier) {
      premier = false;
      return;
    }
    if (kind == gp_symetrie_horizontal)
      n->x = -n->x;
    else
      n->y = -n->y;
  };
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) for_symetrie(n);
  // A mirror reverses the turning direction of the quarter nodes.
  auto local_corrige_arc = [this](std::int32_t i) {
    TestNode* n = noeud(i);
    TestNode* autre = nullptr;
    if (est<QuarteNode>(n))
      autre = new QuartiNode(n->x, n->y);
    else if (est<QuartiNode>(n))
      autre = new QuarteNode(n->x, n->y);
    if (!autre) return;
    atdelete(i);
    atinsert(i, autre);
  };
  for (std::int32_t i = 0; i < count(); ++i) local_corrige_arc(i);
}

void elementlist::Inverse() {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) n->y = -n->y;
}

void Applique_le_calcul_matriciel_pour_ce_point(std::int32_t& x, std::int32_t& y) {
  const auto& m = matrice_courante.m;
  const double px = x, py = y;
  // A planar point has no z: it is taken as 0.
  double nx = m[0][0] * px + m[0][1] * py, ny = m[1][0] * px + m[1][1] * py;
  if (matrice_courante.dimension == 3) {
    nx += m[0][2];
    ny += m[1][2];
  } else if (matrice_courante.dimension == 4) {
    nx += m[0][3];
    ny += m[1][3];
  }
  x = rnd(nx);
  y = rnd(ny);
}

void elementlist::Appliquer_ce_calcul_matriciel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  for (std::int32_t i = 0; i < count(); ++i) {
    TestNode* n = noeud(i);
    // Move nodes keep their offsets, so the first node stays on the origin
    // that the caller maps with the same matrix.
    if (!n || est<pointNode>(n) || est<polyNode>(n)) continue;
    std::int32_t px = somme(x0, n->x), py = somme(y0, n->y);
    Applique_le_calcul_matriciel_pour_ce_point(px, py);
    n->x = std::int32_t(std::int64_t(px) - x1);
    n->y = std::int32_t(std::int64_t(py) - y1);
  }
}

void elementlist::Degrader_forme(const elementlist& other, elementlist& target, std::int32_t step,
                                 std::int32_t total) const {
  if (count() != other.count() || count() != target.count()) return;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* a = noeud(i);
    const TestNode* b = other.noeud(i);
    TestNode* t = target.noeud(i);
    if (!a || !b || !t) continue;
    t->x = IN_Between(a->x, b->x, step, total);
    t->y = IN_Between(a->y, b->y, step, total);
  }
}

void elementlist::Replace_ligne_pointe() {
  if (count() != 2 || !noeud(1)) return;
  const TestNode* N = noeud(1);
  const double a = angle_radian(0, 0, N->x, N->y);
  const double L = N->distance(0, 0);
  const double b1 = a - std::numbers::pi / 10 + std::numbers::pi, b2 = a + std::numbers::pi / 10 + std::numbers::pi;
  FreeAll();
  add_point_zero();
  add_ligne(rnd(std::cos(b1) * L), rnd(-std::sin(b1) * L));
  add_ligne(rnd(std::cos(b2) * L), rnd(-std::sin(b2) * L));
  add_poly();
}

bool elementlist::is_ellipse_or_quartier() const {
  for (std::int32_t i = 0; i < count(); ++i) {
    const node* n = at(i);
    if (est<QuarteNode>(n) || est<ellipseNode>(n) || est<QuartiNode>(n) || est<ellipsiNode>(n)) return true;
  }
  return false;
}

std::int32_t elementlist::sur_spline(const node* n) const {
  if (!n || !bool_spline_et_autre(n)) return -1;
  const std::int32_t i = IndexOf(const_cast<node*>(n));
  if (i <= 0 || i >= count() - 1 || !bool_spline_et_autre(at(i + 1))) return -1;
  const TestNode* p = noeud(i - 1);
  const TestNode* s = noeud(i + 1);
  const TestNode* c = noeud(i);
  if (!p || !s || !c) return -1;
  // The octant of the direction from the node to the middle of its two
  // neighbours.
  auto cherche_l_angle = [&] {
    const std::int32_t mx = millieu(p->x, s->x), my = millieu(p->y, s->y);
    const std::int64_t o = pas_round(angle_degree(c->x, c->y, mx, my) / 360 * 8);
    return std::int32_t(((o % 8) + 8) % 8);
  };
  return cherche_l_angle();
}

bool elementlist::Check_Pt_control_egal(const elementlist& other) const {
  if (count() != other.count()) return false;
  for (std::int32_t i = 0; i < count(); ++i) {
    const node* a = at(i);
    const node* b = other.at(i);
    if (!a || !b || typeid(*a) != typeid(*b)) return false;
  }
  return true;
}
