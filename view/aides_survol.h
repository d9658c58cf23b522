#pragma once
// The hover aids of the tool owner (the Ttool_drawing operations are in
// view/outils.h): the settings they read, the correspondence list the
// drawing window paints as alignment lines, and the pure computations
// behind the grid pull and the ruler, exposed for the tests.
//
// Sources: aides_survol.cpp (coordinates, grid mark, reticle),
// aides_survol_similaires.cpp (alignment lines),
// aides_survol_reglette.cpp (ruler, two rulers, circles, focus mark).

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HDC, TPoint, COLORREF

class metalist;
class Tdeux_point;
struct twmsg;

// The ruler's angle in whole degrees (45 at start); the drawing window's
// wheel and keys turn it.
extern std::int32_t angle_de_la_reglette;
// The reticle's protractor: its radius is the smaller client side divided
// by this (5 at start; the wheel changes it), drawn while the switch is on.
extern double diviseur_du_rapporteur;
extern bool reticule_avec_rapporteur;
// The ruler's four pen colours: ring and body, labels, graduations,
// sub-graduations (black, navy, blue, red at start).
extern COLORREF couleurs_de_la_reglette[4];

// ---- the grid pull

// The hover grid's steps in twips for the grid record's steps (af_pasx,
// af_pasy), its unit index (0 cm, 1 mm as tenths, 2..5 fractions of an
// inch) and the zoom: steps below a readable size are raised when zoomed
// out (z < 1) or near real size (z <= 2).
TPoint Pas_de_la_grille_de_survol(std::int32_t af_pasx, std::int32_t af_pasy, std::int32_t index_unite, double zoom);
// The grid point nearest to p for those steps; isometric grids halve the
// x step and take the y step tan 60 degrees times that; square grids are
// shifted by the rulers' zero point.
TPoint Point_de_la_grille_de_survol(TPoint p, TPoint pas, bool isometrique, TPoint dec_origine);

// ---- the alignment lines

// The segments the drawing window shows as alignment lines (Tdeux_point).
metalist& liste_des_correspondances();
// The segments a reference point (x, y) gives for the mouse point p: one
// vertical when they are less than 80 twips apart across, one horizontal
// when less than 80 twips apart down.
void Ajouter_les_correspondances(metalist& liste, std::int32_t x, std::int32_t y, TPoint p);
// Paints the list over the drawing window's picture in its context (device
// pixels), mapped with the window's origin and zoom: the segments from the
// longest to the shortest (on top), each in its index's colour in length
// order, the colours the line read-out lists them with. The context's
// mapping is left as it was.
void Pour_tracer_les_lignes_de_correspondances(HDC dc, TPoint origine, double zoom);
// The colour of correspondence line `index` (in length order): entry
// ((b div 16) mod 14) × 16 + (b mod 16) of the palette, b = (index + 1) mod 128.
COLORREF Trouver_une_couleur_selon_la_correspondance(std::int32_t index);
// 0 for equal lengths, 1 when a is longer, -1 otherwise.
int Sorted_by_length(const Tdeux_point* a, const Tdeux_point* b);

// ---- the ruler

// The graduation step and minor step of the ruler in twips for a display
// unit (0 cm, 1 m, 2 inch, 3 pixel, 4 twips, 5 percent), how many minor
// steps make a step, and the number written at graduation n.
struct Tgraduation_de_reglette {
  std::int32_t pas;         // between two numbered graduations
  std::int32_t pas_mineur;  // between two sub-graduations
  std::int32_t par_pas;     // minor steps per step
  std::int32_t facteur;     // the label of graduation n is n * facteur
};
Tgraduation_de_reglette Graduation_de_la_reglette(std::int32_t unite);

// The drawing window's "La réglette": the ruler of 20 cm at p (twips) made
// into path shapes of the active layer, selected, with one undo step
// labelled "La réglette". The answer is how many shapes were made.
class TDisque_window_base;
std::int32_t Materialiser_la_reglette(TDisque_window_base& fenetre, TPoint p);
