// A hover move of the rectangle tool over a layer of 1000 path rectangles
// with the magnetic control point on: the drawing window's routing, the
// point conversion and the proximity search, per move.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "view/disque_window.h"
#include "view/outil_rectangle.h"

namespace {

struct Survol {
  std::unique_ptr<TDisque_window> fenetre;
  Survol() {
    platform::use_headless_backend();
    trec_pref.Point_Control_Magnetique = -1;
    fenetre = std::make_unique<TDisque_window>();
    auto* d = new tcol_plan();
    std::mt19937 alea(7);
    std::uniform_int_distribution<std::int32_t> position(0, 20000), taille(200, 3000);
    for (int i = 0; i < 1000; ++i)
      d->Insert(Tforme_dessin::create_rectangle(position(alea), position(alea), taille(alea), taille(alea)));
    fenetre->wmsg.col_dessin = d;
    fenetre->wmsg.zoom_coef = 1.0;
    fenetre->window_outils = std::make_unique<Ttool_drawing>();
    fenetre->window_outils->Ajouter(std::make_unique<Toutil_rectangle>(nullptr, 0, 0, 24, 29, 484, 805));
  }
};

void BM_SurvolAvecAccroche(benchmark::State& state) {
  static Survol s;
  std::int32_t i = 0;
  for (auto _ : state) {
    // Without a window the point is taken as twips: a walk across the layer.
    TMessage m;
    const std::int32_t x = (i * 37) % 20000, y = (i * 53) % 20000;
    m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
    s.fenetre->WMMousemove(m);
    ++i;
  }
}
BENCHMARK(BM_SurvolAvecAccroche);

}  // namespace
