#pragma once
// The texts of the POV-Ray scene generators, and the elapsed-time text that
// ends every scene and every native file.

#include <cstddef>  // size_t
#include <cstdint>  // int32_t, int64_t
#include <string>
#include <vector>

#include "platform/base/types.h"  // HWND

// The development folder the generators write into: "_" under the data
// folder (never the file-system root), as this system's real path.
std::string Dossier_de_developpement();
// A number of a scene: at least 2 characters, exactly 6 decimals, a point
// as the decimal separator (0.500000, -3.141593).
std::string Texte_de_nombre_pov(double v);
// A blank or a minus sign, one digit, a point, 14 digits, "E", the
// exponent's sign and four digits: 23 characters (" 2.00000000000000E-0003").
std::string Texte_scientifique_pov(double v);
// "Temps d'écriture" [S " Seconde"["s"]] " " M " millisecond" "e"["s"] " - Fichier '" name "' "
// for the milliseconds elapsed since the tick count `debut`, into the
// caller's buffer (1025 characters); the window is not used. A failure
// leaves the buffer as it was.
void Convertir_un_get_tick_count_temps(HWND fenetre, std::int32_t debut, const std::string& nom, char* texte);
// The same text for a duration in milliseconds.
std::string Texte_du_temps_d_ecriture(std::int64_t ms, const std::string& nom);

// The film takes at most this many frames.
inline constexpr std::size_t kImagesDuFilm = 139;
// The frames "animation_seize*.png" of the folder, all of them, in listing
// order (the film uses the first kImagesDuFilm).
std::vector<std::string> Images_du_film(const std::string& dossier);
