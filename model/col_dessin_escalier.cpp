// The plan of a spiral staircase between two construction segments: steps
// fanned between an inner and an outer half circle about the midpoints of
// the near and far ends, as treads, sectors or rounded sectors, optionally
// with a straight outer edge that follows the square round the outer
// circle.

#include <cmath>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"     // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/utile.h"       // angle_radian_2pt, distance, millieu_2pt
#include "framework/message_box.h"  // MessageBox_printf
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/col_plan.h"         // Annul_Action
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"   // IDYES
#include "platform/win/win.h"       // InvalidateRect, MB_

namespace {

using commandes::arrondi;
using commandes::point_du_noeud;

constexpr std::int32_t kGrouperLesMarches = 8304;  // "Voulez-vous grouper les %s marche(s) ?"
constexpr std::int32_t kGrouper = 1304;

// One boundary between two steps, in drawing coordinates, with the colour of the step that ends at
// it.
struct Limite {
  TPoint q, s;  // inner and outer point
  COLORREF couleur;
};

// A corner of the outer square that the outline of step `marche` (counted from 1) must pass
// through.
struct Coin {
  std::int32_t marche;
  TPoint p;
};

// Angles grow counterclockwise while y grows downwards, hence the minus sign: radius 100 at pi/2
// gives the point 100 above `o`.
TPoint sur_cercle(TPoint o, double r, double a) {
  return TPoint{arrondi(o.x + std::cos(a) * r), arrondi(o.y - std::sin(a) * r)};
}

// The walk from a1 to a2 in n steps: the end grows by 2 pi when below the
// start.
double pas_de(double a1, double a2, std::int32_t n) {
  // From 3pi/2 to pi/2 the end becomes 5pi/2, so 4 steps advance pi/4 each. The step is therefore
  // never negative.
  if (a2 < a1) a2 += 2 * std::numbers::pi;
  return (a2 - a1) / n;
}

}  // namespace

