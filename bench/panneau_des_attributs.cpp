// The attribute panel on a layer of 10,000 path rectangles written and read
// back through the native text form: one reload after a change of the
// selection (the panel takes the element selected last and lays its rows
// out again), which should stay within a frame (16 ms) in a Release build,
// and one paint of the dimension-style panel mirroring the first selected
// path.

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
#include "panels/wpanel_cotation.h"
#include "panels/wpanelattr.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/panneaux_state.h"

namespace {

struct Attributs : bench_document::Fenetre_de_bench {
  twpanelattr* panneau = nullptr;
  twpanel_cotation* cotation = nullptr;
  Attributs() : Fenetre_de_bench(11, "attributs") {
    panneau = new twpanelattr(cadre, "Panelattribute");  // freed with its window
    cotation = new twpanel_cotation(cadre);
    MoveWindow(panneau->hwindow, 0, 0, 195, 900, TRUE);
    MoveWindow(cotation->hwindow, 200, 0, 220, 900, TRUE);
    ShowWindow(panneau->hwindow, SW_SHOW);
    ShowWindow(cotation->hwindow, SW_SHOW);
  }
};

Attributs& attributs() {
  static Attributs a;
  return a;
}

void BM_RechargementDuPanneauDesAttributs(benchmark::State& state) {
  Attributs& a = attributs();
  TCalque* c = a.fenetre->wmsg.col_dessin->Get_calque_actif();
  std::int32_t i = 0;
  for (auto _ : state) {
    c->vide_selection();
    c->addindex(i);
    i = (i + 997) % 10000;
    Recharger_le_panneau_des_attributs();
  }
}
BENCHMARK(BM_RechargementDuPanneauDesAttributs)->Unit(benchmark::kMillisecond);

void BM_PanneauDesCotations(benchmark::State& state) {
  Attributs& a = attributs();
  TCalque* c = a.fenetre->wmsg.col_dessin->Get_calque_actif();
  c->vide_selection();
  c->addindex(5000);
  for (auto _ : state) {
    a.cotation->Regler_lascensseur();
    InvalidateRect(a.cotation->hwindow, nullptr, FALSE);
    UpdateWindow(a.cotation->hwindow);
  }
}
BENCHMARK(BM_PanneauDesCotations)->Unit(benchmark::kMillisecond);

}  // namespace
