#pragma once
// A picture made by painting: a new bitmap, white, handed to a painter on a
// memory dc. The menu and button pictures that are drawn rather than read
// from a file are made so, and registered as bitmap painters under their
// resource numbers.

#include <functional>

#include "platform/base/types.h"  // HBITMAP, HDC

// A new w x h screen-compatible bitmap, white, then drawn by `dessin` on a
// memory dc; the caller owns it.
HBITMAP Peindre_une_image(int w, int h, const std::function<void(HDC)>& dessin);
