#pragma once
// The guides of the drawing window as the GDI and GDI+ renderers draw them:
// the straight guides across the visible rectangle, the mini guides as
// short marks, the angular guides as a cross and a line; the colour of a
// guide that lies on a whole millimetre of the rulers (not a whole
// centimetre) marks it as a graduation.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HDC, TRect, TPoint, COLORREF

namespace Gdiplus {
class Graphics;
}
struct twmsg;

// Fixed guide colours: [0] and [1] the straight guides that carry no colour
// (vertical, horizontal), [2] graduations, [3] mini guides and the GDI+
// angular cross, [4] the GDI angular guide.
extern const COLORREF couleurs_des_guides[5];

// A guide at pos with the rulers' zero at zero: whole millimetre, not a
// whole centimetre.
bool Guide_de_graduation(std::int32_t pos, std::int32_t zero);

// The line of an angular guide through (x, y) at theta (counter-clockwise on
// the screen), as y = a x + b from two points D away on each side, across
// the rectangle v: horizontal (a = 0 near 0, pi, 2 pi) or vertical (a = 0
// otherwise) from one side of v to the other, steep (|a| > 1) from v's top
// to its bottom, else from v's left to its right.
void Ligne_du_guide_angulaire(double x, double y, double theta, double D, const TRect& v, TPoint& p1, TPoint& p2);

// GDI under the view mapping (twips); v the visible rectangle in twips.
// With en_xor (else en_not) the guides are drawn in that raster mode,
// which is restored after.
void paint_guide(HDC dc, const twmsg& w, const TRect& v, bool en_xor, bool en_not);

// GDI+ in pixels (twips / s, the transform adds the scroll); v the visible
// rectangle in twips; h the handle half-size in twips (the mini guides'
// marks are 4h long).
void rozo_guide(Gdiplus::Graphics& g, const twmsg& w, double s, const TRect& v, std::int32_t h);
