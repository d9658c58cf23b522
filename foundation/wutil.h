#pragma once
// wutil: the program's small conversions between numbers and texts, the
// user's decimal separator, hexadecimal texts and a few in-place text edits.
//
// Index
//   1. decimal and thousands separators (read once from WIN.INI "intl")
//   2. integers and character tests
//   3. separator replacement in place
//   4. reading and writing reals
//   5. hexadecimal texts
//   6. text edits
//
// Buffers are the caller's zero-terminated UTF-8 texts. Operations that
// write a number write at most 100 characters plus the terminator, so the
// design's short buffers (101 characters) always suffice. Operations that
// grow a text (padding, appending) rely on the caller's buffer having room,
// as the design's 1025-character buffers do.
//
// Three names that the platform also uses (the system tick count, the class
// library's IntToStr and Power) live in namespace `wutil`, as the program
// spells them `wutil.GetTickCount`; everything else is in the global
// namespace under its design name.

#include <cstdint>  // int32_t, int64_t, uint8_t, uint16_t
#include <string>   // counted texts

#include "platform/base/types.h"  // COLORREF

// ---- 1. separators -------------------------------------------------------

// The user's decimal separator and thousands separator, at most 100
// characters each ("." and " " until init_internationnale has run). Only the
// first character of sDecimal is used as a character; the whole text is
// used where a text is searched.
extern char sDecimal[101];
extern char sThousand[101];

// Reads "sDecimal" (default ".") and "sThousand" (default " ") of section
// "intl" of the user's WIN.INI. Run once at start-up before any conversion.
void init_internationnale();

// ---- 2. integers and character tests --------------------------------------

namespace wutil {
// Decimal text of a signed 32-bit value (at most eleven characters).
std::string IntToStr(std::int32_t value);
// Base multiplied `exponent` times by itself; 1 when exponent <= 0.
double Power(double base, std::int32_t exponent);
// The system tick count reduced to 0..2147483647 (2147483647 subtracted while
// it is above), so that differences stay positive in 32-bit integers.
std::int32_t GetTickCount();
}  // namespace wutil

// Milliseconds of the steady clock: the difference of two readings is how
// long an operation took (the readers, imports and picture loads report it).
std::int64_t maintenant_ms();

namespace Utilisation {
// Second entry point for the decimal text of an integer.
void Inttopchar(std::int32_t value, char* buffer);
}  // namespace Utilisation

// Decimal text of value written into buffer; returns buffer.
char* inttopchar(std::int32_t value, char* buffer);
void plaque_un(char* buffer);    // writes "1"
void plaque_zero(char* buffer);  // writes "0"

// True for "0" to "9", "-" and ".".
bool Is_Car_numerique(char ch);
// False for an absent or empty text; true when every character passes
// Is_Car_numerique ("1.5" and "--" pass, though no integer conversion takes them).
bool Is_Pchar_numerique(const char* text);
// False for an absent or empty text; true when every character is a digit,
// "A" to "F", "a" to "f" or "-".
bool Is_Pchar_hexadecimal(const char* text);

// Pchar_to_real of the text rounded to the nearest integer, a half going to
// the even neighbour (2.5 -> 2, 3.5 -> 4), low 32 bits kept; 0 when the text
// is not a number. Works on a copy: the caller's text is not changed.
std::int32_t PChartolongint(const char* text);

double Real_min(double a, double b);
double Real_max(double a, double b);
// A random upper-case letter "A" to "Z".
char Alea();

// ---- 3. separator replacement in place ----------------------------------

// Every "," becomes ".".
void Remplace_virgule_par_un_pt_decimal(char* text);
// The first "," becomes ".".
void Remplace_virgule_par_un_point(char* text);
// When the separator's first character is not ".", every occurrence of the
// separator text becomes "." (the text may shrink).
void Remplace_pt_window_pt_decimal(char* text);
void Remplace_pt_window_pt_decimal(std::string& text);
// When the separator's first character is a comma nothing changes, so files
// and dialogs keep the point on a machine with a French decimal comma;
// otherwise the first "." becomes the separator's first character.
void Remplace_pt_decimale_pt_window(char* text);
// Every character a becomes b; returns text.
char* Remplace_this_carac(char* text, char a, char b);

