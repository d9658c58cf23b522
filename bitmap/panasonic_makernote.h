#pragma once
// Panasonic_MakerNote: the Panasonic maker note into labelled lines
// (quality, white balance, focus, scenes, faces, baby ages, travel
// locations...). The 54-line table belongs to the reader state (exif.h);
// the four location lines go to the reader's GPS table (entries 9 to 12).
// Values that are not numbers where numbers are expected give the value as
// read (or no line), never an error.

#include <cstdint>
#include <string>

struct TEX;

// Creates the reader's table or empties entries 1 to 52; Max 53; entry 0
// the maker-note line of the sub-directory without its tag prefix.
void Begin_Panasonic(TEX& ex);
// Decodes the maker note of the current entry (ex.Tag); the file position is
// kept. A read outside the block raises ExifReadError.
void Panasonic_MakerNote_tags(TEX& ex);
void Panasonic_destroy(TEX& ex);

// At least 10 characters, each a blank, a digit or ":", and not
// "9999:99:99".
bool AgeOK(const std::string& text);
// "0002:03:15" -> "2 ans 3 mois 15 jours" (parts that are 0 left out; blank
// parts count 0).
std::string AMJ(const std::string& text);
// "Face<k>Position:" NBSP "X=.. Y=.." CR LF "Width Face<k>,Height Face<k>:" NBSP "W=.. H=..".
std::string Face_Position(const std::uint16_t words[4], int k);
