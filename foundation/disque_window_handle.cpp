/*
 * Calls the installed query afresh each time, keeping no handle itself.
 */
#include "foundation/disque_window_handle.h"

HWND (*poignee_de_la_fenetre_de_dessin)() = nullptr;

HWND Disque_window_handle() { return poignee_de_la_fenetre_de_dessin != nullptr ? poignee_de_la_fenetre_de_dessin() : nullptr; }
