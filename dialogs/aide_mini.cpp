/*
 * Explains on hover what the tools around the drawing window do. Each tick of
 * Twindow_Color::WMtimer collects the screen rectangles and handles of the watched windows, and
 * Page_d_explication turns them and the mouse position into a page number. That number indexes the
 * text table and is handed to the strip, which places itself and paints the two lines. The strip
 * is created the first time a page applies, then hidden and shown again through the global
 * Aide_mini, which goes back to null when the strip is closed or destroyed.
 */
#include "dialogs/aide_mini.h"

#include <cstring>  // strlen

#include "dialogs/outils_couleur.h"  // Texte_arial
#include "dialogs/wcouleur.h"        // Twindow_Color, window_Color_instance
#include "foundation/disque_window_handle.h"
#include "foundation/trec_pref.h"         // "Activer les timers"
#include "foundation/uregedit.h"
#include "foundation/wutil_gradient.h"    // dessin_cyan
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre
#include "framework/status_line.h"        // Unit_status::Fenetre
#include "pictures/drawsym.h"             // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "files/dico_full_screen.h"  // Dico_full_screen
#include "files/open_jpeg_file.h"   // Open_jpeg_file
#include "view/services_de_la_fenetre.h"
#include "view/panneaux_state.h"   // wpanel_layer
#include "view/controles_palette.h"  // TTransparent_slider
#include "view/outil_palette.h"    // TOutilWindow and its controls
#include "view/satellite_window.h"  // Satellite_Window
#include "framework/wcontrol.h"

TAide_mini* Aide_mini = nullptr;

namespace {

// The row index is the page number returned by Page_d_explication, so rows cannot be reordered on
// their own. The size 8 is repeated in the bounds tests of Premiere_ligne, Seconde_ligne and
// Paint.
const char* const kLignes[8][2] = {
    {"Cette fenêtre d'affichage satellite", "Déplacer un rectangle sur cette fenêtre pour agrandir cette portion"},
    {"La fenêtre des calques permet d'afficher la liste des calques, et de les rendre visibles ou pas mais aussi "
     "d'ajouter d'autres calques ou de les renommer.",
     "Le dialogue Calque, du menu attributs dispose lui aussi de fonctionnalité de gestion des calques."},
    {"Chaque pictogramme permet de sélectionner un symbole représentant un dessin",
     "Cliquer sur l'un d'entre eux pour le sélectionner"},
    {"Cette palette de couleurs permet d'affecter une couleur à la sélection",
     "Selon que vous cliquez avec le bouton droit ou le bouton gauche, vous remplissez un ensemble ou coloriez un "
     "profil"},
    {"La fenêtre des statuts permet d'afficher les coordonnées de la souris",
     "Mais aussi le rectangle d'encadrement de la sélection, le coefficient du zoom, le nom de la couleur survolée "
     "et affiche un libellé dépendant du contexte."},
    {"Le slider de réglage de la transparence s'applique en temps réel à la sélection",
     "Déplacer-le vers la droite ou vers la gauche"},
    {"La case à cocher alias permet de changer de mode d'affichage",
     "Trois modes différents, utilisent soit mes propres fonctions de dessin ou bien celles du Gdi ou encore Gdi "
     "plus"},
    {"La case à cocher reconnaître indique les angles et les distances",
     "De la position de la souris avec les points de contrôle de la sélection avec l'équation "
     "Dist(a,b)=sqrt((Xa-Xb)²+(Ya-Yb)²)."}};

// A null or already destroyed window gives the rectangle 0,0,0,0. PtInRect finds no point inside
// an empty rectangle, so an absent window can never select a page.
TRect rectangle_de(HWND w) {
  RECT r{0, 0, 0, 0};
  if (w != nullptr && IsWindow(w)) GetWindowRect(w, &r);
  return r;
}

bool dans(const TRect& r, POINT p) { return PtInRect(&r, p) != FALSE; }

}  // namespace

// A page outside 0..7 gives an empty text and not a null pointer, so the result can be used as a
// string without a test.
const char* Premiere_ligne(std::int32_t page) { return page >= 0 && page < 8 ? kLignes[page][0] : ""; }
const char* Seconde_ligne(std::int32_t page) { return page >= 0 && page < 8 ? kLignes[page][1] : ""; }

// The order decides when rectangles overlap. The three controls are tested before the tool palette
// and by rectangle alone, because over a control the window under the mouse is that control and
// not the palette. The other windows must also be the one directly under the mouse, so a window
// lying over the status line, for example, suppresses page 4.
std::int32_t Page_d_explication(const Trectangles_surveilles& r, POINT p, HWND sous) {
  if (dans(r.palette_couleurs, p) && sous == r.fenetre_palette_couleurs && sous != nullptr) return 3;
  if (dans(r.reconnaissance, p)) return 7;
  if (dans(r.alias, p)) return 6;
  if (dans(r.transparence, p)) return 5;
  if (dans(r.palette_outils, p) && sous == r.fenetre_palette_outils && sous != nullptr) return 2;
  if (dans(r.satellite, p) && sous == r.fenetre_satellite && sous != nullptr) return 0;
  if (dans(r.calques, p) && sous == r.fenetre_calques && sous != nullptr) return 1;
  if (dans(r.status, p) && sous == r.fenetre_status && sous != nullptr) return 4;
  return -1;
}

// ---- the strip ------------------------------------------------------------------------

TAide_mini::TAide_mini(TWinbase* owner) : Twindow(owner) {
  Aide_mini = this;
  // The window is created with no size; Afficher_cette_option gives it its place and its height.
  create("La fenêtre d'affichage des explications", 0, 0, 0, 0, false, false, nullptr, -1);
}

