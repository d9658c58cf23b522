#include "view/dial_matrice.h"

#include <cmath>
#include <numbers>  // std::numbers::pi

Trec_matrice Rec_matrice;

namespace {


}  // namespace

void Matrice_de_rotation(Trec_matrice& r, double cx, double cy, double angle) {
  // The angle is taken from a full turn: x' = m00 x + m01 y + m02 on the
  // screen's downward y. Only the homogeneous 3 x 3 part is written.
  const double a = 2 * std::numbers::pi - angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  r.m[0][0] = c;
  r.m[0][1] = s;
  r.m[0][2] = (1 - c) * cx - s * cy;
  r.m[1][0] = -s;
  r.m[1][1] = c;
  r.m[1][2] = (1 - c) * cy + s * cx;
  r.m[2][0] = 0;
  r.m[2][1] = 0;
  r.m[2][2] = 1;
}

void Matrice_d_homothetie(Trec_matrice& r, double cx, double cy, double rapport) {
  // The ratio divides: a ratio of 2 halves the selection. 0 changes nothing.
  if (rapport == 0) return;
  const double k = 1 / rapport;
  r.m[0][0] = k;
  r.m[0][1] = 0;
  r.m[0][2] = (1 - k) * cx;
  r.m[1][0] = 0;
  r.m[1][1] = k;
  r.m[1][2] = (1 - k) * cy;
  r.m[2][0] = 0;
  r.m[2][1] = 0;
  r.m[2][2] = 1;
}
