#pragma once
// The property console form (`TForm_console`) as the readers see it: its
// tree view, where the XML import lists the tree it drew. The form installs
// its tree view here while it is open; while no console is open the XML
// import lists nothing.

class node_tree_objet;

extern node_tree_objet* console_TreeView1;
