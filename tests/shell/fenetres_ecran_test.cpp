// The drawing window's own windows in the real program under Xvfb (SDL2
// back end): the grid pop-up with the grid switched on (its checks follow
// the grid), the opened-drawings explorer listing two drawings of the
// settings and opening the one chosen, the axis colours dialog of a
// selected pair of axes, and the author form with its smiley. Each is looked at on a screenshot (kept beside a
// failing run, or always with ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cctype>  // tolower, isupper
#include <cstdlib>
#include <string>

#include "ecran_reel.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_axe_repere
#include "model/tool_defaults.h"  // ppr
#include "platform/gdi/gdi.h"         // GetPixel
#include "platform/system/paths.h"  // to_windows_path
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // the command ids

namespace {

using ecran_reel::Pas;

std::string dossier;
int articles_de_la_grille = 0;
int fichiers_listes = 0;
std::string second_liste;
// The author form's face, read in its window: yellow if the smiley is painted.
COLORREF visage_de_l_auteur = 0;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

void regarder(const std::string& nom) {
  platform::Surface s;
  EXPECT_TRUE(test_support::screenshot(dossier, nom, s)) << nom;
}

// Two small drawings recorded as opened before, one removed since.
void deux_dessins() {
  tcol_plan plan;
  auto* r = new Tforme_dessin(2000, 2000);
  for (const TPoint q : {TPoint{4000, 0}, TPoint{4000, 3000}, TPoint{0, 3000}}) r->elements->add_ligne(q.x, q.y);
  r->Add_poly();
  r->epaisseur = r->epaisseur_went = 40;
  r->calcul();
  plan.calque(0)->metalist::insert(r);
  TArguments_export_ato a;
  int k = 0;
  for (const char* nom : {"plan.ato", "croquis.ato"}) {
    const std::string chemin = dossier + "/" + nom;
    a.nom_de_fichier = chemin;
    EXPECT_TRUE(Enregistrer_dans_un_fichier(plan, chemin, a));
    // The second one stored with a lower-case drive letter.
    std::string stocke = platform::to_windows_path(chemin);
    if (k == 1) stocke[0] = char(std::tolower(static_cast<unsigned char>(stocke[0])));
    RegWritePrivateProfileString("Explorer_zizire", std::to_string(k++).c_str(), stocke.c_str());
  }
  RegWritePrivateProfileString("Explorer_zizire", std::to_string(k).c_str(),
                               platform::to_windows_path(dossier + "/efface.ato").c_str());
  RegWritePrivateProfileInt("Explorer_zizire", "count", k);
}

std::vector<Pas> la_marche() {
  std::vector<Pas> p;
  // The grid switched on, then its pop-up under the pointer.
  p.push_back({"the grid switched on",
               [] {
                 ppr.Rec_grid.grille_visible = 0;
                 ppr.Rec_grid.actif = 0;
                 PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdBasculerLaGrille, 0);
               },
               [] { return ppr.Rec_grid.grille_visible != 0 && ppr.Rec_grid.actif != 0; }});
  p.push_back({"the grid pop-up asked for",
               [] {
                 platform::desktop_hover(Disque_window->hwindow, 150, 100);
                 PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdMenuDeLaGrille, 0);
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  p.push_back({"the grid pop-up looked at",
               [] {
                 regarder("menu-de-la-grille");
                 RECT r{0, 0, 0, 0};
                 while (platform::menu_popup_item_rect(0, articles_de_la_grille, &r)) ++articles_de_la_grille;
                 EndMenu();
               },
               [] { return platform::menu_popup_window(0) == nullptr; }});
  // The explorer: the two drawings that exist, the chosen one opened.
  p.push_back({"the explorer opened",
               [] {
                 deux_dessins();
                 PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdExplorer, 0);
               },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({"the explorer looked at, a drawing chosen",
               [] {
                 HWND d = ecran_reel::dialogue_visible();
                 regarder("explorateur");
                 HWND liste = nullptr;
                 for (HWND c = GetWindow(d, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
                   char classe[32] = {0};
                   GetClassNameA(c, classe, sizeof classe);
                   if (std::string(classe) == "ListBox") liste = c;
                 }
                 ASSERT_NE(liste, nullptr);
                 fichiers_listes = int(SendMessageA(liste, LB_GETCOUNT, 0, 0));
                 char t[1024] = {0};
                 SendMessageA(liste, LB_GETTEXT, 1, LPARAM(t));
                 second_liste = t;
                 ecran_reel::cliquer_l_element(liste, 1);
               },
               // One click opens the drawing in the drawing window.
               [] { return Nom_du_document.find("croquis.ato") != std::string::npos; }});
  p.push_back({"the drawing opened",
               [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("explorateur-ouvert");
                 HWND d = ecran_reel::dialogue_visible();
                 if (d != nullptr) PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
               },
               [] { return ecran_reel::dialogue_visible() == nullptr; }});
  // The axis colours of a selected pair of axes.
  p.push_back({"the axis colours opened",
               [] {
                 calque().vide_selection();
                 auto* a = new tforme_axe_repere(3000, 3000);
                 calque().metalist::insert(a);
                 calque().Ajoute_index_dernier();
                 Disque_window->Invalidate();
                 PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdDessinDesAxes, 0);
               },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({"the axis colours left",
               [] {
                 regarder("couleurs-des-axes");
                 PostMessageA(ecran_reel::dialogue_visible(), WM_COMMAND, IDCANCEL, 0);
               },
               [] { return ecran_reel::dialogue_visible() == nullptr; }});
  // The author form.
  p.push_back({"the author form opened",
               [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdFormulaireDeLAuteur, 0); },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({"the author form closed",
               [] {
                 regarder("auteur");
                 HWND f = ecran_reel::dialogue_visible();
                 HDC dc = GetDC(f);
                 visage_de_l_auteur = GetPixel(dc, 50, 22);
                 ReleaseDC(f, dc);
                 PostMessageA(ecran_reel::dialogue_visible(), WM_COMMAND, IDOK, 0);
               },
               [] { return ecran_reel::dialogue_visible() == nullptr; }});
  return p;
}

}  // namespace

CHILD_TEST(FenetresEcran, Enfant) {
  const char* d = std::getenv("ZIZIRE_FENETRES_DIR");
  ASSERT_NE(d, nullptr);
  dossier = d;
  ecran_reel::marche() = ecran_reel::Marche{};
  ecran_reel::lancer_le_programme("PiloteFenetres", &ecran_reel::pilote_de_marche, 150, [] {
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    ecran_reel::marche().pas = la_marche();
  });
  EXPECT_EQ(ecran_reel::marche().courant, ecran_reel::marche().pas.size());
  EXPECT_GE(articles_de_la_grille, 17);
  // The deleted drawing is left out; the lower-case drive letter is shown
  // upper case.
  EXPECT_EQ(fichiers_listes, 2);
  EXPECT_TRUE(second_liste.size() > 2 && std::isupper(static_cast<unsigned char>(second_liste[0])) &&
              second_liste.find("croquis.ato") != std::string::npos)
      << second_liste;
  EXPECT_EQ(visage_de_l_auteur, RGB(255, 214, 0));
}

TEST(FenetresEcran, TheGridPopUpTheExplorerAndTheAxisColoursShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("FenetresEcran.Enfant", "zizire-fenetres", "ZIZIRE_FENETRES_DIR");
}
