#pragma once
// The control-point summary of a drawing, as the console's tree and the
// layer views show it.

#include <cstdint>
#include <string>

class tcol_plan;

// Nodes of every path element of every layer (connection nodes aside), and
// in `visibles` those of the layers shown; 0 and 0 when a layer cannot be
// walked.
std::int32_t compte_le_nombre_de_point(tcol_plan& plan, std::int32_t& visibles);

// "Nombre de point de contrôle rencontré = 1", "Nombre de points de
// contrôles rencontrés = 1 234 visibles = 1 000": "s" after each word from
// two points on, numbers grouped by three with a blank, the visible part
// only when some points are hidden.
std::string donne_compte_le_nombre_de_point(tcol_plan& plan);
