// The colour fields that the docked panels recompute at every paint (and
// every mouse move over them): the divadudidiv panel's hue × lightness field
// and the rainbow panel's strip and field, both 300 × 800 pixels, in cells
// of one pixel and of eight. Each should stay within a frame (16 ms) in a
// Release build.

#include <benchmark/benchmark.h>

#include "foundation/u_fast_bitmap.h"
#include "panels/wpanel_arc_en_ciel.h"   // Peindre_l_arc_en_ciel
#include "panels/wpanel_divadudidiv.h"   // Calculer_le_champ_divadudidiv
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"

namespace {

constexpr int kW = 300, kH = 800;

void BM_Champ_divadudidiv(benchmark::State& state) {
  const auto g = std::int32_t(state.range(0));
  for (auto _ : state) {
    TFastBitmap2 b;
    Calculer_le_champ_divadudidiv(b, kW, kH, g, 1.0, false);
    benchmark::DoNotOptimize(b.Scan0);
    b.Free();
  }
}
BENCHMARK(BM_Champ_divadudidiv)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_Champ_arc_en_ciel(benchmark::State& state) {
  platform::use_headless_backend();
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP bitmap = CreateCompatibleBitmap(ecran, kW, kH);
  HGDIOBJ ancien = SelectObject(dc, bitmap);
  const auto modulo = std::int32_t(state.range(0));
  for (auto _ : state) Peindre_l_arc_en_ciel(dc, kW, kH, 200.0, modulo, POINT{150, 300});
  SelectObject(dc, ancien);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, ecran);
}
BENCHMARK(BM_Champ_arc_en_ciel)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
