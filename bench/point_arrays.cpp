// Point arrays painted by each renderer at drawing-window size: 10,000
// random closed polygons (3 to 10 points, up to 60 pixels across) filled
// with a plain colour and stroked two pixels wide on a 1000 x 1000 canvas,
// at 10 twips per pixel. "per_polygon" is the time one polygon takes.
//
//   BM_Gdi        o_tabpt::affiche_poly on a memory DC mapped twips -> pixels
//   BM_GdiPlus    o_tabpt::affiche_rozo on a Graphics over a 32-bit bitmap
//   BM_Zorid      o_tabpt::Methode_Zorid into a Tdbbitmap, in 1..N bands
//                 painted at once by as many threads (the drawing window's
//                 band workers)
//   BM_Cairo      the same polygons drawn with cairo alone, for comparison
//                 (antialiased fill and stroke, as GDI+ draws them)
//   BM_ZoridFill  o_tabpt::Zorid_Fill_polygone alone (the own renderer's
//                 fill, no outline), in 1..N bands
//   BM_OneRowBand one pass of the own renderer over a band one row high:
//                 what every band pays to see every shape
//   BM_CairoFillNoAA  cairo's fill alone, antialiasing off: what the own
//                 renderer's fill is measured against
//   BM_Ratios     in one run, the median of 5 alternated timings (thread
//                 processor time) of each pair: gdiplus_over_cairo
//                 (BM_GdiPlus / BM_Cairo) and zorid_fill_over_cairo_noaa
//                 (one band / BM_CairoFillNoAA)
//   BM_OutlineFloor  cairo alone filling the very paths GDI+ gives it (the
//                 polygon and its stroker's outline), timed against BM_Cairo
//                 as BM_Ratios does: the nearest GDI+ can come to cairo
//                 while it paints the same pixels

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <ctime>  // clock_gettime: thread processor time
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <functional>
#include <vector>

#include "foundation/u_two_trans.h"  // use_band_worker_stacks
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_fast_bitmap_db.h"
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/tforme_tab.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/gdiplus/gdiplus_measure.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/thread_park.h"  // run_bands, as the drawing window dispatches
#include "platform/win/test_api.h"
#include "mesures.h"  // mediane
#include "model/disque_window_base_globals.h"

