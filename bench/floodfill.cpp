// The paint tool window's flood fill and brush on a 12-megapixel line
// drawing (4000 x 3000), written once as a BMP file and read back through
// the bitmap reader: white paper with rings and broken lines in black, each
// edged with light grey as a scan or a smoothed drawing has it. The white
// around them is one region of about 11.5 megapixels.
//
//   BM_Remplissage/<kind>/1/<tolerance>   the region filled on one band
//   BM_Remplissage/<kind>/0/<tolerance>   on every processor the process may use
//   BM_Pinceau/<mode>                     one move of a brush of radius 48
//                                         painted and the picture copied for
//                                         the repaint (the drawing window's
//                                         paint of a bitmap shape)
//
// Kinds: 2 gradient, 5 vertical bands, 9 pattern. Tolerance 0 % fills the
// white only, 10 % the grey edges too. Modes: 0 gradient disc, 1 airbrush,
// 2 subtraction. Goals: under 300 ms for a fill on all bands; under 16 ms
// for a brush move. Counters: milliseconds per megapixel of the region,
// the region's megapixels and the process's peak resident memory (MB).

#include <benchmark/benchmark.h>
#include <stdlib.h>        // mkdtemp
#include <sys/resource.h>  // getrusage

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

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

double pic_memoire_mo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

// Rings of radius 150 every 500 pixels, 3 pixels of black with a grey
// edge, each open on its right so that its inside belongs to the region,
// and every 250 rows a black line broken every 400 columns.
std::unique_ptr<TBitmap> dessin_au_trait() {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(kW, kH);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int cx = x / 500 * 500 + 250, cy = y / 500 * 500 + 250;
      const bool ouverture = x - cx > 100 && std::abs(y - cy) < 20;
      const double e = ouverture ? 99.0 : std::abs(std::hypot(double(x - cx), double(y - cy)) - 150.0);
      const bool ligne = y % 250 == 125 && x % 400 > 40;
      const bool bord = y % 250 == 124 || y % 250 == 126;
      COLORREF c = RGB(255, 255, 255);
      if (e < 1.5 || ligne)
        c = RGB(0, 0, 0);
      else if (e < 3.0 || (bord && x % 400 > 40))
        c = RGB(235, 235, 235);
      f.SetPixel_in_limite(x, y, c);
    }
  return b;
}

// The drawing read back from its file once for the whole run.
const TBitmap& dessin_lu() {
  static const std::unique_ptr<TBitmap> lu = [] {
    char modele[] = "/tmp/zizire-bench-remplissage-XXXXXX";
    const char* d = mkdtemp(modele);
    const std::string dossier = d != nullptr ? d : "/tmp";
    const std::string fichier = dossier + "/dessin.bmp";
    dessin_au_trait()->SaveToFile(fichier);
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(fichier);
    std::filesystem::remove(fichier);
    if (d != nullptr) std::filesystem::remove(dossier);
    return b;
  }();
  return *lu;
}

void BM_Remplissage(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  trec_pref.bool_check_afficher_la_progression = 0;
  platform::set_processor_count_for_tests(int(state.range(1)));
  const auto genre = TDR_Floodfill(state.range(0));
  const auto tolerance = std::int32_t(state.range(2));
  etat_de_la_peinture.un_graphique = photo_generee(64, 64);
  auto* source = const_cast<TBitmap*>(&dessin_lu());
  auto copie = std::make_unique<TBitmap>();
  copie->Assign(source);
  Tforme_TBitMap f(0, 0, 40000, 30000, copie.release(), 0, "", 12, "Arial", 0, "");
  std::int32_t points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.BitMap->Assign(source);
    state.ResumeTiming();
    // The seed lies between the rings of the first row, in the white.
    TFloodFill e(nullptr, &f, 500, 60, genre, 0xFFFFFF, RGB(200, 30, 60), RGB(20, 220, 90), 30, tolerance, true,
                 nullptr, false);
    points = e.collection_point ? e.collection_point->position : 0;
    benchmark::DoNotOptimize(points);
  }
  const double region = double(points) / 1e6;
  state.counters["region_MP"] = region;
  state.counters["ms_per_MP"] = benchmark::Counter(region * double(state.iterations()) / 1000.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MB"] = pic_memoire_mo();
  etat_de_la_peinture.un_graphique.reset();
  platform::set_processor_count_for_tests(0);
}
BENCHMARK(BM_Remplissage)
    ->ArgsProduct({{2, 5, 9}, {1, 0}, {0, 10}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Pinceau(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  brosse_courante.lbColor = RGB(200, 30, 60);
  couleur_pinceau_courante = RGB(20, 220, 90);
  auto image = std::make_unique<TBitmap>();
  image->Assign(const_cast<TBitmap*>(&dessin_lu()));
  Tforme_TBitMap f(0, 0, 40000, 30000, image.release(), 0, "", 12, "Arial", 0, "");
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
