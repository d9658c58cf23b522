// Figures built into a layer through its drawing interface: base lines,
// frames round the segments, the straight-segment path, the colour-wheel
// band, the outline of a variable-width stroke, and the thick outline of a
// dimension line that replaces a list's point arrays.

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, fabs
#include <cstdint>
#include <cstring>  // strncpy
#include <memory>   // unique_ptr
#include <numbers>  // pi
#include <string>
#include <vector>

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/my_math.h"        // my_math::tan
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // angle_radian, distance
#include "model/calque.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_geometrie_p.h"
#include "model/points.h"  // TSingle_point
#include "model/tforme_dessin.h"
#include "platform/vcl/contnrs.h"  // TObjectList
#include "framework/wmain_services.h"       // MainWindow_calque_actif

using o_tabpt_geometrie::Anneau;
using o_tabpt_geometrie::pour_chaque_anneau;

namespace {

constexpr std::int32_t kPlus_grand = 2147483647;

}  // namespace

// ---- base lines, frames, segments, colour wheel -------------------------------------------------

void o_tabpt::Ajouter_des_droites_a_la_base(metalist* list) {
  auto* layer = dynamic_cast<TCalque*>(list);
  if (!layer || !tab || Npt <= 0) return;
  // The points that get a base line: all of them, or the inner points of
  // every ring (a ring's first and last points repeat each other).
  std::vector<std::int32_t> points;
  std::vector<std::int32_t> segments;  // index of each examined segment's first point
  if (nw <= 1) {
    for (std::int32_t i = 0; i < Npt; ++i) points.push_back(i);
    for (std::int32_t j = 0; j + 1 < Npt; ++j) segments.push_back(j);
  } else {
    pour_chaque_anneau(*this, 2, [&](Anneau a) {
      for (std::int32_t i = a.debut + 1; i + 1 < a.debut + a.count; ++i) points.push_back(i);
      for (std::int32_t j = a.debut + 1; j + 1 < a.debut + a.count; ++j) segments.push_back(j);
    });
  }
  std::int32_t base = -kPlus_grand;
  for (std::int32_t i : points) base = std::max(base, tab[i].y);
  for (std::int32_t i : points) {
    const T2DPOINT& P = tab[i];
    bool cache = false;
    for (std::int32_t j : segments) {
      if (j == i) continue;
      const T2DPOINT& A = tab[j];
      const T2DPOINT& B = tab[j + 1];
      if (P.y < std::min(A.y, B.y) && std::min(A.x, B.x) <= P.x && P.x <= std::max(A.x, B.x)) {
        cache = true;
        break;
      }
    }
    if (cache) continue;
    layer->Ds_Start_path(P.x, P.y);
    layer->Ds_Add_ligne(0, std::int32_t(std::int64_t(base) - P.y));
    const std::string nom = std::string("Ligne de base") + " " + std::to_string(i + 1);
    layer->Ds_chemin()->set_name(nom);
    layer->Ds_Add_ce_chemin();
  }
}

void o_tabpt::Les_encadrer(metalist* list) {
  auto* layer = dynamic_cast<TCalque*>(list);
  if (!layer || !tab || nw >= 2) return;
  for (std::int32_t k = 0; k + 1 < Npt; ++k) {
    const T2DPOINT& A = tab[k];
    const T2DPOINT& B = tab[k + 1];
    layer->Ds_Start_path(std::min(A.x, B.x), std::min(A.y, B.y));
    layer->Ds_Add_rectangle(std::int32_t(std::abs(std::int64_t(B.x) - A.x)),
                            std::int32_t(std::abs(std::int64_t(B.y) - A.y)), false);
    layer->Ds_Add_ce_chemin();
  }
}

