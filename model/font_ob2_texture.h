#pragma once
// Texture file names of the path unit: a drawing made on another machine
// names its textures under that machine's program folder; they are looked
// for in this program's own "texture" folder instead.

#include <string>

// When no file exists at `path` and it contains the folder name "texture"
// followed by a backslash (or a slash), `path` becomes this program's
// folder, "texture", a separator, then what followed the first such folder
// name in the old path (its backslashes turned into slashes). Otherwise it
// stays as it is.
void Correction_chemin_texture(std::string& path);

// A texture kept only as a JPEG beside the name a drawing gives: the JPEG
// converted once to a bitmap file in the user's cache folder (the folder
// "ZoridRozo", then "textures", in the local application data), named
// after the JPEG's path,
// size and date, so that a changed JPEG is converted again. The path named
// in the drawing is only read, never written. Empty when the JPEG cannot
// be read or the cache cannot be written.
std::string Texture_convertie_dans_le_cache(const std::string& jpeg);
