// The gradient list and the gradient dial (see wpanel_gradian.h).
//
//   1. the gradient list: font, rows, painting, mouse
//   2. the dial: buttons, painting, clock and eye, mouse, timer

#include "panels/wpanel_gradian.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"           // Get_HLS_RGB
#include "foundation/interpolation.h"     // IN_Between_longint_RGB
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/u_file_select.h"     // Affiche_le_dialogue_des_couleur_window
#include "foundation/uregedit.h"
#include "foundation/utile.h"             // angle_degree, idistance
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "framework/color_chooser.h"      // creer_fenetre_surgisante_couleur
#include "framework/disque_window_aide.h" // Disque_window_Aide
#include "framework/help_pages.h"         // Aide_context
#include "framework/lec_color.h"          // liste_couleurs_nommees
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "model/panneau_degrade_state.h"  // the list's end colour
#include "panels/panneaux_couleurs.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"       // GetScrollPos, SetScrollInfo
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Paints a list of gradient colours and a dial for the gradient's angle, and turns mouse work on
// them into messages for the drawing window. Hovering over the list previews a row and releasing
// the button confirms it; dragging the dial's needle posts angles, with a last one at release.
// Both panels use gradian_indice_courant and the shared end-colour state, so a change of end
// colour made on the dial must invalidate the list too. The dial lays out its button rectangles
// again before it draws them or tests a click. While bool_show_time is set, a clock or an eye
// replaces the dial, kept moving by a single timer.
std::int32_t gradian_indice_courant = 0;
twpanel_gradian_liste* wpanel_gradian_liste = nullptr;
twpanel_gradian_controle* wpanel_gradian_controle = nullptr;

namespace {
constexpr UINT kTimer = 100;
// Null when there are no window services; callers test the handle and then simply send nothing.
HWND dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }
bool aide() { return Disque_window_Aide && Disque_window_services() != nullptr; }
std::int32_t rond(double v) { return std::int32_t(pas_round(static_cast<long double>(v))); }
// A COLORREF keeps red in its low byte, unlike a GDI+ colour, so the channels are taken out one by
// one. Alpha defaults to opaque.
Gdiplus::Color gp(COLORREF c, BYTE a = 255) { return Gdiplus::Color(a, GetRValue(c), GetGValue(c), GetBValue(c)); }
double rad(double d) { return d * std::numbers::pi / 180.0; }

// The grey disc of the dial: white at the rim, mid-grey at the centre.
void disque_gris(HDC dc, std::int32_t c, double teinte, double saturation) {
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  const std::int32_t n0 = 2 * c - 10;
  for (std::int32_t n = n0; n >= 1; --n) {
    HBRUSH b = CreateSolidBrush(Get_HLS_RGB(teinte, double(n) / double(n0) / 2.0 + 0.5, saturation));
    HGDIOBJ a = SelectObject(dc, b);
    Ellipse(dc, c - n / 2, c - n / 2, c + n / 2, c + n / 2);
    // The brush must leave the DC before it is deleted, since GDI does not delete a selected
    // object.
    SelectObject(dc, a);
    DeleteObject(b);
  }
  SelectObject(dc, ancien_stylo);
}

void rectangle_plein(HDC dc, const RECT& r, COLORREF fond, COLORREF bord) {
  HBRUSH b = CreateSolidBrush(fond);
  HPEN p = CreatePen(PS_SOLID, 1, bord);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  DeleteObject(p);
}
}  // namespace

// ---- 1. the gradient list ---------------------------------------------------------------

twpanel_gradian_liste::twpanel_gradian_liste(TWinbase* owner, const char* title) : twpanel(owner) {
  // The pointer is set before the window is created, so code that runs during creation can already
  // find the panel.
  wpanel_gradian_liste = this;
  Creer_le_panneau(title);
}

twpanel_gradian_liste::~twpanel_gradian_liste() {
  // Cleared only if it still points here, so that destroying an old panel does not lose a newer
  // one.
  if (wpanel_gradian_liste == this) wpanel_gradian_liste = nullptr;
}

std::string twpanel_gradian_liste::GetClassName() { return "corvapanelgradian"; }
DWORD twpanel_gradian_liste::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL; }

