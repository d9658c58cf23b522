#pragma once
// Directions computed in pairs, for the loops that need both ways of many
// segments (the rest of the direction helpers are in utile.h).

#include <cstdint>

// angle_radian both ways, (x1, y1) to (x2, y2) and back, for one arc
// tangent; the same values as two calls.
void angle_radian_aller_retour(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double& aller,
                               double& retour);
