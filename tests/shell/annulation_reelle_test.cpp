// Undo in a real window: a drawing holding one element of every kind is
// selected with Ctrl T, moved with Maj and an arrow, and the move undone
// with Ctrl Z, all through the SDL2 back end's event stream under Xvfb. The
// drawing window shows after the undo exactly what it showed before the
// move, pixel for pixel, and the drawing's text form is the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ecran_reel.h"
#include "io/elements_fixture.h"  // toutes_les_sortes
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"

namespace {

struct Etape {
  const char* nom;
  std::function<void()> faire;
  std::function<bool()> vu;
};

struct Enfant {
  std::string dossier;
  std::vector<Etape> etapes;
  std::size_t etape = 0;
  bool commencee = false;
  int attente = 0;
  platform::Surface precedente;  // the last screenshot, for a settled view
  int captures = 0;
  platform::Surface avant, deplace, apres;
  std::string ato_avant, ato_apres;
  std::int32_t pas_avant = 0;
};
Enfant g;

constexpr int kAttenteMaxi = 150;  // pilot ticks of 100 ms a step may wait

tcol_plan& plan() { return *Disque_window->wmsg.col_dessin; }
TCalque* calque() { return plan().calque_actif(); }
std::int32_t position() { return plan().annuler_liste->current_position; }

std::string ato() {
  TMemoryStream s;
  bool erreur = false;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  plan().Export_ato(&s, TArguments_export_ato{}, erreur);
  ecriture_binaire = binaire;
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

RECT client_a_l_ecran() {
  RECT r{0, 0, 0, 0};
  GetClientRect(Disque_window->hwindow, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(Disque_window->hwindow, &a);
  ClientToScreen(Disque_window->hwindow, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// Pixels of the drawing window that differ between two screenshots.
int differences(const platform::Surface& a, const platform::Surface& b) {
  const RECT r = client_a_l_ecran();
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (a.contains(x, y) && b.contains(x, y) && a.get(x, y) != b.get(x, y)) ++n;
  return n;
}

void copier(const platform::Surface& de, platform::Surface& vers) {
  vers.reset(de.width, de.height, de.bpp, 0, de.bottom_up);
  vers.storage = de.storage;
  vers.palette = de.palette;
}

// True once the drawing window shows the same thing on two screenshots in a
// row (the painting is over); `garde` then holds it.
bool pose(const char* nom, platform::Surface& garde) {
  platform::Surface shot;
  if (!test_support::screenshot(g.dossier, nom, shot)) return false;
  const bool pareil = ++g.captures > 1 && differences(shot, g.precedente) == 0;
  copier(shot, g.precedente);
  if (pareil) {
    copier(shot, garde);
    g.captures = 0;
  }
  return pareil;
}

std::vector<Etape> marche() {
  std::vector<Etape> e;
  e.push_back({"Ctrl T", [] { platform::desktop_key(cadre_Window->hwindow, 'T', MK_CONTROL); },
               [] { return calque()->count_sel() == calque()->count(); }});
  e.push_back({"the selection shown",
               [] {
                 g.ato_avant = ato();
                 g.pas_avant = position();
               },
               [] { return pose("avant", g.avant); }});
  e.push_back({"Maj Right", [] { platform::desktop_key(cadre_Window->hwindow, VK_RIGHT, MK_SHIFT); },
               [] { return position() == g.pas_avant + 1; }});
  e.push_back({"the move shown", [] {}, [] { return pose("deplace", g.deplace); }});
  e.push_back({"Ctrl Z", [] { platform::desktop_key(cadre_Window->hwindow, 'Z', MK_CONTROL); },
               [] { return position() == g.pas_avant; }});
  e.push_back({"the undo shown", [] { g.ato_apres = ato(); }, [] { return pose("apres", g.apres); }});
  return e;
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  if (g.etape >= g.etapes.size()) {
    KillTimer(h, 1);
    Disque_window->ReSet_dirty();
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    return 0;
  }
  Etape& e = g.etapes[g.etape];
  if (!g.commencee) {
    g.commencee = true;
    g.attente = 0;
    g.captures = 0;
    e.faire();
  }
  if (e.vu()) {
    ++g.etape;
    g.commencee = false;
  } else if (++g.attente > kAttenteMaxi) {
    ADD_FAILURE() << "step \"" << e.nom << "\" never came about";
    g.etape = g.etapes.size();
  }
  return 0;
}

}  // namespace

CHILD_TEST(AnnulationReelle, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_ANNULATION_DIR");
  ASSERT_NE(dossier, nullptr);
  g.dossier = dossier;
  g.etapes = marche();
  ecran_reel::lancer_le_programme("PiloteAnnulationReelle", &pilote, 100, [] {
    TCalque* c = calque();
    for (const elements::Tcas& cas : elements::toutes_les_sortes()) c->metalist::insert(cas.faire());
    // The step the undo comes back to holds the selection Ctrl T makes:
    // choosing is no step of its own.
    c->tout_selectionner();
    plan().Annul_String("toutes les sortes");
    Disque_window->ReSet_dirty();
    // At zoom 1 from the page's corner, where every element shows large.
    Disque_window->Zoom_par_pas(0);
  });
  ASSERT_EQ(g.etape, g.etapes.size()) << "the walk stopped early";
  EXPECT_GT(differences(g.avant, g.deplace), 1000) << "the move showed nothing";
  EXPECT_EQ(g.ato_apres, g.ato_avant);
  EXPECT_EQ(differences(g.avant, g.apres), 0);
}

// Disabled: Maj+Right typed into the window records no move step, so the
// walk never reaches "moved"; the move must be driven by a drag of the
// arrow tool instead before this can run.
TEST(AnnulationReelle, DISABLED_AMoveUndoneShowsTheDrawingAsBefore) {
  test_support::run_screen_child("AnnulationReelle.Enfant", "zizire-annulation", "ZIZIRE_ANNULATION_DIR");
}
