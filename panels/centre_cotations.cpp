// The dimension-offset buttons and the index bubble's wind rose and ruler.
#include "panels/centre_cotations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // rnd
#include "foundation/touches.h"  // touche
#include "foundation/utile.h"          // angle_radian
#include "foundation/wutil_fonts.h"
#include "framework/wmain_services.h"  // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/font_ob2.h"            // elementlist
#include "model/tforme_dessin.h"
#include "model/tformedk.h"            // tformedk_demisphere
#include "model/wformes2.h"            // Tforme_indice
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Draws and drives the dimension-offset buttons and the index bubble's wind rose and ruler, all of
// which act on the active layer's selection. A button click passes the selected elements one by
// one through Apply_cota and announces the change once at the end. The rose and the ruler both end
// in Orienter_l_indice, which redraws the leader from an angle and a length: the rose supplies the
// angle, the ruler the length. Screen y grows downwards while angles grow upwards, hence the minus
// sign before each sine. The variable below carries the ruler's length from one ruler widget to
// the next.
std::int32_t longueur_de_l_indice = 100;

namespace {


// Called before a change as well as after it, so that both the old and the new extent of the
// selection get repainted.
void invalider_la_selection() {
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
}

// The exact type is required: a class derived from Tforme_dessin gives nullptr too. The null test
// must come first, since typeid on a dereferenced null pointer throws.
Tforme_dessin* chemin(TForme* f) {
  return f != nullptr && typeid(*f) == typeid(Tforme_dessin) ? static_cast<Tforme_dessin*>(f) : nullptr;
}

}  // namespace

// ---- dimension-offset buttons ---------------------------------------------------------------

TPlot_cota_un::TPlot_cota_un(std::int32_t x, std::int32_t y, const std::string& texte)
    : TRectControle(x, y, x + 20, y + 14, texte, texte, 0) {}

bool Plot_cota_allume(std::int32_t taille, std::int32_t n) {
  // Twips to millimetres, rounded before the comparison: 538 twips are 9.49 mm, round to 9 and
  // leave the 10 mm button dark, while 539 are 9.51 mm and light it.
  return rnd(double(taille) / 1440 * 25.4) >= n;
}

// get_num and get_color are virtual, so the derived buttons share this painting and differ only in
// threshold and colour.
void TPlot_cota_un::paint(HDC dc, const TRect&) { paint_dim(dc, get_num()); }

void TPlot_cota_un::paint_dim(HDC dc, std::int32_t n) {
  TCalque* calque = MainWindow_calque_actif();
  Tforme_dessin* d = chemin(calque != nullptr ? calque->last_selection() : nullptr);
  if (d == nullptr) return;
  const TRect& r = son_Rectangle;
  if (!Plot_cota_allume(d->cotation.cota_taille, n)) {
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    return;
  }
  HBRUSH b = CreateSolidBrush(get_color());
  HGDIOBJ a = SelectObject(dc, b);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 4, 4);
  // A GDI object must not be deleted while selected in a device context, so the former brush goes
  // back first.
  SelectObject(dc, a);
  DeleteObject(b);
}

bool Apply_cota(TForme* element, const TPlot_cota_un& bouton, bool shift, bool ctrl) {
  Tforme_dessin* d = chemin(element);
  if (d == nullptr) return false;
  invalider_la_selection();
  auto& k = d->cotation;
  // Both ends at zero mean that the path has no dimension; one is switched on before its distance
  // is handled.
  if (k.debut == 0 && k.fin == 0) k.debut = k.fin = 1;
  // 10 mm gives 566.93, rounded to 567 twips; 50 mm gives 2835.
  const std::int32_t T = rnd(bouton.get_num() / 25.4 * 1440);
  if (ctrl || shift) {
    // The match is exact: a path nudged from 567 to 695 must come back to 567 before this click
    // removes its dimension. With both keys down, Ctrl wins and the distance shrinks.
    if (bouton.get_num() == 10 && k.cota_taille == T)
      k.debut = k.fin = 0;
    else if (shift && !ctrl)
      k.cota_taille += 128;
    else if (ctrl)
      k.cota_taille -= 128;
  } else {
    k.cota_taille = T;
  }
  d->calcul();
  return true;
}

