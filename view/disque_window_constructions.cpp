// The drawing window's construction commands.

#include "model/col_plan.h"        // tcol_plan
#include "model/tforme_textes.h"   // tforme_axe_repere
#include "view/disque_window.h"

void TDisque_window::Placer_un_repere(const TPoint& p) {
  tcol_plan* dessin = wmsg.col_dessin;
  if (!dessin) return;
  dessin->insert(new tforme_axe_repere(p.x, p.y));
  Set_dirty();
  Invalidate();
}