void twpanel_gradian_liste::Setupwindow() {
  twpanel::Setupwindow();
  // The program-wide named colours; nil when "ansicoul.txt" cannot be read.
  if (liste_couleurs_nommees == nullptr) Initialisation_lec_color();
  button_down = false;
}

// Paint deletes the font it gets from here, so each call must give a handle the caller owns.
HFONT twpanel_gradian_liste::Avec_quelle_caractere() { return Police_du_panneau("Gradian font size", 20); }

// Inverse of the row placement in Paint, y = i * H - S. With rows of 20 pixels and a scroll of 40,
// a click at y = 25 gives 65 / 20 = row 3, which Paint puts at y = 20. The minimum of 1 keeps the
// division valid if the text measures zero.
std::int32_t twpanel_gradian_liste::Ligne_du_point(std::int32_t y) {
  const std::int32_t h = std::max(1, Hauteur_dans_la_police("A"));
  return (y + GetScrollPos(hwindow, SB_VERT)) / h;
}

void twpanel_gradian_liste::Paint(HDC ecran, PAINTSTRUCT&) {
  const RECT rc = Rectangle_client(hwindow);
  if (rc.right <= 0 || rc.bottom <= 0) return;
  TMemoire_de_peinture m(ecran, rc.right, rc.bottom);
  HGDIOBJ ap = SelectObject(m.dc, GetStockObject(NULL_PEN));
  Rectangle(m.dc, -1, -1, rc.right + 1, rc.bottom + 1);
  SelectObject(m.dc, ap);
  {
    Gdiplus::Graphics g(m.dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    HFONT f = Avec_quelle_caractere();
    HGDIOBJ af = SelectObject(m.dc, f);
    // Must stay the same height that Ligne_du_point uses, or clicks would land on another row than
    // the one drawn.
    const std::int32_t H = std::max(1, std::int32_t(Mesure_du_texte(m.dc, "A").cy));
    const std::int32_t S = GetScrollPos(hwindow, SB_VERT);
    SetBkMode(m.dc, TRANSPARENT);
    // White text goes with the black end colour, black text with the white one. A chosen end
    // colour does not alter this.
    const bool noir = interrupteur_fin_degrade == 1;
    SetTextColor(m.dc, noir ? RGB(255, 255, 255) : RGB(0, 0, 0));
    for (std::int32_t i = 0; i < 36; ++i) {
      const std::int32_t y = i * H - S;
      const COLORREF ci = Couleur_de_la_ligne_gradian(i);
      std::string nom;
      if (liste_couleurs_nommees != nullptr) {
        // The name describes the middle of the row's gradient: with a chosen end colour, the
        // search uses the mix at 50 out of 100, otherwise the row's own colour.
        const COLORREF cible = couleur_fin_degrade_choisie
                                   ? IN_Between_longint_RGB(ci, couleur_fin_degrade_choix, 50, 100)
                                   : ci;
        nom = liste_couleurs_nommees->Recherche_couleur_plus_proche(cible);
      }
      // A chosen colour takes precedence over the black or white end set by the switch.
      const COLORREF e = couleur_fin_degrade_choisie ? couleur_fin_degrade_choix : (noir ? RGB(0, 0, 0) : RGB(255, 255, 255));
      // The brush runs from the top of the row to its bottom, so it moves with y; the two x values
      // are equal, which makes the gradient purely vertical.
      Gdiplus::LinearGradientBrush b(Gdiplus::Point(57, y), Gdiplus::Point(57, y + H), gp(ci), gp(e));
      g.FillRectangle(&b, 7.0f, float(y + 2), float(rc.right - 12), float(H - 2));
      if (!nom.empty()) Ecrire(m.dc, 12, y + 1, nom);
    }
    SelectObject(m.dc, af);
    DeleteObject(f);
  }
  m.Copier(ecran);
}

// Previews the row under the pointer while no button is held. During a press only the status
// colour follows the mouse, and the row is worked out again at release.
void twpanel_gradian_liste::WMMousemove(TMessage& msg) {
  Curseur_de_classe(hwindow, aide() ? "HELP_CURSOR" : nullptr);
  const POINT p = Point_du_message(msg);
  HDC dc = GetDC(hwindow);
  Unit_status::Show_this_color_instead(GetPixel(dc, p.x, p.y));
  ReleaseDC(hwindow, dc);
  if (button_down) return;
  gradian_indice_courant = Ligne_du_point(p.y);
  if (HWND d = dessin()) SendMessageA(d, WMP_APPLY_GRADIAN, WPARAM(gradian_indice_courant), 0);
}

void twpanel_gradian_liste::WMLBUTTONDOWN(TMessage&) {
  if (aide()) {
    Aide_context(425);
    return;
  }
  button_down = true;
  // Capture brings the release to this panel even if the pointer has left it.
  SetCapture(hwindow);
}

void twpanel_gradian_liste::WMLBUTTONUP(TMessage& msg) {
  if (button_down) {
    button_down = false;
    ReleaseCapture();
  }
  gradian_indice_courant = Ligne_du_point(Point_du_message(msg).y);
  if (HWND d = dessin()) {
    // Both messages are posted to the same window, so they arrive in this order: the row is
    // applied first, then the end is signalled.
    PostMessageA(d, WMP_APPLY_GRADIAN, WPARAM(gradian_indice_courant), 0);
    PostMessageA(d, WMP_APPLY_GRADIAN_END, WPARAM(gradian_indice_courant), 0);
  }
}

// ---- 2. the dial ------------------------------------------------------------------------

COLORREF Couleur_de_l_aiguille() {
  return COLORREF(RegGetPrivateProfileInt("Zizire N°15", "Couleur de l'aiguille", std::int32_t(RGB(255, 0, 0))));
}

twpanel_gradian_controle::twpanel_gradian_controle(TWinbase* owner, const char* title) : twpanel(owner) {
  wpanel_gradian_controle = this;
  Creer_le_panneau(title);
}

twpanel_gradian_controle::~twpanel_gradian_controle() {
  if (wpanel_gradian_controle == this) wpanel_gradian_controle = nullptr;
}

std::string twpanel_gradian_controle::GetClassName() { return "corvapanelgradiancontrole"; }
DWORD twpanel_gradian_controle::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

void twpanel_gradian_controle::Setupwindow() {
  twpanel::Setupwindow();
  // 90 degrees points straight up, because the painting code subtracts the sine from y.
  angle_de_l_aiguillette_de_ce_point_avec_le_centre = 90;
  bool_show_time = bool_show_time_redesigned_again = false;
}

// Places the buttons from the bottom corners of the client area. For W = B = 100 the clock button
// is (68, 80, 84, 96) and the needle's colour swatch (80, 58, 92, 70). Nothing updates them on a
// resize, so every hit test must call this first with the current size.
void twpanel_gradian_controle::Placer_les_boutons(std::int32_t W, std::int32_t B) {
  rect_show_time = RECT{W - 32, B - 20, W - 16, B - 4};
  rect_show_light = RECT{16, B - 20, 32, B - 4};
  rect_show_the_color_you_want = RECT{66, B - 20, 82, B - 4};
  rect_show_the_arrow_color = RECT{W - 20, B - 42, W - 8, B - 30};
}

void twpanel_gradian_controle::Paint(HDC ecran, PAINTSTRUCT&) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t W = rc.right, B = rc.bottom;
  if (W <= 0 || B <= 0) return;
  // The clock and eye views paint the whole panel themselves, so neither the needle nor the
  // buttons are drawn.
  if (bool_show_time) {
    if (bool_show_time_redesigned_again)
      Show_this_control_as_an_other_eyes(ecran);
    else
      Show_this_control_as_an_horloge(ecran);
    return;
  }
  const std::int32_t c = std::min(W, B) / 2;
  Placer_les_boutons(W, B);
  TMemoire_de_peinture m(ecran, W, B);
  // The outline falls one pixel outside the bitmap on every side, so only the fill shows and no
  // null pen is needed.
  Rectangle(m.dc, -1, -1, W + 1, B + 1);
  disque_gris(m.dc, c, 0, 0);
  {
    Gdiplus::Graphics g(m.dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen noir(Gdiplus::Color(255, 0, 0, 0), 1);
    for (std::int32_t k = 0; k < 36; ++k) {
      const double a = rad(k * 10.0);
      g.DrawLine(&noir, float(c + std::cos(a) * (c - 20)), float(c + std::sin(a) * (c - 20)),
                 float(c + std::cos(a) * (c - 5)), float(c + std::sin(a) * (c - 5)));
    }
    const double al = angle_de_l_aiguillette_de_ce_point_avec_le_centre;
    // A thin triangle whose base, 10 pixels wide, is centred on the dial and whose tip is on the
    // rim. At 90 degrees the points are (c - 5, c), (c, 0) and (c + 5, c).
    const Gdiplus::PointF t[3] = {
        {float(c + 5 * std::cos(rad(al + 90))), float(c - 5 * std::sin(rad(al + 90)))},
        {float(c + c * std::cos(rad(al))), float(c - c * std::sin(rad(al)))},
        {float(c + 5 * std::cos(rad(al - 90))), float(c - 5 * std::sin(rad(al - 90)))}};
    Gdiplus::SolidBrush aiguille(gp(Couleur_de_l_aiguille()));
    g.FillPolygon(&aiguille, t, 3);
    Gdiplus::Pen jaune(Gdiplus::Color(255, 255, 255, 0), 1);
    g.DrawPolygon(&jaune, t, 3);
  }
  // The clock button: a white disc with twelve coloured marks.
  HGDIOBJ ap = SelectObject(m.dc, GetStockObject(NULL_PEN));
  Ellipse(m.dc, rect_show_time.left - 1, rect_show_time.top - 1, rect_show_time.right + 2, rect_show_time.bottom + 2);
  SelectObject(m.dc, ap);
  const std::int32_t mx = (rect_show_time.left + rect_show_time.right) / 2;
  const std::int32_t my = (rect_show_time.top + rect_show_time.bottom) / 2;
  for (std::int32_t k = 0; k < 12; ++k) {
    // The mark's angle is also its hue: k = 3 gives hue 90 at the top, 7 pixels above the centre.
    const std::int32_t x = rond(mx + 7 * std::cos(rad(30.0 * k))), y = rond(my - 7 * std::sin(rad(30.0 * k)));
    const COLORREF col = Get_HLS_RGB(30.0 * k, 0.5, 1);
    const POINT plus[5] = {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const POINT& q : plus) SetPixel(m.dc, q.x, q.y, col);
  }
  const bool noir = interrupteur_fin_degrade == 1;
  rectangle_plein(m.dc, rect_show_light, noir ? RGB(0, 0, 0) : RGB(255, 255, 255), RGB(0, 0, 0));
  // The exclusive or inverts each channel for the border, so a red swatch gets a cyan frame.
  rectangle_plein(m.dc, rect_show_the_color_you_want, couleur_fin_degrade_choix, couleur_fin_degrade_choix ^ 0xFFFFFF);
  const COLORREF a = Couleur_de_l_aiguille();
  rectangle_plein(m.dc, rect_show_the_arrow_color, a, a ^ 0xFFFFFF);
  m.Copier(ecran);
}

void twpanel_gradian_controle::Show_this_control_as_an_horloge(HDC ecran) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t c = std::min(rc.right, rc.bottom) / 2;
  TMemoire_de_peinture m(ecran, rc.right, rc.bottom);
  Rectangle(m.dc, -1, -1, rc.right + 1, rc.bottom + 1);
  disque_gris(m.dc, c, 0, 0);
  Gdiplus::Graphics g(m.dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  for (std::int32_t k = 0; k < 12; ++k) {
    const double a = rad(k * 30.0);
    Gdiplus::Pen p(gp(Get_HLS_RGB(30.0 * k, 0.5, 1)), 1);
    g.DrawLine(&p, float(c + rond(std::cos(a) * (c - 4))), float(c - rond(std::sin(a) * (c - 4))),
               float(c + rond(std::cos(a) * (c - 20))), float(c - rond(std::sin(a) * (c - 20))));
  }
  const std::time_t t = std::time(nullptr);
  std::tm l{};
  localtime_r(&t, &l);
  // Clock angles start at twelve and turn clockwise, hence sine for x and cosine for y. At 15
  // minutes the angle is 90 and the tip lies level with the centre, to its right.
  auto aiguille = [&](COLORREF col, double angle, std::int32_t longueur) {
    Gdiplus::Pen p(gp(col), 1);
    g.DrawLine(&p, float(c), float(c), float(c + rond(std::sin(rad(angle)) * longueur)),
               float(c - rond(std::cos(rad(angle)) * longueur)));
  };
  // The hour hand moves in whole-hour steps: at 3:45 it still stands at 90 degrees.
  aiguille(RGB(0, 0, 255), (l.tm_hour % 12) * 30.0, c / 2);
  aiguille(RGB(255, 0, 0), l.tm_min * 6.0, 2 * c / 3);
  aiguille(RGB(255, 255, 255), l.tm_sec * 6.0, c - 11);
  m.Copier(ecran);
}

// Colours the disc by the pointer's direction from the centre, used as the hue at full saturation.
// The pointer is read afresh at each paint, so the timer's repaints follow it even outside the
// panel.
void twpanel_gradian_controle::Show_this_control_as_an_other_eyes(HDC ecran) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t a = std::min(rc.right, rc.bottom) / 2;
  TMemoire_de_peinture m(ecran, rc.right, rc.bottom);
  Rectangle(m.dc, -1, -1, rc.right + 1, rc.bottom + 1);
  const POINT p = Pointeur_dans(hwindow);
  const double h = angle_degree(a, a, p.x, p.y);
  const double r = std::sqrt(double(p.x - a) * (p.x - a) + double(p.y - a) * (p.y - a));
  disque_gris(m.dc, a, h, 1);
  if (Touche_ctrl()) {
    // A white pen in XOR mode inverts what it crosses, so the line shows against the changing hue.
    // Its length is fixed at a - 5, whatever the pointer's distance.
    const int ancien = SetROP2(m.dc, R2_XORPEN);
    HGDIOBJ ap = SelectObject(m.dc, GetStockObject(WHITE_PEN));
    MoveToEx(m.dc, a, a, nullptr);
    LineTo(m.dc, a + rond(std::cos(rad(h)) * (a - 5)), a - rond(std::sin(rad(h)) * (a - 5)));
    SelectObject(m.dc, ap);
    SetROP2(m.dc, ancien);
  }
  HFONT f = Get_MakeDefaultFont(14);
  HGDIOBJ af = SelectObject(m.dc, f);
  SetBkMode(m.dc, TRANSPARENT);
  Ecrire(m.dc, 4, 4, std::to_string(rond(h)) + "%");
  Ecrire(m.dc, 4, rc.bottom - 16, std::string("Distance en Pixel") + "=" + std::to_string(rond(r)));
  SelectObject(m.dc, af);
  DeleteObject(f);
  m.Copier(ecran);
}

