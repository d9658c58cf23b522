#pragma once
// The global references of the attribute dialogs, for the units that only
// test whether a dialog is open. The classes are in dialogs/attribute_dialogs.h.

class TPlume_de_lune_a_l_autre_Dialog;
class Tdial_edit_forme;

// The open pen-to-pen dialog; nil while it is closed.
extern TPlume_de_lune_a_l_autre_Dialog* Plume_de_lune_a_l_autre_Dialog;
// The open shape-edit dialog; nil while it is closed.
extern Tdial_edit_forme* dial_edit_forme;
