/*
 * Holds the ribbon box pointer, nil until the program sets it.
 */
#include "view/ruban_state.h"

TWin_ruban_boite* Win_ruban = nullptr;