// The press is recorded and the mouse captured before the buttons are tested, because the closing
// call to WMMousemove turns the needle only while button_down is set. A plain click on the disc
// therefore turns it without any movement.
void twpanel_gradian_controle::WMLBUTTONDOWN(TMessage& msg) {
  if (aide()) {
    Disque_window_services()->is_aide_context(408);
    return;
  }
  button_down = true;
  SetCapture(hwindow);
  const RECT rc = Rectangle_client(hwindow);
  Placer_les_boutons(rc.right, rc.bottom);
  const POINT p = Point_du_message(msg);
  if (Point_dans(rect_show_the_arrow_color, p)) {
    COLORREF c = Couleur_de_l_aiguille();
    if (Affiche_le_dialogue_des_couleur_window(hwindow, c)) {
      RegWritePrivateProfileInt("Zizire N°15", "Couleur de l'aiguille", std::int32_t(c));
      Invalidate();
    }
  } else if (Point_dans(rect_show_time, p)) {
    // The clock lasts as long as the button is held, since WMLBUTTONUP clears bool_show_time.
    bool_show_time = true;
    bool_show_time_redesigned_again = false;
    Invalidate();
    UpdateWindow(hwindow);
    // The eye view uses the same timer id, so whichever view starts last sets the interval.
    SetTimer(hwindow, kTimer, 1000, nullptr);
  } else if (Point_dans(rect_show_light, p)) {
    interrupteur_fin_degrade = interrupteur_fin_degrade == 1 ? 0 : 1;
    // Dropping the chosen colour lets the black or white end show again in the list. The colour
    // value itself is kept, and its swatch still displays it.
    couleur_fin_degrade_choisie = false;
    Invalidate();
    if (wpanel_gradian_liste != nullptr) wpanel_gradian_liste->Invalidate();
  } else if (Point_dans(rect_show_the_color_you_want, p)) {
    creer_fenetre_surgisante_couleur(this, false, false);
  }
  WMMousemove(msg);
}

