// The typography windows in a real window: this test program runs itself
// again inside `xvfb-run` on the SDL2 back end; the child opens the main
// frame, puts two text blocks in the drawing, opens "Afficher les
// typographies" and "Afficher une liste..." with their commands, and looks
// at a screenshot of both.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"
#include "model/wcarac.h"
#include "platform/base/surface.h"
#include "platform/codecs/gdiplus_files.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "foundation/trec_pref.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

// Pixels of a screen rectangle that are neither white nor near the
// background gradients: the rows' text, swatches and marks.
int marques(const platform::Surface& shot, const RECT& r) { return ecran_reel::pixels_sombres(shot, r, 300); }

using ecran_reel::ecran;

struct Enfant {
  std::string dossier;
  int ticks = 0;
  bool vu = false;
};
Enfant g;

TForme_bloc_de_true_type* bloc(const char* texte, std::int32_t taille, COLORREF couleur, const char* face) {
  auto* b = new TForme_bloc_de_true_type(1000, 1000, 7000, 3000);
  b->une_collection->FreeAll();
  auto* a = new TUn_attrib(taille, face);
  a->de_cette_couleur = couleur;
  a->typography_grasse = taille > 20;
  b->une_collection->insert(a);
  for (const char* c = texte; *c != 0; ++c) b->une_collection->insert(new Tun_carac(std::uint8_t(*c)));
  return b;
}

void commande(std::int32_t id) { SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0); }

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  ++g.ticks;
  switch (g.ticks) {
    case 1: {
      TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
      c->metalist::insert(bloc("Bonjour", 24, RGB(0, 0, 160), "DejaVu Serif"));
      auto* second = bloc("le monde en couleurs", 12, RGB(200, 30, 30), "DejaVu Sans");
      second->une_collection->insert(new TUn_attrib(32, "DejaVu Sans Mono"));
      for (const char* s = "!!"; *s != 0; ++s) second->une_collection->insert(new Tun_carac(std::uint8_t(*s)));
      c->metalist::insert(second);
      c->select_dernier();
      commande(kCmdListeDesTypographies);
      commande(kCmdListeDuBloc);
      break;
    }
    case 3: {
      platform::Surface shot;
      EXPECT_TRUE(test_support::screenshot(g.dossier, "typographies", shot));
      EXPECT_NE(win_Enum_Typo_du_document, nullptr);
      EXPECT_NE(win_show_as_list_the_bloc_instance, nullptr);
      if (win_Enum_Typo_du_document != nullptr && win_show_as_list_the_bloc_instance != nullptr) {
        EXPECT_GT(marques(shot, ecran(win_Enum_Typo_du_document->hwindow)), 300)
            << "the typography window shows no rows";
        EXPECT_GT(marques(shot, ecran(win_show_as_list_the_bloc_instance->hwindow)), 150)
            << "the character list shows no rows";
        g.vu = true;
      }
      break;
    }
    case 4:
      KillTimer(h, 1);
      Disque_window->ReSet_dirty();
      PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

CHILD_TEST(TypographiesReelles, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_TYPO_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  ecran_reel::lancer_le_programme("PiloteTypographies", &pilote, 500, [] { Disque_window->ReSet_dirty(); });
  EXPECT_TRUE(g.vu) << "the typography windows were not seen";
}

TEST(TypographiesReelles, BothWindowsShowTheirRowsUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("TypographiesReelles.Enfant", "zizire-typographies", "ZIZIRE_TYPO_DIR");
}