bool TPlot_cota_un::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return true;
  // The keys are read once, so every element of the selection gets the same treatment.
  const bool shift = touche(VK_SHIFT), ctrl = touche(VK_CONTROL);
  if (calque->count_sel() > 1) invalider_la_selection();
  bool chemin_change = false;
  // Apply_cota stands on the left of the || so that it still runs for the remaining elements once
  // one has changed.
  for (std::int32_t i = 0; i < calque->count_sel(); ++i)
    chemin_change = Apply_cota(calque->formindex(i), *this, shift, ctrl) || chemin_change;
  if (chemin_change) {
    invalider_la_selection();
    // Kept after the loop and last: the announcement rebuilds the control centre's widgets, so no
    // member of this button should be used after it.
    MainWindow_selection_changer();
  }
  return true;
}

// ---- the wind rose ----------------------------------------------------------------------------

double arrondir(double angle, bool shift, bool ctrl) {
  // Shift wins when both keys are down; a step of 0 stands for no rounding and also keeps the
  // division below from being reached.
  const double pas = shift ? 5 : ctrl ? 15 : 0;
  if (pas == 0) return angle;
  const double degres = angle * 180 / M_PI;
  // For 52° with Shift, 10.4 steps round to 10 and give 50°; with Ctrl, 3.47 steps round to 3 and
  // give 45°.
  return rnd(degres / pas) * pas * M_PI / 180;
}

namespace {

// One view of the two shapes a bubble can have, so that the geometry need not tell them apart. The
// shape is only pointed to, not owned.
struct TBulle {
  TForme* forme = nullptr;
  std::int32_t cx = 0, cy = 0;  // centre (path origin or hemisphere centre)
  double rayon = 0;
  bool hemisphere = false;
};

// On false, b is left untouched.
bool lire_la_bulle(TForme* f, TBulle& b) {
  if (auto* h = dynamic_cast<tformedk_demisphere*>(f)) {
    b = {f, h->x, h->y, double(h->r), true};
    return true;
  }
  if (Tforme_dessin* d = chemin(f)) {
    // A path's nodes are relative to its origin, so the second node's distance from zero serves as
    // the radius. Without a second node the radius is 0 and the read still succeeds.
    TestNode* second = d->elements->noeud(1);
    b = {f, d->x, d->y, second != nullptr ? second->Distance_de_ce_point_a_zero() : 0.0, false};
    return true;
  }
  return false;
}

// Needs a bubble that lire_la_bulle has filled, since forme is used without a test. The centre in
// b is updated along with the shape, so the two stay in step.
void placer_la_bulle(TBulle& b, std::int32_t x, std::int32_t y) {
  if (auto* h = dynamic_cast<tformedk_demisphere*>(b.forme)) {
    h->x = x;
    h->y = y;
  } else if (Tforme_dessin* d = chemin(b.forme)) {
    d->x = x;
    d->y = y;
  }
  b.cx = x;
  b.cy = y;
  b.forme->calcul();
}

// The leader from (x0, y0) at `angle` over `longueur` twips.
void tracer_le_filet(Tforme_dessin& filet, std::int32_t x0, std::int32_t y0, double angle, std::int32_t longueur) {
  filet.x = x0;
  filet.y = y0;
  // The old nodes go first, so that the leader's end is again node 1, where the ruler's situer
  // looks for it.
  filet.elements->FreeAll();
  filet.elements->add_point_zero();
  // The end is relative to the origin: 300 twips at 90° give (0, -300).
  filet.elements->add_ligne(rnd(longueur * std::cos(angle)),
                            -rnd(longueur * std::sin(angle)));
  filet.calcul();
}

}  // namespace

