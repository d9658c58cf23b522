// Angle and orientation displays: degrees, grades and radians of the
// rotation under way or of the selection, and the orientation disc that also
// turns the selection when clicked.
#include <cmath>
#include <vector>
#include <typeinfo>

#include "foundation/pascal_math.h"     // pas_round
#include "foundation/utile.h"           // angle_radian, int_angle_degree_2pt
#include "foundation/wutil.h"           // Real_to_pchar_format
#include "foundation/wutil_draw.h"      // text_out_find, get_color_of_remarquable_angle
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // dessin_cyan
#include "model/calque.h"
#include "model/deformations.h"         // rotation
#include "model/font_ob2.h"             // elementlist
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"        // tforme_text
#include "model/wformes.h"              // TForme, its deformations
#include "model/wformes2.h"             // tforme_groupe
#include "framework/status_line.h"      // Unit_status::Fenetre
#include "framework/wmain_services.h"   // MainWindow_calque_actif
#include "panels/centre_curseurs.h"  // rectangle_du_curseur_de_teinte
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/outil_rotation.h"        // Toutil_rotation
#include "view/outils.h"                // Ttool_drawing

namespace {

// Works out which angle to show, from the rotation being made or from the last selected shape, and
// draws it as degrees, grades, radians or a disc. The text displays share one path: paint asks
// angle_montre for the angle and for whether to show it, converts it to a whole number and passes
// it to paint_angulary, with -1 for no angle. The variants for a rotation answer with their stored
// angle instead of looking at the tool and the selection. Angles travel in radians and are
// converted only for display. A click on the disc sends the panel a turn relative to the stored
// angle.
template <typename T>
bool est(const TForme* f) {
  // Compares the exact class: a shape of a class derived from T is refused, where a dynamic_cast
  // would accept it.
  return f != nullptr && typeid(*f) == typeid(T);
}

Toutil_rotation* outil_de_rotation() {
  if (Disque_window_services() == nullptr || Disque_window_services()->window_outils == nullptr) return nullptr;
  return dynamic_cast<Toutil_rotation*>(Disque_window_services()->window_outils->actif);
}

// The angle from the first to the second node of a 2-node path.
bool angle_d_un_segment(TForme* f, double& angle) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  // The exact type is tested first, so d is known to be non-null when its elements are read. The
  // angle is written only on success, and callers rely on keeping their own value otherwise.
  if (!est<Tforme_dessin>(f) || d->Get_elements() == nullptr || d->Get_elements()->count() != 2) return false;
  auto* a = dynamic_cast<TDPoint*>(d->Get_elements()->at(0));
  auto* b = dynamic_cast<TDPoint*>(d->Get_elements()->at(1));
  if (a == nullptr || b == nullptr) return false;
  angle = angle_radian(a->x, a->y, b->x, b->y);
  return true;
}

// The rotations of an element's deformations, in list order.
std::vector<double> rotations_de(TForme* f) {
  std::vector<double> v;
  auto* t = f;
  // Other kinds of shape, and a null one, give an empty list even if they carry deformations.
  if (t == nullptr || t->deforme == nullptr || !(est<Tforme_dessin>(f) || est<tforme_text>(f) || est<tforme_groupe>(f))) return v;
  for (std::int32_t i = 0; i < t->deforme->count(); ++i)
    if (auto* r = dynamic_cast<rotation*>(t->deforme->at(i))) v.push_back(r->valeur);
  return v;
}

TForme* derniere_selection() {
  TCalque* c = MainWindow_calque_actif();
  return c != nullptr ? c->last_selection() : nullptr;
}

// The framed, softly shaded rectangle of the displays.
void cadre(HDC dc, const TRect& r) {
  HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // The null brush keeps Rectangle from filling the inside, so only the outline is drawn before
  // the shading.
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, b);
  dessin_cyan(dc, r, 1);
}

void ecrire(HDC dc, HFONT f, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, c);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
  SetTextColor(dc, avant);
  // The font is out of the device context again on return, so the caller may delete it at once,
  // and must select it again for any further drawing.
  SelectObject(dc, ancienne);
}

}  // namespace

