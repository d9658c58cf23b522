#pragma once
// Unit `paint_flood_fill_pictogramme`: the tilted paint bucket of the bitmap
// paint tool, with the conventions of `drawsym.h`.

#include "platform/base/types.h"  // HDC

// Columns x+1..x+27, rows y+3..y+29: 267 pixels painted, the 462 others of
// that box (the bucket's inside among them) left untouched.
void rozo_flood_file_image(HDC dc, int x, int y);
