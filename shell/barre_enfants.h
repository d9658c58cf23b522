#pragma once
// The lower tool bar's painted children (the zoom slider, the coordinates
// panel, the typography button): made by the bar's set-up, closed with it,
// and placed by the main frame on every resize.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HFONT

class TWinicon;

// Creates the children that do not exist yet as children of the bar and
// keeps them in their globals.
void Creer_les_enfants_de_la_barre_basse(TWinicon* barre);
// Closes the children of the bar and clears their globals.
void Fermer_les_enfants_de_la_barre_basse(TWinicon* barre);
// The client point (x, y) of the bar lies over the zoom slider or the
// coordinates panel.
bool Pointeur_sur_un_enfant_de_la_barre(TWinicon* barre, std::int32_t x, std::int32_t y);
// Places the children after a change of the bar's size.
void Placer_les_enfants_de_la_barre_basse();

// The shared Arial fonts of the lower bar: height 17 (the coordinates) and
// 13 ("Buzy", the stroke width); made at the first use, deleted at exit.
HFONT Police_des_coordonnees();
HFONT Police_des_largeurs();
