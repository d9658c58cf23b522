/*
 * Holds the global matrice_courante and resets it to a value-initialised Tmatrice_courante.
 */
#include "dialogs/matriciel.h"

Tmatrice_courante matrice_courante;

void initialise_la_matrice() { matrice_courante = Tmatrice_courante{}; }
