#pragma once
// The record of "Produit matricielle" (the matrix dialog, dialogs/dial_matrice.h):
// the matrix the selected elements apply to themselves (2 x 2, 3 x 3 with a
// translation, or 4 x 4), filled in by hand or from a rotation or a
// homothety about a centre; the background colour of transformed pictures;
// and whether the transformation goes to a duplicate. The values stay for
// the program's run; the matrix command (488) reads them after OK.

#include <cstdint>

#include "platform/base/types.h"  // COLORREF, LongBool

// The dialog's transfer record, in the order of its controls (each edit,
// then the check box); the background colour follows, outside the transfer.
struct Trec_matrice {
  double m[4][4] = {};          // edits 100..403: m[r][c] is edit (r + 1) * 100 + c
  std::int32_t taille = 3;      // edit 600, 1..4
  std::int32_t centre_x = 0;    // edit 700: tenths of a millimetre, pixels of a picture
  std::int32_t centre_y = 0;    // edit 701
  std::int32_t angle = 45;      // edit 702, degrees, -360..360
  double rapport = 1.0;         // edit 900, homothety
  LongBool dupliquer = 0;       // check box 800 "Appliquer la transformation sur un élément dupliqué"
  COLORREF fond = 0x000000;     // colour button 1001: the background of a transformed picture
};
extern Trec_matrice Rec_matrice;

// The matrix of a rotation by `angle` degrees (taken from a full turn,
// clockwise on the screen) and of a homothety that divides by `rapport`
// (0: the matrix is left as it is), about (cx, cy): the homogeneous 3 x 3
// part only, the fourth row and column kept.
void Matrice_de_rotation(Trec_matrice& r, double cx, double cy, double angle);
void Matrice_d_homothetie(Trec_matrice& r, double cx, double cy, double rapport);
