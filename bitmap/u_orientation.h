#pragma once
// Quarter and half turns of a bitmap, in place: the construction commands
// turn pictures with them, and the image readers turn a picture read with
// an orientation; the orientation estimate. A declaration header: it names
// the bitmap class only.

#include <cstdint>  // uint8_t

class TBitmap;

// The picture turned 90 degrees clockwise (its width and height
// exchanged), 90 degrees counter-clockwise, or half a turn. A nil or empty
// bitmap is left as it is; the pixel format is kept.
void Faire_une_rotation_a_droite(TBitmap* bitmap);
void Faire_une_rotation_a_gauche(TBitmap* bitmap);
void Faire_une_rotation_a_180_degree(TBitmap* bitmap);

// How a photograph must be turned so that its sky is at the top.
enum TOric_orientation : std::uint8_t {
  Toric_rotation_no = 0,            // leave it as it is
  Toric_rotation_horaire = 1,       // a quarter turn to the right
  Toric_rotation_anti_horaire = 2,  // a quarter turn to the left
  Toric_rotation_180_degree = 3,    // half a turn
};

// The estimate: the picture is cut into 16 x 16 cells; the edge whose cells
// carry the most cyan (blue sky) is taken for the top. Cells of the column
// and row bands 16 lie outside the picture and take no part; an edge wins
// only when it is strictly greatest, so a grey picture (cyan 0 everywhere)
// or a tie gives Toric_rotation_no. The picture becomes 24 bits per pixel,
// nothing else changes. Uses work image A: not while band workers run.
TOric_orientation Orientation(TBitmap* bitmap);
