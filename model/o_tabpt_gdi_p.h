#pragma once
// Helpers shared by the GDI renderer, the stroke effects, the border
// outline and the relief of point arrays (o_tabpt_gdi*.cpp only).

#include <algorithm>  // clamp
#include <cmath>      // cos, sin
#include <cstdint>    // int32_t
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // rnd, pas_round
#include "model/o_tabpt.h"
#include "platform/gdi/gdi.h"

namespace tabpt_gdi {



// Calls f(first, count) for each ring (0-based index of its first point),
// trusting the counts only as far as the point table reaches; an array of
// at most one ring is one piece of all its points.
template <class F>
void pour_chaque_anneau(const o_tabpt& t, F&& f) {
  const std::int32_t n = t.Npt_16();
  if (n <= 0) return;
  if (t.nw <= 1 || !t.tabw) {
    f(0, n);
    return;
  }
  std::int32_t debut = 0;
  const std::int32_t anneaux = std::min(t.nw, kMax_points_tabpt);
  for (std::int32_t k = 0; k < anneaux && debut < n; ++k) {
    const std::int32_t c = std::clamp(t.tabw[k], 0, n - debut);
    f(debut, c);
    debut += c;
  }
}

// The rings' counts as PolyPolygon wants them (clamped like above).
inline std::vector<INT> comptes_des_anneaux(const o_tabpt& t) {
  std::vector<INT> c;
  pour_chaque_anneau(t, [&](std::int32_t, std::int32_t n) {
    if (n > 0) c.push_back(n);
  });
  return c;
}

inline std::vector<POINT> points_gdi(const T2DPOINT* p, std::int32_t n) {
  std::vector<POINT> out(static_cast<std::size_t>(std::max(n, 0)));
  for (std::int32_t i = 0; i < n; ++i) out[std::size_t(i)] = POINT{p[i].x, p[i].y};
  return out;
}

// A GDI object selected for the life of the guard; the previous one comes
// back and the object is deleted at the end (stock objects are not).
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ obj, bool owned) : dc_(dc), obj_(obj), owned_(owned) {
    if (obj_) old_ = SelectObject(dc_, obj_);
  }
  ~Selection() {
    if (obj_ && old_) SelectObject(dc_, old_);
    if (owned_ && obj_) DeleteObject(obj_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ obj_;
  HGDIOBJ old_ = nullptr;
  bool owned_;
};

}  // namespace tabpt_gdi
