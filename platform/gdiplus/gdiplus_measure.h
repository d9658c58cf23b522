#pragma once
// What the GDI+ renderer hands cairo for a polygon, without drawing it: the
// device paths of its fill and of its outline, made by the very code the
// drawing calls use. For measures that set the renderer beside cairo alone
// filling the same paths (bench/point_arrays.cpp), and what the calling
// thread keeps of stroke outlines for the next paint.

#include <cstddef>  // size_t
#include <vector>

#include "platform/gdiplus/gdiplus.h"

namespace Gdiplus {

// A device path: ops 'M', 'L', 'Z', with an (x, y) pair in `xy` for each
// 'M' and 'L'.
struct DevicePathCopy {
  std::vector<double> xy;
  std::vector<char> ops;
};

// The path FillPolygon fills on `g`; false when the call would fail.
bool PolygonFillPath(Graphics& g, const Point* points, INT count, FillMode mode, DevicePathCopy& out);
// The outline DrawPolygon fills with `pen` (centred, not inset) on `g`;
// false when the call would fail or the pen is inset.
bool PolygonOutlinePath(Graphics& g, const Pen& pen, const Point* points, INT count, DevicePathCopy& out);

// Bytes of the stroke outlines the calling thread keeps for the next paint.
std::size_t KeptOutlineBytes();

}  // namespace Gdiplus
