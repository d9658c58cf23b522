/*
 * Defines the full-screen hook; calling it while empty throws std::bad_function_call.
 */
#include "panels/ruban_services.h"

std::function<void()> plein_ecran_de_l_inventeur;