void Tcol_dessin::Escalier_Colimacon(HWND fenetre, TForme* forme_a, bool supprimer, bool bord_droit, bool variation,
                                     bool egal, bool cercles, type_de_marche marche, std::int32_t n, TForme* forme_b,
                                     std::uint32_t contour, std::uint32_t fond, tcol_plan* historique) {
  auto* a = dynamic_cast<Tforme_dessin*>(forme_a);
  auto* b = dynamic_cast<Tforme_dessin*>(forme_b);
  // `n` must be positive because the angles are divided by it; each segment must have exactly a
  // start and an end node.
  if (a == nullptr || b == nullptr || a->elements->count() != 2 || b->elements->count() != 2 || n <= 0) return;
  // Node 1 is relative to the shape's position, which itself serves as the first end.
  auto bouts = [](Tforme_dessin* p, TPoint& p0, TPoint& p1) {
    const TPoint n1 = point_du_noeud(p, 1);
    p0 = TPoint{p->x, p->y};
    p1 = TPoint{p->x + n1.x, p->y + n1.y};
  };
  TPoint a0, a1, b0, b1;
  bouts(a, a0, a1);
  bouts(b, b0, b1);
  // The pair of ends strictly nearest each other is the inner edge.
  const double dist[4] = {distance(a0.x, a0.y, b0.x, b0.y), distance(a0.x, a0.y, b1.x, b1.y),
                          distance(a1.x, a1.y, b0.x, b0.y), distance(a1.x, a1.y, b1.x, b1.y)};
  // A tie for the shortest distance, as in 50, 80, 80, 50, leaves -1. The method then returns
  // before the segments are deleted or anything is drawn.
  std::int32_t plus_proche = -1;
  for (std::int32_t i = 0; i < 4; ++i) {
    bool strict = true;
    for (std::int32_t j = 0; j < 4; ++j)
      if (j != i && !(dist[i] < dist[j])) strict = false;
    if (strict) plus_proche = i;
  }
  if (plus_proche < 0) return;
  // The index encodes the pair: 0 and 1 use `a0`, 2 and 3 use `a1`, even ones use `b0`, odd ones
  // `b1`. Index 2 thus gives inner ends w = a1 and v = b0, outer ends c = a0 and d = b1.
  const TPoint w = plus_proche < 2 ? a0 : a1, c = plus_proche < 2 ? a1 : a0;
  const TPoint v = plus_proche % 2 == 0 ? b0 : b1, d = plus_proche % 2 == 0 ? b1 : b0;
  // The end points are already copied, so the segments may be freed here if they are selected; `a`
  // and `b` must not be used from this point on.
  if (supprimer) {
    free_col_select();
    vide_selection();
  }
  const std::string nombre = std::to_string(n);
  const bool grouper = MessageBox_printf(fenetre, kGrouperLesMarches, MB_YESNO | MB_ICONQUESTION, nombre.c_str()) == IDYES;
  TPoint o1{}, o2{};
  millieu_2pt(w, v, &o1);
  millieu_2pt(c, d, &o2);
  // Each centre is the midpoint of its two ends, so each circle passes through both of them and
  // the steps fan over half a turn.
  const double r1 = distance(o1.x, o1.y, w.x, w.y), r2 = distance(o2.x, o2.y, c.x, c.y);
  if (cercles) {
    for (auto [o, r] : {std::pair{o1, r1}, std::pair{o2, r2}}) {
      auto* cercle = new Tforme_dessin(o.x, o.y);
      cercle->elements->insert(new cercleNode(arrondi(r), 0));
      cercle->calcul();
      insert(cercle);
    }
  }
  // Taken after the guide circles are inserted, so they stay out of the final selection and out of
  // the group.
  const std::int32_t c0 = count();
  double teinte = 0, lumiere = 0, saturation = 0;
  tcolorref_to_hls(fond, teinte, lumiere, saturation);

  // The walk whose treads are longer in total.
  struct Marche_a_pied {
    // Start angle and angle per step, first about the inner centre `o1`, then about the outer
    // centre `o2`.
    double alpha1, delta1, beta1, delta2;
  };
  auto mesurer = [&](const Marche_a_pied& m) {
    double somme = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
      const TPoint q = sur_cercle(o1, r1, m.alpha1 + k * m.delta1), s = sur_cercle(o2, r2, m.beta1 + k * m.delta2);
      somme += distance(q.x, q.y, s.x, s.y);
    }
    return somme;
  };
  auto marche_de = [&](TPoint i1, TPoint i2, TPoint e1, TPoint e2) {
    const double a1 = angle_radian_2pt(o1, i1), a2 = angle_radian_2pt(o1, i2);
    const double b1 = angle_radian_2pt(o2, e1), b2 = angle_radian_2pt(o2, e2);
    return Marche_a_pied{a1, pas_de(a1, a2, n), b1, pas_de(b1, b2, n)};
  };
  // Both candidates turn in the direction of growing angles; swapping the ends selects the other
  // half of the circles. The wrong half pairs inner and outer points across the stair, which the
  // summed lengths reveal. On equal sums the second is taken.
  const Marche_a_pied un = marche_de(w, v, c, d), deux = marche_de(v, w, d, c);
  const Marche_a_pied m = mesurer(un) > mesurer(deux) ? un : deux;

  auto couleur_de = [&](std::int32_t k) {
    COLORREF col = 0;
    // Only the lightness varies, within the upper half of the scale: with 9 steps, boundary 0 gets
    // 0.5 and step 9 gets 0.95. Hue and saturation remain those of `fond`.
    hls_to_tcolorref(teinte, double(k) / (n + 1) / 2 + 0.5, saturation, col);
    return col;
  };
  // The fill is set before the outline because `egal` copies the fill colour into the outline.
  auto finir = [&](Tforme_dessin* p, COLORREF col) {
    if (variation) p->brush1.lbColor = col;
    p->calcul();
    p->couleur_pinceau = egal ? p->brush1.lbColor : contour;
    insert(p);
  };
  std::vector<Limite> limites;  // boundaries 1 .. n of the straight edge
  std::vector<Coin> coins;      // grows past 10 corners
  // The square circumscribes the outer circle; its top side is at `o2.y - r2` because y grows
  // downwards.
  const TPoint coin_haut_droit{o2.x + arrondi(r2), o2.y - arrondi(r2)};
  const TPoint coin_haut_gauche{o2.x - arrondi(r2), o2.y - arrondi(r2)};
  const double haut_du_carre = o2.y - r2;
  auto tangente = [](double x) { return std::tan(x); };

  for (std::int32_t k = 1; k <= n; ++k) {
    const TPoint q = sur_cercle(o1, r1, m.alpha1 + k * m.delta1);
    TPoint s = sur_cercle(o2, r2, m.beta1 + k * m.delta2);
    const COLORREF col = couleur_de(k);
    if (bord_droit) {
      // The direction of the step line chooses the side it is prolonged to: within pi/4 of zero
      // the right side, then top, left and bottom, a quarter turn each.
      const double x = angle_radian_2pt(q, s);
      const double rp = distance(o2.x, o2.y, s.x, s.y);
      const Limite* precedente = k >= 2 && !limites.empty() ? &limites.back() : nullptr;
      auto haut_gauche = [&] {  // pi/4 .. pi/2
        // `dd` is the height from `q` up to the top side. With q at o2, rp = 100 and x = pi/3, the
        // point lands tan(pi/6) * 100 = 58 to the right and 100 up.
        const double dd = rp + q.y - o2.y;
        s = TPoint{q.x + arrondi(tangente(std::numbers::pi / 2 - x) * dd), q.y - arrondi(dd)};
        if (precedente != nullptr && precedente->s.y != s.y) coins.push_back({k, coin_haut_droit});
      };
      auto haut_droit_du_milieu = [&] {  // pi/2 .. 3pi/4
        const double dd = rp + q.y - o2.y;
        s = TPoint{q.x - arrondi(tangente(x - std::numbers::pi / 2) * dd), q.y - arrondi(dd)};
      };
      if (x < std::numbers::pi / 4 || x > 7 * std::numbers::pi / 4) {
        const double dd = rp + o2.x - q.x;
        s = TPoint{q.x + arrondi(dd), q.y - arrondi(tangente(x) * dd)};
        // `q` lies off the square's centre, so a line aimed at the right side can cross the top
        // side's level first; the end is then recomputed on the top side.
        if (s.y < haut_du_carre) {
          haut_gauche();
          coins.push_back({k, coin_haut_droit});
        }
      } else if (x < std::numbers::pi / 2) {
        haut_gauche();
      } else if (x < 3 * std::numbers::pi / 4) {
        haut_droit_du_milieu();
      } else if (x < std::numbers::pi) {
        const double dd = rp + q.x - o2.x;
        s = TPoint{q.x - arrondi(dd), q.y - arrondi(tangente(std::numbers::pi - x) * dd)};
        if (s.y < haut_du_carre) {
          haut_droit_du_milieu();
          if (precedente != nullptr && precedente->s.y == s.y) coins.push_back({k + 1, coin_haut_gauche});
        } else if (precedente != nullptr && std::abs(precedente->s.x - s.x) > 2) {
          coins.push_back({k, coin_haut_gauche});
        }
      } else if (x < 5 * std::numbers::pi / 4) {
        const double dd = rp + q.x - o2.x;
        s = TPoint{q.x - arrondi(dd), q.y - arrondi(tangente(std::numbers::pi - x) * dd)};
      } else if (x < 3 * std::numbers::pi / 2) {
        const double dd = rp + o2.y - q.y;
        s = TPoint{q.x - arrondi(tangente(3 * std::numbers::pi / 2 - x) * dd), q.y + arrondi(dd)};
      } else if (x < 7 * std::numbers::pi / 4) {
        const double dd = rp + o2.y - q.y;
        s = TPoint{q.x + arrondi(tangente(x - 3 * std::numbers::pi / 2) * dd), q.y + arrondi(dd)};
      }
      // Exactly one entry is added per step, so boundary k sits at index k - 1; the outline loop
      // below depends on this.
      limites.push_back({q, s, col});
    }
    if (marche == TDM_simple_segment) {
      auto* p = new Tforme_dessin(q.x, q.y);
      p->elements->add_ligne(s.x - q.x, s.y - q.y);
      finir(p, col);
    } else if (!bord_droit) {
      // The outline runs from q0 out to s0, across to s, in to q and back. Its nodes are relative
      // to q0, the shape's position.
      const TPoint q0 = sur_cercle(o1, r1, m.alpha1 + (k - 1) * m.delta1);
      const TPoint s0 = sur_cercle(o2, r2, m.beta1 + (k - 1) * m.delta2);
      auto* p = new Tforme_dessin(q0.x, q0.y);
      p->elements->add_ligne(s0.x - q0.x, s0.y - q0.y);
      if (marche == TDM_secteur_arrondi) {
        // The middle point sits half a step along and 1% outside the circle, so a radius of 500
        // puts it at 505.
        const TPoint mk = sur_cercle(o2, r2 + r2 / 100, m.beta1 + (k - 0.5) * m.delta2);
        p->elements->add_spline(mk.x - q0.x, mk.y - q0.y);
        p->elements->add_spline(s.x - q0.x, s.y - q0.y);
      } else {
        p->elements->add_ligne(s.x - q0.x, s.y - q0.y);
      }
      p->elements->add_ligne(q.x - q0.x, q.y - q0.y);
      p->elements->add_poly();
      finir(p, col);
    }
  }
  if (marche != TDM_simple_segment && bord_droit) {
    // The loop above stores boundaries 1 to n only, so the start line is computed here from the
    // walks' first angles; step 1 lies between it and `limites[0]`.
    const Limite zero{sur_cercle(o1, r1, m.alpha1), sur_cercle(o2, r2, m.beta1), couleur_de(0)};
    for (std::int32_t k = 1; k <= n; ++k) {
      const Limite& avant = k == 1 ? zero : limites[std::size_t(k - 2)];
      const Limite& apres = limites[std::size_t(k - 1)];
      auto* p = new Tforme_dessin(avant.q.x, avant.q.y);
      auto vers = [&](TPoint t) { p->elements->add_ligne(t.x - avant.q.x, t.y - avant.q.y); };
      vers(avant.s);
      // Corners go between the two outer points, so the outline bends along the square instead of
      // cutting across it.
      for (const Coin& coin : coins)
        if (coin.marche == k) vers(coin.p);
      vers(apres.s);
      vers(apres.q);
      p->elements->add_poly();
      finir(p, apres.couleur);
    }
  }
  vide_selection();
  // The grouping below works on the selection, which must therefore hold exactly the new steps: 12
  // elements before and 8 steps select 12 to 19.
  if (count() > c0) sel_ins_ab(c0, pred_count());
  if (grouper) {
    if (historique != nullptr) historique->Annul_Action(kGrouper, TK_Afficher_le_temps);
    grouper_paver(fenetre, gp_grouper, nullptr, 0);
    sel_calcul();
  }
  if (cercles && fenetre != nullptr) InvalidateRect(fenetre, nullptr, TRUE);
}
