// The PNG with a transparent page of an 8-megapixel render (2,000
// generated shapes): the three renders, the mask on one band
// and on one band per processor, and the PNG written with its opacity. Each
// run reports the peak resident memory of the process (kilobytes).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <string>

#include "bitmap/export_images.h"  // Calculer_le_masque_de_transparence
#include "foundation/u_two_trans.h"    // nombre_de_coeur_impose
#include "dessin_genere.h"
#include "platform/codecs/pngimage.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "view/disque_window.h"
#include "view/disque_window_export.h"

namespace {

struct Rendus {
  std::unique_ptr<TDisque_window> fenetre;
  std::unique_ptr<TBitmap> page, bleue, verte;
  double zoom = 0;
  Rendus() {
    platform::use_headless_backend();
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = bench_document::dessin_genere(2000, 2).release();
    // The zoom that gives 8 million pixels.
    TPoint pixels{0, 0};
    std::unique_ptr<TBitmap> essai{fenetre->Rendre_le_dessin(0.1, 0xFFFFFF, pixels)};
    zoom = 0.1 * std::sqrt(8e6 / (double(essai->Width()) * essai->Height()));
    page.reset(fenetre->Rendre_le_dessin(zoom, 0xFFFFFF, pixels));
    bleue.reset(fenetre->Rendre_le_dessin(zoom, 0xFF0000, pixels));
    verte.reset(fenetre->Rendre_le_dessin(zoom, 0x00FF00, pixels));
  }
};

Rendus& rendus() {
  static Rendus r;
  return r;
}

void memoire(benchmark::State& state) {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["pic_ko"] = double(u.ru_maxrss);
  state.counters["mpixels"] = double(rendus().page->Width()) * rendus().page->Height() / 1e6;
}

void Masque(benchmark::State& state) {
  Rendus& r = rendus();
  nombre_de_coeur_impose = std::int32_t(state.range(0));
  for (auto _ : state) {
    std::unique_ptr<TBitmap> m{Calculer_le_masque_de_transparence(r.bleue.get(), r.verte.get(),
                                                                 state.range(0) == 1, {}, nullptr)};
    benchmark::DoNotOptimize(m.get());
  }
  nombre_de_coeur_impose = 0;
  memoire(state);
}
// 1 band, then one band per processor (0: the processor count).
BENCHMARK(Masque)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void Png_transparent(benchmark::State& state) {
  Rendus& r = rendus();
  nombre_de_coeur_impose = std::int32_t(state.range(0));
  trec_pref.bool_check_utilisation_monocoeur = state.range(0) == 1 ? -1 : 0;
  for (auto _ : state) {
    std::unique_ptr<TBitmap> m{Calculer_le_masque_de_transparence(r.bleue.get(), r.verte.get(),
                                                                 state.range(0) == 1, {}, nullptr)};
    TNGBitmap png;
    png.Assign(r.page.get());
    png.SetTransImage(m.get());
    TMemoryStream s;
    png.SaveToStream(&s);
    benchmark::DoNotOptimize(s.Size());
  }
  nombre_de_coeur_impose = 0;
  memoire(state);
}
BENCHMARK(Png_transparent)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The whole export: three renders, the mask, the file.
void Export_complet(benchmark::State& state) {
  Rendus& r = rendus();
  nombre_de_coeur_impose = std::int32_t(state.range(0));
  trec_pref.bool_check_utilisation_monocoeur = state.range(0) == 1 ? -1 : 0;
  const std::string nom = "/tmp/zizire-bench-transparent.png";
  for (auto _ : state) {
    TPoint taille{0, 0};
    benchmark::DoNotOptimize(Ecrire_un_png_transparent(*r.fenetre, nom, r.zoom, nullptr, taille));
  }
  std::remove(nom.c_str());
  nombre_de_coeur_impose = 0;
  memoire(state);
}
BENCHMARK(Export_complet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
