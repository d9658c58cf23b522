// One move of a colour slider of the control centre on a 4000 x 3000
// picture: the whole picture re-coloured from the copy taken at the press,
// as each mouse move of a drag does. Target: under 16 ms on all the
// processors the process may use; the single-thread time beside it.
//
// A drag always starts again from the copy taken at the press, so what the
// HLS rules need of that copy is prepared once, by the first move of the
// drag: the preparation and the moves after it are measured apart, the goal
// being the move.
//
//   BM_Curseur_bandes/<kind>        a move, on the band workers (one band of columns per processor)
//   BM_Curseur_seul/<kind>          the same, "Utilisation monocoeur": the interface thread alone
//   BM_Curseur_appui/<bands>        the preparation of the copy (HLS kinds), on the bands (1) or alone (0)
//   BM_Curseur_sans_preparation/<kind>/<bands>  a move of an HLS rule from the source pixels, on the
//                                   bands (1) or alone (0): the moves as they were before the preparation
//
// Kinds: 0 lightness, 1 hue, 3 alpha, 6 blue (the rules that use workers).
// Counter: coeurs (processors used by the move).

#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"
#include "panels/centre_curseurs.h"
#include "platform/vcl/graphics.h"

namespace {

constexpr int kLargeur = 4000, kHauteur = 3000;

std::unique_ptr<TBitmap> photo() {
  auto b = std::make_unique<TBitmap>(kLargeur, kHauteur);
  b->SetPixelFormat(pf24bit);
  TFastBitmap2 r;
  r.Copy(b.get());
  for (int y = 0; y < kHauteur; ++y)
    for (int x = 0; x < kLargeur; ++x) r.SetPixel(x, y, RGB(x * 255 / kLargeur, y * 255 / kHauteur, (x ^ y) & 0xFF));
  return b;
}

void mouvement(benchmark::State& state, bool un_seul, bool preparer) {
  static std::unique_ptr<TBitmap> origine = photo();
  auto cible = photo();
  TFastBitmap2 s, c;
  s.Copy(origine.get());
  c.Copy(cible.get());
  const LongBool avant = trec_pref.bool_check_utilisation_monocoeur;
  trec_pref.bool_check_utilisation_monocoeur = un_seul ? -1 : 0;
  const auto g = TGenre_de_curseur(state.range(0));
  const bool hls = g == TGenre_de_curseur::lumiere || g == TGenre_de_curseur::teinte ||
                   g == TGenre_de_curseur::saturation;
  TCopie_preparee preparee;  // the press, as the drag's first move makes it
  if (preparer && hls) preparee.Preparer(s);
  std::int32_t coeurs = 1;
  double k = 0.3;
  for (auto _ : state) {
    coeurs = Recolorer_en_bandes(g, c, s, k, preparer && hls ? &preparee : nullptr);
    k = k < 0.9 ? k + 0.01 : 0.3;
  }
  trec_pref.bool_check_utilisation_monocoeur = avant;
  state.counters["coeurs"] = coeurs;
}

void BM_Curseur_bandes(benchmark::State& state) { mouvement(state, false, true); }
void BM_Curseur_seul(benchmark::State& state) { mouvement(state, true, true); }
void BM_Curseur_sans_preparation(benchmark::State& state) { mouvement(state, state.range(1) == 0, false); }

void BM_Curseur_appui(benchmark::State& state) {
  static std::unique_ptr<TBitmap> origine = photo();
  TFastBitmap2 s;
  s.Copy(origine.get());
  const LongBool avant = trec_pref.bool_check_utilisation_monocoeur;
  trec_pref.bool_check_utilisation_monocoeur = state.range(0) != 0 ? 0 : -1;
  std::int32_t coeurs = 1;
  for (auto _ : state) {
    TCopie_preparee preparee;
    coeurs = preparee.Preparer(s);
    benchmark::DoNotOptimize(preparee.codes.get());
  }
  trec_pref.bool_check_utilisation_monocoeur = avant;
  state.counters["coeurs"] = coeurs;
}

BENCHMARK(BM_Curseur_bandes)->Arg(0)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Curseur_seul)->Arg(0)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Curseur_appui)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Curseur_sans_preparation)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond);

}  // namespace
