#pragma once
// k_dll: the text converters every text export shares: one character as
// HTML text, two accent-stripping copies and the slash replacement.
//
// Texts are UTF-8 in memory; the character table works on Windows-1252
// codes, the code page the web pages declare, so a whole text goes through
// `DLL_CONVERT_HTML_TEXTE`, which converts it first.

#include <string>

// The HTML text of one Windows-1252 character: entities for the markup
// characters and the Latin-1 letters and signs, "*" or "<sup>*</sup>" for
// the codes HTML 4 has no entity for. A blank gives "&nbsp;" when
// `blanc_insecable` is set.
void DLL_CONVERT_HTML_CAR(unsigned char code, std::string& out, bool blanc_insecable);
// Every character of a UTF-8 text through DLL_CONVERT_HTML_CAR (characters
// outside Windows-1252 arrive as '?').
std::string DLL_CONVERT_HTML_TEXTE(const std::string& text, bool blanc_insecable);

// Copy with "&", the degree sign and superscript two as blanks, accented
// capitals À-Ã È-Ê Ì-Ï and the small letters à ç è-ë ì-ï ù û ü as plain
// letters, then every other character outside 32..127 as a blank (one
// blank per character, not per byte).
std::string DLL_Remplace_accent_par_des_lettre_sauf_espace(const std::string& text);
// Copy with blanks as "_", the degree sign as a blank and the same letter
// replacements; other characters kept.
std::string DLL_Remplace_accent_par_des_lettre(const std::string& text);
// "/" and "\" become "_", in place.
void DLL_Remplace_slash_par_underscore(std::string& text);
