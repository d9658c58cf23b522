/*
 * Defines the one shared ribbon pointer, null until something assigns it.
 */
#include "panels/ruban_fwd.h"

TWin_ruban_boite* Win_ruban = nullptr;
