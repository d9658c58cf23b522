/*
 * Defines the undo-step decoder hook, null until a reader installs one.
 */
#include "model/decodage_bio.h"

Tdecodage_bio_memoire decodage_bio_memoire = nullptr;
