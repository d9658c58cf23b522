#pragma once
// The GDI+ forms of the decorative strokes chosen by a style's
// `mode_tracer`, drawn instead of an open array's ordinary stroke. Points
// are device units (twips divided by the scale); `r` is the stroke size,
// round(mean segment length / 1.5) in the same units. Colours come from the
// style: the pen colour, its inverse (XOR 0xFFFFFF), the fill colour, with
// the line alpha `transparence_ligne`. Too few points draw nothing.

#include <cstdint>  // int32_t, uint16_t

class tforme_color;
namespace Gdiplus {
class Graphics;
struct Point;
}  // namespace Gdiplus

// Necklace: a disc of radius r on the middle of every segment longer than
// r, alternately in the pen colour and its inverse.
void gdi_plus_dessin_colier_sur_spline(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count,
                                       const Gdiplus::Point* points, tforme_color* style);
// Barrier tape: quadrilaterals between the offsets of r on either side of
// consecutive segments longer than r, alternately in the pen colour and its
// inverse (pure red alternates with white).
void gdi_plus_dessin_rubalise_sur_spline(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count,
                                         const Gdiplus::Point* points, tforme_color* style);
// Chain links: a band of half width r along the curve, one link per
// segment, alternately in the pen colour and its inverse.
void gdi_plus_dessin_maillon_sur_spline(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count,
                                        const Gdiplus::Point* points, tforme_color* style);
// Fletching: on every segment after the first, a vane from the segment back
// at 135 degrees, half the segment long, shaded by its direction.
void gdi_plus_dessin_spline_avec_Empennage(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count,
                                           const Gdiplus::Point* points, tforme_color* style);
// Thickening: the polyline and its copy shifted by the stroke width, as one
// polygon in the fill colour outlined one unit wide in the pen colour.
void gdi_plus_dessin_Epaissir(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count, const Gdiplus::Point* points,
                              tforme_color* style, double scale);
// Spring (caterpillar false) or caterpillar: bumps of size r across every
// segment longer than r, smoothed as a cubic B-spline; the caterpillar is
// closed and filled in the fill colour.
void gdi_plus_dessin_ressort_sur_spline(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count,
                                        const Gdiplus::Point* points, tforme_color* style, bool caterpillar);
// Thorns (triangles) or lozenges 2r high on the chords from point 1 to 3,
// 3 to 5..., filled in the fill colour, outlined in the pen colour.
void gdi_plus_dessin_en_epine(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count, const Gdiplus::Point* points,
                              tforme_color* style, bool thorns);
// Cat hair or plume: a hair across the stroke at every device unit of the
// segments from point 2 to the last-but-one, of random half length below
// 200 twips; the plume's hairs (pen 6 wide) take one length per segment
// along a sine. A circle marks the first hair, a disc the last.
void gdi_plus_dessin_de_poil_de_chat(Gdiplus::Graphics* g, std::int32_t r, std::uint16_t count,
                                     const Gdiplus::Point* points, tforme_color* style, double scale, bool feather);
