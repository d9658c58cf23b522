/*
 * Moves the selection of the active layer from a small round joystick window and paints that
 * window. A mouse message measures the cursor's offset from the centre into `delta`, `longeur` and
 * `angle`; while the left button is down, that offset is then applied to the selected elements.
 * The right button toggles a spin timer, and releasing the left one starts a second timer for the
 * spring-back. The timer handler mostly just asks for a repaint: the spring-back itself advances
 * inside the drawing, which also ends it and kills its timer. Shapes are drawn off screen and
 * copied in one go.
 */
#include "dialogs/rose_des_deplacements.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement, Cocher_l_entree_du_menu
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // angle_radian
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "framework/help_pages.h"  // Aide_context
#include "framework/status_line.h"
#include "model/calque.h"
#include "model/wformes.h"  // TForme::deplace
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "framework/disque_window_aide.h"  // Disque_window_Aide

trose_des_deplacements* rose_des_deplacements = nullptr;

namespace {

constexpr std::int32_t kCommande = 9173;
constexpr UINT kTimerTourne = 111;
constexpr UINT kTimerRetour = 1;
constexpr std::int32_t kUndoDeplacer = 1796;  // "Déplacer"

std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// The two halves of LParam are signed: with the mouse captured, a point left of or above the
// client area is negative, so 0xFFFB must read as -5 and not 65531.
TPoint point_du_message(const TMessage& msg) {
  const auto l = std::uint32_t(msg.LParam);
  return TPoint{std::int16_t(l & 0xFFFF), std::int16_t(l >> 16)};
}

}  // namespace

// For a client area of 240 × 262 the centre is (120, 120) and the radius 112; halves are integer
// divisions, so an odd width rounds down.
TPoint Centre_de_la_rose(std::int32_t w, std::int32_t h) { return TPoint{w / 2, (h - 22) / 2}; }
double Rayon_de_la_rose(std::int32_t w) { return w / 2 - 8; }

// Expects an angle in 0..2π. 0.05 drops to -0.05 and becomes 0; 6.2 rises to 6.3, past 2π, and
// becomes 0 too. The exact 0 matters, because the drawing compares with it to end the animation.
double Retour_de_la_rose(double a) {
  if (a < std::numbers::pi) {
    a -= 0.1;
    if (a <= 0) a = 0;
  } else {
    a += 0.1;
    if (a >= 2 * std::numbers::pi) a = 0;
  }
  return a;
}

trose_des_deplacements::trose_des_deplacements(TWinbase* owner) : Twindow(owner) {
  rose_des_deplacements = this;
  create("Rose des déplacements", 100, 100, 256, 290, true, false, nullptr, -1);
}

trose_des_deplacements::~trose_des_deplacements() {
  // Closing clears the pointer before the object is destroyed, and another rose may have been
  // opened since; only a pointer still naming this object is reset.
  if (rose_des_deplacements == this) rose_des_deplacements = nullptr;
}

DWORD trose_des_deplacements::Getstyle() {
  return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}
DWORD trose_des_deplacements::Getexstyle() { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE; }

// With the centre at (120, 120), the point (150, 80) lies 30 to the right and 40 up: length 50,
// angle about 0.927 rad, `delta` (30, 40). The y of `delta` grows upwards, unlike client
// coordinates.
void trose_des_deplacements::Mesurer_le_deplacement(TPoint p) {
  RECT r{};
  GetClientRect(hwindow, &r);
  const TPoint c = Centre_de_la_rose(r.right, r.bottom);
  point_du_curseur = p;
  longeur = std::hypot(double(p.x - c.x), double(p.y - c.y));
  angle = angle_radian(c.x, c.y, p.x, p.y);
  delta = TPoint{arrondi(std::cos(angle) * longeur), arrondi(std::sin(angle) * longeur)};
  move_deja = true;
}

// Shifts by the whole offset at each call, not by the distance since the last one, so a cursor
// held further out moves the selection faster. An empty selection leaves the document untouched
// and unmarked.
void trose_des_deplacements::Deplacement_radial() {
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  bool bouge = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) {
      f->deplace(delta.x, -delta.y);
      bouge = true;
      if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
    }
  if (!bouge) return;
  // A press exactly on the centre gives a zero offset and must not lead to an undo step on
  // release.
  if (delta.x != 0 || delta.y != 0) a_deplace = true;
  c->cherche_le_cadre();
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) {
    w->Set_dirty();
    w->Redraw(-1);
  }
  Redessiner_les_regles();
}

