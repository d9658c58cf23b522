// The zoom slider: position to zoom, the two drags and the knob.
#include "shell/slider_zoom.h"

#include <algorithm>  // max, min
#include <cmath>      // lround

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/kv_ini.h"         // pictogrammes_4k
#include "foundation/pascal_math.h"    // rnd: halves to even
#include "foundation/trec_pref.h"      // the zoom coefficients
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/fenetres_du_shell.h"   // Redessiner_les_regles
#include "framework/help_pages.h"          // Aide_context, Curseur_du_programme
#include "framework/status_line.h"
#include "model/tool_defaults.h"       // taille_mini
#include "model/view_mapping.h"        // map_mode
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/disque_window.h"

TSlider_zoom* Slider_zoom_instance = nullptr;

namespace {

constexpr double kZoomMaximum = 12.0;
// The scroll message kind "thumb position".
constexpr WORD kThumbPosition = 4;

double limite_basse() { return taille_mini > 0 ? taille_mini : 0.1; }

// The drawing window's view in document units under its current mapping.
TRect vue_en_twips(TDisque_window& d) {
  TRect c{0, 0, 0, 0};
  GetClientRect(d.hwindow, &c);
  HDC dc = GetDC(d.hwindow);
  map_mode(dc, client, d.wmsg.origine, d.wmsg.zoom_coef);
  POINT p[2] = {{c.left, c.top}, {c.right, c.bottom}};
  DPtoLP(dc, p, 2);
  ReleaseDC(d.hwindow, dc);
  return TRect{p[0].x, p[0].y, p[1].x, p[1].y};
}

}  // namespace

double Zoom_du_curseur(std::int32_t x, std::int32_t w, double minimum) {
  double z = std::max(1, x - 10) * kZoomMaximum / double(std::max(1, w - 20));
  if (z < minimum) z = minimum;
  if (z > kZoomMaximum) z = kZoomMaximum;
  return z;
}

TSlider_zoom::TSlider_zoom(TWinbase* barre) : TBouton_Paint(barre) {
  Create("Slider_zoom");
  Slider_zoom_instance = this;
}

TSlider_zoom::~TSlider_zoom() {
  if (Slider_zoom_instance == this) Slider_zoom_instance = nullptr;
}

std::string TSlider_zoom::GetClassName() { return "Zorid_Rozo_Slider_zoom"; }

