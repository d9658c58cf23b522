#pragma once
// Colours that the user may change in the settings store, section
// "Couleur": the export writers and the style unit read their interface and
// default colours through here.

#include "platform/base/types.h"  // COLORREF

// The colour stored under `key` in section "Couleur": "#RRGGBB" or a
// decimal number. When the key holds nothing yet, the default is written
// there as "#RRGGBB" (so that the user finds it to edit) and returned. A
// settings store that refuses the read or the write gives the default.
COLORREF Obtenir_une_couleur_depuis_la_base_registre(COLORREF defaut, const char* key);
// Writes the colour as "#RRGGBB" under `key` of section "Couleur"; nothing
// for an empty key or a store that refuses the write.
void Enregistrer_une_couleur_depuis_la_base_registre(COLORREF couleur, const char* key);
