// The stencil commands' pixel work on a 4000 x 3000 picture, on every
// processor: a real photo of the corpus read by the JPEG reader and
// enlarged to that size, masked outside a disc (the masking with a shape)
// and blurred then restored outside the disc (the blur kept inside).
//
// Target: each under 1.5 s on 8 processors for 12 megapixels (the masking
// about 0.3 s, the blur and its restoring about 1 s). The user-interface
// thread only waits while the bands run: Par_bandes_de_colonnes hands it no
// pixel between starting the workers and their end.
//
//   BM_Masquer_hors_du_disque   Masquer_hors_du_pochoir, all processors
//   BM_Flouter_l_interieur      one blur pass, then Restaurer_hors_du_flou
//
// Counters: coeurs (bands used), mpix (megapixels a second).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bitmap/export_images.h"     // Reechantillonner_au_plus_proche
#include "bitmap/flou_gaussien.h"     // Appliquer_flou_gaussien
#include "bitmap/masques_d_images.h"
#include "foundation/u_two_trans.h"   // Get_Cpu_Count
#include "platform/codecs/jpeg.h"     // TJPEGImage
#include "platform/vcl/graphics.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = 4000, kH = 3000;

std::string corpus(const std::string& relatif) {
  std::error_code ec;
  const auto programme = fs::read_symlink("/proc/self/exe", ec);
  return (programme.parent_path().parent_path().parent_path() / "tests/data/corpus" / relatif).string();
}

std::unique_ptr<TBitmap> photo() {
  TJPEGImage jpeg;
  jpeg.LoadFromFile(corpus("jpeg/exif-org_canon-ixus.jpg"));
  TBitmap lue;
  lue.Assign(&jpeg);
  auto grande = std::make_unique<TBitmap>();
  grande->SetPixelFormat(pf24bit);
  grande->SetSize(kW, kH);
  Reechantillonner_au_plus_proche(&lue, grande.get());
  return grande;
}

// A disc in the middle of a frame of 40000 x 30000 twips.
const TRect kCadre{0, 0, 40000, 30000};
bool dans_le_disque(const TPoint& p) { return std::hypot(p.x - 20000.0, p.y - 15000.0) < 12000; }

void BM_Masquer_hors_du_disque(benchmark::State& state) {
  const auto source = photo();
  std::int32_t coeurs = 1;
  for (auto _ : state) {
    state.PauseTiming();
    TBitmap image;
    image.Assign(source.get());
    TFastBitmap2 f;
    f.Copy(&image);
    state.ResumeTiming();
    coeurs = Masquer_hors_du_pochoir(f, kCadre, dans_le_disque, 0xFFFFFF, Genre_de_bande::detourage, Get_Cpu_Count(),
                                     false);
  }
  state.counters["coeurs"] = coeurs;
  state.counters["mpix"] = benchmark::Counter(12.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Flouter_l_interieur(benchmark::State& state) {
  const auto source = photo();
  std::int32_t coeurs = 1;
  for (auto _ : state) {
    state.PauseTiming();
    TBitmap floue, nette;
    floue.Assign(source.get());
    nette.Assign(source.get());
    state.ResumeTiming();
    std::int32_t c = 1;
    Appliquer_flou_gaussien(false, 1, 1, &floue, 8, c);
    TFastBitmap2 a, b;
    a.Copy(&floue);
    b.Copy(&nette);
    coeurs = Restaurer_hors_du_flou(a, b, kCadre, dans_le_disque, true, Genre_de_bande::flou_dessin, Get_Cpu_Count(),
                                    false);
  }
  state.counters["coeurs"] = coeurs;
  state.counters["mpix"] = benchmark::Counter(12.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Masquer_hors_du_disque)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Flouter_l_interieur)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
