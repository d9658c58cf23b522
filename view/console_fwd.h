#pragma once
// The property console form (`TForm_console`) as the view sees it: its
// tree view, where the XML import lists the tree it drew, and its display
// read-outs. The form installs both while it exists; while no console is
// open the XML import lists nothing and the paints report nowhere.

#include <cstdint>  // int32_t

class node_tree_objet;

extern node_tree_objet* console_TreeView1;

// The time of the drawing window's last paint (ms) and the drawing's
// element count, shown by the console while it is visible; nil while no
// console exists.
extern void (*console_temps_d_affichage)(std::int32_t ms, std::int32_t nombre);

// Shows (true) or hides (false) the console's zoom and preference buttons:
// hidden while the drawing window reads a file. Set by the property console
// while it exists; nil: there are no buttons to show or hide.
extern void (*console_boutons)(bool montrer);

