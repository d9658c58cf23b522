#pragma once
// Canon_MakerNote: the Canon maker note is not decoded; its group shows one
// fixed line. The table belongs to the reader state (exif.h).

struct TEX;

// Creates the reader's table (entry 0 "Maker Note Canon à programmer") or
// empties entries 1 to 22; Max 23; the reader lists it.
void Begin_Canon(TEX& ex);
// Begin_Canon, then reads the first 30 bytes of the maker note and goes
// back: nothing is decoded.
void Canon_MakerNote_tags(TEX& ex);
// Empties and frees the reader's table.
void Canon_destroy(TEX& ex);
