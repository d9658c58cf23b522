// The magic box in the real program under Xvfb (SDL2 back end): asked for
// with a circle selected, then with a straight segment selected, it opens
// under the pointer with the constructions that fit, each looked at on a
// screenshot (kept beside a failing run, or always with
// ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ecran_reel.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/boite_magique.h"     // kCmdBoiteMagique
#include "view/disque_window.h"

namespace {

using ecran_reel::Pas;

std::string dossier;
int sombres_cercle = 0, sombres_segment = 0;
int articles_cercle = 0, articles_segment = 0;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

// The page holding `f` alone, selected.
void seul(Tforme_dessin* f) {
  calque().vide_selection();
  calque().DeleteAll();
  f->epaisseur = f->epaisseur_went = 30;
  f->calcul();
  calque().metalist::insert(f);
  calque().Ajoute_index_dernier();
  Disque_window->Invalidate();
}

// The box asked for with the pointer over the page, looked at, then closed.
void la_boite(std::vector<Pas>& p, const std::string& nom, std::function<Tforme_dessin*()> forme, int* sombres,
              int* articles) {
  p.push_back({nom + ": the box asked for",
               [forme] {
                 seul(forme());
                 platform::desktop_hover(Disque_window->hwindow, 120, 80);
                 PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(kCmdBoiteMagique), 0);
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  p.push_back({nom + ": the box looked at",
               [nom, sombres, articles] {
                 platform::Surface s;
                 EXPECT_TRUE(test_support::screenshot(dossier, nom, s)) << nom;
                 HWND m = platform::menu_popup_window(0);
                 *sombres = ecran_reel::pixels_sombres(s, ecran_reel::ecran(m), 200);
                 RECT r{0, 0, 0, 0};
                 while (platform::menu_popup_item_rect(0, *articles, &r)) ++*articles;
                 EndMenu();
               },
               [] { return platform::menu_popup_window(0) == nullptr; }});
}

std::vector<Pas> la_marche() {
  std::vector<Pas> p;
  la_boite(
      p, "boite-cercle",
      [] {
        auto* c = new Tforme_dessin(6000, 5000);
        c->elements->add_cercle(2000);
        return c;
      },
      &sombres_cercle, &articles_cercle);
  la_boite(
      p, "boite-segment",
      [] {
        auto* s = new Tforme_dessin(3000, 5000);
        s->elements->add_ligne(5000, 0);
        return s;
      },
      &sombres_segment, &articles_segment);
  return p;
}

}  // namespace

CHILD_TEST(BoiteMagiqueEcran, Enfant) {
  const char* d = std::getenv("ZIZIRE_BOITE_DIR");
  ASSERT_NE(d, nullptr);
  dossier = d;
  ecran_reel::marche() = ecran_reel::Marche{};
  ecran_reel::lancer_le_programme("PiloteBoiteMagique", &ecran_reel::pilote_de_marche, ecran_reel::kTickDeLaMarche, [] {
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    ecran_reel::marche().pas = la_marche();
  });
  EXPECT_EQ(ecran_reel::marche().courant, ecran_reel::marche().pas.size());
  // Both boxes showed entries with their texts; the circle offers more.
  EXPECT_GT(articles_segment, 5);
  EXPECT_GT(articles_cercle, articles_segment);
  EXPECT_GT(sombres_cercle, 300);
  EXPECT_GT(sombres_segment, 300);
}

TEST(BoiteMagiqueEcran, TheBoxOnACircleAndOnASegmentShowsUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("BoiteMagiqueEcran.Enfant", "zizire-boite", "ZIZIRE_BOITE_DIR");
}
