/*
 * Walks the drawing layer by layer and element by element to total the nodes that are not
 * polyNode, keeping a second total for visible layers. The text function calls the counter once
 * and builds one French sentence from both totals. Neither function changes the drawing.
 */
#include "model/col_plan_points.h"

#include <exception>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/unity.h"          // Convertir_ce_numerique_en_string_separer_par_des_points
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"            // polyNode
#include "model/wformes.h"             // TForme, get_elements

std::int32_t compte_le_nombre_de_point(tcol_plan& plan, std::int32_t& visibles) {
  std::int32_t n = 0;
  visibles = 0;
  try {
    for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i) {
      TCalque* c = plan.calque(i);
      if (c == nullptr) continue;
      std::int32_t du_calque = 0;
      for (std::int32_t k = 0; k < c->count(); ++k) {
        TForme* f = c->forme(k);
        elementlist* e = f != nullptr ? f->get_elements() : nullptr;
        if (e == nullptr) continue;
        for (std::int32_t j = 0; j < e->count(); ++j)
          if (dynamic_cast<polyNode*>(e->at(j)) == nullptr) ++du_calque;
      }
      n += du_calque;
      // With 10 points in a visible layer and 4 in a hidden one, the result is 14 and visibles is
      // 10.
      if (c->visible != 0) visibles += du_calque;
    }
  } catch (const std::exception& ex) {
    Signaler_l_echec(std::string("Compte des points de contrôle : ") + ex.what());
    // Layers already added may have left a partial sum here, so it is cleared to agree with the 0
    // returned.
    visibles = 0;
    return 0;
  }
  return n;
}

std::string donne_compte_le_nombre_de_point(tcol_plan& plan) {
  std::int32_t visibles = 0;
  const std::int32_t total = compte_le_nombre_de_point(plan, visibles);
  // The total alone decides the plural: 5 points with 1 visible still gives "visibles = 1".
  const std::string s = total >= 2 ? "s" : "";
  std::string texte = "Nombre de point" + s + " de contrôle" + s + " rencontré" + s + " = " +
                      Convertir_ce_numerique_en_string_separer_par_des_points(total, true);
  if (visibles != total)
    texte += " visible" + s + " = " + Convertir_ce_numerique_en_string_separer_par_des_points(visibles, true);
  return texte;
}
