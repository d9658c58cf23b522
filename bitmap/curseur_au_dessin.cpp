/*
 * Fetches the switch through the installed function, nil without one.
 */
#include "bitmap/curseur_au_dessin.h"

bool* (*curseur_au_dessin_installe)() = nullptr;

bool* curseur_au_dessin() { return curseur_au_dessin_installe != nullptr ? curseur_au_dessin_installe() : nullptr; }
