/*
 * Keeps the real-time filter switch and mirrors it in the menu.
 */
#include "view/filtre_temps_reel.h"

#include "platform/win/menus.h"  // CheckMenuItem
#include "view/disque_window.h"  // Disque_window

bool filtre_bitmap_en_temps_reel = false;

void Effet_bitmap_filtre_real_time(bool actif) {
  filtre_bitmap_en_temps_reel = actif;
  // Without a window or menu the switch still changes; only the check mark is skipped.
  if (Disque_window != nullptr && Disque_window->un_menu != nullptr)
    CheckMenuItem(Disque_window->un_menu, 9665, MF_BYCOMMAND | (actif ? MF_CHECKED : MF_UNCHECKED));
}
