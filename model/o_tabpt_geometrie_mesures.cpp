// Extents, centres, counts, area and perimeter of point arrays, their
// in-place transforms (move, mirrors, swaps), the look-up of a height for
// an abscissa and back, and their entries in the property tree.
//
// Coordinates are 32-bit twips; sums and products are taken wider and the
// results wrap to 32 bits as the design's arithmetic did, never overflowing.

#include <algorithm>  // min, max, swap
#include <cmath>      // fabs
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/my_math.h"      // Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/g_base.h"       // PolyLoc
#include "foundation/utile.h"        // distance, idistance
#include "model/deformations.h"      // node_tree_objet
#include "model/o_tabpt.h"
#include "model/o_tabpt_geometrie_p.h"
#include "model/view_mapping.h"  // Quel_est_cette_distance

using o_tabpt_geometrie::Anneau;
using o_tabpt_geometrie::pour_chaque_anneau;

namespace {

constexpr std::int32_t kPlus_grand = 2147483647;

// The low 32 bits of a wider result, as a 32-bit assignment kept them.
std::int32_t bas32(std::int64_t v) { return std::int32_t(std::uint32_t(std::uint64_t(v))); }

// (x(k) + x(k+1)) * (y(k) - y(k+1)) over the consecutive points of a run;
// each term fits 64 bits, the sum is kept in 128.
__int128 terme_aire(const T2DPOINT* p, std::int32_t n) {
  __int128 s = 0;
  for (std::int32_t k = 0; k + 1 < n; ++k)
    s += __int128(std::int64_t(p[k].x) + p[k + 1].x) * (std::int64_t(p[k].y) - p[k + 1].y);
  return s;
}

}  // namespace

// ---- extents and centres ---------------------------------------------------------------

void o_tabpt::deplace(std::int32_t dx, std::int32_t dy) {
  rect.left = bas32(std::int64_t(rect.left) + dx);
  rect.right = bas32(std::int64_t(rect.right) + dx);
  rect.top = bas32(std::int64_t(rect.top) + dy);
  rect.bottom = bas32(std::int64_t(rect.bottom) + dy);
  if (!tab) return;
  for (std::int32_t i = 0; i < Npt; ++i) {
    tab[i].x = bas32(std::int64_t(tab[i].x) + dx);
    tab[i].y = bas32(std::int64_t(tab[i].y) + dy);
  }
}

std::int32_t o_tabpt::max_x() {
  std::int32_t m = -kPlus_grand;
  for (std::int32_t i = 0, n = Npt_16(); i < n; ++i) m = std::max(m, tab[i].x);
  return m;
}

std::int32_t o_tabpt::min_x() {
  std::int32_t m = kPlus_grand;
  for (std::int32_t i = 0, n = Npt_16(); i < n; ++i) m = std::min(m, tab[i].x);
  return m;
}

void o_tabpt::cherche_le_cadre() {
  TRect r{kPlus_grand, kPlus_grand, -kPlus_grand, -kPlus_grand};
  if (tab)
    for (std::int32_t i = 0; i < Npt; ++i) {
      r.left = std::min(r.left, tab[i].x);
      r.top = std::min(r.top, tab[i].y);
      r.right = std::max(r.right, tab[i].x);
      r.bottom = std::max(r.bottom, tab[i].y);
    }
  rect = r;
}

void o_tabpt::get_centre(TPoint& p) {
  TRect r;
  get_dimension_exterieur(r);
  p.x = bas32((std::int64_t(r.left) + r.right) / 2);
  p.y = bas32((std::int64_t(r.top) + r.bottom) / 2);
}

void o_tabpt::Get_millieu_de_ces_points(TPoint& p) {
  cherche_le_cadre();
  p.x = bas32((std::int64_t(rect.left) + rect.right) / 2);
  p.y = bas32((std::int64_t(rect.top) + rect.bottom) / 2);
}