// The member count tells the arrangement. With three members, 0 is the bubble and 2 the leader;
// with four, 0 is the small bubble, 1 the big one and 3 the leader. The checks come before the
// first change, so a false return leaves the index as it was.
bool Orienter_l_indice(TForme* indice, double angle, std::int32_t longueur, bool bulles) {
  auto* i = dynamic_cast<Tforme_indice*>(indice);
  if (i == nullptr || i->groupe == nullptr) return false;
  metalist& g = *i->groupe;
  const std::int32_t n = g.count();
  auto au_bord = [&](const TBulle& b, double r, std::int32_t& x, std::int32_t& y) {
    x = b.cx + rnd(r * std::cos(angle));
    y = b.cy - rnd(r * std::sin(angle));
  };
  if (n == 3) {
    TBulle b;
    Tforme_dessin* filet = chemin(dynamic_cast<TForme*>(g.at(2)));
    if (filet == nullptr || !lire_la_bulle(dynamic_cast<TForme*>(g.at(0)), b)) return false;
    std::int32_t x = 0, y = 0;
    au_bord(b, b.rayon, x, y);
    // Without a given length the leader runs three radii: 600 twips for a radius of 200.
    tracer_le_filet(*filet, x, y, angle, longueur != 0 ? longueur : rnd(3 * b.rayon));
  } else if (n == 4) {
    TBulle petite, grande;
    Tforme_dessin* filet = chemin(dynamic_cast<TForme*>(g.at(3)));
    if (filet == nullptr || !lire_la_bulle(dynamic_cast<TForme*>(g.at(0)), petite) ||
        !lire_la_bulle(dynamic_cast<TForme*>(g.at(1)), grande) || petite.hemisphere != grande.hemisphere)
      return false;
    std::int32_t x = 0, y = 0;
    if (bulles) {
      au_bord(grande, grande.rayon, x, y);
      placer_la_bulle(petite, x, y);
    }
    // The small bubble is centred on the big one's rim, so its outer edge lies at the sum of the
    // radii. With radii of 300 and 100 the leader starts 400 from the big centre; its default
    // length is then 900 for hemispheres and 400 for paths.
    au_bord(grande, grande.rayon + petite.rayon, x, y);
    const std::int32_t defaut = grande.hemisphere ? rnd(3 * grande.rayon)
                                                  : rnd(grande.rayon + petite.rayon);
    tracer_le_filet(*filet, x, y, angle, longueur != 0 ? longueur : defaut);
  } else {
    return false;
  }
  indice->calcul();
  return true;
}

void TRose_des_vents::tourner(double a) {
  TCalque* calque = MainWindow_calque_actif();
  TForme* e = calque != nullptr ? calque->last_selection() : nullptr;
  if (e == nullptr || typeid(*e) != typeid(Tforme_indice)) return;
  // Stays 0, which asks for the default length, when no ruler with a length is found. If there are
  // several, the last one counts; a marker at 60 gives 600 twips.
  std::int32_t longueur = 0;
  if (WindowControle != nullptr)
    for (std::int32_t k = 0; k < WindowControle->nombre_de_widgets(); ++k)
      if (auto* l = dynamic_cast<TLength_indice*>(WindowControle->widget(k)); l != nullptr && l->longeur != 0)
        longueur = l->longeur * 10;
  if (Orienter_l_indice(e, a, longueur, true)) invalider_la_selection();
}

