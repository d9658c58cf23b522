#pragma once
// unity: numbers, colours and durations as texts for the status line, the
// panels, the dialogs and several export writers: digit grouping in the
// French manner, decimal commas, CMYK and HTML colour texts, elapsed and
// estimated times.
//
// Digit grouping puts a separator between groups of three digits counted
// from the right; a leading minus sign is not a digit and is never followed
// by a separator (-1234 -> -1.234).

#include <cstdint>  // int32_t, int64_t
#include <string>   // counted texts

#include "platform/base/types.h"  // COLORREF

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

// Grouped with " " when blancs is true, "." otherwise (1234567 -> 1.234.567).
std::string Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t valeur, bool blancs);
// Grouped with ".", for the 64-bit sizes, counts and times that the drawing
// window's open and import notices show.
std::string avec_des_points(std::int64_t valeur);
// Grouped with " " on 64 bits, for the memory figures of the about box,
// which pass 2^31 on any machine of today.
std::string avec_des_blancs(std::int64_t valeur);
// Grouped with " "; the text is also copied into buffer.
std::string Separer_par_des_points(std::int32_t valeur, char* buffer);
// Grouped with ",".
std::string Convertir_ce_numerique_en_string_separer_par_des_virgules(std::int32_t valeur);
// "." between groups of three characters of the whole text.
std::string Convertir_cette_string_separer_par_des_point(const std::string& texte);
// A text without "," unchanged; otherwise the part before the first "," is
// grouped with "." and the rest follows (1234,56 -> 1.234,56).
std::string Convertir_cette_string_en_string_num_separer_par_des_points(const std::string& texte);

// The integer part grouped with blanks, ",", and the fractional part times
// 10^n truncated on exactly n digits (7.03125, 2 -> "7,03"; 1234.5, 2 ->
// "1 234,50"); a fractional part within 0.01 of 1 gives the next integer
// without decimals (2.996 -> "3"). n is taken between 0 and 15; with 0 no
// comma is written. A negative value is written as "-" and the text of its
// magnitude; a value that is not finite as "0".
std::string Convertir_ce_flottant_en_string(double valeur, std::int32_t n);
// Every "," becomes ".".
std::string Remplacer_les_virgules_par_des_points(const std::string& texte);
// Drops the zero of a number whose integer part is a single zero, for the
// POV-Ray writer: 0.500 -> .500, -0.5 -> -.5; any other text is unchanged.
std::string Remplacer_les_zero_points_par_des_points_sans_zero(const std::string& texte);
// The last n + 2 characters of the text; the whole text when it is not longer.
std::string Reduire_le_nombre_de_caractere(const std::string& texte, std::int32_t n);
// Every double quote removed.
std::string Suppr_the_guillemet(const std::string& texte);

// CMYK of the colour as rounded percentages: "20C 0M 45J 10N".
void Convertir_cette_couleur_en_cmjn_ascii(COLORREF couleur, char* buffer);
// Eight hexadecimal digits: cyan, magenta, yellow, black, each round(x * 255).
void Convertir_cette_couleur_en_cmjn_Hexa(COLORREF couleur, char* buffer);
// Six hexadecimal digits red, green, blue; "#" in front when diese, a blank
// behind when blanc ("#FF8000 ").
void local_TcolorRef_to_text_html(COLORREF couleur, char* buffer, bool blanc, bool diese);
void DLL_TcolorRef_to_text_html(COLORREF couleur, char* buffer, bool blanc, bool diese);

// "1 Minute 5 Secondes 432 ms" (65432); minutes only when there is at least
// one; "Seconde" for 0 and 1.
std::string Obtenir_un_temps_en_minutes_secondes_et_millisecondes(std::int64_t millisecondes);
// Elapsed seconds since `debut` (a tick count) and the estimated total,
// "12,50/50,00 secondes", preceded by " Temps estimé = " with prefixe; empty
// while `fait` is 0.
std::string Obtenir_Temps_estimer(std::int64_t fait, std::int64_t total, std::int64_t debut, bool prefixe);
