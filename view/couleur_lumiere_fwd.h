#pragma once
// The light-colour window as the lower folders open it: the window
// registers its opener here when it is built into the program; until then
// asking for it opens nothing.

#include <functional>

#include "platform/base/types.h"  // HWND

// Opens (or brings forward) the light-colour window over `owner`.
void Ouvrir_la_fenetre_des_couleurs_de_lumiere(HWND owner);
// What the light-colour window registers; empty: no such window.
extern std::function<void(HWND)> ouvreur_de_la_fenetre_des_couleurs_de_lumiere;
