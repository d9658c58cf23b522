#pragma once
// Between the native text reader's loop and its block readers.

#include "io/imporato.h"

// Document sections (imporato_sections.cpp).
// A guide line of the main loop; false when the line is none.
bool lecture_d_une_ligne_de_guide(Tlecture_ato& l);
void Lecture_des_regles(Tlecture_ato& l);
IMPATO Lecture_des_cadres(Tlecture_ato& l);
IMPATO lecture_dictionnaire(Tlecture_ato& l);

// Element blocks whose readers are not part of the reader yet: their lines
// are consumed up to their own closing line (nested blocks included), so
// that none of them is taken for a document line. IMPATO_Ok at the closer,
// IMPATO_end_of_file_premature at "*EOF".
IMPATO sauter_un_bloc_d_element(Tlecture_ato& l, const std::string& ouverture);

