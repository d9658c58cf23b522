// The distribution of the selection in rows and columns: the selection
// becomes the motif of a tiling over its frame, widened by the cells asked.

#include "model/col_dessin.h"
#include "model/wformes2.h"  // tforme_pavage

tforme_pavage* tcol_dessin_main::distribuer_la_selection_dans_un_pavage(std::int32_t colonnes, std::int32_t lignes) {
  if (count_sel() == 0) return nullptr;
  cherche_le_cadre();
  const TRect f = rect_select->rect;
  auto* p = new tforme_pavage(f.left, f.top, f.right, f.bottom);
  // Entries run from the top-most element down: taken from the last, the
  // members keep their stacking order.
  std::vector<TForme*> membres;
  for (std::int32_t k = count_sel() - 1; k >= 0; --k)
    if (TForme* e = formindex(k)) membres.push_back(e);
  for (TForme* e : membres) {
    list->Extract(e);
    p->groupe->insert(e);
  }
  vide_selection();
  p->cherche_epaisseur();
  p->calcul();
  const std::int64_t w = std::int64_t(f.right) - f.left, h = std::int64_t(f.bottom) - f.top;
  p->rect.right = std::int32_t(f.right + w * (std::max(colonnes, 1) - 1));
  p->rect.bottom = std::int32_t(f.bottom + h * (std::max(lignes, 1) - 1));
  insert(p);
  select_dernier();
  cherche_le_cadre();
  return p;
}
