// The drawing window's auxiliary views: the overview (886), the
// second-screen view (290), the direction pad (9481) and the scroll-bar
// dialog (9641), their refresh after every change, and their closing with
// the drawing window.

#include <algorithm>  // min
#include <string>
#include <vector>

#include "foundation/uregedit.h"       // "Zoom Enable", "Préférence", the start-up switch
#include "framework/message_box.h"     // MessageBox by string number
#include "platform/win/controls.h"     // SCROLLINFO
#include "platform/win/menus.h"        // CheckMenuItem
#include "platform/win/win.h"
#include "framework/wmain_services.h"           // wmain_resize
#include "model/positionnement_fwd.h"  // positionnement_redessiner, chrono_du_cadre_affiche
#include "view/dial_ascenseurs.h"      // TScrolling
#include "view/disque_window.h"
#include "view/pad_direction.h"        // Twindow_supplement_directionnelle
#include "view/satellite_window.h"     // TSatellite_Window
#include "view/second_ecran.h"         // Twindow_supplement_dual_screen
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::uint16_t kUnSeulEcran = 8338;   // "Cet ordinateur ne comporte qu'un seul écran."
constexpr std::uint16_t kTexteDuPad = 8960;
constexpr const char* kZoomEnable = "Zoom Enable";

void cocher(HMENU menu, std::int32_t id, bool on) {
  if (menu != nullptr) CheckMenuItem(menu, UINT(id), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void fermer(HWND h) {
  if (h != nullptr && IsWindow(h)) DestroyWindow(h);
}

}  // namespace

TDisque_window_base::Tgardien_des_vues::~Tgardien_des_vues() {
  if (auto* e = disque->une_fenetre_supplementaire) {
    e->disque = nullptr;
    disque->une_fenetre_supplementaire = nullptr;
    fermer(e->hwindow);
  }
  if (auto* p = disque->une_fenetre_directionnelle) {
    p->disque = nullptr;
    disque->une_fenetre_directionnelle = nullptr;
    fermer(p->hwindow);
  }
  if (TScrolling* d = disque->dialogue_scroller) {
    d->disque = nullptr;
    disque->dialogue_scroller = nullptr;
    fermer(d->hwindow);
    delete d;
  }
  // The overview reads the drawing window: it goes with it.
  if (Satellite_Window != nullptr && static_cast<TDisque_window_base*>(Disque_window) == disque) {
    TSatellite_Window* s = Satellite_Window;
    Satellite_Window = nullptr;
    fermer(s->hwindow);
  }
}

void TDisque_window_base::Invalide_une_fenetre_supplementaire(LongBool redraw) {
  const bool curseur = Bool_show_cursor_when_redraw;
  Bool_show_cursor_when_redraw = false;
  if (une_fenetre_supplementaire != nullptr) {
    if (redraw)
      une_fenetre_supplementaire->Redraw(-1);
    else
      une_fenetre_supplementaire->Invalidate();
  }
  if (redraw && hwindow != nullptr) UpdateWindow(hwindow);
  if (Satellite_Window != nullptr) Satellite_Window->Redraw(-1);
  // The positioning window shows the selection's place and, once, the
  // frame search's "Cadre" mark: the mark is spent with this repaint.
  positionnement_redessiner();
  chrono_du_cadre_affiche = false;
  Bool_show_cursor_when_redraw = curseur;
}

// ---- the overview (886) ------------------------------------------------------------------------

void TDisque_window_base::Afficher_une_fenetre_satellite() {
  if (is_aide_context(TSatellite_Window::kAideSatellite)) return;
  const char* cle = "Afficher un certain nombre de fois, la fen\u00eatre satellite";
  RegWritePrivateProfileInt(kZoomEnable, cle, RegGetPrivateProfileInt(kZoomEnable, cle, 0) + 1);
  if (Satellite_Window != nullptr) {
    TSatellite_Window* s = Satellite_Window;
    SendMessageA(s->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    Satellite_Window = nullptr;
    RegWritePrivateProfileInt(kZoomEnable, "Satellite", 0);
    wmain_resize();
    return;
  }
  // Embedded only while docked panels show beside the drawing: the element
  // list, the undo list, the layers or the perimeter.
  const bool panneaux = panel_visible_element != 0 || panel_barre_redo_undo != 0 || panel_layer != 0 ||
                        panel_perimeter != 0;
  Incruster_dans_un_des_panneaux =
      RegGetPrivateProfileInt(kZoomEnable, "Incruster dans un des panneaux", 1) != 0 && panneaux;
  TWinbase* cadre = parent != nullptr ? parent : nullptr;
  new TSatellite_Window(Incruster_dans_un_des_panneaux ? cadre : nullptr);
  const char* une_fois = "La fen\u00eatre satellite \u00e0 \u00e9t\u00e9 ouverte au moins une fois";
  if (RegGetPrivateProfileInt(kZoomEnable, une_fois, 0) == 0) RegWritePrivateProfileInt(kZoomEnable, une_fois, 1);
  RegWritePrivateProfileInt(kZoomEnable, "Satellite", 1);
  wmain_resize();
}

// ---- the second-screen view (290) ----------------------------------------------------------------

namespace {
struct Tmoniteurs {
  std::vector<RECT> ecrans;
};
BOOL compter(HMONITOR m, HDC, RECT*, LPARAM l) {
  MONITORINFO mi;
  mi.cbSize = sizeof mi;
  if (GetMonitorInfoA(m, &mi)) reinterpret_cast<Tmoniteurs*>(l)->ecrans.push_back(mi.rcMonitor);
  return TRUE;
}
}  // namespace

void TDisque_window::OTher_monitor_dual_show() {
  if (une_fenetre_supplementaire != nullptr) {
    Twindow_supplement_dual_screen* e = une_fenetre_supplementaire;
    une_fenetre_supplementaire = nullptr;
    fermer(e->hwindow);
    cocher(un_menu, kCmdEcranSecondaire, false);
    Afficher_le_dual_screen_au_demarrage = false;
    RegWritePrivateProfileInt(kSectionDualScreen, kCleDualScreen, 0);
    return;
  }
  if (GetSystemMetrics(SM_CMONITORS) < 2) {
    MessageBox(hwindow, kUnSeulEcran, MB_ICONINFORMATION);
    return;
  }
  Tmoniteurs m;
  EnumDisplayMonitors(nullptr, nullptr, compter, LPARAM(&m));
  if (m.ecrans.size() < 2) return;
  POINT c;
  GetCursorPos(&c);
  auto dans = [&](const RECT& r) { return c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom; };
  // The other of the first two monitors; none when the cursor is on a third.
  const RECT* autre = dans(m.ecrans[0]) ? &m.ecrans[1] : dans(m.ecrans[1]) ? &m.ecrans[0] : nullptr;
  if (autre == nullptr) return;
  une_fenetre_supplementaire = new Twindow_supplement_dual_screen(this, autre->left, autre->top,
                                                                  autre->right - autre->left, autre->bottom - autre->top);
  cocher(un_menu, kCmdEcranSecondaire, true);
}

// ---- the direction pad (9481) ----------------------------------------------------------------------

void Oublier_la_fenetre_directionnelle(TDisque_window_base& w) {
  w.une_fenetre_directionnelle = nullptr;
  RegWritePrivateProfileInt("Pr\u00e9f\u00e9rence", "Afficher les fl\u00e8ches de directions", 0);
  cocher(w.un_menu, kCmdFlechesDeDirection, false);
}

void TDisque_window::Afficher_la_fenetre_directionnelle() {
  if (Aide()) {
    MessageBox(hwindow, kTexteDuPad, MB_ICONERROR);
    return;
  }
  if (une_fenetre_directionnelle != nullptr) {
    Twindow_supplement_directionnelle* p = une_fenetre_directionnelle;
    Oublier_la_fenetre_directionnelle(*this);
    fermer(p->hwindow);
  } else {
    RECT r{0, 0, 0, 0};
    HWND coin = une_fenetre_supplementaire != nullptr ? une_fenetre_supplementaire->hwindow : hwindow;
    if (coin != nullptr) GetWindowRect(coin, &r);
    const std::int32_t x = r.right - 130;
    const std::int32_t y = r.bottom - 160 - GetSystemMetrics(SM_CYHSCROLL);
    une_fenetre_directionnelle =
        new Twindow_supplement_directionnelle(this, x, y, 110, GetSystemMetrics(SM_CYCAPTION) + 140);
    RegWritePrivateProfileInt("Pr\u00e9f\u00e9rence", "Afficher les fl\u00e8ches de directions", 1);
    cocher(un_menu, kCmdFlechesDeDirection, true);
  }
  if (HWND cadre = hwindow != nullptr ? GetParent(hwindow) : nullptr; cadre != nullptr) SetFocus(cadre);
}

// ---- the scroll-bar dialog (9641) ------------------------------------------------------------------

void TDisque_window::Position_des_ascenseurs() {
  if (TScrolling* d = dialogue_scroller; d != nullptr) {
    // Open: the command closes it. Closed by its own close box: the object
    // that outlived its window goes, and a new dialog opens.
    const bool ouvert = d->hwindow != nullptr && IsWindow(d->hwindow);
    if (ouvert) SendMessageA(d->hwindow, WM_CLOSE, 0, 0);
    delete d;  // clears dialogue_scroller
    if (ouvert) return;
  }
  auto* d = new TScrolling(this);
  dialogue_scroller = d;
  if (d->Execdialog(hwindow, true) == nullptr) {
    delete d;
    return;
  }
  d->Remplir();
}
