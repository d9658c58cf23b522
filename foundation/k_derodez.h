#pragma once
// k_derodez: the display unit shared by drawing, export and ruler code.
// It starts as centimetre; the preference loader (kv_ini) then sets it from
// "Unité des coordonnées".

#include <cstdint>  // uint8_t

// The unit in which rulers, the status line and dialogs show lengths.
enum t_coordonne : std::uint8_t {
  TCorrd_Centimetre = 0,
  TCorrd_Metre = 1,
  TCorrd_Pouce = 2,
  TCorrd_pixel = 3,
  TCorrd_Twips = 4,
  TCorrd_Pourcent = 5,
};

extern t_coordonne unite_affichage;