bool Outil_rotation_courant(bool* en_cours) {
  Toutil_rotation* o = outil_de_rotation();
  // The flag is written even when another tool is active, in which case it is false. The result
  // says only that the rotation tool is chosen, not that a rotation has begun.
  if (en_cours != nullptr) *en_cours = o != nullptr && o->deja;
  return o != nullptr;
}

bool Angle_courant(double& angle) {
  // A rotation under way comes first, then the direction of a two-node path, then the deformations
  // of the shape.
  if (Toutil_rotation* o = outil_de_rotation(); o != nullptr && o->deja) {
    angle = o->angle;
    return true;
  }
  TForme* f = derniere_selection();
  if (angle_d_un_segment(f, angle)) return true;
  const std::vector<double> v = rotations_de(f);
  if (v.empty()) return false;
  // The last rotation is taken, not the sum: a shape turned by 30 and then by 45 degrees gives 45.
  angle = v.back();
  return true;
}

std::string Texte_en_radian(double angle, bool) {
  // Names are chosen by the nearest whole degree, so 0.78 radian, about 44.7 degrees, also reads
  // "Pi/4". An angle of 1 radian rounds to 57, which has no entry, and is written as a number.
  // Negative angles have no entry either.
  const std::int32_t d = pas_round(angle * 180 / M_PI);
  switch (d) {
    case 0: return "0";
    case 3: return "Pi/60";
    case 6: return "Pi/30";
    case 9: return "Pi/20";  // the rotation read-out too: angle texts say "Pi" (docs/mends.md)
    case 10: return "Pi/18";
    case 15: return "Pi/12";
    case 18: return "Pi/10";
    case 20: return "Pi/9";
    case 30: return "Pi/6";
    case 45: return "Pi/4";
    case 60: return "Pi/3";
    case 72: return "2xPi/5";
    case 90: return "Pi/2";
    case 120: return "2xPi/3";
    case 144: return "4xPi/5";
    case 180: return "Pi";
    case 225: return "5xPi/4";
    case 270: return "3xPi/2";
    case 315: return "7xPi/4";
    default: break;
  }
  char t[64] = {};
  Real_to_pchar_format(angle, t, 2, 3);
  return t;
}

// ---- the degree display and its kin ---------------------------------------------------

Tvisualisation_azimut::Tvisualisation_azimut(std::int32_t x, std::int32_t y)
    : TRectControle(x, y, x + 96, y + 56, "", "", 0) {}

Tvisualisation_azimut::Tvisualisation_azimut(std::int32_t x, std::int32_t y, double angle)
    : TRectControle(x, y, x + 96, y + 56, "", "", 0), un_angle(angle) {}

bool Tvisualisation_azimut::angle_montre(double& angle, bool& montrer) {
  // Two separate answers: montrer depends on the chosen tool, the result on whether an angle
  // exists. With the tool chosen and nothing to measure, the display shows " ?".
  montrer = Outil_rotation_courant();
  return Angle_courant(angle);
}

bool Tvisualisation_azimut_rotation::angle_montre(double& angle, bool& montrer) {
  montrer = true;
  angle = un_angle;
  return true;
}
bool Tvisualisation_grade_rotation::angle_montre(double& angle, bool& montrer) {
  montrer = true;
  angle = un_angle;
  return true;
}
bool Tvisualisation_radian_rotation::angle_montre(double& angle, bool& montrer) {
  montrer = true;
  angle = un_angle;
  return true;
}

std::int32_t Tvisualisation_azimut::valeur_de(double angle) { return pas_round(angle * 180 / M_PI); }
// A half turn is 200 grades, so a right angle gives 100 here and 90 in the degree version.
std::int32_t Tvisualisation_grade::valeur_de(double angle) { return pas_round(angle * 200 / M_PI); }

void Tvisualisation_azimut::paint(HDC dc, const TRect&) {
  double a = 0;
  bool montrer = false;
  const bool il_y_a = angle_montre(a, montrer);
  if (!montrer) {
    cadre(dc, son_Rectangle);  // another tool: the frame alone
    return;
  }
  paint_angulary(dc, il_y_a ? valeur_de(a) : -1);
}