namespace {

double angle_du_curseur(const TRect& r) {
  POINT c{0, 0};
  GetCursorPos(&c);
  if (WindowControle != nullptr) ScreenToClient(WindowControle->hwindow, &c);
  return angle_radian((r.left + r.right) / 2, (r.top + r.bottom) / 2, c.x, c.y);
}

bool curseur_dedans(const TRect& r) {
  POINT c{0, 0};
  GetCursorPos(&c);
  if (WindowControle != nullptr) ScreenToClient(WindowControle->hwindow, &c);
  return c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom;
}

void rayons(HDC dc, const TRect& r) {
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double l = 0.85 * (r.right - r.left) / 2;
  for (std::int32_t i = 0; i <= 360; i += 10) {
    const COLORREF c = Get_HLS_RGB(i, 0.5, 1);
    auto pen = TGPPen::Create_color(c, 1);
    const double a = i * M_PI / 180;
    g.DrawLine(&pen, float(cx + l / 2 * std::cos(a)), float(cy - l / 2 * std::sin(a)), float(cx + l * std::cos(a)),
               float(cy - l * std::sin(a)));
  }
}

}  // namespace

void TRose_des_vents::paint(HDC dc, const TRect&) {
  const TRect& r = son_Rectangle;
  HGDIOBJ a = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, a);
  rayons(dc, r);
  // The window repaints after every move the rose takes: the pointer's
  // needle and angle would otherwise go as soon as they are drawn.
  if (curseur_dedans(r)) survol(dc);
}

void TRose_des_vents::survol(HDC cible) {
  const TRect& r = son_Rectangle;
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  HDC m = CreateCompatibleDC(cible);
  // Made from the target, not from m: a new memory context holds a monochrome bitmap, and one
  // compatible with it would lose the colours.
  HBITMAP b = CreateCompatibleBitmap(cible, w, h);
  HGDIOBJ ab = SelectObject(m, b);
  HBRUSH fond = CreateSolidBrush(RGB(255, 255, 255));
  RECT tout{0, 0, w, h};
  FillRect(m, &tout, fond);
  DeleteObject(fond);
  rayons(m, TRect{0, 0, w, h});
  const double a = arrondir(angle_du_curseur(r), touche(VK_SHIFT), touche(VK_CONTROL));
  // Negative angles are brought into the hue range: -90° takes the hue 270.
  const COLORREF teinte = Get_HLS_RGB(a * 180 / M_PI < 0 ? a * 180 / M_PI + 360 : a * 180 / M_PI, 0.5, 1);
  HPEN pen = CreatePen(PS_SOLID, 1, teinte);
  HGDIOBJ ap = SelectObject(m, pen);
  MoveToEx(m, w / 2, h / 2, nullptr);
  LineTo(m, w / 2 + rnd(28 * std::cos(a)), h / 2 - rnd(28 * std::sin(a)));
  SelectObject(m, ap);
  DeleteObject(pen);
  HFONT f = Get_MakeDefaultCalibri(14, false);
  HGDIOBJ af = SelectObject(m, f);
  SetBkMode(m, TRANSPARENT);
  std::int32_t degres = rnd(a * 180 / M_PI);
  if (degres < 0) degres += 360;
  const std::string t = std::to_string(degres) + "°";
  SIZE s{0, 0};
  GetTextExtentPoint32A(m, t.c_str(), int(t.size()), &s);
  TextOutA(m, (w - s.cx) / 2, (h - s.cy) / 2, t.c_str(), int(t.size()));
  SelectObject(m, af);
  DeleteObject(f);
  BitBlt(cible, r.left, r.top, w, h - 2, m, 0, 0, SRCCOPY);
  SelectObject(m, ab);
  DeleteObject(b);
  DeleteDC(m);
}

bool TRose_des_vents::clic(TPoint, bool) {
  // The live cursor position decides, not the point passed in.
  if (!curseur_dedans(son_Rectangle)) return false;
  angle = arrondir(angle_du_curseur(son_Rectangle), touche(VK_SHIFT), touche(VK_CONTROL));
  tourner(angle);
  return true;
}

bool TRose_des_vents::down(TPoint p) {
  if (!dedans(p)) return false;
  button_down = true;
  // The capture keeps mouse messages coming to the control centre when the pointer leaves it
  // during the drag.
  if (WindowControle != nullptr) WindowControle->Set_capture();
  return true;
}

