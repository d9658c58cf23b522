// The native readers on the generated drawing of 10,000 shapes in 4 layers
// of bench/dessin_genere.h, written once in each form into memory and read
// back from memory. Until the element readers exist the element blocks are
// consumed without building shapes, so these times are the reading loop's
// (splitting, keys, block skipping), not the shapes' construction.
// Counters: bytes read, layers read, peak resident size (kilobytes).
//
//   BM_Lecture_texte     Lire_ato_depuis_la_memoire of the ".ato" text
//   BM_Lecture_binaire   lecture_bio_memoire of the ".bio" records

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "dessin_genere.h"
#include "io/imporato.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "platform/vcl/streams.h"

namespace {

constexpr int kFormes = 10000;

const std::string& fichier(bool binaire) {
  static std::string formes[2];
  std::string& f = formes[binaire ? 1 : 0];
  if (f.empty()) {
    std::unique_ptr<tcol_plan> d = bench_document::dessin_genere(kFormes, 4);
    ecriture_binaire = binaire;
    TMemoryStream s;
    bool erreur = false;
    TArguments_export_ato a;
    a.nom_de_fichier = "bench.ato";
    d->Export_ato(&s, a, erreur);
    ecriture_binaire = true;
    f.assign(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  }
  return f;
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

void BM_Lecture_texte(benchmark::State& state) {
  const std::string& t = fichier(false);
  std::int32_t calques = 0;
  for (auto _ : state) {
    tcol_plan d;
    Tcollec_guide v, h, a;
    TPoint origine{};
    benchmark::DoNotOptimize(Lire_ato_depuis_la_memoire(t.data(), t.size(), d.calque(0), &d, nullptr, &v, &h, &a,
                                                        false, origine, nullptr));
    calques = d.compte_tout_les_plans();
  }
  state.counters["octets"] = double(t.size());
  state.counters["calques"] = calques;
  state.counters["pic_ko"] = pic_memoire_ko();
  state.SetItemsProcessed(state.iterations() * kFormes);
}

void BM_Lecture_binaire(benchmark::State& state) {
  const std::string& t = fichier(true);
  std::int32_t calques = 0;
  for (auto _ : state) {
    tcol_plan d;
    Tcollec_guide v, h, a;
    Tcible_bio cible{&d, &v, &h, &a};
    benchmark::DoNotOptimize(lecture_bio_memoire(t.data(), std::int64_t(t.size()), cible));
    calques = d.compte_tout_les_plans();
  }
  state.counters["octets"] = double(t.size());
  state.counters["calques"] = calques;
  state.counters["pic_ko"] = pic_memoire_ko();
  state.SetItemsProcessed(state.iterations() * kFormes);
}

BENCHMARK(BM_Lecture_texte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lecture_binaire)->Unit(benchmark::kMillisecond);

}  // namespace
