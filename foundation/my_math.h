#pragma once
// Vectors, line equations, distance to a line, intersection and projection,
// arc sine and arc cosine and the text of an angular step: the unit
// `my_math`. No state. Points are `Point2D` unless stated.

#include <cstdint>  // int32_t

#include "foundation/geometry_types.h"

// Result of `Lines_Intersect`. `GI_Colinear` is named but never returned.
enum TGI_intersect : std::uint8_t { GI_Dont_intersect = 0, GI_Intersect = 1, GI_Colinear = 2 };

double REAL_min(double a, double b);  // a when a < b, else b
double REAL_max(double a, double b);  // a when a > b, else b

// Length of v; 0 when its larger absolute component is at most 1e-10.
double Norme2D(Point2D v);
// Makes v unit length; leaves it unchanged when its length is below 1e-10.
void Vect2Dunitaire(Point2D& v);
void GetVecteur2D(Point2D A, Point2D B, Point2D& v);       // v = B - A
void GetVectUnitaire2D(Point2D A, Point2D B, Point2D& v);  // B - A made unit length

// Signed distance of P from the line through A and B: positive on one side,
// negative on the other; 0 when A and B coincide.
double DistDroite(Point2D P, Point2D A, Point2D B);
double DistDroite(std::int32_t x, std::int32_t y, Point2D A, Point2D B);
// |DistDroite| for P = (px, py), A = (ax, ay), B = (bx, by).
double dist_droite(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::int32_t px,
                   std::int32_t py);

namespace my_math {
// sin(x) / cos(x). In the unit's namespace: a global `tan` is the C library's.
double tan(double x);
}  // namespace my_math

// For -1 <= x <= 1, through arctan; exact at the ends: arc cosine of 1 is 0
// and of -1 is pi, arc sine of 1 is pi/2 and of -1 is -pi/2.
double Get_arc_cosinus(double x);
double Get_arc_sinus(double x);

// Slope a and intercept b of y = a*x + b through two points. A vertical line
// (equal x) gets the slope 0, so b is the first point's y.
void Chercher_equation_coef_axplusb(T2DPOINT p1, T2DPOINT p2, double& a, double& b);
void Real_Chercher_equation_coef_axplusb(double x1, double y1, double x2, double y2, double& a, double& b);
void Single_Chercher_equation_coef_axplusb(float x1, float y1, float x2, float y2, float& a, float& b);

// Crossing of segment (x1, y1)-(x2, y2) with segment (x3, y3)-(x4, y4):
// GI_Intersect with the crossing point rounded into x, y when the segments
// meet (ends included); GI_Dont_intersect otherwise, x and y untouched.
// Parallel and degenerate segments never intersect.
TGI_intersect Lines_Intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              std::int32_t& x, std::int32_t& y);

// Orthogonal projection of P on the line AB, each coordinate rounded to an
// integer value; false, Q untouched, when A and B coincide.
bool projette_droite(Point2D P, Point2D A, Point2D B, Point2D& Q);
bool projette_droite(double ax, double ay, double bx, double by, double px, double py, Point2D& Q);

// Writes the text of an angle of n degrees as a fraction of pi ("7xPi/4" for
// 315) into dest, which must hold 16 characters, and returns dest; an angle
// without a text gives the empty text. A null dest is returned as it is.
char* exprime_this_angulary_in_pi_radian(std::int32_t n, char* dest);
