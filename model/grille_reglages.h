#pragma once
// The grid record's place in the settings store: section "Grille" (string
// 2106), one key per stored field, booleans as "Oui"/"Non", numbers and
// colours as decimal text. The drawing window's grid commands and the grid
// dialog write it; the tool defaults read it at start.

#include <cstdint>

// Stores `index_unite` as the current unit (whatever its value, -1
// included), then writes every stored field of `ppr.Rec_grid`; "Unité" is
// left as it is for -1 (no unit chosen).
void Enregistrer_les_options_de_la_grille(std::int32_t index_unite);
// Reads every stored field into `ppr.Rec_grid`, with the defaults of a
// fresh installation for the keys not written yet.
void Lire_les_options_de_la_grille();
