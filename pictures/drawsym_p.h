#pragma once
// The picture painter shared by the units `drawsym`, `paint_seven` and
// `paint_flood_fill_pictogramme`: a picture is a constant list of pixel
// entries, painted one SetPixelV per entry in list order. The lists are the
// pictures themselves (the `*_tables.inc` files, drawn once and kept as data);
// nothing is computed at paint time except the few variants that recolour a
// pixel on its way out (tint, re-hue, highlight).

#include <cstdint>  // int16_t
#include <span>     // a picture's entry list

#include "platform/base/types.h"  // HDC, COLORREF
#include "platform/gdi/gdi.h"     // SetPixelV

namespace pictures {

// One pixel of a picture: offsets from the caller's point (right and down, in
// device units) and its colour 0x00BBGGRR.
struct PixelEntry {
  std::int16_t dx;
  std::int16_t dy;
  COLORREF colour;
};

// Paints every entry at (x + dx, y + dy). The result of SetPixelV is ignored:
// a pixel outside the surface or the clipping region is simply dropped.
inline void paint_entries(HDC dc, int x, int y, std::span<const PixelEntry> entries) {
  for (const PixelEntry& e : entries) SetPixelV(dc, x + e.dx, y + e.dy, e.colour);
}

// Same, each pixel handed to `pixel(px, py, colour)`, the picture's own
// one-pixel step (its nested procedure), which paints it.
template <class PixelStep>
inline void paint_entries_with(int x, int y, std::span<const PixelEntry> entries, PixelStep&& pixel) {
  for (const PixelEntry& e : entries) pixel(x + e.dx, y + e.dy, e.colour);
}

}  // namespace pictures