DWORD TSlider_zoom::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void TSlider_zoom::Adapter_sa_position() {
  if (parent == nullptr || parent->hwindow == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(parent->hwindow, &c);
  const std::int32_t W = c.right, H = c.bottom;
  const bool k4 = pictogrammes_4k;
  const bool visible = k4 ? W > 1340 : W > 980;
  MoveWindow(hwindow, W - 218, 0, k4 ? 190 : 192, H, TRUE);
  ShowWindow(hwindow, visible ? SW_SHOW : SW_HIDE);
  SetWindowPos(hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(parent->hwindow, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  deja_positionner = true;
}

bool TSlider_zoom::Cache_Paint(HDC dc) {
  if (Disque_window == nullptr) return false;
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t W = c.right, H = c.bottom, m = H / 2;
  Rozo_rectangle_interface(dc);
  MoveToEx(dc, 3, m - 2, nullptr);
  LineTo(dc, W - 3, m - 2);
  MoveToEx(dc, 3, m - 2, nullptr);
  LineTo(dc, 3, m + 2);
  MoveToEx(dc, 3, m + 2, nullptr);
  LineTo(dc, W - 3, m + 2);
  MoveToEx(dc, W - 3, m - 2, nullptr);
  LineTo(dc, W - 3, m + 2);
  const std::int32_t cx = rnd(Disque_window->wmsg.zoom_coef / kZoomMaximum * (W - 20)) + 10;
  HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
  for (std::int32_t r = rnd(H * 0.4); r >= 1; --r) {
    HBRUSH b = CreateSolidBrush(Get_HLS_RGB(0, r / 20.0 + 0.5, 1));
    HGDIOBJ ab = SelectObject(dc, b);
    Ellipse(dc, cx - r, m - r, cx + r, m + r);
    SelectObject(dc, ab);
    DeleteObject(b);
  }
  SelectObject(dc, ap);
  return true;
}

// In help mode a press shows the slider's help and leaves help mode, as
// every command of the drawing window does.
bool TSlider_zoom::Aide_du_curseur() {
  if (Disque_window != nullptr) return Disque_window->is_aide_context(1176);
  if (!Disque_window_Aide) return false;
  Aide_context(1176);
  return true;
}

void TSlider_zoom::WMLBUTTONDOWN(TMessage& msg) {
  if (Aide_du_curseur()) return;
  SetCapture(hwindow);
  capture_left = true;
  PostMessageA(hwindow, WM_MOUSEMOVE, msg.WParam, msg.LParam);
}

void TSlider_zoom::WMRButtonDown(TMessage&) {
  if (Aide_du_curseur()) return;
  SetCapture(hwindow);
  capture_right = true;
}

void TSlider_zoom::WMLBUTTONUP(TMessage&) {
  if (!capture_left) return;
  ReleaseCapture();
  capture_left = false;
}

void TSlider_zoom::WMRBUTTONUP(TMessage&) {
  if (!capture_right) return;
  ReleaseCapture();
  capture_right = false;
}

void TSlider_zoom::WMMousemove(TMessage& msg) {
  TDisque_window* d = Disque_window;
  // While the drawing window picks the colour under the pointer, the
  // pointer keeps that mode's pipette over the slider too.
  if (d != nullptr && d->bool_is_Capture_une_couleur_survoller) {
    if (HCURSOR c = Curseur_du_programme("CURSEUR_PIPETTE")) SetCursor(c);
    return;
  }
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  const std::int32_t x = GET_X_LPARAM(msg.LParam);
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  if (d == nullptr || d->hwindow == nullptr || (!capture_left && !capture_right)) {
    Unit_status::Show_a_message(
        "Cliquer avec le bouton gauche ou le bouton droit et déplacer le curseur pour modifier le coefficient du zoom",
        3200, kStatusNoir, -1);
    return;
  }
  if (capture_right) {
    const TRect avant = vue_en_twips(*d);
    d->wmsg.zoom_coef = Zoom_du_curseur(x, c.right, limite_basse());
    d->Determiner_les_ascenseurs(false);
    const TRect apres = vue_en_twips(*d);
    const std::int32_t dx = (apres.left + apres.right) / 2 - (avant.left + avant.right) / 2;
    const std::int32_t dy = (apres.top + apres.bottom) / 2 - (avant.top + avant.bottom) / 2;
    // Scroll positions are device pixels here: the centre's shift in twips
    // becomes pixels at the new zoom and the screen's calibration, as the
    // view maps them, to the nearest pixel (halves away from zero: the
    // design sends the shift in its own units and says no rule).
    const double pixels_par_twip = 1.0 / d->echelle(d->dpi_de_la_fenetre());
    const std::int32_t px = std::max(0, d->wmsg.origine.x - std::int32_t(std::lround(dx * pixels_par_twip)));
    const std::int32_t py = std::max(0, d->wmsg.origine.y - std::int32_t(std::lround(dy * pixels_par_twip)));
    SendMessageA(d->hwindow, WM_HSCROLL, MAKEWPARAM(kThumbPosition, px & 0xFFFF), 0);
    SendMessageA(d->hwindow, WM_VSCROLL, MAKEWPARAM(kThumbPosition, py & 0xFFFF), 0);
    Invalidate();
    d->Afficher_le_zoom();
    d->Redraw(-1);
    Redessiner_les_regles();
  } else {
    double z = Zoom_du_curseur(x, c.right, limite_basse());
    const double mini = trec_pref.edit_coefficient_minimum_du_zoom / 100.0;
    const double maxi = trec_pref.edit_coefficient_maximum_du_zoom / 100.0;
    if (z < mini) z = mini;
    if (z > maxi) z = maxi;
    d->wmsg.zoom_coef = z;
    Invalidate();
    d->Afficher_le_zoom();
    d->Deplace_les_ascenseurs_pour_retrouver_la_meme_position();
    Redessiner_les_regles();
  }
}
