// c_color: the colour wheel control (Tc_control_colorimetrique).

#include "framework/color_wheel.h"

#include <string>

#include "foundation/wutil_fonts.h"  // Get_Make_Arial
#include "framework/help_pages.h"    // Curseur_du_programme
#include "framework/lec_color.h"     // T_Col_Named
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "framework/status_line.h"   // Unit_status::Show_this_color_instead

// Runs a colour wheel control: paints it off screen, lets the mouse change its lightness or point
// at a colour, and posts the picked colour to the parent. Mouse handlers only store Lumiere or
// Point_to_color and call Invalidate; the next Paint turns those fields into pixels. Painting and
// picking both derive the layout from dans_le_dialogue_palette, so they have to keep passing the
// same flags. The named colour list is loaded here and becomes null when reading fails, which
// Paint tests before searching it.
Tc_control_colorimetrique::Tc_control_colorimetrique(TWinbase* dialog, std::int32_t identifiant,
                                                     std::int32_t son_help)
    : Tcolor_degra_button(dialog, identifiant, son_help), col_color(new T_Col_Named) {
  if (!col_color->Lecture_fichier_couleur()) {
    delete col_color;
    col_color = nullptr;
  }
}

// After a failed load the pointer is null, and deleting null does nothing.
Tc_control_colorimetrique::~Tc_control_colorimetrique() { delete col_color; }

void Tc_control_colorimetrique::WMPaint(TMessage&) {
  if (hwindow == nullptr) return;
  PAINTSTRUCT ps;
  // BeginPaint also validates the update region; without the BeginPaint and EndPaint pair Windows
  // would keep sending WM_PAINT.
  HDC dc = BeginPaint(hwindow, &ps);
  Paint(dc, ps);
  EndPaint(hwindow, &ps);
}

void Tc_control_colorimetrique::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  xy_rect = client;
  if (client.right <= 0 || client.bottom <= 0) return;
  HDC memoire = CreateCompatibleDC(dc);
  // The bitmap is made from dc, not from memoire: a fresh memory DC holds a monochrome bitmap, and
  // a picture compatible with it would lose its colours.
  HBITMAP image = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ ancien = SelectObject(memoire, image);
  dessin_roue_colorimetrique(memoire, hwindow, Lumiere, coef_rectangle_gris, offset_rectangle_gris_y,
                             !dans_le_dialogue_palette, false);
  // Point_to_color is -1 until a colour has been pointed at, and the search may leave entree null,
  // so either case paints the wheel without a name.
  if (!dans_le_dialogue_palette && Point_to_color != -1 && col_color != nullptr) {
    T_color_name* entree = nullptr;
    col_color->Recherche_couleur_plus_proche(static_cast<COLORREF>(Point_to_color), entree);
    if (entree != nullptr) {
      HBRUSH brush = CreateSolidBrush(entree->color);
      HGDIOBJ ob = SelectObject(memoire, brush);
      HGDIOBJ op = SelectObject(memoire, GetStockObject(BLACK_PEN));
      Ellipse(memoire, client.right - 16, client.bottom - 16, client.right - 2, client.bottom - 2);
      SelectObject(memoire, op);
      SelectObject(memoire, ob);
      DeleteObject(brush);
      HFONT font = Get_Make_Arial(14);
      HGDIOBJ of = SelectObject(memoire, font);
      SIZE size{0, 0};
      GetTextExtentPoint32A(memoire, entree->name.c_str(), static_cast<int>(entree->name.size()), &size);
      const int mode = SetBkMode(memoire, TRANSPARENT);
      TextOutA(memoire, (client.right - size.cx) / 2, client.bottom - 16 - size.cy, entree->name.c_str(),
               static_cast<int>(entree->name.size()));
      SetBkMode(memoire, mode);
      SelectObject(memoire, of);
      DeleteObject(font);
    }
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, memoire, 0, 0, SRCCOPY);
  // The old bitmap goes back first, because a bitmap still selected into a DC cannot be deleted.
  SelectObject(memoire, ancien);
  DeleteObject(image);
  DeleteDC(memoire);
}

void Tc_control_colorimetrique::Sous_Paint(HDC dc) {
  // Paint ignores its PAINTSTRUCT, so an empty one is enough here.
  PAINTSTRUCT ps{};
  Paint(dc, ps);
}

bool Tc_control_colorimetrique::sur_la_barre_grise(std::int32_t x, std::int32_t y) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  return x > client.right - 29 && y >= offset_rectangle_gris_y &&
         y <= offset_rectangle_gris_y + 16 * coef_rectangle_gris;
}

// The design picks from the centre (c, c), c = height div 2, with s =
// distance / (c - 1): another centre and radius than the painted wheel's
// whenever the control is not square, so a click would not give the colour
// under it. The pick follows the painted geometry instead.
COLORREF Tc_control_colorimetrique::couleur_au_point(std::int32_t x, std::int32_t y, double& s) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  // Shift selects the fine rings here just as it does in the painter, so the pick matches the
  // picture drawn under the same key.
  const bool fin = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  return couleur_de_la_roue(TRect{client.left, client.top, client.right, client.bottom}, !dans_le_dialogue_palette,
                            false, Lumiere, x, y, fin, s);
}

void Tc_control_colorimetrique::WMLBUTTONDOWN(TMessage&) {
  down = -1;
  // With the capture, the button release arrives here even when the mouse has left the control, so
  // down gets reset.
  SetCapture(hwindow);
}

void Tc_control_colorimetrique::WMMousemove(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  HDC dc = GetDC(hwindow);
  const COLORREF sous = GetPixel(dc, x, y);
  ReleaseDC(hwindow, dc);
  if (sous != CLR_INVALID) Unit_status::Show_this_color_instead(sous);
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  if (x >= 0 && y >= 0 && x < client.right && y < client.bottom) {
    if (down != 0 && sur_la_barre_grise(x, y)) {
      // Maps the bar to 0 to 1: with offset 5 and step 4, y = 37 gives 32 / 64 = 0.5.
      Lumiere = (y - offset_rectangle_gris_y) / (16 * coef_rectangle_gris);
      Invalidate();
    } else {
      double s = 0;
      const COLORREF c = couleur_au_point(x, y, s);
      if (s <= 1) {
        Point_to_color = static_cast<std::int32_t>(c);
        Invalidate();
      }
    }
  }
  Montrer_le_curseur_de_survol(Curseur_du_programme("CURSEUR_PIPETTE"));
}

void Tc_control_colorimetrique::WMLBUTTONUP(TMessage& msg) {
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  // During a capture the coordinates can be negative or past the edge; such a release picks
  // nothing but still ends the drag below.
  if (x >= 0 && y >= 0 && x < client.right && y < client.bottom) {
    if (sur_la_barre_grise(x, y)) {
      Lumiere = (y - offset_rectangle_gris_y) / (16 * coef_rectangle_gris);
      Invalidate();
    } else {
      double s = 0;
      const COLORREF c = couleur_au_point(x, y, s);
      Point_to_color = static_cast<std::int32_t>(c);
      if (s <= 1 && parent != nullptr)
        parent->Send_Message(WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(parent->hwindow),
                             static_cast<LPARAM>(c));
    }
  }
  down = 0;
  ReleaseCapture();
}
