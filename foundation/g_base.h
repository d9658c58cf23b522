#pragma once
// Point arrays of the unit `g_base`: copies within the coordinate limit, the
// polygon hit test, the bounding rectangle and the rotation of a whole array.
// Arrays are a pointer to the first point and a count; a null pointer or a
// count of 0 is an empty array.

#include <cstdint>  // int32_t, uint16_t

#include "foundation/geometry_types.h"
#include "platform/base/types.h"  // TPoint, TRect

// Copies *src into *dst only when src lies within the coordinate limit.
void longpt_in_Tpoint(const T2DPOINT* src, T2DPOINT* dst);
// Copies n points when both pointers are non-null.
void copy_tabpt_tablongpt(std::uint16_t n, const T2DPOINT* src, T2DPOINT* dst);
// The same point by point through longpt_in_Tpoint: a point beyond the limit
// leaves its destination as it was.
void copy_tablongpt_tabpt(std::uint16_t n, const T2DPOINT* src, T2DPOINT* dst);

// P lies inside the closed polygon pts[0..n-1] (whose last point repeats the
// first), by crossing count. Points on the boundary may go either way.
bool PolyLoc(const T2DPOINT* pts, std::uint16_t n, TPoint P);
bool PolyLoc(const T2DPOINT* pts, std::uint16_t n, std::int32_t x, std::int32_t y);

// Bounding rectangle of n points, a flat one given a thickness of 1 on its
// flat axis; an empty array gives the inverted rectangle
// (2147483647, 2147483647, -2147483647, -2147483647).
void Cherche_rect_du_tab_point(const T2DPOINT* pts, std::uint16_t n, TRect& r);

// Rotates n points about `centre` by `angle` radians (counter-clockwise on
// screen). False, the array unchanged, when a point would leave the
// coordinate limit.
bool fait_tourner(T2DPOINT* pts, std::int32_t n, double angle, TPoint centre);
