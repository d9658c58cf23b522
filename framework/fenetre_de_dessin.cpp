/*
 * Keeps the installed query and the modified flag; marking runs the query first, so nothing is
 * flagged without a drawing window.
 */
#include "framework/fenetre_de_dessin.h"

TWinbase* (*fenetre_de_dessin_installee)() = nullptr;

TWinbase* Disque_window_winbase() { return fenetre_de_dessin_installee != nullptr ? fenetre_de_dessin_installee() : nullptr; }

bool dessin_principal_modifie = false;

void Disque_window_Set_dirty() {
  if (Disque_window_winbase() != nullptr) dessin_principal_modifie = true;
}
