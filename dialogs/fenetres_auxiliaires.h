#pragma once
// Installs the document auxiliary windows of this folder into the drawing
// window's commands (view/fenetres_auxiliaires.h) and the laser palette
// into the compact palette (view/dialogues_palette_fwd.h).

void installer_les_fenetres_auxiliaires();
