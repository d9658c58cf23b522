/*
 * Holds the shared graduation colours, both black until something assigns them.
 */
#include "model/graduations_state.h"

T_couleurs_de_graduation couleurs_de_graduation;