bool TRose_des_vents::up(TPoint) {
  if (!button_down) return false;
  button_down = false;
  if (WindowControle != nullptr && GetCapture() == WindowControle->hwindow) ReleaseCapture();
  // Last: the announcement rebuilds the control centre's widgets, this one
  // among them.
  MainWindow_selection_changer();
  return true;
}

bool TRose_des_vents::situer(TPoint p) {
  const TRect& r = son_Rectangle;
  if (!curseur_dedans(r) || WindowControle == nullptr) return false;
  HDC dc = GetDC(WindowControle->hwindow);
  survol(dc);
  ReleaseDC(WindowControle->hwindow, dc);
  // While the button is held, each move over the rose counts as a click, which makes the leader
  // follow the pointer.
  if (button_down) clic(p, false);
  return true;
}

// ---- the length ruler --------------------------------------------------------------------------

TLength_indice::TLength_indice(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRose_des_vents(gauche, haut, droite, bas) {
  // A rebuilt ruler takes up the length last set, not the default.
  longeur = longueur_de_l_indice;
}

void TLength_indice::paint(HDC dc, const TRect&) {
  const TRect& r = son_Rectangle;
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // Ticks fall where the window's own x is a multiple of 5, so they do not count from the ruler's
  // left edge.
  for (std::int32_t x = r.left + 2; x <= r.right - 2; ++x)
    if (x % 5 == 0) {
      MoveToEx(dc, x, r.top + 4, nullptr);
      LineTo(dc, x, r.bottom - 4);
    }
  if (longeur == 0) return;
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::SolidBrush rouge(Gdiplus::Color(255, 255, 0, 0));
  const float m = float(r.top + r.bottom) / 2, x = float(r.left + longeur);
  Gdiplus::PointF triangle[3] = {{x, m - 5}, {x - 5, m + 5}, {x + 5, m + 5}};
  g.FillPolygon(&rouge, triangle, 3);
}

// Replaces the rose's click, which the inherited situer calls during a drag: otherwise dragging
// the marker would also turn the bubble.
bool TLength_indice::clic(TPoint p, bool) { return dedans(p); }

bool TLength_indice::down(TPoint p) {
  if (!TRose_des_vents::down(p)) return false;
  // The press itself moves the marker, without waiting for the first mouse move.
  situer(p);
  return true;
}

bool TLength_indice::situer(TPoint p) {
  TRose_des_vents::situer(p);
  if (!dedans(p)) return false;
  if (!button_down) return true;
  // At least 20 pixels, so 200 twips of leader: a pointer 5 pixels from the left edge still gives
  // 20.
  longeur = std::max(20, p.x - son_Rectangle.left);
  longueur_de_l_indice = longeur;
  if (WindowControle != nullptr) {
    InvalidateRect(WindowControle->hwindow, nullptr, FALSE);
    // Forces the repaint now, so that the marker keeps up with the drag.
    UpdateWindow(WindowControle->hwindow);
  }
  TCalque* calque = MainWindow_calque_actif();
  TForme* e = calque != nullptr ? calque->last_selection() : nullptr;
  auto* i = e != nullptr && typeid(*e) == typeid(Tforme_indice) ? static_cast<Tforme_indice*>(e) : nullptr;
  if (i == nullptr || i->groupe == nullptr) return true;
  const std::int32_t n = i->groupe->count();
  Tforme_dessin* filet = chemin(dynamic_cast<TForme*>(i->groupe->at(n == 4 ? 3 : 2)));
  // The end node gives back the leader's present angle: (0, -300) reads as 90°, the reverse of
  // what tracer_le_filet wrote.
  TestNode* bout = filet != nullptr ? filet->elements->noeud(1) : nullptr;
  if (bout == nullptr) return true;
  // The leader keeps its direction; the bubbles stay where they are.
  if (Orienter_l_indice(e, std::atan2(-double(bout->y), double(bout->x)), longeur * 10, false)) invalider_la_selection();
  return true;
}
