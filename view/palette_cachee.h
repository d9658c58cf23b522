#pragma once
// The drawing window's tool palette kept out of the way while a dialog that
// shows the drawing is open, and given back when the dialog goes.

class TDisque_window_base;

// Hides the palette; true when it was visible (and so must come back).
bool Cacher_la_palette_d_outils(TDisque_window_base* fenetre);
// Shows the palette again without activating it, when `etait_visible`.
void Remontrer_la_palette_d_outils(TDisque_window_base* fenetre, bool etait_visible);
