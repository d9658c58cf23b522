#pragma once
// The property console form (`TForm_console`) as the view sees it: its
// tree view, where the XML import lists the tree it drew and which the
// history panel's sum sign copies to the clipboard, and its display
// read-outs. The form installs both while it exists; while no console is
// open the XML import lists nothing and the paints report nowhere.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HWND

class Tarbre_memoire;
class tcol_plan;

extern Tarbre_memoire* console_TreeView1;

// The time of the drawing window's last paint (ms) and the drawing's
// element count, shown by the console while it is visible; nil while no
// console exists.
extern void (*console_temps_d_affichage)(std::int32_t ms, std::int32_t nombre);

// Shows (true) or hides (false) the console's zoom and preference buttons:
// hidden while the drawing window reads a file. Set by the property console
// while it exists; nil: there are no buttons to show or hide.
extern void (*console_boutons)(bool montrer);

// Lists the drawing shown by the window `fenetre` in the console's tree;
// the console does nothing while it is hidden. Set by the property console
// while it exists; nil: there is no tree to fill.
extern void (*console_remplir_l_arbre)(HWND fenetre, tcol_plan* dessin);

