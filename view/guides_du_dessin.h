#pragma once
// The drawing window's part of the shapes' guides (model/guides_services.h):
// a shape that puts guides through its points adds them to the current
// drawing window's guide lists, and the window is repainted at once.

// Installs the guide adder and the repaint; called by the shell's start-up.
// With no drawing window open they add and repaint nothing.
void installer_les_guides_du_dessin();
