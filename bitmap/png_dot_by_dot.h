#pragma once
// The PNG export entry: every bitmap the program saves as PNG is handed to
// a fresh TNGBitmap through Assign_Dot_by_dot (the design's method
// `TNGBitmap.Assign_Dot_by_dot`, a free function here since the PNG class
// lives in the platform layer). Pixels are copied one by one, so the PNG
// gets plain 24-bit colour whatever the source's format or palette.

#include "platform/base/types.h"   // HWND
#include "platform/vcl/forward.h"  // TBitmap

class TNGBitmap;

// Fills `png` with the source's pixels and builds its PNG data. The source
// becomes 24 bits per pixel (its pixel view needs it). False, without a
// message, for a source without width or height; false after the message
// 8202 ("Pas assez de mémoire !", owned by `owner`) when building the PNG
// data runs out of memory. Shows the wait cursor while working when the
// preference "Afficher le curseur d'attente" is on; afterwards updates the
// colour window and empties the status line's reading time.
bool Assign_Dot_by_dot(TNGBitmap* png, HWND owner, TBitmap* source);
