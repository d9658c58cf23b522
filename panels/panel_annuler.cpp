/*
 * Gives the undo recording switch its single definition and storage.
 */
#include "panels/panel_annuler.h"

bool twpanel_annuler_state_enregistrer = true;
