// The divadudidiv strip window (see window_divadudidiv.h).

#include "panels/window_divadudidiv.h"

#include <algorithm>
#include <cstring>

#include "foundation/wutil_system.h"       // move_null
#include "framework/brosses_courantes.h"   // brosse_courante
#include "framework/divadudidiv_panel.h"   // window_divadudidiv
#include "framework/fenetres_du_shell.h"   // Fenetre_cadre_handle
#include "model/calque.h"
#include "model/couleur_base_registre.h"   // Enregistrer_une_couleur_depuis_la_base_registre
#include "model/tforme_color.h"            // couleur_pinceau_courante
#include "model/wformes.h"
#include "panels/panneaux_couleurs.h"
#include "panels/wpanel.h"                 // Changer_la_couleur_de_la_selection
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/outil_window_bitmap.h"      // window_bitmap

// Shows a strip of colours and applies the one under the pointer to the selected elements. A press
// records the button in gauche, sets souris_capturer and takes the capture; moves then recolour
// until the release clears the flag. The strip is painted from a bitmap that is rebuilt when the
// size or saturation changes, while picked colours are computed by the same function that fills
// it. The wheel changes the saturation through the function below: a delta of -120 takes 1.0 to
// 0.88.
double Saturation_apres_la_molette(double s, std::int32_t d) {
  if (d == 0) return s;
  return std::max(0.0, std::min(1.0, s + double(d) / 1000.0));
}

bool Recolorer_au_pinceau(COLORREF c) {
  TCalque* l = Calque_actif_des_panneaux();
  if (l == nullptr) return false;
  bool fait = false;
  for (std::int32_t k = 0; k < l->count_sel(); ++k) {
    auto* f = dynamic_cast<TForme*>(l->formindex(k));
    if (f == nullptr) continue;
    // The decorative styles take the colour through Set_brush and the normal one through
    // Set_couleur_pinceau. An element of another style is left alone and does not count as
    // changed.
    switch (f->Normal_extra_style_ligne) {
      case TDLN_gribouille:
      case TDLN_hazard:
      case TDLN_prolongement:
      case TDLN_Zig_Zag:
      case TDLN_Circulaire:
        f->Set_brush(c);
        fait = true;
        break;
      case TDLN_Normal:
        f->Set_couleur_pinceau(c);
        fait = true;
        break;
    }
  }
  return fait;
}

namespace {
BOOL invalider_la_palette(HWND w, LPARAM) {
  char nom[64] = {};
  GetClassNameA(w, nom, sizeof nom);
  // Windows are recognised by class name, which therefore has to match the palette's exactly.
  if (std::strcmp(nom, "Palette des couleurs") == 0) InvalidateRect(w, nullptr, FALSE);
  // TRUE continues the enumeration, so every window of that class is invalidated, not just the
  // first.
  return TRUE;
}

void montrer_les_couleurs_courantes() {
  Redessiner_la_fenetre_des_couleurs();
  if (window_bitmap != nullptr) window_bitmap->Invalidate();
}
}  // namespace

void Redessiner_la_fenetre_des_couleurs() {
  if (HWND cadre = Fenetre_cadre_handle()) EnumChildWindows(cadre, invalider_la_palette, 0);
}

twindow_divadudidiv::twindow_divadudidiv(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  // A minimal bitmap to start with; the size of -1 by -1 still makes the first paint build the
  // real one.
  bitmap_cacher.Creer(1, 1);
  window_divadudidiv = this;
  Create("Divadudidiv");
}

twindow_divadudidiv::~twindow_divadudidiv() {
  bitmap_cacher.Free();
  if (window_divadudidiv == this) window_divadudidiv = nullptr;
}

std::string twindow_divadudidiv::GetClassName() { return "TDerodez_Window_Divadudidiv"; }
DWORD twindow_divadudidiv::Getstyle() { return WS_CHILD; }

void twindow_divadudidiv::Changer_la_saturation(double s) {
  saturation = s;
  // No client area has this size, so the next Cache_Paint rebuilds the strip. Nothing is repainted
  // here: callers invalidate the window themselves.
  size_of_divadudidiv = POINT{-1, -1};
}

