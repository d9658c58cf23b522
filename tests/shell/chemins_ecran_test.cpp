// The node context menu and a flow chart in the real program under Xvfb
// (SDL2 back end), driven as a user does through the back end's event
// stream: a right click on a node of the selected path opens the node menu,
// one of its entries bends the path's upper side into a half circle; a press on the disc
// painted right of the path opens the flow-chart pop-up, whose rectangle is
// built beside the path with its junction. Each menu and each result is
// looked at on a screenshot (kept beside a failing run, or always with
// ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ecran_reel.h"
#include "foundation/marqueurs.h"  // Demi_poignee_en_pixels
#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"  // my_lptodp
#include "platform/base/surface.h"
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"
#include "view/outil_palette.h"
#include "view/outils.h"

namespace {

struct Etape {
  const char* nom;
  std::function<void()> agir;
  std::function<bool()> fait;
};

struct Pilote {
  std::string dossier;
  std::vector<Etape> etapes;
  std::size_t courante = 0;
  bool agie = false;
  int attente = 0;
  // What the steps saw.
  Tforme_dessin* chemin = nullptr;
  int menu_sombres = 0;           // dark pixels (text) of the node menu's window
  int organigramme_sombres = 0;   // of the flow-chart pop-up
  int droite_avant = 0, droite_apres = 0;  // dark pixels right of the path
  bool symbole_a_droite = false;
};
Pilote g;

constexpr int kAttenteMaxi = 80;  // pilot ticks of 100 ms a step may wait

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  if (g.courante >= g.etapes.size()) {
    KillTimer(h, 1);
    if (Disque_window != nullptr) Disque_window->ReSet_dirty();  // nothing to ask at the end
    if (cadre_Window != nullptr) PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    return 0;
  }
  Etape& e = g.etapes[g.courante];
  if (test_support::child_time_up()) {
    ADD_FAILURE() << "the child run's time was up at step \"" << e.nom << "\"";
    EndMenu();
    g.courante = g.etapes.size();
    return 0;
  }
  if (!g.agie) {
    g.agie = true;
    g.attente = 0;
    if (e.agir) e.agir();
  }
  if (!e.fait || e.fait()) {
    ++g.courante;
    g.agie = false;
  } else if (++g.attente > kAttenteMaxi) {
    ADD_FAILURE() << "step \"" << e.nom << "\" never came about";
    EndMenu();
    g.courante = g.etapes.size();
  }
  return 0;
}

TDisque_window& dessin() { return *Disque_window; }
TCalque* calque() {
  return Disque_window != nullptr && dessin().wmsg.col_dessin != nullptr ? dessin().wmsg.col_dessin->calque_actif()
                                                                         : nullptr;
}
std::int32_t elements() { return calque() != nullptr ? calque()->count() : 0; }

const platform::Surface& capture(const char* nom) {
  static platform::Surface shot;
  EXPECT_TRUE(test_support::screenshot(g.dossier, nom, shot)) << nom;
  return shot;
}

// A document point in client pixels of the drawing window.
POINT pixel(TPoint p) {
  my_lptodp(dessin().hwindow, &p, 1);
  return POINT{p.x, p.y};
}


