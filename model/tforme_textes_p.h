#pragma once
// Helpers the text shapes' sources share: UTF-8 texts counted and cut in
// characters, and the bridge to the Windows-1252 codes that the keyboard
// hands over and the single-byte formats store.

#include <cstddef>  // size_t
#include <cstdint>  // int32_t, uint8_t
#include <string>

class TStream;

namespace textes {

// Characters (code points) of a UTF-8 text.
std::int32_t nombre_de_caracteres(const std::string& s);
// Byte offset of character k (0-based); the size for k >= the count.
std::size_t octet_du_caractere(const std::string& s, std::int32_t k);
// The first n characters.
std::string debut(const std::string& s, std::int32_t n);
// Removes character k (0-based); nothing outside the text.
void retirer(std::string& s, std::int32_t k);
// Inserts the Windows-1252 code before character k.
void inserer(std::string& s, std::int32_t k, std::uint8_t code);
// The UTF-8 text of one Windows-1252 code.
std::string caractere(std::uint8_t code);
// The text as Windows-1252 bytes ('?' for a character the code page lacks).
std::string en_ansi(const std::string& s);
// The text as the files will hold it: every character the code page lacks
// (and every malformed byte sequence) already replaced, still UTF-8.
std::string stockable(const std::string& s);

// One line of the native text format: text then CR LF, UTF-8 converted to
// Windows-1252.
void ligne(TStream* stream, const std::string& text);
// The same for bytes already in Windows-1252.
void ligne_octets(TStream* stream, const std::string& bytes);
inline const char* bit(bool b) { return b ? "1" : "0"; }

// The pen's step after a letter of unstretched width cx in a rainbow text
// line turned by `rotation` tenths of a degree and stretched by `etire`:
// 1.1 times the letter's width along the line, so the letters stand a
// tenth apart, its run stretched like the letters themselves. GDI turns
// its letters and stretches them along their baseline (`le_long_du_trace`):
// the whole step is stretched; GDI+ writes them upright, stretched across
// the page: only the step's horizontal part is.
void pas_de_la_lettre(std::int32_t rotation, std::int32_t cx, double etire, bool le_long_du_trace, double& dx,
                      double& dy);

}  // namespace textes
