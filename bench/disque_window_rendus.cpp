// The drawing window's three renderers on 10,000 generated shapes at
// 1920 x 1080, the own renderer's first paint (its canvases made afresh)
// apart from its warm paints, and the own renderer in one band against one
// band per processor.
//
// Every own-renderer row reports the wall time and the processor time of
// the whole process (the band workers' included) per paint, in
// milliseconds. BM_RapportDesBandes paints one band and all bands in turn,
// so that both see the same load of a shared machine, and reports the
// median of the paired ratios (all bands over one band) in wall time.
// It also splits the all-band paint's wall time on the calling thread:
// what ran there alone (serieN_ms: the passes no band shares, and starting
// and ending each job of bands), handing the bands to their threads
// (remiseN_ms), and waiting for the slowest band after its own
// (attenteN_ms).

#include <benchmark/benchmark.h>

#include <malloc.h>  // mallopt: a first paint gets fresh memory, as in a new process
#include <time.h>    // clock_gettime: the process's processor time

#include <algorithm>  // sort, nth_element
#include <chrono>
#include <memory>
#include <vector>

#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "platform/vcl/thread_park.h"   // band_times_of_this_thread
#include "dessin_genere.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "view/disque_window.h"

namespace {

constexpr int kL = 1920, kH = 1080;

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  Vue() {
    // Large blocks always come from the system and go back to it when
    // freed, as the first blocks of a new process do: a canvas made again
    // pays for its fresh pages every time instead of reusing freed heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    platform::use_headless_backend();
    Rec_Taille_doc_partage.taille_ecran = {200000, 200000};
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = bench_document::dessin_genere(10000, 4).release();
    fenetre->wmsg.zoom_coef = 0.1;
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    SelectObject(dc, bm);
  }
};

Vue& vue() {
  static Vue v;
  return v;
}

double processeur_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double mur_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Mesure {
  double mur = 0, processeur = 0;
  double serie = 0, remise = 0, attente = 0;  // of the wall time, on the calling thread
};

Mesure peindre_une_fois(TRendu rendu) {
  Vue& v = vue();
  const platform::BandTimes b0 = platform::band_times_of_this_thread();
  const double m0 = mur_ms(), p0 = processeur_ms();
  v.fenetre->Peindre_la_vue(v.dc, TRect{0, 0, kL, kH}, rendu);
  Mesure m{mur_ms() - m0, processeur_ms() - p0};
  const platform::BandTimes b1 = platform::band_times_of_this_thread();
  m.remise = double(b1.handing_ns - b0.handing_ns) * 1e-6;
  m.attente = double(b1.waiting_ns - b0.waiting_ns) * 1e-6;
  m.serie = m.mur - m.remise - m.attente - double(b1.own_band_ns - b0.own_band_ns) * 1e-6;
  return m;
}

double mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void une_bande() { trec_pref.bool_check_utilisation_monocoeur = -1; }
void toutes_les_bandes() {
  trec_pref.bool_check_utilisation_monocoeur = 0;
  nombre_de_coeur_impose = 0;
}

// Wall time is the benchmark's time; the medians of both go in counters.
void rapporter(benchmark::State& state, const std::vector<double>& murs, const std::vector<double>& processeurs) {
  state.counters["mur_ms"] = mediane(murs);
  state.counters["cpu_ms"] = mediane(processeurs);
}

void peindre(benchmark::State& state, TRendu rendu) {
  std::vector<double> murs, processeurs;
  for (auto _ : state) {
    const Mesure m = peindre_une_fois(rendu);
    state.SetIterationTime(m.mur / 1e3);
    murs.push_back(m.mur);
    processeurs.push_back(m.processeur);
  }
  rapporter(state, murs, processeurs);
}

void BM_Gdi(benchmark::State& state) { peindre(state, TRendu::gdi); }
void BM_GdiPlus(benchmark::State& state) { peindre(state, TRendu::gdiplus); }

// The first paint of a window: its canvases are made (and their pages
// first touched) within the paint.
void premiere(benchmark::State& state) {
  std::vector<double> murs, processeurs;
  for (auto _ : state) {
    vue().fenetre->toiles_zorid.reset();
    const Mesure m = peindre_une_fois(TRendu::propre);
    state.SetIterationTime(m.mur / 1e3);
    murs.push_back(m.mur);
    processeurs.push_back(m.processeur);
  }
  rapporter(state, murs, processeurs);
}

void BM_PremierePeintureUneBande(benchmark::State& state) {
  une_bande();
  premiere(state);
}

void BM_PremierePeintureToutesLesBandes(benchmark::State& state) {
  toutes_les_bandes();
  premiere(state);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
}

void BM_PropreUneBande(benchmark::State& state) {
  une_bande();
  peindre_une_fois(TRendu::propre);  // warm: the canvases exist
  peindre(state, TRendu::propre);
}

void BM_PropreToutesLesBandes(benchmark::State& state) {
  toutes_les_bandes();
  peindre_une_fois(TRendu::propre);
  peindre(state, TRendu::propre);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
}

// Warm paints, one band then all bands, in pairs.
void BM_RapportDesBandes(benchmark::State& state) {
  toutes_les_bandes();
  peindre_une_fois(TRendu::propre);
  std::vector<double> rapports, murs1, murs_n, cpu1, cpu_n, serie_n, remise_n, attente_n;
  for (auto _ : state) {
    une_bande();
    const Mesure un = peindre_une_fois(TRendu::propre);
    toutes_les_bandes();
    const Mesure n = peindre_une_fois(TRendu::propre);
    state.SetIterationTime((un.mur + n.mur) / 1e3);
    rapports.push_back(n.mur / un.mur);
    murs1.push_back(un.mur), murs_n.push_back(n.mur);
    cpu1.push_back(un.processeur), cpu_n.push_back(n.processeur);
    serie_n.push_back(n.serie), remise_n.push_back(n.remise), attente_n.push_back(n.attente);
  }
  state.counters["rapport_mur"] = mediane(rapports);
  state.counters["mur1_ms"] = mediane(murs1);
  state.counters["murN_ms"] = mediane(murs_n);
  state.counters["cpu1_ms"] = mediane(cpu1);
  state.counters["cpuN_ms"] = mediane(cpu_n);
  state.counters["serieN_ms"] = mediane(serie_n);
  state.counters["remiseN_ms"] = mediane(remise_n);
  state.counters["attenteN_ms"] = mediane(attente_n);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
}

BENCHMARK(BM_Gdi)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GdiPlus)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremierePeintureUneBande)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremierePeintureToutesLesBandes)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropreUneBande)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropreToutesLesBandes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapportDesBandes)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
