// The parametric figures in the real program under Xvfb (SDL2 back end):
// one of each rectangular and point-anchored kind on the page, the context
// menu of a selected water drop, each live editor open on its figure, the
// circle generators' results and the circle tool's option dialogs, each
// looked at on a screenshot (kept beside a failing run, or always with
// ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <algorithm>  // max, min
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ecran_reel.h"
#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tformedk.h"
#include "model/wformes2_bicubic.h"
#include "platform/base/surface.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"

namespace {

struct Etape {
  const char* nom;
  std::function<void()> preparer;
  std::int32_t commande;  // posted to the drawing window; -1: a right click in it; 0: none
  int fermer;             // the button that closes the dialog it opened (0: none)
};

struct Vu {
  std::string nom;
  bool capture = false;
  bool dialogue = false;
  bool menu = false;
  int colores = 0;  // pixels of the drawing window that are neither grey nor white
};

struct Enfant {
  std::string dossier;
  int ticks = 0;
  std::size_t etape = 0;
  int phase = 0;
  std::chrono::steady_clock::time_point depuis{};
  std::vector<Etape> etapes;
  std::vector<Vu> vus;
  bool menu_de_la_goutte = false;
  bool page_ecrite = false;
};
Enfant g;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque(0); }

void vider() {
  calque().vide_selection();
  calque().DeleteAll();
}

template <class F>
F* poser(F* f, bool choisir = false) {
  f->calcul();
  calque().metalist::insert(f);
  if (choisir) calque().Ajoute_un_index(calque().count() - 1);
  return f;
}

Tforme_dessin* chemin(std::initializer_list<TPoint> points) {
  auto it = points.begin();
  auto* d = new Tforme_dessin(it->x, it->y);
  const TPoint o = *it;
  for (++it; it != points.end(); ++it) d->elements->add_ligne(it->x - o.x, it->y - o.y);
  d->couleur_pinceau = RGB(0, 0, 200);
  return d;
}

// One of each kind, in a grid of cells 2800 twips wide and 3000 high.
void toutes_les_sortes() {
  vider();
  std::vector<TPoint> cases;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) cases.push_back({600 + c * 2800, 600 + r * 3000});
  std::size_t i = 0;
  auto suivante = [&] { return cases[i++]; };
  auto couleur = [](tformedk* f, COLORREF c) {
    f->brush1.lbColor = c;
    return f;
  };
  TPoint p = suivante();
  poser(couleur(new tformedk_rect_inimitable(p.x, p.y, 2000, 2000), RGB(30, 120, 200)));
  // The marker floods the hollow inside of the tube frame.
  poser(couleur(new tformedb_floodfill(p.x + 1000, p.y + 1000), RGB(250, 200, 0)));
  p = suivante();
  auto* marin = new Tformedk_cadre_marin(p.x + 300, p.y + 300, 1500, 1500);
  marin->division_hori = marin->division_verti = 5;
  poser(marin);
  const auto profil = [&](tformedk* f) { poser(couleur(f, RGB(200, 60, 40))); };
  p = suivante(), profil(new tformedk_bomber_vertical(p.x, p.y, 800, 2000));
  p = suivante(), profil(new tformedk_bomber_horizontal(p.x, p.y, 2000, 800));
  p = suivante(), profil(new tformedk_bras_vertical(p.x, p.y, 800, 2000));
  p = suivante(), profil(new tformedk_bras_horizontal(p.x, p.y, 2000, 800));
  p = suivante(), profil(new tformedk_piston_vertical(p.x, p.y, 800, 2000));
  p = suivante(), profil(new tformedk_piston_horizontal(p.x, p.y, 2000, 800));
  p = suivante(), profil(new tformedk_palier_vertical(p.x, p.y, 800, 2000));
  p = suivante(), profil(new tformedk_palier_horizontal(p.x, p.y, 2000, 800));
  p = suivante();
  poser(couleur(new tformedk_goute_deau_inscrit(p.x + 500, p.y, 1200, 2400, false, true), RGB(40, 90, 220)));
  p = suivante();
  poser(new tformedk_goute_deau_inscrit(p.x + 500, p.y, 1200, 2400, true, false));
  p = suivante();
  auto* arbre = new tformedb_arbo(p.x + 1200, p.y + 1800, 1000);
  arbre->couleur_pinceau = RGB(120, 70, 20);
  poser(couleur(arbre, RGB(40, 160, 40)));
  p = suivante();
  auto* trou = new tformedk_blackholl(p.x + 1200, p.y + 1200, 1100);
  trou->bool_d_une_couleur_particuliere = true;
  poser(couleur(trou, RGB(200, 0, 120)));
  p = suivante();
  auto* rayons = new tformedk_raycircle(p.x + 1200, p.y + 1200, 1100);
  rayons->val_nb_branche = 7;
  poser(couleur(rayons, RGB(250, 180, 0)));
}

