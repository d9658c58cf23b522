// The selection information dialog on a layer of 10,000 path rectangles
// written and read back through the native text form: one refresh after a
// change of the selection (frame, report and colour rows), which should
// stay within a frame (16 ms) in a Release build.

#include <benchmark/benchmark.h>

#include "fenetre_de_bench.h"

#include "dialogs/dial_info.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/win.h"

namespace {

struct Information : bench_document::Fenetre_de_bench {
  Tdial_edit_forme* dialogue = nullptr;
  Information() : Fenetre_de_bench(17, "information") {
    dialogue = new Tdial_edit_forme(fenetre);  // kept for the run
    dialogue->Execdialog(fenetre->hwindow, true);
  }
};

Information& information() {
  static Information i;
  return i;
}

void BM_InformationApresUnChangementDeSelection(benchmark::State& state) {
  Information& a = information();
  TCalque* c = a.fenetre->wmsg.col_dessin->Get_calque_actif();
  std::int32_t i = 0;
  for (auto _ : state) {
    c->vide_selection();
    c->addindex(i);
    i = (i + 997) % 10000;
    a.dialogue->Selection_changer();
  }
}
BENCHMARK(BM_InformationApresUnChangementDeSelection)->Unit(benchmark::kMillisecond);

}  // namespace
