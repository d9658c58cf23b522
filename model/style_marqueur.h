#pragma once
// A line-end marker: an arrow head, open arrow, square, disc or bar drawn
// at a point of a stroke and turned to its direction. An element's style
// record keeps a list of them beside its own marker fields.

#include <cstdint>  // int32_t, uint32_t

#include "foundation/geometry_types.h"  // Point2D
#include "model/u_object.h"             // node

namespace Gdiplus {
class Graphics;
}

class TStyle_marqueur : public node {
 public:
  TStyle_marqueur(std::int32_t counter_, std::uint32_t colour, std::int32_t length, std::int32_t triangle_mode,
                  std::int32_t kind);

  std::int32_t counter;
  std::uint32_t couleur_vecteur;        // Windows RGB
  std::int32_t longeur_vecteur;
  std::int32_t Case_fermer_le_triangle;
  std::int32_t switch_marqueur;         // the kind, see Rozo

  node* Clone() override;

  // Draws one marker of `kind` at `at` (view pixels), turned by `angle`
  // (radians, counter-clockwise on screen, y down). The size is 10 mm
  // (567 twips) divided by round(scale); pen_width is in twips as well.
  // Kinds: 0 triangle with a vertex at `at`, 1 stroke through it (never
  // filled), 2 arrow head (45 degrees a side), 3 narrow arrow head (30
  // degrees), 4 square, 5 disc, 6 bar across the direction; 7 and above
  // draw nothing. `fill` non-zero fills kinds 0, 2, 3, 4, 5 instead of
  // outlining them. The arguments, not the fields, say what is drawn.
  static void Rozo(Gdiplus::Graphics* graphics, Point2D at, std::int32_t kind, std::int32_t alpha,
                   std::int32_t pen_width, std::int32_t fill, double scale, double angle, std::uint32_t colour);
};
