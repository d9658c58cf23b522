// The raster commands' band work on a 12-megapixel picture (4000 x 3000)
// read back from a BMP file through the file form's own reader, each with
// one band (the processor count fixed at 1), four and every processor the
// process may use (0):
//
//   BM_Bords/N        a border of 20 pixels ("Ajouter un cadre d'égale distance")
//   BM_Flou/N         the box blur of radius 1 (column blocks taken in turn)
//   BM_Filtre/N       the colour clamp of the real-time filter
//   BM_Plaques/N      the CMYK plates
//   BM_Eroder/N       one erosion pass by depth
//   BM_Convoluer/N    a 3 x 3 convolution (rows)
//   BM_Taille/1       the making of the bordered picture alone (/0: white)
//
// Goal: on 4 processors every one at least 3 times faster than on one band.
// "cpu_ms" is the processor time of all threads together during the work;
// "serial_ms" the calling thread's alone (with bands: the part no band
// count shortens, such as making the result picture, starting the workers
// and any pass over the whole picture outside them), which a loaded
// machine hardly changes, unlike the wall time.

#include <benchmark/benchmark.h>

#include <cstdio>  // remove
#include <cstdlib>  // mkstemp
#include <sys/resource.h>  // getrusage
#include <time.h>  // clock_gettime
#include <unistd.h>  // close
#include <memory>
#include <string>
#include <vector>

#include "bench/photo_generee.h"
#include "bitmap/augmenter_les_bords.h"
#include "bitmap/effets_images.h"
#include "bitmap/pixels_rvb.h"  // Dimensionner_a_remplir
#include "foundation/trec_pref.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"

namespace {

constexpr int kW = 4000, kH = 3000;

const TBitmap& photo() {
  static const std::unique_ptr<TBitmap> p = [] {
    char modele[] = "/tmp/zizire-bench-bords-XXXXXX";
    const int fd = ::mkstemp(modele);
    if (fd >= 0) ::close(fd);
    const std::string fichier = std::string(modele) + ".bmp";
    auto generee = photo_generee(kW, kH);
    Ecrire_une_image_par_son_extension(fichier, *generee);
    auto lue = std::make_unique<TBitmap>();
    if (!Lire_une_image_par_son_extension(fichier, *lue)) lue = std::move(generee);
    std::remove(fichier.c_str());
    std::remove(modele);
    return lue;
  }();
  return *p;
}

std::unique_ptr<TBitmap> copie() {
  auto b = std::make_unique<TBitmap>();
  b->Assign(const_cast<TBitmap*>(&photo()));
  return b;
}

// User and system time of the whole process so far, in seconds.
double cpu_du_processus() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The calling thread's processor time so far, in seconds.
double cpu_du_fil() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void processeurs(benchmark::State& state) {
  platform::use_headless_backend();
  trec_pref.bool_check_utilisation_monocoeur = 0;
  trec_pref.bool_check_afficher_la_progression = 0;
  platform::set_processor_count_for_tests(int(state.range(0)));
}

// `travail` on a fresh copy per iteration; it answers the bands it used and
// leaves the pictures it made in `faites`. The copy is made, and freed with
// those pictures, outside the timed part: the commands keep their results,
// and the freeing (a return of the memory to the system, on this thread) is
// reported apart as "free_ms".
using Faites = std::vector<std::unique_ptr<TBitmap>>;
template <class F>
void mesurer(benchmark::State& state, F travail) {
  processeurs(state);
  std::int32_t bandes = 0;
  double cpu = 0, serie = 0, liberation = 0;
  std::unique_ptr<TBitmap> image;
  Faites faites;
  for (auto _ : state) {
    state.PauseTiming();
    const double avant_liberation = cpu_du_fil();
    faites.clear();
    image.reset();
    liberation += cpu_du_fil() - avant_liberation;
    image = copie();
    state.ResumeTiming();
    const double avant = cpu_du_processus(), avant_fil = cpu_du_fil();
    bandes = travail(image.get(), faites);
    serie += cpu_du_fil() - avant_fil;
    cpu += cpu_du_processus() - avant;
  }
  const double avant_liberation = cpu_du_fil();
  faites.clear();
  image.reset();
  liberation += cpu_du_fil() - avant_liberation;
  state.counters["bands"] = bandes;
  // The processor time of every thread: on a loaded machine, where the
  // wall time of several bands says little, one band's figure over N
  // bands' tells how much of the work the bands add (1: none).
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["serial_ms"] = benchmark::Counter(serie * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["free_ms"] = benchmark::Counter(liberation * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ms/Mpx"] = benchmark::Counter(double(state.iterations()) * kW * kH / 1e6,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  platform::set_processor_count_for_tests(0);
}

void BM_Bords(benchmark::State& state) {
  mesurer(state, [](TBitmap* b, Faites& faites) {
    faites.push_back(std::make_unique<TBitmap>());
    Augmenter_les_bords_multicore(b, faites.back().get(), 20, 0xFFFFFF);
    return coeurs_des_bords_augmentes;
  });
}
BENCHMARK(BM_Bords)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Flou(benchmark::State& state) {
  mesurer(state, [](TBitmap* b, Faites&) { return Flouter_une_image(b, 1); });
}
BENCHMARK(BM_Flou)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Filtre(benchmark::State& state) {
  mesurer(state, [](TBitmap* b, Faites&) { return Filtrer_par_une_couleur(b, RGB(200, 100, 50), false); });
}
BENCHMARK(BM_Filtre)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Plaques(benchmark::State& state) {
  mesurer(state, [](TBitmap* b, Faites& faites) {
    std::int32_t bandes = 1;
    for (auto& p : Plaques_CMJN(b, false, true, bandes)) faites.push_back(std::move(p));
    return bandes;
  });
}
BENCHMARK(BM_Plaques)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Eroder(benchmark::State& state) {
  mesurer(state, [](TBitmap* b, Faites& faites) {
    TOptions_eroder o;
    o.multicouleur = true;
    faites.push_back(Eroder_selon(b, o, true));
    return std::int32_t(0);
  });
}
BENCHMARK(BM_Eroder)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Convoluer(benchmark::State& state) {
  mesurer(state, [](TBitmap* b, Faites&) {
    TMatrice m;
    for (int k : {6, 7, 8, 11, 12, 13, 16, 17, 18}) m.PF[k] = 1;
    m.Dv = 9;
    return Convoluer(b, m, true);
  });
}
BENCHMARK(BM_Convoluer)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The bordered picture's making alone, on the calling thread: made black
// without a write (the bands take its page faults as they write it), and
// for comparison made white at once as before (/0).
void BM_Taille(benchmark::State& state) {
  processeurs(state);
  for (auto _ : state) {
    TBitmap d;
    if (state.range(0) == 1) {
      pixels_rvb::Dimensionner_a_remplir(d, kW + 40, kH + 40);
    } else {
      d.SetPixelFormat(pf24bit);
      d.SetSize(kW + 40, kH + 40);
    }
    benchmark::DoNotOptimize(d.Width());
  }
}
BENCHMARK(BM_Taille)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
