#pragma once
// The list of point arrays of a shape: it owns its members (point arrays,
// coloured point arrays, dimension texts), which all answer the point-array
// interface of `o_tab_generique`, and passes each operation on to them in
// order. This first part holds creation and deformation; the renderers,
// hit tests and writers of the list join it with those of the arrays.

#include <cstdint>  // int32_t, uint16_t, uint32_t

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/u_object.h"             // metalist

class o_tab_generique;
class Tdeform;

class o_listtabpt : public metalist {
 public:
  o_listtabpt() = default;

  // The member at index as a point array; nullptr outside the range.
  o_tab_generique* at_tab(std::int32_t index) const;

  // Appends an o_tabpt made from the tables (Create_tab); nothing when n is
  // 0 or there are no points.
  void ajoute(std::uint16_t n, std::uint16_t m, const T2DPOINT* points, const std::int32_t* counts);
  // The same with an o_tabpt_coter of `colour`, put first when `first`.
  void ajoute_like_cota(std::uint16_t n, std::uint16_t m, const T2DPOINT* points, const std::int32_t* counts,
                        std::uint32_t colour, bool first);

  // Every member's deforme (d, a, b), in order.
  void deforme(Tdeform* d, std::int32_t& a, std::int32_t& b);

  node* Clone() override;  // an o_listtabpt of the members' clones
};
