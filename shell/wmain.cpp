/*
 * Defines two shell window pointers and the start-up and shut-down pair that fills the shared
 * globals from stored settings and releases the stop list.
 */
#include "shell/wmain.h"

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage: the page size
#include "foundation/uregedit.h"     // RegGetPrivateProfileString
#include "platform/vcl/contnrs.h"    // TObjectList
#include "platform/win/win.h"        // InvalidateRect, RedrawWindow, IsWindow
#include "shell/app_zizire.h"        // Window_list
#include "shell/cadre_window.h"
#include "framework/singleton_window.h"

Tcadre_Window* cadre_Window = nullptr;
TWindow_aide* Window_aide = nullptr;
// ---- start-up and shut-down ----------------------------------------------------------

void wmain_initialization() {
  // An existing list is kept, so calling this twice neither leaks it nor drops its stops.
  if (Time_line_stops == nullptr) Time_line_stops = new TObjectList(true);

  char texte[101] = {};
  try {
    RegGetPrivateProfileString("Config Tool", "iv", "", texte, 100);
  } catch (const ERegistryException&) {
    texte[0] = '\0';  // a value of another type is not "Oui"
  }
  // The comparison is case-sensitive: "oui" leaves the switch false.
  interface_sombre = std::string(texte) == "Oui";
  actualiser_les_dialogues = RegGetPrivateProfileInt("Zizire N°15", "Actualiser les dialogues", 0) == 1;

  generateur_aleatoire.Randomize();

  largeur_page_partagee = Rec_Taille_doc_partage.taille_ecran.x;
  hauteur_page_partagee = Rec_Taille_doc_partage.taille_ecran.y;
}

void wmain_finalization() {
  // The list was created owning its items, so the stops are freed with it.
  delete Time_line_stops;
  // Start-up tests for null, so this lets it build a new list.
  Time_line_stops = nullptr;
}
