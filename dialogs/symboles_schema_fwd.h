#pragma once
// The finishing step that the schematic symbol builders and the
// collection's connector drawing share, for the document below the
// dialogs: a new path takes its place in the collection.

#include "platform/base/types.h"  // HWND

class Tcol_dessin;
class Tforme_dessin;

// The placement option "use the effects" (off at start): off, a finished
// path has every effect switched off.
extern bool utiliser_les_effets_des_symboles;

// Recomputes the path, appends it to the collection (which owns it from
// then on), makes the frame the path's and selects it alone; the window
// (may be 0) is told the selection changed (WM_USER+58) and repainted.
void termine_insert_element_organigramme(HWND fenetre, Tcol_dessin* collection, Tforme_dessin* chemin);
