#pragma once
// The colour palette's animation (its timer 100) rests while a drawing is
// read or written whole: it would repaint between the steps. Started again
// (every 333 ms) when the object goes, however the work ends, and only
// while the timers preference is on.

#include "foundation/trec_pref.h"    // bool_check_activer_les_timers
#include "foundation/u_two_trans.h"  // progress_services.colour_window
#include "platform/win/win.h"        // KillTimer, SetTimer

class Palette_au_repos {
 public:
  Palette_au_repos() {
    if (HWND p = palette(); p && trec_pref.bool_check_activer_les_timers) KillTimer(p, kTimer);
  }
  ~Palette_au_repos() {
    if (HWND p = palette(); p && trec_pref.bool_check_activer_les_timers) SetTimer(p, kTimer, 333, nullptr);
  }
  Palette_au_repos(const Palette_au_repos&) = delete;
  Palette_au_repos& operator=(const Palette_au_repos&) = delete;

  static HWND palette() { return progress_services.colour_window ? progress_services.colour_window() : nullptr; }

 private:
  static constexpr UINT_PTR kTimer = 100;
};
