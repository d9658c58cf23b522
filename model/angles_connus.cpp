/*
 * Holds the one shared index that selects the current known angle.
 */
#include "model/angles_connus.h"

std::int32_t indice_de_l_angle_connu = 0;
