// The program's windowed start in a real window: this test program runs
// itself again inside `xvfb-run` on the SDL2 back end; the child opens the
// main frame as the program does, opens the "Fichier" and "Affichage"
// menus through the back end's own event stream, looks at screenshots of
// the display, then closes the frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/surface.h"
#include "platform/codecs/gdiplus_files.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "foundation/trec_pref.h"
#include "shell/unit_status.h"
#include "shell/wregles.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/disque_window.h"

namespace {

// Dark pixels (text) of a screen rectangle of a screenshot.
int sombres(const platform::Surface& shot, const RECT& r) { return ecran_reel::pixels_sombres(shot, r, 200); }

using ecran_reel::ecran;

struct Enfant {
  std::string dossier;
  int ticks = 0;
  bool menu_fichier = false, menu_affichage = false;
};
Enfant g;

// Opens the bar menu at `position` by a click through the desktop.
bool ouvrir_le_menu(int position) {
  RECT r;
  if (!platform::menu_bar_item_rect(cadre_Window->hwindow, position, &r)) return false;
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(cadre_Window->hwindow, &p);
  return platform::desktop_click(cadre_Window->hwindow, p.x, p.y);
}

// Looks at an open menu: it shows and holds text.
bool regarder_le_menu(const char* nom) {
  HWND popup = platform::menu_popup_window(0);
  platform::Surface shot;
  EXPECT_TRUE(test_support::screenshot(g.dossier, nom, shot));
  if (popup == nullptr) return false;
  EXPECT_GT(sombres(shot, ecran(popup)), 200) << nom << ": the menu shows no text";
  EndMenu();
  return true;
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  ++g.ticks;
  switch (g.ticks) {
    case 2: {
      platform::Surface shot;
      EXPECT_TRUE(test_support::screenshot(g.dossier, "cadre", shot));
      EXPECT_GT(sombres(shot, ecran(hreglewindow->hwindow)), 100) << "the horizontal ruler is not graduated";
      EXPECT_GT(sombres(shot, ecran(vreglewindow->hwindow)), 100) << "the vertical ruler is not graduated";
      EXPECT_GT(sombres(shot, ecran(window_Status->hwindow)), 50) << "the status line shows nothing";
      EXPECT_TRUE(ouvrir_le_menu(0));
      break;
    }
    case 4: g.menu_fichier = regarder_le_menu("menu-fichier"); break;
    case 5: EXPECT_TRUE(ouvrir_le_menu(3)); break;
    case 7: g.menu_affichage = regarder_le_menu("menu-affichage"); break;
    case 8:
      KillTimer(h, 1);
      PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

CHILD_TEST(FenetreReelle, Enfant) {
  // What is looked at is what reached the X display itself.
  test_support::screenshots_of_the_display_only(true);
  const char* dossier = std::getenv("ZIZIRE_FENETRE_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  ecran_reel::lancer_le_programme("PiloteFenetreReelle", &pilote, 500,
                                  [] { Disque_window->ReSet_dirty(); });  // nothing to ask at the end
  EXPECT_TRUE(g.menu_fichier) << "the \"Fichier\" menu did not open";
  EXPECT_TRUE(g.menu_affichage) << "the \"Affichage\" menu did not open";
}

TEST(FenetreReelle, FrameMenusRulersAndStatusLineUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("FenetreReelle.Enfant", "zizire-fenetre", "ZIZIRE_FENETRE_DIR");
}

// The desktop's session bus and the font configuration keep their own
// process-long allocations under SDL2.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
