#pragma once
// The plain outline of a path in GDI+: the nodes' positions in untransformed
// twips (not divided by a zoom), for drawing a path onto a graphics whose
// own transform already maps twips. Kept apart from `elementlist` so that
// its users need not rebuild every user of the path list.

#include <cstdint>

#include "model/forward.h"  // tforme_color

class elementlist;
namespace Gdiplus {
class Graphics;
}

// Three nodes or more: `Paint_graphic_polyline`. Fewer: when node 1 exists,
// one opaque blue line of width 1 from (dx, dy + y1) to (dx + x1, dy),
// (x1, y1) being node 1 (the path's two offsets laid across its origin).
void Paint_graphic(const elementlist& path, Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                   const tforme_color& forme);
// The closed polygon of every present node at (dx + x, dy + y), with the
// shape's pen colour, line alpha and width (twips, not scaled), round joins.
void Paint_graphic_polyline(const elementlist& path, Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                            const tforme_color& forme);
