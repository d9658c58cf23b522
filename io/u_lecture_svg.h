#pragma once
// The SVG reader: an Inkscape-style SVG (or this program's own SVG export)
// into a layer. Paths, lines, rectangles, circles, ellipses, polygons and
// polylines become path shapes, groups group shapes, linear gradients
// two-point gradient fills, Inkscape guides guides of the drawing window.
// Texts, images and radial gradients are not read. Every length is taken
// as tenths of a millimetre (unit suffixes dropped) and becomes twips;
// y is not turned over. The document is walked part by part through the
// platform's XML parser; the path data, styles and transforms are scanned
// by hand with their stated quirks.

#include <string>

#include "io/u_lecture.h"  // TResultat_import

class TCalque;
class Tcollec_guide;

// From a file (through the platform's path translation).
TResultat_import lecture_inkscape_format_of_svg_with_an_xml_parseur(const std::string& fichier, TCalque& calque,
                                                                     Tcollec_guide* verticaux,
                                                                     Tcollec_guide* horizontaux);
// The same from a document in memory.
TResultat_import Lire_un_svg(const std::string& document, TCalque& calque, Tcollec_guide* verticaux,
                             Tcollec_guide* horizontaux);
