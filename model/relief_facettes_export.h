#pragma once
// The writers of relief facets into the export streams: each facet of a
// collection, farthest from the vanishing point first, shaded from the
// relief colour by the light (`lumiere`) and `minimum` (percentages).
// With no light at all the PostScript, Illustrator and DXF facets are
// written black (no floor); the VML ones at the minimum.

#include <cstdint>  // int32_t, uint32_t

class t_col_4coins;
class TPostScript;
class TAI_Stream;
class TDXF_File;
class TStream;

// GS NP M a, L c b d a, CP, fill, stroke 100 in the colour, GR.
void Postscript_Relief(t_col_4coins& facets, TPostScript* ps, std::uint32_t colour, std::int32_t lumiere,
                       std::int32_t minimum);
// a mo, c b d a li, the colour as CMYK, f.
void Save_epsai_relief(t_col_4coins& facets, TAI_Stream* ai, std::uint32_t colour, std::int32_t lumiere,
                       std::int32_t minimum);
// Layer pass: registers each facet's colour; entity pass: one solid HATCH
// of four edges per facet.
void DXF_out_relief(t_col_4coins& facets, TDXF_File* dxf, std::uint32_t colour, std::int32_t lumiere,
                    std::int32_t minimum);
// One v:shape titled "Relief" per facet.
void Save_VML_Relief(t_col_4coins& facets, TStream* s, std::uint32_t colour, std::int32_t lumiere,
                     std::int32_t minimum);
