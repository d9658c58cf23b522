#pragma once
// The information line of the picker: a disc of the colour, the name of the
// nearest named colour, the luminance in percent and, at the right end, the
// hexadecimal text after a "#". Drawn straight onto the window at the mouse
// moves that call for it; the next paint shows the strip empty again.

#include <cstdint>  // int32_t
#include <string>   // texts

#include "platform/base/types.h"  // HDC, COLORREF

class T_Col_Named;

namespace divadudidiv {

// Draws the line of colour into dc, a device context of a client area W x H:
// the strip (0, H - 38, W - 19, H - 24) cleared with dc's current pen and
// brush, the name at (14, H - 36), the luminance at (124, H - 36), the
// hexadecimal text ending 6 pixels before x = W - 19, the disc from
// (2, H - 36) to (12, H - 26). Nothing at all without a list or entries.
// Leaves dc's background mode TRANSPARENT.
void Afficher_les_infos_couleur(HDC dc, std::int32_t W, std::int32_t H, const T_Col_Named* list, COLORREF colour);

// "#RRGGBB " (eight characters): red, green, blue of the COLORREF in upper-case
// hexadecimal, then one blank.
std::string colour_hex_text(COLORREF colour);

// Luminance Y × 100 rounded (halves to even), Y = (R × 299 + G × 587 + B × 114)
// / 255 / 1000 with the channels 0..255.
std::int32_t luminance_percent(COLORREF colour);

}  // namespace divadudidiv
