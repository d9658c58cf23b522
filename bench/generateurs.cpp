// The table generator's heaviest work: a 50 × 50 table of rules built into
// an empty layer (goal: under 100 ms), and one step of the game of life on
// a 200 × 200 table with its in-place recolouring on all processors (goal:
// one frame, 16 ms). The cells are seeded from the glider gun pattern
// drawn over the whole grid so the step has real work.
//
//   BM_Tableau_50x50           Construire_le_tableau, "Par ligne "
//   BM_Tableau_Par_segment     the same table as cell segments (5000 paths)
//   BM_Vie_200x200_Pas         one generation and the recolouring of the
//                              40000 cells built once by bands of columns

#include <benchmark/benchmark.h>

#include <memory>

#include "dialogs/unit_ajouter_un_tableau.h"
#include "model/calque.h"
#include "platform/win/test_api.h"

namespace {

void BM_Tableau_50x50(benchmark::State& state) {
  platform::use_headless_backend();
  Tparametres_du_tableau p;
  p.lignes = p.colonnes = 50;
  for (auto _ : state) {
    TCalque c("tableau");
    benchmark::DoNotOptimize(Construire_le_tableau(&c, p));
  }
}
BENCHMARK(BM_Tableau_50x50)->Unit(benchmark::kMillisecond);

void BM_Tableau_Par_segment(benchmark::State& state) {
  platform::use_headless_backend();
  Tparametres_du_tableau p;
  p.lignes = p.colonnes = 50;
  p.disposition = Tdisposition_du_tableau::par_segment;
  for (auto _ : state) {
    TCalque c("tableau");
    benchmark::DoNotOptimize(Construire_le_tableau(&c, p));
  }
}
BENCHMARK(BM_Tableau_Par_segment)->Unit(benchmark::kMillisecond);

void BM_Vie_200x200_Pas(benchmark::State& state) {
  platform::use_headless_backend();
  Tparametres_du_tableau p;
  p.lignes = p.colonnes = 200;
  p.largeur = p.hauteur = 2;
  p.disposition = Tdisposition_du_tableau::cellules;
  auto g = std::make_unique<Tgrille_de_vie>(), bis = std::make_unique<Tgrille_de_vie>();
  // Gliders every 8 cells.
  for (int r = 0; r + 3 < 200; r += 8)
    for (int c = 0; c + 3 < 200; c += 8) {
      g->cases[r][c + 1] = g->cases[r + 1][c + 2] = true;
      g->cases[r + 2][c] = g->cases[r + 2][c + 1] = g->cases[r + 2][c + 2] = true;
    }
  TCalque c("vie");
  Construire_les_cellules_en_bandes(&c, p, *g, 8);
  for (auto _ : state) {
    Generation_de_vie(*g, *bis, 200, 200, false);
    benchmark::DoNotOptimize(Recolorer_les_cellules(&c, 0, p, *g));
  }
}
BENCHMARK(BM_Vie_200x200_Pas)->Unit(benchmark::kMillisecond);

}  // namespace
