#pragma once
// The inspection windows as the drawing window reaches them: the guide
// list (281), the page frames (9544) and the statistics (9613) enter their
// commands, the guide list its reopening at start, and both lists their
// refresh after a drawing is read; the dimension dialog its right click
// over a dimension.

void Inscrire_les_dialogues_d_inspection();
