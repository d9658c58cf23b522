#pragma once
// The drawing window's render state that the shapes read while they paint:
// the render origin of the GDI+ path and the two flags of a GDI print. The
// drawing window sets them; until it paints, the origin is (0, 0) and no
// print runs.

#include "platform/base/types.h"  // TPoint

// Device pixels: the GDI+ path puts the viewport origin at minus this point.
// The bands of the GDI+ renderer read it, the thread that starts them set it.
extern TPoint origine_du_rendu_ecran;
// Both set while the print command prints the document through plain GDI.
extern bool impression_en_cours;
extern bool impression_par_gdi;
