#pragma once
// What the collection's command units share: the wait cursor for a scope,
// shape names cut to the name field, rounding as the commands round, the
// offset of a direction and new path shapes.

#include <cmath>    // cos, sin
#include <cstdint>  // int32_t
#include <string>

#include "foundation/pascal_math.h"  // pas_round
#include "platform/base/types.h"     // HCURSOR, TPoint

class TForme;
class tforme_color;
class Tforme_dessin;

namespace commandes {

// The wait cursor for the life of the object, the previous one put back.
class Sablier {
 public:
  Sablier();
  ~Sablier();
  Sablier(const Sablier&) = delete;
  Sablier& operator=(const Sablier&) = delete;

 private:
  HCURSOR ancien_;
};

// The element's name: at most 32 bytes, never cut inside a UTF-8 character.
void nommer(tforme_color* f, const std::string& nom);

// Nearest integer, halves to even.
inline std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// The offset of length r in direction a (radians, counter-clockwise on
// screen, y down the page), each coordinate rounded.
inline TPoint direction(double r, double a) { return TPoint{arrondi(std::cos(a) * r), -arrondi(std::sin(a) * r)}; }

// A new path shape at (x, y) with its point node at (0, 0) and one line
// node at (dx, dy), recalculated.
Tforme_dessin* segment(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy);

}  // namespace commandes
