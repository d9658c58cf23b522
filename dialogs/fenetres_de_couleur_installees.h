#pragma once
// The colour windows installed in the drawing window's hooks
// (view/fenetres_de_couleur.h: the palette dialog, the pickers of the
// colour palette window, and the windows that follow) and the light-colour
// window's opener (view/couleur_lumiere_fwd.h). installer_les_dialogues
// calls it.

void installer_les_fenetres_de_couleur();