void trose_des_deplacements::WMMousemove(TMessage& msg) {
  SetFocus(hwindow);
  // During the spring-back the angle belongs to the animation; a measure taken here would
  // overwrite it.
  if (reviens) return;
  if (Disque_window_Aide) {
    SetCursor(LoadCursorA(nullptr, IDC_HELP));
    return;
  }
  const TPoint p = point_du_message(msg);
  GetClientRect(hwindow, &arect);
  // Captured moves outside the client area are still delivered but change nothing; the selection
  // waits until the cursor comes back in.
  if (p.x >= arect.left && p.x < arect.right && p.y >= arect.top && p.y < arect.bottom) {
    const TPoint c = Centre_de_la_rose(arect.right, arect.bottom);
    posi = arrondi(angle_radian(c.x, c.y, p.x, p.y) * 180 / std::numbers::pi);
    Mesurer_le_deplacement(p);
    if (down) Deplacement_radial();
    InvalidateRect(hwindow, nullptr, FALSE);
  }
  Unit_status::Show_string(timer != 0 ? "Cliquer avec le boouton droit pour stopper une animation"
                                      : "Cliquer avec le boouton droit pour obtenir une animation");
}

void trose_des_deplacements::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_Aide) {
    Aide_context(1172);
    return;
  }
  // The capture makes the release arrive here even when the button comes up outside the window;
  // otherwise `down` would stay set.
  SetCapture(hwindow);
  down = true;
  a_deplace = false;
  // The press itself already moves the selection once, without waiting for a mouse move.
  Mesurer_le_deplacement(point_du_message(msg));
  Deplacement_radial();
}

void trose_des_deplacements::WMLBUTTONUP(TMessage&) {
  ReleaseCapture();
  // One press of the button, however many moves it made, is one undo step.
  if (down && a_deplace)
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(kUndoDeplacer);
  a_deplace = false;
  down = false;
  // While the spin runs the return stays pending; the drawing starts stepping it once the spin is
  // stopped.
  reviens = true;
  SetTimer(hwindow, kTimerRetour, 66, nullptr);
}

void trose_des_deplacements::WMRButtonDown(TMessage&) {
  if (timer != 0) {
    KillTimer(hwindow, kTimerTourne);
    timer = 0;
  } else {
    SetTimer(hwindow, kTimerTourne, 111, nullptr);
    timer = -1;
  }
}

