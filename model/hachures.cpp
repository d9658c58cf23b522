/*
 * Starts the hatching hook on the real engine, so callers need no set-up.
 */
#include "model/hachures.h"

#include "model/u_hachure.h"  // Appliquer_les_hachures

Tmoteur_de_hachures moteur_de_hachures = Appliquer_les_hachures;
