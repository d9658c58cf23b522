#pragma once
// The current matrix of the matrix dialog (`TMatricielDialog`), which the
// path transformations apply to node positions. The dialog edits it; until
// it is opened the matrix is the identity in dimension 3.

#include <cstdint>  // int32_t

struct Tmatrice_courante {
  double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[row][column]
  // 2: linear part only; 3: plus the translation m02, m12; 4: plus z
  // (m02, m12) and the translation (m03, m13).
  std::int32_t dimension = 3;
};

extern Tmatrice_courante matrice_courante;

// The colour the matrix transformation of a bitmap gives to the points that
// fall outside the source image; white until the dialog sets it.
extern std::uint32_t couleur_de_fond_matricielle;

// The identity in dimension 3.
void initialise_la_matrice();
