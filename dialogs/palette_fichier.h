#pragma once
// The ".pal" palette files: the program palette (8 pages of 16 colours)
// as text in the Windows code page, CR LF lines. A colour line is
// "RGB=" red "," green "," blue; "//" lines and any other line are
// skipped. The palette dialog reads and writes them; the pop-up bar's
// export writes the same form with more comments and name lines.

#include <cstdint>  // uint32_t
#include <string>

#include "platform/base/types.h"  // COLORREF, HWND

using Tpalette_128 = std::uint32_t[8][16];

// One colour line: the texts after "=" split at the first two ","; fields
// after the third are ignored and each component is clamped to 0..255. A
// missing component gives black. Throws std::invalid_argument when a
// component is not a decimal integer.
COLORREF Extract_RGB(const std::string& ligne);

enum class Tlecture_palette { lue, absente, illisible };
// Reads the file into a copy of `palette` and writes the copy back only
// when the whole file was read: the first 128 colour lines fill page 0
// cell 0 onwards, later ones are ignored, a short file leaves the other
// cells as they were.
Tlecture_palette Lire_une_palette(const std::string& chemin, Tpalette_128& palette);
// Writes "//Générated by Zorid-Rozo" and the 128 colour lines to a
// temporary file beside `chemin`, then puts it in its place; false (and
// the old file untouched) when anything fails.
[[nodiscard]] bool Ecrire_une_palette(const std::string& chemin, const Tpalette_128& palette);

// The palette dialog's Open and Save flows over `palette`: the file
// dialogs in the folder remembered for ".pal" files, a name proposed from
// the drawing's, messages 8367 (missing), 8363 (failure), 8199 (replace?).
// Open answers whether the palette changed.
bool Ouvrir_une_palette(HWND owner, Tpalette_128& palette);
void Sauver_la_palette(HWND owner, const Tpalette_128& palette);
