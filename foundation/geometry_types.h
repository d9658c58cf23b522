#pragma once
// The point records of the plane geometry. Document coordinates are
// integers in twips, y growing downward.

#include <concepts>  // GpPoint
#include <cstdint>   // int32_t

// One point of a point array, in twips.
struct T2DPOINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// A point with real coordinates.
struct Point2D {
  double x = 0.0;
  double y = 0.0;
};

// The GDI+ point records (integer `TGPPoint` and single-precision
// `TGPPointF`) name their fields X and Y. The geometry helpers take them by
// that shape, so that this header does not depend on the GDI+ module.
template <class P>
concept GpPoint = requires(const P& p) {
  p.X;
  p.Y;
};
