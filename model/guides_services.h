#pragma once
// The drawing window's guides as the shapes reach them: a shape that puts
// guides through its points adds them here. The shell's start-up installs
// the drawing window's guide adder and its repaint
// (view/guides_du_dessin.h); unset, or without a window, nothing is added or
// repainted.

#include <cstdint>  // int32_t
#include <functional>

// Adds a guide at `position` (x of a vertical guide, y of a horizontal one).
void ajouter_un_guide(bool vertical, std::int32_t position);
// Invalidates and updates the main window.
void rafraichir_la_fenetre_principale();

extern std::function<void(bool vertical, std::int32_t position)> ajouteur_de_guide;
extern std::function<void()> rafraichisseur_principal;
