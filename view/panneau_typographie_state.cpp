/*
 * Holds the single definition of the typeface name that its users share.
 */
#include "view/panneau_typographie_state.h"

std::string typographie_des_panneaux;
