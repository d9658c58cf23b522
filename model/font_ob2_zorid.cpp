// The own-renderer painters of a path: the control-point markers and the
// stroke of the straight segments of a path shape. A document point (x, y)
// lands on the pixel (x / z - o.x, y / z - o.y), o the view origin.

#include <algorithm>  // any_of, max
#include <vector>

#include "foundation/interpolation.h"     // IN_Between, IN_Between_longint_RGB
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/col_plan_filaire.h"       // vue_filaire
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "foundation/trec_pref.h"                  // trec_pref
#include "foundation/wmain_state.h"                // interface_sombre

void elementlist::Zorid_dessine_point_controle(Tdbbitmap* bitmap, std::int32_t ox, std::int32_t oy, float z,
                                               const TRect& clip, bool disc) {
  if (!trec_pref.Afficher_les_point_de_controle || !bitmap) return;
  std::vector<TPoint> marques;
  marques.reserve(std::size_t(count()));
  for (std::int32_t i = count() - 1; i >= 0; --i) {
    TestNode* n = noeud(i);
    if (!n || dynamic_cast<polyNode*>(n)) continue;
    if (std::any_of(marques.begin(), marques.end(), [&](const TPoint& p) { return p.x == n->x && p.y == n->y; }))
      continue;
    n->zorid(bitmap, ox, oy, z, clip, disc);
    marques.push_back({n->x, n->y});
  }
}

void elementlist::Orvele(const Tforme_dessin& forme, Tdbbitmap* bitmap, double z, const TRect& clip) const {
  if (z == 0 || !bitmap) return;
  const auto pen = PTStyle(forme.pen_terminated_style);
  auto lp_line_un_ensemble_of_segments = [&](std::int32_t w, COLORREF colour) {
    if (w == 0) return;
    for (std::int32_t k = 1; k < count(); ++k) {
      const TestNode* a = noeud(k - 1);
      const TestNode* b = noeud(k);
      if (!a || !b) continue;
      const double x1 = (forme.x + a->x) / z - origine_zorid.x, y1 = (forme.y + a->y) / z - origine_zorid.y;
      const double x2 = (forme.x + b->x) / z - origine_zorid.x, y2 = (forme.y + b->y) / z - origine_zorid.y;
      if (w == 1 || vue_filaire) {
        // A band worker writes its own rows only.
        bitmap->Zorid_line(x1, y1, x2, y2, colour, clip);
      } else {
        bitmap->Zorid_line_epaisseur(x1, y1, x2, y2, colour, w, forme.transparent, pen, clip);
      }
    }
  };
  const COLORREF c2 = forme.brush2.lbColor;
  if (forme.avec_bordure) {
    // From the widest pass in the second colour to the pen's own.
    for (std::int32_t n = forme.etape; n >= 0; --n)
      lp_line_un_ensemble_of_segments(IN_Between(forme.epaisseur / z / 2, forme.bordure / z / 2, n, forme.etape),
               IN_Between_longint_RGB(forme.couleur_pinceau, c2, n, forme.etape));
    return;
  }
  lp_line_un_ensemble_of_segments(std::int32_t(pas_round(forme.epaisseur_seconde / z / 2)), c2);
  if (forme.epaisseur >= 1) {
    const COLORREF c = (interface_sombre && forme.couleur_pinceau == 0) ? RGB(255, 255, 255) : forme.couleur_pinceau;
    lp_line_un_ensemble_of_segments(std::max<std::int32_t>(1, std::int32_t(pas_round(forme.epaisseur / z / 2))), c);
  }
}
