// The hatching engine on a concave star of 2000 nodes (a 20000-twip
// frame), solid hatching at two angles, side by side in one run:
//
//   BM_Hachures/<angle>/1   one band (the processor count fixed at 1)
//   BM_Hachures/<angle>/0   every processor the process may use
//
// 0 degrees runs the horizontal filler, 60 the vertical one.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>  // std::numbers::pi

#include "model/font_ob2.h"  // elementlist
#include "model/tforme_dessin.h"
#include "model/u_hachure.h"
#include "platform/system/process.h"
#include "foundation/trec_pref.h"

namespace {

std::unique_ptr<Tforme_dessin> etoile() {
  auto f = std::make_unique<Tforme_dessin>(10000, 10000);
  f->Desactiver_tous_les_effets(0);
  f->epaisseur = 0;
  constexpr int kNoeuds = 2000;
  for (int i = 1; i < kNoeuds; ++i) {
    const double a = 2 * std::numbers::pi * i / kNoeuds;
    const double r = i % 2 ? 10000 : 4000;  // every other node pulled in: deeply concave
    f->elements->add_ligne(std::int32_t(r * std::cos(a)) - 10000, std::int32_t(r * std::sin(a)));
  }
  f->elements->add_poly();
  f->calcul();
  return f;
}

void BM_Hachures(benchmark::State& state) {
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(int(state.range(1)));
  auto f = etoile();
  f->rec_hachure.activer_uno = -1;
  f->rec_hachure.espacement = 20;
  f->rec_hachure.angle_uno = std::int32_t(state.range(0));
  for (auto _ : state) {
    Appliquer_les_hachures(f.get());
    benchmark::DoNotOptimize(f->nombre_d_arrete);
  }
  state.counters["segments"] = f->nombre_d_arrete;
  platform::set_processor_count_for_tests(0);
}

BENCHMARK(BM_Hachures)->Args({0, 1})->Args({0, 0})->Args({60, 1})->Args({60, 0})->Unit(benchmark::kMillisecond);

}  // namespace
