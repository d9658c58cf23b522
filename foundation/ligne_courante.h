#pragma once
// The current line of the native text form and the decoders every key of it
// is read with: the native reader walks its lines through these, and so do
// the smaller readers of the same "key=value" form (the line-style list).

#include <cstdint>  // int32_t
#include <string>
#include <string_view>  // keys are mostly literals: no string made per look

#include "platform/base/types.h"  // COLORREF, TRect

// The line the reader examines.
extern std::string ligne_courante;

// The value a key without a number stores.
inline constexpr std::int32_t kPas_de_valeur = -2147483646;

// Whether the current line begins with key; only "a" to "z" fold to upper
// case. False when the key or the line is empty.
// The readers try key after key on every line (a path's block some 350
// keys): most differ at the first letter, which is looked at here without
// a call.
namespace ligne_courante_detail {
inline char majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool suite_de_la_cle(std::string_view key);  // the key's letters after the first
}  // namespace ligne_courante_detail
inline bool line_contain(std::string_view key) {
  using ligne_courante_detail::majuscule;
  if (key.empty() || ligne_courante.size() < key.size()) return false;
  if (majuscule(ligne_courante[0]) != majuscule(key[0])) return false;
  return ligne_courante_detail::suite_de_la_cle(key);
}
// The digits and minus signs after the first "=" of the current line, read
// as one decimal integer; kPas_de_valeur when there is none or it does not
// convert.
std::int32_t extract_integer();
// The same for a 32-bit field such as a colour: a value from 2147483648 to
// 4294967295 (the unsigned form of a negative one) is taken as its 32 bits.
std::int32_t extract_integer_32_bits();
// The same for a coordinate, length, size or offset: within
// +-kCoordonnee_lue_max (foundation/entier_borne.h), as every drawing reader
// takes them (kPas_de_valeur too is brought back to the bound).
std::int32_t extract_coordinate();
// After the first "=": "+-.0-9E" (a "," read as ".") as a real; 0 when
// there is nothing to convert.
double decode_real();
// After the first "=": "r,g,b" as 0x00BBGGRR, each part's low 8 bits; 0 when
// a part is empty. Throws std::invalid_argument when a part is not a number.
COLORREF extract_RGB();
// The same for a writer that stores the colour as one integer ("=16711680"):
// a value without "," is taken as the colour itself.
COLORREF extract_RGB_ou_entier();
// After the first ":": "x,y", each a coordinate (bounded as by
// extract_coordinate). (0, 0) when x is empty; y 0 when y is empty.
// Throws std::invalid_argument when a part is not a number.
struct T2DPOINT_lu {
  std::int32_t x = 0, y = 0;
};
T2DPOINT_lu decode_point();
// After the first "=": four parts, only "-" and digits kept, each a
// coordinate (bounded as by extract_coordinate); all zero unless all four
// are present.
TRect decode_rect();
// The characters between the line's first and last double quotes (all
// after a lone quote): a name may hold quotes of its own.
std::string decode_name(const std::string& ligne);
// Everything after the first "="; empty without one.
std::string decode_string();
// After the first "=", the next character delimits the text that follows.
std::string decode_text();
// A text cut to a fixed field of `capacite` characters.
std::string couper_a(const std::string& texte, std::size_t capacite);
