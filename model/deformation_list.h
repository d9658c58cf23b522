#pragma once
// `metadeform`: the owning list of a shape's deformations, in the order
// they are applied to its flattened geometry. It applies them, paints and
// hit-tests their handles, follows the shape's resizes and rotations, finds
// particular kinds, lists them in the property tree and blends two lists
// for shape interpolation. Empty slots are skipped by every operation.

#include <cstdint>  // int32_t

#include "model/deformations.h"  // Tdeform, node_tree_objet, tsur, enum_outils
#include "model/u_object.h"      // metalist

class o_listtabpt;

class metadeform : public metalist {
 public:
  metadeform() = default;

  // The member at index as a deformation; nullptr outside the range.
  Tdeform* at_deform(std::int32_t index) const;

  // Applies every deformation in order to all point arrays; a and b are
  // passed through (the full dial's counters).
  void calcul(o_listtabpt* arrays, std::int32_t& a, std::int32_t& b);
  // The handles with the stock black pen and the null brush; the dc's pen
  // and brush are put back afterwards.
  void paint_selection(HDC dc, enum_outils tool);
  // The first answer other than TSur_rien, in list order.
  tsur sur_selection(const TPoint& p, enum_outils tool);
  // The first deformation whose handle is under p; nullptr when none.
  Tdeform* sur_quel_def(const TPoint& p, enum_outils tool);
  void resize(const tresize* r);
  void set_rect_rotation(const TRect* r);
  // The first member that is a Sinusoide or derives from it.
  Tdeform* Cherche_sinusoide();
  bool deformation_sinusoide() { return Cherche_sinusoide() != nullptr; }
  // The first member whose class is exactly `rotation`.
  Tdeform* Trouve_une_rotation();
  // "Déformation" as the first child of parent, then every deformation's
  // entries under it (each added first, so the last shows on top).
  void Tree_enum(node_tree_objet* tree, node_tree::entry parent);
  using node::Tree_enum;
  // For every index that this list, m1 and m2 all hold: m2's member takes
  // the blend (IN_Between, pos of total) of this list's and m1's points,
  // and, when all three are spheres, values; when all three are sinusoids,
  // scroll positions. Other fields of m2's members are left alone.
  void In_between(metadeform* m1, metadeform* m2, double pos, double total);

  node* Clone() override;  // a metadeform of the members' clones
};
