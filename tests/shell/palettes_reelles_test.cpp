// Both tool palettes in the real program under Xvfb, in the light and then
// the dark interface: the large floating palette and the compact column at
// the frame's left each show their pictures, and the switch darkens them.
// The screenshots stay beside a failing run (or with
// ZIZIRE_GARDER_LES_CAPTURES) for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ecran_reel.h"
#include "platform/base/surface.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "foundation/trec_pref.h"
#include "foundation/wmain_state.h"      // interface_sombre
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, screenshot
#include "view/disque_window.h"
#include "view/outil_palette.h"  // TOutilWindow, TSmallOutilWindow
#include "view/outils.h"
#include "view/woutil.h"

namespace {

struct Enfant {
  std::string dossier;
  const char* nom = "";
  int ticks = 0;
  RECT palette{0, 0, 0, 0};
  double clarte[2] = {0, 0};  // mean channel sum over the palette: light, dark
  int sombres[2] = {0, 0};    // its pixels darker than a third of white
};
Enfant g;

void regarder(int i, const char* quand) {
  platform::Surface shot;
  const std::string nom = std::string(g.nom) + "-" + quand;
  ASSERT_TRUE(test_support::screenshot(g.dossier, nom.c_str(), shot));
  HWND h = Disque_window->window_outils != nullptr ? Disque_window->window_outils->Fenetre_de_la_palette() : nullptr;
  ASSERT_NE(h, nullptr) << nom;
  ASSERT_TRUE(IsWindowVisible(h)) << nom;
  g.palette = ecran_reel::ecran(h);
  double somme = 0;
  int n = 0;
  for (int y = g.palette.top; y < g.palette.bottom; ++y)
    for (int x = g.palette.left; x < g.palette.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      somme += GetRValue(p) + GetGValue(p) + GetBValue(p);
      ++n;
    }
  g.clarte[i] = n > 0 ? somme / n : 0;
  g.sombres[i] = ecran_reel::pixels_sombres(shot, g.palette, 255);
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  switch (++g.ticks) {
    case 2: regarder(0, "clair"); break;
    case 3: Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc(); break;
    case 4:
      regarder(1, "sombre");
      Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
      Disque_window->ReSet_dirty();  // nothing to ask at the end
      break;
    case 5:
      KillTimer(h, 1);
      PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
  return 0;
}

void lancer(const char* nom, std::int32_t palette) {
  const char* dossier = std::getenv("ZIZIRE_PALETTES_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  g.nom = nom;
  interface_sombre = false;
  ecran_reel::lancer_le_programme("PilotePalettesReelles", &pilote, 700, [palette] {
    // The palette the stored preference chose gives way to the one tried.
    trec_pref.Int_Check_palette_flottante = palette;
    Disque_window->window_outils.reset();
    std::unique_ptr<TOutilWindow> p;
    if (palette == 2)
      p = std::make_unique<TSmallOutilWindow>(Disque_window);
    else
      p = std::make_unique<TOutilWindow>(Disque_window);
    p->Creer_la_fenetre();
    ShowWindow(p->hwindow(), SW_SHOWNOACTIVATE);
    Disque_window->window_outils = std::move(p);
    cadre_Window->Resize(false);
  });
  EXPECT_GT(g.palette.right - g.palette.left, 20) << nom;
  EXPECT_GT(g.palette.bottom - g.palette.top, 100) << nom;
  // Light: pictures drawn on a light face; dark: the face goes dark.
  EXPECT_GT(g.sombres[0], 50) << nom << ": the light palette shows no pictures";
  EXPECT_GT(g.clarte[0], 400) << nom << ": the light palette is not light";
  EXPECT_LT(g.clarte[1], g.clarte[0] - 150) << nom << ": the dark interface left the palette light";
}

}  // namespace

CHILD_TEST(PalettesReelles, Grande) { lancer("grande", 0); }
CHILD_TEST(PalettesReelles, Petite) { lancer("petite", 2); }

TEST(PalettesReelles, BothPalettesLightAndDarkUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("PalettesReelles.Grande", "zizire-palette-grande", "ZIZIRE_PALETTES_DIR");
  test_support::run_screen_child("PalettesReelles.Petite", "zizire-palette-petite", "ZIZIRE_PALETTES_DIR");
}
