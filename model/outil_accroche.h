#pragma once
// The state of the tool owner that the path alignment marks read while the
// mouse moves (elementlist::Cherche_correspondance). Their snap step is the
// current known angle (model/angles_connus.h).

// On from the drawing window's left-button press to its release.
extern bool bouton_gauche_enfonce;
