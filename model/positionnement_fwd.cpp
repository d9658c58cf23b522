#include "model/positionnement_fwd.h"

#include "platform/system/clock.h"  // GetTickCount

std::function<void(const std::string&, std::uint32_t)> positionnement_affichage;

void positionnement_afficher_le_temps(std::uint32_t debut, const std::string& label) {
  if (positionnement_affichage) positionnement_affichage(label, GetTickCount() - debut);
}
