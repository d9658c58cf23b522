#pragma once
// What the document's export writers share (col_plan_export_*.cpp): one
// text line with its CR LF, the texts that go into XML attributes and
// comments, the date line of the file heads (on the document's clock, so
// the tests pin it) and the page size the frames are written for.

#include <cstdint>  // int32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT

class TStream;

namespace col_plan_export {

// The bytes of `texte`, then CR LF.
void ligne(TStream* flux, const std::string& texte);
// The bytes of `texte`, no line end.
void ecrire(TStream* flux, const std::string& texte);
// `&`, `<`, `>`, `"` and `'` as entities: a name or a path written into an
// attribute or an element stays well-formed whatever it holds.
std::string xml_texte(const std::string& texte);
// A comment may hold neither "--" nor end with "-": a blank goes between.
std::string xml_commentaire(const std::string& texte);
// Windows-1252 bytes (the program's file names and layer names may come
// from the native files in that form) as UTF-8; valid UTF-8 is kept.
std::string en_utf8(const std::string& texte);
// "3 Décembre 2021 - 14:05:09" at the document's clock.
std::string date_heure();
// "3-12-2021" at the document's clock.
std::string date_du_jour();
// "%g" with a point whatever the locale.
std::string format_g(double v);
// The page the frames are sized on: the drawing window's page record when
// it has been computed, else A4 portrait (11906 x 16838 twips).
T2DPOINT taille_de_la_page();
// The document's tick count, milliseconds.
std::int64_t ticks();

}  // namespace col_plan_export
