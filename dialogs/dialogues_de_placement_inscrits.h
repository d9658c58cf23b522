#pragma once
// The placement dialogs entered into the drawing window at start-up: each
// one's toggle command (a row of the installed commands, view/
// commandes_installees.h, help page 1121 in help mode), its open state,
// its reopening at start when its "Attributs" key reads 1, and, for those
// that follow the selection, their reload (view/dialogues_d_attributs.h).

void Inscrire_les_dialogues_de_placement();
