/*
 * Holds the hook's one definition, null until something assigns it.
 */
#include "foundation/boite_de_message.h"

Tboite_de_message boite_de_message = nullptr;
