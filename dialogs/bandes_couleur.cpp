/*
 * Offers three small windows for picking a colour from a gradient: a vertical strip, a floating
 * strip of shades of one colour and a disc of lightness. The strip and the disc are filled pixel
 * by pixel from functions that depend only on position and size, while the floating strip is drawn
 * line by line. Moving the mouse shows the colour under it in the status line. A left click stores
 * it in the current brush and a right click in the current pen, before Envoyer_la_couleur is
 * called with 2 or 1. Ctrl and a left click on the disc draw rings of colour into the active layer
 * instead.
 */
#include "dialogs/bandes_couleur.h"

#include <cmath>  // sqrt

#include "dialogs/outils_couleur.h"
#include "dialogs/pixels_couleur.h"
#include "foundation/disque_window_handle.h"
#include "foundation/hls_rvb.h"
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/u_two_trans.h"    // Affiche_une_ligne_de_progression
#include "foundation/utile.h"          // angle_degree
#include "framework/status_line.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // Disque_window_dessin
#include "model/tforme_color.h"            // couleur_pinceau_courante, brosse_courante
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

TWin_Vertical_color* fenetre_verticale_de_couleur = nullptr;

namespace {
// Marks a point outside the disc. It cannot be mistaken for a colour, since RGB values leave the
// top byte at zero.
constexpr COLORREF kRien = 0xFFFFFFFF;
}

COLORREF Couleur_de_la_bande_verticale(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, bool degriser) {
  // Both sizes are used as divisors below, and a window can be painted before it has any.
  if (H <= 0 || W <= 0) return 0;
  if (degriser) {
    const std::int32_t g = y * 255 / H;
    return RGB(BYTE(g), BYTE(g), BYTE(g));
  }
  const double l = IN_Between(25, 85, x, W) / 100.0;
  // The hue follows the height and stays below 300 degrees: in a strip 600 high, y 300 gives 150.
  // The lightness follows the width, between 25 and 85 percent.
  return Get_HLS_RGB(double(y * 300 / H), l, 1);
}

COLORREF Couleur_du_disque_de_lumiere(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H) {
  const std::int32_t cx = W / 2, cy = H / 2;
  const std::int32_t r = H - cy - 6;
  // The reference length runs to the corner of the square around the disc, not to its edge. For a
  // height of 240 the radius is 114 and this length about 161, so the lightness falls from 1 at
  // the centre to about 0.29 at the rim and never reaches black.
  const float e = float(distance(cx, cy, cx + r, H - 6));
  const float f = float(distance(cx, cy, x, y));
  if (!(f < r)) return kRien;
  return Get_HLS_RGB(float(angle_degree(cx, cy, x, y)), 1 - f / e, 1);
}

bool Dessiner_les_anneaux_de_lumiere() {
  tcol_plan* dessin = Disque_window_dessin();
  TCalque* calque = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
  if (calque == nullptr) return false;
  for (std::int32_t i = 0; i <= 1000; ++i) {
    Affiche_une_ligne_de_progression(i / 10, false, 0, 0, 0);
    // The progress line advances on every turn, but only multiples of 64 draw, from 0 to 960: 16
    // rings of 37 small circles. The last circle of a ring falls on the first, as 0 and 360
    // degrees are the same place.
    if (i % 64 != 0) continue;
    for (std::int32_t j = 0; j <= 360; j += 10) {
      const double t = j / 360.0 * 2 * M_PI;
      calque->Ds_Start_path(5000 + i * std::cos(t), 5000 - i * std::sin(t));
      calque->Ds_Add_cercle_elem(std::int32_t(128));
      calque->Ds_Close_path();
      // The lightness goes from 1 at the centre to 0.52 on the ring at 960, so the outer rings
      // have the fullest colours.
      const COLORREF c = Get_HLS_RGB(j, (1000 - i) / 2000.0 + 0.5, 1);
      calque->Ds_de_cette_couleur(c);
      calque->Ds_de_cette_couleur_contour(c);
      calque->Ds_Add_ce_chemin();
    }
  }
  return true;
}

// ---- the vertical strip ---------------------------------------------------------------

TWin_Vertical_color::TWin_Vertical_color(TWinbase* owner) : Twindow(owner) {
  fenetre_verticale_de_couleur = this;
  create("TWin_Vertical_color", 0, 0, 0, 0, false, false, nullptr, -1);
}

TWin_Vertical_color::~TWin_Vertical_color() {
  // Cleared only if it still refers to this strip, so that another one created since keeps its
  // reference.
  if (fenetre_verticale_de_couleur == this) fenetre_verticale_de_couleur = nullptr;
}

DWORD TWin_Vertical_color::Getstyle() { return WS_CHILD | WS_VISIBLE; }

void TWin_Vertical_color::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  Tbloc_de_pixels bande(W, H);
  bande.Remplir([&](std::int32_t x, std::int32_t y) { return Couleur_de_la_bande_verticale(x, y, W, H, degriser != 0); });
  bande.Dessiner(dc, 0, 0);
}

COLORREF TWin_Vertical_color::Get_color(const TMessage& msg) {
  return Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
}

void TWin_Vertical_color::WMMousemove(TMessage& msg) { Unit_status::Show_une_couleur(Get_color(msg), 0, 3200, ""); }

void TWin_Vertical_color::WMLBUTTONDOWN(TMessage& msg) {
  const COLORREF c = Get_color(msg);
  brosse_courante.lbColor = c;
  Envoyer_la_couleur(2, c);
}

void TWin_Vertical_color::WMRButtonDown(TMessage& msg) {
  const COLORREF c = Get_color(msg);
  couleur_pinceau_courante = c;
  Envoyer_la_couleur(1, c);
}

