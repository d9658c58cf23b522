#pragma once
// Snapping of the tool owner's converted point. Guides move the mouse
// cursor onto the guide within reach and leave the event's point alone
// (the cursor move brings the next event there); magnetic page frames move
// the cursor and replace the point by the frame's corner or edge.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <vector>

#include "platform/base/types.h"  // TPoint, TRect
#include "model/trectangle.h"       // TVrai_rectangle
#include "model/twmsg.h"           // twmsg

class TDial_liste_guide;
struct Tcadres_de_page;

// The guide-list dialog while it is open, else nil.
extern TDial_liste_guide* dialogue_liste_des_guides;

// After guides were added, moved or removed: the open guide list shows them.
void La_liste_des_guides_suit();

// Guide snapping of ev.point (twips) when ev.Guide_actif: angle guides
// first; otherwise a horizontal guide sets the cursor's y, or failing it a
// vertical one its x.
void correction_guide(twmsg& ev);


// The frame cells of the page (width x height twips): the outer cells,
// column by column, then the inner cells (inside the gutter).
std::vector<TRect> Cellules_des_cadres(const Tcadres_de_page& c, std::int32_t largeur, std::int32_t hauteur);

// The attraction of the cursor c (screen pixels) by the cells within S
// (each cell's rect in screen pixels, its Vrai the same cell in twips)
// pixels: the four corner passes, then the edges within S div 2. On a hit,
// curseur and point get the snapped place; false and nothing changed
// otherwise.
bool Attirer_par_les_cadres(const std::vector<std::unique_ptr<TVrai_rectangle>>& cellules, TPoint c, std::int32_t S,
                            TPoint& curseur, TPoint& point);

// Magnetic-frame snapping of point (twips) on the event's window, when the
// drawing's frames are shown and magnetic.
void detecter_les_cadres_magnetiques(twmsg& ev, TPoint& point);
