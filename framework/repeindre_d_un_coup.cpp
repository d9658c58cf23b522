/*
 * Saves the shared progressive-painting preference, sets it to 0, invalidates and updates the
 * window, then puts the saved value back.
 */
#include "framework/repeindre_d_un_coup.h"

#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/trec_pref.h"             // bool_radio_Affichage_progressif
#include "framework/wmain_services.h"         // wmain_MainWindow_invalidate
#include "platform/win/win.h"                 // UpdateWindow

void Repeindre_d_un_coup(HWND fenetre) {
  if (fenetre == nullptr) return;
  const LongBool progressif = trec_pref.bool_radio_Affichage_progressif;
  trec_pref.bool_radio_Affichage_progressif = 0;
  InvalidateRect(fenetre, nullptr, FALSE);
  // UpdateWindow has the window painted before it returns, so the preference is still 0 during
  // that paint; restoring it first would let the repaint run progressively.
  UpdateWindow(fenetre);
  trec_pref.bool_radio_Affichage_progressif = progressif;
}

void Repeindre_le_dessin_d_un_coup() {
  const LongBool progressif = trec_pref.bool_radio_Affichage_progressif;
  trec_pref.bool_radio_Affichage_progressif = 0;
  wmain_MainWindow_invalidate();
  if (HWND d = Disque_window_handle()) UpdateWindow(d);
  trec_pref.bool_radio_Affichage_progressif = progressif;
}
