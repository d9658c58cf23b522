#pragma once
// The bitmap shape, as the object model names it before the bitmap
// subsystem defines it: the bounded element's hit tests and selection
// painters, and the style clipboard, test an element for exactly this class
// (by its class name, `Trectangle::Est_de_la_classe("Tforme_TBitMap")`), so
// nothing of it is needed below.

class Tforme_TBitMap;

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HWND

class TForme;

// Mirror of a bitmap shape in its pixels (the grouping command's symmetry
// of a single image): `genre` 2 top-bottom, 3 left-right (the grouping
// kinds); `axe` the sum of the two edges the frame is mirrored about. The
// image is then written to a new temporary file. Nothing for another shape.
void symetrie_d_une_forme_bitmap(TForme* forme, HWND fenetre, std::int32_t genre, std::int32_t axe);

class TBitmap;
// The picture of a shape that is exactly a bitmap shape (not a class
// derived from it); nullptr for any other shape.
TBitmap* image_de_la_forme_bitmap(TForme* forme);
