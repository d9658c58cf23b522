#pragma once
// utilisation: the desktop's icon of a file, for the file lists and the
// preview windows. The icon comes from the desktop's icon theme by the kind
// of file (picture, sound, film, text, archive, program, folder); when no
// theme is installed a plain page is drawn instead. The caller owns the
// icon and destroys it (DestroyIcon).

#include <string>
#include <vector>

#include "platform/base/types.h"  // HICON

// The large (32 x 32) icon of an existing file or folder; null when the
// path is empty or names nothing.
HICON get_icon(const std::string& path);
// Double quotes are removed from the path first. The icon is 16 x 16 when
// small, else 32 x 32, with the shortcut arrow in its lower-left corner when
// link_overlay; null when the file does not exist.
HICON get_icon_minuscule(const std::string& path, bool link_overlay, bool small);
// The 32 x 32 icon of a desktop entry's Icon: a PNG file's path, or a name
// looked up in the "icons/<theme>/<size>/apps" and "pixmaps" folders of the
// data folders given, in their order (the nearest size scaled to 32); null
// when none is found or it cannot be read.
HICON get_icon_du_theme(const std::string& nom, const std::vector<std::string>& dossiers_de_donnees);
