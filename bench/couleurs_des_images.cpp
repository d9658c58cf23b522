// The image colour dialogs' pixel work on a 6000 x 4000 picture, read from
// a BMP file through the program's reader, on one thread and on every
// processor the process may use (goal: under 100 ms on all of them):
//
//   BM_Decalage/1, /0       hue shift of 50 degrees from the opening copy
//   BM_Remplacement/1, /0   colour replacement by hue, threshold 20 %
//
// /1: the single-core preference on; /0: the bands. Counter: milliseconds
// per megapixel.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/photo_generee.h"
#include "dialogs/couleurs_des_images.h"
#include "bench/dossier_de_bench.h"
#include "foundation/trec_pref.h"
#include "platform/vcl/graphics.h"

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr double kMegapixels = kW * double(kH) / 1e6;

// The picture written once to a BMP file, then read back by each run.
const std::string& fichier() {
  static const std::string chemin = [] {
    static const Dossier_de_bench dossier("couleurs");
    const std::string f = dossier.chemin + "/photo.bmp";
    photo_generee(kW, kH)->SaveToFile(f);
    return f;
  }();
  return chemin;
}

std::unique_ptr<TBitmap> lire() {
  auto b = std::make_unique<TBitmap>();
  b->LoadFromFile(fichier());
  return b;
}

void monocoeur(bool oui) { trec_pref.bool_check_utilisation_monocoeur = oui ? -1 : 0; }

void BM_Decalage(benchmark::State& state) {
  monocoeur(state.range(0) == 1);
  auto source = lire();
  auto cible = lire();
  for (auto _ : state) Decaler_les_teintes_depuis(cible.get(), source.get(), 50);
  state.counters["ms/Mpx"] =
      benchmark::Counter(1000.0 / kMegapixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Remplacement(benchmark::State& state) {
  monocoeur(state.range(0) == 1);
  auto image = lire();
  const auto r = Remplacement(RGB(255, 0, 0), RGB(0, 0, 255), 20, false);
  for (auto _ : state) Remplacer_une_couleur(image.get(), r);
  state.counters["ms/Mpx"] =
      benchmark::Counter(1000.0 / kMegapixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Decalage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Remplacement)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
