/*
 * Defines the flag, lowered at start-up, that its header declares.
 */
#include "model/courbe_de_tons_state.h"

bool peinture_courbe_de_tons = false;
