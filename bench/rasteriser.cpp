// The own renderer's canvas at drawing-window size: batches of lines and
// fills on a 2000 x 2000 Tdbbitmap, reported per primitive
// ("per_primitive" is the time one primitive takes), and the per-frame
// passes (smoothing, half-size reduction).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"

namespace {

constexpr int kSize = 2000;
// Also the divisor behind per_primitive, so every loop that reports it must draw exactly this many
// shapes per iteration.
constexpr int kBatch = 2000;  // primitives per iteration

// The renderer is built on the bitmap's raw pointer, so the bitmap is declared first: members are
// destroyed in reverse order, and db goes before the picture it was given.
struct Canvas {
  Canvas() {
    platform::use_headless_backend();
    bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(kSize, kSize);
    db = std::make_unique<Tdbbitmap>(bitmap.get());
  }
  std::unique_ptr<TBitmap> bitmap;
  std::unique_ptr<Tdbbitmap> db;
};

// Built on the first call and shared by the benchmarks below, so each one paints over what the
// earlier ones left. They fetch it before their timed loop, which keeps the set-up out of the
// measurements.
Canvas& canvas() {
  static Canvas c;
  return c;
}

struct Shape {
  double x1, y1, x2, y2;
  int r;
  COLORREF colour;
};

// The same pseudo-random shapes on every run: end points over the canvas
// and a little beyond it, radii up to 60 pixels.
const std::vector<Shape>& shapes() {
  static const std::vector<Shape> all = [] {
    std::mt19937 rng(20240601);
    std::uniform_real_distribution<double> pos(-100.0, kSize + 100.0);
    std::uniform_int_distribution<int> radius(1, 60);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
    std::vector<Shape> v;
    // Braced initialisers are evaluated left to right, so the generator is drawn in a fixed order:
    // coordinates, radius, then colour. Plain function arguments would not guarantee that.
    for (int i = 0; i < kBatch; ++i) v.push_back({pos(rng), pos(rng), pos(rng), pos(rng), radius(rng), colour(rng)});
    return v;
  }();
  return all;
}

// Called after the timed loop, once the iterations have been counted. The counter is scaled by the
// iterations, divided by the elapsed time and inverted: a batch of 2000 taking 4 ms gives 4 ms /
// 2000 = 2 µs.
void per_primitive(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["per_primitive"] =
      benchmark::Counter(double(kBatch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Right and bottom are the last pixel index, 1999, whereas the whole-canvas passes further down
// are given the size, 2000.
const TRect kWhole{0, 0, kSize - 1, kSize - 1};

void BM_AntiAliasedLines(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state)
    for (const Shape& s : shapes()) db.Zorid_line_alias(s.x1, s.y1, s.x2, s.y2, s.colour);
  per_primitive(state);
}
BENCHMARK(BM_AntiAliasedLines)->Unit(benchmark::kMillisecond);

void BM_ClippedLines(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state)
    for (const Shape& s : shapes()) db.Zorid_line(s.x1, s.y1, s.x2, s.y2, s.colour);
  per_primitive(state);
}
BENCHMARK(BM_ClippedLines)->Unit(benchmark::kMillisecond);

void BM_ThickRoundLines(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state)
    for (const Shape& s : shapes()) db.Zorid_line_epaisseur(s.x1, s.y1, s.x2, s.y2, s.colour, 3, 0, PTS_round, kWhole);
  per_primitive(state);
}
BENCHMARK(BM_ThickRoundLines)->Unit(benchmark::kMillisecond);

void BM_FilledDiscs(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state)
    for (const Shape& s : shapes())
      db.FillCircle(std::int32_t(s.x1), std::int32_t(s.y1), s.r, s.colour, state.range(0) != 0, kWhole);
  per_primitive(state);
}
// Registers two runs, and the argument becomes the flag passed to FillCircle: 0 gives false, 1
// gives true.
BENCHMARK(BM_FilledDiscs)->Arg(0)->Arg(1)->ArgName("shaded")->Unit(benchmark::kMillisecond);

void BM_FilledRectangles(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state)
    for (const Shape& s : shapes()) {
      const std::int32_t x = std::int32_t(s.x1), y = std::int32_t(s.y1);
      // The radius doubles as the size: r = 60 gives a rectangle 120 wide and 60 high. Origins run
      // from -100 to 2100, so some shapes lie partly or wholly off the canvas.
      db.FillRect_limite(x, y, x + 2 * s.r, y + s.r, s.colour, kWhole);
    }
  per_primitive(state);
}
BENCHMARK(BM_FilledRectangles)->Unit(benchmark::kMillisecond);

void BM_RoundedRectangles(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state)
    for (const Shape& s : shapes()) {
      const std::int32_t x = std::int32_t(s.x1), y = std::int32_t(s.y1);
      // The corner argument is an integer division: r = 60 gives 15, and r below 4 gives 0.
      db.RoundRect(x, y, x + 2 * s.r, y + s.r, s.r / 4, s.colour, kWhole);
    }
  per_primitive(state);
}
BENCHMARK(BM_RoundedRectangles)->Unit(benchmark::kMillisecond);

// One frame's output passes over the whole canvas.
void BM_SmoothingPass(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  // This setting is global, so it is put back to 0 after the loop for the benchmarks that follow
  // in the same process.
  Anti_alisasing_flou_soften = -1;
  for (auto _ : state) db.Applique_bitmap(nullptr, TRect{0, 0, kSize, kSize});
  Anti_alisasing_flou_soften = 0;
}
BENCHMARK(BM_SmoothingPass)->Unit(benchmark::kMillisecond);

void BM_WriteBack(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  for (auto _ : state) db.Map_bitmap(nullptr, TRect{0, 0, kSize, kSize});
}
BENCHMARK(BM_WriteBack)->Unit(benchmark::kMillisecond);

void BM_HalfSizeReduction(benchmark::State& state) {
  Tdbbitmap& db = *canvas().db;
  // Half of each side, 1000 x 1000; it must outlive the loop, which draws through its device
  // context.
  auto target = std::make_unique<TBitmap>(kSize / 2, kSize / 2);
  HDC dc = target->Canvas()->Handle();
  for (auto _ : state) db.Quadruple(dc, TRect{0, 0, kSize, kSize});
}
BENCHMARK(BM_HalfSizeReduction)->Unit(benchmark::kMillisecond);

}  // namespace
