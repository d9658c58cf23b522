#pragma once
// The real program in a child test under xvfb-run: starting it as at
// start-up with a pilot window that drives it by timer, and reading the
// screenshots (where a window lies on
// the screen, how many of its pixels are dark). The parent runs the child
// with test_support::run_screen_child.

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/surface.h"
#include "platform/codecs/gdiplus_files.h"
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "view/disque_window.h"  // the panel switches
#include "foundation/trec_pref.h"
#include "support/child_process.h"  // run_screen_child

namespace ecran_reel {

// Pixels of the screen rectangle r whose channel sum is below `seuil`.
inline int pixels_sombres(const platform::Surface& shot, const RECT& r, int seuil) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (GetRValue(p) + GetGValue(p) + GetBValue(p) < seuil) ++n;
    }
  return n;
}

inline RECT ecran(HWND h) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(h, &r);
  return r;
}

// In the child: the shell started and the main frame opened (1024 x 720)
// as the program does, `preparer` run on it, then the application's loop
// with `pilote` getting WM_TIMER every `periode` ms on a hidden window of
// class `classe` until it closes the frame; the shell is shut down after.
inline void lancer_le_programme(const char* classe, WNDPROC pilote, UINT periode,
                                const std::function<void()>& preparer) {
  shell_startup();
  platform::register_codecs_with_gdiplus();
  platform::register_standard_control_classes();
  platform::install_cursor_loader();
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  {
    TApp_zizire app;
    if (!Ouvrir_la_fenetre_principale(1024, 720)) {
      ADD_FAILURE() << "the main frame did not open";
      return;
    }
    // The children click and look where the drawing window stands without
    // the docked panels: the panels are switched off.
    Disque_window->panel_layer = 0;
    Disque_window->panel_visible_element = 0;
    cadre_Window->Resize(false);
    preparer();
    WNDCLASSA wc{};
    wc.lpfnWndProc = pilote;
    wc.lpszClassName = classe;
    RegisterClassA(&wc);
    HWND p = CreateWindowExA(0, classe, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetTimer(p, 1, periode, nullptr);
    EXPECT_EQ(app.Run(), 0);
    DestroyWindow(p);
  }
  shell_shutdown();
}

}  // namespace ecran_reel