void o_tabpt::Determiner_le_millieu_de_l_ensemble(TPoint& p) {
  // Without a point there is no mean: p is left as the caller seeded it.
  if (nw >= 2 || !tab || Npt <= 0) return;
  std::int64_t sx = 0, sy = 0;
  for (std::int32_t i = 0; i < Npt; ++i) {
    sx += tab[i].x;
    sy += tab[i].y;
  }
  p.x = bas32(sx / Npt);
  p.y = bas32(sy / Npt);
}

// ---- counts and measures ----------------------------------------------------------------

std::int32_t o_tabpt::Compte_nb_point() {
  if (nw < 2) return Npt;
  std::int64_t s = 0;
  if (tabw)
    for (std::int32_t k = 0; k < nw; ++k) s += tabw[k];
  return bas32(s);
}

double o_tabpt::calcul_surface() {
  if (!tab || Npt <= 0) return 0;
  if (nw == 0) {
    // An open polyline has no area: its length stands for it.
    double l = 0;
    for (std::int32_t k = 0; k + 1 < Npt; ++k) l += distance(tab[k].x, tab[k].y, tab[k + 1].x, tab[k + 1].y);
    return double(pas_round(l));
  }
  if (nw == 1) {
    const __int128 s = terme_aire(tab, Npt);
    const long double a = (s < 0 ? -(long double)s : (long double)s) / 2.0L;
    return double(pas_round(a));
  }
  // Two rings, the second inside the first: a hole, whose area is taken
  // away. Every other layout adds the rings up. The first ring is closed
  // (its first point repeated when the last differs) as the path shape
  // built from it would be.
  bool trou = false;
  if (nw == 2 && tabw) {
    const std::int32_t n1 = std::clamp(tabw[0], 0, Npt);
    const std::int32_t n2 = std::clamp(tabw[1], 0, Npt - n1);
    if (n1 > 0) {
      std::vector<T2DPOINT> anneau(tab, tab + n1);
      if (anneau.back().x != anneau.front().x || anneau.back().y != anneau.front().y)
        anneau.push_back(anneau.front());
      const std::uint16_t n = std::uint16_t(std::min<std::size_t>(anneau.size(), kMax_points_tabpt));
      trou = true;
      for (std::int32_t i = 1; i < n2 && trou; ++i)
        trou = PolyLoc(anneau.data(), n, TPoint{tab[n1 + i].x, tab[n1 + i].y});
    }
  }
  double s = 0;
  std::int32_t parite = 1;
  pour_chaque_anneau(*this, 2, [&](Anneau a) {
    double terme = 0;
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k)
      terme += (double(tab[k].x) + double(tab[k + 1].x)) * (double(tab[k].y) - double(tab[k + 1].y));
    s += (trou && parite == 1) ? -terme : terme;
    parite = 1 - parite;
  });
  return double(pas_round(std::fabs(s) / 2.0));
}

std::int32_t o_tabpt::calcul_perimetre() {
  if (!tab) return 0;
  std::int64_t s = 0;
  pour_chaque_anneau(*this, 2, [&](Anneau a) {
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k)
      s += idistance(tab[k].x, tab[k].y, tab[k + 1].x, tab[k + 1].y);
  });
  return bas32(s);
}

// ---- transforms ------------------------------------------------------------------------

void o_tabpt::symetrie(std::int32_t axis, type_paver_grouper kind) {
  if (Npt <= 0 || !tab) return;
  if (kind == gp_symetrie_horizontal) {
    for (std::int32_t i = 0; i < Npt; ++i) tab[i].x = bas32(std::int64_t(axis) - tab[i].x);
  } else {
    for (std::int32_t i = 0; i < Npt; ++i) tab[i].y = bas32(std::int64_t(axis) - tab[i].y);
  }
  get_dimension_exterieur(rect);
}

void o_tabpt::inverse_symetrie(std::int32_t axis) {
  if (!tab) return;
  for (std::int32_t i = 0; i < Npt; ++i) tab[i].y = bas32(std::int64_t(axis) - tab[i].y);
}

void o_tabpt::Intervertir_x(std::int32_t x0) {
  if (!tab) return;
  for (std::int32_t i = 0; i < Npt; ++i) tab[i].x = bas32(2 * std::int64_t(x0) - tab[i].x);
}

