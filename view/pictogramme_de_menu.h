#pragma once
// The small pictures of menu entries painted by the program itself: a
// square of kCote pixels on the menu's colour, drawn by a function, with a
// pen that puts the previous one back.

#include "platform/gdi/gdi.h"

namespace pictogramme_de_menu {

inline constexpr int kCote = 14;

// A picture of kCote pixels square on the menu's colour, drawn by `dessin`
// with a null brush.
template <class F>
HBITMAP pictogramme(F dessin) {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, kCote, kCote);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, b);
  HBRUSH fond = CreateSolidBrush(GetSysColor(COLOR_MENU));
  RECT tout{0, 0, kCote, kCote};
  FillRect(dc, &tout, fond);
  DeleteObject(fond);
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  dessin(dc);
  SelectObject(dc, brosse);
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return b;
}

struct Stylo {
  HDC dc;
  HPEN pen;
  HGDIOBJ ancien;
  Stylo(HDC d, COLORREF c, int largeur = 1) : dc(d), pen(CreatePen(PS_SOLID, largeur, c)), ancien(SelectObject(d, pen)) {}
  ~Stylo() {
    SelectObject(dc, ancien);
    DeleteObject(pen);
  }
  Stylo(const Stylo&) = delete;
  Stylo& operator=(const Stylo&) = delete;
};

inline void trait(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

}  // namespace pictogramme_de_menu
