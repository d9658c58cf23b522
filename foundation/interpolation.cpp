/*
 * Computes intermediate values between two numbers, colours or points. IN_Between is the rounding
 * blend under the RGB, squared and point versions; the HLS version uses the unrounded
 * Real_IN_Between, so that hue, lightness and saturation are rounded only when the colour is made.
 */
#include "foundation/interpolation.h"

#include "foundation/hls_rvb.h"
#include "foundation/pascal_math.h"

std::int32_t IN_Between(double start, double end, double step, double total) {
  if (total == 0) return static_cast<std::int32_t>(pas_round(start));
  // Evaluated in this order, in extended precision, then rounded once.
  long double s = start;
  // From 10 to 20, step 1 of 4 is 12.5, which rounds to the even 12.
  return static_cast<std::int32_t>(pas_round(s + ((end - s) * step) / total));
}

std::int32_t IN_Between_int(std::int32_t a, std::int32_t b, std::int32_t step, std::int32_t total) {
  if (total == 0) return a;
  // The offset is truncated, not the sum: from 10 to 0, step 1 of 3 gives -10 div 3 = -3, so 7.
  return static_cast<std::int32_t>(a + pas_div(std::int64_t(step) * (std::int64_t(b) - a), std::int64_t(total)));
}

double Real_IN_Between(double start, double end, double step, double total) {
  if (total == 0) return start;
  long double s = start;
  return static_cast<double>(s + ((end - s) * step) / total);
}

namespace {

// Blends the three channels with IN_Between and keeps the low byte of each.
COLORREF blend_channels(std::uint32_t c1, std::uint32_t c2, double step, double total) {
  std::int32_t r = IN_Between(GetRValue(c1), GetRValue(c2), step, total);
  std::int32_t g = IN_Between(GetGValue(c1), GetGValue(c2), step, total);
  std::int32_t b = IN_Between(GetBValue(c1), GetBValue(c2), step, total);
  // A step outside 0..total can leave the byte range; 260 then becomes 4.
  return RGB(r & 0xFF, g & 0xFF, b & 0xFF);
}

}  // namespace

COLORREF IN_Between_longint_RGB(std::uint32_t c1, std::uint32_t c2, double step, double total) {
  return blend_channels(c1, c2, step, total);
}

COLORREF IN_Between_longint_HLS(std::uint32_t c1, std::uint32_t c2, double step, double total) {
  double h1, l1, s1, h2, l2, s2;
  tcolorref_to_hls(c1, h1, l1, s1);
  tcolorref_to_hls(c2, h2, l2, s2);
  // Without the extra turn both hues would be equal and every step would give the same colour.
  if (c1 == c2) h2 += 360.0;
  COLORREF result = 0;
  // The hue is blended as a plain number, not by the shorter way round: blue (240) to red (0)
  // passes through green (120) halfway.
  hls_to_tcolorref(Real_IN_Between(h1, h2, step, total), Real_IN_Between(l1, l2, step, total),
                   Real_IN_Between(s1, s2, step, total), result);
  return result;
}

COLORREF IN_Between_longint_Exp(std::uint32_t c1, std::uint32_t c2, double step, double total) {
  // Every caller passes a total above 0; 0 answers c1 like the linear blends.
  if (total == 0) return RGB(GetRValue(c1), GetGValue(c1), GetBValue(c1));
  long double q = static_cast<long double>(step) / total;
  // The fraction is already squared, so it is passed as a step out of 1. Step 5 of 10 gives 0.25,
  // which takes a channel from 0 to 50 when it ends at 200.
  return blend_channels(c1, c2, static_cast<double>(q * q), 1.0);
}

void IN_Between_2pt(Point2D p1, Point2D p2, double step, double total, TPoint* out) {
  if (out == nullptr) return;
  out->x = IN_Between(p1.x, p2.x, step, total);
  out->y = IN_Between(p1.y, p2.y, step, total);
}
