/*
 * Paints marks on a device context that the caller supplies, and measures the second monitor for
 * one of them. Paint_origine draws in the mapping it finds, while
 * Afficher_le_rectangle_de_la_fenetre changes the mapping and leaves it changed, so drawing in
 * logical units has to come before it or set the mapping again. Zone_du_second_ecran gives a
 * rectangle that Afficher_le_contour_du_second_ecran can take as it is.
 */
#include "view/marques_de_la_vue.h"

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"  // EnumDisplayMonitors, GetMonitorInfoA
#include "view/outils.h"  // taille_poignee_2

namespace {
// Changes only the brush: the triangle's edge is drawn with the pen the caller has selected.
void triangle(HDC dc, POINT a, POINT b, POINT c, COLORREF couleur) {
  const POINT p[4] = {a, b, c, a};
  HBRUSH brosse = CreateSolidBrush(couleur);
  HGDIOBJ ancienne = SelectObject(dc, brosse);
  Polygon(dc, p, 4);
  SelectObject(dc, ancienne);
  DeleteObject(brosse);
}
}  // namespace

void Paint_origine(HDC dc, TPoint o, COLORREF page, std::int32_t h) {
  if (dc == nullptr) return;
  // Under an exclusive-or mode left in the context the colours would mix with what lies below; the
  // mode found is put back at the end.
  const int rop = SetROP2(dc, R2_COPYPEN);
  taille_poignee_2 = 2 * h;
  // With h = 30, a is 60: the arms reach 120 from the centre, and each triangle has its tip there
  // and its base at 90.
  const std::int32_t a = 2 * h;
  // Each channel is inverted: a page of (255, 255, 200) gives a pen of (0, 0, 55).
  HPEN stylo = CreatePen(PS_SOLID, 1, RGB(255 - GetRValue(page), 255 - GetGValue(page), 255 - GetBValue(page)));
  HGDIOBJ ancien = SelectObject(dc, stylo);
  MoveToEx(dc, o.x - 2 * a, o.y, nullptr);
  LineTo(dc, o.x + 2 * a, o.y);
  MoveToEx(dc, o.x, o.y - 2 * a, nullptr);
  LineTo(dc, o.x, o.y + 2 * a);
  const COLORREF bleu = RGB(0, 0, 255), rouge = RGB(255, 0, 0);
  triangle(dc, {o.x + 2 * a, o.y}, {o.x + 2 * a - h, o.y + h}, {o.x + 2 * a - h, o.y - h}, bleu);
  triangle(dc, {o.x - 2 * a, o.y}, {o.x - 2 * a + h, o.y + h}, {o.x - 2 * a + h, o.y - h}, rouge);
  triangle(dc, {o.x, o.y + 2 * a}, {o.x + h, o.y + 2 * a - h}, {o.x - h, o.y + 2 * a - h}, bleu);
  triangle(dc, {o.x, o.y - 2 * a}, {o.x + h, o.y - 2 * a + h}, {o.x - h, o.y - 2 * a + h}, rouge);
  // The pen is deselected first, since GDI does not delete an object still selected in a context.
  SelectObject(dc, ancien);
  DeleteObject(stylo);
  SetROP2(dc, rop);
}

void Afficher_le_rectangle_de_la_fenetre(HDC dc, const TRect& client) {
  if (dc == nullptr) return;
  HPEN stylo = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ ancien = SelectObject(dc, stylo);
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetMapMode(dc, MM_TEXT);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  Rectangle(dc, 0, 0, client.right - client.left, client.bottom - client.top);
  SelectObject(dc, brosse);
  SelectObject(dc, ancien);
  DeleteObject(stylo);
}

// The work area of the second monitor (the one that is not the primary
// among the first two), for a page that stands for that screen; false with
// a single monitor.
bool Zone_du_second_ecran(TRect& zone) {
  std::vector<MONITORINFO> ecrans;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR m, HDC, RECT*, LPARAM l) -> BOOL {
        MONITORINFO i;
        if (GetMonitorInfoA(m, &i)) reinterpret_cast<std::vector<MONITORINFO>*>(l)->push_back(i);
        // Keeps the enumeration going; a monitor whose data cannot be read is left out.
        return TRUE;
      },
      LPARAM(&ecrans));
  if (ecrans.size() < 2) return false;
  const RECT* r = nullptr;
  if (ecrans[0].dwFlags & MONITORINFOF_PRIMARY)
    r = &ecrans[1].rcWork;
  else if (ecrans[1].dwFlags & MONITORINFOF_PRIMARY)
    r = &ecrans[0].rcWork;
  // Neither of the first two is the primary: `zone` stays untouched.
  if (r == nullptr) return false;
  // Only the size is kept: a work area from (1920, 0) to (3840, 1040) becomes (0, 0) to (1920,
  // 1040).
  zone = TRect{0, 0, r->right - r->left, r->bottom - r->top};
  return true;
}

void Afficher_le_contour_du_second_ecran(HDC dc, const TRect& zone, COLORREF couleur) {
  HPEN p = CreatePen(PS_SOLID, 5, couleur);
  HGDIOBJ ancien_stylo = SelectObject(dc, p);
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, zone.left, zone.top, zone.right, zone.bottom);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_stylo);
  DeleteObject(p);
}
