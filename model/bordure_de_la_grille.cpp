/*
 * Defines the one shared border switch, which starts out off.
 */
#include "model/bordure_de_la_grille.h"

bool bordure_alternative_de_la_grille = false;
