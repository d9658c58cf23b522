// The bitmap shape's image effects on a 12-megapixel picture (4000 x 3000),
// each family on one band and on every processor, side by side in one run
// with ImageMagick doing the nearest operation:
//
//   BM_Effet/<family>/1   one band (the processor count fixed at 1)
//   BM_Effet/<family>/0   every processor the process may use
//   BM_Convert/<family>   convert reading an MPC copy, writing to null:,
//                         the bare read (convert photo.mpc null:) subtracted
//
// Families: 0 inversion (-negate), 1 grey levels (-colorspace Gray),
// 2 black and white (-threshold 50%), 3 left-right mirror (-flop),
// 4 wave (-wave 20x200), 5 spherise kind 3 (-implode 0.5), 6 sphere
// deformation (-swirl 90), 7 fade of every colour, a 3 x 3 box mean
// (-convolve with nine 1, scaled), 8 Gaussian blur of radius 8 along the rows
// (-morphology Convolve Blur:0x8, the same one-dimensional kernel). Counters: milliseconds per megapixel and the
// process's peak resident memory (MB).

#include <benchmark/benchmark.h>
#include <stdlib.h>        // mkdtemp, system
#include <sys/resource.h>  // getrusage

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/photo_generee.h"
#include "bitmap/flou_gaussien.h"
#include "model/deformations.h"  // sphere
#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"
#include "model/tool_defaults.h"  // trec_sinus
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"

namespace {

constexpr int kW = 4000, kH = 3000;
constexpr double kMegapixels = kW * double(kH) / 1e6;

std::unique_ptr<TBitmap> photo() { return photo_generee(kW, kH); }

double pic_memoire_mo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

void appliquer(Tforme_TBitMap& f, int famille) {
  switch (famille) {
    case 0: f.Inversion_des_couleurs_d_une_image(nullptr); break;
    case 1: f.Transformer_en_niveau_de_gris(nullptr); break;
    case 2: f.Transformer_en_noir_et_blanc(nullptr); break;
    case 3: f.Symetrie_bitmap(nullptr, 3, 0, false); break;
    case 5: f.Spheriser_la_selection(nullptr, 3); break;
    case 6: {
      ppr.Rec_sphere = Trec_sphere{};
      ppr.Rec_sphere.Spherique = -1;
      sphere s(nullptr, kW * 15 / 2, kH * 15 / 2, kH * 15 / 2.0);
      f.set_deformation(&s);
      break;
    }
    case 7: f.Estomper_toutes_les_couleurs(1); break;
    case 8: {
      std::int32_t coeurs = 0;
      Appliquer_flou_gaussien(false, 0, 0, f.BitMap.get(), 8, coeurs);
      break;
    }
    default: {
      trec_sinus r;
      r.scroll_h.HighValue = 100;
      r.scroll_h.Position = 40;
      r.scroll_v.Position = 60;
      f.do_sinusoide_inverse(nullptr, r, false);
    }
  }
}

void BM_Effet(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(int(state.range(1)));
  const auto source = photo();
  for (auto _ : state) {
    state.PauseTiming();
    auto image = std::make_unique<TBitmap>();
    image->Assign(source.get());
    Tforme_TBitMap f(0, 0, kW * 15, kH * 15, image.release(), 0, "", 12, "Arial", 0, "");
    state.ResumeTiming();
    appliquer(f, int(state.range(0)));
    benchmark::DoNotOptimize(f.BitMap->Width());
  }
  state.counters["ms_per_MP"] =
      benchmark::Counter(double(state.iterations()) * kMegapixels / 1000.0, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
  state.counters["peak_MB"] = pic_memoire_mo();
  platform::set_processor_count_for_tests(0);
}
BENCHMARK(BM_Effet)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

std::string convert_program() {
  for (const char* p : {"/usr/bin/convert", "/usr/local/bin/convert"})
    if (std::filesystem::exists(p)) return p;
  return {};
}

double secondes(const std::string& commande) {
  const auto debut = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(std::system(commande.c_str()));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void BM_Convert(benchmark::State& state) {
  const std::string convert = convert_program();
  if (convert.empty()) {
    state.SkipWithError("convert is not installed");
    return;
  }
  static const char* const operations[] = {"-negate",
                                           "-colorspace Gray",
                                           "-threshold 50%",
                                           "-flop",
                                           "-wave 20x200",
                                           "-implode 0.5",
                                           "-swirl 90",
                                           "-define convolve:scale=! -convolve 1,1,1,1,1,1,1,1,1",
                                           "-morphology Convolve Blur:0x8"};
  char modele[] = "/tmp/bench-effets-XXXXXX";
  const std::string dossier = mkdtemp(modele);
  photo()->SaveToFile(dossier + "/photo.bmp");
  std::system((convert + " " + dossier + "/photo.bmp " + dossier + "/photo.mpc").c_str());
  const std::string lire = convert + " " + dossier + "/photo.mpc";
  const std::string operation = lire + " " + operations[state.range(0)] + " null:";
  for (auto _ : state) {
    const double nu = secondes(lire + " null:");
    const double total = secondes(operation);
    state.SetIterationTime(total > nu ? total - nu : 0.0);
  }
  state.counters["ms_per_MP"] =
      benchmark::Counter(double(state.iterations()) * kMegapixels / 1000.0, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_Convert)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
