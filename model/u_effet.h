#pragma once
// The GDI forms of the decorative strokes that replace a flattened
// outline's ordinary stroke: spring and caterpillar, thorns and lozenges,
// cat hair. Points are document units (twips) drawn through the DC's
// mapping; `a` is the stroke size, round(mean segment length / 1.5) in the
// same units. The GDI+ forms live with the GDI+ renderer.

#include <cstdint>  // int32_t
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/base/types.h"        // HDC

class tforme_color;

// Spring (caterpillar false) or caterpillar: bumps of size a along every
// segment longer than a, flattened as a uniform cubic B-spline and drawn
// with the current drawing attributes' pen (the caterpillar, closed, filled
// with their fill colour when they fill), as a new shape would. From two
// points on.
void dessin_ressort_sur_spline(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points, bool caterpillar);
// Thorns (triangles) or lozenges on the chords from point 1 to 3, 3 to 5...,
// 2a high, with the DC's current pen and brush. From three points on.
void dessin_en_epine(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points, tforme_color* style,
                     bool thorns);
// Cat hair: along the segments from point 2 on (the first and the last are
// left out), one hair across the stroke at every device pixel, of random
// half length below 200 twips, with the DC's current pen. From four points on.
void dessin_de_poil_de_chat(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points,
                            tforme_color* style);

// The points of a uniform cubic B-spline run starting at points[0], each
// later point a control point, ended as the path flattening ends a run
// (the last point counted three times). Exposed for the tests.
void aplatir_bspline(const T2DPOINT* points, std::int32_t count, std::vector<T2DPOINT>& out);
