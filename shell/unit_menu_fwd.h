#pragma once
// unit_menu as the drawing window reaches it: the recent-files list of the
// File menu and the file-size notice's end. The rest is in shell/unit_menu.h.

#include <string>

// Adds the path to the recent-files list (section "xfile"); true when it
// was added (see shell/unit_menu.h).
bool Ajouter_ce_fichier_aux_xfiles(const std::string& chemin);
// Clears the file-size notice (the drawing window's timer 7).
void Effacer_la_taille_du_fichier();
