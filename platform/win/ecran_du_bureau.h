#pragma once
// A device context over the whole desktop as it is shown: every visible
// top-level window composed back to front over a white background, across
// the virtual screen (every monitor). Pixel (x, y) of the context is the
// screen point (x + origin.x, y + origin.y), origin being the virtual
// screen's top-left corner (SM_XVIRTUALSCREEN, SM_YVIRTUALSCREEN). The
// picture is taken when the context is made; it does not follow later
// paints. Release it with Liberer_le_dc_du_bureau.

#include "platform/base/types.h"  // HDC, POINT

HDC Creer_le_dc_du_bureau(POINT* origine);
void Liberer_le_dc_du_bureau(HDC dc);
