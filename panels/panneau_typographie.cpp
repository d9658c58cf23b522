/*
 * Defines one shared string, empty until some code assigns to it.
 */
#include "panels/panneau_typographie.h"

std::string typographie_des_panneaux;
