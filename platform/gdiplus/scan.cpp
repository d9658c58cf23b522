// Scan conversion of device figures to pixel sets (regions, clips, FillRegion):
// a pixel belongs when its centre lies inside, centres on a left or top edge
// counting as inside, so shapes that tile the plane share no pixel.

#include <algorithm>  // sort, max, min
#include <cmath>      // ceil, floor

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus::detail {

namespace {

struct Edge {
  double x0, y0, x1, y1;  // y0 < y1
  int dir;                // +1 downwards in the figure's order, -1 upwards
};

struct Crossing {
  double x;
  int dir;
};

}  // namespace

platform::RegionData scan_figures(const Figures& device, bool winding, const RECT& limit) {
  std::vector<Edge> edges;
  double top = 1e300, bottom = -1e300;
  for (const Figure& f : device) {
    const std::size_t n = f.pts.size();
    if (n < 2) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const Pt a = f.pts[i], b = f.pts[(i + 1) % n];
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      if (a.y == b.y) continue;
      if (a.y < b.y)
        edges.push_back(Edge{a.x, a.y, b.x, b.y, 1});
      else
        edges.push_back(Edge{b.x, b.y, a.x, a.y, -1});
      top = std::min(top, std::min(a.y, b.y));
      bottom = std::max(bottom, std::max(a.y, b.y));
    }
  }
  if (edges.empty()) return {};
  // Rows whose centre y + 0.5 lies in [top, bottom).
  const long first = std::max<long>(limit.top, long(std::ceil(top - 0.5)));
  const long last = std::min<long>(limit.bottom, long(std::ceil(bottom - 0.5)));
  if (first >= last) return {};
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

  std::vector<std::vector<int>> rows(std::size_t(last - first));
  std::vector<const Edge*> active;
  std::vector<Crossing> xs;
  std::size_t next = 0;
  for (long y = first; y < last; ++y) {
    const double yc = double(y) + 0.5;
    while (next < edges.size() && edges[next].y0 <= yc) active.push_back(&edges[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= yc; }),
                 active.end());
    xs.clear();
    for (const Edge* e : active) {
      if (e->y0 > yc) continue;
      const double t = (yc - e->y0) / (e->y1 - e->y0);
      xs.push_back(Crossing{e->x0 + t * (e->x1 - e->x0), e->dir});
    }
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    std::vector<int>& row = rows[std::size_t(y - first)];
    int wind = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      wind += winding ? xs[i].dir : 1;
      const bool inside = winding ? wind != 0 : (wind & 1) != 0;
      if (!inside) continue;
      // Pixels whose centre x + 0.5 lies in [xs[i], xs[i + 1]).
      const double a = std::ceil(xs[i].x - 0.5), b = std::ceil(xs[i + 1].x - 0.5);
      const long x0 = std::max<long>(limit.left, long(std::max(a, -1e9)));
      const long x1 = std::min<long>(limit.right, long(std::min(b, 1e9)));
      if (x0 < x1) {
        row.push_back(int(x0));
        row.push_back(int(x1));
      }
    }
  }
  return platform::RegionData::from_rows(int(first), rows);
}

}  // namespace Gdiplus::detail
