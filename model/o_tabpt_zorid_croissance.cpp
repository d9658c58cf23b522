// Edge growth of point arrays (Croissance_des_bords): lines parallel to
// each segment, or bands along the segments joined or not, built as path
// shapes into a layer through its drawing interface.

#include <cmath>    // atan2, cos, sin, hypot
#include <cstdint>
#include <numbers>  // pi

#include "model/u_spirographe.h"   // rec_croissance
#include "foundation/pascal_math.h"  // pas_round, pas_div
#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "model/calque.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_zorid_p.h"

using namespace o_tabpt_zorid;

namespace {

struct Pt {
  std::int64_t x, y;
};

// p + round(l * (cos a, -sin a)), each component rounded.
Pt decaler(Pt p, double l, double a) {
  return {p.x + pas_round(l * std::cos(a)), p.y + pas_round(-l * std::sin(a))};
}

// Twips held within 32 bits, as the layer's coordinates are.
std::int32_t v32(std::int64_t v) {
  return std::int32_t(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}

// A path through the points, stroked, maybe filled and closed, committed.
void chemin(TCalque* layer, std::initializer_list<Pt> pts, const TRec_Croissance& r, std::int32_t t, bool ferme) {
  auto it = pts.begin();
  const Pt debut = *it;
  layer->Ds_Start_path(v32(debut.x), v32(debut.y));
  for (++it; it != pts.end(); ++it) layer->Ds_Add_relative_ligne(v32(it->x), v32(it->y), false);
  layer->Ds_Set_stroke_color(r.couleur_filet);
  if (ferme) {
    layer->Ds_Add_relative_ligne(v32(debut.x), v32(debut.y), false);
    layer->Ds_Set_Fill_color(r.couleur_remplissage);
  }
  layer->Ds_Set_transparence(t);
  if (ferme) layer->Ds_Close_path();
  layer->Ds_Add_ce_chemin();
}

}  // namespace

void o_tabpt::Croissance_des_bords(TCalque* layer) {
  if (!layer || !tab || Npt_16() < 2) return;
  const TRec_Croissance r = rec_croissance;
  const double w = _10mm_to_log_pouce(r.int_epaisseur);
  const std::int32_t t = std::int32_t(pas_div(std::int64_t(r.int_transparence) * 255, std::int64_t(100)));
  constexpr double quart = std::numbers::pi / 2;

  pour_chaque_anneau(*this, [&](const Anneau& a) {
    bool premier = true;
    Pt prec_E{0, 0}, prec_F{0, 0};
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k) {
      const Pt P{tab[k].x, tab[k].y}, Q{tab[k + 1].x, tab[k + 1].y};
      const double dx = double(Q.x - P.x), dy = double(Q.y - P.y);
      // Angles count counter-clockwise on screen, y growing downward.
      const double theta = std::atan2(-dy, dx);
      const double h = std::hypot(dx, dy);
      const Pt S = decaler(P, w, theta + quart);
      const Pt E = decaler(S, h, theta);
      const Pt F = decaler(E, 2 * w, theta - quart);
      const Pt G = decaler(P, w, theta - quart);
      if (r.radio_simple_filet) {
        chemin(layer, {S, E}, r, t, false);
      } else if (r.radio_double_filet) {
        chemin(layer, {S, E}, r, t, false);
        chemin(layer, {F, G}, r, t, false);
      } else if (r.radio_filet_remplit || r.radio_filet_continue) {
        if (r.radio_filet_continue && !premier) chemin(layer, {prec_E, S, prec_F, G}, r, t, true);
        chemin(layer, {S, E, F, G}, r, t, true);
      }
      premier = false;
      prec_E = E, prec_F = F;
    }
  });
}