int pixels_colores(const platform::Surface& shot, const RECT& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      const int hi = std::max({GetRValue(p), GetGValue(p), GetBValue(p)});
      const int lo = std::min({GetRValue(p), GetGValue(p), GetBValue(p)});
      if (hi - lo > 60) ++n;
    }
  return n;
}

// The visible dialog box of the program, nil when none.
HWND dialogue_ouvert() {
  HWND trouve = nullptr;
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        char c[64] = {0};
        GetClassNameA(w, c, sizeof c);
        if (std::string(c) == "#32770" && IsWindowVisible(w)) {
          *reinterpret_cast<HWND*>(p) = w;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&trouve));
  return trouve;
}

std::vector<Etape> les_etapes() {
  std::vector<Etape> e;
  e.push_back({"formes-parametriques", toutes_les_sortes, 0, 0});
  e.push_back({"menu-goutte",
               [] {
                 vider();
                 poser(new tformedk_goute_deau_inscrit(3000, 2000, 2400, 4000, true, true), true);
                 HMENU m = Disque_window->Construire_le_menu_contextuel();
                 g.menu_de_la_goutte = m != nullptr && GetMenuState(m, 9004, MF_BYCOMMAND) != UINT(-1) &&
                                       GetMenuState(m, 9005, MF_BYCOMMAND) != UINT(-1);
                 if (m != nullptr) DestroyMenu(m);
               },
               -1, 0});
  // The live editors, each on its figure.
  e.push_back({"editeur-phong",
               [] {
                 vider();
                 poser(new tformedk_demisphere(4000, 4000, 2500, 90, 90, 20, false, false, false, false, false, true, 0),
                       true)
                     ->brush1.lbColor = 0xFF0000;
               },
               832, IDOK});
  e.push_back({"editeur-lune",
               [] {
                 vider();
                 poser(new tformedk_evolution_lune(4000, 4000, 2500, 60, 0, 10), true)->brush1.lbColor = 0x099CFB;
               },
               833, IDOK});
  e.push_back({"editeur-rayons",
               [] {
                 vider();
                 poser(new tformedk_raycircle(4000, 4000, 2500), true)->brush1.lbColor = RGB(250, 180, 0);
               },
               880, IDOK});
  e.push_back({"editeur-cadre-marin",
               [] {
                 vider();
                 poser(new Tformedk_cadre_marin(2000, 2000, 5000, 4000), true);
               },
               871, IDOK});
  e.push_back({"editeur-arbre",
               [] {
                 vider();
                 poser(new tformedb_arbo(4000, 6000, 2500), true)->brush1.lbColor = RGB(40, 160, 40);
               },
               881, IDOK});
  // The circle generators: their dialog over the result it builds.
  e.push_back({"spirographe", vider, 9464, IDOK});
  e.push_back({"cycloide", vider, 9330, IDOK});
  e.push_back({"courbe-du-chien", vider, 9466, IDOK});
  e.push_back({"disposition-d-etoiles", vider, 9624, IDOK});
  e.push_back({"revolution",
               [] {
                 vider();
                 poser(chemin({{3000, 1500}, {3000, 6000}, {5000, 7500}, {5200, 9000}}), true);
               },
               727, IDOK});
  e.push_back({"eventail",
               [] {
                 vider();
                 poser(chemin({{2000, 6000}, {8000, 6000}}), true);
               },
               9490, IDOK});
  e.push_back({"croissance-des-bords",
               [] {
                 vider();
                 poser(chemin({{2000, 2000}, {8000, 2000}, {5000, 7000}, {2000, 2000}}), true);
               },
               9467, IDOK});
  e.push_back({"aiguilles-de-pin",
               [] {
                 vider();
                 poser(chemin({{3000, 3000}, {5000, 3000}, {5000, 5000}, {3000, 5000}, {3000, 3000}}), true);
               },
               499, 0});
  e.push_back({"boules-de-phong",
               [] {
                 vider();
                 poser(chemin({{3000, 3000}, {5000, 3000}, {5000, 5000}, {3000, 5000}, {3000, 3000}}), true);
               },
               406, 0});
  // The circle tool's option dialogs: its own, the disc tracing and the
  // four colours of a patch.
  e.push_back({"dialogue-cercle", vider, 703, IDCANCEL});
  e.push_back({"quatre-couleurs",
               [] {
                 vider();
                 poser(new tforme_bicubic(TCTF_plan), true);
               },
               728, 0});
  return e;
}

