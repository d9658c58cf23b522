// The drawing window on a real screen: this test program runs itself again
// as a child inside xvfb-run on the SDL2 back end; the child puts the
// drawing window with the A4 scene in a frame, paints it with each of the
// three renderers and looks at a screenshot of the X display each time
// (kept as ecran-gdi.png, ecran-gdiplus.png, ecran-propre.png in the
// child's folder).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/surface.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/disque_window_fixture.h"

namespace {

class EcranDuDessin : public vue::FenetreTest {};

CHILD_TEST(EcranDuDessin, Enfant) {
  // What is looked at is what reached the X display itself.
  test_support::screenshots_of_the_display_only(true);
  struct Local : vue::FenetreTest {
    void TestBody() override {}
    void lancer() {
      SetUp();
      TListe_des_fenetres app;  // the list of live windows the framework routes messages by
      Tcadre_Window cadre;
      HWND frame = Creer_dans_un_cadre(cadre, 50, 50, 400, 500);
      ASSERT_NE(frame, nullptr);
      scene();
      fenetre->wmsg.origine = TPoint{-20, -20};
      trec_pref.bool_check_ne_pas_changer = -1;
      const char* folder = std::getenv("ZIZIRE_ECRAN_DIR");
      const struct {
        WPARAM rendu;
        const char* nom;
      } rendus[] = {{0, "ecran-gdi"}, {1, "ecran-gdiplus"}, {2, "ecran-propre"}};
      for (const auto& r : rendus) {
        SendMessageA(fenetre->hwindow, WMP_SET_ALIASING, r.rendu, 0);
        UpdateWindow(fenetre->hwindow);
        POINT o{0, 0};
        ClientToScreen(fenetre->hwindow, &o);
        // Inside the blue square (page at 20 pixels in, 75 twips a pixel).
        auto carre = [&](const platform::Surface& s) { return platform::colorref_from_pixel(s.get(o.x + 45, o.y + 60)); };
        platform::Surface shot;
        test_support::screenshot_until(folder ? folder : "/tmp", r.nom, shot,
                                       [&](const platform::Surface& s) { return carre(s) == RGB(60, 90, 220); },
                                       [] { vue::pomper(); });
        ASSERT_GT(shot.width, 0) << "no screenshot of the X display";
        EXPECT_EQ(carre(shot), RGB(60, 90, 220)) << r.nom;
      }
      DestroyWindow(frame);  // frees the drawing window's object with it
      fenetre.release();
      cadre.hwindow = nullptr;
      TearDown();
    }
  } local;
  local.lancer();
}

TEST_F(EcranDuDessin, ThreeRenderersOnAnXDisplay) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("EcranDuDessin.Enfant", "zizire-ecran", "ZIZIRE_ECRAN_DIR", "1280x1024x24");
}

}  // namespace

// The suppressions of SDL2's own allocations (D-Bus, fontconfig) are the
// test program's, in fenetre_reelle_test.cpp.
