// The construction aids in the real program under Xvfb (SDL2 back end):
// the move rose moving a square, the logometer drawing two legs, the
// flow-chart button dialog with its preview and a button placed, then each
// aid dialog on a fresh page and its result (sectors, block arrow, tiles,
// offset outline, joined curves, two chained resistors, the designation
// table, an image repeated with its crop marks). Each dialog and each
// result is looked at on a screenshot (kept beside a failing run, or always
// with ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "dialogs/choisir_un_bouton.h"
#include "dialogs/logometre.h"
#include "dialogs/placer_ces_variables.h"
#include "dialogs/placer_composants.h"
#include "dialogs/positionner_une_image.h"
#include "dialogs/rose_des_deplacements.h"
#include "ecran_reel.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/var_nom_qualite.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"
#include "view/fenetres_d_aide.h"  // Point_du_logometre_en_lparam
#include "view/figures_inserees.h"  // dialogue_placer_du_carrelage

namespace {

using ecran_reel::Pas;

std::string dossier;
std::int32_t n0 = 0;  // the page's element count before a dialog added its result

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }
std::int32_t elements() { return calque().count(); }

void regarder(const std::string& nom) {
  platform::Surface s;
  EXPECT_TRUE(test_support::screenshot(dossier, nom, s)) << nom;
}

// An emptied page.
void page_vide() {
  calque().vide_selection();
  calque().DeleteAll();
  Disque_window->Invalidate();
}

// A new path at (x, y) through the offsets, selected with what is selected.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> noeuds, bool ferme) {
  auto* p = new Tforme_dessin(x, y);
  for (TPoint q : noeuds) p->elements->add_ligne(q.x, q.y);
  if (ferme) p->Add_poly();
  p->epaisseur = p->epaisseur_went = 30;
  p->calcul();
  calque().metalist::insert(p);
  calque().Ajoute_index_dernier();
  Disque_window->Invalidate();
  return p;
}

TBitmap* image(int w, int h) {
  auto* b = new TBitmap;
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Canvas()->SetPixels(x, y, RGB(40 + 5 * x, 80, 200 - 8 * y));
  return b;
}

LPARAM point(int x, int y) { return LPARAM((std::uint32_t(y & 0xFFFF) << 16) | std::uint32_t(x & 0xFFFF)); }

void commande(std::int32_t id) { PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0); }
void cliquer(HWND d, int id) { SendMessageA(d, WM_COMMAND, WPARAM(id), LPARAM(GetDlgItem(d, id))); }
void ecrire(HWND d, int id, const char* texte) {
  SetWindowTextA(GetDlgItem(d, id), texte);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(GetDlgItem(d, id)));
}

// A flow-chart button library of two families, written beside the screenshots.
void ecrire_la_bibliotheque() {
  tcol_plan bibliotheque;
  bibliotheque.list_calque->Clear();
  for (const char* famille : {"Décisions", "Traitements"}) {
    auto* c = new TCalque(famille);
    auto* b = new Tforme_TBitMap(300, 300, 1500, 900, image(40, 20), 0, "", 12, "Arial", 0, "");
    b->Enregister_un_fichier_temporaire();
    c->metalist::insert(b);
    bibliotheque.list_calque->Add(c);
  }
  bibliotheque.index_actif = 0;
  fichier_des_boutons = dossier + "/boutonato.ato";
  TArguments_export_ato a;
  a.nom_de_fichier = fichier_des_boutons;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  EXPECT_TRUE(Enregistrer_dans_un_fichier(bibliotheque, fichier_des_boutons, a));
  ecriture_binaire = binaire;
}