TAide_mini::~TAide_mini() {
  // The comparison keeps a strip that is going away from clearing a reference that already points
  // to another one.
  if (Aide_mini == this) Aide_mini = nullptr;
}

DWORD TAide_mini::Getstyle() { return WS_POPUP | WS_VISIBLE; }

void TAide_mini::Setupwindow() {
  Twindow::Setupwindow();
  BringWindowToTop(hwindow);
}

void TAide_mini::Afficher_cette_option(std::int32_t page) {
  quelle_ligne_afficher = page;
  RECT r{0, 0, 0, 0};
  if (HWND d = Disque_window_handle()) GetWindowRect(d, &r);
  // For a drawing window with left 100, right 1100 and bottom 800, and a scroll bar 17 high, the
  // strip goes to x 100, y 739 with width 984 and height 45, just above the horizontal scroll bar.
  // SWP_NOACTIVATE leaves the activation and the keyboard where they are.
  SetWindowPos(hwindow, HWND_TOP, r.left, r.bottom - 44 - GetSystemMetrics(SM_CYHSCROLL), r.right - r.left - 16,
               45, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // When only the page changes, the strip keeps its place and size and Windows would not repaint
  // it, so the new text needs this request.
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TAide_mini::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  dessin_cyan(dc, xy_rect, 1.0);
  rozo_help_twip(dc, xy_rect.right - 15, 0, false);
  // The background and the corner sign are drawn before this test, so a strip with a page out of
  // range still looks complete, only without text.
  if (quelle_ligne_afficher < 0 || quelle_ligne_afficher > 7) return;
  Texte_arial(dc, 2, 2, Premiere_ligne(quelle_ligne_afficher), 18, 0);
  // Page 5 starts its second line at 30 and the other pages at 20.
  Texte_arial(dc, 2, quelle_ligne_afficher == 5 ? 30 : 20, Seconde_ligne(quelle_ligne_afficher), 16, 0xFF0000);
}

void TAide_mini::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of the command for itself, so they are masked before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) DestroyWindow(hwindow);
}

void TAide_mini::wmclose(TMessage&) {
  // Only the reference is dropped here. The next tick that finds a page then creates a new strip.
  if (Aide_mini == this) Aide_mini = nullptr;
}

// ---- the colour palette window's timer ----------------------------------------------------

void Twindow_Color::WMtimer(TMessage&) {
  // The JPEG browser and the full-screen dictionary cover the frame: while
  // one of them is open the tick does nothing, the palette's square included.
  if (Open_jpeg_file != nullptr || Dico_full_screen != nullptr) return;
  RECT client{0, 0, 0, 0};
  if (HWND d = Disque_window_handle()) GetClientRect(d, &client);
  // Without a drawing window the rectangle stays empty, its width is 0 and no explanation is
  // shown. The setting is read again on each tick where the window is wide enough, so a change
  // takes effect without a restart.
  const bool montrer = client.right - client.left > 960 &&
                       RegGetPrivateProfileInt("Zizire N°15", "Voulez-vous afficher les explications ?", 1) == 1;
  if (montrer) {
    Trectangles_surveilles r{};
    r.fenetre_status = Unit_status::Fenetre();
    r.status = rectangle_de(r.fenetre_status);
    if (Satellite_Window != nullptr) r.fenetre_satellite = Satellite_Window->hwindow;
    r.satellite = rectangle_de(r.fenetre_satellite);
    if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr) {
      auto* palette = dynamic_cast<TOutilWindow*>(Disque_window_services()->window_outils.get());
      if (palette != nullptr) {
        r.fenetre_palette_outils = palette->Fenetre_de_la_palette();
        // With the small palette the three control rectangles stay empty, which rules out pages 5,
        // 6 and 7.
        if (!palette->Est_la_petite_palette()) {
          if (palette->check_alias != nullptr) r.alias = rectangle_de(palette->check_alias->hwindow);
          if (palette->check_reconnnaissance_placer != nullptr)
            r.reconnaissance = rectangle_de(palette->check_reconnnaissance_placer->hwindow);
          if (palette->transparent_button != nullptr)
            r.transparence = rectangle_de(palette->transparent_button->hwindow);
        }
      }
    }
    r.palette_outils = rectangle_de(r.fenetre_palette_outils);
    if (wpanel_layer != nullptr) r.fenetre_calques = wpanel_layer->hwindow;
    r.calques = rectangle_de(r.fenetre_calques);
    r.fenetre_palette_couleurs = hwindow;
    r.palette_couleurs = rectangle_de(hwindow);
    POINT p{0, 0};
    // The cursor position is in screen coordinates, like the rectangles from GetWindowRect, so the
    // two compare without conversion.
    GetCursorPos(&p);
    const std::int32_t page = Page_d_explication(r, p, WindowFromPoint(p));
    if (page < 0) {
      if (Aide_mini != nullptr && Aide_mini->hwindow != nullptr && IsWindowVisible(Aide_mini->hwindow))
        ShowWindow(Aide_mini->hwindow, SW_HIDE);
    } else {
      // The constructor stores the new object in Aide_mini, which is why the result of new is not
      // kept and the next line can use the global.
      if (Aide_mini == nullptr) new TAide_mini(this);  // freed by the framework with its window
      Aide_mini->Afficher_cette_option(page);
    }
  }
  // This stands outside the test on montrer, so the palette is animated even when the explanations
  // are off.
  if (trec_pref.bool_check_activer_les_timers) Redraw(-1);
}
