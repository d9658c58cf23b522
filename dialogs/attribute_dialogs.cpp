// The global references of the attribute dialogs the framework reaches.

#include "dialogs/attribute_dialogs.h"

TPlume_de_lune_a_l_autre_Dialog* Plume_de_lune_a_l_autre_Dialog = nullptr;
Tdial_edit_forme* dial_edit_forme = nullptr;
