// The paint tool window's flood fill and brush on a 12-megapixel picture
// (4000 x 3000):
//
//   BM_Remplissage/<kind>/1   the whole picture filled on one band
//   BM_Remplissage/<kind>/0   on every processor the process may use
//   BM_Pinceau/<mode>         one move of a brush of radius 48 painted and
//                             the picture copied for the repaint (the
//                             drawing window's paint of a bitmap shape)
//
// Kinds: 2 gradient, 5 vertical bands, 9 pattern. Modes: 0 gradient disc,
// 1 airbrush, 2 subtraction. Goals: under 300 ms for a fill on all bands;
// under 16 ms for a brush move. Counters: milliseconds per megapixel and
// the process's peak resident memory (MB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>  // getrusage

#include <memory>

#include "bench/photo_generee.h"
#include "bitmap/floodfill.h"
#include "bitmap/forme_bitmap.h"
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"
#include "framework/brosses_courantes.h"
#include "framework/window_list.h"  // Window_list
#include "model/tforme_color.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"  // DestroyWindow
#include "view/outil_window_bitmap.h"

namespace {

constexpr int kW = 4000, kH = 3000;
constexpr double kMegapixels = kW * double(kH) / 1e6;

double pic_memoire_mo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

std::unique_ptr<TBitmap> blanche() {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(kW, kH);
  TFastBitmap2 f;
  f.Copy(b.get());
  f.RectangleFilling(0xFFFFFF);
  return b;
}

void BM_Remplissage(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  trec_pref.bool_check_afficher_la_progression = 0;
  platform::set_processor_count_for_tests(int(state.range(1)));
  const auto genre = TDR_Floodfill(state.range(0));
  etat_de_la_peinture.un_graphique = photo_generee(64, 64);
  Tforme_TBitMap f(0, 0, 40000, 30000, blanche().release(), 0, "", 12, "Arial", 0, "");
  for (auto _ : state) {
    state.PauseTiming();
    f.BitMap = blanche();
    state.ResumeTiming();
    TFloodFill e(nullptr, &f, kW / 2, kH / 2, genre, 0xFFFFFF, RGB(200, 30, 60), RGB(20, 220, 90), 30, 0, true,
                 nullptr, false);
    benchmark::DoNotOptimize(e.collection_point->position);
  }
  state.counters["ms_per_MP"] =
      benchmark::Counter(kMegapixels * double(state.iterations()) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MB"] = pic_memoire_mo();
  etat_de_la_peinture.un_graphique.reset();
  platform::set_processor_count_for_tests(0);
}
BENCHMARK(BM_Remplissage)->ArgsProduct({{2, 5, 9}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pinceau(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  brosse_courante.lbColor = RGB(200, 30, 60);
  couleur_pinceau_courante = RGB(20, 220, 90);
  Tforme_TBitMap f(0, 0, 40000, 30000, photo_generee(kW, kH).release(), 0, "", 12, "Arial", 0, "");
  // A window object is freed with its window, found through the list.
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  auto* fenetre = new TOutilWindowBitmap(nullptr, "DesignBitmap", 0, 0, 60, 800, true);
  TOutilWindowBitmap& bande = *fenetre;
  bande.round_border_size = 48;
  bande.k_gradian_polyline = state.range(0) == 0;
  bande.k_aerographe_polyline = state.range(0) == 1;
  bande.k_soustraire_polyline = state.range(0) == 2;
  std::int32_t x = 100;
  for (auto _ : state) {
    bande.Peindre_au_pinceau(f, x, kH / 2, false);
    // What the repaint reads: the shape's picture as 24 bits.
    std::unique_ptr<TBitmap> copie;
    benchmark::DoNotOptimize(f.image_24_bits(copie));
    x = x + 7 < kW - 100 ? x + 7 : 100;
  }
  state.counters["peak_MB"] = pic_memoire_mo();
  if (fenetre->hwindow != nullptr) DestroyWindow(fenetre->hwindow);
}
BENCHMARK(BM_Pinceau)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
