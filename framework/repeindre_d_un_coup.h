#pragma once
// The drawing window invalidated and repainted at once, in one pass: the
// progressive painting is off for that repaint (a live change made from a
// dialog would otherwise show in several passes) and back as it was after.

void Repeindre_le_dessin_d_un_coup();
