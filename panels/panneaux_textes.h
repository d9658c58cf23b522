#pragma once
// Text helpers the measuring and history panels share: a text's extent and
// its drawing in the device context's current font and colour, and the
// first characters of a UTF-8 text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/unity.h"  // Premiers_caracteres
#include "platform/gdi/gdi.h"

inline SIZE Taille_du_texte(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), std::int32_t(t.size()), &s);
  return s;
}

inline void Ecrire_le_texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  TextOutA(dc, x, y, t.c_str(), std::int32_t(t.size()));
}

