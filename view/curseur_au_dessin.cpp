/*
 * Gives the live flag's address, or null while Disque_window is null.
 */
#include "view/curseur_au_dessin.h"

#include "view/disque_window.h"

bool* curseur_au_dessin() { return Disque_window ? &Disque_window->Bool_show_cursor_when_redraw : nullptr; }
