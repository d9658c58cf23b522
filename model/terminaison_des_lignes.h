#pragma once
// The line-end style the palettes choose for new lines: 0 square, 1
// rounded, 2 triangle. The large palette posts it to the drawing window
// (message 2030) when it changes.

#include <cstdint>  // int32_t

extern std::int32_t style_de_terminaison_des_lignes;
