// The framed button, the direction dial and the placement button.

#include "framework/cadre_button.h"

#include <cmath>    // cos, sin
#include <cstdio>   // snprintf
#include <cstring>  // memcpy
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"       // Get_HLS_RGB
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/wutil_system.h"  // move_null
#include "framework/status_line.h"    // the read-outs of a drag
#include "framework/wbase.h"          // WMP_NUM_EDIT_CHANGE, WMP_STOP_MOUVEMENT
#include "foundation/utile.h"         // idistance
#include "foundation/wutil_draw.h"    // get_color_of_remarquable_angle
#include "foundation/wutil_gradient.h"  // Rozo_diagonale_rect
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "foundation/wmain_state.h"  // interface_sombre

void TCadre_button::Paint_rect(HDC dc) { Paint_cadre_rect(dc, hwindow); }

void Paint_cadre_rect(HDC dc, HWND fenetre) {
  TRect r;
  if (fenetre != nullptr) GetClientRect(fenetre, &r);
  HPEN gris = CreatePen(PS_SOLID, 1, 0x808080);
  // A system brush belongs to Windows and must not be deleted, which is why only the two pens are
  // freed at the end.
  HBRUSH fond = GetSysColorBrush(COLOR_WINDOW);
  HGDIOBJ ancien_stylo = SelectObject(dc, gris);
  HGDIOBJ ancienne_brosse = SelectObject(dc, fond);
  Rozo_diagonale_rect(dc, r, 0xFFFFFF, 0xFFFF00);
  HPEN blanc = CreatePen(PS_SOLID, 1, 0xFFFFFF);
  // The pen returned here is the grey one, not the caller's; the caller's was saved above and is
  // the one put back before both pens are deleted.
  SelectObject(dc, blanc);
  MoveToEx(dc, 1, 1, nullptr);
  // LineTo leaves out its end point: for a width of 100 this line covers x = 1 to 97.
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

// Chooses the read-out during a drag: when true, the orientation and its colour are shown and the
// flag below is not looked at.
bool afficher_l_orientation_du_cadran = true;
bool expliquer_la_fleche_du_cadran = false;
// May be left empty; the drag tests it before calling.
std::function<void(double radians)> afficher_l_angle_de_rotation_en_radian;

// Rounds to a whole degree first, then to a multiple of 15 with Shift or of 5 with Ctrl; Shift
// wins when both are held. 52.6 becomes 53, then 60 with Shift or 55 with Ctrl. 352.6 with Shift
// gives 360, not 0, so users of the angle reduce it themselves.
std::int32_t Angle_du_cadran(double angle_exact, bool shift, bool ctrl) {
  std::int32_t a = std::int32_t(pas_round(angle_exact));
  if (shift)
    a = std::int32_t(pas_round(a / 15.0)) * 15;
  else if (ctrl)
    a = std::int32_t(pas_round(a / 5.0)) * 5;
  return a;
}

Tombre_direction_button::Tombre_direction_button(TWinbase* owner, std::int32_t id, std::int32_t help)
    : TCadre_button(owner, id, help) {}

// Copies the angle as 4 raw bytes, so the buffer must hold at least that many. With a null buffer
// nothing is copied here and the size is still returned. A value set this way is neither
// range-checked nor repainted here.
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
  // Matches exact whole degrees already reduced to 0 to 359; other angles, 0 included, get no
  // label.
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
  // Half the diagonal, from the centre to a corner. In a 100 x 100 dial it is about 70, which puts
  // the ring of dots about 37 pixels from the centre.
  const int d = idistance(cx, cy, r.left, r.top);
  const COLORREF couleur_texte = interface_sombre ? 0x6075F9 : 0xFF0000;

  // Into a memory picture copied at the end, so the dial never flickers.
  HDC memoire = CreateCompatibleDC(dc);
  // Made from the target context, not from the memory one: a new memory context holds a monochrome
  // bitmap, and a bitmap compatible with it would have no colours.
  HBITMAP image = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancienne_image = SelectObject(memoire, image);
  xy_rect = r;
  Paint_rect(memoire);
  Dessine_le_font_dark_or_white(memoire);

  const double a = angle * std::numbers::pi / 180.0;
  {
    // The block ends the GDI+ object before plain GDI draws on the same context again.
    Gdiplus::Graphics g(memoire);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    if (actif) {
      Gdiplus::Pen stylo(Gdiplus::Color(255, GetRValue(couleur_texte), GetGValue(couleur_texte),
                                        GetBValue(couleur_texte)),
                         1.0f);
      for (int i = 0; i < 12; ++i) {
        const double t = i * std::numbers::pi / 6.0;
        // Screen y grows downwards, so the sine is subtracted and 90 degrees points up. The 12
        // dots stand 30 degrees apart.
        const double px = cx + std::cos(t) * 0.52 * d, py = cy - std::sin(t) * 0.52 * d;
        g.DrawEllipse(&stylo, Gdiplus::REAL(px - 2), Gdiplus::REAL(py - 2), 4.0f, 4.0f);
      }
    }
  }

  // The arrow: its tip on the direction, its base 5 pixels either side of the centre.
  std::string nom;
  COLORREF couleur = 0xFF0000;
  int modulo = angle % 360;
  // The remainder keeps the sign of the angle: -90 gives -90 and is brought to 270, while 450
  // gives 90.
  if (modulo < 0) modulo += 360;
  get_color_of_remarquable_angle(modulo, nom, couleur);
  POINT fleche[3];
  // In a 100 x 100 dial at 90 degrees the tip is (50, 11) and the base runs from (45, 50) to (55,
  // 50). The arrow is also drawn when the button is disabled; the dots and the texts are not.
  fleche[0] = {LONG(pas_round(cx + std::cos(a) * 0.78 * cx)), LONG(pas_round(cy - std::sin(a) * 0.78 * cx))};
  fleche[1] = {LONG(pas_round(cx + std::cos(a + std::numbers::pi / 2) * 5)), LONG(pas_round(cy - std::sin(a + std::numbers::pi / 2) * 5))};
  fleche[2] = {LONG(pas_round(cx + std::cos(a - std::numbers::pi / 2) * 5)), LONG(pas_round(cy - std::sin(a - std::numbers::pi / 2) * 5))};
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
    // The text is drawn twice, white first and then in colour one pixel further right and down,
    // which leaves a light edge.
    SetTextColor(memoire, 0xFFFFFF);
    TextOutA(memoire, r.left + 2, r.top + 1, texte.c_str(), int(texte.size()));
    SetTextColor(memoire, couleur_texte);
    TextOutA(memoire, r.left + 3, r.top + 2, texte.c_str(), int(texte.size()));
    if (const char* pi_texte = fraction_de_pi(modulo)) {
      SIZE taille;
      GetTextExtentPoint32A(memoire, pi_texte, int(std::strlen(pi_texte)), &taille);
      // Placed by its measured width, so that it ends 2 pixels before the right edge.
      TextOutA(memoire, r.right - 2 - taille.cx, r.top + 2, pi_texte, int(std::strlen(pi_texte)));
    }
    SelectObject(memoire, ancienne_police);
    DeleteObject(police);
  }

  // The light opposite the shadow, on the shadow dialog's dial.
  if (avec_la_lumiere_opposee) {
    // Adding Pi turns to the opposite side. With a width of 100 and an angle of 0 the offset is
    // -100 / 2.8, rounded to -36, so the disc is centred at (14, 50).
    const int lx = cx + int(pas_round(std::cos(a + std::numbers::pi) * w / 2.8)), ly = cy - int(pas_round(std::sin(a + std::numbers::pi) * w / 2.8));
    HPEN bleu = CreatePen(PS_SOLID, 1, 0xFF0000);
    HBRUSH jaune = CreateSolidBrush(0x00FFFF);
    HGDIOBJ s1 = SelectObject(memoire, bleu);
    HGDIOBJ s2 = SelectObject(memoire, jaune);
    Ellipse(memoire, lx - 5, ly - 5, lx + 5, ly + 5);
    SelectObject(memoire, s1);
    SelectObject(memoire, s2);
    DeleteObject(bleu);
    DeleteObject(jaune);
  }

  BitBlt(dc, 0, 0, w, h, memoire, 0, 0, SRCCOPY);
  // The bitmap must be out of the context before it is deleted.
  SelectObject(memoire, ancienne_image);
  DeleteObject(image);
  DeleteDC(memoire);
}

