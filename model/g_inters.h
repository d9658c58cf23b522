#pragma once
// g_inters: the segment and line intersection that the clipping of point
// arrays uses. Unlike `Lines_Intersect` of foundation/my_math.h (segments
// only, parallels never meet), this one can cross the two infinite lines
// and tells parallel lines apart (GI_Colinear); both are kept, each for
// its callers.

#include <cstdint>  // int32_t

#include "foundation/my_math.h"  // TGI_intersect

namespace g_inters {

// Crossing of segment 1-2 with segment 3-4, or of the two infinite lines
// when `lines` is true.
//  - segments that do not cross: GI_Dont_intersect, x and y unchanged;
//  - |(y2 - y1)(x4 - x3) - (x2 - x1)(y4 - y3)| < 1 (parallel): GI_Colinear,
//    x and y unchanged;
//  - a crossing beyond +-2147483647 on either axis: GI_Dont_intersect
//    with x = y = 0;
//  - otherwise GI_Intersect with the crossing rounded into x, y.
TGI_intersect Lines_Intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              std::int32_t& x, std::int32_t& y, bool lines);

}  // namespace g_inters
