#pragma once
// Services of the path writers that the point-array writers share: the
// dash text of an SVG stroke, the SVG stroke factor, and the two pieces of
// a GML (graffiti markup) stroke.

#include <cstdint>  // int32_t, uint32_t
#include <string>

#include "platform/base/types.h"  // TPoint

class TStream;

// A colour as six upper-case hexadecimal digits, red, green, blue
// ("FF8000"), as the web formats write it after "#".
std::string texte_hexa_rgb(std::uint32_t colour);
// FloatToStr of the value with a point as decimal separator.
std::string texte_reel_point(double v);

// Multiplier of every SVG stroke width (1 at start; the SVG export dialog
// changes it).
extern std::int32_t coefficient_epaisseur_svg;

// The extra style text of an SVG stroke for a line-style code and a width
// in twips: a dash array in tenths of a millimetre scaled by
// coefficient_epaisseur_svg; empty for a solid line (0, 100, 105..107 and
// unknown codes).
void Determination_style_ligne(std::int32_t line_style, std::int32_t width, std::string& text);

// How GML point coordinates are scaled.
enum T_gml_echelle : std::int32_t {
  gml_normalise = 0,  // times the stroke's scale (1 / largest extent)
  gml_ratio = 1,      // times Gml_pourcentage / 100
  gml_twips = 2,      // integer twips
  gml_millimetre = 3  // millimetres
};
extern T_gml_echelle Gml_echelle;       // gml_normalise at start
extern std::int32_t Gml_pourcentage;    // 100 at start

// "     <stroke>", the brush and its colour (black written as white).
void insere_le_prologue_graphity_aime_elle(TStream* f, std::uint32_t colour);
// One <pt> element with x, y, z (0) and time 0.
void exporter_ce_point_graphity_aime_elle(TStream* f, TPoint p, double scale);
