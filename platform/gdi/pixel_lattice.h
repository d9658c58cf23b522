#pragma once
// Many pixels of one colour in one call, for painters that set thousands
// of them (the grid's dots and marks): the DC is looked up, locked and
// mapped once instead of once a pixel.

#include "platform/gdi/gdi.h"

// Sets the pixel of every (xs[i], ys[j]) as SetPixelV would, i outer and j
// inner (the order a metafile records them in).
BOOL SetPixelLatticeV(HDC dc, const int* xs, int nx, const int* ys, int ny, COLORREF c);
