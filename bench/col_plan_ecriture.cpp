// The native writer on a generated drawing of 10,000 shapes in 4 layers
// (bench/dessin_genere.h): the text form (".ato", the layers split over the
// processors) and the binary form (".bio", two passes into one record
// array), each into a memory stream. Counters: the bytes written and the
// peak resident size of the process (kilobytes) after the run.
//
//   BM_Texte         Export_ato in the text form, all processors
//   BM_Texte_un      the same on one processor (single-core preference)
//   BM_Binaire       Export_ato in the binary form

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "dessin_genere.h"
#include "model/col_plan.h"
#include "platform/vcl/streams.h"
#include "foundation/trec_pref.h"

namespace {

constexpr int kFormes = 10000;

const tcol_plan& dessin() {
  static std::unique_ptr<tcol_plan> d = bench_document::dessin_genere(kFormes, 4);
  return *d;
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

void ecrire(benchmark::State& state, bool binaire, bool un_coeur) {
  auto& d = const_cast<tcol_plan&>(dessin());
  trec_pref.bool_check_utilisation_monocoeur = un_coeur ? -1 : 0;
  TArguments_export_ato a;
  a.nom_de_fichier = "bench.ato";
  std::int64_t octets = 0;
  for (auto _ : state) {
    ecriture_binaire = binaire;
    TMemoryStream s;
    bool erreur = false;
    d.Export_ato(&s, a, erreur);
    octets = s.Size();
    benchmark::DoNotOptimize(erreur);
  }
  ecriture_binaire = true;
  state.counters["octets"] = double(octets);
  state.counters["pic_ko"] = pic_memoire_ko();
  state.SetItemsProcessed(state.iterations() * kFormes);
}

void BM_Texte(benchmark::State& state) { ecrire(state, false, false); }
void BM_Texte_un(benchmark::State& state) { ecrire(state, false, true); }
void BM_Binaire(benchmark::State& state) { ecrire(state, true, false); }

BENCHMARK(BM_Texte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Texte_un)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Binaire)->Unit(benchmark::kMillisecond);

}  // namespace
