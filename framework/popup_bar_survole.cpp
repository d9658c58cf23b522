/*
 * Samples one pixel through a briefly held device context and passes its colour to the status
 * line. The coordinates are extracted signed, so a point left of or above the client area stays
 * negative and yields CLR_INVALID.
 */
#include "framework/popup_bar_survole.h"

#include "platform/gdi/gdi.h"  // GetDC, GetPixel
#include "platform/win/win.h"  // IsWindow
#include "framework/status_line.h"  // Unit_status

void Survole_de_la_souris(HWND window, const TMessage& msg) {
  if (Unit_status::Objet() == nullptr || window == nullptr || !IsWindow(window)) return;
  const int x = GET_X_LPARAM(msg.LParam);
  const int y = GET_Y_LPARAM(msg.LParam);
  HDC dc = GetDC(window);
  if (dc == nullptr) return;
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  if (colour == CLR_INVALID) return;  // outside the client area
  Unit_status::Show_une_couleur(colour, kStatusBleu, 3200, "");
}