// The steps of a modal aid dialog: the page laid, the command sent, the
// dialog looked at, `remplir` run on it and OK pressed, the result looked at
// once the page holds `ajoutes` more elements (at least).
void modal(std::vector<Pas>& p, const std::string& nom, std::int32_t id, std::function<void()> page,
           std::function<void(HWND)> remplir, std::int32_t ajoutes, std::function<bool()> apercu = nullptr) {
  p.push_back({nom + ": the page and the command",
               [page, id] {
                 page_vide();
                 page();
                 n0 = elements();
                 commande(id);
               },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  // The values typed; a dialog that previews them posts its rebuild, which
  // must have run before OK is pressed.
  p.push_back({nom + ": the values", [remplir] {
                 if (remplir) remplir(ecran_reel::dialogue_visible());
               }, apercu});
  p.push_back({nom + ": the dialog",
               [nom] {
                 HWND d = ecran_reel::dialogue_visible();
                 regarder(nom + "-dialogue");
                 ecran_reel::cliquer_au_centre(GetDlgItem(d, IDOK));
               },
               [ajoutes] { return ecran_reel::dialogue_visible() == nullptr && elements() >= n0 + ajoutes; }});
  p.push_back({nom + ": the result", [nom] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder(nom);
               }, nullptr});
}

std::vector<Pas> la_marche() {
  std::vector<Pas> p;
  // The rose: a press right of and above its centre moves the square once.
  static Tforme_dessin* carre = nullptr;
  p.push_back({"the rose opened",
               [] {
                 page_vide();
                 carre = chemin(4000, 4000, {{2000, 0}, {2000, 2000}, {0, 2000}}, true);
                 commande(9173);
               },
               [] { return rose_des_deplacements != nullptr && IsWindowVisible(rose_des_deplacements->hwindow); }});
  p.push_back({"a press in the rose",
               [] {
                 regarder("rose");
                 RECT cl{};
                 GetClientRect(rose_des_deplacements->hwindow, &cl);
                 const TPoint c = Centre_de_la_rose(cl.right, cl.bottom);
                 platform::desktop_click(rose_des_deplacements->hwindow, c.x + 40, c.y - 40);
               },
               [] { return carre->x > 4000 && carre->y < 4000; }});
  p.push_back({"the square moved",
               [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("rose-deplace");
                 commande(9173);
               },
               [] { return rose_des_deplacements == nullptr; }});

  // The logometer: 100 units at 0°, then 100 at 90°.
  p.push_back({"the logometer opened",
               [] {
                 page_vide();
                 SendMessageA(Disque_window->hwindow, WMP_SHOW_LOGO, 0, Point_du_logometre_en_lparam(TPoint{3000, 6000}));
               },
               [] { return logometre_ouvert != nullptr; }});
  p.push_back({"the logometer drew two legs",
               [] {
                 HWND d = logometre_ouvert->hwindow;
                 ecrire(d, 600, "100");
                 cliquer(d, 400);
                 cliquer(d, 700);
                 cliquer(d, 401);
                 cliquer(d, 700);
                 Disque_window->Invalidate();
               },
               [] { return elements() == 1; }});
  p.push_back({"the logometer looked at",
               [] {
                 UpdateWindow(Disque_window->hwindow);
                 regarder("logometre");
                 SendMessageA(logometre_ouvert->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
               },
               [] { return logometre_ouvert == nullptr; }});

  // The flow-chart buttons: a downward arrow selected, a button placed below.
  p.push_back({"the flow-chart dialog opened",
               [] {
                 page_vide();
                 chemin(5000, 2000, {{0, 1500}}, false);
                 commande(811);
               },
               [] { return dialogue_des_boutons != nullptr && IsWindowVisible(dialogue_des_boutons->hwindow); }});
  p.push_back({"a button chosen in the preview",
               [] {
                 regarder("organigramme-dialogue");
                 n0 = elements();
                 SendMessageA(GetDlgItem(dialogue_des_boutons->hwindow, 101), WM_LBUTTONDOWN, MK_LBUTTON,
                              point(900 / 30, 600 / 30));
               },
               [] { return elements() == n0 + 1; }});
  p.push_back({"the button placed",
               [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("organigramme");
                 commande(811);
               },
               [] { return dialogue_des_boutons == nullptr; }});

  modal(
      p, "division", 809,
      [] {
        auto* c = new Tforme_dessin(5000, 5000);
        c->elements->add_cercle(2000);
        c->calcul();
        calque().metalist::insert(c);
        calque().Ajoute_index_dernier();
      },
      [](HWND d) {
        ecrire(d, 102, "90");
        ecrire(d, 103, "180");
        ecrire(d, 104, "270");
        ecrire(d, 105, "360");
      },
      4);
  modal(p, "fleche", 813, [] { chemin(2000, 5000, {{6000, -1500}}, false); }, nullptr, 1);
  modal(p, "evasion", 9365, [] { chemin(3000, 3000, {{3000, 0}, {3000, 3000}, {0, 3000}}, true); },
        [](HWND d) { ecrire(d, 1000, "40"); }, 1);
  modal(
      p, "religarer", 9615,
      [] {
        chemin(1000, 3000, {{1000, -600}, {2000, 0}, {3000, -600}, {4000, 0}, {5000, -600}, {6000, 0}, {7000, -600}},
               false);
        chemin(1000, 7000,
               {{700, 500}, {1400, 0}, {2100, 500}, {2800, 0}, {3500, 500}, {4200, 0}, {4900, 500}, {5600, 0},
                {6300, 500}, {7000, 0}},
               false);
      },
      nullptr, 7);
  modal(
      p, "position", 9444,
      [] {
        calque().metalist::insert(new Tforme_TBitMap(1000, 1000, 3000, 2000, image(40, 20), 0, "", 12, "Arial", 0, ""));
        calque().Ajoute_index_dernier();
        rec_position_de_l_image.Checkbox_Effectuer_une_duplication = -1;
        rec_position_de_l_image.nbx = 3;
        rec_position_de_l_image.nby = 2;
        rec_position_de_l_image.decx = 4;
        rec_position_de_l_image.decy = 6;
        rec_position_de_l_image.Checkbox_Creer_des_guides_aux_interstice = -1;
        rec_position_de_l_image.Checkbox_Marque_de_decoupage = -1;
      },
      nullptr, 0);

  // The tiles: the dialog's "Appliquer" lays its grid.
  p.push_back({"the tiling dialog opened",
               [] {
                 page_vide();
                 commande(516);
               },
               [] { return dialogue_placer_du_carrelage != nullptr; }});
  p.push_back({"the tiles laid", [] { cliquer(dialogue_placer_du_carrelage->hwindow, 3); },
               [] { return elements() == 64; }});
  p.push_back({"the tiles looked at",
               [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("carrelage");
                 commande(516);
               },
               [] { return dialogue_placer_du_carrelage == nullptr; }});

  // Two zigzag resistors chained right of a lead.
  p.push_back({"the component dialog opened",
               [] {
                 page_vide();
                 chemin(2000, 5000, {{1000, 0}}, false);
                 commande(814);
               },
               [] { return dialogue_des_composants != nullptr; }});
  p.push_back({"two resistors",
               [] {
                 HWND d = dialogue_des_composants->hwindow;
                 SendMessageA(GetDlgItem(d, 200), LB_SETCURSEL, 18, 0);  // "Résistance zigzag"
                 SendMessageA(d, WM_COMMAND, MAKEWPARAM(200, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 200)));
                 cliquer(d, 104);
                 cliquer(d, 104);
               },
               [] { return elements() > 3; }});
  // The dialog is closed first: it floats over the place of the resistors.
  p.push_back({"the component dialog looked at and closed",
               [] {
                 regarder("composants-dialogue");
                 commande(814);
               },
               [] { return dialogue_des_composants == nullptr; }});
  p.push_back({"the resistors looked at", [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("composants");
                 // The resistors are sized from the lead's half length
                 // (500 twips), not from its pen: they reach far past it.
                 EXPECT_GT(calque().forme(elements() - 1)->rect.right - calque().forme(0)->rect.right, 1000);
               }, nullptr});

  // The designation table of two screws.
  p.push_back({"the designation dialog opened",
               [] {
                 page_vide();
                 const char* noms[] = {"Vis", "Ecrou"};
                 const char* diametres[] = {"6", "8"};
                 for (int i = 0; i < 2; ++i) {
                   Tforme_dessin* c = chemin(2000 + 3000 * i, 2000, {{2000, 0}, {2000, 2000}, {0, 2000}}, true);
                   std::snprintf(c->name, sizeof c->name, "%s", noms[i]);
                   c->ses_variables->insert(new Tvar_nom_qualite("diametre", diametres[i], 0, ""));
                   c->ses_variables->insert(new Tvar_nom_qualite("longueur", "40", 0, ""));
                 }
                 calque().vide_selection();
                 n0 = elements();
                 commande(869);
               },
               [] { return Dernier_dialogue_des_designations() != nullptr; }});
  // Each available variable moved by a double click (which posts
  // "Insérer"), one after the other as each lands in the chosen list.
  for (int k = 1; k <= 2; ++k)
    p.push_back({"variable " + std::to_string(k) + " chosen",
                 [] {
                   HWND d = Dernier_dialogue_des_designations()->hwindow;
                   SendMessageA(GetDlgItem(d, 100), LB_SETCURSEL, 0, 0);
                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(100, LBN_DBLCLK), LPARAM(GetDlgItem(d, 100)));
                 },
                 [k] {
                   HWND d = Dernier_dialogue_des_designations()->hwindow;
                   return SendDlgItemMessageA(d, 101, LB_GETCOUNT, 0, 0) == k;
                 }});
  p.push_back({"the table built",
               [] {
                 HWND d = Dernier_dialogue_des_designations()->hwindow;
                 CheckDlgButton(d, 500, BST_CHECKED);  // cells filled
                 cliquer(d, 500);
                 regarder("designations-dialogue");
                 ecran_reel::cliquer_au_centre(GetDlgItem(d, IDOK));
               },
               [] { return elements() > n0 + 4; }});
  p.push_back({"the table looked at", [] {
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 regarder("designations");
               }, nullptr});
  return p;
}

}  // namespace

CHILD_TEST(AidesConstructionEcran, Enfant) {
  const char* d = std::getenv("ZIZIRE_AIDES_DIR");
  ASSERT_NE(d, nullptr);
  dossier = d;
  ecran_reel::marche() = ecran_reel::Marche{};
  ecran_reel::lancer_le_programme("PiloteAidesConstruction", &ecran_reel::pilote_de_marche, ecran_reel::kTickDeLaMarche, [] {
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    ecrire_la_bibliotheque();
    ecran_reel::marche().pas = la_marche();
  });
  EXPECT_EQ(ecran_reel::marche().courant, ecran_reel::marche().pas.size());
}

TEST(AidesConstructionEcran, EachAidAndItsResultShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("AidesConstructionEcran.Enfant", "zizire-aides", "ZIZIRE_AIDES_DIR");
}
