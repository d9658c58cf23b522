#pragma once
// The end colour of the gradient panel, used when a two-colour gradient is
// applied to an element: the colour chosen in the panel when one was
// chosen, else black when the panel's switch is 1, else white.

#include <cstdint>  // int32_t, uint32_t

extern bool couleur_fin_degrade_choisie;       // a colour was chosen in the panel
extern std::uint32_t couleur_fin_degrade_choix;  // that colour
extern std::int32_t interrupteur_fin_degrade;    // the panel's switch; 1: black

std::uint32_t couleur_fin_degrade();
