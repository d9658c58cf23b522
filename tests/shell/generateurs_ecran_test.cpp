// The figure generators in the real program under Xvfb (SDL2 back end):
// each opened as its menu entry sends it, on the page it works from, its
// dialog over its first preview screenshotted and closed with the button
// that keeps the figure, the question that may follow answered, and the
// page with the figure screenshotted (screenshots kept beside a failing
// run, or always with ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ecran_reel.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/base/surface.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"
#include "view/figures_inserees.h"  // the generators' command ids

namespace {

struct Etape {
  const char* nom;
  std::function<void()> preparer;
  std::int32_t commande;
  int fermer;       // the button that keeps the figure (0: the window's close box)
  int reponse = 0;  // the answer to a question that follows the dialog (0: none)
  std::function<void(HWND)> regler = nullptr;  // acts in the dialog before its screenshot
};

struct Vu {
  std::string nom;
  bool capture = false;
  bool dialogue = false;
  std::int32_t ajoutes = 0;  // elements in the layer beyond those prepared
};

struct Enfant {
  std::string dossier;
  int ticks = 0;
  std::size_t etape = 0;
  int phase = 0;
  std::chrono::steady_clock::time_point depuis{};  // when the step's command was sent
  int questions = 0;
  std::int32_t prepares = 0;
  std::vector<Etape> etapes;
  std::vector<Vu> vus;
  int restes = 0;                    // end ticks spent closing what was left open
  std::vector<std::string> laisses;  // the titles of the boxes left open at the end
};
Enfant g;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

void vider() {
  calque().vide_selection();
  calque().DeleteAll();
}

// A selected path through the points (twips, absolute).
void chemin(std::initializer_list<TPoint> points, bool fermer = false) {
  auto it = points.begin();
  auto* d = new Tforme_dessin(it->x, it->y);
  const TPoint o = *it;
  for (++it; it != points.end(); ++it) d->elements->add_ligne(it->x - o.x, it->y - o.y);
  if (fermer) d->Add_poly();
  d->couleur_pinceau = RGB(0, 0, 200);
  d->calcul();
  calque().metalist::insert(d);
  calque().Ajoute_un_index(calque().count() - 1);
}

void rectangle() {
  vider();
  chemin({{2000, 2000}, {7000, 2000}, {7000, 5000}, {2000, 5000}, {2000, 2000}}, true);
}
void segment() {
  vider();
  chemin({{2000, 4000}, {7000, 4000}});
}
void deux_segments() {
  vider();
  chemin({{4000, 5000}, {7000, 5000}});
  chemin({{4000, 5000}, {4000, 2000}});
}

// Typed text in a dialog's edit, with its change notice.
void taper(HWND d, int id, const char* texte) {
  SetWindowTextA(GetDlgItem(d, id), texte);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(GetDlgItem(d, id)));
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
  return {
      {"tableau", vider, 9484, IDOK},
      {"calendrier", vider, 9639, 0},
      {"reglette", vider, 9685, 0, 0, [](HWND d) { taper(d, 1007, "500"); }},  // drawn on a change only
      {"regle", vider, 9693, 0},
      {"escalier", deux_segments, 616, IDOK, IDNO},  // the steps left ungrouped
      {"spirale", vider, 617, IDOK},
      {"parallelogramme", segment, kCmdParametrerLeParallelogramme, IDOK},
      {"cylindre", segment, 853, IDOK},
      {"arc-en-ciel", vider, 861, IDOK},
      {"distribution", segment, 876, IDOK},
      {"damier", rectangle, 9182, IDOK},
      {"figures", vider, kCmdInsererUneFigure, 1004},
      {"repetition", segment, 9475, IDOK, IDNO},  // the original path kept
      {"partition", vider, kCmdPartitionMusicale, IDOK},
      {"cd", vider, 9468, IDOK},
      {"bandeau", vider, 9542, IDOK},
      {"angles-droits", rectangle, 9684, IDOK},
  };
}

// Each step in three phases: the page prepared and the command sent; once
// its dialog shows (waited for, bounded in time), the screenshot of the
// dialog over its preview (after `regler` has acted in it), and the dialog
// closed; then the question its OK asked, if any, screenshotted and
// answered, and once nothing is left open the page with the figure kept.
LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  if (++g.ticks < 2) return 0;
  if (g.etape >= g.etapes.size()) {
    // A box a generator left open is shown and closed before the end.
    if (HWND d = dialogue_ouvert(); d != nullptr && g.restes < 3) {
      char titre[128] = {0};
      GetWindowTextA(d, titre, sizeof titre);
      g.laisses.push_back(titre);
      platform::Surface s;
      test_support::screenshot(g.dossier, "reste-" + std::to_string(g.restes), s);
      ++g.restes;
      PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    }
    KillTimer(h, 1);
    Disque_window->ReSet_dirty();  // nothing to ask at the end
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    return 0;
  }
  const Etape& e = g.etapes[g.etape];
  platform::Surface s;
  switch (g.phase) {
    case 0:
      e.preparer();
      g.prepares = calque().count();
      Disque_window->Invalidate();
      PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(e.commande), 0);
      g.phase = 1;
      g.depuis = std::chrono::steady_clock::now();
      return 0;
    case 1: {
      Vu v;
      v.nom = e.nom;
      HWND d = dialogue_ouvert();
      v.dialogue = d != nullptr;
      // The dialog is waited for, bounded in time.
      if (d == nullptr && std::chrono::steady_clock::now() - g.depuis < std::chrono::seconds(10) &&
          !test_support::child_time_up())
        return 0;
      if (d != nullptr && e.regler) {
        e.regler(d);
        UpdateWindow(Disque_window->hwindow);
      }
      v.capture = test_support::screenshot(g.dossier, e.nom, s);
      g.vus.push_back(v);
      if (d != nullptr) {
        if (e.fermer != 0)
          PostMessageA(d, WM_COMMAND, WPARAM(e.fermer), 0);
        else
          PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      g.phase = 2;
      g.questions = 0;
      return 0;
    }
    default:
      if (HWND q = dialogue_ouvert(); q != nullptr && g.questions < 2) {
        test_support::screenshot(g.dossier, std::string(e.nom) + "-question", s);
        PostMessageA(q, WM_COMMAND, WPARAM(e.reponse != 0 ? e.reponse : IDCANCEL), 0);
        ++g.questions;
        return 0;
      }
      g.vus.back().ajoutes = calque().count() - g.prepares;
      test_support::screenshot(g.dossier, std::string(e.nom) + "-resultat", s);
      ++g.etape;
      g.phase = 0;
      return 0;
  }
}

}  // namespace

CHILD_TEST(GenerateursEcran, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_GENERATEURS_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  g.etapes = les_etapes();
  ecran_reel::lancer_le_programme("PiloteGenerateurs", &pilote, ecran_reel::kTickDeLaMarche, [] {
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    Rec_Taille_doc_partage.taille_ecran = T2DPOINT{11906, 16838};
  });
  ASSERT_EQ(g.vus.size(), g.etapes.size());
  for (const std::string& t : g.laisses) ADD_FAILURE() << "left open at the end: " << t;
  for (const Vu& v : g.vus) {
    SCOPED_TRACE(v.nom);
    EXPECT_TRUE(v.capture);
    EXPECT_TRUE(v.dialogue) << "no dialog";
  }
}

TEST(GenerateursEcran, EachGeneratorsDialogShowsOverItsPreviewUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("GenerateursEcran.Enfant", "zizire-generateurs", "ZIZIRE_GENERATEURS_DIR");
}
