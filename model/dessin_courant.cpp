/*
 * Forwards a layer operation to the open drawing's layers in index order, giving each the same
 * element.
 */
#include "model/dessin_courant.h"

#include "model/calque.h"
#include "model/col_plan.h"

tcol_plan* dessin_ouvert = nullptr;

void dessin_Pour_aucun_des_autres(TForme* forme) {
  if (!dessin_ouvert) return;
  // The count is read again on each turn, and an index that yields no layer is skipped.
  for (std::int32_t i = 0; i < dessin_ouvert->compte_tout_les_plans(); ++i)
    if (TCalque* c = dessin_ouvert->calque(i)) c->Pour_aucun_des_autres(forme);
}

void dessin_Pour_tous_les_autres(TForme* forme) {
  if (!dessin_ouvert) return;
  for (std::int32_t i = 0; i < dessin_ouvert->compte_tout_les_plans(); ++i)
    if (TCalque* c = dessin_ouvert->calque(i)) c->Pour_tous_les_autres(forme);
}
