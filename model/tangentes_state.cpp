/*
 * Holds the single shared copy of the flag, off at start.
 */
#include "model/tangentes_state.h"

bool tangentes_avec_les_points_de_controle = false;
