#pragma once
// The program's services as every layer reaches them: the services that the
// windows which exist install (an empty one is a window that is absent),
// and the refresh services every subsystem calls after it changes the
// drawing or the selection (they create nothing and skip absent windows).
// The rest of wmain is the shell's (shell/wmain.h).

#include <cstdint>     // int32_t
#include <functional>  // installed services

#include "platform/base/types.h"  // HWND, LongBool

class TObject;
class TCalque;  // a layer of the drawing
class SingletonWindowBase;

// The main frame's tool bar (a common-control tool bar); 0 before the frame
// creates it. Its button 121 is Save.
extern HWND barre_d_outils_principale;
inline constexpr int kBoutonEnregistrer = 121;
// The common tool bar's hide-button message: wParam a button id, lParam
// non-zero (the readers pass 0xFFFF) hides the button while a file is read,
// 0 shows it again.
inline constexpr UINT WM_BARRE_MASQUER_BOUTON = 0x0400 + 4;
// Hides (true) or shows the button of the main tool bar; nothing while the
// bar does not exist.
void Masquer_le_bouton_de_la_barre(int bouton, bool masquer);
// The lower tool bar's window (0 while it does not exist) and its button
// switch, the same way.
extern HWND barre_d_outils_basse;
void Masquer_le_bouton_de_la_barre_basse(int bouton, bool masquer);
// Gives the lower bar's button of the command the picture of that index in
// the bar's strip (the tool bar's change-bitmap message, WM_USER+43);
// nothing while the bar does not exist.
void Changer_l_image_du_bouton_de_la_barre_basse(int bouton, int image);

// ---- 4. services installed by the windows that exist ---------------------------------

// What the refresh services ask of windows whose classes the shell does not
// hold: each window installs its part when it is created and removes it
// (assigns an empty function) when it goes. An empty service is a window
// that is absent: the call does nothing.
struct WmainServices {
  // The drawing's active layer, nil when none: installed by the drawing
  // window with its object, and in the batch modes (which make no drawing
  // window) by the form that reads the drawing, so the writers find it.
  std::function<TCalque*()> calque_actif;
  // The drawing window (Disque_window) as a window object, nil while there
  // is none: a query the drawing window installs when it is made, and
  // leaves in place (it answers the current drawing window).
  std::function<SingletonWindowBase*()> fenetre_du_dessin;
  // The drawing window.
  std::function<void(std::int32_t)> redraw;           // its Redraw(code); -1 repaints only
  std::function<void()> selection_changer;            // its selection-change refresh
  // The main frame.
  std::function<void(LongBool)> resize;               // Resize(remesure)
  std::function<void()> redessiner_les_barres;        // redraws the pop-up bars
  std::function<void()> ajouter_le_menu;              // Ajouter_le_menu: rebuilds the recent-files menu
  // The open attribute dialogs: refresh them from the selection.
  std::function<void()> actualiser_les_dialogues_d_attributs;
  // The window framework: the window handle of an object of Window_list.
  std::function<HWND(TObject*)> hwindow_de;
  // The full-screen clip-art window, while it is open.
  std::function<void()> redessiner_le_plein_ecran;
  // The iconised command window repaints, while it exists (the title's
  // modified mark changed).
  std::function<void()> redessiner_la_fenetre_iconique;
  // The time line.
  std::function<void()> time_line_redessiner;
  std::function<void(std::int32_t)> time_line_duree;      // sets during_of_line_time, ms
  std::function<std::int32_t()> time_line_duree_lue;  // reads during_of_line_time, ms
};
extern WmainServices wmain_services;

// ---- 5. refresh services ---------------------------------------------------------------

// The active layer of the drawing being worked on (the drawing window's, or
// the batch form's); nil when no drawing is there or it has no active layer.
// Creates nothing.
TCalque* MainWindow_calque_actif();
// Announces a selection or document change. Once the main window is open:
// invalidates the drawing window, runs its selection-change refresh,
// redraws the pop-up bars and, while actualiser_les_dialogues is on,
// refreshes the open attribute dialogs.
void MainWindow_selection_changer();
// Repaints the drawing window (Redraw(-1): no undo step).
void wmain_MainWindow_invalidate();
// Repaints everything that exists: the drawing window and every child window
// of the main frame (panels, title bars, pop-up bars, rulers, status line,
// colour window, time line, control centre, ribbon).
void Invalidate_les_panneaux();
// Invalidates every window of Window_list from the last to the first, then
// repaints the full-screen clip-art window when it is open.
void invalidate_toutes_les_fenetres_de_main();
// Lays the main frame out again: Tcadre_Window.Resize(true).
void wmain_resize();
// Docked columns switched on that the frame's last layout left hidden for
// lack of room (they show again once the frame widens): the layout sets it.
extern std::int32_t colonnes_sans_place;
// The frame laid out again after a panel switch. A switch turned on that
// leaves more columns hidden than before says so on the status line: the
// panel is on (its menu item stays checked) but waits for a wider frame.
void wmain_resize_apres_un_panneau(bool allume);

// ---- the time line's stops (Time_line_stops: foundation/wmain_state.h) ----
// Before a drawing is read: frees every stop and redraws the time line.
void Time_line_liberer_et_redessiner();
// Appends a stop read from a file ("Time_line_time"); the list owns it from
// now on (it is freed at once when there is no list).
void Time_line_ajouter_un_arret(TObject* arret);
// "Time_line_during": the cycle duration of the time line, when it exists.
void Time_line_fixer_la_duree(std::int32_t duree);
