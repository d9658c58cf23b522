#pragma once
// Installs the document auxiliary windows of this folder into the drawing
// window's commands (view/fenetres_auxiliaires.h) and the laser palette
// into the compact palette (view/dialogues_palette_fwd.h).

void installer_les_fenetres_auxiliaires();

class TWinbase;
// After a change of the drawing's selection: the fill-in dialog takes the
// values of the element selected last, the properties window and the
// variables table are repainted, the property console refilled.
void Suivre_la_selection(TWinbase* fenetre_de_dessin);