namespace {

using bench_mesures::mediane;

constexpr int kSize = 1000;      // pixels
constexpr int kPolygons = 10000;
constexpr double kScale = 10;    // twips per pixel

struct Polygone {
  std::unique_ptr<o_tabpt> t;
  std::unique_ptr<tforme_tab> style;
  std::vector<double> x, y;  // pixels, for cairo
  COLORREF fill, pen;
};

// The same polygons on every run: star-shaped around a random centre
// (so the fill has no self-crossing), the first point repeated at the end
// as the flattening of a closed shape gives it.
const std::vector<Polygone>& polygones() {
  static const std::vector<Polygone> all = [] {
    std::mt19937 rng(20261212);
    std::uniform_real_distribution<double> centre(0, kSize), unit(0, 1);
    std::uniform_int_distribution<int> points(3, 10);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
    std::vector<Polygone> v;
    v.reserve(kPolygons);
    for (int i = 0; i < kPolygons; ++i) {
      Polygone p;
      const double cx = centre(rng), cy = centre(rng), r = 5 + 25 * unit(rng);
      const int n = points(rng);
      std::vector<double> angles;
      for (int k = 0; k < n; ++k) angles.push_back(unit(rng) * 2 * std::numbers::pi);
      std::sort(angles.begin(), angles.end());
      std::vector<T2DPOINT> pts;
      for (double a : angles) {
        const double rr = r * (0.5 + 0.5 * unit(rng));
        p.x.push_back(cx + rr * std::cos(a));
        p.y.push_back(cy - rr * std::sin(a));
        pts.push_back({std::int32_t(std::lround(p.x.back() * kScale)), std::int32_t(std::lround(p.y.back() * kScale))});
      }
      pts.push_back(pts.front());
      const std::int32_t count = std::int32_t(pts.size());
      p.t.reset(o_tabpt::Create_tab(count, 1, pts.data(), &count));
      p.fill = colour(rng), p.pen = colour(rng);
      p.style = std::make_unique<tforme_tab>(p.t->rect.left, p.t->rect.top, p.t->rect.right, p.t->rect.bottom);
      tforme_tab& s = *p.style;
      s.brush1.lbColor = p.fill;
      s.brush1.lbStyle = BS_SOLID;
      s.couleur_pinceau = p.pen;
      s.epaisseur = 20;  // two pixels
      s.epaisseur_went = 20;
      s.pen_terminated_style = 1;
      s.avec_deuxieme_passage = false;
      s.degrader.degrader = degra_nul;
      s.transparent = 255;
      s.transparence_ligne = 255;
      s.avec_remplissage = true;
      s.texture.clear();
      v.push_back(std::move(p));
    }
    return v;
  }();
  return all;
}

void per_polygon(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kPolygons);
  state.counters["per_polygon"] = benchmark::Counter(
      double(kPolygons), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Each renderer's pass over all the polygons, on targets made once.
struct GdiPlusPass {
  Gdiplus::Bitmap bitmap{kSize, kSize, Gdiplus::PixelFormat32bppARGB};
  std::unique_ptr<Gdiplus::Graphics> g;
  GdiPlusPass() {
    platform::use_headless_backend();
    rendu_complet = true;
    g.reset(Gdiplus::Graphics::FromImage(&bitmap));
    g->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  }
  void run() {
    for (const Polygone& p : polygones()) p.t->affiche_rozo(g.get(), p.style.get(), float(kScale), false, 0);
  }
};

struct ZoridPass {
  std::unique_ptr<TBitmap> bitmap = std::make_unique<TBitmap>();
  std::unique_ptr<Tdbbitmap> db;
  ZoridPass() {
    platform::use_headless_backend();
    rendu_complet = true;
    origine_zorid = TPoint{0, 0};
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(kSize, kSize);
    db = std::make_unique<Tdbbitmap>(bitmap.get());
  }
  // The whole shape (outline included) or the fill alone, over `area`.
  void paint(const TRect& area, bool fill_only) {
    rendu_complet = true;  // on every band's thread, as the document's layers set it
    for (const Polygone& p : polygones()) {
      if (fill_only)
        p.t->Zorid_Fill_polygone(db.get(), p.style.get(), &area, kScale, &area);
      else
        p.t->Methode_Zorid(db.get(), nullptr, kScale, &area, p.style.get(), false, area);
    }
  }
  void run(int bands, bool fill_only) {
    if (bands == 1) {
      paint(TRect{0, 0, kSize - 1, kSize - 1}, fill_only);
      return;
    }
    use_band_worker_stacks();  // as the drawing window's dispatch does (Get_Cpu_Count)
    // Dispatched as the drawing window dispatches its bands.
    std::vector<std::function<void()>> workers;
    const int h = kSize / bands;
    for (int i = 0; i < bands; ++i)
      workers.emplace_back([this, i, h, bands, fill_only] {
        paint(TRect{0, i * h, kSize - 1, i == bands - 1 ? kSize - 1 : (i + 1) * h - 1}, fill_only);
      });
    platform::run_bands(workers);
  }
};

struct CairoPass {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  cairo_t* cr = cairo_create(surface);
  explicit CairoPass(bool antialias) {
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  }
  ~CairoPass() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void run(bool fill_only) {
    for (const Polygone& p : polygones()) {
      cairo_move_to(cr, p.x[0], p.y[0]);
      for (std::size_t k = 1; k < p.x.size(); ++k) cairo_line_to(cr, p.x[k], p.y[k]);
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, GetRValue(p.fill) / 255.0, GetGValue(p.fill) / 255.0, GetBValue(p.fill) / 255.0);
      if (fill_only) {
        cairo_fill(cr);
        continue;
      }
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, GetRValue(p.pen) / 255.0, GetGValue(p.pen) / 255.0, GetBValue(p.pen) / 255.0);
      cairo_stroke(cr);
    }
  }
};

