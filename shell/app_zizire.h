#pragma once
// The application object and the program's start-up and shut-down sequence.
//
// `TApp_zizire` owns the framework's list of live window objects,
// `Window_list`: an object list that never owns its objects (removing a
// window object from it never frees the object). The list exists from the
// creation of the application object to its destruction.

#include "framework/window_list.h"  // Window_list

class TApp_zizire {
 public:
  // Creates Window_list, with its ownership switched off at once; frees it
  // (not the objects it lists) and sets it nil at the end.
  TApp_zizire() = default;
  TApp_zizire(const TApp_zizire&) = delete;
  TApp_zizire& operator=(const TApp_zizire&) = delete;

  // The program's one message loop: until WM_QUIT or arret_de_la_boucle.
  // While the main frame exists, the keys of the accelerator table
  // "ACCELERATOR" become its commands; every other message is translated
  // and dispatched, each in a guard that swallows its exception. Answers
  // the exit code WM_QUIT carried (0 when the flag stopped the loop).
  int Run();

 private:
  TListe_des_fenetres liste_des_fenetres_;
};

// Set to end the message loop at its next message.
extern bool arret_de_la_boucle;

// The start-up of the units, in this order: the number separators
// (init_internationnale), lengths and screen calibration
// (relation_initialization), the preferences (kv_ini_initialization), the
// shell's own globals (wmain_initialization), then the colour names.
// A conversion (no window will open) leaves out the sample pictures of the
// gradient and line lists, which nothing it writes shows, the dialogs'
// commands and hooks, and the outside programs with the file commands and
// their background readers (images to review, folders).
enum class Tdemarrage { avec_fenetres, conversion };
void shell_startup(Tdemarrage demarrage = Tdemarrage::avec_fenetres);
// The shut-down: the shell's globals, then the page options written back
// (kv_ini_finalization).
void shell_shutdown();
