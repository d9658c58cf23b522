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

void BM_RemplirLaFenetreDesCalques(benchmark::State& state) {
  calques();
  for (auto _ : state) {
    if (PlanWindow != nullptr) PlanWindow->Fill_list_plan();
  }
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
