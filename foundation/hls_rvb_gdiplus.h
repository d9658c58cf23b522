#pragma once
// GDI+ pens and brushes of a Windows colour: the colour models' makers of
// GDI+ objects. The caller owns what they return.

#include <memory>  // unique_ptr: the caller owns the pen or brush

#include "platform/base/types.h"
#include "platform/gdiplus/gdiplus_brush.h"

// An opaque pen of the colour, `width` in the graphics' units.
std::unique_ptr<Gdiplus::Pen> TGPPen_Create_color(COLORREF colour, float width);
// A pen of the colour with opacity `alpha` (only its low byte counts:
// 256 is transparent, as the original byte arithmetic had it).
std::unique_ptr<Gdiplus::Pen> TGPPen_Create_color_transparence(COLORREF colour, float width, int alpha);
// A solid brush of the colour with opacity `alpha`.
std::unique_ptr<Gdiplus::SolidBrush> TGPSolidBrush_Create_color(COLORREF colour, BYTE alpha);
