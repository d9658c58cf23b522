#pragma once
// What the release of the selection tool asks of two windows built in
// higher folders: the cupboard (the drawer file under the pointer) and the
// movement dialog (a move along a line or an arc in steps). Each window
// installs its service when it exists; while a service is nil the release
// does nothing for it.

#include <string>

#include "platform/base/types.h"  // HWND, TPoint

class TCalque;

// The file of the cupboard drawer under the pointer in the cupboard window
// `armoire`; empty when no drawer is under it.
extern std::string (*Tiroir_sous_le_pointeur)(HWND armoire);

// Opens the movement dialog over `fenetre` with the drag's end and start;
// on OK moves the selection of `calque` from `depart` as the dialog was set.
extern void (*Deplacement_anime)(HWND fenetre, TPoint fin, TPoint debut, TPoint depart, TCalque* calque);
