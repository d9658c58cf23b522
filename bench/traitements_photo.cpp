// The picture commands' pixel work on a 12-megapixel picture (4000 x 3000),
// each with one band (the processor count fixed at 1) and on every
// processor the process may use (0), plus the quarter turn on 4:
//
//   BM_Resolution/N    the preset resampling to 1280 x 960 (block average)
//   BM_Demi_tour/N     the exact half turn
//   BM_Quart_de_tour/N the exact quarter turn; goal: under 100 ms on 4
//   BM_Teinte/N        the hue turn by 180 degrees
//
// The resampling is serial by design: its /0 run shows what the machine
// gives it, not bands.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/photo_generee.h"
#include "bitmap/traitements_photo.h"
#include "foundation/trec_pref.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"

namespace {

constexpr int kW = 4000, kH = 3000;

const TBitmap& photo() {
  static const std::unique_ptr<TBitmap> p = photo_generee(kW, kH);
  return *p;
}

std::unique_ptr<TBitmap> copie() {
  auto b = std::make_unique<TBitmap>();
  b->Assign(const_cast<TBitmap*>(&photo()));
  return b;
}

void processeurs(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(int(state.range(0)));
}

void BM_Resolution(benchmark::State& state) {
  processeurs(state);
  auto source = copie();
  for (auto _ : state) {
    TBitmap d;
    d.SetPixelFormat(pf24bit);
    d.SetSize(1280, 960);
    benchmark::DoNotOptimize(With_this_resolution(&d, source.get(), false));
  }
  platform::set_processor_count_for_tests(0);
}
BENCHMARK(BM_Resolution)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void tour(benchmark::State& state, TTour_exact t) {
  processeurs(state);
  auto source = copie();
  std::int32_t coeurs = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Tourner_exactement(source.get(), t, coeurs));
  state.counters["bands"] = coeurs;
  platform::set_processor_count_for_tests(0);
}

void BM_Demi_tour(benchmark::State& state) { tour(state, TTour_exact::demi); }
BENCHMARK(BM_Demi_tour)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Quart_de_tour(benchmark::State& state) { tour(state, TTour_exact::gauche); }
BENCHMARK(BM_Quart_de_tour)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Teinte(benchmark::State& state) {
  processeurs(state);
  std::int32_t coeurs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto image = copie();
    state.ResumeTiming();
    coeurs = Tourner_les_teintes(image.get(), false, false);
  }
  state.counters["bands"] = coeurs;
  platform::set_processor_count_for_tests(0);
}
BENCHMARK(BM_Teinte)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
