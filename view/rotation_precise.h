#pragma once
// The values of the precise rotation dialog (command 9910): an angle in
// degrees, minutes and seconds, or in grades and hundredths; and the undo
// label the command records for them.

#include <cstdint>
#include <string>

struct Trotation_precise {
  bool en_degres = true;
  std::int32_t degres = 0, minutes = 0, secondes = 0;  // 0..360, 0..60, 0..60
  bool en_grades = false;
  std::int32_t grades = 0, centiemes = 0;  // 0..400, 0..100
};

// The angle in radians: degree mode first, then grade mode, else 0.
double Angle_de_la_rotation(const Trotation_precise& r);
// "La rotation 90° 0' 0''", or "La rotation 2 Grades 0,50" in grade mode.
std::string Texte_de_la_rotation(const Trotation_precise& r);

class TDisque_window;
// The precise rotation dialog as the dialogs install it at start-up (one
// for every drawing window); a window's own `demander_une_rotation_precise`
// comes first. Nil: none.
extern bool (*demander_une_rotation_precise_installee)(TDisque_window& fenetre, Trotation_precise& valeurs);
