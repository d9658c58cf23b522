/*
 * Painting happens in a bitmap selected into a temporary memory dc; the old object is put back
 * before the dc is deleted, freeing the bitmap for the caller.
 */
#include "pictures/image_peinte.h"

#include "platform/gdi/gdi.h"

HBITMAP Peindre_une_image(int w, int h, const std::function<void(HDC)>& dessin) {
  HDC ecran = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, w, h);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(mem, b);
  RECT tout{0, 0, w, h};
  FillRect(mem, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  dessin(mem);
  SelectObject(mem, ancien);
  DeleteDC(mem);
  return b;
}
