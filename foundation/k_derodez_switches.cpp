/*
 * Defines the three shared switches with their start values; no logic.
 */
#include "foundation/k_derodez_switches.h"

bool k_derodez_bitmaps_rendus = true;
bool k_derodez_calques_forces = false;
bool k_derodez_regles_au_repos = true;
