// The inspection dialogs in the real program under Xvfb (SDL2 back end), on
// one sample drawing (a square, a circle, a path of named points bound by a
// rule, two guides): the selection information, the statistics, the guide
// list, the page frames, the named-point dialogs (point, segment, circle,
// figure, guide, search), the rule list with its colour-rule dialog, the
// rule of one point, and a dimension between two nodes with its relations.
// Each dialog is looked at on a screenshot (kept beside a failing run, or
// always with ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "dialogs/d_liste_cadre.h"
#include "dialogs/d_liste_guide.h"
#include "dialogs/dial_info.h"
#include "dialogs/unit_statistique.h"
#include "ecran_reel.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"

namespace {

using ecran_reel::Pas;

std::string dossier;
Tforme_dessin* trace = nullptr;  // the path of the named points C, D, E
std::int32_t n0 = 0;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

void regarder(const std::string& nom) {
  platform::Surface s;
  EXPECT_TRUE(test_support::screenshot(dossier, nom, s)) << nom;
}

Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> noeuds, bool ferme) {
  auto* p = new Tforme_dessin(x, y);
  for (TPoint q : noeuds) p->elements->add_ligne(q.x, q.y);
  if (ferme) p->Add_poly();
  p->epaisseur = p->epaisseur_went = 30;
  p->calcul();
  calque().metalist::insert(p);
  return p;
}

void commande(std::int32_t id) { PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0); }

// The sample drawing: a square with the named corners A and B, a circle, a
// path C-D-E whose D follows C by a rule, a vertical and a horizontal guide.
void echantillon() {
  calque().vide_selection();
  calque().DeleteAll();
  Tforme_dessin* carre = chemin(1500, 1500, {{3000, 0}, {3000, 3000}, {0, 3000}}, true);
  carre->elements->noeud(0)->Set_name("A");
  carre->elements->noeud(1)->Set_name("B");
  auto* cercle = new Tforme_dessin(8000, 3000);
  cercle->elements->add_cercle(1500);
  cercle->epaisseur = cercle->epaisseur_went = 30;
  cercle->calcul();
  calque().metalist::insert(cercle);
  trace = chemin(1500, 7000, {{4000, 0}, {4000, 2500}}, false);
  const char* noms[] = {"C", "D", "E"};
  for (int k = 0; k < 3; ++k) trace->elements->noeud(k)->Set_name(noms[k]);
  TDisque_window& w = *Disque_window;
  w.memorisation_de_la_forme_selectionner = trace;
  w.memorisation_du_point_selectionner = trace->elements->noeud(0);
  SendMessageA(w.hwindow, WM_COMMAND, 34, 0);  // C is the reference
  w.memorisation_du_point_selectionner = trace->elements->noeud(1);
  SendMessageA(w.hwindow, WM_COMMAND, 33, 0);  // D moves with it
  w.wmsg.colec_guide_verticale->Add(new T_Guide_couleur(6000, RGB(0, 160, 255), true));
  w.wmsg.colec_guide_horizontale->Add(new T_Guide_couleur(6000, RGB(0, 160, 255), true));
  calque().Ajoute_un_index(1);
  w.Invalidate();
}

// A modeless dialog toggled by its command: opened, looked at, closed.
void bascule(std::vector<Pas>& p, const std::string& nom, std::int32_t id, std::function<bool()> ouvert) {
  p.push_back({nom + " opened", [id] { commande(id); }, [ouvert] { return ouvert(); }});
  p.push_back({nom + " closed",
               [nom, id] {
                 regarder(nom);
                 commande(id);
               },
               [ouvert] { return !ouvert(); }});
}

