#pragma once
// The four colours of the current dimension attributes, which the
// dimension dialogs edit and the path shapes exchange with their own
// settings (Windows RGB values).

#include <cstdint>  // uint32_t

struct T_couleurs_de_cotation {
  std::uint32_t cotation = 0xFF0000;  // dimension lines and marks: blue
  std::uint32_t texte = 0x000000;     // dimension texts: black
  std::uint32_t fond = 0xFFFFFF;      // opaque background of the texts: white
  std::uint32_t tangente = 0x00FF00;  // tangent marks: green
};
extern T_couleurs_de_cotation couleurs_de_cotation;
