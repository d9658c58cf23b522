/*
 * Defines the console's hooks, nil at start: test before each use.
 */
#include "view/console_fwd.h"

Tarbre_memoire* console_TreeView1 = nullptr;
void (*console_temps_d_affichage)(std::int32_t, std::int32_t) = nullptr;
void (*console_boutons)(bool) = nullptr;
void (*console_remplir_l_arbre)(HWND, tcol_plan*) = nullptr;