bool twindow_divadudidiv::Cache_Paint(HDC dc) {
  const RECT r = Rectangle_client(hwindow);
  const std::int32_t W = r.right, H = r.bottom;
  // Leaves before a bitmap with an empty side is created.
  if (W <= 0 || H <= 0) return true;
  // A rebuild computes every pixel, 24,000 for a strip of 400 by 60, so it is done only when the
  // size differs from the cached one.
  if (size_of_divadudidiv.x != W || size_of_divadudidiv.y != H) {
    bitmap_cacher.Free();
    bitmap_cacher.Creer(W, H);
    size_of_divadudidiv = POINT{W, H};
    for (std::int32_t x = 0; x < W; ++x)
      for (std::int32_t y = 0; y < H; ++y)
        bitmap_cacher.SetPixel_simple(x, y, Couleur_de_la_bande_divadudidiv(x, y, W, H, saturation));
  }
  bitmap_cacher.Showbitmap(dc);
  return true;
}

COLORREF twindow_divadudidiv::Get_Mouse_color(const TMessage& msg) {
  const RECT r = Rectangle_client(hwindow);
  const POINT p = Point_du_message(msg);
  // The capture also delivers points outside the strip; they give 0.
  if (!Point_dans(r, p)) return 0;
  return Couleur_de_la_bande_divadudidiv(p.x, p.y, r.right, r.bottom, saturation);
}

void twindow_divadudidiv::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  Curseur();
  const COLORREF c = Get_Mouse_color(msg);
  Montrer_la_couleur_survolee(c);
  // The order of the tests matters: without a captured button the selection is not touched, and
  // the drawing is invalidated only if something changed. gauche tells which button began the
  // drag.
  if (souris_capturer != 0 && Changer_la_couleur_de_la_selection(c, gauche != 0) && Disque_window_services() != nullptr)
    Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  Invalidate();
}

void twindow_divadudidiv::WMLBUTTONDOWN(TMessage& msg) {
  gauche = -1;
  souris_capturer = -1;
  SetCapture(hwindow);
  // Set before the colour windows are invalidated, so that they repaint with the new value.
  brosse_courante.lbColor = Get_Mouse_color(msg);
  montrer_les_couleurs_courantes();
  if (Changer_la_couleur_de_la_selection(brosse_courante.lbColor, true) && Disque_window_services() != nullptr)
    Disque_window_services()->Redraw(1324);
}

void twindow_divadudidiv::WMRButtonDown(TMessage& msg) {
  gauche = 0;
  souris_capturer = -1;
  SetCapture(hwindow);
  const COLORREF c = Get_Mouse_color(msg);
  couleur_pinceau_courante = c;
  montrer_les_couleurs_courantes();
  // Goes through Recolorer_au_pinceau, so that the line style of each element decides what is
  // recoloured.
  if (Recolorer_au_pinceau(c) && Disque_window_services() != nullptr) Disque_window_services()->Redraw(1325);
}

void twindow_divadudidiv::WMLBUTTONUP(TMessage&) {
  souris_capturer = 0;
  ReleaseCapture();
}

void twindow_divadudidiv::WMRBUTTONUP(TMessage& msg) {
  souris_capturer = 0;
  ReleaseCapture();
  // Saved once, at the release, with the colour under the pointer at that moment, not at each
  // move.
  Enregistrer_une_couleur_depuis_la_base_registre(Get_Mouse_color(msg), "Couleur de l'épaisseur du filet");
}

void twindow_divadudidiv::WMMBUTTONDOWN(TMessage&) {
  Changer_la_saturation(1.0);
  Invalidate();
  move_null(hwindow);
}

void twindow_divadudidiv::WMMOUSEWHEEL(TMessage& msg) {
  const std::int32_t d = GET_WHEEL_DELTA_WPARAM(msg.WParam);
  const double s = Saturation_apres_la_molette(saturation, d);
  // At a limit the clamped value equals the present one: turning up from 1.0 gives 1.0 again, and
  // the strip is not rebuilt for nothing.
  if (d == 0 || s == saturation) return;
  Changer_la_saturation(s);
  Invalidate();
  move_null(hwindow);
}
