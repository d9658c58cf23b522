#pragma once
// What the window framework asks of the drawing window base: marking the
// drawing of the main drawing window as modified (`TDisque_window_base.
// Set_dirty` on the global drawing window), after a gradient stop of the
// current attributes is created or recoloured.

// Whether the main drawing was marked modified since the drawing window
// last cleared it; the drawing window reads and clears it.
extern bool dessin_principal_modifie;

// Marks the main drawing as modified; nothing without a drawing window.
void Disque_window_Set_dirty();