// ---- 4. reading and writing reals ----------------------------------------

// Applies Remplace_pt_window_pt_decimal to the text itself (the caller's
// buffer is modified), then reads a decimal number with optional sign,
// fraction and exponent. A text that is not entirely a number gives 0.0 and
// the result false.
bool Pchar_to_real(char* text, double& out);
// The value Pchar_to_real gives, on a copy of the text.
double Char_to_real(const char* text);
// Reads a decimal number written with a point, without replacement; 0.0 for
// a text that is not a number.
double String_to_real(const std::string& text);

// Fixed notation with three decimals (1.500, -0.250), then
// Remplace_pt_decimale_pt_window; returns the same text.
std::string Real_to_pchar(double value, char* buffer);
// Single-precision value with four decimals, then every "," becomes ".";
// returns buffer.
char* real_to_pchar_format_single(float value, char* buffer);
// Fixed notation with `decimals` decimals (0 to 40), padded on the left with
// blanks to `width` characters (at most 100), then
// Remplace_pt_decimale_pt_window; returns buffer.
char* Real_to_pchar_format(double value, char* buffer, std::int32_t width, std::int32_t decimals);

// Fixed notation with `decimals` decimals (0 to 40) written with the
// user's decimal separator (the first character of sDecimal), as the
// program shows a value to the user rather than writing it into a file.
std::string Reel_au_separateur_du_systeme(double value, std::int32_t decimals);

// ---- 5. hexadecimal texts (upper-case digits) -----------------------------

std::string Hexbyte(std::uint8_t b);                // two digits
char* Hexbyte_pchar(std::uint8_t b, char* buffer);  // two digits; returns buffer
std::string HexWord(std::uint16_t w);               // four digits, high byte first
std::string Hexlongint(std::int32_t v);             // eight digits, most significant first
// Six digits: red, green, blue of a Windows RGB value, in that order.
std::string Hexlongint_24bits(COLORREF colour);
// Sum over the characters from last to first of digit x 16^p, p the
// character's distance from the end; letters case-insensitive; any other
// character adds nothing but keeps its position; computed in floating point,
// rounded, low 32 bits kept ("ff" 255, "FFFFFFFF" -1, "-1" 1).
std::int32_t Hexvalue(const char* text);
// "#RRGGBB" gives the Windows RGB value (red in the low byte); a missing pair
// counts 0. Any other text is read as a decimal number (PChartolongint).
std::int32_t Hexvalue_Html(const char* text);

// ---- 6. text edits ---------------------------------------------------------

// When text is present and contains pattern, cuts it where pattern starts.
char* strcut(char* text, const char* pattern);
// Pads text on the left with ch to exactly width characters when it is
// shorter (width at most 403). Returns text.
char* caller_text_a_gauche(char* text, std::int32_t width, char ch);
char* StrCat_espace(char* text);        // appends " "
char* StrCat_point(char* text);         // appends "."
char* StrCat_point_espace(char* text);  // appends ". "
// A text of n tab characters.
std::string tabulation(std::int32_t n);
// In place, every character below 32 or above 127 becomes one "_".
char* filtre_caractere_inferieur_a_32(char* text);
// Searches from position n down to 1 (positions from 1) for a blank. Found:
// out = its position. Not found: out = half the text's length. The result is
// text + out: just after the blank, or the middle of the text.
char* Trouve_la_position_du_caracter_space(char* text, std::int32_t n, std::int32_t& out);
// out = digits with a "." between groups of three counted from the right
// (1234567 -> 1.234.567).
void Add_Dot_delimitor_each_tree_car(const char* digits, char* out);
// An opacity byte as a decimal fraction: 0 -> "0", 255 -> "1", otherwise "."
// and b x 1000 / 255 on three digits (1 -> ".003", 128 -> ".501").
std::string alpha(std::uint8_t b);
