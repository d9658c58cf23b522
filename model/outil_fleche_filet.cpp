/*
 * Turns the stored text into a flag: only an exact "Oui" sets it, so "oui" or the default "Non"
 * clears it.
 */
#include "model/outil_fleche_filet.h"

#include <cstring>  // strcmp

#include "foundation/uregedit.h"  // RegGetPrivateProfileString

bool filet_autour_de_la_selection = false;

void lire_filet_autour_de_la_selection() {
  char buffer[101] = {};
  RegGetPrivateProfileString("&", "Tracer un filet autour de la sélection pendans les déplacements", "Non", buffer,
                             100);
  filet_autour_de_la_selection = std::strcmp(buffer, "Oui") == 0;
}
