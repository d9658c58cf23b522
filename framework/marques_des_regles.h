#pragma once
// The two marker points of the rulers: the start and the end of the extent
// a tool is drawing, in twips. The rulers (shell) paint them; the tools
// (view) move them while a rubber band is dragged.

#include "platform/base/types.h"  // TPoint

// Both equal: no marker is painted.
extern TPoint point_marque_debut;
extern TPoint point_marque_fin;

// Moves the markers; the rulers are repainted when either point changed.
void Marquer_les_regles(TPoint debut, TPoint fin);
