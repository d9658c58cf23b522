#pragma once
// The drawing window as the window framework reaches it: a window object
// among the singletons that FindWindow tests first and that error messages
// fall back on, and marking the main drawing modified (`TDisque_window_base.
// Set_dirty` on the global drawing window) after a gradient stop of the
// current attributes is created or recoloured. The drawing window installs
// the query when it is created; unset, there is no drawing window.

#include "framework/wbase_fwd.h"  // TWinbase

// The drawing window's window object; nil while there is none (or before the
// drawing window installed fenetre_de_dessin_installee).
TWinbase* Disque_window_winbase();
extern TWinbase* (*fenetre_de_dessin_installee)();

// Whether the main drawing was marked modified since the drawing window
// last cleared it; the drawing window reads and clears it.
extern bool dessin_principal_modifie;

// Marks the main drawing as modified; nothing without a drawing window.
void Disque_window_Set_dirty();
