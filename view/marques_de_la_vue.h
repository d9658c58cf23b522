#pragma once
// What every renderer of the drawing window paints over the drawing the
// same way: the origin marker at the rulers' zero point and the window's
// outline.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HDC, TPoint, TRect, COLORREF

// The origin marker under the GDI mapping (twips): a cross of arms 4h long
// through `origine`, in the inverse of the page colour, ended by four
// triangles h deep, blue towards +x and +y, red towards -x and -y. The
// tools' double handle size becomes 2h.
void Paint_origine(HDC dc, TPoint origine, COLORREF couleur_de_la_page, std::int32_t h);

// A black 1-pixel outline round the client area; leaves the context in
// MM_TEXT with both origins at (0, 0).
void Afficher_le_rectangle_de_la_fenetre(HDC dc, const TRect& client);

// The work area of the second monitor (the one that is not the primary
// among the first two), from (0, 0): a page that stands for that screen is
// outlined with it. False with a single monitor.
bool Zone_du_second_ecran(TRect& zone);

// That outline, 5 pixels wide in the page-frame colour, in device pixels.
void Afficher_le_contour_du_second_ecran(HDC dc, const TRect& zone, COLORREF couleur);
