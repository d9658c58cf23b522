#pragma once
// Small pictures drawn by hand (menu ticks, panel icons): one drawing step
// with its own pen and brush, the device context's put back afterwards.

#include <functional>

#include "platform/gdi/gdi.h"

// Runs `dessiner` with a solid pen of `trait` and `largeur`, and a solid
// brush of `fond` when `rempli` (no brush otherwise).
inline void avec_plume_et_brosse(HDC dc, COLORREF trait, int largeur, COLORREF fond, bool rempli,
                                 const std::function<void()>& dessiner) {
  HPEN p = CreatePen(PS_SOLID, largeur, trait);
  HBRUSH b = rempli ? CreateSolidBrush(fond) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  HGDIOBJ ap = SelectObject(dc, p);
  HGDIOBJ ab = SelectObject(dc, b);
  dessiner();
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(p);
  if (rempli) DeleteObject(b);
}

// A segment in the selected pen, from (x1, y1) up to (x2, y2).
inline void segment(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}
