// One preview step of the hue / lightness / saturation dialog on a
// 12-megapixel picture (4000 x 3000), read from a BMP file through the
// bitmap reader: the source copy mapped into the shown picture, as each
// click on a strip does.
//
//   BM_Chrome/<strip>/1   one band (the processor count fixed at 1)
//   BM_Chrome/<strip>/0   every processor the process may use
//
// Strips: 0 hue (+120°), 1 lightness (150 %), 2 saturation (50 %). Target:
// under 100 ms on every band, so that a drag on a strip stays fluid.
// Counter: milliseconds per megapixel.

#include <benchmark/benchmark.h>
#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <memory>
#include <string>

#include "bench/photo_generee.h"
#include "bitmap/reglages_d_image.h"
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"

namespace {

constexpr int kW = 4000, kH = 3000;

// The picture, written once as a BMP file and read back by the reader.
const TBitmap& source() {
  static std::unique_ptr<TBitmap> lue = [] {
    char modele[] = "/tmp/zizire-bench-chrome-XXXXXX";
    const std::string dossier = mkdtemp(modele);
    const std::string fichier = dossier + "/photo.bmp";
    photo_generee(kW, kH)->SaveToFile(fichier);
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(fichier);
    std::filesystem::remove_all(dossier);
    return b;
  }();
  return *lue;
}

void BM_Chrome(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  const auto quoi = TEffet_chrome(state.range(0));
  const std::int32_t v = quoi == TEffet_chrome::teinte ? 120 : quoi == TEffet_chrome::lumiere ? 1500 : 500;
  nombre_de_coeur_impose = std::int32_t(state.range(1));
  const TBitmap& s = source();
  TBitmap cible;
  cible.Assign(const_cast<TBitmap*>(&s));
  for (auto _ : state) benchmark::DoNotOptimize(Appliquer_le_chrome(cible, s, quoi, v));
  nombre_de_coeur_impose = 0;
  state.counters["ms/MP"] = benchmark::Counter(double(state.iterations()) * 1e3 / (kW * kH / 1e6),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Chrome)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
