// The bitmap shape's full rotation of a 12-megapixel picture (4000 x 3000)
// by 30 degrees with canvas growth, side by side in one run:
//
//   BM_Rotation/1        one band (the processor count fixed at 1)
//   BM_Rotation/0        every processor the process may use
//   BM_Convert_rotate    /usr/bin/convert -rotate 30 on the same picture
//                        written as BMP (reading and writing included, so
//                        it is an upper bound of its rotation alone)

#include <benchmark/benchmark.h>
#include <stdlib.h>  // mkdtemp, system

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <numbers>  // std::numbers::pi

#include "bench/photo_generee.h"
#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"

namespace {

constexpr int kW = 4000, kH = 3000;
constexpr double kAngle = 30 * std::numbers::pi / 180;

std::unique_ptr<TBitmap> photo() { return photo_generee(kW, kH); }

void BM_Rotation(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(int(state.range(0)));
  const auto source = photo();
  std::int32_t coeurs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto image = std::make_unique<TBitmap>();
    image->Assign(source.get());
    Tforme_TBitMap f(0, 0, kW * 15, kH * 15, image.release(), 0, "", 12, "Arial", 0, "");
    state.ResumeTiming();
    f.do_rotation(nullptr, kAngle, RGB(255, 255, 255), true, true, false, false, false, 0, false, false, false,
                  false, coeurs, 0, 0, 0, 0);
    benchmark::DoNotOptimize(f.BitMap->Width());
  }
  state.counters["bands"] = coeurs;
  platform::set_processor_count_for_tests(0);
}
BENCHMARK(BM_Rotation)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Convert_rotate(benchmark::State& state) {
  if (!std::filesystem::exists("/usr/bin/convert")) {
    state.SkipWithError("/usr/bin/convert is not installed");
    return;
  }
  char modele[] = "/tmp/bench-rotation-XXXXXX";
  const std::string dossier = mkdtemp(modele);
  photo()->SaveToFile(dossier + "/photo.bmp");
  const std::string commande =
      "/usr/bin/convert " + dossier + "/photo.bmp -rotate 30 " + dossier + "/turned.bmp";
  for (auto _ : state) benchmark::DoNotOptimize(std::system(commande.c_str()));
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_Convert_rotate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
