#pragma once
// The program's own line styles, which plain pens cannot express: rows of
// dots, dashes with white gaps, dash-dot, long and short dashes, square
// waves, double wedges and bubbles (`style_line` 101 to 107), and the pen
// motif, a repeating run of up to four coloured bands.
//
// Points are document units (twips). The GDI branch draws into a device
// context whose mapping already turns them into pixels; the GDI+ branch
// divides every coordinate and length by `scale` (twips per device unit).
// A routine given both a DC and a graphics draws with GDI.
//
// Degenerate input draws nothing: fewer than two points, a polyline
// shorter than its style's spacing, two points in styles 105 to 107.

#include <cstdint>  // int32_t, uint32_t

#include "foundation/geometry_types.h"   // T2DPOINT
#include "model/tforme_color_records.h"  // TRec_tansfert_Motif_plume
#include "platform/base/types.h"         // HDC

namespace Gdiplus {
class Graphics;
}

// The GDI dashes of styles 102 and 103 draw a black colour (0) as white
// when the drawing read said "*Black-White=0" (black_as_white,
// model/lecture_ato_state.h).

// Styles 101 to 104. `width` is the pen width in twips; `alpha` (0..255)
// is used by GDI+ only.
void rozo_dot_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, std::uint32_t colour,
                   std::int32_t width, std::int32_t alpha, float scale);
void rozo_dash_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, std::uint32_t colour,
                    std::int32_t width, std::int32_t alpha, float scale);
void rozo_dashdot_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                       std::uint32_t colour, std::int32_t width, std::int32_t alpha, float scale);
void rozo_dashdash_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                        std::uint32_t colour, std::int32_t width, std::int32_t alpha, float scale);

// GDI square wave of styles 105 and 106: the full width is the wave's
// height; the last segment of the list is left out. `alpha` is not used.
void paint_square(HDC dc, const T2DPOINT* points, std::int32_t count, std::uint32_t colour, std::int32_t width,
                  std::int32_t alpha);
// GDI+ style 105; `width2` is not used.
void rozo_dash_square(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, std::uint32_t colour,
                      std::int32_t width, std::int32_t width2, std::int32_t alpha, float scale);
// GDI+ style 106: wedge pairs in the colours and their complements;
// `width2` is not used.
void rozo_dash_double_demi_segment(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                   std::uint32_t pen_colour, std::uint32_t fill_colour, std::int32_t width,
                                   std::int32_t width2, std::int32_t alpha, float scale);
// GDI+ style 107: two-coloured half bubbles of radius `width`; the pen
// colour is not used.
void rozo_dash_double_bubble_gommy(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                   std::uint32_t pen_colour, std::uint32_t fill_colour, std::int32_t width,
                                   std::int32_t alpha, float scale);

// The pen motif along one segment, GDI+: coordinates and half width in
// device units, the motif's lengths in twips (divided by scale here).
// `carry` and `element` continue a band cut at the end of the previous
// segment. False when no element has a length (nothing drawn).
bool rozo_ligne_with_dash_style(Gdiplus::Graphics* g, double x1, double y1, double x2, double y2, double half,
                                double scale, TRec_tansfert_Motif_plume motif, double& carry,
                                std::int32_t& element);
// The GDI twin: every call starts with element 1 at the segment's start;
// carry and element are neither read nor written.
bool paint_ligne_with_dash_style(HDC dc, double x1, double y1, double x2, double y2, double half,
                                 TRec_tansfert_Motif_plume motif, double& carry, std::int32_t& element);
// The motif along a whole polyline (the callers pass the pen width as the
// half width, divided by scale for GDI+). True when any segment drew, and
// the caller then draws no ordinary stroke.
bool spline_paint_with_dash_style(HDC dc, const T2DPOINT* points, std::int32_t count, double half,
                                  TRec_tansfert_Motif_plume motif);
bool spline_rozo_with_dash_style(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, double half,
                                 TRec_tansfert_Motif_plume motif, double scale);
