/*
 * Holds the arrow tool's shared flags and answers false while no query is installed.
 */
#include "model/outil_fleche_peinture.h"

bool outil_fleche_glisse_une_texture = false;
bool outil_fleche_en_deplacement = false;

bool (*small_alias_en_mode_alias_installe)() = nullptr;

bool small_alias_en_mode_alias() {
  return small_alias_en_mode_alias_installe != nullptr && small_alias_en_mode_alias_installe();
}
