// The native readers on the path drawings of bench/dessin_genere.h
// (`dessin_de_chemins`: filled rectangles, filled circles, closed Bézier
// curves and dashed rectangles, each in the form the writer gives it) of
// 1,000, 10,000 and 100,000 paths in 4 layers, written once in each form
// into memory and read back from memory, shapes built. The time per
// element should not grow with the drawing: items_per_second stays within
// 1.5x across the rows, and 50,000 paths read in under a second (Release).
// A row whose reading does not give back every path fails.
// Counters: bytes read, layers and elements read, peak resident size
// (kilobytes).
//
//   BM_Lecture_texte/N     Lire_ato_depuis_la_memoire of the ".ato" text
//   BM_Lecture_binaire/N   lecture_bio_memoire of the ".bio" records

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <map>
#include <memory>
#include <utility>

#include "dessin_genere.h"
#include "io/imporato.h"
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "platform/vcl/streams.h"

namespace {

constexpr int kCalques = 4;

const std::string& fichier(std::int32_t formes, bool binaire) {
  static std::map<std::pair<std::int32_t, bool>, std::string> fichiers;
  std::string& f = fichiers[{formes, binaire}];
  if (f.empty()) {
    std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(formes, kCalques);
    f = bench_document::ecrit_en_memoire(*d, binaire);
  }
  return f;
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

std::int32_t elements(tcol_plan& d) {
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < d.compte_tout_les_plans(); ++k)
    if (TCalque* c = d.calque(k)) n += c->count();
  return n;
}

template <class Lire>
void lecture(benchmark::State& state, bool binaire, Lire lire) {
  const auto formes = std::int32_t(state.range(0));
  const std::string& t = fichier(formes, binaire);
  std::int32_t calques = 0, lus = 0;
  for (auto _ : state) {
    auto d = std::make_unique<tcol_plan>();
    Tcollec_guide v, h, a;
    benchmark::DoNotOptimize(lire(t, *d, v, h, a));
    state.PauseTiming();  // the drawing's destruction is not the reading's
    calques = d->compte_tout_les_plans();
    lus = elements(*d);
    d.reset();
    state.ResumeTiming();
  }
  if (lus != formes) state.SkipWithError("the drawing read does not hold every path written");
  state.counters["octets"] = double(t.size());
  state.counters["calques"] = calques;
  state.counters["elements"] = lus;
  state.counters["pic_ko"] = pic_memoire_ko();
  state.SetItemsProcessed(state.iterations() * formes);
}

void BM_Lecture_texte(benchmark::State& state) {
  lecture(state, false, [](const std::string& t, tcol_plan& d, Tcollec_guide& v, Tcollec_guide& h, Tcollec_guide& a) {
    TPoint origine{};
    return Lire_ato_depuis_la_memoire(t.data(), t.size(), d.calque(0), &d, nullptr, &v, &h, &a, false, origine,
                                      nullptr);
  });
}

void BM_Lecture_binaire(benchmark::State& state) {
  lecture(state, true, [](const std::string& t, tcol_plan& d, Tcollec_guide& v, Tcollec_guide& h, Tcollec_guide& a) {
    Tcible_bio cible{&d, &v, &h, &a};
    return lecture_bio_memoire(t.data(), std::int64_t(t.size()), cible);
  });
}

BENCHMARK(BM_Lecture_texte)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lecture_binaire)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
