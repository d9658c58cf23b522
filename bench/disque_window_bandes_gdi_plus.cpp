// The drawing window's GDI+ repaint (its default renderer) of a large
// drawing at 1920 x 1080, the whole drawing in view, its layers in one band
// against one band per processor. The drawings are the plain path shapes of
// bench/dessin_genere.h (`dessin_de_chemins`: filled rectangles, filled
// circles, closed Bézier curves with fill and stroke, dashed rectangles,
// over five layers), written by the native writer and read back through
// the text reader, as a drawing opened from a file.
//
//   BM_GdiPlus/N/bandes   warm repaints of N shapes in 1 band or in every
//                         band (bandes = 0)
//   BM_GdiPlusRapport/N   one band then every band in turns, so that both
//                         meet the same load: `rapport_mur` is the median of
//                         the pairs' all-bands ÷ one band in wall time (the
//                         goal at 10,000 shapes: at most 0.3 on a quiet
//                         machine; at 100,000 every band under 1 s)
//
// Counters, medians in milliseconds: mur1_ms and murN_ms (wall), cpu1_ms and
// cpuN_ms (processor time of the whole process, band workers included);
// and for the all-band paint, split on the calling thread: serieN_ms (what
// ran there alone: the page, the frame walk's start, the composition of the
// bands' surfaces, starting and ending each job of bands), remiseN_ms
// (handing the bands to their threads), attenteN_ms (waiting for the
// slowest band after its own). `bandes` is the number of bands of the last
// paint, `charge` the machine's load average over the last minute when
// the row ended (a shared machine's figures say little without it).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // getloadavg
#include <time.h>    // clock_gettime: the process's processor time

#include <algorithm>  // sort
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dessin_genere.h"
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "io/imporato.h"             // Lire_ato_depuis_la_memoire
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/thread_park.h"  // band_times_of_this_thread
#include "platform/win/test_api.h"
#include "view/disque_window.h"

namespace {

constexpr int kL = 1920, kH = 1080;
constexpr int kCalques = 5;
// The generated drawing lies within 14,400 x 10,400 twips; at 15 / 1.4
// twips a pixel it takes 1,344 x 971 pixels of the view.
constexpr double kZoom = 1.4;

std::int32_t elements(tcol_plan& d) {
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < d.compte_tout_les_plans(); ++k)
    if (TCalque* c = d.calque(k)) n += c->count();
  return n;
}

// The drawing of `formes` shapes as the text reader reads it.
std::unique_ptr<tcol_plan> dessin_lu(std::int32_t formes) {
  std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(formes, kCalques);
  const std::string texte = bench_document::ecrit_en_memoire(*d, false);
  auto lu = std::make_unique<tcol_plan>();
  TPoint origine{0, 0};
  Lire_ato_depuis_la_memoire(texte.data(), texte.size(), lu->calque(0), lu.get(), nullptr, nullptr, nullptr, nullptr,
                             false, origine, nullptr);
  return lu;
}

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  std::int32_t formes = 0, lus = 0;
  explicit Vue(std::int32_t n) : formes(n) {
    platform::use_headless_backend();
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = dessin_lu(n).release();
    lus = elements(*fenetre->wmsg.col_dessin);
    fenetre->wmsg.zoom_coef = kZoom;
    fenetre->wmsg.origine = TPoint{0, 0};
    trec_pref.bool_check_ne_pas_changer = -1;  // the paint mode stays cached
    trec_pref.bool_radio_Affichage_progressif = 0;
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    SelectObject(dc, bm);
  }
};

Vue& vue(std::int32_t n) {
  static std::map<std::int32_t, std::unique_ptr<Vue>> vues;
  auto& v = vues[n];
  if (!v) {
    vues.clear();  // one drawing in memory at a time
    v = std::make_unique<Vue>(n);
  }
  return *v;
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

Mesure peindre_une_fois(Vue& v) {
  const platform::BandTimes b0 = platform::band_times_of_this_thread();
  const double m0 = mur_ms(), p0 = processeur_ms();
  v.fenetre->Peindre_la_vue(v.dc, TRect{0, 0, kL, kH}, TRendu::gdiplus);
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

double charge() {
  double l[1] = {0};
  return getloadavg(l, 1) == 1 ? l[0] : -1;
}

bool lu_en_entier(benchmark::State& state, const Vue& v) {
  if (v.lus == v.formes) return true;
  state.SkipWithError("the drawing read back does not hold every shape written");
  return false;
}

void BM_GdiPlus(benchmark::State& state) {
  Vue& v = vue(std::int32_t(state.range(0)));
  if (!lu_en_entier(state, v)) return;
  if (state.range(1) == 1)
    une_bande();
  else
    toutes_les_bandes();
  peindre_une_fois(v);  // warm
  std::vector<double> murs, processeurs;
  for (auto _ : state) {
    const Mesure m = peindre_une_fois(v);
    state.SetIterationTime(m.mur / 1e3);
    murs.push_back(m.mur);
    processeurs.push_back(m.processeur);
  }
  state.counters["mur_ms"] = mediane(murs);
  state.counters["cpu_ms"] = mediane(processeurs);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
  state.counters["charge"] = charge();
}

void BM_GdiPlusRapport(benchmark::State& state) {
  Vue& v = vue(std::int32_t(state.range(0)));
  if (!lu_en_entier(state, v)) return;
  toutes_les_bandes();
  peindre_une_fois(v);
  std::vector<double> rapports, murs1, murs_n, cpu1, cpu_n, serie_n, remise_n, attente_n;
  std::int32_t bandes = 0;
  for (auto _ : state) {
    une_bande();
    const Mesure un = peindre_une_fois(v);
    toutes_les_bandes();
    const Mesure n = peindre_une_fois(v);
    bandes = bandes_de_la_derniere_peinture;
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
  state.counters["bandes"] = bandes;
  state.counters["charge"] = charge();
}

BENCHMARK(BM_GdiPlus)
    ->ArgNames({"formes", "bandes"})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GdiPlusRapport)
    ->ArgNames({"formes"})
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace
