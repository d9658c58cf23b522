#include "view/console_fwd.h"

node_tree_objet* console_TreeView1 = nullptr;
