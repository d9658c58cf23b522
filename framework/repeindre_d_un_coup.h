#pragma once
// The drawing window invalidated and repainted at once, in one pass: the
// progressive painting is off for that repaint (a live change made from a
// dialog would otherwise show in several passes) and back as it was after.

#include "platform/base/types.h"  // HWND

void Repeindre_le_dessin_d_un_coup();

// The same for one window (a generator's owner, a picture's drawing
// window): invalidated and updated with the progressive painting off.
void Repeindre_d_un_coup(HWND fenetre);
