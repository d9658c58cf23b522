#pragma once
// Internals shared by the geometry sources of o_tabpt: walking the rings.

#include <algorithm>  // clamp
#include <cstdint>    // int32_t

#include "model/o_tabpt.h"

namespace o_tabpt_geometrie {

// One ring: `count` points from `debut` (0-based) in the point table.
struct Anneau {
  std::int32_t debut;
  std::int32_t count;
};

// Calls f(Anneau) for every ring: the counts of tabw in order when the
// array has at least `min_rings` rings (and a count table), the whole array
// as one ring otherwise. The counts are trusted only as far as the point
// table reaches, so damaged counts never read past it.
template <class F>
void pour_chaque_anneau(const o_tabpt& t, std::int32_t min_rings, F&& f) {
  const std::int32_t n = t.tab ? t.Npt : 0;
  if (n <= 0) return;
  if (t.nw >= min_rings && t.tabw) {
    std::int32_t debut = 0;
    for (std::int32_t k = 0; k < t.nw && debut < n; ++k) {
      const std::int32_t c = std::clamp(t.tabw[k], 0, n - debut);
      f(Anneau{debut, c});
      debut += c;
    }
  } else {
    f(Anneau{0, n});
  }
}

}  // namespace o_tabpt_geometrie