void trose_des_deplacements::WMtimer(TMessage& msg) {
  // The angle is not wrapped here: sine and cosine don't mind, and the read-out takes it modulo
  // 360. A return started beyond 2π goes to 0 in one step.
  if (msg.WParam == kTimerTourne) angle += 0.1;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void trose_des_deplacements::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command internally, so they are masked off before
  // comparing.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (timer != 0) KillTimer(hwindow, kTimerTourne);
    timer = 0;
    KillTimer(hwindow, kTimerRetour);
    // Cleared before the window goes, so that the next menu command opens a new rose.
    rose_des_deplacements = nullptr;
    Cocher_l_entree_du_menu(kCommande, false);
    Closewindow();
    msg.Result = 0;
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void trose_des_deplacements::Dessiner(HDC dc, std::int32_t w, std::int32_t h) {
  // 1. the background
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, -1, -1, w, h);
  const TPoint c = Centre_de_la_rose(w, h);
  const double R = Rayon_de_la_rose(w);
  // 2. the disk: white at the centre, half lightness at the rim
  SelectObject(dc, GetStockObject(NULL_PEN));
  // Discs are painted from the largest down, each leaving a ring one pixel wide. With R = 112 the
  // lightness is 0.5 at g = 112, 0.75 at g = 56 and nearly 1 at g = 1. The double modulo brings a
  // negative hue into range: -30 gives 330.
  for (std::int32_t g = arrondi(R); g >= 1; --g) {
    HBRUSH b = CreateSolidBrush(Get_HLS_RGB(double(((posi % 360) + 360) % 360), 1 - g / (2 * R), 0.5));
    HGDIOBJ ancien = SelectObject(dc, b);
    Ellipse(dc, c.x - g, c.y - g, c.x + g + 1, c.y + g + 1);
    SelectObject(dc, ancien);
    DeleteObject(b);
  }
  // 4. the spring-back, once per paint
  if (reviens || timer != 0) {
    if (timer == 0) {
      angle = Retour_de_la_rose(angle);
      if (angle == 0) {
        reviens = false;
        KillTimer(hwindow, kTimerRetour);
      }
    }
  }
  // 3. the spokes
  const bool tourne = down || timer != 0 || reviens;
  for (std::int32_t k = 0; k < 8; ++k) {
    const double t = k % 2 == 0 ? R : 2.0 * w / 6 - 8;
    // A very narrow window gives zero or negative lengths, and `t` is a divisor below.
    if (t <= 0) continue;
    const double th = k * std::numbers::pi / 4 + (tourne ? angle : 0);
    const double ex = c.x + t * std::cos(th), ey = c.y - t * std::sin(th);
    const double dx = ex - c.x, dy = ey - c.y;
    // The 10-pixel margin covers the spoke's greatest half-width, about 8.5.
    const std::int32_t x0 = std::int32_t(std::floor(std::min<double>(c.x, ex))) - 10;
    const std::int32_t x1 = std::int32_t(std::ceil(std::max<double>(c.x, ex))) + 10;
    const std::int32_t y0 = std::int32_t(std::floor(std::min<double>(c.y, ey))) - 10;
    const std::int32_t y1 = std::int32_t(std::ceil(std::max<double>(c.y, ey))) + 10;
    for (std::int32_t y = y0; y <= y1; ++y)
      for (std::int32_t x = x0; x <= x1; ++x) {
        const double o = std::hypot(double(x - c.x), double(y - c.y));
        if (o > t) continue;
        const double d = std::fabs(dy * (x - c.x) - dx * (y - c.y)) / t;  // distance to the spoke's line
        // The half-width tapers from 6·√2, about 8.5 pixels, at the centre to about 2.5 at the
        // tip, where o = t. The lightness goes the other way from the disk's: full colour at the
        // centre, white at the tip.
        if (d > (std::sqrt(2 * t * t) - o) * 6 / t) continue;
        SetPixelV(dc, x, y, Get_HLS_RGB(45.0 * k, o / (2 * t) + 0.5, 1));
      }
  }
  // 5. the read-out
  if (move_deja) {
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, -1, h - 20, w, h + 1);
    SetBkMode(dc, TRANSPARENT);
    // In the Symbol font the letter "D" shows as a capital delta; the x and y values follow in
    // Arial.
    HFONT symbole = CreateFontA(18, 0, 0, 0, 400, 0, 0, 0, 2, 0, 0, 0, 0, "Symbol");
    HFONT normale = CreateFontA(14, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ ancienne = SelectObject(dc, symbole);
    TextOutA(dc, 2, h - 18, "D", 1);
    TextOutA(dc, 50, h - 18, "D", 1);
    SelectObject(dc, normale);
    const std::string x = "x=" + std::to_string(delta.x), y = "y=" + std::to_string(delta.y);
    const std::string a = "Angle=" + std::to_string(arrondi(angle * 180 / std::numbers::pi) % 360) + "°";
    const std::string l = "Distance=" + std::to_string(arrondi(std::hypot(double(delta.x), double(delta.y))));
    TextOutA(dc, 12, h - 18, x.c_str(), int(x.size()));
    TextOutA(dc, 60, h - 18, y.c_str(), int(y.size()));
    TextOutA(dc, 100, h - 18, a.c_str(), int(a.size()));
    TextOutA(dc, 170, h - 18, l.c_str(), int(l.size()));
    // A font still selected in a device context can't be deleted, so the old one goes back first.
    SelectObject(dc, ancienne);
    DeleteObject(symbole);
    DeleteObject(normale);
  }
  // 6. the blue dot on the circle of radius R + 6
  SelectObject(dc, GetStockObject(NULL_PEN));
  HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ ancien = SelectObject(dc, bleu);
  const std::int32_t bx = c.x + arrondi((R + 6) * std::cos(angle)), by = c.y - arrondi((R + 6) * std::sin(angle));
  Ellipse(dc, bx - 6, by - 6, bx + 7, by + 7);
  SelectObject(dc, ancien);
  DeleteObject(bleu);
}

void trose_des_deplacements::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(hwindow, &r);
  // A minimised window has an empty client area; the bitmap still needs at least one pixel.
  const int w = std::max<int>(1, r.right), h = std::max<int>(1, r.bottom);
  HDC mem = CreateCompatibleDC(dc);
  // Made compatible with `dc`, not `mem`: a new memory context holds a monochrome bitmap, and the
  // copy would be black and white.
  HBITMAP bm = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ ancien = SelectObject(mem, bm);
  Dessiner(mem, w, h);
  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  SelectObject(mem, ancien);
  DeleteObject(bm);
  DeleteDC(mem);
}

void Afficher_la_rose_des_deplacements() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (rose_des_deplacements != nullptr) {
    // Goes through the window's own close command, so that the timers are stopped and the menu
    // entry unchecked there.
    if (rose_des_deplacements->hwindow != nullptr)
      SendMessageA(rose_des_deplacements->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    rose_des_deplacements = nullptr;
    return;
  }
  new trose_des_deplacements(w != nullptr ? w->Objet_fenetre() : nullptr);  // a window object: the framework frees it with its window
  Cocher_l_entree_du_menu(kCommande, true);
}
