#pragma once
// Helpers shared by the export writers of point arrays (o_tabpt_export*).

#include <cstdint>  // int32_t
#include <memory>

#include "model/u_relief.h"  // t_col_4coins
#include "model/o_tabpt.h"

namespace o_tabpt_export {

// The rings of an array as [first, first + count) ranges of `tab`, the
// counts of `tabw` trusted but clamped to the points there are, so a
// damaged count never reads past the table.
template <class F>
void pour_chaque_anneau(const o_tabpt& t, F f) {
  if (!t.tab || t.Npt <= 0) return;
  if (t.nw <= 1 || !t.tabw) {
    f(0, t.Npt);
    return;
  }
  std::int32_t first = 0;
  for (std::int32_t k = 0; k < t.nw && first < t.Npt; ++k) {
    std::int32_t count = t.tabw[k];
    if (count < 0) count = 0;
    if (count > t.Npt - first) count = t.Npt - first;
    f(first, count);
    first += count;
  }
}

// Every segment (i, i + 1) of the array: inside each ring when by_ring and
// nw >= 2, along the whole array otherwise.
template <class F>
void pour_chaque_segment(const o_tabpt& t, bool by_ring, F f) {
  if (!t.tab || t.Npt < 2) return;
  if (by_ring && t.nw >= 2) {
    pour_chaque_anneau(t, [&](std::int32_t first, std::int32_t count) {
      for (std::int32_t i = first; i + 1 < first + count; ++i) f(t.tab[i], t.tab[i + 1]);
    });
  } else {
    for (std::int32_t i = 0; i + 1 < t.Npt; ++i) f(t.tab[i], t.tab[i + 1]);
  }
}

// The relief facets of the array for a relief record: centre of the
// array, vanishing point past its top-left corner in the relief's
// direction, every segment of every ring added (reversed when asked, as
// the DXF writer does).
std::unique_ptr<t_col_4coins> facettes_du_relief(o_tabpt& t, const Trec_Relief& relief, bool reversed);

// A text's bytes written as they are.
void ecrire(TStream* f, const std::string& text);

}  // namespace o_tabpt_export
