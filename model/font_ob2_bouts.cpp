/*
 * Turns an anchor, a size and an angle into a few rounded points in the shared buffer, ready for
 * the caller to add to its list. Short figures hand their points to remplir, which also sets the
 * counts; longer ones write through tab() and set Npt and nw themselves. D and D2 do the polar
 * steps that nearly all figures are built from. The buffer holds one picture at a time, so the
 * caller must take it before the next generator runs, and figures made of several contours receive
 * the list as well.
 */
#include "model/font_ob2_bouts.h"

#include <algorithm>  // clamp
#include <cmath>    // cos, sin
#include <numbers>  // pi

#include "foundation/entier_borne.h"  // borne32
#include "foundation/pascal_math.h"  // pas_round
#include "model/aplatissement.h"     // poly_courant
#include "model/o_listtabpt.h"       // o_listtabpt

namespace {


// Bounded: a width read from a damaged file can make r in the billions.
std::int32_t arrondi_borne(double v) { return borne32(std::int64_t(pas_round(std::clamp(v, -4e9, 4e9)))); }

// The point at distance r and angle phi from C.
T2DPOINT D(T2DPOINT C, double r, double phi) {
  // The sine is subtracted because y grows downward: from (100, 100), r = 10 and phi = pi/2 give
  // (100, 90). The sum is made in 64 bits so that it cannot wrap before borne32 sees it.
  return {borne32(std::int64_t(C.x) + arrondi_borne(r * std::cos(phi))), borne32(std::int64_t(C.y) - arrondi_borne(r * std::sin(phi)))};
}
T2DPOINT D(TPoint C, double r, double phi) { return D(T2DPOINT{C.x, C.y}, r, phi); }

// C + r1 u(phi1) + r2 u(phi2), one rounding per coordinate.
T2DPOINT D2(T2DPOINT C, double r1, double phi1, double r2, double phi2) {
  // Two chained calls of D would round twice and could shift the corner by a unit.
  return {borne32(std::int64_t(C.x) + arrondi_borne(r1 * std::cos(phi1) + r2 * std::cos(phi2))),
          borne32(std::int64_t(C.y) - arrondi_borne(r1 * std::sin(phi1) + r2 * std::sin(phi2)))};
}
T2DPOINT D2(TPoint C, double r1, double phi1, double r2, double phi2) {
  return D2(T2DPOINT{C.x, C.y}, r1, phi1, r2, phi2);
}

// The buffer holding exactly these points, nw as given.
void remplir(std::initializer_list<T2DPOINT> pts, std::int32_t nw = 0) {
  // tabw is left alone, so whoever passes a non-zero nw must set tabw[0] afterwards.
  o_poly& b = *poly_courant;
  std::int32_t i = 0;
  for (const T2DPOINT& p : pts) b.tab[i++] = p;
  b.Npt = i;
  b.nw = nw;
}

T2DPOINT* tab() { return poly_courant->tab; }

}  // namespace

void genere_dessin_barre_incliner(TPoint P, std::int32_t a, double t) {
  // The sine is added here, unlike in D, so the angle turns clockwise on screen: a = 100 and t = 0
  // give ends at (+71, +71) and (-71, -71) from P.
  remplir({{P.x + arrondi_borne(a * std::cos(t + std::numbers::pi / 4)), P.y + arrondi_borne(a * std::sin(t + std::numbers::pi / 4))},
           {P.x + arrondi_borne(a * std::cos(t + 5 * std::numbers::pi / 4)), P.y + arrondi_borne(a * std::sin(t + 5 * std::numbers::pi / 4))}});
}

void genere_dessin_orthogonal(TPoint P, std::int32_t a, double t) {
  remplir({D(P, a, t + std::numbers::pi / 2), D(P, a, t - std::numbers::pi / 2)});
}

void genere_dessin_cercle(TPoint P, std::int32_t a, bool closed) {
  T2DPOINT* p = tab();
  for (int i = 0; i < 36; ++i) {
    const double f = i * 10 * std::numbers::pi / 180;
    p[i] = {P.x + arrondi_borne(a * std::cos(f)), P.y + arrondi_borne(a * std::sin(f))};
  }
  // Copying the first point closes the ring exactly, without relying on the cosine of a full turn.
  p[36] = p[0];
  poly_courant->Npt = 37;
  poly_courant->nw = closed ? 1 : 0;
}

void genere_dessin_triangle(TPoint P, std::int32_t a, double t) {
  // The corners lie a from P at 90, 210 and 330 degrees from t, so a is the radius of the
  // enclosing circle and not the side.
  const T2DPOINT p0 = D(P, a, t + std::numbers::pi / 2);
  remplir({p0, D(P, a, t + 7 * std::numbers::pi / 6), D(P, a, t + 11 * std::numbers::pi / 6), p0});
}

