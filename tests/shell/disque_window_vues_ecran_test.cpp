// The auxiliary views on a real screen: this test program runs itself again
// inside xvfb-run on the SDL2 back end with the display split into two
// monitors; the child opens the second-screen view, the overview and the
// direction pad beside the drawing window, looks at a screenshot (kept as
// vues.png in the child's folder), moves the mouse over the overview
// (fantome.png), then clicks there and looks again (apres-clic.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/uregedit.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/disque_window_fixture.h"
#include "view/outil_vue.h"
#include "view/pad_direction.h"
#include "view/satellite_window.h"
#include "view/second_ecran.h"

namespace {

COLORREF pixel(const platform::Surface& shot, HWND h, int x, int y) {
  POINT o{x, y};
  ClientToScreen(h, &o);
  return shot.contains(o.x, o.y) ? platform::colorref_from_pixel(shot.get(o.x, o.y)) : CLR_INVALID;
}

// Pixels of the window's client area that are neither white nor black.
int colores(const platform::Surface& shot, HWND h) {
  RECT c;
  GetClientRect(h, &c);
  int n = 0;
  for (int y = 0; y < c.bottom; y += 2)
    for (int x = 0; x < c.right; x += 2) {
      const COLORREF p = pixel(shot, h, x, y);
      if (p != CLR_INVALID && p != RGB(255, 255, 255) && p != RGB(0, 0, 0)) ++n;
    }
  return n;
}

CHILD_TEST(EcranDesVues, Enfant) {
  struct Local : vue::FenetreTest {
    void TestBody() override {}
    void lancer() {
      SetUp();
      TListe_des_fenetres app;
      Tcadre_Window cadre;
      HWND frame = Creer_dans_un_cadre(cadre, 50, 50, 400, 500);
      ASSERT_NE(frame, nullptr);
      Disque_window = fenetre.get();
      fenetre->window_outils->Ajouter(std::make_unique<Toutil_zoom>(nullptr, 0, 0, 24, 29, 0, 0));
      scene();
      ppr.Rec_grid.grille_visible = 0;
      fenetre->wmsg.origine = TPoint{-20, -20};
      SendMessageA(fenetre->hwindow, WMP_SET_ALIASING, 0, 0);  // plain GDI everywhere
      // The display as two monitors; the pointer on the left one.
      platform::TestMetrics m;
      m.monitors.clear();
      platform::display::MonitorDesc gauche, droite;
      gauche.bounds = gauche.work = RECT{0, 0, 700, 1024};
      gauche.primary = true;
      droite.bounds = droite.work = RECT{700, 0, 1280, 1024};
      m.monitors = {gauche, droite};
      platform::set_test_metrics(m);
      SetCursorPos(300, 300);
      test_support::wait_until([] {
        POINT c{0, 0};
        return GetCursorPos(&c) && c.x == 300 && c.y == 300;
      }, [] { vue::pomper(); });
      RegWritePrivateProfileInt("Satellite", "Move", 1);
      RegWritePrivateProfileInt("Satellite", "Left side", 80);
      RegWritePrivateProfileInt("Satellite", "Top side", 620);
      auto commande = [&](WPARAM id) { SendMessageA(fenetre->hwindow, WM_COMMAND, id, 0); };
      commande(290);
      commande(kCmdSatellite);
      commande(9481);
      ASSERT_NE(fenetre->une_fenetre_supplementaire, nullptr);
      ASSERT_NE(Satellite_Window, nullptr);
      ASSERT_NE(fenetre->une_fenetre_directionnelle, nullptr);
      SendMessageA(Satellite_Window->hwindow, WM_COMMAND, 150, 0);
      // No window manager runs under Xvfb to keep a topmost window in front:
      // the pad is brought up as a desktop would keep it, again while the
      // other windows come up.
      HWND pad = fenetre->une_fenetre_directionnelle->hwindow;
      auto garder_le_pad_devant = [pad] {
        vue::pomper();
        SetWindowPos(pad, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      };
      fenetre->Redraw(-1);
      const char* folder = std::getenv("ZIZIRE_VUES_DIR");
      platform::Surface shot;
      HWND second = fenetre->une_fenetre_supplementaire->hwindow;
      // The X server shows the windows when it gets to them: the screen is
      // looked at again until it shows all four.
      test_support::screenshot_until(folder ? folder : "/tmp", "vues", shot, [&](const platform::Surface&) {
        return pixel(shot, fenetre->hwindow, 45, 60) == RGB(60, 90, 220) && pixel(shot, second, 45, 60) == RGB(60, 90, 220) &&
               colores(shot, Satellite_Window->hwindow) > 50 && colores(shot, pad) > 50;
      }, garder_le_pad_devant);
      ASSERT_GT(shot.width, 0) << "no screenshot of the X display";
      RECT r;
      GetWindowRect(second, &r);
      EXPECT_EQ(r.left, 700);
      // The mirror shows the drawing where the drawing window does.
      EXPECT_EQ(pixel(shot, fenetre->hwindow, 45, 60), RGB(60, 90, 220));
      EXPECT_EQ(pixel(shot, second, 45, 60), RGB(60, 90, 220));
      EXPECT_GT(colores(shot, Satellite_Window->hwindow), 50) << "the overview shows no drawing";
      EXPECT_GT(colores(shot, fenetre->une_fenetre_directionnelle->hwindow), 50) << "the pad shows no arrow";
      // A click in the overview zooms the drawing window there.
      // The ghost follows the mouse over the overview.
      POINT o{160, 90};
      ClientToScreen(Satellite_Window->hwindow, &o);
      SetCursorPos(o.x, o.y);  // the real pointer too
      test_support::wait_until([] { return Satellite_Window->deja; }, [] { vue::pomper(); });
      ASSERT_TRUE(test_support::screenshot(folder ? folder : "/tmp", "fantome", shot));
      EXPECT_TRUE(Satellite_Window->deja);
      const double avant = fenetre->wmsg.zoom_coef;
      EXPECT_TRUE(platform::desktop_click(Satellite_Window->hwindow, 160, 90));
      test_support::wait_until([&] { return fenetre->wmsg.zoom_coef != avant; }, [] { vue::pomper(); });
      EXPECT_NE(fenetre->wmsg.zoom_coef, avant);
      ASSERT_TRUE(test_support::screenshot(folder ? folder : "/tmp", "apres-clic", shot));
      DestroyWindow(frame);  // frees the drawing window's object and its views
      fenetre.release();
      Disque_window = nullptr;
      cadre.hwindow = nullptr;
      TearDown();
    }
  } local;
  local.lancer();
}

TEST(EcranDesVues, SecondScreenOverviewAndPadOnAnXDisplay) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("EcranDesVues.Enfant", "zizire-vues", "ZIZIRE_VUES_DIR", "1280x1024x24");
}

}  // namespace
