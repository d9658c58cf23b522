#include "foundation/marqueurs.h"

std::int32_t demi_taille_point_controle = 5;
std::int32_t demi_taille_marqueur = 8;
std::int32_t taille_coin_selection = 4;
std::uint8_t marqueurs_ronds = 0;
std::int32_t style_point_seul = 0;
