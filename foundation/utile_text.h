#pragma once
// utile: the small text routines (blank strings and trimming, integer texts,
// a path splitter, a one-shot replacement) and two drawing routines used by
// the windows of the drawing area (a number at the right of a window, an
// anti-aliased round badge). No state.
//
// Only the blank character (code 32) counts as a blank here: tabs and other
// spaces are kept as text.

#include <cstdint>  // int32_t, uint8_t, uint16_t, uint32_t
#include <string>

#include "platform/base/types.h"  // HDC, HWND, COLORREF

// ---- texts -------------------------------------------------------------------

// A string of n blanks.
std::string space(std::uint8_t n);
// s without its leading blanks; trailing blanks stay.
std::string trim(const std::string& s);
// The part of s before its first blank; s itself when it has none.
std::string dtrim(const std::string& s);
// Removes the leading blanks of the zero-terminated buffer in place.
void pchar_left_trim(char* buffer);
// Trailing blanks become terminators, never before the first character.
// Returns buffer.
char* pchar_right_trim(char* buffer);

// The decimal text of value, right-aligned with leading blanks to width
// when width is not 0; the result keeps at most its first 10 characters.
std::string I_chaine(std::int32_t value, std::int32_t width);
// The integer of trim then dtrim of s: an optional sign and decimal digits,
// or hexadecimal digits after "$", "x", "X" or "0x". 0 when that text is not
// an integer (any other character, no digit, or beyond 32 bits).
std::int32_t val(const std::string& s);
std::int32_t pchar_integer(const char* buffer);

// Flags of FileSplit.
inline constexpr std::uint16_t fcExtension = 1;  // an extension is present
inline constexpr std::uint16_t fcFileName = 2;   // the name is not empty
inline constexpr std::uint16_t fcDirectory = 4;  // the directory part is not empty
inline constexpr std::uint16_t fcWildcards = 8;  // "?" or "*" in the name or extension

// Splits a Windows path: the name starts after the last backslash, else
// after the last colon, else at the start; the extension starts at the first
// full stop of the name ("a.b.c": name "a", extension ".b.c"). dir, name and
// ext receive at most 1024 characters and a terminator each (caller buffers
// of 1025); a null buffer is not written.
std::uint16_t FileSplit(const char* path, char* dir, char* name, char* ext);

// The text with the first occurrence of pattern replaced (an empty pattern
// occurs at position 0). A text without the pattern comes back unchanged.
std::string replacetext(const char* text, const char* pattern, const char* replacement);

// ---- drawing -------------------------------------------------------------------

// Writes the number in decimal at the right of the window's client area,
// vertically centred, in the default font (Arial) of the given height.
void Afficher_ce_nombre_a_droite_de_cette_fenetre(HWND window, std::int32_t number, std::int32_t font_height,
                                                  COLORREF text_colour, COLORREF background_colour,
                                                  std::int32_t background_mode);

// An anti-aliased badge with GDI+: the ellipse of box (cx - rx, cy - ry,
// 2 rx, 2 ry) filled, and the outline ellipse of box (cx, cy, rx, ry), which
// is the design's own frame, not the fill's. Each alpha is the low byte of
// its argument.
void Affiche_une_pastille(HDC dc, std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry,
                          COLORREF fill_colour, COLORREF outline_colour, std::uint32_t fill_alpha,
                          std::uint32_t outline_alpha);