void Tvisualisation_azimut::paint_angulary(HDC dc, std::int32_t valeur) {
  cadre(dc, son_Rectangle);
  const std::string t = valeur == -1 ? " ?" : std::to_string(valeur) + "°";
  HFONT f = Get_MakeDefaultCalibri(45, false);
  ecrire(dc, f, son_Rectangle.left + 3, son_Rectangle.top + 3, t, RGB(0, 0, 0));
  // ecrire has put the previous font back, so the same one is selected again for the second pass,
  // which handles the degree sign in red at the same origin.
  HGDIOBJ ancienne = SelectObject(dc, f);
  text_out_find(dc, son_Rectangle.left + 3, son_Rectangle.top + 3, t, "°", RGB(255, 0, 0));
  SelectObject(dc, ancienne);
  DeleteObject(f);
  libeler = t;  // what the display shows, also its hint
}

void Tvisualisation_grade::paint(HDC dc, const TRect&) {
  double a = 0;
  bool montrer = false;
  const bool il_y_a = angle_montre(a, montrer);
  if (!montrer) return;  // another tool: nothing
  paint_angulary(dc, il_y_a ? valeur_de(a) : -1);
}

void Tvisualisation_grade::paint_angulary(HDC dc, std::int32_t valeur) {
  cadre(dc, son_Rectangle);
  const std::string t = valeur == -1 ? " ?" : std::to_string(valeur);
  HFONT f = Get_MakeDefaultCalibri(45, false);
  ecrire(dc, f, son_Rectangle.left + 3, son_Rectangle.top + 3, t, RGB(0, 0, 0));
  DeleteObject(f);
  HFONT g = Get_MakeDefaultCalibri(12, false);
  ecrire(dc, g, son_Rectangle.left + 2, son_Rectangle.top + 2, "Grade", RGB(0, 0, 128));
  DeleteObject(g);
  libeler = t;
}

void Tvisualisation_radian::paint(HDC dc, const TRect&) {
  double a = 0;
  bool montrer = false;
  const bool il_y_a = angle_montre(a, montrer);
  if (!montrer) {
    cadre(dc, son_Rectangle);
    return;
  }
  // paint_angulary receives whole degrees only; the exact angle is kept here so that the radian
  // text does not lose its fraction.
  angle_courant = a;
  paint_angulary(dc, il_y_a ? pas_round(a * 180 / M_PI) : -1);
}

void Tvisualisation_radian::paint_angulary(HDC dc, std::int32_t valeur) {
  const bool rot = variante_rotation();
  // The aspect of the angle, when it has a name, at its fixed place.
  std::string nom;
  COLORREF c = 0;
  // With no angle the lookup is skipped, nom stays empty and the large label is not drawn.
  if (valeur != -1) get_color_of_remarquable_angle(valeur, nom, c);
  if (!nom.empty()) {
    HFONT g = Get_MakeDefaultCalibri(60, false);
    HGDIOBJ ancienne = SelectObject(dc, g);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, nom.c_str(), int(nom.size()), &s);
    HBRUSH b = CreateSolidBrush(c);
    // These are fixed coordinates of the window, not tied to son_Rectangle: moving the display
    // does not move the label.
    RECT r = rot ? RECT{460, 6, 466 + s.cx, s.cy - 2} : RECT{460, 6, 460 + s.cx + 8, s.cy + 1};
    FillRect(dc, &r, b);
    DeleteObject(b);
    SelectObject(dc, ancienne);
    if (rot) {
      // Inverts the three colour bytes so that the text stands out from its background: on
      // RGB(255, 0, 0) it is written in RGB(0, 255, 255).
      ecrire(dc, g, 464, 0, nom, c ^ 0xFFFFFF);
    } else {
      // The name is written twice, one pixel apart, so the pale blue copy shows as an edge around
      // the white one.
      ecrire(dc, g, 460, 0, nom, RGB(187, 187, 255));
      ecrire(dc, g, 461, 1, nom, RGB(255, 255, 255));
    }
    DeleteObject(g);
  }
  cadre(dc, son_Rectangle);
  const std::string t = valeur == -1 ? " ?" : Texte_en_radian(angle_courant, rot);
  HFONT f = Get_MakeDefaultCalibri(45, false);
  ecrire(dc, f, son_Rectangle.left + 3, son_Rectangle.top + 3, t, RGB(0, 0, 0));
  HGDIOBJ ancienne = SelectObject(dc, f);
  text_out_find(dc, son_Rectangle.left + 3, son_Rectangle.top + 3, t, "Pi", RGB(0, 0, 255));
  SelectObject(dc, ancienne);
  DeleteObject(f);
  HFONT g = Get_MakeDefaultCalibri(12, false);
  ecrire(dc, g, son_Rectangle.left + 2, son_Rectangle.top + 2, "Radian", rot ? RGB(0, 0, 128) : RGB(0, 0, 0));
  DeleteObject(g);
  libeler = t + " Radian";
}

