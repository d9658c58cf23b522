/*
 * Lets any layer refresh windows whose classes it does not know. Requests go through functions
 * that the windows install in wmain_services, or straight to a window handle, and a missing
 * function, handle or object ends that step quietly. The selection, drawing and panel refreshes
 * share one query for the drawing window, while the full pass walks Window_list.
 */
#include "framework/wmain_services.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre, Fenetre_cadre_handle
#include "framework/singleton_window.h"   // SingletonWindowBase: invalidate
#include "framework/status_line.h"        // Unit_status::Show_a_message_court
#include "framework/wbase.h"              // WMP_CHANGEBITMAP
#include "framework/window_list.h"        // Window_list
#include "foundation/wmain_state.h"       // fenetres_enfants_creees, actualiser_les_dialogues
#include "platform/vcl/contnrs.h"         // TObjectList
#include "platform/win/win.h"             // InvalidateRect, RedrawWindow, IsWindow

HWND barre_d_outils_principale = nullptr;

void Masquer_le_bouton_de_la_barre(int bouton, bool masquer) {
  // IsWindow catches a handle whose window has since been destroyed, which the null test alone
  // would let through.
  if (barre_d_outils_principale == nullptr || !IsWindow(barre_d_outils_principale)) return;
  SendMessageA(barre_d_outils_principale, WM_BARRE_MASQUER_BOUTON, static_cast<WPARAM>(bouton),
               masquer ? 0xFFFF : 0);
}

HWND barre_d_outils_basse = nullptr;

void Masquer_le_bouton_de_la_barre_basse(int bouton, bool masquer) {
  if (barre_d_outils_basse == nullptr || !IsWindow(barre_d_outils_basse)) return;
  SendMessageA(barre_d_outils_basse, WM_BARRE_MASQUER_BOUTON, static_cast<WPARAM>(bouton), masquer ? 0xFFFF : 0);
}

void Changer_l_image_du_bouton_de_la_barre_basse(int bouton, int image) {
  if (barre_d_outils_basse == nullptr || !IsWindow(barre_d_outils_basse)) return;
  SendMessageA(barre_d_outils_basse, WMP_CHANGEBITMAP, static_cast<WPARAM>(bouton), static_cast<LPARAM>(image));
}

// Starts with every function empty; calling an empty std::function throws, hence the test before
// each call.
WmainServices wmain_services;

// ---- refresh services ---------------------------------------------------------------

namespace {

bool est_une_fenetre(HWND h) { return h != nullptr && IsWindow(h); }

// An installed lookup has the last word, even when it answers null. Otherwise the cast yields null
// for a null object or one of another class, and the caller skips it.
HWND hwindow_de(TObject* objet) {
  if (wmain_services.hwindow_de) return wmain_services.hwindow_de(objet);
  const auto* w = dynamic_cast<const SingletonWindowBase*>(objet);
  return w != nullptr ? w->hwindow : nullptr;
}

// Asked again on each call rather than cached, since the drawing window can change or go.
SingletonWindowBase* fenetre_du_dessin() {
  return wmain_services.fenetre_du_dessin ? wmain_services.fenetre_du_dessin() : nullptr;
}

}  // namespace

TCalque* MainWindow_calque_actif() {
  if (!wmain_services.calque_actif) return nullptr;
  return wmain_services.calque_actif();
}

void MainWindow_selection_changer() {
  SingletonWindowBase* dessin = fenetre_du_dessin();
  // Without a drawing window nothing below runs, the bars and attribute dialogs included.
  if (!fenetres_enfants_creees || dessin == nullptr) return;
  dessin->invalidate();
  if (wmain_services.selection_changer) wmain_services.selection_changer();
  if (wmain_services.redessiner_les_barres) wmain_services.redessiner_les_barres();
  if (actualiser_les_dialogues && wmain_services.actualiser_les_dialogues_d_attributs) {
    wmain_services.actualiser_les_dialogues_d_attributs();
  }
}

void wmain_MainWindow_invalidate() {
  SingletonWindowBase* dessin = fenetre_du_dessin();
  if (dessin == nullptr) return;
  // The installed redraw replaces the plain invalidation, which serves only while no redraw is
  // installed.
  if (wmain_services.redraw) wmain_services.redraw(-1);
  else dessin->invalidate();
}

void Invalidate_les_panneaux() {
  if (HWND cadre = Fenetre_cadre_handle(); est_une_fenetre(cadre)) {
    // Every panel, bar, ruler and strip is a child of the frame: one pass
    // reaches all that exist, the drawing window included.
    RedrawWindow(cadre, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  // Stands outside the frame's test, so the drawing window is still invalidated when the frame has
  // no live handle.
  if (SingletonWindowBase* dessin = fenetre_du_dessin()) dessin->invalidate();
}

void invalidate_toutes_les_fenetres_de_main() {
  if (Window_list != nullptr) {
    bool signale = false;  // one report for the pass
    // Count is read once; going down keeps the index in range even if the current entry leaves the
    // list.
    for (int i = Window_list->Count() - 1; i >= 0; --i) {
      try {
        HWND h = hwindow_de(Window_list->Items(i));
        if (est_une_fenetre(h)) InvalidateRect(h, nullptr, TRUE);
      } catch (...) {
        // An entry that cannot be read is skipped, as the handle search does.
        if (!signale) Signaler_l_echec("Rafraîchissement d'une fenêtre");
        signale = true;
      }
    }
  }
  if (wmain_services.redessiner_le_plein_ecran) wmain_services.redessiner_le_plein_ecran();
}

void wmain_resize() {
  // -1 is the LongBool true.
  if (Fenetre_cadre() != nullptr && wmain_services.resize) wmain_services.resize(-1);
}

std::int32_t colonnes_sans_place = 0;

void wmain_resize_apres_un_panneau(bool allume) {
  // Read before the layout, which overwrites it: going from 1 to 2 shows the message, staying at 2
  // does not.
  const std::int32_t avant = colonnes_sans_place;
  wmain_resize();
  if (allume && colonnes_sans_place > avant)
    Unit_status::Show_a_message_court(
        "Panneau cach\xC3\xA9 faute de place : \xC3\xA9largissez la fen\xC3\xAAtre",
        kStatusRouge, 0);
}

// ---- the time line's stops ------------------------------------------------------------

void Time_line_liberer_et_redessiner() {
  // Emptied before the redraw, so that the old stops are not drawn again.
  if (Time_line_stops != nullptr) Time_line_stops->Clear();
  if (Time_line_instance != nullptr && wmain_services.time_line_redessiner) wmain_services.time_line_redessiner();
}

// Takes ownership on every path, so the caller must not use the pointer afterwards.
void Time_line_ajouter_un_arret(TObject* arret) {
  if (arret == nullptr) return;
  if (Time_line_stops == nullptr) {
    delete arret;
    return;
  }
  Time_line_stops->Add(arret);
}

void Time_line_fixer_la_duree(std::int32_t duree) {
  // Without a time line the duration is dropped, not kept for later.
  if (Time_line_instance != nullptr && wmain_services.time_line_duree) wmain_services.time_line_duree(duree);
}
