#pragma once
// Targa: the program's own TGA reader and writer (unit `Targa`).
//
// Reading takes colour-mapped, true-colour and grey images, uncompressed or
// run-length encoded (types 1, 2, 3, 9, 10, 11), of 1, 8, 16, 24 or 32 bits
// per pixel (15 read as 16). Palettes and grey keep their 8 bits; 16-bit
// colour pixels are 5-5-5, each channel widened by repeating its high bits
// (v << 3 | v >> 2: 31 reads 255); 16-bit grey pixels are a level and an
// opacity, of which the level is kept. The fourth byte of 32-bit pixels
// (opacity) is dropped. Run-length packets may run over a row's end into
// the next row.

#include <cstdint>  // int32_t
#include <string>   // file names

#include "platform/vcl/forward.h"  // TBitmap

// Replaces the bitmap's size, pixel format, palette and pixels with the
// file's image: pf1bit (black, white), pf8bit (the palette) or pf24bit. A
// file that cannot be read or is no valid TGA leaves a 1 x 1 bitmap; nothing
// is shown or raised. Bytes missing at the end of the file read as zeros.
void LoadFromFileX(const std::string& file_name, TBitmap* bitmap);
// The same reading, telling why a file is refused: false with the reason
// (a size refusal names the size the header claims), the bitmap then as it
// was or emptied of its former picture.
bool Lire_le_fichier_tga(const std::string& file_name, TBitmap* bitmap, std::string& raison);

// Writes the bitmap as a TGA file. kind 2: uncompressed 24-bit true colour,
// rows top to bottom (what every caller writes); kind 1: 8-bit colour-mapped
// with a 256-entry palette (a true-colour bitmap is reduced to 8 bits on a
// copy first). Palette colours are written as they are. Bitmaps of other
// formats than 1, 4, 8 and 24 bits are
// converted on a copy first. The file cannot be created: EFCreateError.
void SaveToFileX(const std::string& file_name, TBitmap* bitmap, std::int32_t kind);
