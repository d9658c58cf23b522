#pragma once
// The TrueType glyph converter (`U_convert`): a text in an installed font
// becomes one editable path shape per character that has an outline, side
// by side and upright, the top-left corner of their common frame at a
// given document point, added to a layer and selected. It reads the
// glyphs' native outlines (quadratic TrueType contours) through
// GetGlyphOutline and builds them with the layer's drawing interface: a
// quadratic record of n points gives n spline nodes, a line record n line
// nodes, and every contour after the first is opened by a point node.
//
// The text line's glyph extraction (model/tforme_textes.h) and the text
// placement dialog call it; `installer_le_convertisseur_de_glyphes` hands it
// to the model's hook.
//
// Threads: the user-interface thread only.

#include <cstddef>  // size_t
#include <cstdint>  // int32_t, uint8_t
#include <string>

#include "platform/base/types.h"  // HWND
#include "platform/gdi/gdi.h"     // FIXED, MAT2

class TCalque;

// The integer part of a 16.16 number, plus one when its fraction is at
// least one half (the fraction's top bit).
std::int32_t fixed_to_int(const FIXED& f);
// n in the integer part, no fraction (the value is truncated to a whole).
FIXED FixedFromDouble(double d);
// The scaling matrix: size on the diagonal, 0 elsewhere.
MAT2 IdentityMat(std::int32_t size);

// One glyph's outline buffer (`octets` bytes) as one path of `calque`,
// named "Lettre " and the character, appended to the layer. A buffer whose
// first record is no contour header adds nothing. Cubic records are
// reported ("Indéfinit") and their points dropped.
void RozoT2Outline(TCalque* calque, const std::string& caractere, const std::uint8_t* buffer, std::size_t octets);
// The layer's path built last moved right by `avance`; the right edge of
// its frame, or `avance` unchanged when no path was built.
std::int32_t Obtenir_le_point_le_plus_a_droite(TCalque* calque, std::int32_t avance);

// The conversion into `calque` (see the head of this file); `size` scales
// a 12-unit font, x and y are twips. True when every character was
// converted (a text of blanks builds nothing and is true); false without a
// layer or when an outline could not be read in full, which is reported
// (string 8363) over `proprietaire`: the glyphs built until then stay, not
// selected, placed or mirrored.
bool convert_true_type_glyph_dans(TCalque* calque, const std::string& texte, const std::string& face,
                                  std::int32_t size, std::int32_t x, std::int32_t y, HWND proprietaire);
// The same into the drawing window's active layer; false without one. The
// selection's area is repainted before and after.
bool convert_true_type_glyph(const std::string& texte, const std::string& face, std::int32_t size, std::int32_t x,
                             std::int32_t y);

// Installs `convert_true_type_glyph` as the model's glyph converter.
void installer_le_convertisseur_de_glyphes();
