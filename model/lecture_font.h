#pragma once
// The stroke-font loader of the catalogue (model/font_police.h): the ".fav"
// text form, with its binary twin beside it, and the progress switch.

#include <cstdint>  // uint8_t
#include <string>

class Tnom_dos;

// The reader's progress display (on at start): while on, long reads show
// their progress. Callers that read small files turn it off around the read.
extern std::uint8_t reader_progress_display;

// Loads the stroke font of the ".fav" file `path` into entry.police. The
// font stays none when the file cannot be read or holds no glyph. Returns
// the number of glyphs read.
std::int32_t lire_font_dans_une_collection(const std::string& path, Tnom_dos& entry);
