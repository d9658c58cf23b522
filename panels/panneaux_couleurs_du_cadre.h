#pragma once
// The colour, gradient and typeface panels as the main frame makes and
// lays them out: created once with the other panels, each with its title
// bar, each group in a column of its own left of the element and layer
// column (and of the measuring columns) while
// the drawing window's switches show them (commands 621, 622, 623, 634, 888,
// 9409, 9517, 9545, 9930).

#include <cstdint>

#include "framework/wbase_fwd.h"  // TWinbase

// Creates each panel, its title bar and the divadudidiv strip window that
// does not exist yet, with the frame as owner.
void Creer_les_panneaux_de_couleur(TWinbase* cadre);

// Places the shown panels in columns leftwards from x = `droite`, from
// `haut` down to `bas`, each with its title bar, the windows under it and
// its splitter, at the width of its splitter's key; hides the others;
// answers the leftmost column's x (`droite` when none shows).
// A column that would reach left of `gauche_minimale` stays hidden.
std::int32_t Disposer_les_panneaux_de_couleur(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                              std::int32_t largeur_client, std::int32_t gauche_minimale = 0);

// After a change of selection or document: the scroll ranges of the shown
// panels, and the gradient editor and strip window repainted.
void Rafraichir_les_panneaux_de_couleur();
