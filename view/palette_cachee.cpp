/*
 * Hides a drawing window's tool palette and later shows it again. Both steps look up its handle
 * afresh, so a window without tools or palette is passed over.
 */
#include "view/palette_cachee.h"

#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/outils.h"  // Ttool_drawing

namespace {

HWND palette(TDisque_window_base* fenetre) {
  return fenetre != nullptr && fenetre->window_outils != nullptr ? fenetre->window_outils->Fenetre_de_la_palette()
                                                                 : nullptr;
}

}  // namespace

bool Cacher_la_palette_d_outils(TDisque_window_base* fenetre) {
  HWND p = palette(fenetre);
  if (p == nullptr || !IsWindowVisible(p)) return false;
  ShowWindow(p, SW_HIDE);
  return true;
}

// Pass what the hiding call returned: false leaves alone a palette that was already hidden.
void Remontrer_la_palette_d_outils(TDisque_window_base* fenetre, bool etait_visible) {
  if (!etait_visible) return;
  if (HWND p = palette(fenetre)) ShowWindow(p, SW_SHOWNOACTIVATE);
}
