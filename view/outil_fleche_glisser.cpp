// The selection tool's drag steps (movedown): feedback for the mode the
// press chose.

#include "view/outil_fleche.h"

void Toutil_fleche::movedown(twmsg& ev) {
  if (depla == TSur_rien) return;
  point_actuel = ev.point;
}
