#pragma once
// The PostScript-family reader (".eps", ".ps", ".ai"): four small line
// scanners, one per producer, that pop operands from a number stack and
// build paths; no PostScript is executed. The dialect is recognised before
// any shape is built: cairo output (a line holding "cairo"), the Xara
// dialect of Illustrator PostScript (colour lines " Xa", "*u" lines, layer
// lines "Ln" with a name in parentheses), this program's own export
// ("Zorid-Rozo" in the first 16 lines: read by its own scanner, then by the
// generic one) and the generic Illustrator-style dialect; before them,
// Ghostscript's ps2write/eps2write output, whose pages are PDF content
// streams. A DOS EPS binary
// header is followed to its PostScript section.

#include <cstdint>
#include <functional>  // function
#include <string>

#include "io/u_lecture.h"  // TResultat_import
#include "platform/base/types.h"  // TRect

class TCalque;
class tcol_plan;

struct TResultat_postscript : TResultat_import {
  bool cairo = false;   // read as cairo output
  bool xara = false;    // the Xara dialect was recognised
  bool propre = false;  // this program's own PostScript
  bool ghostscript = false;  // written by Ghostscript's ps2write or eps2write
  bool image_non_reconnue = false;  // cairo: an embedded bitmap was passed over
  bool centre = false;  // the generic pass centred what it added, now selected
};

// Asked after a generic reading that added two elements or more, with their
// frame in twips: true to centre them on the page.
using TCentrer_postscript = std::function<bool(const TRect& cadre)>;

// Reads the file into the layer (and new layers of the drawing). A file of
// which no shape could be read is refused (`lu` false) with a message
// saying so; what lies outside the dialects (text, images, procedures a
// file defines and runs) is passed over.
TResultat_postscript lecture_adobe_illustrator(const std::string& fichier, tcol_plan& plan, TCalque& calque,
                                               const TCentrer_postscript& centrer = nullptr);
// The same from the file's bytes.
TResultat_postscript Lire_un_postscript(const std::string& contenu, tcol_plan& plan, TCalque& calque,
                                        const TCentrer_postscript& centrer = nullptr);

// The dialect scanners on their own (the previews call them).
bool Detection_cairo_ou_zorid_rozo(const std::string& contenu, bool& cairo, bool& propre);
void Lecture_d_un_fichier_PostScript_generer_par_zorid_rozo(const std::string& contenu, tcol_plan& plan,
                                                            TCalque& calque, bool& propre);
// Ghostscript's output (ps2write, eps2write, and so pdf2ps): a "%%Creator:"
// line of the header naming Ghostscript and the device. Its page streams
// are PDF content operators, read with their graphics state; the shapes
// made come back as a count.
bool Detection_ghostscript(const std::string& contenu);
std::int32_t Lecture_d_un_fichier_ghostscript(const std::string& contenu, TCalque& calque);
void Lecture_d_un_fichier_cairo(const std::string& contenu, TCalque& calque, bool& cairo, bool& image_non_reconnue);