namespace {
// The owner dialog's window, where the dial's notices go.
HWND fenetre_du_proprietaire(const TWinbase* bouton) {
  // Null when the button has no parent; the callers then send no notice.
  return bouton->parent != nullptr ? bouton->parent->hwindow : nullptr;
}
}  // namespace

void Tombre_direction_button::WMLBUTTONDOWN(TMessage&) {
  if (hwindow == nullptr) return;
  // Set before move_null, whose message reaches WMMousemove at once and would be ignored without
  // it. The click itself thus turns the dial, and the owner gets the change notice before the
  // posted press notice.
  capture = true;
  SetCapture(hwindow);
  move_null(hwindow);
  if (HWND p = fenetre_du_proprietaire(this)) PostMessageA(p, WMP_CADRE_BUTTON_PRESSE, 0, 0);
}

void Tombre_direction_button::WMMousemove(TMessage& msg) {
  if (!capture || hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  // Under capture the pointer can be left of or above the window, so the halves are read as
  // signed: 0xFFFB is -5, not 65531.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  angle = Angle_du_cadran(angle_degree(r.right / 2, r.bottom / 2, x, y), (msg.WParam & MK_SHIFT) != 0,
                          (msg.WParam & MK_CONTROL) != 0);
  int modulo = angle % 360;
  if (modulo < 0) modulo += 360;
  std::string nom;
  COLORREF couleur = 0;
  get_color_of_remarquable_angle(modulo, nom, couleur);
  // An angle without a name of its own takes its colour from the hue circle, with the degrees as
  // hue.
  if (nom.empty()) couleur = Get_HLS_RGB(modulo, 0.5, 1);
  if (afficher_l_orientation_du_cadran) {
    Unit_status::Show_une_couleur(couleur, 0, 5000,
                                  "Orientation = " + std::to_string(angle) + "° " + nom + " " +
                                      Unit_status::Chercher_le_nom_de_la_couleur(couleur));
  } else if (expliquer_la_fleche_du_cadran) {
    char valeur[32];
    std::snprintf(valeur, sizeof valeur, "%.2f", double(angle));
    Unit_status::Show_string(std::string("Cette flèche indique un angle de rotation en degré autour du centre = ") +
                             valeur + " °");
  }
  InvalidateRect(hwindow, nullptr, FALSE);
  // Paints now instead of waiting for the queue, so the dial already shows the new angle when the
  // owner handles the notice.
  UpdateWindow(hwindow);
  if (HWND p = fenetre_du_proprietaire(this)) SendMessageA(p, WMP_NUM_EDIT_CHANGE, WPARAM(hwindow), 1);
  // Passes the angle as stored, not reduced to one turn: 360 arrives as 2 Pi.
  if (afficher_l_angle_de_rotation_en_radian) afficher_l_angle_de_rotation_en_radian(angle * std::numbers::pi / 180);
}

void Tombre_direction_button::WMLBUTTONUP(TMessage&) {
  if (capture) {
    ReleaseCapture();
    capture = false;
  }
  // Posted even when no drag was in progress; being posted, it is handled after this method has
  // returned.
  if (HWND p = fenetre_du_proprietaire(this)) PostMessageA(p, WMP_STOP_MOUVEMENT, 0, 0);
}

void Tombre_direction_button::WMRBUTTONUP(TMessage&) {}
