/*
 * Groups small helpers that colour windows use to send a colour, read a pixel, test a mouse point
 * and draw with GDI. The drawing helpers create their pen, brush or font for one call, then put
 * the old object back and delete their own, so callers keep no GDI object. Police_arial is the
 * exception, as it hands the font over. Helpers that need the drawing window do nothing or answer
 * false when there is none.
 */
#include "dialogs/outils_couleur.h"

#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/unity.h"                 // DLL_TcolorRef_to_text_html
#include "framework/wbase.h"                  // WMP_SET_COULEUR
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

void Envoyer_la_couleur(WPARAM genre, LPARAM couleur) {
  // SendMessageA returns once the window has handled the colour, so the caller can rely on the
  // change being done.
  if (HWND d = Disque_window_handle()) SendMessageA(d, WMP_SET_COULEUR, genre, couleur);
}

COLORREF Pixel_de_la_fenetre(HWND fenetre, std::int32_t x, std::int32_t y) {
  if (fenetre == nullptr) return 0;
  HDC dc = GetDC(fenetre);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(fenetre, dc);
  // GetPixel reports a point outside the clipping region as CLR_INVALID. Turned into 0, it cannot
  // be told apart from a black pixel.
  return c == CLR_INVALID ? 0 : c;
}

COLORREF Pixel_sous_le_curseur(HWND fenetre) {
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without a window the point stays in screen coordinates, which does no harm since the call
  // below then returns 0.
  if (fenetre != nullptr) ScreenToClient(fenetre, &p);
  return Pixel_de_la_fenetre(fenetre, p.x, p.y);
}

// The sign matters when the mouse is captured and leaves the window: a low word of 0xFFFB means
// -5, not 65531.
std::int32_t X_du_message(const TMessage& msg) { return std::int16_t(LOWORD(msg.LParam)); }
std::int32_t Y_du_message(const TMessage& msg) { return std::int16_t(HIWORD(msg.LParam)); }

bool Dans_le_client(HWND fenetre, std::int32_t x, std::int32_t y) {
  RECT r{0, 0, 0, 0};
  if (fenetre != nullptr) GetClientRect(fenetre, &r);
  // PtInRect leaves out the right and bottom edges: in a client area 100 wide, x = 99 is inside
  // and x = 100 is not. Without a window the rectangle is empty and the answer is false.
  return PtInRect(&r, POINT{x, y}) != FALSE;
}

bool Aide_de_la_fenetre_de_dessin(std::uint16_t id) {
  return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(id);
}

bool Fenetre_de_dessin_en_aide() { return Disque_window_services() != nullptr && Disque_window_services()->Aide(); }

void Rectangle_plein(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, COLORREF c) {
  RECT rc{l, t, r, b};
  HBRUSH br = CreateSolidBrush(c);
  // FillRect does not paint column r or row b.
  FillRect(dc, &rc, br);
  DeleteObject(br);
}

void Trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ old = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  // LineTo stops short of its end point, so the pixel at (x2, y2) is not drawn.
  LineTo(dc, x2, y2);
  // The pen has to leave the context before it is deleted; the text helpers follow the same order
  // with their font.
  SelectObject(dc, old);
  DeleteObject(p);
}

namespace {
HFONT arial(std::int32_t hauteur) {
  return CreateFontA(hauteur, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}
}  // namespace

HFONT Police_arial(std::int32_t hauteur) { return arial(hauteur); }

void Texte_arial(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte, std::int32_t hauteur,
                 COLORREF couleur) {
  HFONT f = arial(hauteur);
  HGDIOBJ of = SelectObject(dc, f);
  // The transparent mode and the text colour stay set in the context after the call; only the font
  // is restored.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, couleur);
  TextOutA(dc, x, y, texte.c_str(), std::int32_t(texte.size()));
  SelectObject(dc, of);
  DeleteObject(f);
}

std::int32_t Largeur_texte_arial(HDC dc, const std::string& texte, std::int32_t hauteur) {
  // Uses the same font as Texte_arial, so the width matches what that function draws at the same
  // height.
  HFONT f = arial(hauteur);
  HGDIOBJ of = SelectObject(dc, f);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, texte.c_str(), std::int32_t(texte.size()), &s);
  SelectObject(dc, of);
  DeleteObject(f);
  return s.cx;
}

std::int32_t Hauteur_du_A(std::int32_t hauteur) {
  // A null window gives the context of the screen, so no window is needed to measure.
  HDC dc = GetDC(nullptr);
  HFONT f = arial(hauteur);
  HGDIOBJ of = SelectObject(dc, f);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, "A", 1, &s);
  SelectObject(dc, of);
  DeleteObject(f);
  ReleaseDC(nullptr, dc);
  return s.cy;
}

std::string Code_html(COLORREF couleur) {
  char b[32] = {};
  DLL_TcolorRef_to_text_html(couleur, b, true, true);
  return b;
}
