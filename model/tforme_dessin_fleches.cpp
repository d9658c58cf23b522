// The two arrow strokes of a path shape: the first point array p1 .. pm
// becomes one closed outline, a band that widens along the path and ends
// in a head (Calcul_Flecher), or a rigid arrow whose half-width grows by a
// fixed step per point (Calcul_Flecher_Rigide). Both leave the arrays as
// they are when the outline would be empty: fewer than four points (three
// points give neither side a point) or a path of zero length.

#include <cmath>   // cos, sin, M_PI
#include <memory>  // make_unique
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian, distance
#include "model/aplatissement.h"     // poly_courant, o_poly
#include "model/o_tabpt.h"           // o_tabpt
#include "model/tforme_dessin.h"

namespace {



// The first point array of the shape, when it is a plain array.
o_tabpt* premier_tableau(o_listtabpt* l) { return l ? dynamic_cast<o_tabpt*>(l->at(0)) : nullptr; }

double longueur(const T2DPOINT& a, const T2DPOINT& b) { return distance(a.x, a.y, b.x, b.y); }
bool egaux(const T2DPOINT& a, const T2DPOINT& b) { return a.x == b.x && a.y == b.y; }

// P + w in direction a (counter-clockwise on screen).
void ajouter_decale(o_poly& side, const T2DPOINT& p, double w, double a) {
  side.add(rnd(p.x + w * std::cos(a)), rnd(p.y - w * std::sin(a)));
}

// The outline of the left buffer becomes the shape's only array.
void remplacer_par_le_contour(o_listtabpt& l, o_poly& outline) {
  outline.point_premier(outline.tab[0].x, outline.tab[0].y);
  outline.dernier();
  l.DeleteAll();
  l.ajoute(std::uint16_t(outline.Npt), std::uint16_t(outline.nw), outline.tab, outline.tabw);
}

}  // namespace

void Tforme_dessin::Calcul_Flecher() {
  o_tabpt* t = premier_tableau(listtabpt.get());
  if (!t || !t->tab || t->Npt <= 3 || !poly_courant) return;
  const std::int32_t m = t->Npt;
  auto p = [&](std::int32_t k) -> const T2DPOINT& { return t->tab[k - 1]; };  // 1-based
  double L = 0;
  for (std::int32_t k = 1; k <= m - 2; ++k)
    if (!egaux(p(k), p(k + 1))) L += longueur(p(k), p(k + 1));
  if (L == 0) return;
  const double H = 2 * L / 3;

  o_poly& gauche = *poly_courant;
  gauche.debut();
  auto droite = std::make_unique<o_poly>();
  double w = 0, dw = L / 141, acc = 0;
  bool tete = false;
  for (std::int32_t k = 1; k <= m - 3; ++k) {
    const T2DPOINT& P = p(k);
    const T2DPOINT& Q = p(k + 1);
    if (egaux(P, Q)) continue;
    const double a = angle_radian(P.x, P.y, Q.x, Q.y) + std::numbers::pi / 2;
    acc += longueur(P, Q);
    if (!tete && acc >= H) {
      tete = true;
      w = w + 2 * w / 3;
      const std::int32_t restants = m - 3 - k;  // segments after this one
      if (restants > 0) dw = -w / restants;
      ajouter_decale(gauche, P, w, a);
      ajouter_decale(*droite, P, w, a + std::numbers::pi);
    } else {
      w += dw;
    }
    ajouter_decale(gauche, Q, w, a);
    ajouter_decale(*droite, Q, w, a + std::numbers::pi);
  }
  if (gauche.Npt == 0) return;
  for (std::int32_t i = droite->Npt - 1; i >= 1; --i) gauche.add(droite->tab[i].x, droite->tab[i].y);
  remplacer_par_le_contour(*listtabpt, gauche);
}

void Tforme_dessin::Calcul_Flecher_Rigide() {
  o_tabpt* t = premier_tableau(listtabpt.get());
  if (!t || !t->tab || t->Npt <= 3 || !poly_courant) return;
  const std::int32_t m = t->Npt;
  auto p = [&](std::int32_t k) -> const T2DPOINT& { return t->tab[k - 1]; };
  double L = 0;
  for (std::int32_t k = 1; k <= m - 2; ++k) L += longueur(p(k), p(k + 1));
  if (L == 0) return;
  const double pas = L / m / 8;
  double w = 0;
  o_poly& contour = *poly_courant;
  contour.debut();
  for (std::int32_t k = 1; k <= m - 3; ++k) {
    const T2DPOINT& P = p(k);
    const T2DPOINT& Q = p(k + 1);
    ajouter_decale(contour, Q, w, angle_radian(P.x, P.y, Q.x, Q.y) + std::numbers::pi / 2);
    w += pas;
  }
  for (std::int32_t k = m - 2; k >= 2; --k) {
    const T2DPOINT& A = p(k);
    const T2DPOINT& B = p(k - 1);
    const double a = angle_radian(A.x, A.y, B.x, B.y) + std::numbers::pi / 2;
    if (k == m - 2 && contour.Npt > 0) {
      // The tip: across from the last left point to the first right one.
      const T2DPOINT T = contour.tab[contour.Npt - 1];
      const T2DPOINT U{rnd(B.x + w * std::cos(a)), rnd(B.y - w * std::sin(a))};
      const double a2 = angle_radian_2pt(T, U) + std::numbers::pi / 2;
      const T2DPOINT M{millieu(T.x, U.x), millieu(T.y, U.y)};
      ajouter_decale(contour, M, w, a2);
    }
    ajouter_decale(contour, B, w, a);
    w -= pas;
  }
  if (contour.Npt == 0) return;
  remplacer_par_le_contour(*listtabpt, contour);
}
