#pragma once
// The drawing window's switch "draw the cursor when repainting", for the
// image effects whose waiters repaint the window while bands run.

// The switch of the drawing window; nil while there is no drawing window.
bool* curseur_au_dessin();
// The drawing window installs the query when it is created; unset, there is
// no drawing window.
extern bool* (*curseur_au_dessin_installe)();
