#pragma once
// The tone-curve view paints its curve paths with the path painters; while
// it does, this flag is raised and the GDI node numbers go below the node.

extern bool peinture_courbe_de_tons;
