// The status line's window: its creation, its timers and its painting.
//
// One line, kHauteurStatus pixels high, in the frame's grey. From the left:
// the message field (a colour swatch with its text, else a menu or pointer
// hint, else the tool text, else the message in its colour), the zoom at
// x 375, the point in the display unit, the selection's width and height,
// the angle, and the busy triangle at its offset from the right edge.
#include <string>

#include "platform/gdi/gdi.h"
#include "shell/cadre_window.h"  // kHauteurStatus
#include "foundation/table_des_chaines.h"
#include "shell/unit_status.h"
#include "files/unit_time.h"  // Twin_zoom
#include "model/view_mapping.h"  // Quel_est_cette_distance

namespace {

constexpr std::int32_t kXZoom = 375;
constexpr std::int32_t kXPoint = 450;
constexpr std::int32_t kXDimension = 650;
constexpr std::int32_t kXAngle = 850;

void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, COLORREF couleur) {
  SetTextColor(dc, couleur);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
}

void separateur(HDC dc, std::int32_t x, std::int32_t hauteur) {
  HPEN gris = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ ancien = SelectObject(dc, gris);
  MoveToEx(dc, x - 6, 3, nullptr);
  LineTo(dc, x - 6, hauteur - 3);
  SelectObject(dc, ancien);
  DeleteObject(gris);
}

void carre(HDC dc, std::int32_t x, std::int32_t y, std::int32_t cote, COLORREF couleur) {
  HBRUSH b = CreateSolidBrush(couleur);
  RECT r{x, y, x + cote, y + cote};
  FillRect(dc, &r, b);
  DeleteObject(b);
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace

std::string Twindow_Status::GetClassName() { return "Zorid_Status"; }

DWORD Twindow_Status::Getstyle() { return (parent != nullptr ? WS_CHILD : 0) | WS_VISIBLE; }

void Twindow_Status::Creer_la_fenetre() {
  TRect r{0, 0, 0, 0};
  if (parent != nullptr && parent->hwindow != nullptr) GetClientRect(parent->hwindow, &r);
  create("", 0, r.bottom - kHauteurStatus, r.right, kHauteurStatus, false, false, nullptr, -1);
  rectangle_du_zoom = TRect{kXZoom, 2, kXPoint - 8, kHauteurStatus - 2};
}

void Twindow_Status::WMtimer(TMessage& msg) { WMTimer(UINT(msg.WParam)); }

std::string Twindow_Status::Texte_montre() const {
  if (couleur_affichee) return texte_du_carre;
  if (!texte_d_aide.empty() && (aide_devant || message.empty())) return texte_d_aide;
  if (!texte_outil.empty()) return texte_outil;
  if (!message.empty()) return message;
  return message_des_outils > 0 ? Texte_de_la_chaine(message_des_outils) : std::string();
}

void Twindow_Status::Paint(HDC dc, PAINTSTRUCT&) {
  const TRect r = xy_rect;
  HBRUSH fond = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(dc, &r, fond);
  DeleteObject(fond);
  HPEN clair = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ ancien_stylo = SelectObject(dc, clair);
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.top);
  SelectObject(dc, ancien_stylo);
  DeleteObject(clair);

  HFONT police = CreateFontA(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t y = (r.bottom - r.top - 15) / 2;

  // The message field. A timed message longer than its field keeps the
  // line to its end while it shows: the fields it reaches come back when
  // it goes. An untimed one (a tool's message) stays until another takes
  // its place, so it runs under the fields, which stay readable.
  std::int32_t x = 6;
  std::int32_t fin_du_message = 0;
  if (couleur_affichee) {
    carre(dc, x, y, 14, couleur_du_carre);
    texte(dc, x + 20, y, texte_du_carre, couleur_du_texte_carre);
  } else if (!texte_d_aide.empty() && (aide_devant || message.empty())) {
    texte(dc, x, y, texte_d_aide, kStatusBleu);
  } else if (!texte_outil.empty()) {
    texte(dc, x, y, texte_outil, kStatusNoir);
  } else if (!message.empty()) {
    if (carre_du_message) {
      carre(dc, x, y, 14, couleur_message);
      x += 20;
    }
    texte(dc, x, y, message, couleur_message);
    SIZE taille{0, 0};
    GetTextExtentPoint32A(dc, message.c_str(), int(message.size()), &taille);
    if (message_minute) fin_du_message = x + taille.cx;
  } else if (message_des_outils > 0) {
    texte(dc, x, y, Texte_de_la_chaine(message_des_outils), kStatusNoir);
  }

  // The zoom, the point, the dimensions and the angle each clear their own
  // field first: a hint or a tool text may run under them.
  auto champ = [&](std::int32_t gauche, std::int32_t droite, const std::string& t) {
    if (gauche - 8 < fin_du_message) return;
    RECT f{gauche - 5, r.top + 1, droite, r.bottom};
    HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &f, b);
    DeleteObject(b);
    separateur(dc, gauche, r.bottom - r.top);
    texte(dc, gauche, y, t, kStatusNoir);
  };
  champ(kXZoom, kXPoint - 6, libeler_du_zoom);
  champ(kXPoint, kXDimension - 6,
        "X : " + Quel_est_cette_distance(coordonne.x, true, 2) + "   Y : " + Quel_est_cette_distance(coordonne.y, true, 2));
  champ(kXDimension, kXAngle - 6,
        rectangle_largeur_hauteur.x == 0 && rectangle_largeur_hauteur.y == 0
            ? std::string()
            : "L : " + Quel_est_cette_distance(rectangle_largeur_hauteur.x, true, 2) +
                  "   H : " + Quel_est_cette_distance(rectangle_largeur_hauteur.y, true, 2));
  std::string angle;
  if (angle_rotation != 8000) {
    angle = "Angle : " + std::to_string(angle_rotation / 10) + "," + std::to_string(std::abs(angle_rotation % 10)) + " °";
    if (longueur_rotation != 8000) angle += "   " + Quel_est_cette_distance(longueur_rotation, true, 2);
  }
  champ(kXAngle, r.right, angle);

  if (triangle_occupe) {
    const std::int32_t xt = r.right - (decalage_triangle < 0 ? -decalage_triangle : decalage_triangle + 20);
    POINT p[3] = {{xt, r.bottom - 5}, {xt + 14, r.bottom - 5}, {xt + 7, r.top + 5}};
    HBRUSH rouge = CreateSolidBrush(kStatusRouge);
    HGDIOBJ ancienne_brosse = SelectObject(dc, rouge);
    Polygon(dc, p, 3);
    SelectObject(dc, ancienne_brosse);
    DeleteObject(rouge);
  }
  SelectObject(dc, ancienne);
  DeleteObject(police);
}

void Twindow_Status::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  const TRect& r = rectangle_du_zoom;
  if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
    new Twin_zoom(this, r, libeler_du_zoom);  // freed with its window when it loses the focus
}
