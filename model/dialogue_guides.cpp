/*
 * Holds the starting value of the shared angular-guide colour.
 */
#include "model/dialogue_guides.h"

// Red is the low byte.
std::uint32_t couleur_guide_angulaire = 0x0000FF;
