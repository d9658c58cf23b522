// The docked panels with a large drawing: one paint of the element list of
// a layer of 10,000 path rectangles, one paint of the layer panel of 100
// layers, and the panels' part of a selection change. Each should stay
// within a frame (16 ms) in a Release build.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "framework/window_list.h"         // TListe_des_fenetres
#include "framework/wmain_services.h"      // wmain_services.calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // services_fenetre_de_dessin
#include "model/tforme_dessin.h"
#include "panels/panneaux_du_cadre.h"      // Rafraichir_les_panneaux_de_la_selection
#include "panels/wpanel.h"
#include "panels/wpanel_layer.h"
#include "platform/vcl/contnrs.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"

namespace {

// At namespace scope so that the two service lambdas set in Panneaux can read it without a
// capture; null until the first call of panneaux().
tcol_plan* le_dessin = nullptr;

struct Panneaux {
  std::unique_ptr<TListe_des_fenetres> liste;
  tcol_plan dessin;
  Twindow* cadre = nullptr;
  twpanel* elements = nullptr;
  twpanel_layer* calques = nullptr;
  Panneaux() {
    platform::use_headless_backend();
    liste = std::make_unique<TListe_des_fenetres>();
    // Drops any layer the drawing starts with, so that calque(0) below is "Calque 1" and the list
    // holds exactly 100.
    dessin.list_calque->Clear();
    for (int i = 0; i < 100; ++i) dessin.list_calque->Add(new TCalque("Calque " + std::to_string(i + 1)));
    // A fixed seed gives the same rectangles on each run of one build, so timings can be compared.
    std::mt19937 alea(7);
    std::uniform_int_distribution<std::int32_t> position(0, 20000), taille(200, 3000);
    // All 10,000 shapes go into this first layer; the other 99 get none and only add to the layer
    // list.
    TCalque* c = dessin.calque(0);
    for (int i = 0; i < 10000; ++i)
      c->metalist::insert(Tforme_dessin::create_rectangle(position(alea), position(alea), taille(alea), taille(alea)));
    c->addindex(5000);
    dessin.index_actif = 0;
    le_dessin = &dessin;
    services_fenetre_de_dessin.dessin = [] { return le_dessin; };
    wmain_services.calque_actif = [] { return le_dessin->calque_actif(); };
    cadre = new Twindow(nullptr, "cadre", 0, 0, 600, 1000, false, false, nullptr, -1);
    ShowWindow(cadre->hwindow, SW_SHOW);
    elements = new twpanel(cadre, "panel");
    wpanel_elements = elements;
    calques = new twpanel_layer(cadre, "panel_layer");
    // Side by side without overlap: x 0 to 220, then 230 to 450.
    MoveWindow(elements->hwindow, 0, 0, 220, 900, TRUE);
    MoveWindow(calques->hwindow, 230, 0, 220, 900, TRUE);
  }
};

// Built on the first call and shared by the three benchmarks, which call it ahead of their loops
// to keep the setup out of the timings.
Panneaux& panneaux() {
  static Panneaux p;
  return p;
}

// The null rectangle marks the whole client area; UpdateWindow then paints before returning, since
// no message loop runs here to deliver a pending WM_PAINT.
void peindre(TWinbase* w) {
  InvalidateRect(w->hwindow, nullptr, FALSE);
  UpdateWindow(w->hwindow);
}

void BM_ListeDesElements(benchmark::State& state) {
  Panneaux& p = panneaux();
  for (auto _ : state) peindre(p.elements);
}
BENCHMARK(BM_ListeDesElements)->Unit(benchmark::kMillisecond);

void BM_PanneauDesCalques(benchmark::State& state) {
  Panneaux& p = panneaux();
  for (auto _ : state) peindre(p.calques);
}
BENCHMARK(BM_PanneauDesCalques)->Unit(benchmark::kMillisecond);

void BM_RafraichirLaSelection(benchmark::State& state) {
  // Called only for its setup: the refresh below takes no argument and works on global state.
  panneaux();
  for (auto _ : state) Rafraichir_les_panneaux_de_la_selection();
}
BENCHMARK(BM_RafraichirLaSelection)->Unit(benchmark::kMillisecond);

}  // namespace
