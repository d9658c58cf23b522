#pragma once
// What the object model needs of the guides dialog.

#include <cstdint>  // uint32_t

// The current angular-guide colour (Windows RGB); red until the dialog
// changes it. New angular guides take it.
extern std::uint32_t couleur_guide_angulaire;
