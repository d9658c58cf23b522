// The marks on the middles of every pair of control points (command 9157)
// for one path of 2,000 nodes: the path written by the native writer and
// read back through the text reader, selected, then its 4,000,000 ordered
// pairs collected with the near-duplicates filtered (and the guides'
// colours read). The goal is under one second for the mini-guides and the
// angular guides (Release).
//
//   BM_Centres_mini_guides  the middles, one per 10-twip neighbourhood
//   BM_Centres_guides       the angular guides, one per place and direction,
//                           on one worker (the preferences' "Utilisation
//                           monocoeur") or one per processor (0)

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "dessin_genere.h"
#include "foundation/u_two_trans.h"  // Get_Cpu_Count
#include "io/imporato.h"  // Lire_ato_depuis_la_memoire
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "view/centres_des_points.h"

namespace {

constexpr std::int32_t kNoeuds = 2000;

std::vector<TPoint> points_lus() {
  static const std::vector<TPoint> lus = [] {
    auto d = std::make_unique<tcol_plan>();
    std::mt19937 alea(54);
    std::uniform_int_distribution<std::int32_t> x(0, 14400), y(0, 10080);
    auto* p = new Tforme_dessin(x(alea), y(alea));
    for (std::int32_t i = 1; i < kNoeuds; ++i) p->elements->add_ligne(x(alea) - p->x, y(alea) - p->y);
    p->calcul();
    d->Get_calque_actif()->metalist::insert(p);
    const std::string texte = bench_document::ecrit_en_memoire(*d, false);
    auto plan = std::make_unique<tcol_plan>();
    TPoint origine{0, 0};
    Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan->calque(0), plan.get(), nullptr, nullptr, nullptr,
                               nullptr, false, origine, nullptr);
    plan->calque(0)->tout_selectionner();
    return Points_de_controle_choisis(*plan->calque(0));
  }();
  return lus;
}

void collecter(benchmark::State& state, Tgenre_de_marque genre, std::int32_t ouvriers = 1) {
  const std::vector<TPoint> pts = points_lus();
  std::size_t n = 0;
  std::uint64_t empreinte = 0;
  for (auto _ : state) {
    Tmarques_des_centres m;
    m.ouvriers = ouvriers;
    m.Collecter(pts, genre);
    n = m.points.size() + m.guides.size();
    // The guides' colours as the command takes them.
    std::uint32_t couleurs = 0;
    for (std::size_t i = 0; i < m.guides.size(); ++i) couleurs ^= m.Couleur_du_guide(i);
    // A print of the marks (places, directions' bits, order) to compare
    // runs by, outside the time.
    state.PauseTiming();
    empreinte = 0;
    for (const Tguide_du_centre& g : m.guides) {
      std::uint64_t bits;
      std::memcpy(&bits, &g.angle, sizeof bits);
      for (const std::uint64_t v : {std::uint64_t(std::uint32_t(g.x)), std::uint64_t(std::uint32_t(g.y)), bits})
        empreinte = (empreinte ^ v) * 0x100000001B3u;
    }
    for (const TPoint& p : m.points)
      for (const std::uint64_t v : {std::uint64_t(std::uint32_t(p.x)), std::uint64_t(std::uint32_t(p.y))})
        empreinte = (empreinte ^ v) * 0x100000001B3u;
    state.ResumeTiming();
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(couleurs);
  }
  state.counters["noeuds"] = double(pts.size());
  state.counters["marques"] = double(n);
  state.counters["empreinte"] = double(empreinte >> 12);
}

void BM_Centres_mini_guides(benchmark::State& state) { collecter(state, Tgenre_de_marque::mini_guides); }
void BM_Centres_guides(benchmark::State& state) {
  collecter(state, Tgenre_de_marque::guides, state.range(0) > 0 ? std::int32_t(state.range(0)) : Get_Cpu_Count());
}
BENCHMARK(BM_Centres_mini_guides)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Centres_guides)
    ->ArgName("ouvriers")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