// A modal dialog opened by `ouvrir`, looked at, then left with `bouton`.
void modal(std::vector<Pas>& p, const std::string& nom, std::function<void()> ouvrir, int bouton = IDCANCEL,
           std::function<void(HWND)> remplir = nullptr) {
  p.push_back({nom + " opened", ouvrir, [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({nom + " left",
               [nom, bouton, remplir] {
                 HWND d = ecran_reel::dialogue_visible();
                 if (remplir) remplir(d);
                 regarder(nom);
                 PostMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
               },
               [] { return ecran_reel::dialogue_visible() == nullptr; }});
}

// A point name chosen in one of the dialog's drop-down point lists, as a
// user does: the list dropped by a click on its arrow, then the name clicked.
void choisir(std::vector<Pas>& p, int id, const char* texte, int attendu) {
  p.push_back({std::string("the list of ") + texte + " dropped",
               [id] {
                 HWND c = GetDlgItem(ecran_reel::dialogue_visible(), id);
                 RECT r{0, 0, 0, 0};
                 GetClientRect(c, &r);
                 platform::desktop_click(c, r.right - 6, r.bottom / 2);
               },
               [] { return ecran_reel::liste_deroulee() != nullptr; }});
  p.push_back({std::string(texte) + " clicked",
               [texte] {
                 HWND liste = ecran_reel::liste_deroulee();
                 const int i = int(SendMessageA(liste, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(texte)));
                 EXPECT_GE(i, 0) << texte;
                 ecran_reel::cliquer_l_element(liste, i);
               },
               [id, attendu] {
                 HWND d = ecran_reel::dialogue_visible();
                 return ecran_reel::liste_deroulee() == nullptr &&
                        SendDlgItemMessageA(d, id, CB_GETCURSEL, 0, 0) == attendu;
               }});
}

std::vector<Pas> la_marche() {
  std::vector<Pas> p;
  p.push_back({"the sample drawing", [] { echantillon(); }, nullptr});
  bascule(p, "information", kCommande_information, [] { return Dialogue_information() != nullptr; });
  bascule(p, "statistiques", 9613, [] { return Statistiques_Dialog != nullptr; });
  bascule(p, "guides", 281, [] { return Dial_liste_guide != nullptr; });
  bascule(p, "cadres", 9544, [] { return Dial_liste_cadre != nullptr; });
  modal(p, "creer-un-point", [] { commande(9427); }, IDCANCEL,
        [](HWND d) { SetDlgItemTextA(d, 1000, "F"); });
  // The segment from A to E: the names chosen in the two drop-down lists
  // (each choice selects the point's holder), then OK.
  p.push_back({"the segment dialog opened",
               [] {
                 n0 = calque().count();
                 commande(9428);
               },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  choisir(p, 110, "A", 0);
  choisir(p, 111, "E", 4);
  p.push_back({"OK enabled", [] {}, [] { return IsWindowEnabled(GetDlgItem(ecran_reel::dialogue_visible(), IDOK)) != FALSE; }});
  p.push_back({"the segment made",
               [] {
                 HWND d = ecran_reel::dialogue_visible();
                 regarder("creer-un-segment");
                 ecran_reel::cliquer_au_centre(GetDlgItem(d, IDOK));
               },
               [] { return ecran_reel::dialogue_visible() == nullptr && calque().count() == n0 + 1; }});
  p.push_back({"the segment looked at", [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("segment-cree");
                 auto* s = dynamic_cast<Tforme_dessin*>(calque().forme(n0));
                 ASSERT_NE(s, nullptr);
                 EXPECT_EQ(s->x, 1500) << "from A";
                 EXPECT_EQ(s->y, 1500);
               }, nullptr});
  modal(p, "creer-un-cercle", [] { commande(9429); });
  modal(p, "creer-une-figure", [] { commande(9432); });
  modal(p, "creer-un-guide", [] { commande(9434); });
  modal(p, "selectionner-un-point", [] { commande(9433); });
  modal(p, "liste-des-regles", [] { commande(35); });
  // The colour rules, opened from the rule list as its button does.
  p.push_back({"the rule list again", [] { commande(35); }, [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({"its colour rules",
               [] {
                 HWND liste = ecran_reel::dialogue_visible();
                 PostMessageA(liste, WM_COMMAND, 1005, 0);
               },
               [] {
                 HWND d = ecran_reel::dialogue_visible();
                 return d != nullptr && GetDlgItem(d, 3000) != nullptr;
               }});
  p.push_back({"the colour rules left",
               [] {
                 regarder("regles-de-couleur");
                 PostMessageA(ecran_reel::dialogue_visible(), WM_COMMAND, IDCANCEL, 0);
               },
               [] {
                 HWND d = ecran_reel::dialogue_visible();
                 return d != nullptr && GetDlgItem(d, 3000) == nullptr;
               }});
  p.push_back({"the rule list left", [] { PostMessageA(ecran_reel::dialogue_visible(), WM_COMMAND, IDCANCEL, 0); },
               [] { return ecran_reel::dialogue_visible() == nullptr; }});
  modal(p, "regle-du-point", [] {
    Disque_window->memorisation_de_la_forme_selectionner = trace;
    Disque_window->memorisation_du_point_selectionner = trace->elements->noeud(1);
    commande(37);
  });
  // A dimension between the square's first two nodes, with its relations.
  modal(
      p, "cotation",
      [] {
        n0 = calque().count();
        // The dialog measures the selected path, as the right click on a
        // selected path's edge gives it: the square is selected first.
        calque().vide_selection();
        calque().Ajoute_un_index(0);
        auto* carre = dynamic_cast<Tforme_dessin*>(calque().forme(0));
        TDisque_window::creer_une_cotation(*Disque_window, carre, 0, 1);
      },
      IDOK, [](HWND d) {
        CheckDlgButton(d, 1008, BST_CHECKED);  // the value shown
        SendMessageA(d, WM_COMMAND, 1008, 0);
        SetDlgItemTextA(d, 100, "80");
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(100, EN_CHANGE), LPARAM(GetDlgItem(d, 100)));
      });
  p.push_back({"the dimension looked at", [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("cotation-placee");
                 ASSERT_EQ(calque().count(), n0 + 1);
                 // Along the square's top edge, at 90° from it: above it,
                 // outside the square (y grows downward), by 8 mm.
                 auto* c = dynamic_cast<Tforme_dessin*>(calque().forme(n0));
                 ASSERT_NE(c, nullptr);
                 EXPECT_EQ(c->x, 1500);
                 EXPECT_EQ(c->y, 1500 - 454);
               }, nullptr});
  return p;
}

}  // namespace

CHILD_TEST(InspectionEcran, Enfant) {
  const char* d = std::getenv("ZIZIRE_INSPECTION_DIR");
  ASSERT_NE(d, nullptr);
  dossier = d;
  ecran_reel::marche() = ecran_reel::Marche{};
  ecran_reel::lancer_le_programme("PiloteInspection", &ecran_reel::pilote_de_marche, 150, [] {
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    ecran_reel::marche().pas = la_marche();
  });
  EXPECT_EQ(ecran_reel::marche().courant, ecran_reel::marche().pas.size());
}

TEST(InspectionEcran, EachInspectionDialogShowsUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("InspectionEcran.Enfant", "zizire-inspection", "ZIZIRE_INSPECTION_DIR");
}
