// The drawing window in a real SDL window under Xvfb, once per renderer:
// plain GDI, GDI+ and the own supersampled renderer each show the drawing's
// two squares in their colours on the page, and the screenshots stay
// beside a failing run for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ecran_reel.h"
#include "model/col_plan_fixture.h"  // document::carre
#include "platform/base/surface.h"
#include "platform/codecs/gdiplus_files.h"
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "foundation/trec_pref.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/disque_window.h"
#include "model/disque_window_base_globals.h"

namespace {

constexpr COLORREF kCarre = RGB(60, 90, 220);
constexpr COLORREF kPetit = RGB(250, 150, 30);

struct Enfant {
  std::string dossier;
  int ticks = 0;
  int carre[3] = {0, 0, 0}, petit[3] = {0, 0, 0};
};
Enfant enfant;

// Pixels of the drawing window within a few levels of the colour.
int pixels_de(const platform::Surface& shot, const RECT& r, COLORREF c) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (std::abs(GetRValue(p) - GetRValue(c)) <= 4 && std::abs(GetGValue(p) - GetGValue(c)) <= 4 &&
          std::abs(GetBValue(p) - GetBValue(c)) <= 4)
        ++n;
    }
  return n;
}

void choisir_le_rendu(TRendu r) {
  trec_pref.bool_radio_affichage_avec_crenelage = r == TRendu::gdi ? -1 : 0;
  trec_pref.bool_radio_affichage_anti_crenelage = r == TRendu::gdiplus ? -1 : 0;
  trec_pref.bool_radio_affichage_en_memoire = r == TRendu::propre ? -1 : 0;
  Disque_window->Invalidate();
}

void regarder(int rendu, const char* nom) {
  platform::Surface shot;
  EXPECT_TRUE(test_support::screenshot(enfant.dossier, nom, shot));
  EXPECT_EQ(int(TDisque_window_base::rendu_choisi()), rendu) << nom;
  const RECT r = ecran_reel::ecran(Disque_window->hwindow);
  enfant.carre[rendu] = pixels_de(shot, r, kCarre);
  enfant.petit[rendu] = pixels_de(shot, r, kPetit);
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  switch (++enfant.ticks) {
    case 2: choisir_le_rendu(TRendu::gdi); break;
    case 3: regarder(0, "rendu-gdi"); choisir_le_rendu(TRendu::gdiplus); break;
    case 4: regarder(1, "rendu-gdiplus"); choisir_le_rendu(TRendu::propre); break;
    case 5: regarder(2, "rendu-propre"); break;
    case 6:
      KillTimer(h, 1);
      PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

CHILD_TEST(FenetreReelleRendus, Enfant) {
  // What is looked at is what reached the X display itself.
  test_support::screenshots_of_the_display_only(true);
  const char* dossier = std::getenv("ZIZIRE_FENETRE_DIR");
  ASSERT_NE(dossier, nullptr);
  enfant = Enfant();
  enfant.dossier = dossier;
  ecran_reel::lancer_le_programme("PiloteRendusReels", &pilote, 700, [] {
    // A slow paint under the sanitizers must not switch to progressive display.
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    TCalque* c = Disque_window->wmsg.col_dessin->calque(0);
    c->metalist::insert(document::carre(1500, 1500, 3000, kCarre));
    c->metalist::insert(document::carre(6000, 1500, 2000, kPetit));
    Disque_window->Redraw(-1);
    Disque_window->ReSet_dirty();  // nothing to ask at the end
  });
  for (int r = 0; r < 3; ++r) {
    // Two squares of 3000 and 2000 twips at the opening zoom: hundreds of
    // pixels each, whatever the renderer's edges.
    EXPECT_GT(enfant.carre[r], 400) << "renderer " << r;
    EXPECT_GT(enfant.petit[r], 200) << "renderer " << r;
  }
}

TEST(FenetreReelleRendus, EachRendererShowsTheDrawingUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("FenetreReelleRendus.Enfant", "zizire-rendus", "ZIZIRE_FENETRE_DIR");
}