void twpanel_gradian_controle::WMRButtonDown(TMessage& msg) {
  const RECT rc = Rectangle_client(hwindow);
  Placer_les_boutons(rc.right, rc.bottom);
  const POINT p = Point_du_message(msg);
  if (Point_dans(rect_show_the_color_you_want, p)) {
    creer_fenetre_surgisante_couleur(this, true, false);
  } else if (Point_dans(rect_show_time, p)) {
    // No press is recorded here, so releasing the right button leaves the eye on screen; it goes
    // at the release of a later left click. The shorter 120 ms interval lets it follow the pointer
    // smoothly.
    bool_show_time = bool_show_time_redesigned_again = true;
    Invalidate();
    UpdateWindow(hwindow);
    SetTimer(hwindow, kTimer, 120, nullptr);
  }
}

void twpanel_gradian_controle::WMMousemove(TMessage& msg) {
  const RECT rc = Rectangle_client(hwindow);
  Placer_les_boutons(rc.right, rc.bottom);
  const POINT p = Point_du_message(msg);
  if (Point_dans(rect_show_time, p) || Point_dans(rect_show_light, p) || Point_dans(rect_show_the_color_you_want, p))
    Curseur_de_classe(hwindow, "CURSOR_RECAROND");
  const std::int32_t c = std::min(rc.right, rc.bottom) / 2;
  if (bool_show_time || !button_down) return;
  // Outside the disc the needle keeps its last angle.
  if (idistance(c, c, p.x, p.y) >= c) return;
  Curseur_de_classe(hwindow, "CURSOR_ROTATION_LIGNE");
  angle_de_l_aiguillette_de_ce_point_avec_le_centre = angle_degree(c, c, p.x, p.y);
  Invalidate();
  // Paints at once instead of waiting for the queue to empty, so the needle keeps up with the
  // drag.
  UpdateWindow(hwindow);
  // The angle sent is opposite to the needle: pointing up at 90, it sends 270. The last parameter
  // is 0 during the drag and 1 at release, which tells the two apart.
  if (HWND d = dessin())
    PostMessageA(d, WMP_APPLY_GRADIAN_ANGLE_MOVE, WPARAM(rond(angle_de_l_aiguillette_de_ce_point_avec_le_centre + 180)), 0);
}

