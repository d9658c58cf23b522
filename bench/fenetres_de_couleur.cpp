// The colour windows' heavy work: the histogram's count of a 6000 x 4000
// picture (a corpus photograph read through the JPEG reader, tiled), on
// one thread and on every processor (goal: under 50 ms on all of them),
// and a picker's field computed for one repaint (goal: within 16 ms).
//
//   BM_Histogramme/1      counting on the calling thread
//   BM_Histogramme/0      counting on one band per processor
//   BM_Champ_rectangle    the rectangle picker's 344 x 184 field
//   BM_Champ_cmjn         the CMYK picker's 320 x 320 field (its repaint at each move)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/color_pickers.h"
#include "dialogs/histogramme.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"  // Get_Cpu_Count
#include "platform/codecs/jpeg.h"
#include "platform/vcl/graphics.h"

namespace {

std::string donnees(const std::string& relatif) {
  std::error_code ec;
  const auto programme = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (programme.parent_path().parent_path().parent_path() / "tests/data" / relatif).string();
}

// The photograph tiled over 6000 x 4000 pixels.
TBitmap& grande_image() {
  static std::unique_ptr<TBitmap> image = [] {
    TJPEGImage j;
    j.LoadFromFile(donnees("corpus/jpeg/Nikon_D70.jpg"));
    TBitmap photo;
    photo.Assign(&j);
    TFastBitmap2 source;
    source.Copy(&photo);
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(6000, 4000);
    TFastBitmap2 f;
    f.Copy(b.get());
    for (int y = 0; y < 4000; ++y)
      for (int x = 0; x < 6000; ++x) f.SetPixel(x, y, source.GetPixel(x % source.W, y % source.H));
    return b;
  }();
  return *image;
}

void BM_Histogramme(benchmark::State& state) {
  TFastBitmap2 f;
  f.Copy(&grande_image());
  const std::int32_t coeurs = state.range(0) == 1 ? 1 : Get_Cpu_Count();
  for (auto _ : state) {
    Tcomptes_histogramme n;
    Compter_l_image(f, coeurs, n);
    benchmark::DoNotOptimize(n.tab_rouge[128]);
  }
  state.counters["coeurs"] = coeurs;
  state.SetItemsProcessed(state.iterations() * 6000 * 4000);
}
BENCHMARK(BM_Histogramme)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Champ_rectangle(benchmark::State& state) {
  for (auto _ : state) {
    COLORREF somme = 0;
    for (int y = 0; y < 184; ++y)
      for (int x = 0; x < 344; ++x) somme ^= Couleur_du_champ_rectangle(x, y, 344, 184);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_Champ_rectangle)->Unit(benchmark::kMillisecond);

void BM_Champ_cmjn(benchmark::State& state) {
  for (auto _ : state) {
    COLORREF somme = 0;
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 320; ++x) somme ^= Couleur_cmjn(3, x, y, 320, 320);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_Champ_cmjn)->Unit(benchmark::kMillisecond);

}  // namespace
