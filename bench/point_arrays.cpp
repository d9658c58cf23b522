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

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/tforme_tab.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "view/disque_window_base_globals.h"

namespace {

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
  platform::use_headless_backend();
  rendu_complet = true;
  const auto& all = polygones();
  Gdiplus::Bitmap bitmap(kSize, kSize, Gdiplus::PixelFormat32bppARGB);
  std::unique_ptr<Gdiplus::Graphics> g(Gdiplus::Graphics::FromImage(&bitmap));
  g->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  for (auto _ : state)
    for (const Polygone& p : all) p.t->affiche_rozo(g.get(), p.style.get(), float(kScale), false, 0);
  per_polygon(state);
}
BENCHMARK(BM_GdiPlus)->Unit(benchmark::kMillisecond);

void BM_Zorid(benchmark::State& state) {
  platform::use_headless_backend();
  rendu_complet = true;
  origine_zorid = TPoint{0, 0};
  const auto& all = polygones();
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(kSize, kSize);
  Tdbbitmap db(bitmap.get());
  const int bands = int(state.range(0));
  auto paint = [&](const TRect& area) {
    for (const Polygone& p : all) p.t->Methode_Zorid(&db, nullptr, kScale, &area, p.style.get(), false, area);
  };
  for (auto _ : state) {
    if (bands == 1) {
      paint(TRect{0, 0, kSize - 1, kSize - 1});
      continue;
    }
    std::vector<std::thread> workers;
    const int h = kSize / bands;
    for (int i = 0; i < bands; ++i)
      workers.emplace_back(paint, TRect{0, i * h, kSize - 1, i == bands - 1 ? kSize - 1 : (i + 1) * h - 1});
    for (auto& w : workers) w.join();
  }
  per_polygon(state);
}
BENCHMARK(BM_Zorid)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(int(std::max(1u, std::thread::hardware_concurrency())))
    ->ArgName("bands")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Cairo(benchmark::State& state) {
  const auto& all = polygones();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
  cairo_t* cr = cairo_create(surface);
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto _ : state)
    for (const Polygone& p : all) {
      cairo_move_to(cr, p.x[0], p.y[0]);
      for (std::size_t k = 1; k < p.x.size(); ++k) cairo_line_to(cr, p.x[k], p.y[k]);
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, GetRValue(p.fill) / 255.0, GetGValue(p.fill) / 255.0, GetBValue(p.fill) / 255.0);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, GetRValue(p.pen) / 255.0, GetGValue(p.pen) / 255.0, GetBValue(p.pen) / 255.0);
      cairo_stroke(cr);
    }
  per_polygon(state);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_Cairo)->Unit(benchmark::kMillisecond);

}  // namespace