void twpanel_gradian_controle::WMLBUTTONUP(TMessage&) {
  // Ignores a release whose press was not recorded, as after a click in help mode.
  if (!button_down) return;
  button_down = false;
  ReleaseCapture();
  bool_show_time = false;
  Invalidate();
  if (HWND d = dessin())
    PostMessageA(d, WMP_APPLY_GRADIAN_ANGLE_MOVE, WPARAM(rond(angle_de_l_aiguillette_de_ce_point_avec_le_centre + 180)), 1);
}

// Leaving the clock or eye view does not stop the timer; the next tick finds the flag cleared and
// ends it here.
void twpanel_gradian_controle::WMtimer(TMessage&) {
  if (bool_show_time)
    Invalidate();
  else
    KillTimer(hwindow, kTimer);
}

// Receives the new end colour in LParam. The drawing's message is posted, not sent, so a window on
// the same thread handles it only after the colour and its flag have been stored below.
void twpanel_gradian_controle::WMSet_Painture_Control(TMessage& msg) {
  if (HWND d = dessin()) PostMessageA(d, WMP_APPLY_GRADIAN, WPARAM(gradian_indice_courant), 0);
  couleur_fin_degrade_choix = COLORREF(msg.LParam);
  Invalidate();
  couleur_fin_degrade_choisie = true;
  if (wpanel_gradian_liste != nullptr) wpanel_gradian_liste->Invalidate();
}
