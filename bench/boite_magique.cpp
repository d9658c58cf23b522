// Building the magic box's entries with 10,000 elements selected: the
// generated drawing of paths (bench/dessin_genere.h) topped by two straight
// segments, written by the native writer and read back through the text
// reader, the whole layer selected. With that many selected only the rule
// of the two top segments holds, so the box offers "Sélectionner les deux
// dernieres lignes" after walking every group's condition. The entries are
// kept by the drawing window's own dispatch test, as command 819 does. The
// goal is one frame (16 ms).
//
//   BM_Boite_magique  the entries of the box for that selection

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dessin_genere.h"
#include "io/imporato.h"  // Lire_ato_depuis_la_memoire
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/boite_magique.h"
#include "view/disque_window.h"  // Est_une_commande_geree

namespace {

constexpr std::int32_t kElements = 10000;

tcol_plan& dessin() {
  static std::unique_ptr<tcol_plan> lu = [] {
    std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(kElements - 2, 1);
    TCalque* c = d->calque(0);
    for (std::int32_t k = 0; k < 2; ++k) {
      c->Ds_Start_path(1000, 1000 + 500 * k);
      c->Ds_Add_ligne(3000, 200 * k);
      c->Ds_Add_ce_chemin();
      c->Ds_Oublier_le_chemin();
    }
    const std::string texte = bench_document::ecrit_en_memoire(*d, false);
    auto plan = std::make_unique<tcol_plan>();
    TPoint origine{0, 0};
    Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan->calque(0), plan.get(), nullptr, nullptr, nullptr,
                               nullptr, false, origine, nullptr);
    plan->calque(0)->tout_selectionner();
    return plan;
  }();
  return *lu;
}

void BM_Boite_magique(benchmark::State& state) {
  TCalque* c = dessin().calque(0);
  if (c->count_sel() != kElements) {
    state.SkipWithError("the drawing read back does not hold the elements written");
    return;
  }
  std::size_t n = 0;
  for (auto _ : state) {
    auto e = Entrees_de_la_boite_magique(c, &TDisque_window::Est_une_commande_geree, false);
    n = e.size();
    benchmark::DoNotOptimize(e);
  }
  // A box that offers nothing measured nothing.
  if (n == 0) state.SkipWithError("the box offered no entry");
  state.counters["elements"] = double(c->count_sel());
  state.counters["entrees"] = double(n);
}
BENCHMARK(BM_Boite_magique)->Unit(benchmark::kMillisecond);

}  // namespace
