#pragma once
// The line-end pictures: arrow heads, feathers, bars, circles, triangles,
// diamonds, squares, male and female connectors, a rake, an earth symbol
// and a split double arrow, each a short point list around an anchor P at
// a size a (twips) and an angle theta (radians, counter-clockwise on
// screen; y grows downward).
//
// Every generator overwrites the counts and first points of the flattening
// buffer `poly_courant`: Npt, and nw (0 an open polyline). The caller makes
// a filled picture one closed contour. The earth symbol adds its three
// bars to the list itself; the split double arrow adds its first half and
// leaves the second in the buffer. Not reentrant: the buffer is shared.

#include <cstdint>  // int32_t, uint32_t

#include "platform/base/types.h"  // TPoint

class o_listtabpt;

void genere_dessin_barre_incliner(TPoint P, std::int32_t a, double theta);
void genere_dessin_orthogonal(TPoint P, std::int32_t a, double theta);
// 37 points every 10 degrees; nw 1 when closed (tabw left to the caller).
void genere_dessin_cercle(TPoint P, std::int32_t a, bool closed);
void genere_dessin_triangle(TPoint P, std::int32_t a, double theta);
void genere_dessin_losange(TPoint P, std::int32_t a, double theta);
void genere_dessin_carre(TPoint P, std::int32_t a, double theta);
// `reversed` turns the picture by pi.
void genere_dessin_male(TPoint P, std::int32_t a, double theta, bool reversed);
void genere_dessin_femelle(TPoint P, std::int32_t a, double theta, bool reversed);
void genere_dessin_rateau(TPoint P, std::int32_t a, double theta, bool reversed);
// beta: the opening of the barbs, radians.
void genere_dessin_plume(TPoint P, std::int32_t a, double theta, double beta, bool closed, bool filled);
// The notch shows only on a closed, filled arrow.
void genere_dessin_fleche(TPoint P, std::int32_t a, double theta, double beta, bool closed, bool filled,
                          bool notched);
void genere_dessin_terre(o_listtabpt& list, TPoint P, std::int32_t a, double theta, bool reversed);
// The double arrow from S to E, heads w long and 2w wide. Split: the
// shafts stop 50 * gap short of the middle; the first half is added to the
// list in `colour` (first in the list when in_front).
void genere_dessin_special(o_listtabpt& list, TPoint S, TPoint E, std::int32_t w, double theta, double unused,
                           bool split, std::int32_t gap, std::uint32_t colour, bool in_front);
