// The measuring panels with a layer of 10,000 path rectangles written and
// read back through the native text form: one paint of the perimeter
// panel and one of the designation panel (each within a frame, 16 ms, in a
// Release build: only the rows in sight cost), and the text report of the
// whole drawing (within 200 ms).

#include <benchmark/benchmark.h>

#include "fenetre_de_bench.h"

#include <memory>
#include <random>
#include <utility>

#include "framework/window_list.h"  // TListe_des_fenetres
#include "io/imporato.h"            // Lire_un_pas_d_annulation
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "panels/wpanel_denomination.h"
#include "panels/wpanel_perimetre.h"
#include "platform/system/clock.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"

namespace {

struct Mesures : bench_document::Fenetre_de_bench {
  twpanel_perimetre* perimetre = nullptr;
  twpanel_denomination* denomination = nullptr;
  Mesures() : Fenetre_de_bench(7, "mesures") {
    tcol_plan* d = fenetre->wmsg.col_dessin;
    d->Get_calque_actif()->addindex(5000);
    perimetre = new twpanel_perimetre(cadre, "panel_perimeter");
    denomination = new twpanel_denomination(cadre, "Dénomination");
    MoveWindow(perimetre->hwindow, 0, 0, 420, 900, TRUE);
    MoveWindow(denomination->hwindow, 430, 0, 300, 900, TRUE);
  }
};

Mesures& mesures() {
  static Mesures m;
  return m;
}

void peindre(TWinbase* w) {
  InvalidateRect(w->hwindow, nullptr, FALSE);
  UpdateWindow(w->hwindow);
}

void BM_PanneauDesPerimetres(benchmark::State& state) {
  Mesures& m = mesures();
  for (auto _ : state) peindre(m.perimetre);
}
BENCHMARK(BM_PanneauDesPerimetres)->Unit(benchmark::kMillisecond);

void BM_PanneauDesDenominations(benchmark::State& state) {
  Mesures& m = mesures();
  for (auto _ : state) peindre(m.denomination);
}
BENCHMARK(BM_PanneauDesDenominations)->Unit(benchmark::kMillisecond);

void BM_RapportDesMesures(benchmark::State& state) {
  mesures();
  for (auto _ : state) benchmark::DoNotOptimize(Rapport_des_mesures(GetTickCount()));
}
BENCHMARK(BM_RapportDesMesures)->Unit(benchmark::kMillisecond);

}  // namespace
