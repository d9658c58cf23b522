#pragma once
// The blends of the unit `deformat`: the value at step k of n between two
// numbers, colours or points. Every band of a gradient and every ring of a
// border comes from these, so their rounding (halves to even, div toward
// zero) is part of the drawings' look. No state; a total of 0 answers the
// start. A step outside 0..total extrapolates.

#include <cstdint>  // int32_t, uint32_t

#include "foundation/geometry_types.h"
#include "platform/base/types.h"  // COLORREF, TPoint

// round(start + (end - start) * step / total) in extended precision.
std::int32_t IN_Between(double start, double end, double step, double total);
// a + (step * (b - a)) div total, the product taken in 64 bits.
std::int32_t IN_Between_int(std::int32_t a, std::int32_t b, std::int32_t step, std::int32_t total);
// start + (end - start) * step / total, unrounded.
double Real_IN_Between(double start, double end, double step, double total);
// Each channel blended with IN_Between; the high byte of c1, c2 is ignored.
COLORREF IN_Between_longint_RGB(std::uint32_t c1, std::uint32_t c2, double step, double total);
// Hue, lightness and saturation blended with Real_IN_Between. A colour
// blended with itself runs once round the hue circle.
COLORREF IN_Between_longint_HLS(std::uint32_t c1, std::uint32_t c2, double step, double total);
// Each channel blended with the squared fraction (step / total)^2: slow at
// c1, fast toward c2.
COLORREF IN_Between_longint_Exp(std::uint32_t c1, std::uint32_t c2, double step, double total);
// x and y of the blended point, each rounded with IN_Between.
void IN_Between_2pt(Point2D p1, Point2D p2, double step, double total, TPoint* out);
