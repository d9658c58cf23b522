// The framed button, the direction dial and the placement button.

#include "framework/cadre_button.h"

#include <cmath>    // cos, sin
#include <cstring>  // memcpy
#include <string>

#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // idistance
#include "foundation/wutil_draw.h"    // get_color_of_remarquable_angle
#include "foundation/wutil_gradient.h"  // Rozo_diagonale_rect
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "foundation/wmain_state.h"  // interface_sombre

void TCadre_button::Paint_rect(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  HPEN gris = CreatePen(PS_SOLID, 1, 0x808080);
  HBRUSH fond = GetSysColorBrush(COLOR_WINDOW);
  HGDIOBJ ancien_stylo = SelectObject(dc, gris);
  HGDIOBJ ancienne_brosse = SelectObject(dc, fond);
  Rozo_diagonale_rect(dc, r, 0xFFFFFF, 0xFFFF00);
  HPEN blanc = CreatePen(PS_SOLID, 1, 0xFFFFFF);
  SelectObject(dc, blanc);
  MoveToEx(dc, 1, 1, nullptr);
  LineTo(dc, r.right - 2, 1);
  MoveToEx(dc, 1, 1, nullptr);
  LineTo(dc, 1, r.bottom - 2);
  MoveToEx(dc, r.right - 1, 1, nullptr);
  LineTo(dc, r.right - 1, r.bottom - 1);
  LineTo(dc, 0, r.bottom - 1);
  SelectObject(dc, ancien_stylo);
  SelectObject(dc, ancienne_brosse);
  DeleteObject(blanc);
  DeleteObject(gris);
}

Tombre_direction_button::Tombre_direction_button(TWinbase* owner, std::int32_t id, std::int32_t help)
    : TCadre_button(owner, id, help) {}

std::uint16_t Tombre_direction_button::Transfer(void* buffer, TDirection_transfert direction) {
  TCadre_button::Transfer(buffer, direction);
  if (buffer != nullptr) {
    if (direction == TDirT_GetData) std::memcpy(buffer, &angle, 4);
    else if (direction == TDirT_SetData) std::memcpy(&angle, buffer, 4);
  }
  return 4;
}

bool Tombre_direction_button::Allow_paint() { return true; }

namespace {

// The fraction of Pi written beside the remarkable angles.
const char* fraction_de_pi(int degres) {
  switch (degres) {
    case 30: return "Pi/6";
    case 45: return "Pi/4";
    case 60: return "Pi/3";
    case 90: return "Pi/2";
    case 120: return "2xPi/3";
    case 180: return "Pi";
    case 270: return "3xPi/2";
    default: return nullptr;
  }
}

}  // namespace

void Tombre_direction_button::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const int w = r.right, h = r.bottom;
  if (w <= 0 || h <= 0) return;
  const bool actif = IsWindowEnabled(hwindow) != 0;
  const int cx = w / 2, cy = h / 2;
  const int d = idistance(cx, cy, r.left, r.top);
  const COLORREF couleur_texte = interface_sombre ? 0x6075F9 : 0xFF0000;

  // Into a memory picture copied at the end, so the dial never flickers.
  HDC memoire = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancienne_image = SelectObject(memoire, image);
  xy_rect = r;
  Paint_rect(memoire);
  Dessine_le_font_dark_or_white(memoire);

  const double pi = 3.14159265358979323846;
  const double a = angle * pi / 180.0;
  {
    Gdiplus::Graphics g(memoire);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    if (actif) {
      Gdiplus::Pen stylo(Gdiplus::Color(255, GetRValue(couleur_texte), GetGValue(couleur_texte),
                                        GetBValue(couleur_texte)),
                         1.0f);
      for (int i = 0; i < 12; ++i) {
        const double t = i * pi / 6.0;
        const double px = cx + std::cos(t) * 0.52 * d, py = cy - std::sin(t) * 0.52 * d;
        g.DrawEllipse(&stylo, Gdiplus::REAL(px - 2), Gdiplus::REAL(py - 2), 4.0f, 4.0f);
      }
    }
  }

  // The arrow: its tip on the direction, its base 5 pixels either side of the centre.
  std::string nom;
  COLORREF couleur = 0xFF0000;
  int modulo = angle % 360;
  if (modulo < 0) modulo += 360;
  get_color_of_remarquable_angle(modulo, nom, couleur);
  POINT fleche[3];
  fleche[0] = {LONG(pas_round(cx + std::cos(a) * 0.78 * cx)), LONG(pas_round(cy - std::sin(a) * 0.78 * cx))};
  fleche[1] = {LONG(pas_round(cx + std::cos(a + pi / 2) * 5)), LONG(pas_round(cy - std::sin(a + pi / 2) * 5))};
  fleche[2] = {LONG(pas_round(cx + std::cos(a - pi / 2) * 5)), LONG(pas_round(cy - std::sin(a - pi / 2) * 5))};
  HPEN contour = CreatePen(PS_SOLID, 1, 0xC0C0C0);
  HBRUSH remplissage = CreateSolidBrush(couleur);
  HGDIOBJ ancien_stylo = SelectObject(memoire, contour);
  HGDIOBJ ancienne_brosse = SelectObject(memoire, remplissage);
  Polygon(memoire, fleche, 3);
  SelectObject(memoire, ancien_stylo);
  SelectObject(memoire, ancienne_brosse);
  DeleteObject(contour);
  DeleteObject(remplissage);

  if (actif) {
    HFONT police = CreateFontA(18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial Narrow");
    HGDIOBJ ancienne_police = SelectObject(memoire, police);
    SetBkMode(memoire, TRANSPARENT);
    const std::string texte = std::to_string(modulo) + "°";
    SetTextColor(memoire, 0xFFFFFF);
    TextOutA(memoire, r.left + 2, r.top + 1, texte.c_str(), int(texte.size()));
    SetTextColor(memoire, couleur_texte);
    TextOutA(memoire, r.left + 3, r.top + 2, texte.c_str(), int(texte.size()));
    if (const char* pi_texte = fraction_de_pi(modulo)) {
      SIZE taille;
      GetTextExtentPoint32A(memoire, pi_texte, int(std::strlen(pi_texte)), &taille);
      TextOutA(memoire, r.right - 2 - taille.cx, r.top + 2, pi_texte, int(std::strlen(pi_texte)));
    }
    SelectObject(memoire, ancienne_police);
    DeleteObject(police);
  }

  BitBlt(dc, 0, 0, w, h, memoire, 0, 0, SRCCOPY);
  SelectObject(memoire, ancienne_image);
  DeleteObject(image);
  DeleteDC(memoire);
}

bool TPositionnment::Allow_paint() { return true; }

void TPositionnment::Sous_Paint(HDC dc) { Paint_rect(dc); }
