/*
 * Holds the one definition of the display unit declared in the header.
 */
#include "foundation/k_derodez.h"

t_coordonne unite_affichage = TCorrd_Centimetre;
