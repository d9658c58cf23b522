/*
 * Gives the shared dark switch a second name, without a copy.
 */
#include "model/woutil_state.h"

#include "foundation/wmain_state.h"  // interface_sombre

bool& mode_fond_noir = interface_sombre;
bool cadre_fin_ecran_principal = false;
