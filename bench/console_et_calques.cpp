// The layer window's list and the property console's tree for a drawing of
// 10,000 path rectangles (written and read back through the native text
// form) spread over 100 layers: one refill of each, which should stay under
// 100 ms in a Release build. The console adds a layer's elements when its
// heading is first opened, so a refill holds the headings and the first
// layer's elements (the tree opens on it).

#include <benchmark/benchmark.h>

#include "fenetre_de_bench.h"

#include "dialogs/console.h"
#include "dialogs/installer_les_dialogues.h"
#include "dialogs/plan_window.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/controls.h"  // LB_GETCOUNT
#include "platform/win/dialogs.h"   // SendDlgItemMessageA
#include "view/fenetre_des_calques.h"

namespace {

struct Calques : bench_document::Fenetre_de_bench {
  Calques() : Fenetre_de_bench(23, "calques") {
    installer_les_dialogues();
    tcol_plan* d = fenetre->wmsg.col_dessin;
    TCalque* tout = d->calque_actif();
    // 99 more layers, each taking 100 of the rectangles.
    for (int k = 1; k < 100; ++k) {
      auto* c = new TCalque("Calque " + std::to_string(k + 1));
      for (int i = 0; i < 100; ++i) {
        // Taken out without being freed: the layer's list owns its elements.
        TForme* f = tout->forme(tout->count() - 1);
        tout->list->Extract(f);
        c->metalist::insert(f);
      }
      d->list_calque->Add(c);
    }
    tout->vide_selection();
    tout->Ajoute_un_index(0);
    fenetre_des_calques.basculer(fenetre);
    RegWritePrivateProfileInt("Zizire 15", "Afficher tous les éléments", 0);
    Afficher_ou_cacher_la_console(*fenetre);
  }
};

Calques& calques() {
  static Calques c;
  return c;
}

// The rows of the layer window's list (control 500), or -1 without the window.
LRESULT lignes_de_la_fenetre_des_calques() {
  return PlanWindow != nullptr && PlanWindow->hwindow != nullptr
             ? SendDlgItemMessageA(PlanWindow->hwindow, 500, LB_GETCOUNT, 0, 0)
             : -1;
}

void BM_RemplirLaFenetreDesCalques(benchmark::State& state) {
  Calques& c = calques();
  if (PlanWindow == nullptr) {
    state.SkipWithError("the layer window did not open");
    return;
  }
  const auto attendues = LRESULT(c.fenetre->wmsg.col_dessin->list_calque->Count());
  for (auto _ : state) {
    // Emptied first, so a fill that adds nothing cannot pass for one.
    state.PauseTiming();
    SendDlgItemMessageA(PlanWindow->hwindow, 500, LB_RESETCONTENT, 0, 0);
    state.ResumeTiming();
    PlanWindow->Fill_list_plan();
    if (lignes_de_la_fenetre_des_calques() != attendues) {
      state.SkipWithError("the layer window does not list every layer");
      return;
    }
  }
  state.counters["lignes"] = double(lignes_de_la_fenetre_des_calques());
}
BENCHMARK(BM_RemplirLaFenetreDesCalques)->Unit(benchmark::kMillisecond);

void BM_RemplirLArbreDeLaConsole(benchmark::State& state) {
  Calques& c = calques();
  for (auto _ : state) Form_console->Tree_enum(c.fenetre->hwindow, c.fenetre->wmsg.col_dessin);
  state.counters["noeuds"] = double(Form_console->arbre.racine.enfants.size());
  std::size_t entrees = 0;
  auto compter = [&entrees](auto&& soi, const Tarbre_memoire::Entree& e) -> void {
    entrees += e.enfants.size();
    for (const auto& f : e.enfants) soi(soi, *f);
  };
  compter(compter, Form_console->arbre.racine);
  state.counters["entrees"] = double(entrees);
}
BENCHMARK(BM_RemplirLArbreDeLaConsole)->Unit(benchmark::kMillisecond);

}  // namespace
