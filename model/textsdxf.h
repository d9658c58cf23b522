#pragma once
// The built-in single-stroke lettering: a text becomes one group of path
// shapes, one path per pen stroke, without any font file. Small labels,
// measurement read-outs and plotted-function captions use it, so that the
// lettering is the same on screen and in every export. A declaration
// header: the object model's small label lays itself out with it.

#include <cstdint>  // int32_t, uint32_t
#include <string>

#include "platform/base/types.h"  // TPoint

class metalist;

// Appends to `target` one group (tforme_groupe) of path shapes
// (Tforme_dessin) spelling `text` from the pen position on its base line,
// letters `height` twips high, and advances `pen` to the end of the text.
// `text` is UTF-8, read as Windows-1252 (a character the code page lacks
// is a "?"); characters without a glyph draw nothing and do not advance. Each path is named after its
// character, has no dimension, no gradient, no border, no effect, the
// given pen colour and width, and the XOR raster operation when `xor_`.
// Nothing is appended for a text that draws no stroke.
void Ajoute_ces_caracteres_style_dxf(TPoint* pen, const std::string& text, metalist* target, double height, bool xor_,
                                     std::uint32_t colour, std::int32_t width);