void o_tabpt::Decomposer_ce_cercle_en_segment(void* list) {
  auto* layer = dynamic_cast<TCalque*>(static_cast<metalist*>(list));
  if (!layer || !tab || Npt < 2) return;
  layer->Ds_Start_path(tab[0].x, tab[0].y);
  for (std::int32_t k = 1; k < Npt; ++k) layer->Ds_Add_relative_ligne(tab[k].x, tab[k].y, true);
  layer->Ds_Add_ligne(0, 0);
  layer->Ds_Add_ce_chemin();
}

void o_tabpt::Cercle_colorimetrique(void* list, std::int32_t cx, std::int32_t cy) {
  auto* layer = dynamic_cast<TCalque*>(static_cast<metalist*>(list));
  if (!layer || !tab || nw >= 2) return;
  for (std::int32_t i = 1; i < Npt; ++i) {
    const T2DPOINT& A = tab[i - 1];
    const T2DPOINT& B = tab[i];
    const double g = angle_radian(cx, cy, A.x, A.y);
    const double h = angle_radian(cx, cy, B.x, B.y);
    // Both radial edges use A's distance: the band is a ring 0.18 l wide.
    const double l = distance(cx, cy, A.x, A.y);
    layer->Ds_Start_path(cx + l * std::cos(g), cy - l * std::sin(g));
    layer->Ds_Add_relative_ligne(cx + 1.18 * l * std::cos(g), cy - 1.18 * l * std::sin(g));
    layer->Ds_Add_relative_ligne(cx + 1.18 * l * std::cos(h), cy - 1.18 * l * std::sin(h));
    layer->Ds_Add_relative_ligne(cx + l * std::cos(h), cy - l * std::sin(h));
    const COLORREF c = Get_HLS_RGB(double(i) * 360.0 / Npt, 0.5, 1.0);
    layer->Ds_Set_stroke_color(c);
    layer->Ds_Set_Fill_color(c);
    layer->Ds_Close_path();
    layer->Ds_Add_ce_chemin();
  }
}

// ---- outline of a variable-width stroke ---------------------------------------------------------

void o_tabpt::Delimiter_le_tracer(tforme_color* style) {
  TCalque* layer = MainWindow_calque_actif();
  if (!layer || !style || !tab || Npt < 2) return;
  const std::int32_t n = Npt - 1;
  auto demi = [&](std::int32_t k) { return IN_Between(style->epaisseur, style->epaisseur_went, k, n) / 2; };
  // P(k) (numbered from 1) pushed by half the width at k, a quarter turn
  // counter-clockwise from the direction toward `vers`.
  auto cote = [&](std::int32_t k, std::int32_t vers, double& x, double& y) {
    const T2DPOINT& P = tab[k - 1];
    const double a = angle_radian_2pt(P, tab[vers - 1]) + std::numbers::pi / 2;
    x = P.x + demi(k) * std::cos(a);
    y = P.y - demi(k) * std::sin(a);
  };
  double x = 0, y = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    cote(k, k + 1, x, y);
    if (k == 1)
      layer->Ds_Start_path(x, y);
    else
      layer->Ds_Add_relative_ligne(x, y);
  }
  for (std::int32_t k = n; k >= 2; --k) {
    cote(k, k - 1, x, y);
    layer->Ds_Add_relative_ligne(x, y);
  }
  // The first point has no segment before it: the way back there takes
  // the first segment's direction reversed.
  const T2DPOINT& P1 = tab[0];
  const double a = angle_radian_2pt(tab[1], P1) + std::numbers::pi / 2;
  layer->Ds_Add_relative_ligne(P1.x + demi(1) * std::cos(a), P1.y - demi(1) * std::sin(a));
  layer->Ds_Close_path();
  layer->Ds_Calcul();
  layer->Ds_Add_ce_chemin();
}

// ---- thick outline of a dimension line ------------------------------------------------------