void BM_Gdi(benchmark::State& state) {
  platform::use_headless_backend();
  rendu_complet = true;
  const auto& all = polygones();
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateBitmap(kSize, kSize, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  // Document twips through the DC's mapping, as the drawing window paints.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, int(kSize * kScale), int(kSize * kScale), nullptr);
  SetViewportExtEx(dc, kSize, kSize, nullptr);
  for (auto _ : state)
    for (const Polygone& p : all) p.t->affiche_poly(dc, p.style.get());
  per_polygon(state);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}
BENCHMARK(BM_Gdi)->Unit(benchmark::kMillisecond);

void BM_GdiPlus(benchmark::State& state) {
  GdiPlusPass pass;
  polygones();
  for (auto _ : state) pass.run();
  per_polygon(state);
}
BENCHMARK(BM_GdiPlus)->Unit(benchmark::kMillisecond);

// Processor seconds of the whole process so far (every thread).
double process_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The banded passes also report the processor time of all their threads
// per pass ("all_threads_ms"): on a machine shared with other work the wall
// time of N workers says little, while all_threads_ms against the one-band
// row shows how much work the split adds (N workers can gain at most
// N x one band / all_threads_ms).
void banded(benchmark::State& state, bool fill_only) {
  ZoridPass pass;
  polygones();
  const double t0 = process_seconds();
  for (auto _ : state) pass.run(int(state.range(0)), fill_only);
  state.counters["all_threads_ms"] = (process_seconds() - t0) * 1e3 / double(state.iterations());
  per_polygon(state);
}

void BM_Zorid(benchmark::State& state) { banded(state, false); }
BENCHMARK(BM_Zorid)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->ArgName("bands")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoridFill(benchmark::State& state) { banded(state, true); }
BENCHMARK(BM_ZoridFill)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->ArgName("bands")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What every band pays to see every shape: one pass over a band of a
// single row, which about one shape in thirty crosses (fill_only 0: the
// whole shape, 1: the fill alone). N bands pay it N times.
void BM_OneRowBand(benchmark::State& state) {
  ZoridPass pass;
  polygones();
  for (auto _ : state) pass.paint(TRect{0, kSize / 2, kSize - 1, kSize / 2}, state.range(0) != 0);
  per_polygon(state);
}
BENCHMARK(BM_OneRowBand)->Arg(0)->Arg(1)->ArgName("fill_only")->Unit(benchmark::kMicrosecond);

void BM_Cairo(benchmark::State& state) {
  CairoPass pass(true);
  polygones();
  for (auto _ : state) pass.run(false);
  per_polygon(state);
}
BENCHMARK(BM_Cairo)->Unit(benchmark::kMillisecond);

void BM_CairoFillNoAA(benchmark::State& state) {
  CairoPass pass(false);
  polygones();
  for (auto _ : state) pass.run(true);
  per_polygon(state);
}
BENCHMARK(BM_CairoFillNoAA)->Unit(benchmark::kMillisecond);

// Processor seconds the calling thread spends in one call of f: every pass
// compared runs on this thread alone, and on a machine shared with other
// work the thread's own time varies far less than the wall clock.
template <class F>
double seconds(F&& f) {
  timespec a{}, b{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
  f();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
  return double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) * 1e-9;
}

// The two ratios the speed goals are stated in, each pair timed turn about
// five times (so a burst of load on the machine hits both sides) and the
// medians compared.
void BM_Ratios(benchmark::State& state) {
  polygones();
  GdiPlusPass gdiplus;
  ZoridPass zorid;
  CairoPass cairo_aa(true), cairo_noaa(false);
  for (auto _ : state) {
    std::vector<double> g, c, z, n;
    gdiplus.run(), cairo_aa.run(false), zorid.run(1, true), cairo_noaa.run(true);  // warm-up
    for (int i = 0; i < 5; ++i) {
      g.push_back(seconds([&] { gdiplus.run(); }));
      c.push_back(seconds([&] { cairo_aa.run(false); }));
      z.push_back(seconds([&] { zorid.run(1, true); }));
      n.push_back(seconds([&] { cairo_noaa.run(true); }));
    }
    state.counters["gdiplus_over_cairo"] = mediane(g) / mediane(c);
    state.counters["zorid_fill_over_cairo_noaa"] = mediane(z) / mediane(n);
    state.counters["gdiplus_ms"] = mediane(g) * 1e3;
    state.counters["cairo_ms"] = mediane(c) * 1e3;
    state.counters["zorid_fill_ms"] = mediane(z) * 1e3;
    state.counters["cairo_fill_noaa_ms"] = mediane(n) * 1e3;
  }
}
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);

