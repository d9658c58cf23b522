// The lower tool bar while the mouse moves a selection over a 10,000-element
// drawing: on each move the coordinates panel paints the moving frame at
// once and the bar repaints with its children (the panel's coordinates of
// the selection, the typography button's label, the zoom slider). The
// time per move is the benchmark's time; the goal is under 2 ms, so that
// a drawing frame of 16 ms keeps its room for the drawing.

#include <benchmark/benchmark.h>

#include <memory>

#include "dessin_genere.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell/positionnement.h"
#include "shell/winicon.h"
#include "view/disque_window.h"

namespace {

struct Cadre {
  std::unique_ptr<TApp_zizire> app;
  Cadre() {
    platform::use_headless_backend();
    app = std::make_unique<TApp_zizire>();
    Ouvrir_la_fenetre_principale(1600, 900);
    // A drawing of 10,000 paths in one layer, every tenth selected.
    Disque_window->wmsg.col_dessin = bench_document::dessin_de_chemins(10000, 1).release();
    platform::run_until_idle();
  }
};

Cadre& cadre() {
  static Cadre c;
  return c;
}

void BM_Deplacement_et_barre_basse(benchmark::State& state) {
  Cadre& c = cadre();
  (void)c;
  if (Positionnement_panel == nullptr || Winicon_basse == nullptr) {
    state.SkipWithError("no lower bar");
    return;
  }
  std::int32_t pas = 0;
  for (auto _ : state) {
    ++pas;
    const TRect r{pas * 15, pas * 7, pas * 15 + 4000, pas * 7 + 3000};
    Positionnement_panel->Afficher_le_rectangle_en_mouvement(r);
    RedrawWindow(Winicon_basse->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  if (TCalque* calque = MainWindow_calque_actif()) state.counters["selection"] = calque->count_sel();
}
BENCHMARK(BM_Deplacement_et_barre_basse)->Unit(benchmark::kMillisecond);

}  // namespace
