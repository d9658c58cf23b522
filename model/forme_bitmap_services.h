#pragma once
// What the object model asks of the bitmap shape (bitmap/forme_bitmap.h),
// which sits above it: the grouping command's symmetry of a single image and
// the colour analysis of a selected picture. The bitmap shape installs them
// (installer_la_forme_bitmap) when it is part of the program; unset, no shape
// is a bitmap shape for the model: no picture, no mirror in place.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HWND

class TBitmap;
class TForme;

struct Tservices_forme_bitmap {
  void (*symetrie)(TForme* forme, HWND fenetre, std::int32_t genre, std::int32_t axe) = nullptr;
  TBitmap* (*image)(TForme* forme) = nullptr;
};
extern Tservices_forme_bitmap services_forme_bitmap;

// Mirror of a bitmap shape in its pixels (the grouping command's symmetry
// of a single image): `genre` 2 top-bottom, 3 left-right (the grouping
// kinds); `axe` the sum of the two edges the frame is mirrored about. The
// image is then written to a new temporary file. Nothing for another shape.
void symetrie_d_une_forme_bitmap(TForme* forme, HWND fenetre, std::int32_t genre, std::int32_t axe);

// The picture of a shape that is exactly a bitmap shape (not a class
// derived from it); nullptr for any other shape.
TBitmap* image_de_la_forme_bitmap(TForme* forme);
