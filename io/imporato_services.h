#pragma once
// What the lower layers need of the native text reader: its switches, the
// border colour of the last drawing read, and the current-line helpers.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // COLORREF

// Set from the header key "*Black-White" (true when its value is 0).
extern bool noir_et_blanc;
// True while Lire_ato_dans_une_collection loads a drawing into a
// collection; stroke-width setters then only store their value.
extern bool lecture_ato_en_cours;
// True while a drawing is being read; the GDI+ renderer does no
// progressive drawing then.
extern bool lecture_d_un_dessin;
// "*Border-color" of the last drawing read; white at start.
extern COLORREF couleur_de_bordure_lue;
// The line the reader examines.
extern std::string ligne_courante;

// Whether the current line begins with key, without regard to case.
bool line_contain(const std::string& key);
// The integer of the digits and minus signs after the first "=" of the
// current line; -2147483646 when there is none or it does not convert.
std::int32_t extract_integer();
