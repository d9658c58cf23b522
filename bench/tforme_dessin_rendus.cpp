// Path shapes painted by each renderer: 10,000 rectangles, circles, rounded
// rectangles and lines (up to 60 pixels across) on a 1000 x 1000 canvas at
// 10 twips per pixel, through the shapes' own painting (style, fill and
// outline as the drawing window paints them). "per_shape" is the time one
// shape takes.
//
//   BM_Gdi      Tforme_dessin::paint on a memory DC mapped twips -> pixels
//   BM_GdiPlus  Tforme_dessin::rozo on a Graphics over a 32-bit bitmap
//   BM_Zorid    Tforme_dessin::Zorid into a Tdbbitmap (one band)

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "model/disque_window_base_globals.h"

namespace {

constexpr int kSize = 1000;  // pixels
constexpr int kShapes = 10000;
constexpr double kScale = 10;  // twips per pixel

const std::vector<std::unique_ptr<Tforme_dessin>>& formes() {
  static const std::vector<std::unique_ptr<Tforme_dessin>> all = [] {
    platform::use_headless_backend();
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> position(0, kSize * int(kScale) - 600), taille(50, 600), genre(0, 3);
    std::uniform_int_distribution<std::uint32_t> couleur(0, 0xFFFFFF);
    std::vector<std::unique_ptr<Tforme_dessin>> v;
    v.reserve(kShapes);
    for (int i = 0; i < kShapes; ++i) {
      const int x = position(rng), y = position(rng), w = taille(rng), h = taille(rng);
      Tforme_dessin* f = nullptr;
      switch (genre(rng)) {
        case 0: f = Tforme_dessin::create_rectangle(x, y, w, h); break;
        case 1: f = Tforme_dessin::create_ellipse(x + w / 2, y + w / 2, w / 2); break;
        case 2: f = Tforme_dessin::create_rectarond(x, y, w, h, 40); break;
        default: f = Tforme_dessin::create_rectangle(x, y, w, 0); break;
      }
      f->brush1.lbColor = couleur(rng);
      f->couleur_pinceau = couleur(rng);
      f->epaisseur = 20;  // two pixels
      f->calcul();
      v.emplace_back(f);
    }
    return v;
  }();
  return all;
}

void per_shape(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kShapes);
  state.counters["per_shape"] =
      benchmark::Counter(double(kShapes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Gdi(benchmark::State& state) {
  const auto& all = formes();
  rendu_complet = true;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateBitmap(kSize, kSize, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, int(kSize * kScale), int(kSize * kScale), nullptr);
  SetViewportExtEx(dc, kSize, kSize, nullptr);
  TRect tout{0, 0, int(kSize * kScale), int(kSize * kScale)};
  for (auto _ : state)
    for (const auto& f : all) f->paint(dc, &tout);
  per_shape(state);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}
BENCHMARK(BM_Gdi)->Unit(benchmark::kMillisecond);

void BM_GdiPlus(benchmark::State& state) {
  const auto& all = formes();
  rendu_complet = true;
  Gdiplus::Bitmap bitmap(kSize, kSize, Gdiplus::PixelFormat32bppARGB);
  std::unique_ptr<Gdiplus::Graphics> g(Gdiplus::Graphics::FromImage(&bitmap));
  g->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  TRect tout{0, 0, int(kSize * kScale), int(kSize * kScale)};
  for (auto _ : state)
    for (const auto& f : all) f->rozo(&bitmap, nullptr, g.get(), &tout, float(kScale), false, 0);
  per_shape(state);
}
BENCHMARK(BM_GdiPlus)->Unit(benchmark::kMillisecond);

void BM_Zorid(benchmark::State& state) {
  const auto& all = formes();
  rendu_complet = true;
  origine_zorid = TPoint{0, 0};
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(kSize, kSize);
  Tdbbitmap db(bitmap.get());
  TRect zone{0, 0, kSize - 1, kSize - 1};
  for (auto _ : state)
    for (const auto& f : all) f->Zorid(&db, nullptr, kScale, &zone, &zone);
  per_shape(state);
}
BENCHMARK(BM_Zorid)->Unit(benchmark::kMillisecond);

}  // namespace
