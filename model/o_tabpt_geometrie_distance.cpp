// Minimal approach distance between two shapes: the approximation bubbles.
// The search is sampled, not exhaustive: long arrays are thinned by the
// bubble step, long segments facing a circle are cut into 32 parts.
//
// Sections: set-up and bubble placement; circle case; point case; path
// case; the operation.

#include <algorithm>  // min
#include <cmath>      // cos, sin
#include <cstdint>

#include "model/bulles_approximation.h"  // bulle_*, nombre_d_etapes_des_bulles
#include "foundation/my_math.h"            // projette_droite
#include "foundation/pascal_math.h"        // pas_round, pas_div
#include "foundation/utile.h"              // idistance, distance, angle_radian, millieu_2pt
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_geometrie_p.h"
#include "model/points.h"         // TD3Point
#include "model/tforme_color.h"   // get_listtabpt, is_un_cercle
#include "model/tforme_dessin.h"  // Tforme_dessin: x, y, elements

using o_tabpt_geometrie::Anneau;
using o_tabpt_geometrie::pour_chaque_anneau;

namespace {

constexpr double kPas_mesure = 1e36;          // nothing measured yet
constexpr std::int32_t kSegment_long = 121;    // twips: cut into parts from here
constexpr std::int32_t kParts = 32;            // parts of a long segment
constexpr std::int32_t kSeuil_eclaircir = 32;  // points: thinned above this

// The running search of one measurement.
struct Recherche {
  metalist* markers;
  // Rounded areas, kept as reals so that a damaged area (NaN rounds to the
  // lowest integer) cannot overflow their sum. W = 0: midpoints.
  double aire_autre = 0, aire_propre = 0, poids = 0;
  double meilleur = kPas_mesure;  // best of the current search
  double minimum = kPas_mesure;   // smallest value `meilleur` ever took
  T2DPOINT& bulle;

  void meilleur_devient(double e) {
    meilleur = e;
    minimum = std::min(minimum, e);
  }

  // The bubble between a point of the own shape and one of the other:
  // weighted by the areas when asked, else the midpoint.
  void placer(const T2DPOINT& propre, const T2DPOINT& autre) {
    if (poids != 0) {
      bulle.x = std::int32_t(pas_round((double(propre.x) * aire_propre + double(autre.x) * aire_autre) / poids));
      bulle.y = std::int32_t(pas_round((double(propre.y) * aire_propre + double(autre.y) * aire_autre) / poids));
    } else {
      millieu_2pt(propre, autre, &bulle);
    }
  }

