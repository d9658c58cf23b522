#pragma once
// One element painted alone into a picture with its opacity, as the picture
// exports paint the drawing: what a vector export writes of an element
// whose painting its format cannot say (the bicubic patch's four-colour
// cells, its filled outline with effects).

#include <memory>

#include "platform/base/types.h"  // TRect

class TForme;
class TNGBitmap;

// The element at `twips_par_pixel` over its drawn frame (its rectangle and
// half its widest line, and a pixel more on every side), which `cadre`
// receives, painted by GDI+ on a transparent ground. The element is moved
// to the picture's corner while it is painted and moved back. A frame
// whose picture would pass the memory of a picture is painted at fewer
// pixels. nullptr when the frame is empty.
std::unique_ptr<TNGBitmap> Image_de_l_element(TForme& e, double twips_par_pixel, TRect& cadre);
