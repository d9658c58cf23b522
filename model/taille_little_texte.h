#pragma once
// The size of a label placed by hand: the little-text placement dialog's
// first height and the text tool's double click. The stroke font draws it
// ten times as high, in twips.

#include <cstdint>  // int32_t

inline constexpr std::int32_t taille_little_texte_par_defaut = 12;
