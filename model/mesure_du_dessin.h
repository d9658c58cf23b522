#pragma once
// The measure text of the selection's hit tests: what the click selection
// and the hover over a lone selected element hand to the drawing window's
// measure display (the positioning panel, the undo panel, the colour
// picker's window or the main tool bar, whichever is shown). The drawing
// window installs the two services when it is created; unset, there is no
// drawing window and nothing is shown.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // TPoint

class tcol_dessin_main;

// Shows a text in the drawing window's measure display.
extern void (*afficher_la_mesure_du_dessin)(const std::string& texte);
// The drawing window's client width in pixels.
extern std::int32_t (*largeur_de_la_fenetre_de_dessin)();

// "Distance = " + d in the display unit (a metre, twips, inch, percent,
// pixel or millimetre text), then " " + the name of the node of the
// lowest selected path under p, when it has one. d is in twips; d >= 1e36
// (nothing hit) gives "infinite " + d. The percent unit takes as its whole
// the sum of p's distances to the two selected paths when exactly two
// paths are selected, else the page width.
std::string texte_de_la_mesure(tcol_dessin_main& une, const TPoint& p, double d);
// Shows texte_de_la_mesure in the drawing window's measure display.
void affiche_la_distance_dans_divadudidiv(tcol_dessin_main& une, const TPoint& p, double d);
// While one element is selected and hovered: "Distance = " + its distance
// in the rulers' unit with two decimals + " mm", shown only when the
// drawing window is at least 1680 pixels wide.
void afficher_la_distance_survolee(double d);