void genere_dessin_losange(TPoint P, std::int32_t a, double t) {
  const T2DPOINT p0 = D(P, a, t);
  remplir({p0, D(P, a, t + std::numbers::pi / 2), D(P, a, t + std::numbers::pi), D(P, a, t + 3 * std::numbers::pi / 2), p0});
}

void genere_dessin_carre(TPoint P, std::int32_t a, double t) {
  // a is half the diagonal: a = 100 gives sides of about 141.
  const T2DPOINT p0 = D(P, a, t + std::numbers::pi / 4);
  remplir({p0, D(P, a, t + 3 * std::numbers::pi / 4), D(P, a, t + 5 * std::numbers::pi / 4), D(P, a, t + 7 * std::numbers::pi / 4), p0});
}

void genere_dessin_male(TPoint P, std::int32_t a, double t, bool reversed) {
  if (reversed) t += std::numbers::pi;
  // Half the width of a bar that runs 3a from P along t: a = 30 gives 90 long and 40 wide.
  const double h = 2.0 * a / 3;
  const T2DPOINT p0 = D(P, h, t + std::numbers::pi / 2);
  remplir({p0, D2(P, 3.0 * a, t, h, t + std::numbers::pi / 2), D2(P, 3.0 * a, t, h, t - std::numbers::pi / 2), D(P, h, t - std::numbers::pi / 2), p0});
}

void genere_dessin_femelle(TPoint P, std::int32_t a, double t, bool reversed) {
  if (reversed) t += std::numbers::pi;
  const T2DPOINT C = D(P, a, t);
  T2DPOINT* p = tab();
  p[0] = D2(P, 3.0 * a, t, a, t + std::numbers::pi / 2);
  // Steps 9 to 27 are the angles 90 to 270 degrees about C, the half circle whose back touches P.
  // They fill p[1] to p[19], between the ends of the two straight sides, and the far end stays
  // open.
  for (int i = 9; i <= 27; ++i) p[i - 8] = D(C, a, t + i * 10 * std::numbers::pi / 180);
  p[20] = D2(P, 3.0 * a, t, a, t + 3 * std::numbers::pi / 2);
  poly_courant->Npt = 21;
  poly_courant->nw = 0;
}

void genere_dessin_rateau(TPoint P, std::int32_t a, double t, bool reversed) {
  if (reversed) t += std::numbers::pi;
  // One step of a/4 down the bar, rounded once so that the teeth all come out equal.
  const T2DPOINT s{arrondi_borne(a / 4.0 * std::cos(t - std::numbers::pi / 2)), -arrondi_borne(a / 4.0 * std::sin(t - std::numbers::pi / 2))};
  auto plus = [&s](T2DPOINT q) { return T2DPOINT{q.x + s.x, q.y + s.y}; };
  T2DPOINT* p = tab();
  p[0] = D(P, a, t + std::numbers::pi / 2);
  p[1] = D(p[0], a / 4.0, t);
  p[2] = D(p[1], a, t - std::numbers::pi / 4);
  // Each tooth repeats the one before, one step s further along the bar.
  constexpr int kDe[] = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13};
  // Each source index is below i, so the points must be filled in ascending order. The bar starts
  // at +a and the last tooth ends seven steps lower: for a = 100, 100 - 7 * 25 = -75, which is
  // where p[17] lies on the bar.
  for (int i = 3; i <= 16; ++i) p[i] = plus(p[kDe[i - 3]]);
  p[17] = D(P, 3.0 * a / 4, t + 3 * std::numbers::pi / 2);
  p[18] = p[0];
  poly_courant->Npt = 19;
  poly_courant->nw = 0;
}

void genere_dessin_plume(TPoint P, std::int32_t a, double t, double beta, bool closed, bool filled) {
  const T2DPOINT R = D(P, a, t + std::numbers::pi);
  T2DPOINT* p = tab();
  p[0] = D(R, a, t - beta + std::numbers::pi);
  p[1] = D(P, a, t - beta + std::numbers::pi);
  p[2] = {P.x, P.y};
  p[3] = D(P, a, t + beta + std::numbers::pi);
  p[4] = D(R, a, t + beta + std::numbers::pi);
  std::int32_t n = 5;
  // R, the rear point on the axis, makes the sixth point. An unfilled outline also needs p[0]
  // again as a seventh, because an open polyline does not close itself.
  if (closed) {
    p[n++] = R;
    if (!filled) {
      p[n] = p[0];
      ++n;
    }
  }
  poly_courant->Npt = n;
  poly_courant->nw = 0;
}

