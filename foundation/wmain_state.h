#pragma once
// The program's process-wide switches and values that every layer reads (the
// dark interface, the inverse video, the shared page size...). They live
// this low so that every folder reads them; the shell sets them at start-up
// (wmain_initialization, shell/wmain.h) and its windows change them. Only
// the user-interface thread changes them.

#include <atomic>   // the generator's state, shared by band workers
#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HWND, COLORREF

// The splash window shown while the program starts; 0 when there is none.
// Message boxes hide it while they are shown and show it again afterwards.
extern HWND Splash_window_handle;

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
// The drawing is shown in inverse video: the dark interface itself under
// the name of the drawing's painters and of its "*Video inverse" header.
extern bool& video_inverse;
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

// ---- the time line -------------------------------------------------------------

class TTime_line;
class TObjectList;
// The time line window; nil while it is not open.
extern TTime_line* Time_line_instance;
// The stops of the time line (`tindex_waste` records), in time order as read
// or set. Created by wmain_initialization, owned by this unit: the list
// frees its stops. Nil before the start-up and after the shut-down.
extern TObjectList* Time_line_stops;
