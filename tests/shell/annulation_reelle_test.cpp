// Undo in a real window: in a drawing holding one element of every kind,
// an element is moved by a drag of the arrow tool, and the move undone
// with Ctrl Z, all through the SDL2 back end's event stream under
// Xvfb. The drawing window shows after the undo exactly what it showed
// before the move, pixel for pixel, and the drawing's text form is the same.
// Every element is read back from the undo step, so every kind must come
// back as it was drawn. (A move with Maj and an arrow records no undo step
// of its own, as designed, so it is not the move this walk undoes.)

#include <gtest/gtest.h>

#include <cstdlib>  // getenv, labs
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ecran_reel.h"
#include "io/elements_fixture.h"  // toutes_les_sortes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/view_mapping.h"  // my_dptolp
#include "platform/base/surface.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"
#include "view/outils.h"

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
  POINT prise{-1, -1};  // the client point the drag starts from
  RECT zone{0, 0, 0, 0};  // the drawing window on the screen, while it is there
};
Enfant g;

constexpr int kAttenteMaxi = 150;  // pilot ticks of 100 ms a step may wait

tcol_plan& plan() { return *Disque_window->wmsg.col_dessin; }
TCalque* calque() { return plan().calque_actif(); }
std::int32_t position() { return plan().annuler_liste->current_position; }
TOutils* outil() { return Disque_window->window_outils->actif; }

// The client point of the centre of the largest element's frame that lies
// well inside the drawing window: a press there takes that element (the
// topmost one holding the point) and drags it. (-1, -1) when none.
POINT point_de_prise() {
  RECT client{0, 0, 0, 0};
  GetClientRect(Disque_window->hwindow, &client);
  POINT meilleur{-1, -1};
  long aire = 0;
  for (std::int32_t i = 0; i < calque()->count(); ++i) {
    const TRect r = calque()->forme(i)->rect;
    TPoint coins[2] = {{r.left, r.top}, {r.right, r.bottom}};
    my_lptodp(Disque_window->hwindow, coins, 2);
    const long a = std::labs(long(coins[1].x - coins[0].x) * long(coins[1].y - coins[0].y));
    const POINT centre{(coins[0].x + coins[1].x) / 2, (coins[0].y + coins[1].y) / 2};
    if (a > aire && centre.x > 40 && centre.y > 40 && centre.x < client.right - 120 && centre.y < client.bottom - 100) {
      aire = a;
      meilleur = centre;
    }
  }
  return meilleur;
}

std::string ato() {
  TMemoryStream s;
  bool erreur = false;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  plan().Export_ato(&s, TArguments_export_ato{}, erreur);
  ecriture_binaire = binaire;
  // Without the lines that tell when and how fast it was written.
  const std::string tout(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  std::string texte;
  std::size_t debut = 0;
  while (debut < tout.size()) {
    std::size_t fin = tout.find('\n', debut);
    fin = fin == std::string::npos ? tout.size() : fin + 1;
    const std::string ligne = tout.substr(debut, fin - debut);
    if (ligne.rfind("*Date=", 0) != 0 && ligne.rfind("*Time=", 0) != 0 && ligne.rfind("*Temps d", 0) != 0)
      texte += ligne;
    debut = fin;
  }
  return texte;
}

RECT client_a_l_ecran() {
  RECT r{0, 0, 0, 0};
  if (Disque_window == nullptr) return r;
  GetClientRect(Disque_window->hwindow, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(Disque_window->hwindow, &a);
  ClientToScreen(Disque_window->hwindow, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// Pixels of the drawing window that differ between two screenshots.
int differences(const platform::Surface& a, const platform::Surface& b) {
  const RECT r = g.zone;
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
  g.zone = client_a_l_ecran();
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
  e.push_back({"the drawing shown",
               [] {
                 g.ato_avant = ato();
                 g.pas_avant = position();
               },
               [] { return pose("avant", g.avant); }});
  e.push_back({"an element dragged with the arrow tool",
               [] {
                 ASSERT_TRUE(outil()->Is_the_arrow());
                 g.prise = point_de_prise();
                 ASSERT_GE(g.prise.x, 0) << "no element in view";
                 platform::desktop_drag(Disque_window->hwindow, g.prise, POINT{g.prise.x + 70, g.prise.y + 45}, 6);
               },
               [] { return position() == g.pas_avant + 1 && calque()->count_sel() > 0; }});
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
  if (test_support::child_time_up()) {
    ADD_FAILURE() << "the child run's time was up at step \"" << e.nom << "\"";
    g.etape = g.etapes.size();
    return 0;
  }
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
    // The step the undo comes back to: nothing selected, as shown before
    // the drag picks an element.
    plan().Annul_String("toutes les sortes");
    Disque_window->ReSet_dirty();
    // At zoom 1 from the page's corner, where every element shows large.
    Disque_window->Zoom_par_pas(0);
  });
  ASSERT_EQ(g.etape, g.etapes.size()) << "the walk stopped early";
  EXPECT_GT(differences(g.avant, g.deplace), 1000) << "the move showed nothing";
  // The lines that follow an element with the fields its block leaves out
  // are weighed against the current tools, which picking an element
  // changes: the drawing's own lines must be the same.
  EXPECT_EQ(elements::sans_les_champs_du_style(g.ato_apres), elements::sans_les_champs_du_style(g.ato_avant));
  if (g.ato_apres != g.ato_avant) {  // kept beside the screenshots, for a diff
    std::ofstream(g.dossier + "/avant.ato", std::ios::binary) << g.ato_avant;
    std::ofstream(g.dossier + "/apres.ato", std::ios::binary) << g.ato_apres;
  }
  EXPECT_EQ(differences(g.avant, g.apres), 0);
}

TEST(AnnulationReelle, AMoveUndoneShowsTheDrawingAsBefore) {
  test_support::run_screen_child("AnnulationReelle.Enfant", "zizire-annulation", "ZIZIRE_ANNULATION_DIR");
}
