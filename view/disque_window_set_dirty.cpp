/*
 * Latches a shared modified flag; repeated calls are harmless, and nothing here clears it.
 */
#include "view/disque_window_set_dirty.h"

#include "view/disque_window_fwd.h"  // Disque_window

bool dessin_principal_modifie = false;

void Disque_window_Set_dirty() {
  if (Disque_window != nullptr) dessin_principal_modifie = true;
}
