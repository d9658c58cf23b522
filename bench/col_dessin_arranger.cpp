// Grouping and stacking on large layers: 10,000 selected squares grouped
// and ungrouped again, and 10,000 of 20,000 (every other one) sent to the
// front and to the back. The list is rewritten once per command, never
// copied per element. Counters: the peak resident size of the process
// (kilobytes) after the run.
//
//   BM_Grouper_separer   grouper_paver (gp_grouper) then separer
//   BM_Premier_plan      premier_plan
//   BM_Arriere_plan      arriere_plan

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "model/calque.h"
#include "model/o_tabpt.h"
#include "model/tforme_tab.h"

namespace {

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

tforme_tab* carre(std::int32_t x, std::int32_t y) {
  auto* f = new tforme_tab(x, y);
  const T2DPOINT pts[5] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}, {x, y}};
  const std::int32_t n = 5;
  f->listtabpt->insert(o_tabpt::Create_tab(n, 1, pts, &n));
  f->calcul();
  return f;
}

void remplir(TCalque& c, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) c.metalist::insert(carre(20 * (i % 100), 20 * (i / 100)));
}

void BM_Grouper_separer(benchmark::State& state) {
  TCalque c("bench");
  remplir(c, 10000);
  for (auto _ : state) {
    c.sel_ins_ab(0, c.pred_count());
    c.grouper_paver(nullptr, gp_grouper, nullptr, 0);
    c.separer();
    benchmark::DoNotOptimize(c.count());
  }
  state.counters["pic_ko"] = pic_memoire_ko();
}
BENCHMARK(BM_Grouper_separer)->Unit(benchmark::kMillisecond);

void une_sur_deux(TCalque& c) {
  c.vide_selection();
  for (std::int32_t i = 0; i < c.count(); i += 2) c.col_select->select->Add(new tindex(i));
  c.col_select->sort();
}

void BM_Premier_plan(benchmark::State& state) {
  TCalque c("bench");
  remplir(c, 20000);
  for (auto _ : state) {
    state.PauseTiming();
    une_sur_deux(c);
    state.ResumeTiming();
    c.premier_plan();
    benchmark::DoNotOptimize(c.count_sel());
  }
  state.counters["pic_ko"] = pic_memoire_ko();
}
BENCHMARK(BM_Premier_plan)->Unit(benchmark::kMillisecond);

void BM_Arriere_plan(benchmark::State& state) {
  TCalque c("bench");
  remplir(c, 20000);
  for (auto _ : state) {
    state.PauseTiming();
    une_sur_deux(c);
    state.ResumeTiming();
    c.arriere_plan();
    benchmark::DoNotOptimize(c.count_sel());
  }
  state.counters["pic_ko"] = pic_memoire_ko();
}
BENCHMARK(BM_Arriere_plan)->Unit(benchmark::kMillisecond);

}  // namespace
