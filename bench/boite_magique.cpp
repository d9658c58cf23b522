// Building the magic box's entries with 10,000 elements selected: the
// generated drawing of paths (bench/dessin_genere.h) written by the native
// writer and read back through the text reader, the whole layer selected.
// The goal is one frame (16 ms).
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

namespace {

constexpr std::int32_t kElements = 10000;

tcol_plan& dessin() {
  static std::unique_ptr<tcol_plan> lu = [] {
    std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(kElements, 1);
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

bool toutes(std::int32_t) { return true; }

void BM_Boite_magique(benchmark::State& state) {
  TCalque* c = dessin().calque(0);
  std::size_t n = 0;
  for (auto _ : state) {
    auto e = Entrees_de_la_boite_magique(c, toutes, false);
    n = e.size();
    benchmark::DoNotOptimize(e);
  }
  state.counters["elements"] = double(c->count_sel());
  state.counters["entrees"] = double(n);
}
BENCHMARK(BM_Boite_magique)->Unit(benchmark::kMillisecond);

}  // namespace
