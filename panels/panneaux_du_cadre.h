#pragma once
// The docked panels as the main frame makes and lays them out: created once
// with the frame's other children, then placed in columns from the frame's
// right edge at the widths of section "Panel  N°15".

#include <cstdint>  // int32_t
#include <string>

#include "framework/wbase_fwd.h"  // TWinbase

// Starts the panel module, creates each panel that does not exist yet (the
// element list "panel") with the frame as owner, and installs the panels'
// part of the selection-change refresh.
void Creer_les_panneaux(TWinbase* cadre);

// Places the shown panels in columns from x = `droite` leftwards, from y
// `haut` down to `bas`; `largeur_client` bounds the widths. A column that
// would reach left of `gauche_minimale` stays hidden (the drawing keeps a
// usable width; the column shows again once the frame is wide enough),
// except the right-hand column. Answers the x of the leftmost column
// (`droite` when no panel shows).
std::int32_t Disposer_les_panneaux(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                   std::int32_t largeur_client, std::int32_t gauche_minimale = 0);

// The default width of a column width key of "Panel  N°15" ("Perimeter
// width" 380, "Font width" 140, ...); "Default width"'s 120 for a key
// without one.
std::int32_t Largeur_par_defaut_de_colonne(const std::string& cle);

// The width stored under `cle` of "Panel  N°15" (default `defaut`), at least
// 110 (written back when raised, or missing), shown at most largeur_client / 2
// without lowering the width kept.
std::int32_t Largeur_de_colonne(const char* cle, std::int32_t defaut, std::int32_t largeur_client);

// "Position séparateur" of "Zizire N°15" (default 780) for a frame client
// `hauteur_du_cadre` high and a column `hauteur_de_colonne` high: at least
// 100, at most the frame height - 120; a column shorter than the value +
// 105 gets column height - 85 written back and uses column height - 105.
std::int32_t Position_du_separateur_lue(std::int32_t hauteur_du_cadre, std::int32_t hauteur_de_colonne);

// The element list's part of the refresh: Actualise_la_selection, then
// Regler_lascensseur of every panel that shows.
void Rafraichir_les_panneaux_de_la_selection();
