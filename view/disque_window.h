#pragma once
// The drawing window object as the lower layers reach it: its handle and its
// visibility (the framework's handle search reads `hwindow`, the status
// line tests whether the cursor is over it, the file-size notice runs its
// timer 7). Its base, the drawing window of the view, and its commands take
// their place here when they are built; what the shell's services ask of
// it beyond that goes through the services the drawing window installs
// (shell/wmain.h, `wmain_services`).

#include "shell/singleton_window.h"
#include "view/disque_window_fwd.h"

// Timer 7 of the drawing window: clears the file-size notice, ends the
// arrow tool's pause and the control centre's show-controls delay.
inline constexpr unsigned kTimerDisque7 = 7;

class TDisque_window : public SingletonWindowBase {
 public:
  TDisque_window() = default;
};
