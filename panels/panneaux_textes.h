#pragma once
// Text helpers the measuring and history panels share: a text's extent and
// its drawing in the device context's current font and colour, and the
// first characters of a UTF-8 text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

inline SIZE Taille_du_texte(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s;
}

inline void Ecrire_le_texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
}

// The first n characters of a UTF-8 text (the whole text when shorter),
// never half a character.
inline std::string Premiers_caracteres(const std::string& s, std::size_t n) {
  std::size_t k = 0, caracteres = 0;
  while (k < s.size() && caracteres < n) {
    ++k;
    while (k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) ++k;
    ++caracteres;
  }
  return s.substr(0, k);
}
