// The drawing window's three renderers on 10,000 generated shapes at
// 1920 x 1080, and the own renderer in one band against one band per
// processor (the speed-up is the ratio of the two times).

#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "dessin_genere.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "view/disque_window.h"

namespace {

constexpr int kL = 1920, kH = 1080;

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  Vue() {
    platform::use_headless_backend();
    Rec_Taille_doc_partage.taille_ecran = {200000, 200000};
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = bench_document::dessin_genere(10000, 4).release();
    fenetre->wmsg.zoom_coef = 0.1;
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    SelectObject(dc, bm);
  }
};

Vue& vue() {
  static Vue v;
  return v;
}

void peindre(benchmark::State& state, TRendu rendu) {
  Vue& v = vue();
  for (auto _ : state) v.fenetre->Peindre_la_vue(v.dc, TRect{0, 0, kL, kH}, rendu);
}

void BM_Gdi(benchmark::State& state) { peindre(state, TRendu::gdi); }
void BM_GdiPlus(benchmark::State& state) { peindre(state, TRendu::gdiplus); }

void BM_PropreUneBande(benchmark::State& state) {
  trec_pref.bool_check_utilisation_monocoeur = -1;
  peindre(state, TRendu::propre);
}

void BM_PropreToutesLesBandes(benchmark::State& state) {
  trec_pref.bool_check_utilisation_monocoeur = 0;
  nombre_de_coeur_impose = 0;
  peindre(state, TRendu::propre);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
}

BENCHMARK(BM_Gdi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GdiPlus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropreUneBande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropreToutesLesBandes)->Unit(benchmark::kMillisecond);

}  // namespace
