/*
 * Defines the flag the other files share, off at start-up.
 */
#include "framework/console_neutre.h"

bool console_neutre = false;
