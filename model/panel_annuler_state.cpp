/*
 * Defines the shared recording switch, which starts on.
 */
#include "model/panel_annuler_state.h"

bool twpanel_annuler_state_enregistrer = true;