// What a step must show while its dialog or menu is open.
bool attend_un_menu(const Etape& e) { return e.commande == -1; }
bool attend_un_dialogue(const Etape& e) { return e.fermer != 0 || e.commande == 703 || e.commande == 728; }
bool attend_des_couleurs(const Etape& e) { return e.commande != 703; }

// Each step in two phases: the page prepared and the command sent; then,
// from the next tick on, the window looked at until it shows what the step
// expects (its menu, its dialog, coloured pixels on the page), bounded in
// time, then the dialog closed. The page the step left is screenshotted as
// the next step begins (the close has been handled by then: the tick comes
// after every other message).
LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  if (++g.ticks < 2) return 0;
  if (g.phase == 0) {
    if (g.etape > 0 && g.etape <= g.etapes.size()) {
      platform::Surface s;
      test_support::screenshot(g.dossier, std::string(g.etapes[g.etape - 1].nom) + "-resultat", s);
    }
    if (g.etape >= g.etapes.size()) {
      if (HWND d = dialogue_ouvert()) PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
      KillTimer(h, 1);
      Disque_window->ReSet_dirty();  // nothing to ask at the end
      PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
      return 0;
    }
    const Etape& e = g.etapes[g.etape];
    e.preparer();
    Disque_window->Invalidate();
    if (e.commande > 0) PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(e.commande), 0);
    if (e.commande == -1) platform::desktop_click(Disque_window->hwindow, 300, 300, platform::MouseButton::right);
    g.phase = 1;
    g.depuis = std::chrono::steady_clock::now();
    return 0;
  }
  const Etape& e = g.etapes[g.etape];
  const bool tard = std::chrono::steady_clock::now() - g.depuis > std::chrono::seconds(10) || test_support::child_time_up();
  Vu v;
  v.nom = e.nom;
  v.menu = platform::menu_popup_window(0) != nullptr;
  HWND d = dialogue_ouvert();
  v.dialogue = d != nullptr;
  if (!tard && ((attend_un_menu(e) && !v.menu) || (attend_un_dialogue(e) && !v.dialogue))) return 0;
  platform::Surface s;
  v.capture = test_support::screenshot(g.dossier, e.nom, s);
  if (v.capture) v.colores = pixels_colores(s, ecran_reel::ecran(Disque_window->hwindow));
  if (!tard && attend_des_couleurs(e) && v.colores <= 500) return 0;
  // The page of every kind is kept beside its screenshot in both forms, to
  // be opened in the program itself.
  if (std::string(e.nom) == "formes-parametriques") {
    const bool binaire = ecriture_binaire;
    for (const bool b : {false, true}) {
      ecriture_binaire = b;
      const std::string fichier = g.dossier + (b ? "/formes-parametriques-binaire.ato" : "/formes-parametriques.ato");
      g.page_ecrite = Enregistrer_dans_un_fichier(*Disque_window->wmsg.col_dessin, fichier,
                                                  Disque_window->Arguments_d_ecriture(fichier));
    }
    ecriture_binaire = binaire;
  }
  g.vus.push_back(v);
  if (v.menu) EndMenu();
  if (d != nullptr) {
    if (e.fermer != 0)
      PostMessageA(d, WM_COMMAND, WPARAM(e.fermer), 0);
    else
      PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  ++g.etape;
  g.phase = 0;
  return 0;
}

}  // namespace

CHILD_TEST(FormesParametriquesEcran, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_FORMES_PARAMETRIQUES_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  g.etapes = les_etapes();
  ecran_reel::lancer_le_programme("PiloteFormesParametriques", &pilote, ecran_reel::kTickDeLaMarche, [] {
    // A slow paint under the sanitizers must not switch to progressive display.
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
  });
  ASSERT_EQ(g.vus.size(), g.etapes.size());
  EXPECT_TRUE(g.menu_de_la_goutte) << "the water drop's switches are missing from its context menu";
  EXPECT_TRUE(g.page_ecrite) << "the page of every kind was not written";
  for (std::size_t i = 0; i < g.vus.size(); ++i) {
    const Vu& v = g.vus[i];
    SCOPED_TRACE(v.nom);
    EXPECT_TRUE(v.capture);
    const Etape& e = g.etapes[i];
    if (e.commande == -1) {
      EXPECT_TRUE(v.menu) << "no context menu";
    }
    if (e.fermer != 0 || e.commande == 703 || e.commande == 728) {
      EXPECT_TRUE(v.dialogue) << "no dialog";
    }
    if (e.commande != 703) {
      EXPECT_GT(v.colores, 500) << "nothing coloured drawn";
    }
  }
}

TEST(FormesParametriquesEcran, EachKindTheDropMenuTheEditorsAndTheGeneratorsShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("FormesParametriquesEcran.Enfant", "zizire-formes-parametriques",
                                 "ZIZIRE_FORMES_PARAMETRIQUES_DIR");
}
