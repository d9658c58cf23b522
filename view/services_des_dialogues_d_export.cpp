#include "view/services_des_dialogues_d_export.h"

#include <algorithm>  // min, max

#include "foundation/progress_line.h"        // Affiche_une_ligne_de_progression
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_jpeg.h"              // Taille_du_bitmap_du_dessin
#include "model/document_export_services.h"
#include "model/wformes.h"                    // TForme
#include "view/disque_window.h"               // Disque_window

namespace {

tcol_plan* dessin_courant() { return Disque_window != nullptr ? Disque_window->wmsg.col_dessin : nullptr; }

}  // namespace

bool Cadre_des_formes_selectionnees(TCalque* calque, TRect& cadre) {
  if (calque == nullptr) return false;
  const std::int32_t n = calque->count_sel();
  bool trouve = false;
  for (std::int32_t k = 0; k < n; ++k) {
    if (k % 32 == 0) Affiche_une_ligne_de_progression(k * 100 / n, false, 0, 0, 0);
    TForme* e = calque->formindex(k);
    if (e == nullptr) continue;
    const TRect& r = e->rect;
    if (!trouve) {
      cadre = TRect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                    std::max(r.top, r.bottom)};
      trouve = true;
      continue;
    }
    cadre.left = std::min({cadre.left, r.left, r.right});
    cadre.top = std::min({cadre.top, r.top, r.bottom});
    cadre.right = std::max({cadre.right, r.left, r.right});
    cadre.bottom = std::max({cadre.bottom, r.top, r.bottom});
  }
  if (n > 0) Affiche_une_ligne_de_progression(100, false, 0, 0, 0);
  return trouve;
}

void installer_les_services_des_dialogues_d_export() {
  obtenir_la_taille_du_bitmap = [](HWND fenetre, TPoint& taille, double zoom) {
    tcol_plan* plan = dessin_courant();
    if (plan == nullptr || zoom <= 0) return false;
    taille = Taille_du_bitmap_du_dessin(*plan, fenetre, zoom);
    return true;
  };
  cadre_de_la_selection_active = [](TRect& cadre) {
    tcol_plan* plan = dessin_courant();
    return plan != nullptr && Cadre_des_formes_selectionnees(plan->calque_actif(), cadre);
  };
  nombre_d_elements_selectionnes = [](TCalque* calque) { return calque != nullptr ? calque->count_sel() : 0; };
}
