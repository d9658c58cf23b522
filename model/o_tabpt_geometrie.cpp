// Hit tests of point arrays: the body or line of a shape under a click, the
// hollow test, nearness to a segment's line, the nearest segment within a
// tolerance, the GDI region and the convexity test.

#include <algorithm>  // min, max, clamp
#include <cmath>      // fabs
#include <cstdint>
#include <vector>

#include "foundation/g_base.h"       // PolyLoc
#include "foundation/my_math.h"      // DistDroite, projette_droite
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // SegmentLoc, single_distance
#include "model/o_tabpt.h"
#include "model/o_tabpt_geometrie_p.h"
#include "model/tforme_color.h"  // Max_epaisseur, remplissage
#include "platform/gdi/gdi.h"    // regions

using o_tabpt_geometrie::Anneau;
using o_tabpt_geometrie::pour_chaque_anneau;

namespace {

// The polygon test takes a 16-bit count.
bool dans_anneau(const T2DPOINT* pts, std::int32_t n, const TPoint& p) {
  if (n <= 0) return false;
  return PolyLoc(pts, std::uint16_t(std::min<std::int32_t>(n, kMax_points_tabpt)), p);
}

}  // namespace

bool o_tabpt::sur(const TPoint& p, tforme_color* style) {
  if (Npt < 2 || !tab) return false;
  if (nw == 0) {
    // A stroke is hit within half its widest width; Max_epaisseur is never
    // below 220, which is also what an element without style gets.
    const std::int32_t tol = (style ? style->Max_epaisseur() : 220) / 2;
    const T2DPOINT q{p.x, p.y};
    for (std::int32_t k = 0; k + 1 < Npt; ++k)
      if (SegmentLoc(tab[k], tab[k + 1], q, tol)) return true;
    return false;
  }
  // Even-odd over the rings: a ring inside another is a hole.
  std::int32_t dedans = 0;
  pour_chaque_anneau(*this, 1, [&](Anneau a) {
    if (dans_anneau(tab + a.debut, a.count, p)) ++dedans;
  });
  return (dedans % 2) == 1;
}

bool o_tabpt::sur_evider(const TPoint& p) {
  if (Npt <= 1 || !tab || nw == 0) return false;
  bool trouve = false;
  pour_chaque_anneau(*this, 1, [&](Anneau a) {
    if (!trouve && dans_anneau(tab + a.debut, a.count, p)) trouve = true;
  });
  return trouve;
}

bool o_tabpt::Is_selection_concentrique(const TPoint& p, std::int32_t& d) {
  if (Npt < 2 || !tab) return false;
  bool resultat = false;
  pour_chaque_anneau(*this, 1, [&](Anneau a) {
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k) {
      const T2DPOINT& A = tab[k];
      const T2DPOINT& B = tab[k + 1];
      const bool hors_x = p.x <= std::min(A.x, B.x) || p.x >= std::max(A.x, B.x);
      const bool hors_y = p.y <= std::min(A.y, B.y) || p.y >= std::max(A.y, B.y);
      if (hors_x && hors_y) continue;
      resultat = true;
      // Every spanning segment overwrites d: the last one in array order
      // wins, as the selection code has always seen it.
      d = std::int32_t(pas_round(std::fabs(DistDroite(p.x, p.y, Point2D{double(A.x), double(A.y)},
                                                      Point2D{double(B.x), double(B.y)}))));
    }
  });
  return resultat;
}

LongBool o_tabpt::Ray_trace(const TPoint& p, double& d, std::int32_t tolerance) {
  if (!tab || Npt < 2) return 0;
  float meilleur = 1e37f;
  const std::int64_t tol = tolerance;
  pour_chaque_anneau(*this, 2, [&](Anneau a) {
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k) {
      const T2DPOINT& A = tab[k];
      const T2DPOINT& B = tab[k + 1];
      // The segment's box grown by the tolerance, right and bottom edges
      // excluded as PtInRect has them; 64 bits so that growing a box near
      // the coordinate limits does not wrap.
      const std::int64_t l = std::int64_t(std::min(A.x, B.x)) - tol, r = std::int64_t(std::max(A.x, B.x)) + tol;
      const std::int64_t t = std::int64_t(std::min(A.y, B.y)) - tol, b = std::int64_t(std::max(A.y, B.y)) + tol;
      if (!(p.x >= l && p.x < r && p.y >= t && p.y < b)) continue;
      Point2D q;
      if (!projette_droite(Point2D{double(p.x), double(p.y)}, Point2D{double(A.x), double(A.y)},
                           Point2D{double(B.x), double(B.y)}, q))
        continue;
      const float e = single_distance(float(p.x), float(p.y), float(q.x), float(q.y));
      if (e <= float(tolerance) && e <= meilleur) meilleur = e;
    }
  });
  if (meilleur <= float(tolerance)) {
    d = meilleur;
    return -1;
  }
  return 0;
}

void o_tabpt::Get_region(HRGN& region, tforme_color* style) {
  region = nullptr;
  const int mode = (style && style->remplissage == WINDING) ? WINDING : ALTERNATE;
  std::vector<POINT> pts;
  auto region_de = [&](std::int32_t debut, std::int32_t n) -> HRGN {
    n = std::min<std::int32_t>(n, kMax_points_tabpt);
    if (n <= 0) return nullptr;
    pts.resize(std::size_t(n));
    for (std::int32_t i = 0; i < n; ++i) pts[std::size_t(i)] = POINT{tab[debut + i].x, tab[debut + i].y};
    return CreatePolygonRgn(pts.data(), n, mode);
  };
  if (tab && Npt > 0) {
    if (nw >= 2) {
      pour_chaque_anneau(*this, 2, [&](Anneau a) {
        HRGN h = region_de(a.debut, a.count);
        if (!h) return;
        if (!region) {
          region = h;
        } else {
          CombineRgn(region, region, h, RGN_OR);
          DeleteObject(h);
        }
      });
    } else {
      region = region_de(0, Npt);
    }
  }
  // The caller always gets a region to clip with: the element's rectangle
  // when the points make none.
  if (!region) {
    const TRect r = style ? style->rect : rect;
    region = CreateRectRgnIndirect(&r);
  }
}

LongBool o_tabpt::is_it_a_convexe_polygone(LongBool& several_rings, LongBool& closed) {
  several_rings = 0;
  closed = -1;
  if (nw == 0) {
    closed = 0;
    return 0;
  }
  if (nw >= 2) {
    several_rings = -1;
    return 0;
  }
  if (!tab || Npt < 2) return 0;
  // The centre of each triangle of consecutive points lies inside a convex
  // outline; a concave corner puts it outside.
  auto centre_dedans = [&](const T2DPOINT& a, const T2DPOINT& b, const T2DPOINT& c) {
    const std::int64_t sx = std::int64_t(a.x) + b.x + c.x;
    const std::int64_t sy = std::int64_t(a.y) + b.y + c.y;
    return sur(TPoint{std::int32_t(sx / 3), std::int32_t(sy / 3)}, nullptr);
  };
  for (std::int32_t k = 0; k + 2 < Npt; ++k)
    if (!centre_dedans(tab[k], tab[k + 1], tab[k + 2])) return 0;
  const T2DPOINT& premier = tab[0];
  const T2DPOINT& dernier = tab[Npt - 1];
  if (premier.x != dernier.x && premier.y != dernier.y)
    if (!centre_dedans(premier, tab[1], dernier)) return 0;
  return -1;
}
