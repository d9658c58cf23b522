#include "view/woutil.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/uregedit.h"        // RegWritePrivateProfileString
#include "model/wcarac.h"               // Redraw_les_fenetres_caracteres
#include "platform/win/win.h"           // EnumWindows, RedrawWindow
#include "framework/wmain_services.h"            // MainWindow_selection_changer, wmain_services
#include "foundation/wmain_state.h"          // interface_sombre, actualiser_les_dialogues
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "view/disque_window.h"         // Disque_window
#include "view/outils.h"                // Ttool_drawing

void (*repeindre_les_touches_du_clavier)() = nullptr;
HWND (*fenetre_du_clavier_visible)() = nullptr;

namespace {

BOOL repeindre(HWND hwnd, LPARAM) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  return TRUE;
}

}  // namespace

void Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc() {
  interface_sombre = !interface_sombre;

  // Every open attribute dialog repaints, whatever the user chose for them.
  const bool dialogues = actualiser_les_dialogues;
  actualiser_les_dialogues = true;
  try {
    MainWindow_selection_changer();
  } catch (...) {
    Signaler_l_echec("Mise à jour des dialogues après le changement de couleurs");
  }
  actualiser_les_dialogues = dialogues;

  // The keyboard's keys, the character windows, then every window with its
  // children (the main frame's windows, the histogram, the shortcut and the
  // iconic windows among them).
  if (repeindre_les_touches_du_clavier != nullptr) repeindre_les_touches_du_clavier();
  try {
    Redraw_les_fenetres_caracteres();
  } catch (...) {
    Signaler_l_echec("Dessin des fenêtres de caractères");
  }
  EnumWindows(repeindre, 0);

  if (Disque_window != nullptr && Disque_window->window_outils != nullptr) Disque_window->window_outils->Set_etat_noir_blanc();

  // The rulers and the pop-up bars; a missing or failing one is skipped.
  try {
    Redessiner_les_regles();
  } catch (...) {
    Signaler_l_echec("Dessin des règles");
  }
  try {
    if (wmain_services.redessiner_les_barres) wmain_services.redessiner_les_barres();
  } catch (...) {
    Signaler_l_echec("Dessin des barres d'outils");
  }

  RegWritePrivateProfileString("Config Tool", "iv", interface_sombre ? "Oui" : "Non");
  if (Disque_window != nullptr) Disque_window->Set_dirty();
  invalidate_toutes_les_fenetres_de_main();
}
