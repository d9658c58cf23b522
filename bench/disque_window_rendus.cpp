// The drawing window's three renderers on 10,000 generated shapes at
// 1920 x 1080, the own renderer's first paint (its canvases made afresh)
// apart from its warm paints, and the own renderer in one band against one
// band per processor.
//
// Every own-renderer row reports the wall time and the processor time of
// the whole process (the band workers' included) per paint, in
// milliseconds. BM_RapportDesBandes paints one band and all bands in turn,
// so that both see the same load of a shared machine, and reports the
// median of the paired ratios (all bands over one band) in wall time.
// It also splits the all-band paint's wall time on the calling thread:
// what ran there alone (serieN_ms: the passes no band shares, and starting
// and ending each job of bands), handing the bands to their threads
// (remiseN_ms), and waiting for the slowest band after its own
// (attenteN_ms).

#include <benchmark/benchmark.h>

#include <malloc.h>  // mallopt: a first paint gets fresh memory, as in a new process

#include <memory>
#include <vector>

#include "dessin_genere.h"
#include "foundation/trec_pref.h"
#include "peinture_de_bench.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "view/disque_window.h"

namespace {

using namespace bench_mesures;

constexpr int kL = 1920, kH = 1080;

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  Vue() {
    // Large blocks always come from the system and go back to it when
    // freed, as the first blocks of a new process do: a canvas made again
    // pays for its fresh pages every time instead of reusing freed heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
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

Mesure peindre_une_fois(TRendu rendu) {
  Vue& v = vue();
  return bench_mesures::peindre_une_fois(*v.fenetre, v.dc, TRect{0, 0, kL, kH}, rendu);
}

void peindre(benchmark::State& state, TRendu rendu) {
  peintures(state, [&] { return peindre_une_fois(rendu); });
}

void BM_Gdi(benchmark::State& state) { peindre(state, TRendu::gdi); }
void BM_GdiPlus(benchmark::State& state) { peindre(state, TRendu::gdiplus); }

// The first paint of a window: its canvases are made (and their pages
// first touched) within the paint.
void premiere(benchmark::State& state) {
  peintures(state, [] {
    vue().fenetre->toiles_zorid.reset();
    return peindre_une_fois(TRendu::propre);
  });
}

void BM_PremierePeintureUneBande(benchmark::State& state) {
  une_bande();
  premiere(state);
}

void BM_PremierePeintureToutesLesBandes(benchmark::State& state) {
  toutes_les_bandes();
  premiere(state);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
}

void BM_PropreUneBande(benchmark::State& state) {
  une_bande();
  peindre_une_fois(TRendu::propre);  // warm: the canvases exist
  peindre(state, TRendu::propre);
}

void BM_PropreToutesLesBandes(benchmark::State& state) {
  toutes_les_bandes();
  peindre_une_fois(TRendu::propre);
  peindre(state, TRendu::propre);
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
}

// Warm paints, one band then eight bands or all (0), in pairs.
void BM_RapportDesBandes(benchmark::State& state) {
  rapport_des_bandes(state, [] { return peindre_une_fois(TRendu::propre); }, std::int32_t(state.range(0)));
}

BENCHMARK(BM_Gdi)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GdiPlus)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremierePeintureUneBande)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremierePeintureToutesLesBandes)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropreUneBande)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropreToutesLesBandes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapportDesBandes)->ArgName("bandes")->Arg(8)->Arg(0)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
