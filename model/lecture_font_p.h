#pragma once
// Between the stroke-font loader (lecture_font.cpp) and the binary twin of
// a font (lecture_font_binaire.cpp).

#include <string>

class Tnom_dos;

// The binary twin into entry.police; true when it held its header record
// (the font is then taken), false otherwise (entry left alone).
bool Lecture_du_fichier_caligraphique(const std::string& fichier, Tnom_dos& entree);
// The binary twin of entry.police written to `fichier`; true when every
// record was written.
bool Sortir_le_binaire_de_fav(const std::string& fichier, Tnom_dos& entree);