// The least GDI+ can cost while it paints the same pixels: cairo alone
// filling, as the GDI+ renderer does, the very paths GDI+ hands it for the
// polygons (the fill's device points and its stroker's outline), asked of
// GDI+ once here for a Graphics and pen made as affiche_rozo makes them.
struct OutlinePass {
  std::vector<Gdiplus::DevicePathCopy> fills, outlines;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  cairo_t* cr = cairo_create(surface);
  OutlinePass() {
    GdiPlusPass gdiplus;
    Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 2.0f);
    pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    for (const Polygone& p : polygones()) {
      // The points affiche_rozo passes: twips over the scale, rounded half to even.
      std::vector<Gdiplus::Point> pts;
      for (std::int32_t k = 0; k < p.t->Npt_16(); ++k)
        pts.emplace_back(INT(pas_round(static_cast<long double>(p.t->tab[k].x / double(float(kScale))))),
                         INT(pas_round(static_cast<long double>(p.t->tab[k].y / double(float(kScale))))));
      Gdiplus::PolygonFillPath(*gdiplus.g, pts.data(), INT(pts.size()), Gdiplus::FillModeAlternate, fills.emplace_back());
      Gdiplus::PolygonOutlinePath(*gdiplus.g, pen, pts.data(), INT(pts.size()), outlines.emplace_back());
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  }
  ~OutlinePass() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void fill(const Gdiplus::DevicePathCopy& d, COLORREF c, cairo_fill_rule_t rule) {
    std::size_t j = 0;
    for (char op : d.ops) {
      if (op == 'M')
        cairo_move_to(cr, d.xy[j], d.xy[j + 1]), j += 2;
      else if (op == 'L')
        cairo_line_to(cr, d.xy[j], d.xy[j + 1]), j += 2;
      else
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, rule);
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    cairo_fill(cr);
  }
  void run() {
    std::size_t i = 0;
    for (const Polygone& p : polygones()) {
      fill(fills[i], p.fill, CAIRO_FILL_RULE_EVEN_ODD);
      fill(outlines[i], p.pen, CAIRO_FILL_RULE_WINDING);
      ++i;
    }
  }
};

// outline_floor_over_cairo: OutlinePass / CairoPass, timed as BM_Ratios
// times its pairs. GDI+ can come no nearer to cairo than this without
// changing the outline it fills, that is its antialiased pixels.
void BM_OutlineFloor(benchmark::State& state) {
  polygones();
  OutlinePass outlines;
  CairoPass cairo_aa(true);
  for (auto _ : state) {
    std::vector<double> o, c;
    outlines.run(), cairo_aa.run(false);  // warm-up
    for (int i = 0; i < 5; ++i) {
      o.push_back(seconds([&] { outlines.run(); }));
      c.push_back(seconds([&] { cairo_aa.run(false); }));
    }
    state.counters["outline_floor_over_cairo"] = mediane(o) / mediane(c);
    state.counters["outline_floor_ms"] = mediane(o) * 1e3;
    state.counters["cairo_ms"] = mediane(c) * 1e3;
  }
}
BENCHMARK(BM_OutlineFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
