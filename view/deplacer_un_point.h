#pragma once
// The point-moving dialog of the node menu's "Déplacer ce point de chemin"
// (command 9911), as the dialogs install it at start-up
// (dialogs/agrandir_deplacer.cpp): it runs modally over the drawing window
// and answers true after OK, leaving its values (an offset or a position,
// tenths of a millimetre) in `rec_deplacer_un_point`
// (foundation/unit_initialisation.h). Nil: no dialog, the command moves
// nothing.

class TDisque_window;

extern bool (*demander_le_deplacement_d_un_point)(TDisque_window& fenetre);
