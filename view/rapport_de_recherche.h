#pragma once
// The report of a file search or a folder exploration, written across the
// control centre: how many files (or records) were found and how long the
// walk took, straight on its window: it stays until the control centre is
// painted again. It also starts the drawing window's timer 7 (3 s, which
// ends the file-size notice) and takes the time as the last load's.
// Nothing is written while the control centre does not exist.

#include <cstdint>  // int32_t, uint32_t

// "Nombre de fichier trouver = " + `nombre` (dot-grouped) at (x, 0) in
// Times 32, "Temps pour scruter = " + the seconds since the tick count
// `debut` (one decimal) + " Secondes" at (x, 40) in Times 26, blue on a
// shade (white to cyan, or cyan to yellow with the Varlen options on).
void Nombre_de_fichier_et_temps(std::int32_t x, std::int32_t nombre, std::uint32_t debut);
