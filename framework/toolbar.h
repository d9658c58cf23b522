#pragma once
// toolbar: the interface colour schemes that windows and panels paint their
// background with. The scheme is a number 0 to 10 chosen in the
// preferences and kept by the main frame.

#include <cstdint>  // int32_t, uint8_t

#include "platform/base/types.h"  // COLORREF, TRect

namespace toolbar {

// The current scheme, 0 to 10 (0 and 1: the light scheme, white).
extern std::uint8_t couleur_de_l_interface;

// The background colour of the current scheme: 2 and 8 the system's
// button-face colour, 3 RGB(220,220,255), 4 RGB(255,220,255),
// 5 RGB(220,220,220), 6 RGB(255,255,220), 7 RGB(220,255,220),
// 9 RGB(247,220,6), 10 RGB(207,230,253), any other white.
COLORREF Get_color_de_l_interface();

// The scheme's colour at coordinate `a` of a bar: with direction 1 (a
// vertical bar) `a` is a pixel row interpolated between the rectangle's top
// (white) and bottom (the scheme's colour); with any other direction `a` is
// a pixel column interpolated between its left and right. `b` is taken for
// the callers that pass their other coordinate or their client height, and
// does not change the colour: a constant height passed there must never be
// read as the position. The button-face schemes give the button face all
// along. White when the rectangle is absent or empty.
std::int32_t Get_color_degrader_barre(std::int32_t a, std::int32_t b, const TRect* rect, std::uint8_t direction);

}  // namespace toolbar

// A new solid brush of the button-face colour (COLOR_BTNFACE) at each call;
// the caller deletes it.
HBRUSH getstockobject_LTGRAY_BRUSH();
