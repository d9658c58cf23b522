// Flattening 10,000 mixed paths into the shared point buffer, as a path
// shape does at every recompute: reset, every node's echelle, end of the
// curve runs. "per_path" is the time one path takes.
//
// The paths are drawn at random (fixed seed) from the node kinds a drawing
// holds most: lines, closed polygons, circles about a centre, Bezier runs,
// cubic and quadratic B-spline runs, quarters, half circles, arc pairs and
// elliptic arcs, each path 4 to 24 nodes, up to 20,000 twips across.
//
//   BM_Aplatir            the default quality (fine) and no line cutting
//   BM_Aplatir_decoupage  the same with straight nodes cut in 60-unit steps

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "model/aplatissement.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"

namespace {

constexpr int kChemins = 10000;

std::vector<std::unique_ptr<elementlist>> chemins() {
  std::mt19937 gen(16);
  std::uniform_int_distribution<int> coord(-10000, 10000), sorte(0, 9), longueur(1, 6);
  std::vector<std::unique_ptr<elementlist>> v;
  v.reserve(kChemins);
  for (int i = 0; i < kChemins; ++i) {
    auto l = std::make_unique<elementlist>();
    l->add_point_zero();
    const int morceaux = longueur(gen);
    for (int m = 0; m < morceaux; ++m) {
      const int x = coord(gen), y = coord(gen);
      switch (sorte(gen)) {
        case 0: l->add_ligne(x, y); l->add_ligne(y, x); break;
        case 1: l->add_ligne(x, y); l->add_ligne(x, -y); l->add_poly(); l->add_point(0, 0); break;
        case 2: l->add_point(x, y); l->add_circum(x + 500, y); break;
        case 3: l->add_Bezier(x, y); l->add_Bezier(y, x); l->add_Bezier(-x, y); break;
        case 4: l->add_spline(x, y); l->add_spline(y, -x); l->add_spline(-x, -y); break;
        case 5: l->insert(new QuadrasplineNode(x, y)); l->insert(new QuadrasplineNode(-y, x)); break;
        case 6: l->insert(new QuarteNode(x, y)); l->insert(new QuartiNode(-x, y)); break;
        case 7: l->insert(new demicerclenode(x, y)); break;
        case 8: l->insert(new arcNode(x, y)); l->insert(new arcNode(-y, x)); break;
        default:
          l->insert(new ellipseNode(x, y));
          l->insert(new ellipseNode(x / 2, 0));
          l->insert(new ellipseNode(0, y / 2));
          break;
      }
    }
    v.push_back(std::move(l));
  }
  return v;
}

void aplatir_tout(benchmark::State& state, bool decoupage) {
  const auto v = chemins();
  decoupage_des_lignes = decoupage;
  std::int64_t points = 0;
  for (auto _ : state) {
    for (const auto& l : v) {
      preparer_aplatissement(0, 0);
      l->Affiche();
      terminer_aplatissement();
      points += poly_courant->Npt;
    }
    benchmark::DoNotOptimize(points);
  }
  decoupage_des_lignes = false;
  state.counters["per_path"] =
      benchmark::Counter(double(kChemins), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["points_per_path"] = double(points) / double(state.iterations()) / kChemins;
}

void BM_Aplatir(benchmark::State& state) { aplatir_tout(state, false); }
BENCHMARK(BM_Aplatir)->Unit(benchmark::kMillisecond);

void BM_Aplatir_decoupage(benchmark::State& state) { aplatir_tout(state, true); }
BENCHMARK(BM_Aplatir_decoupage)->Unit(benchmark::kMillisecond);

}  // namespace