void TWin_Vertical_color::WMMBUTTONDOWN(TMessage&) {
  // Switches between hues and greys; the repaint is needed because the pixels are computed in
  // Paint.
  degriser = degriser ? 0 : -1;
  Redraw(-1);
}

// Any turn of the wheel toggles the greys, whatever its direction.
void TWin_Vertical_color::WMMOUSEWHEEL(TMessage& msg) { WMMBUTTONDOWN(msg); }

// ---- the floating strip -----------------------------------------------------------------

Tverticaly_color_gradian_window::Tverticaly_color_gradian_window(TWinbase* owner, COLORREF couleur)
    : Twindow(owner), ma_couleur(couleur) {
  POINT m{0, 0};
  GetCursorPos(&m);
  RECT o{0, 0, 0, 0};
  if (owner != nullptr && owner->hwindow != nullptr) GetWindowRect(owner->hwindow, &o);
  // Placed around the mouse and above the owner: with the owner's top at 300 the strip covers 220
  // to 294, which leaves a gap of 6 pixels.
  create("Verticaly", m.x - 10, o.top - 80, 24, 74, false, false, nullptr, -1);
}

std::string Tverticaly_color_gradian_window::GetClassName() { return "DD_Tverticaly_color_gradian_window"; }
DWORD Tverticaly_color_gradian_window::Getstyle() { return WS_POPUP | WS_VISIBLE; }

void Tverticaly_color_gradian_window::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  double h0 = 0, l0 = 0, s0 = 0;
  tcolorref_to_hls(ma_couleur, h0, l0, s0);
  // Holding Shift replaces the colour's own saturation with the full one. The key is read while
  // painting, so a change shows at the next repaint.
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  for (std::int32_t y = xy_rect.top; y <= xy_rect.bottom; ++y) {
    HPEN p = CreatePen(PS_DASH, 0, Get_HLS_RGB(h0, 1 - double(y) / std::max<std::int32_t>(1, xy_rect.bottom),
                                               shift ? 1 : s0));
    HGDIOBJ old = SelectObject(dc, p);
    MoveToEx(dc, xy_rect.left, y, nullptr);
    LineTo(dc, xy_rect.right, y);
    // The previous pen goes back first, because GDI does not delete a pen that is still selected.
    // Each line frees its own pen, so none pile up over repaints.
    SelectObject(dc, old);
    DeleteObject(p);
  }
}

void Tverticaly_color_gradian_window::WMMousemove(TMessage&) {
  Unit_status::Show_une_couleur(Pixel_sous_le_curseur(hwindow), 0, 3200, "");
}

void Tverticaly_color_gradian_window::WMLBUTTONDOWN(TMessage&) {
  // The colour is stored before the call, which passes 0 and not the colour itself.
  brosse_courante.lbColor = Pixel_sous_le_curseur(hwindow);
  Envoyer_la_couleur(2, 0);
}

void Tverticaly_color_gradian_window::WMRButtonDown(TMessage&) {
  couleur_pinceau_courante = Pixel_sous_le_curseur(hwindow);
  Envoyer_la_couleur(1, 0);
}

void Tverticaly_color_gradian_window::WMMBUTTONDOWN(TMessage&) {
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

// ---- the light disc ---------------------------------------------------------------------

TWin_Ray_as_ligth_color::TWin_Ray_as_ligth_color(TWinbase* owner) : Twindow(owner) {
  // Near the lower right corner of the screen: for a usable width of 1920 the left edge is at
  // 1648, which leaves 32 pixels to the right.
  create("Les couleurs de lumières", GetSystemMetrics(SM_CXFULLSCREEN) - 272,
         GetSystemMetrics(SM_CYFULLSCREEN) - GetSystemMetrics(SM_CYCAPTION) - 272, 240, 240, true, false, nullptr,
         -1);
}

std::string TWin_Ray_as_ligth_color::GetClassName() { return "Win_the_time_is_ligth_color"; }
DWORD TWin_Ray_as_ligth_color::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TWin_Ray_as_ligth_color::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void TWin_Ray_as_ligth_color::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  Tbloc_de_pixels disque(W, H);
  disque.Remplir([&](std::int32_t x, std::int32_t y) {
    const COLORREF c = Couleur_du_disque_de_lumiere(x, y, W, H);
    // Points outside the disc are painted white.
    return c == kRien ? COLORREF(0xFFFFFF) : c;
  });
  disque.Dessiner(dc, 0, 0);
}

void TWin_Ray_as_ligth_color::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) DestroyWindow(hwindow);
}

void TWin_Ray_as_ligth_color::WMMousemove(TMessage& msg) {
  Unit_status::Show_this_color_instead(Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg)));
}

void TWin_Ray_as_ligth_color::WMLBUTTONDOWN(TMessage& msg) {
  // Handled before the test for a drawing window, as the ring function checks for an active layer
  // itself. The brush keeps its colour in this case.
  if ((msg.WParam & MK_CONTROL) != 0) {
    Dessiner_les_anneaux_de_lumiere();
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    return;
  }
  // Without a drawing window the click is ignored and the current brush is left unchanged.
  if (Disque_window_handle() == nullptr) return;
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  brosse_courante.lbColor = c;
  Envoyer_la_couleur(2, c);
}

void TWin_Ray_as_ligth_color::WMRButtonDown(TMessage& msg) {
  if (Disque_window_handle() == nullptr) return;
  const COLORREF c = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  couleur_pinceau_courante = c;
  Envoyer_la_couleur(1, c);
}
