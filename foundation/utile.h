#pragma once
// Plane geometry of the unit `utile`: distances, directions, midpoints,
// point comparisons, rotation of one point, the roll and pitch projections,
// point-against-line tests, the circle through three points, grid fitting.
// No state. Coordinates are whatever the caller passes (twips for document
// points); directions are radians counter-clockwise as seen on screen with
// y pointing down: right 0, up pi/2, left pi, down 3*pi/2, in [0, 2*pi).
// Long booleans are -1 for true and 0 for false.

#include <cstdint>      // int32_t
#include <type_traits>  // is_floating_point_v

#include "foundation/geometry_types.h"
#include "platform/base/types.h"  // TPoint, TRect, LongBool

// ---- distances -------------------------------------------------------------
// The integer forms square and sum in 64 bits, so large coordinates do not wrap.
double distance(const Point2D* a, const Point2D* b);
double distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
double distance(double x1, double y1, double x2, double y2);
double distance(const TPoint* p, std::int32_t x, std::int32_t y);  // from p to (x, y)
double distance_sur_z(double x1, double y1, double z1, double x2, double y2, double z2);
float single_distance(float x1, float y1, float x2, float y2);
// Rounded distances (halves to even).
std::int32_t idistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
std::int32_t idistance(TPoint a, TPoint b);
std::int32_t idistance(std::int32_t x, std::int32_t y, const TPoint* p);

double distance_2pt(TPoint a, TPoint b);
double distance_2pt(TPoint a, T2DPOINT b);
double distance_2pt(T2DPOINT a, T2DPOINT b);
double distance_2pt(TPoint a, const T2DPOINT* b);
double distance_2pt(const T2DPOINT* a, const T2DPOINT* b);
std::int32_t idistance_2pt(TPoint a, TPoint b);
std::int32_t idistance_2pt(T2DPOINT a, T2DPOINT b);
std::int32_t idistance_2pt(const T2DPOINT* a, const T2DPOINT* b);
std::int32_t idistance_2pt(TPoint a, T2DPOINT b);

