/*
 * Keeps the marker settings the painters share and works out two pixel half-sizes from the
 * preference at each call.
 */
#include "foundation/marqueurs.h"

#include <algorithm>  // max

#include "foundation/trec_pref.h"

std::int32_t demi_taille_point_controle = 5;
std::int32_t demi_taille_marqueur = 8;
std::int32_t taille_coin_selection = 4;
std::uint8_t marqueurs_ronds = 0;
std::int32_t style_point_seul = 0;
bool croix_aux_bouts_ronds = false;

std::int32_t Demi_poignee_en_pixels() {
  // Preference 16 gives 80 / 16 = 5; preference 2 gives 0, raised to 1.
  return std::max<std::int32_t>(1, std::max<std::int32_t>(2, trec_pref.edit_taille_point_controle) * 5 / 16);
}

std::int32_t Demi_marqueur_en_pixels() {
  return std::max<std::int32_t>(1, std::max<std::int32_t>(2, trec_pref.edit_taille_point_controle) / 2);
}
