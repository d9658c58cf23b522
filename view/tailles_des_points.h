#pragma once
// The control points' sizes in pixels, one command each from 10278 on (the
// menu "Dimensions des points de positions"): the chosen size is stored as
// the preference "Taille point de contrôle".

#include <cstdint>  // int32_t

inline constexpr std::int32_t kPremiereTailleDePointDeControle = 10278;
inline constexpr std::int32_t kTaillesDesPointsDeControle[17] = {6,  8,  10, 12,  14,  16,  18,  20, 24,
                                                                 32, 40, 60, 80, 100, 120, 140, 160};
