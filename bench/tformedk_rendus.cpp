// The own renderer of the round parametric shapes: a disk, a torus, a
// hemisphere and a moon of 1000 pixels' radius, read from their text form
// through the native reader, painted into a 2100 x 2100 canvas in horizontal
// bands on 1 and 4 workers, as the drawing window shares a frame.
//
// Goal: the disk in under 16 ms a frame on 4 cores (BM_Zorid/disque/4).
// The others are stated: the hemisphere computes two arc cosines and a
// colour conversion a pixel; the moon samples its picture a pixel.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "io/imporato.h"
#include "model/col_plan.h"
#include "model/origine_pixel.h"
#include "model/tformedk.h"
#include "platform/vcl/thread_park.h"
#include "platform/win/test_api.h"

namespace {

constexpr int kCote = 2100;       // pixels
constexpr int kRayon = 1000;      // pixels
constexpr double kEchelle = 1.0;  // twips per pixel

// The blocks of the shapes as their writers give them.
std::string bloc(tformedk& f) {
  TMemoryStream s;
  bool erreur = false;
  f.Export_ato(&s, erreur, nullptr);
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

// The drawing read back: one shape of the kind.
std::unique_ptr<tcol_plan> dessin(int sorte) {
  platform::use_headless_backend();
  std::unique_ptr<tformedk> f;
  const int c = kCote / 2;
  switch (sorte) {
    case 0: f = std::make_unique<tformedk>(c, c, kRayon - 100, 100, true); break;
    case 1: f = std::make_unique<tformedk>(c, c, kRayon - 100, 100, false); break;
    case 2:
      f = std::make_unique<tformedk_demisphere>(c, c, kRayon, 60, 70, 40, false, false, true, false, false, true, 0);
      break;
    default: f = std::make_unique<tformedk_evolution_lune>(c, c, kRayon, 90, 0, 10); break;
  }
  f->brush1.lbColor = RGB(40, 90, 200);
  f->transparent = 255;
  f->calcul();
  const std::string texte = "*C\r\n" + bloc(*f) + "*EOF\r\n";
  auto plan = std::make_unique<tcol_plan>();
  TPoint origine{0, 0};
  Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan->calque(0), plan.get(), nullptr, nullptr, nullptr,
                             nullptr, false, origine, nullptr);
  return plan;
}

void BM_Zorid(benchmark::State& state) {
  auto plan = dessin(int(state.range(0)));
  auto* f = dynamic_cast<tformedk*>(plan->calque(0)->at(0));
  if (f == nullptr) {
    state.SkipWithError("the shape was not read");
    return;
  }
  Tdbbitmap toile(nullptr, kCote, kCote);
  toile.fill_all(RGB(255, 255, 255));
  origine_pixel = TPoint{0, 0};
  const int n = int(state.range(1));
  TRect zone{0, 0, kCote, kCote};
  std::vector<std::function<void()>> bandes;
  for (int i = 0; i < n; ++i) {
    const int haut = kCote * i / n, bas = kCote * (i + 1) / n;
    bandes.emplace_back([&, haut, bas] {
      TRect bande{0, haut, kCote, bas};
      f->Zorid(&toile, nullptr, kEchelle, &zone, &bande);
    });
  }
  for (auto _ : state) platform::run_bands(bandes);
  state.SetLabel(f->get_kid_name() == kKid_lune ? "lune" : f->get_kid_name() == kKid_demisphere ? "demi-sphere"
                                                                                                  : "disque/tore");
}

BENCHMARK(BM_Zorid)
    ->ArgNames({"sorte", "bandes"})
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Args({3, 1})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
