// The ribbon over a drawing of 10,000 path rectangles read back through the
// native text form: one repaint of the classic look with a tab of twenty
// actions and one of the intuitive look, each of which should stay within a
// frame (16 ms) in a Release build. The selection box reads the selected
// element's frame, and the right end looks at the selection count.

#include <benchmark/benchmark.h>

#include "fenetre_de_bench.h"

#include <memory>

#include "foundation/uregedit.h"
#include "panels/winruban.h"
#include "panels/winruban_disposition.h"

namespace {

struct Ruban : bench_document::Fenetre_de_bench {
  TWin_ruban* ruban = nullptr;
  Ruban() : Fenetre_de_bench(23, "ruban") {
    TListe_des_onglets t;
    t.push_back(std::make_unique<T_Thumb>("Catalogue"));
    t.back()->is_active = true;
    for (std::size_t i = 0; i < 20; ++i) {
      const T_Entree_du_catalogue& e = Catalogue_du_ruban()[i * 7];
      t.back()->liste_boutons.push_back(std::make_unique<T_Une_action>(1, e.identic, e.icone, e.bitmap, e.libeler));
    }
    t.push_back(std::make_unique<T_Thumb>("Autre"));
    ruban = new TWin_ruban(cadre, std::move(t));  // freed with its window
    MoveWindow(ruban->hwindow, 0, 0, 1200, 76, TRUE);
    TCalque* c = fenetre->wmsg.col_dessin->Get_calque_actif();
    c->vide_selection();
    c->addindex(5000);
  }
};

Ruban& ruban() {
  static Ruban r;
  return r;
}

void repeindre(benchmark::State& state, std::int32_t intuitive) {
  Ruban& r = ruban();
  RegWritePrivateProfileInt("Zizire N\xC2\xB0" "15", "Interface Intuitive", intuitive);
  for (auto _ : state) {
    InvalidateRect(r.ruban->hwindow, nullptr, FALSE);
    UpdateWindow(r.ruban->hwindow);
  }
  RegWritePrivateProfileInt("Zizire N\xC2\xB0" "15", "Interface Intuitive", 0);
}

void BM_RubanClassique(benchmark::State& state) { repeindre(state, 0); }
void BM_RubanIntuitif(benchmark::State& state) { repeindre(state, 1); }
BENCHMARK(BM_RubanClassique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubanIntuitif)->Unit(benchmark::kMillisecond);

}  // namespace
