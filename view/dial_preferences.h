#pragma once
// "Préférences" (`Tdial_preferences`), the drawing window's command 280:
// the renderer, the way the window paints and the display switches the
// painters read, loaded from the preference record and, on OK, written to
// it and to the settings and applied at once. "Annuler" leaves everything
// as it was, the dimension-binding answer included.
//
// Controls (their texts are the settings keys, section "Préférence" unless
// stated):
//   1000 .. 1002  the renderer: "Affichage en mémoire" (own anti-aliased),
//                 "Affichage avec crénelage" (plain GDI), "Affichage anti
//                 crénelage" (GDI+); stored as "Alias", "Gdi" or "Plus" in
//                 "Anti-Crenelage" of "Zizire N°15". None is checked while
//                 none is chosen (GDI+ paints then), and OK keeps it so.
//   1003, 1004    "Affichage progressif" / "Affichage dans un cache"
//   1005          "Ne pas changer"
//   1006          "Afficher le curseur d'attente"
//   1007          "Afficher le symbole origine" (both origin fields)
//   1008          "Marqueurs ronds" (`marqueurs_ronds`)
//   1009, 1010    "Options à Zorid cochées par default", "Options à Varlen
//                 cochées par default"
//   1011          asks the dimension-binding question ("Associer les cotations")

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // TaideDialog

class TDisque_window;

inline constexpr const char* kNomDuDialoguePreferences = "D_PREFERENCES";

// What the dialog shows and gives back.
struct Tchoix_des_preferences {
  std::int32_t moteur = -1;  // WM_USER+151's code: 0 GDI, 1 GDI+, 2 own; -1 none chosen
  bool affichage_progressif = false;
  bool affichage_dans_un_cache = true;
  bool ne_pas_changer = false;
  bool curseur_d_attente = false;
  bool symbole_origine = false;
  bool marqueurs_ronds = false;
  bool options_zorid = true;
  bool options_varlen = true;
};

// The choices the preference record holds now.
Tchoix_des_preferences Choix_des_preferences_en_cours();

class Tdial_preferences : public TaideDialog {
 public:
  Tdial_preferences(TWinbase* owner, const Tchoix_des_preferences& choix);

  Tchoix_des_preferences choix;  // read back from the controls by OK

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  std::int32_t association_a_l_ouverture_ = 0;  // restored by "Annuler"
};

// The command 280: runs the dialog over the drawing window; on OK writes
// the record and the settings, sets the renderer through the window's
// WM_USER+151 and repaints what the switches change.
void Ouvrir_les_preferences(TDisque_window* fenetre);
