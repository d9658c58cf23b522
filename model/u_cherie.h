#pragma once
// The special reliefs of point arrays: simple depth (one shaded face per
// edge), fade (the outline repeated step by step along the relief
// direction), rays (each edge extruded by its own random or sinusoidal
// length) and flower (stacked coloured rings along every edge). Each kind
// has a GDI+ form (every coordinate divided by the view scale, twips per
// device unit) and a GDI form in twips, which writes the same figure into
// a PostScript stream instead when one is given (the DC then only serves
// to convert between twips and device pixels).
//
// `colours` (may be null) replaces the lightness ramp; `hls` blends it in
// HLS. `opacity` (0..255) is GDI+ only. Fewer than two points draw nothing.

#include <cstdint>  // int32_t, uint16_t

#include "foundation/geometry_types.h"   // T2DPOINT
#include "model/tforme_color_records.h"  // Trec_Relief
#include "platform/base/types.h"         // HDC

class T_Col_point_couleur;
class TPostScript;
namespace Gdiplus {
class Graphics;
}

void Pour_toi_ligne_relief_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                    std::int32_t opacity, const T_Col_point_couleur* colours, bool hls,
                                    Trec_Relief relief, double scale);
void Pour_toi_ligne_relief(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                           const T_Col_point_couleur* colours, bool hls, Trec_Relief relief);

void call_relief_special_fondu_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                        std::int32_t opacity, const T_Col_point_couleur* colours, bool hls,
                                        Trec_Relief relief, bool symmetric, bool backward, double scale);
void call_relief_special_fondu(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                               const T_Col_point_couleur* colours, bool hls, Trec_Relief relief, bool symmetric,
                               bool backward);

void call_relief_special_ray_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                      std::int32_t opacity, Trec_Relief relief, const T_Col_point_couleur* colours,
                                      bool hls, bool symmetric, bool sinusoidal, std::int32_t loops, bool backward,
                                      double scale);
void call_relief_special_ray_gdi(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                                 Trec_Relief relief, const T_Col_point_couleur* colours, bool hls, bool symmetric,
                                 bool sinusoidal, std::int32_t loops, bool backward);

void call_relief_special_flower_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                         std::int32_t opacity, const T_Col_point_couleur* colours, bool hls,
                                         Trec_Relief relief, double scale, bool border, bool join, bool wave,
                                         std::int32_t loops);
void call_relief_special_flower(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                                const T_Col_point_couleur* colours, bool hls, Trec_Relief relief, bool border,
                                bool join, bool wave, std::int32_t loops);

// The device length, in pixels, of the vector length * (cos angle, sin angle)
// (angle in radians), both ends converted from twips by the DC's mapping.
std::int32_t get_length_device(HDC dc, double length, double angle);
