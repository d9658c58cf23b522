/*
 * Holds the shared matrix state; resetting the matrix leaves the background colour untouched.
 */
#include "model/matriciel.h"

Tmatrice_courante matrice_courante;
std::uint32_t couleur_de_fond_matricielle = 0xFFFFFF;

void initialise_la_matrice() { matrice_courante = Tmatrice_courante{}; }
