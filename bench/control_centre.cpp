// The control centre's rebuild and paint after a selection change, in a
// drawing of 10,000 paths (bench/dessin_genere.h `dessin_de_chemins`,
// written as ".ato" text and read back by the native reader) on the
// headless back end. Goal: a rebuild and its paint within 16 ms (one frame
// at 60 Hz), in Release.
//
//   BM_Centre_rien        nothing selected: the start pictograms
//   BM_Centre_un          one element selected
//   BM_Centre_plusieurs   every tenth element selected (1,000): the
//                         several-elements content, its counts and thickness tiles

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dessin_genere.h"
#include "foundation/wmain_state.h"  // interface_prete, fenetres_enfants_creees
#include "framework/window_list.h"
#include "io/imporato.h"
#include "model/guides.h"
#include "panels/control_centre.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kFormes = 10000;

struct Banc {
  std::unique_ptr<TListe_des_fenetres> liste;
  TWindowControle* centre = nullptr;
  TDisque_window* disque = nullptr;
  bool lu = false;

  Banc() {
    platform::use_headless_backend();
    liste = std::make_unique<TListe_des_fenetres>();
    // The drawing goes through the native text writer and reader.
    std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(kFormes, 1);
    const std::string texte = bench_document::ecrit_en_memoire(*d, false);
    auto* cadre = new Twindow(nullptr, "Zizire", 0, 0, 1600, 900, false, false, nullptr, -1);
    disque = new TDisque_window();
    Disque_window = disque;
    disque->Creer_la_fenetre(cadre);
    auto* plan = new tcol_plan();
    TPoint origine{};
    Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan->calque(0), plan,
                               nullptr, disque->wmsg.colec_guide_verticale, disque->wmsg.colec_guide_horizontale,
                               disque->wmsg.colec_guide_anglulaire, false, origine, nullptr);
    disque->wmsg.col_dessin = plan;
    lu = plan->calque(0) != nullptr && plan->calque(0)->count() == kFormes;
    fenetres_enfants_creees = true;
    interface_prete = true;
    centre = Creer_le_centre_de_controle(cadre);
    MoveWindow(centre->hwindow, 0, 0, 1600, kHauteurCentreDeControle, TRUE);
  }
  TCalque* calque() { return disque->wmsg.col_dessin->calque(0); }
};

Banc& banc() {
  static Banc b;
  return b;
}

template <class Choisir>
void reconstruire(benchmark::State& state, Choisir choisir) {
  Banc& b = banc();
  if (!b.lu) {
    state.SkipWithError("the drawing read does not hold every path written");
    return;
  }
  b.calque()->vide_selection();
  choisir(*b.calque());
  for (auto _ : state) {
    b.centre->Actualiser();  // rebuilds, then repaints through its memory bitmap
    UpdateWindow(b.centre->hwindow);
  }
  state.counters["widgets"] = b.centre->nombre_de_widgets();
  state.counters["selection"] = b.calque()->count_sel();
}

void BM_Centre_rien(benchmark::State& state) {
  reconstruire(state, [](TCalque&) {});
}
BENCHMARK(BM_Centre_rien)->Unit(benchmark::kMillisecond);

void BM_Centre_un(benchmark::State& state) {
  reconstruire(state, [](TCalque& c) { c.addindex(kFormes / 2); });
}
BENCHMARK(BM_Centre_un)->Unit(benchmark::kMillisecond);

void BM_Centre_plusieurs(benchmark::State& state) {
  reconstruire(state, [](TCalque& c) {
    for (std::int32_t i = 0; i < c.count(); i += 10) c.addindex(i);
  });
}
BENCHMARK(BM_Centre_plusieurs)->Unit(benchmark::kMillisecond);

}  // namespace