namespace {

// The closed outline of a path of straight nodes as one ring, the first
// point repeated at the end as the curve flattening leaves it. Used when
// the path shape gives no point arrays of its own.
o_tabpt* contour_droit(const Tforme_dessin& f) {
  std::vector<T2DPOINT> pts;
  for (std::int32_t i = 0, n = f.elements ? f.elements->count() : 0; i < n; ++i)
    if (auto* p = dynamic_cast<const TSingle_point*>(f.elements->at(i)))
      pts.push_back(T2DPOINT{std::int32_t(std::int64_t(p->x) + f.x), std::int32_t(std::int64_t(p->y) + f.y)});
  if (pts.empty()) return nullptr;
  if (pts.back().x != pts.front().x || pts.back().y != pts.front().y) pts.push_back(pts.front());
  return o_tabpt::Create_tab(std::int32_t(pts.size()), 1, pts.data(), nullptr);
}

}  // namespace

void o_tabpt::Cotation_tracer_special_is_avec_des_splines(metalist* list, std::int32_t a, double theta,
                                                          bool start_cap, bool end_cap) {
  TCalque calque("?");
  if (nw != 0 || !tab || !list || Npt < 1) return;
  const std::int32_t n = Npt;
  auto P = [&](std::int32_t k) -> const T2DPOINT& { return tab[std::clamp(k, 1, n) - 1]; };
  // Q + d (cos c', -sin c'), each coordinate rounded, in 64 bits.
  auto vers = [](const T2DPOINT& Q, double d, double c) {
    return T2DPOINT{std::int32_t(Q.x + pas_round(d * std::cos(c))), std::int32_t(Q.y + pas_round(-d * std::sin(c)))};
  };
  auto aller = [&](const T2DPOINT& q) {
    if (calque.Ds_chemin())
      calque.Ds_Add_relative_ligne(q.x, q.y, true);
    else
      calque.Ds_Start_path(q.x, q.y);
  };
  const double gauche = std::numbers::pi / 2, droite = -std::numbers::pi / 2;
  const double pointe = std::fabs(2.0 * a * my_math::tan(theta * std::numbers::pi / 180.0));

  T2DPOINT B = P(1);
  double c = angle_radian(P(1).x, P(1).y, P(3).x, P(3).y);
  if (start_cap) {
    calque.Ds_Start_path(vers(P(1), 2.0 * a, c + droite).x, vers(P(1), 2.0 * a, c + droite).y);
    aller(vers(P(1), pointe, c + std::numbers::pi));
    aller(vers(P(1), 2.0 * a, c + gauche));
  }
  for (std::int32_t k = 5; k <= n - 4; ++k) {
    c = angle_radian(P(k - 1).x, P(k - 1).y, P(k).x, P(k).y);
    B = P(k);
    if (k == 5 && !start_cap)
      calque.Ds_Start_path(vers(P(4), a, c + gauche).x, vers(P(4), a, c + gauche).y);
    else
      aller(vers(P(k), a, c + gauche));
  }
  if (end_cap) {
    aller(vers(B, 2.0 * a, c + gauche));
    aller(vers(B, pointe, c));
    aller(vers(B, 2.0 * a, c + droite));
    aller(vers(B, a, c + droite));
  }
  for (std::int32_t k = n - 4; k >= 5; --k) {
    const double ck = angle_radian(P(k - 1).x, P(k - 1).y, P(k).x, P(k).y);
    aller(vers(P(k - 1), a, ck + droite));
  }
  Tforme_dessin* chemin = calque.Ds_chemin();
  if (!chemin) return;
  calque.Ds_Close_path();
  calque.Ds_Calcul();
  // The outline is the path's first point array, taken out of it.
  o_tabpt* contour = nullptr;
  if (o_listtabpt* l = chemin->get_listtabpt(); l && l->count() > 0)
    if ((contour = dynamic_cast<o_tabpt*>(l->at(0)))) l->list->Extract(contour);
  if (!contour) contour = contour_droit(*chemin);
  if (!contour) return;
  // The list's arrays (this one among them) are detached, not freed: their
  // owner decides their fate. The list does not own the new outline either.
  list->list->SetOwnsObjects(false);
  list->list->Clear();
  list->insert(contour);
}
