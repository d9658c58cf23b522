/*
 * Defines the shared dialog pointer, nil until a dialog sets it.
 */
#include "model/plume_de_lune_state.h"

TWinbase* Plume_de_lune_a_l_autre_Dialog = nullptr;
