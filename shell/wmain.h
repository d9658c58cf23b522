#pragma once
// wmain: the program-wide references and switches of the application shell,
// and the refresh services that every subsystem calls after it changes the
// drawing or the selection.
//
// Index
//   1. references to windows of other subsystems (nil while absent)
//   2. process-wide values set at start-up
//   3. the random generator
//   4. services installed by the windows that exist
//   5. refresh services (create nothing; skip absent windows)
//   6. the time line's stops
//   7. the unit's start-up and shut-down
//
// The shell's own singletons are declared with their classes: `cadre_Window`
// (shell/cadre_window.h), `window_Status` (shell/unit_status.h), the rulers
// (shell/wregles.h), `Disque_window` (view/disque_window_fwd.h) and
// `Window_list` (shell/app_zizire.h).
//
// Only the user-interface thread reads and changes these globals; no lock
// exists (the random generator excepted).

#include <atomic>      // the generator's state, shared by band workers
#include <cstdint>     // int32_t
#include <functional>  // installed services

#include "platform/base/types.h"  // HWND, COLORREF, LongBool

class TObject;
class TObjectList;
class TCalque;          // a layer of the drawing
class TWindowControle;  // the control centre
class Twindow_Color;    // the colour palette window
class TUS_Popup;        // a pop-up bar
class TTime_line;       // the time line
class TWindow_aide;     // the help window over the drawing window

// ---- 1. references ------------------------------------------------------------------

extern TWindowControle* WindowControle;
extern Twindow_Color* window_Color_instance;
extern TUS_Popup* US_Popup_menu;     // the first pop-up bar
extern TUS_Popup* US_Popup_ligne;    // the second (line) bar
extern TUS_Popup* US_Popup_texture;  // the third (texture) bar
extern TTime_line* Time_line_instance;
extern TWindow_aide* Window_aide;

// The splash window shown while the program starts; 0 when there is none.
// Message boxes hide it while they are shown and show it again afterwards.
extern HWND Splash_window_handle;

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
// Posted to the main frame or the object window: refresh after a selection change.
inline constexpr UINT WM_SELECTION_CHANGER = 0x0400 + 58;

// ---- 2. process-wide values ---------------------------------------------------------

// Dark interface: "Config Tool"/"iv" is exactly "Oui". Windows paint on
// black instead of white; pure green highlighted text keeps its colour
// (it is drawn darker when the switch is off).
extern bool interface_sombre;
// Long operations report their duration in the status line.
extern bool duree_des_operations;
// The last colour a colour window reported under the mouse.
extern COLORREF couleur_survolee;
// Labels are written in capitals.
extern bool libelles_en_majuscules;
// The drawing is shown in inverse video.
extern bool video_inverse;
// The page size shared by the views, twips, set from the page settings.
extern std::int32_t largeur_page_partagee;
extern std::int32_t hauteur_page_partagee;
// The attribute dialogs follow every selection change only while this is
// on: int "Actualiser les dialogues" = 1 of section "Zizire N°15", read at
// start; the drawing window's command inverts and writes it, and a caller
// that must refresh every open dialog turns it on around its announcement.
extern bool actualiser_les_dialogues;
// The main frame's states: its child windows are created and the main
// window is opened (false while the welcome page shows); the welcome page
// is shown; the interface is ready (set when the frame opens its windows,
// cleared by the drawing window's selection processing, set again before
// the control centre is rebuilt).
extern bool fenetres_enfants_creees;
extern bool page_d_accueil_affichee;
extern bool interface_prete;

// ---- 3. the random generator -------------------------------------------------------

// Every random draw of the shapes, strokes and fills goes through this one
// generator, seeded once at start, so that a drawing painted twice in one
// run varies only as the sequence goes on. Workers may draw at the same
// time: the state advances atomically.
class TGenerateur_aleatoire {
 public:
  void Randomize();                    // seeds from the clock
  void Randomize(std::uint32_t graine);
  std::int32_t Random(std::int32_t etendue);  // 0 <= r < etendue; 0 when etendue <= 0
  double Random();                            // 0 <= r < 1

 private:
  std::uint32_t suivant();
  std::atomic<std::uint32_t> etat_{0};
};
extern TGenerateur_aleatoire generateur_aleatoire;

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
  // The time line.
  std::function<void()> time_line_redessiner;
  std::function<void(std::int32_t)> time_line_duree;  // sets during_of_line_time, ms
  std::function<std::int32_t()> time_line_duree_lue;  // reads during_of_line_time, ms
  // The colour-adjustment dialog, while it is open: its maj_parametre.
  std::function<void()> reglage_couleur_maj_parametre;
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

namespace Unit_preparer {
// The selection-change service of the colour adjustment: refreshes that
// dialog's parameters while it is open.
void Execute_Selection_changer();
}  // namespace Unit_preparer

// ---- 6. the time line's stops -------------------------------------------------------

// The stops of the time line (`tindex_waste` records), in time order as read
// or set. Created by wmain_initialization, owned by this unit: the list
// frees its stops. Nil before the start-up and after the shut-down.
extern TObjectList* Time_line_stops;
// Before a drawing is read: frees every stop and redraws the time line.
void Time_line_liberer_et_redessiner();
// Appends a stop read from a file ("Time_line_time"); the list owns it from
// now on (it is freed at once when there is no list).
void Time_line_ajouter_un_arret(TObject* arret);
// "Time_line_during": the cycle duration of the time line, when it exists.
void Time_line_fixer_la_duree(std::int32_t duree);

// ---- 7. start-up and shut-down ------------------------------------------------------

// Creates Time_line_stops, reads the dark-interface switch and the
// dialog-refresh switch, seeds the random generator and takes the shared
// page size from the page settings.
// Runs after the preferences are loaded.
void wmain_initialization();
// Frees Time_line_stops.
void wmain_finalization();