// ---- comparisons -------------------------------------------------------------
LongBool point_egal(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
LongBool point_egal(TPoint a, TPoint b);
LongBool point_egal(T2DPOINT a, T2DPOINT b);
LongBool point_egal(const T2DPOINT* a, const T2DPOINT* b);
template <GpPoint P>
LongBool point_egal(const P& a, const P& b) {
  return (a.X == b.X && a.Y == b.Y) ? -1 : 0;
}
LongBool rect_egal(TRect a, TRect b);
LongBool point_diff(T2DPOINT a, T2DPOINT b);
LongBool point_diff(const T2DPOINT* a, const T2DPOINT* b);
bool dif_point(TPoint a, TPoint b);
bool dif_point(T2DPOINT a, T2DPOINT b);
// left <= p.x <= right and top <= p.y <= bottom, every edge included.
LongBool ptinposition(TPoint p, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
// Both coordinates within the coordinate limit of point arrays, -215999..215999.
inline constexpr std::int32_t kCoordinateLimit = 215999;
LongBool longpt_in_32k(const T2DPOINT* p);

// ---- midpoints (div truncates toward zero: millieu(-3, 0) = -1) -------------
std::int32_t millieu(std::int32_t a, std::int32_t b);
void millieu_2pt(const T2DPOINT* a, const T2DPOINT* b, T2DPOINT* out);
void millieu_2pt(T2DPOINT a, T2DPOINT b, T2DPOINT* out);
void millieu_2pt(TPoint a, TPoint b, TPoint* out);
void millieu_2pt(Point2D a, const T2DPOINT* b, T2DPOINT* out);  // round((a + b) / 2)
// Integer GDI+ points to a single-precision midpoint: (a + b) / 2 unrounded.
template <GpPoint P, GpPoint F>
void millieu_2pt(const P& a, const P& b, F* out) {
  out->X = static_cast<float>((static_cast<double>(a.X) + b.X) / 2.0);
  out->Y = static_cast<float>((static_cast<double>(a.Y) + b.Y) / 2.0);
}
void centre_rect(TRect r, TPoint& out);

// ---- directions ----------------------------------------------------------------
// From (x1, y1) to (x2, y2). Equal points give pi/2.
double angle_radian(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
double angle_radian(const TPoint* p, std::int32_t x, std::int32_t y);
double angle_radian_single(double x1, double y1, double x2, double y2);
double angle_radian_2pt(TPoint a, TPoint b);
double angle_radian_2pt(T2DPOINT a, T2DPOINT b);
double angle_radian_2pt(TPoint a, const T2DPOINT* b);
double angle_radian_2pt(const T2DPOINT* a, const T2DPOINT* b);
double angle_radian_2pt(TPoint a, T2DPOINT b);
double angle_radian_2pt(T2DPOINT a, TPoint b);
// GDI+ points: the single-precision record goes through angle_radian_single.
template <GpPoint P>
double angle_radian_2pt(const P& a, const P& b) {
  if constexpr (std::is_floating_point_v<decltype(a.X)>) {
    return angle_radian_single(a.X, a.Y, b.X, b.Y);
  } else {
    return angle_radian(a.X, a.Y, b.X, b.Y);
  }
}
double angle_degree(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
std::int32_t int_angle_degree(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
std::int32_t int_angle_degree(const TPoint* p, std::int32_t x, std::int32_t y);
double angle_degree_2pt(TPoint a, TPoint b);
std::int32_t int_angle_degree_2pt(TPoint a, TPoint b);

// ---- transforms and tests of single points ------------------------------------
// Turns (x, y) about (cx, cy) by `angle` radians, counter-clockwise on screen.
void fait_rotation(std::int32_t& x, std::int32_t& y, std::int32_t cx, std::int32_t cy, double angle);
// Roll and pitch projections of one point of a figure bounded by
// (xmin..xmax, ymin..ymax) around `centre`. On an axis where the figure is
// flat on one side of the centre the point keeps that coordinate.
void roulis_pt(std::int32_t& x, std::int32_t& y, TPoint centre, std::int32_t xmax, std::int32_t xmin,
               std::int32_t ymax, std::int32_t ymin, double a1, double a2);
void tangage_pt(std::int32_t& x, std::int32_t& y, TPoint centre, std::int32_t xmax, std::int32_t xmin,
                std::int32_t ymax, std::int32_t ymin, double a1, double a2);
// Side of P against the line AB: 0 on the line (within tol), else -1 or 1.
std::int32_t DroiteLoc(T2DPOINT A, T2DPOINT B, T2DPOINT P, std::int32_t tol);
// P lies on the segment AB within tol.
bool SegmentLoc(T2DPOINT A, T2DPOINT B, T2DPOINT P, std::int32_t tol);
// Where T lies against the segment PQ: 0 off the line, 1 on the line before
// P, 2 on the segment, 3 on the line beyond Q.
std::int32_t ptonline(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy, std::int32_t tx,
                      std::int32_t ty);
// The square bounding the circle of centre `centre` through p.
void Calcul_rect_pour_cercle(T2DPOINT centre, T2DPOINT p, TRect& r);
// The square bounding the circle through three points; false, with the
// points' bounding box in r, when no usable circle exists.
LongBool Calcul_rect_pour_cercle_3(T2DPOINT p1, T2DPOINT p2, T2DPOINT p3, TRect& r);

std::int32_t sgn(std::int32_t v);
double sgn(double v);
void Swap_int(std::int32_t& a, std::int32_t& b);
void RealSwap(double& a, double& b);

namespace utile {
// Real exponent: exp(exponent * ln(base)); the base must be positive (a zero
// base gives 0 for a positive exponent, a negative one NaN). Kept in the
// unit's namespace: the text unit has a repeated-multiplication Power.
double Power(double base, double exponent);
}  // namespace utile

// Fits n items into a grid of `cols` columns (tried from max down to min)
// and `rows` rows. With max < min, cols keeps the value passed in.
void ajuste_au_carre(std::int32_t min, std::int32_t max, std::int32_t n, std::int32_t& cols, std::int32_t& rows);