  void marquer(const T2DPOINT& p, const T2DPOINT& un, const T2DPOINT& deux) {
    markers->insert(new TD3Point(p.x, p.y, un.x, un.y, deux.x, deux.y));
  }
};

std::int32_t pas_des_bulles() { return nombre_d_etapes_des_bulles < 1 ? 1 : nombre_d_etapes_des_bulles; }

// ---- circle case ----------------------------------------------------------------------------

// False when a member of the other shape's list is missing: the whole
// measurement then counts for nothing.
bool cas_du_cercle(Recherche& r, o_listtabpt* liste, tforme_color* propre) {
  const T2DPOINT C{propre->Get_x(), propre->Get_y()};
  const double rayon = propre->get_rayon();
  const std::int32_t pas = pas_des_bulles();
  bool trouve = false;
  T2DPOINT E{}, Q_garde{};

  auto mesurer = [&](const T2DPOINT& Q) {
    const double e = idistance(C.x, C.y, Q.x, Q.y);
    if (e >= r.meilleur) return;
    // With a marker per point the best never moves, so that every sampled
    // point gets its junction.
    if (!bulle_jonctions_par_segment) r.meilleur_devient(e);
    const double a = angle_radian(C.x, C.y, Q.x, Q.y);
    const T2DPOINT bord{std::int32_t(pas_round(std::cos(a) * rayon + C.x)),
                        std::int32_t(pas_round(C.y - std::sin(a) * rayon))};
    // The centre stands for the circle in the area weighting, the point on
    // the edge in the midpoint.
    if (r.poids != 0)
      r.placer(C, Q);
    else
      millieu_2pt(bord, Q, &r.bulle);
    if (bulle_jonctions_par_segment) {
      r.marquer(r.bulle, bord, Q);
    } else {
      trouve = true;
      E = bord;
      Q_garde = Q;
    }
  };

  for (std::int32_t i = 0, n = liste ? liste->count() : 0; i < n; ++i) {
    node* membre = liste->at(i);
    if (!membre) return false;
    auto* K = dynamic_cast<o_tabpt*>(membre);
    if (!K || !K->tab) continue;
    for (std::int32_t j = 1; j < K->Npt; ++j) {
      const T2DPOINT& A = K->tab[j - 1];
      const T2DPOINT& B = K->tab[j];
      if (idistance(A.x, A.y, B.x, B.y) < kSegment_long) {
        if (j % pas == 0) mesurer(A);
      } else {
        for (std::int32_t k = 0; k <= kParts; ++k)
          mesurer(T2DPOINT{std::int32_t(A.x + pas_div(std::int64_t(k) * (std::int64_t(B.x) - A.x), std::int64_t(kParts))),
                           std::int32_t(A.y + pas_div(std::int64_t(k) * (std::int64_t(B.y) - A.y), std::int64_t(kParts)))});
      }
    }
  }
  if (trouve) r.marquer(r.bulle, E, Q_garde);
  return true;
}

// ---- point case -----------------------------------------------------------------------------

void cas_des_points(Recherche& r, o_listtabpt* liste, o_tabpt& propre) {
  const std::int32_t pas = pas_des_bulles();
  for (std::int32_t i = 0, n = liste ? liste->count() : 0; i < n; ++i) {
    auto* K = dynamic_cast<o_tabpt*>(liste->at(i));
    if (!K || !K->tab || K->Npt <= 0) continue;
    r.meilleur = kPas_mesure;
    if (propre.nw >= 2) {
      // Ring by ring, the best carried over; one marker per ring that
      // improved it, at the midpoint.
      pour_chaque_anneau(propre, 2, [&](Anneau a) {
        bool trouve = false;
        T2DPOINT P{}, Q{};
        for (std::int32_t m = a.debut; m < a.debut + a.count; ++m)
          for (std::int32_t k = 0; k < K->Npt; ++k) {
            if (!(K->Npt < kSeuil_eclaircir || (k + 1) % pas == 0)) continue;
            const double e = idistance(propre.tab[m].x, propre.tab[m].y, K->tab[k].x, K->tab[k].y);
            if (e >= r.meilleur) continue;
            r.meilleur_devient(e);
            P = propre.tab[m];
            Q = K->tab[k];
            millieu_2pt(P, Q, &r.bulle);
            trouve = true;
          }
        if (trouve) r.marquer(r.bulle, P, Q);
      });
      continue;
    }
    const std::int32_t s1 = propre.Npt > kSeuil_eclaircir ? pas : 1;
    const std::int32_t s2 = K->Npt > kSeuil_eclaircir ? pas : 1;
    bool trouve = false;
    T2DPOINT P{}, Q{};
    // Points are numbered from 1; the other array's last point is not
    // sampled.
    for (std::int32_t m = 1; m <= propre.Npt; ++m) {
      if (m % s1 != 0) continue;
      for (std::int32_t j = 1; j <= K->Npt - 1; ++j) {
        if (j % s2 != 0) continue;
        const double e = idistance_2pt(propre.tab[m - 1], K->tab[j - 1]);
        if (e >= r.meilleur) continue;
        r.meilleur_devient(e);
        trouve = true;
        P = propre.tab[m - 1];
        Q = K->tab[j - 1];
        if (bulle_jonctions_par_segment && m % pas == 0) {
          r.placer(P, Q);
          r.marquer(P, Q, Q);
          trouve = false;
        }
      }
    }
    if (trouve) {
      r.placer(P, Q);
      r.marquer(r.bulle, P, Q);
    }
  }
}

// ---- path case ------------------------------------------------------------------------------

void cas_du_chemin(Recherche& r, Tforme_dessin& autre, o_tabpt& propre) {
  if (!autre.elements || !propre.tab) return;
  const TSingle_point* N1 = nullptr;
  for (std::int32_t i = 0, n = autre.elements->count(); i < n; ++i) {
    auto* N2 = dynamic_cast<const TSingle_point*>(autre.elements->at(i));
    if (!N2) continue;
    if (N1) {
      const Point2D A{double(N1->x) + autre.x, double(N1->y) + autre.y};
      const Point2D B{double(N2->x) + autre.x, double(N2->y) + autre.y};
      bool trouve = false;
      T2DPOINT pied{}, P_garde{};
      for (std::int32_t m = 0; m < propre.Npt; ++m) {
        const T2DPOINT& P = propre.tab[m];
        Point2D F;
        if (!projette_droite(Point2D{double(P.x), double(P.y)}, A, B, F)) continue;
        const double e = distance(double(P.x), double(P.y), F.x, F.y);
        if (e >= r.meilleur) continue;
        r.meilleur_devient(e);
        pied = T2DPOINT{std::int32_t(pas_round(F.x)), std::int32_t(pas_round(F.y))};
        P_garde = P;
        r.placer(P, pied);
        trouve = true;
      }
      if (trouve) r.marquer(r.bulle, pied, P_garde);
    }
    N1 = N2;
  }
}

}  // namespace

double o_tabpt::indiquer_la_distance_mini_d_approche(metalist* markers, tforme_color* other, tforme_color* own,
                                                     double& d, T2DPOINT& bubble) {
  if (!markers || !other || !own) return kPas_mesure;
  // The bubble is written only once something is found: work on a copy.
  T2DPOINT bulle = bubble;
  Recherche r{markers, 0, 0, 0, kPas_mesure, kPas_mesure, bulle};
  if (bulle_barycentre_selon_l_aire) {
    r.aire_autre = double(pas_round(other->calcul_surface()));
    r.aire_propre = double(pas_round(own->calcul_surface()));
    r.poids = r.aire_autre + r.aire_propre;
  }
  o_listtabpt* L = other->get_listtabpt();
  if (L || !other->Est_de_la_classe("Tforme_dessin")) {
    if (own->is_un_cercle()) {
      if (!cas_du_cercle(r, L, own)) {
        bubble = bulle;
        return kPas_mesure;
      }
    } else {
      cas_des_points(r, L, *this);
    }
  } else {
    if (nw > 1) return kPas_mesure;
    cas_du_chemin(r, *static_cast<Tforme_dessin*>(other), *this);
  }
  bubble = bulle;
  d = std::min(d, r.minimum);
  return d;
}
