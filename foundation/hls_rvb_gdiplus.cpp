/*
 * Builds GDI+ pens and brushes from a Windows colour and an opacity, packed together by
 * argb_of_colour; each call makes a new object.
 */
#include "foundation/hls_rvb_gdiplus.h"

#include "foundation/hls_rvb.h"  // argb_of_colour

std::unique_ptr<Gdiplus::Pen> TGPPen_Create_color(COLORREF colour, float width) {
  return std::make_unique<Gdiplus::Pen>(Gdiplus::Color(argb_of_colour(colour, 255)), width);
}

std::unique_ptr<Gdiplus::Pen> TGPPen_Create_color_transparence(COLORREF colour, float width, int alpha) {
  // The mask turns 300 into 44 and -1 into 255.
  return std::make_unique<Gdiplus::Pen>(Gdiplus::Color(argb_of_colour(colour, BYTE(alpha & 0xFF))), width);
}

std::unique_ptr<Gdiplus::SolidBrush> TGPSolidBrush_Create_color(COLORREF colour, BYTE alpha) {
  return std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(argb_of_colour(colour, alpha)));
}
