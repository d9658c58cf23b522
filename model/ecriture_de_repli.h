#pragma once
// What a vector export writes of an element whose kind has no writer of
// its own for the format: the parametric shapes (discs, rings, stars,
// spirals, moons...), a comet's points, a bare point array, a TrueType
// block and whatever else the screen paints pixel by pixel. Each export's
// element loop goes through `Ecrire_l_element`: the element's own writer
// runs first and is kept whenever it wrote anything; when it wrote nothing
// and the element paints something, the element is written from what the
// screen paints of it:
//  - SVG: its picture, rendered at the SVG's unit (a tenth of a
//    millimetre a pixel) and placed over its drawn frame (an <image> beside
//    the pictures the SVG already writes);
//  - PostScript (and the PDF made from it): the same picture as an image
//    masked where the element leaves the ground;
//  - DXF and HPGL, which hold strokes: the outlines of what it paints,
//    traced on its picture, one closed polyline a contour.
// The other formats write nothing for it, and the element is counted among
// the export's omissions (`Omissions_de_l_export`), which the export
// commands name to the user by kind and number.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/types.h"  // TRect, TPoint

class TForme;
class TInkscapeStream;
class TPostScript;
class TDXF_File;
class TStream;

enum class Format_de_repli : std::int32_t { svg, postscript, dxf, hpgl, sans_repli };

// The kinds an export left out, by the keyword that opens their text block
// ("formdisk{", "comete{"...), in the order they came, with their count.
struct Tomission_d_export {
  std::string sorte;
  std::int32_t nombre = 0;
};

class Tomissions_d_export {
 public:
  void vider() { liste_.clear(); }
  void noter(TForme& e);
  const std::vector<Tomission_d_export>& liste() const { return liste_; }
  std::int32_t total() const;
  bool vide() const { return liste_.empty(); }

 private:
  std::vector<Tomission_d_export> liste_;
};

// The omissions of the export under way, or of the last one: an export
// command empties it before writing and reads it when the file is written.
// Exports run one at a time, on the interface thread.
Tomissions_d_export& Omissions_de_l_export();

// The keyword opening the element's text block ("formdisk{", "rozo{"...),
// the form the ".bio" losses name kinds by.
std::string Sorte_ecrite_de_l_element(TForme& e);

// The element through its own writer `ecrire`, which writes into `flux`
// (the stream whose size tells whether it wrote); when it wrote nothing,
// through the format's fallback into `cible` (the format's stream, of the
// type the format names: TInkscapeStream, TPostScript, TDXF_File or the
// HPGL file with its frame).
void Ecrire_l_element(TForme& e, Format_de_repli format, TStream* flux, void* cible,
                      const std::function<void()>& ecrire);

// The fallbacks alone, for a kind whose own writer is this. Each returns
// false when the element paints nothing (nothing written).
bool Ecrire_en_svg_par_son_image(TForme& e, TInkscapeStream& svg);
bool Ecrire_en_postscript_par_son_image(TForme& e, TPostScript& ps);
bool Ecrire_en_dxf_par_ses_contours(TForme& e, TDXF_File& dxf);
// HPGL: x in twips, y upward from the bottom of `page` (the plotter file's frame).
bool Ecrire_en_hpgl_par_ses_contours(TForme& e, TStream& hpgl, const TRect& page);

// The closed contours (twips, clockwise on screen) of what the element
// paints, traced on its picture at `twips_par_pixel` where at least half
// opaque; consecutive points in line are merged.
std::vector<std::vector<TPoint>> Contours_de_l_element(TForme& e, double twips_par_pixel);

// The HPGL file with its frame, for the fallback of the plotter export.
struct Tcible_hpgl {
  TStream* fichier;
  TRect page;
};
