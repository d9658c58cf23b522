#pragma once
// What the collection's command units share: the wait cursor for a scope,
// shape names cut to the name field, rounding as the commands round, the
// offset of a direction and new path shapes.

#include <cmath>    // cos, sin
#include <cstdint>  // int32_t
#include <memory>   // make_unique
#include <string>

#include "foundation/pascal_math.h"  // pas_round
#include "model/tforme_dessin.h"
#include "platform/base/types.h"     // HCURSOR, TPoint

#include <typeinfo>

class TForme;
class tforme_color;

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

// Exactly of class T (not derived).
template <class T>
bool est(const node* n) {
  return n != nullptr && typeid(*n) == typeid(T);
}
inline bool exactement_un_chemin(const node* n) { return est<Tforme_dessin>(n); }

// The node i of a path (relative to its origin); (0, 0) when missing.
inline TPoint point_du_noeud(const Tforme_dessin* p, std::int32_t i) {
  const TestNode* n = p->elements->noeud(i);
  return n != nullptr ? TPoint{n->x, n->y} : TPoint{0, 0};
}

// The node list rewritten by `remplacer` (nil: the node is cloned); the new
// list replaces the old one when a node was replaced (or `toujours`).
template <class Remplacer>
void reecrire_les_noeuds(Tforme_dessin* p, Remplacer remplacer, bool toujours = false) {
  if (p == nullptr || p->elements->count() == 0) return;
  auto nouvelle = std::make_unique<elementlist>();
  bool change = false;
  for (std::int32_t i = 0; i < p->elements->count(); ++i) {
    node* n = p->elements->at(i);
    if (n == nullptr) continue;
    node* r = remplacer(n);
    if (r != nullptr) {
      change = true;
      nouvelle->insert(r);
    } else {
      nouvelle->insert(n->Clone());
    }
  }
  if (!change && !toujours) return;
  p->elements = std::move(nouvelle);
  p->calcul();
}
}  // namespace commandes
