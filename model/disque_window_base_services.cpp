/*
 * Defines the shared window handle and tool state, and answers whether that window shows.
 */
#include "model/disque_window_base_services.h"

#include "platform/win/win.h"  // IsWindowVisible

HWND window_bitmap_hwnd = nullptr;
Etat_outil_actif outil_actif_du_dessin;

bool Fenetre_bitmap_visible() { return window_bitmap_hwnd != nullptr && IsWindowVisible(window_bitmap_hwnd) != 0; }