// ---- the orientation disc --------------------------------------------------------------

Tvisualisation_orientation::Tvisualisation_orientation(std::int32_t x, std::int32_t y)
    : TRectControle(x, y, x + 56, y + 56, "", "", 0) {}

Tvisualisation_orientation::Tvisualisation_orientation(std::int32_t x, std::int32_t y, double angle)
    : TRectControle(x, y, x + 56, y + 56, "", "", 0), un_angle(angle) {}

void Tvisualisation_orientation::paint(HDC dc, const TRect&) {
  if (MainWindow_calque_actif() == nullptr) return;
  HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, son_Rectangle.left, son_Rectangle.top, son_Rectangle.right, son_Rectangle.bottom);
  SelectObject(dc, b);
  bool en_cours = false;
  TForme* f = derniere_selection();
  double a = 0;
  if (Outil_rotation_courant(&en_cours) && en_cours) {
    // Here the path's own direction goes before the angle of the tool, the reverse of
    // Angle_courant. The tool pointer cannot be null, since Outil_rotation_courant has just
    // returned true.
    if (!angle_d_un_segment(f, a)) a = outil_de_rotation()->angle;
    disque(dc, a);
  } else if (angle_d_un_segment(f, a)) {
    disque(dc, a);
  } else {
    // disque clears its whole area first, so with several rotations the last one remains visible.
    // With none, only the frame is left.
    for (double r : rotations_de(f)) disque(dc, r);
  }
}

void Tvisualisation_orientation_rotation::paint(HDC dc, const TRect&) { disque(dc, un_angle); }

