// Window commands of the drawing window: full screen (9447), the colour
// capture under the pointer (995), the welcome screen (9145) and the author
// form (994).

#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"       // Splash_window_handle
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle, the welcome screen
#include "framework/wbase.h"              // WMP_PRESSBUTTON
#include "framework/wmain_services.h"     // wmain_resize, barre_d_outils_principale
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/fenetres_de_couleur.h"      // the CMYK read-out
#include "view/outils.h"

// Handles four commands of the drawing window through one dispatcher, commande, to which every row
// of the table returned by Commandes_des_fenetres points. Full screen works from the flag declared
// here: it is flipped first, then decides the frame's rectangle, its style and the saved setting.
// The colour capture and the two shell windows go through hooks that may be empty, so each hook is
// tested before it is called.
bool affichage_plein_ecran = false;

namespace {

constexpr std::uint16_t kAideAspirer = 1144;

void commande(TDisque_window& w, std::int32_t id) {
  if (id == kCmdAffichagePleinEcran) w.Show_affichage_plein_ecran();
  if (id == kCmdAspirerUneCouleur) w.Capture_une_couleur_survoller();
  if (id == kCmdEcranDAccueil) w.Menu_aide_show_splash_screen();
  if (id == kCmdFormulaireDeLAuteur) w.Show_autor_box_and_send_message();
}

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdAffichagePleinEcran, kCmdAffichagePleinEcran, commande},
    {kCmdAspirerUneCouleur, kCmdAspirerUneCouleur, commande},
    {kCmdEcranDAccueil, kCmdEcranDAccueil, commande},
    {kCmdFormulaireDeLAuteur, kCmdFormulaireDeLAuteur, commande},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Tcommande_du_second_etage> Commandes_des_fenetres() { return kCommandes; }

// With several monitors, the one nearest the pointer is used, in virtual-screen coordinates: a
// monitor at {1920, 0, 3840, 1080} gives a window of {2020, 100, 3740, 980}.
RECT Place_du_cadre(bool plein_ecran, POINT curseur) {
  if (GetSystemMetrics(SM_CMONITORS) > 1) {
    MONITORINFO mi{};
    // GetMonitorInfoA fails unless cbSize is filled in beforehand.
    mi.cbSize = sizeof mi;
    GetMonitorInfoA(MonitorFromPoint(curseur, MONITOR_DEFAULTTONEAREST), &mi);
    RECT r = mi.rcMonitor;
    if (!plein_ecran) r = RECT{r.left + 100, r.top + 100, r.right - 100, r.bottom - 100};
    return r;
  }
  const int l = GetSystemMetrics(SM_CXFULLSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  if (plein_ecran) return RECT{0, 0, l, h};
  return RECT{100, 100, 100 + l - 200, 100 + h - 200};
}

void TDisque_window::Show_affichage_plein_ecran() {
  HWND cadre = Fenetre_cadre_handle();
  if (cadre == nullptr) return;
  // Flipped only once the frame is known to exist, so a missing frame leaves both the flag and the
  // saved setting unchanged.
  affichage_plein_ecran = !affichage_plein_ecran;
  POINT curseur{0, 0};
  GetCursorPos(&curseur);
  const RECT r = Place_du_cadre(affichage_plein_ecran, curseur);
  // GWL_STYLE replaces the whole style word, so WS_VISIBLE has to be repeated or the frame would
  // lose its visible bit.
  SetWindowLongA(cadre, GWL_STYLE,
                 LONG_PTR((affichage_plein_ecran ? WS_POPUP : WS_OVERLAPPEDWINDOW) | WS_VISIBLE));
  MoveWindow(cadre, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  wmain_resize();
  SetFocus(cadre);
  HWND palette = window_outils != nullptr ? window_outils->Fenetre_de_la_palette() : nullptr;
  if (affichage_plein_ecran) {
    Redraw(-1);
  } else {
    wmain_MainWindow_invalidate();
  }
  if (palette != nullptr) InvalidateRect(palette, nullptr, TRUE);
  RegWritePrivateProfileInt("Zizire N\u00b015", "Plein \u00e9cran", affichage_plein_ecran ? 1 : 0);
}

void TDisque_window::Capture_une_couleur_survoller() {
  if (is_aide_context(kAideAspirer)) return;
  // -1 means on and 0 off. The flag changes before creer_la_couleur runs, and that hook is called
  // on both changes.
  bool_is_Capture_une_couleur_survoller = bool_is_Capture_une_couleur_survoller ? 0 : -1;
  if (fenetres_de_couleur.creer_la_couleur) fenetres_de_couleur.creer_la_couleur(*this);
  const bool marche = bool_is_Capture_une_couleur_survoller != 0;
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_PRESSBUTTON, kCmdAspirerUneCouleur, marche ? MAKELONG(0xFFFF, 0) : 0);
  if (!marche && fenetres_de_couleur.cacher_la_couleur) fenetres_de_couleur.cacher_la_couleur();
}

void TDisque_window::Menu_aide_show_splash_screen() {
  if (Splash_window_handle != nullptr) {
    PostMessageA(Splash_window_handle, WM_CLOSE, 0, 0);
    // WM_CLOSE is only posted, so the window may still exist here. Clearing the handle at once
    // makes the next command open the screen instead of closing it again.
    Splash_window_handle = nullptr;
    RegWritePrivateProfileInt("xfile", "splash", 0);
    return;
  }
  if (fenetres_du_shell.ecran_d_accueil) fenetres_du_shell.ecran_d_accueil(hwindow);
  RegWritePrivateProfileInt("xfile", "splash", 1);
}

void TDisque_window::Show_autor_box_and_send_message() {
  if (fenetres_du_shell.formulaire_de_l_auteur) fenetres_du_shell.formulaire_de_l_auteur(hwindow);
}
