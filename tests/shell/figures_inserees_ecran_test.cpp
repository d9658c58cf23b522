// Inserted figures in the real program under Xvfb (SDL2 back end): the
// sine plot with its axes, the wind rose and a blend of two paths, each
// chosen as the menu sends it into an emptied page and looked at on a
// screenshot (kept beside a failing run, or always with
// ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ecran_reel.h"
#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr.Rec_inter_forme
#include "platform/base/surface.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"

namespace {

struct Enfant {
  std::string dossier;
  int ticks = 0;
  int vide_bleus = 0, vide_sombres = 0, vide_colores = 0;
  int sinus_bleus = 0, sinus_sombres = 0;
  int rose_rouges = 0, rose_vertes = 0;
  int blend_colores = 0, blend_elements = 0;
};
Enfant g;

// Pixels of the drawing window within a few levels of the colour.
int pixels_de(const platform::Surface& shot, const RECT& r, COLORREF c) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (std::abs(GetRValue(p) - GetRValue(c)) <= 8 && std::abs(GetGValue(p) - GetGValue(c)) <= 8 &&
          std::abs(GetBValue(p) - GetBValue(c)) <= 8)
        ++n;
    }
  return n;
}

// Pixels of strong red or blue (the blend's colours), whatever the grey
// around the page.
int pixels_colores(const platform::Surface& shot, const RECT& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (std::max(GetRValue(p), GetBValue(p)) - GetGValue(p) > 80) ++n;
    }
  return n;
}

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque(0); }

// The page emptied, then the command sent as the menu sends it.
void choisir(std::int32_t id) {
  calque().vide_selection();
  calque().DeleteAll();
  SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0);
  Disque_window->Invalidate();
}

void regarder(const char* nom, platform::Surface& shot) {
  EXPECT_TRUE(test_support::screenshot(g.dossier, nom, shot)) << nom;
}

Tforme_dessin* trait(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, std::uint32_t couleur) {
  auto* d = new Tforme_dessin(x, y);
  d->elements->add_ligne(dx / 2, dy / 2 + 600);
  d->elements->add_ligne(dx, dy);
  d->couleur_pinceau = couleur;
  d->epaisseur = d->epaisseur_went = 40;
  d->calcul();
  return d;
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  const RECT r = ecran_reel::ecran(Disque_window->hwindow);
  switch (++g.ticks) {
    case 2: {
      platform::Surface s;
      regarder("vide", s);
      g.vide_bleus = pixels_de(s, r, RGB(0, 0, 255));
      g.vide_sombres = ecran_reel::pixels_sombres(s, r, 120);
      g.vide_colores = pixels_colores(s, r);
      choisir(9646);  // "Sinus(x)"
      break;
    }
    case 3: {
      platform::Surface s;
      regarder("sinus", s);
      g.sinus_bleus = pixels_de(s, r, RGB(0, 0, 255));  // the ticks and the axes' outlines
      g.sinus_sombres = ecran_reel::pixels_sombres(s, r, 120);
      choisir(9546);  // "Insérer la rose des vents"
      break;
    }
    case 4: {
      platform::Surface s;
      regarder("rose-des-vents", s);
      g.rose_rouges = pixels_de(s, r, RGB(255, 0, 0));  // the spike at 0°
      g.rose_vertes = pixels_de(s, r, RGB(0, 255, 0));  // at 120°
      calque().vide_selection();
      calque().DeleteAll();
      calque().metalist::insert(trait(2000, 2000, 7000, 0, RGB(200, 0, 0)));
      calque().metalist::insert(trait(2000, 9000, 7000, 0, RGB(0, 0, 200)));
      calque().Ajoute_un_index(0);
      calque().Ajoute_un_index(1);
      ppr.Rec_inter_forme.scroll_nb.Position = 12;
      SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(618), 0);  // "Interpolation"
      g.blend_elements = calque().count();
      Disque_window->Invalidate();
      break;
    }
    case 5:
      // 618 ends by opening the blend editor over the page: put aside, so
      // that the count reads the blend and not the editor's preview bars.
      EnumWindows(
          [](HWND w, LPARAM) -> BOOL {
            char c[32] = {0};
            GetClassNameA(w, c, sizeof c);
            if (std::string(c) == "#32770" && IsWindowVisible(w)) ShowWindow(w, SW_HIDE);
            return TRUE;
          },
          0);
      Disque_window->Invalidate();
      break;
    case 6: {
      platform::Surface s;
      regarder("interpolation", s);
      g.blend_colores = pixels_colores(s, r);
      break;
    }
    case 7:
      KillTimer(h, 1);
      Disque_window->ReSet_dirty();  // nothing to ask at the end
      PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

CHILD_TEST(FiguresInsereesEcran, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_FIGURES_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  ecran_reel::lancer_le_programme("PiloteFiguresInserees", &pilote, 900, [] {
    // A slow paint under the sanitizers must not switch to progressive display.
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
  });
  // The sine: its curve in black, its ticks and axes in blue.
  EXPECT_GT(g.sinus_bleus, g.vide_bleus + 100);
  EXPECT_GT(g.sinus_sombres, g.vide_sombres + 200);
  // The rose: 18 spikes, each half in its hue, 5000 twips long.
  EXPECT_GT(g.rose_rouges, 200);
  EXPECT_GT(g.rose_vertes, 200);
  // The blend: one element drawing its fourteen paths between the two.
  EXPECT_EQ(g.blend_elements, 1);
  EXPECT_GT(g.blend_colores, g.vide_colores + 14 * 100);
}

TEST(FiguresInsereesEcran, ThePlotTheRoseAndABlendShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("FiguresInsereesEcran.Enfant", "zizire-figures", "ZIZIRE_FIGURES_DIR");
}