void Tvisualisation_orientation::disque(HDC dc, double angle) {
  const TRect& r = son_Rectangle;
  HBRUSH blanc = CreateSolidBrush(RGB(255, 255, 253));
  // The cleared area goes 6 pixels beyond the display on each side, so neighbours need that margin
  // or must be painted afterwards.
  RECT fond{r.left - 6, r.top - 6, r.right + 6, r.bottom + 6};
  FillRect(dc, &fond, blanc);
  DeleteObject(blanc);
  const float degres = float(angle * 180 / M_PI);
  // The circle is 52 pixels wide inside the 56-pixel square, which puts its centre 28 pixels from
  // the left and top edges.
  const float x0 = float(r.left + 2), y0 = float(r.top + 2), cx = x0 + 26, cy = y0 + 26;
  {
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    auto couleur = [](COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); };
    Gdiplus::SolidBrush bleu_clair(couleur(RGB(207, 230, 253)));
    Gdiplus::SolidBrush saumon(couleur(RGB(249, 117, 96)));
    // GDI+ measures angles clockwise from the right, so both sectors start at the left point, 180.
    // For 90 degrees the blue one sweeps -90 to the bottom and the salmon one +90 to the top;
    // together they always sweep 180 degrees, from one end of the line to the other.
    g.FillPie(&bleu_clair, x0, y0, 52, 52, 180, -degres);
    g.FillPie(&saumon, x0, y0, 52, 52, 180, 180 - degres);
    Gdiplus::Pen bleu(couleur(RGB(0, 0, 255)), 1);
    // The sine is subtracted at the second end because y grows downwards: for 90 degrees the line
    // runs from 25 pixels below the centre to 25 above it.
    g.DrawLine(&bleu, cx - 25 * float(std::cos(angle)), cy + 25 * float(std::sin(angle)),
               cx + 25 * float(std::cos(angle)), cy - 25 * float(std::sin(angle)));
    g.DrawArc(&bleu, x0, y0, 52, 52, 180, -degres);
    g.DrawArc(&bleu, x0, y0, 52, 52, 180, 180 - degres);
    if (bouton_gauche_du_centre) {
      g.DrawEllipse(&bleu, float(r.left + 10), float(r.top + 10), 35, 35);
      g.DrawEllipse(&bleu, float(r.left + 20), float(r.top + 20), 16, 16);
      // Window coordinates: they fit the display at (4, 4) the hue slider adds.
      Gdiplus::Pen blanc_p(couleur(RGB(255, 255, 255)), 1);
      g.DrawLine(&blanc_p, 23.0f, 31.0f, 39.0f, 31.0f);
      g.DrawLine(&blanc_p, 31.0f, 23.0f, 31.0f, 39.0f);
      // The two small crosses, left out while the pointer is on the hue
      // slider that shows this disc.
      POINT c{0, 0};
      GetCursorPos(&c);
      // The cursor position comes in screen coordinates and is brought into those of the panel
      // before it is compared with the slider's rectangle.
      if (WindowControle != nullptr && WindowControle->hwindow != nullptr) ScreenToClient(WindowControle->hwindow, &c);
      if (PtInRect(&rectangle_du_curseur_de_teinte, c) == FALSE) {
        Gdiplus::Pen noir(couleur(RGB(0, 0, 0)), 1);
        g.DrawLine(&noir, 13.0f, 26.0f, 23.0f, 26.0f);
        g.DrawLine(&noir, 26.0f, 13.0f, 26.0f, 23.0f);
        g.DrawLine(&blanc_p, 13.0f, 18.0f, 23.0f, 18.0f);
        g.DrawLine(&blanc_p, 18.0f, 13.0f, 18.0f, 23.0f);
      }
    }
  }
  // While the button is held on a wide panel: the aspect of the angle at the
  // right end of the status line.
  if (bouton_gauche_du_centre && WindowControle != nullptr && WindowControle->W() > 1320) {
    if (HWND s = Unit_status::Fenetre()) {
      std::string nom;
      COLORREF c = 0;
      // The angle is cut to an even whole degree before the lookup: 91.6 becomes 91, then 91 / 2 *
      // 2 = 90.
      get_color_of_remarquable_angle(double(std::int32_t(degres) / 2 * 2), nom, c);
      if (!nom.empty()) {
        HDC sdc = GetDC(s);
        RECT client{0, 0, 0, 0};
        GetClientRect(s, &client);
        HFONT f = Get_MakeDefaultCalibri(15, false);
        HGDIOBJ ancienne = SelectObject(sdc, f);
        SIZE t{0, 0};
        GetTextExtentPoint32A(sdc, nom.c_str(), int(nom.size()), &t);
        // The box is fitted to the text with 5 pixels on each side: for a client width of 800 and
        // a text of 60 it runs from 720 to 790, and the text from 725 to 785.
        RECT boite{client.right - t.cx - 20, 2, client.right - 10, 22};
        HBRUSH b = CreateSolidBrush(c);
        FillRect(sdc, &boite, b);
        DeleteObject(b);
        SetBkMode(sdc, TRANSPARENT);
        SetTextColor(sdc, RGB(255, 255, 255));
        TextOutA(sdc, boite.left + 5, 3, nom.c_str(), int(nom.size()));
        SelectObject(sdc, ancienne);
        DeleteObject(f);
        ReleaseDC(s, sdc);
      }
    }
  }
}

bool Tvisualisation_orientation::clic(TPoint p, bool) {
  // A click outside is reported as not handled and sends nothing.
  if (!dedans(p)) return false;
  const TPoint centre{(son_Rectangle.left + son_Rectangle.right) / 2, (son_Rectangle.top + son_Rectangle.bottom) / 2};
  const std::int32_t d = int_angle_degree_2pt(centre, p);
  // The message carries the difference between the clicked direction and the stored angle, plus
  // 630: a click at 90 with a stored angle of 30 degrees sends 690. The receiver must count with
  // that offset. Without a panel nothing is sent, yet the click still counts as handled.
  if (WindowControle != nullptr)
    WindowControle->Send_Message(WMP_EFFECT_A_ROTATION_SPIN, WPARAM(d - pas_round(un_angle * 180 / M_PI) + 630), 0);
  return true;
}
