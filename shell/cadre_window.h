#pragma once
// The main frame `Tcadre_Window` as the lower layers reach it before the
// windowed shell builds it: its handle (the framework's handle search, the
// message boxes that give it the focus) and its hidden-children switch. Its
// layout and menus come with the windowed shell; what the shell's services
// ask of it meanwhile goes through `wmain_services` (shell/wmain.h).

#include "shell/singleton_window.h"

class Tcadre_Window : public SingletonWindowBase {
 public:
  Tcadre_Window() = default;

  // True before the main window is opened and while the welcome page shows.
  bool enfants_caches = true;
};

// The main frame; nil before it is created and for good in the batch modes.
extern Tcadre_Window* cadre_Window;
