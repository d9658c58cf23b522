#pragma once
// The construction aids as the drawing window reaches them: the circle
// division (809), the block arrow (813), the tiling (516), the offset
// outline (9365) and the other aid dialogs enter their commands, their
// drawing-window entries and their reopening at start here.

void Inscrire_les_aides_a_la_construction();
