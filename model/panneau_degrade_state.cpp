/*
 * Picks the end colour by priority; a separate flag marks a choice, so chosen black (0) still
 * counts.
 */
#include "model/panneau_degrade_state.h"

bool couleur_fin_degrade_choisie = false;
std::uint32_t couleur_fin_degrade_choix = 0;
std::int32_t interrupteur_fin_degrade = 0;

std::uint32_t couleur_fin_degrade() {
  if (couleur_fin_degrade_choisie) return couleur_fin_degrade_choix;
  return interrupteur_fin_degrade == 1 ? 0x000000 : 0xFFFFFF;
}