void o_tabpt::Invert_xy() {
  if (!tab) return;
  for (std::int32_t i = 0; i < Npt; ++i) std::swap(tab[i].x, tab[i].y);
}

void o_tabpt::Cherche_l_axe_central(std::int32_t& lo, std::int32_t& hi) {
  if (!tab) return;
  for (std::int32_t i = 0; i < Npt; ++i) {
    lo = std::min(lo, tab[i].x);
    hi = std::max(hi, tab[i].x);
  }
}

// ---- height and abscissa look-up (function curves) ---------------------------------------

double o_tabpt::Cherche_hauteur_correspondante(std::int32_t x) {
  if (Npt <= 0 || !tab || nw != 0 || Npt < 2) return 0.0;
  for (std::int32_t k = 1; k < Npt; ++k) {
    if (tab[k].x < x) continue;
    if (tab[k].x == x) return tab[k].y / 10.0;
    // The segment taken with its start moved to x = 0, so b is the height
    // at the previous point.
    const T2DPOINT& avant = tab[k - 1];
    double a = 0, b = 0;
    Chercher_equation_coef_axplusb(T2DPOINT{0, avant.y}, T2DPOINT{bas32(std::int64_t(tab[k].x) - avant.x), tab[k].y},
                                   a, b);
    return ((double(x) - double(avant.x)) * a + b) / 10.0;
  }
  return 0.0;
}

std::int32_t o_tabpt::Chercher_la_position_correspondante(std::int32_t y) {
  if (!tab || Npt <= 0) return 0;
  if (tab[0].y < tab[Npt - 1].y) {
    std::int32_t reponse = 0;
    bool apres_verticale = false;
    for (std::int32_t k = Npt - 1; k >= 1; --k) {
      const T2DPOINT& P = tab[k];
      if (P.y > y) continue;
      if (P.y == y) {
        if (!apres_verticale) return P.x;
        reponse = P.x;
        continue;
      }
      const T2DPOINT& Q = tab[k - 1];
      if (P.x == Q.x) {
        // A vertical segment gives no answer: the scan goes on.
        apres_verticale = true;
        continue;
      }
      double a = 0, b = 0;
      Real_Chercher_equation_coef_axplusb(P.x, P.y, Q.x, Q.y, a, b);
      // A horizontal segment below y never reaches it: it gives no answer
      // either, rather than a division by zero.
      if (a == 0) continue;
      return bas32(pas_round((double(y) - b) / a));
    }
    return reponse;
  }
  for (std::int32_t k = 0; k < Npt; ++k)
    if (tab[k].y < y) return tab[k].x;
  return 0;
}

// ---- property tree ---------------------------------------------------------------------

namespace {

std::string texte_du_point(const T2DPOINT& p) {
  return Quel_est_cette_distance(double(p.x), false, 2) + " " + Quel_est_cette_distance(double(p.y), true, 2);
}

}  // namespace

void o_tabpt::Tree_enum(node_tree_objet* tree, node_tree::entry parent) {
  if (!tree) return;
  if (nw >= 2) {
    tree->AddChildObject(parent, "tableau de " + std::to_string(Compte_nb_point()) + " points", nullptr);
    std::int32_t k = 0;
    pour_chaque_anneau(*this, 2, [&](Anneau a) {
      ++k;
      node_tree::entry ile = tree->AddChildObject(
          parent, "Ile \"" + std::to_string(k) + "\" Nombre de points = " + std::to_string(a.count), nullptr);
      for (std::int32_t i = a.debut; i < a.debut + a.count; ++i) tree->AddChildObject(ile, texte_du_point(tab[i]), nullptr);
    });
    return;
  }
  // The last point of a closed outline repeats the first: it is not listed.
  const std::int32_t n = tab ? std::max(Npt - 1, 0) : 0;
  node_tree::entry e = tree->AddChildObject(parent, "tableau de " + std::to_string(n) + " points", nullptr);
  for (std::int32_t i = 0; i < n; ++i) tree->AddChildObject(e, texte_du_point(tab[i]), nullptr);
}
