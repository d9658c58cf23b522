#pragma once
// A short text in the program's single-stroke letters as one shape, for the
// aids drawn over the drawing (rulers, measures while drawing): painted in
// exclusive-or it goes away when painted again.

#include <memory>
#include <string>

#include "platform/base/types.h"  // TPoint, COLORREF

class TForme;

// The text from `position` on its base line, letters `taille` twips high,
// turned by `angle` degrees about `position` and then shifted by
// `decalage`; in the exclusive-or raster operation when `xor_` (the colour
// then shows on white as its complement). Nil when it draws nothing.
std::unique_ptr<TForme> lettrage(TPoint position, const std::string& texte, double taille, bool xor_, COLORREF c,
                                 double angle, TPoint decalage);