void genere_dessin_fleche(TPoint P, std::int32_t a, double t, double beta, bool closed, bool filled, bool notched) {
  T2DPOINT* p = tab();
  poly_courant->nw = 0;
  if (closed && notched) {
    p[0] = D(P, a, t + beta);
    p[1] = {P.x, P.y};
    p[2] = D(P, a, t - beta);
    // The middle of the two barb ends, moved a/4 towards the tip, is the notch. With P at 0, a =
    // 100, t = 0 and beta = 30 degrees, the barbs are at x = 87 and the notch at x = 62.
    const auto mx = std::int32_t((std::int64_t(p[0].x) + p[2].x) / 2), my = std::int32_t((std::int64_t(p[0].y) + p[2].y) / 2);
    p[3] = {mx - arrondi_borne(a / 4.0 * std::cos(t)), my + arrondi_borne(a / 4.0 * std::sin(t))};
    p[4] = p[0];
    poly_courant->Npt = 5;
  } else {
    p[0] = D(P, a, t + beta);
    p[1] = {P.x, P.y};
    p[2] = D(P, a, t - beta);
    poly_courant->Npt = 3;
  }
  if (closed && !filled) {
    // Overwrites the notch point and cuts the count to 4, so this block must come after the one
    // above.
    p[3] = p[0];
    poly_courant->Npt = 4;
  }
}

void genere_dessin_terre(o_listtabpt& list, TPoint P, std::int32_t a, double t, bool reversed) {
  if (reversed) t += std::numbers::pi;
  auto bloc = [&list, t](T2DPOINT C, double L) {
    // A bar 2L across and L/3 thick, starting at C and growing along t.
    const T2DPOINT b0 = D(C, L, t + std::numbers::pi / 2);
    const T2DPOINT b1 = D(b0, L / 3, t);
    const T2DPOINT b2 = D(b1, 2 * L, t + 3 * std::numbers::pi / 2);
    const T2DPOINT b3 = D(b0, 2 * L, t + 3 * std::numbers::pi / 2);
    remplir({b0, b1, b2, b3}, 1);
    poly_courant->tabw[0] = 4;
    list.ajoute(4, 1, poly_courant->tab, poly_courant->tabw);
  };
  const T2DPOINT c1{P.x, P.y};
  bloc(c1, a);
  const T2DPOINT c2 = D(c1, 2.0 * a / 3, t);
  // The bars shrink as they go: for a = 48 the half lengths are 48, 35 and 23, starting about 0,
  // 32 and 60 from P.
  bloc(c2, arrondi_borne(2.0 * a / 3 + a / 16.0));
  const T2DPOINT c3 = D(c2, 1.72 * a / 3, t);
  bloc(c3, arrondi_borne(a / 3.0 + a / 7.0));
}

void genere_dessin_special(o_listtabpt& list, TPoint S, TPoint E, std::int32_t w, double t, double, bool split,
                           std::int32_t gap, std::uint32_t colour, bool in_front) {
  const T2DPOINT Q1 = D(S, w, t), Q2 = D(E, w, t - std::numbers::pi);
  // Half the thickness of the shaft, which is therefore a third as wide as the heads.
  const double w3 = w / 3.0;
  if (!split) {
    const T2DPOINT p0 = D(Q1, w, t + std::numbers::pi / 2);
    remplir({p0, D(Q1, w, t - std::numbers::pi), D(Q1, w, t - std::numbers::pi / 2), D(Q1, w3, t - std::numbers::pi / 2), D(Q2, w3, t - std::numbers::pi / 2),
             D(Q2, w, t - std::numbers::pi / 2), D(Q2, w, t), D(Q2, w, t + std::numbers::pi / 2), D(Q2, w3, t + std::numbers::pi / 2),
             D(Q1, w3, t + std::numbers::pi / 2), p0},
            1);
    poly_courant->tabw[0] = 11;
    return;
  }
  const T2DPOINT M{(S.x + E.x) / 2, (S.y + E.y) / 2};
  const double L = 50.0 * gap;
  const T2DPOINT a0 = D(Q1, w, t + std::numbers::pi / 2);
  remplir({a0, D(Q1, w, t - std::numbers::pi), D(Q1, w, t - std::numbers::pi / 2), D(Q1, w3, t - std::numbers::pi / 2), D2(M, L, t + std::numbers::pi, w3, t - std::numbers::pi / 2),
           D2(M, L, t + std::numbers::pi, w3, t + std::numbers::pi / 2), D(Q1, w3, t + std::numbers::pi / 2), a0},
          1);
  poly_courant->tabw[0] = 8;
  // The first half must reach the list before remplir reuses the buffer for the second.
  list.ajoute_like_cota(8, 1, poly_courant->tab, poly_courant->tabw, colour, in_front);
  const T2DPOINT b0 = D(Q2, w, t + std::numbers::pi / 2);
  remplir({b0, D(Q2, w, t), D(Q2, w, t - std::numbers::pi / 2), D(Q2, w3, t - std::numbers::pi / 2), D2(M, L, t, w3, t - std::numbers::pi / 2),
           D2(M, L, t, w3, t + std::numbers::pi / 2), D(Q2, w3, t + std::numbers::pi / 2), b0},
          1);
  poly_courant->tabw[0] = 8;
}
