#pragma once
// One paint of a drawing window timed, and the switches between one band
// and every band, for the benchmarks of the window's renderers. A paint's
// wall time is split on the calling thread: what ran there alone (`serie`:
// the passes no band shares, starting and ending each job of bands),
// handing the bands to their threads (`remise`) and waiting for the slowest
// band after its own (`attente`).

#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/trec_pref.h"      // bool_check_utilisation_monocoeur
#include "foundation/u_two_trans.h"    // nombre_de_coeur_impose
#include "mesures.h"
#include "platform/vcl/thread_park.h"  // band_times_of_this_thread
#include "view/disque_window.h"

namespace bench_mesures {

struct Mesure {
  double mur = 0, processeur = 0;
  double serie = 0, remise = 0, attente = 0;  // of the wall time, on the calling thread
};

inline Mesure peindre_une_fois(TDisque_window& fenetre, HDC dc, const TRect& vue, TRendu rendu) {
  const platform::BandTimes b0 = platform::band_times_of_this_thread();
  const double m0 = mur_ms(), p0 = processeur_ms();
  fenetre.Peindre_la_vue(dc, vue, rendu);
  Mesure m{mur_ms() - m0, processeur_ms() - p0};
  const platform::BandTimes b1 = platform::band_times_of_this_thread();
  m.remise = double(b1.handing_ns - b0.handing_ns) * 1e-6;
  m.attente = double(b1.waiting_ns - b0.waiting_ns) * 1e-6;
  m.serie = m.mur - m.remise - m.attente - double(b1.own_band_ns - b0.own_band_ns) * 1e-6;
  return m;
}

inline void une_bande() { trec_pref.bool_check_utilisation_monocoeur = -1; }
// Every band: one per processor, or `bandes` of them when above 0 (eight
// bands on a machine of more processors).
inline void toutes_les_bandes(std::int32_t bandes = 0) {
  trec_pref.bool_check_utilisation_monocoeur = 0;
  nombre_de_coeur_impose = bandes;
}

// One paint by `peindre` (a Mesure) per iteration, its wall time the
// benchmark's time; the medians of wall and processor time go in counters.
template <class Peindre>
void peintures(benchmark::State& state, Peindre peindre) {
  std::vector<double> murs, processeurs;
  for (auto _ : state) {
    const Mesure m = peindre();
    state.SetIterationTime(m.mur / 1e3);
    murs.push_back(m.mur);
    processeurs.push_back(m.processeur);
  }
  state.counters["mur_ms"] = mediane(murs);
  state.counters["cpu_ms"] = mediane(processeurs);
}

// Warm paints by `peindre` (a Mesure of one paint), one band then every band
// in turns so that both meet the same load: `rapport_mur` is the median of
// the pairs' all-bands ÷ one band in wall time, beside the medians of each
// side and the all-band paint's split, the bands of the last paint and the
// load when the row ended.
template <class Peindre>
void rapport_des_bandes(benchmark::State& state, Peindre peindre, std::int32_t n_bandes = 0) {
  toutes_les_bandes(n_bandes);
  peindre();
  std::vector<double> rapports, murs1, murs_n, cpu1, cpu_n, serie_n, remise_n, attente_n;
  std::int32_t bandes = 0;
  for (auto _ : state) {
    une_bande();
    const Mesure un = peindre();
    toutes_les_bandes(n_bandes);
    const Mesure n = peindre();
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
  toutes_les_bandes();
}

}  // namespace bench_mesures