// The screen band right of the path, where the flow-chart symbol goes.
RECT a_droite_du_chemin() {
  const POINT haut = pixel({g.chemin->rect.right, g.chemin->rect.top});
  const POINT bas = pixel({g.chemin->rect.right + 2 * g.chemin->la_largeur(), g.chemin->rect.bottom});
  POINT a{haut.x + 4, haut.y - 4}, b{bas.x + 4, bas.y + 4};
  ClientToScreen(dessin().hwindow, &a);
  ClientToScreen(dessin().hwindow, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// A click on item `position` of the open pop-up.
void cliquer_l_article(int position) {
  RECT r{0, 0, 0, 0};
  ASSERT_TRUE(platform::menu_popup_item_rect(0, position, &r));
  HWND popup = platform::menu_popup_window(0);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(popup, &p);
  EXPECT_TRUE(platform::desktop_click(popup, p.x, p.y));
}

int position_de(HMENU m, UINT id) {
  for (int i = 0; i < GetMenuItemCount(m); ++i)
    if (GetMenuItemID(m, i) == id) return i;
  return -1;
}

// A closed rectangle path of 6000 x 3000 twips, selected alone.
void poser_le_chemin() {
  auto* r = new Tforme_dessin(3000, 3000);
  for (const TPoint p : {TPoint{6000, 0}, TPoint{6000, 3000}, TPoint{0, 3000}, TPoint{0, 0}})
    r->elements->add_ligne(p.x, p.y);
  r->epaisseur = r->epaisseur_went = 30;
  r->Add_poly();
  r->calcul();
  calque()->vide_selection();
  calque()->metalist::insert(r);
  calque()->addindex(calque()->IndexOf(r));
  g.chemin = r;
  dessin().Invalidate();
}

std::vector<Etape> les_etapes() {
  std::vector<Etape> e;
  e.push_back({"the arrow tool",
               [] {
                 auto* p = dynamic_cast<TSmallOutilWindow*>(dessin().window_outils.get());
                 ASSERT_NE(p, nullptr);
                 const TRect r = p->rectangle_selected;
                 EXPECT_TRUE(platform::desktop_click(p->Fenetre_de_la_palette(), (r.left + r.right) / 2,
                                                     (r.top + r.bottom) / 2));
               },
               [] { return dessin().window_outils->actif != nullptr && dessin().window_outils->actif->Is_the_arrow(); }});
  e.push_back({"a rectangle path selected", [] { poser_le_chemin(); },
               [] { return elements() == 1 && calque()->count_sel() == 1; }});
  e.push_back({"the page seen before", [] {},
               [] {
                 g.droite_avant = ecran_reel::pixels_sombres(capture("chemin"), a_droite_du_chemin(), 200);
                 return true;
               }});
  e.push_back({"a right click on the upper right node",
               [] {
                 const POINT p = pixel({g.chemin->x + 6000, g.chemin->y});
                 EXPECT_TRUE(platform::desktop_click(dessin().hwindow, p.x, p.y, platform::MouseButton::right));
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  e.push_back({"the node menu seen, its half-circle entry chosen",
               [] {
                 EXPECT_EQ(dessin().memorisation_du_point_selectionner, g.chemin->elements->noeud(1));
                 g.menu_sombres = ecran_reel::pixels_sombres(capture("menu-du-noeud"),
                                                             ecran_reel::ecran(platform::menu_popup_window(0)), 200);
                 // The same menu as the one shown, for the entry's place.
                 HMENU m = dessin().Construire_le_menu_du_noeud(g.chemin, g.chemin->elements->noeud(1), 1);
                 const int position = position_de(m, 10364);  // "Transformer ce point par un demi-cercle"
                 DestroyMenu(m);
                 ASSERT_GE(position, 0);
                 cliquer_l_article(position);
               },
               [] {
                 TestNode* n = g.chemin->elements->noeud(1);
                 return platform::menu_popup_window(0) == nullptr && n != nullptr && typeid(*n) == typeid(bombecerclenode);
               }});
  e.push_back({"the node a half circle", [] { dessin().Invalidate(); },
               [] {
                 capture("noeud-en-demi-cercle");
                 return true;
               }});
  e.push_back({"a press on the disc right of the path",
               [] {
                 TPoint coins[2] = {{g.chemin->rect.left, g.chemin->rect.top},
                                    {g.chemin->rect.right, g.chemin->rect.bottom}};
                 my_lptodp(dessin().hwindow, coins, 2);
                 const int x = int(std::lround(coins[1].x + 1.5 * Demi_poignee_en_pixels()));
                 EXPECT_TRUE(platform::desktop_click(dessin().hwindow, x, (coins[0].y + coins[1].y) / 2));
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  e.push_back({"the flow-chart pop-up seen, its rectangle chosen",
               [] {
                 g.organigramme_sombres = ecran_reel::pixels_sombres(
                     capture("menu-organigramme"), ecran_reel::ecran(platform::menu_popup_window(0)), 200);
                 cliquer_l_article(0);  // "Placer un Rectangle"
               },
               [] { return platform::menu_popup_window(0) == nullptr && elements() == 3; }});
  e.push_back({"the flow chart seen",
               [] {
                 TForme* s = calque()->forme(2);
                 g.symbole_a_droite = s != nullptr && s->rect.left > g.chemin->rect.right;
                 dessin().Invalidate();
               },
               [] {
                 g.droite_apres = ecran_reel::pixels_sombres(capture("organigramme"), a_droite_du_chemin(), 200);
                 return g.droite_apres > g.droite_avant + 200;
               }});
  return e;
}

}  // namespace

CHILD_TEST(CheminsEcran, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_CHEMINS_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Pilote();
  g.dossier = dossier;
  g.etapes = les_etapes();
  ecran_reel::lancer_le_programme("PiloteCheminsEcran", &pilote, 100, [] {
    Disque_window->ReSet_dirty();
    // The GDI+ view paints the flow-chart discs; a slow paint under the
    // sanitizers must not switch to progressive display.
    trec_pref.bool_radio_affichage_avec_crenelage = 0;
    trec_pref.bool_radio_affichage_en_memoire = 0;
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
  });
  EXPECT_EQ(g.courante, g.etapes.size()) << "the walk stopped early";
  // Both menus showed their lines of text.
  EXPECT_GT(g.menu_sombres, 300);
  EXPECT_GT(g.organigramme_sombres, 200);
  EXPECT_TRUE(g.symbole_a_droite);
}

TEST(CheminsEcran, TheNodeMenuAndAFlowChartShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("CheminsEcran.Enfant", "zizire-chemins", "ZIZIRE_CHEMINS_DIR");
}
