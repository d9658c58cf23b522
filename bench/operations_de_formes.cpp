// Two shape operations the user waits for:
//
//   BM_Interpoline            a closed 1000 x 1000 twip square, four line
//                             sources round it and a ring of 64 segments
//                             inside it, diffused at zoom 1 (screen
//                             resolution): goal under 1 s. Each run must end
//                             with the square and its sources replaced by
//                             one picture (counter: its pixels).
//   BM_Facettes_de_relief/0   10,000 relief facets painted with GDI on a
//                             1920 x 1080 picture: goal within 16 ms.
//   BM_Facettes_de_relief/1   the same, the facets made and sorted first,
//                             as a paint of the shape does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "dialogs/my_interpoline.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/u_relief.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/test_api.h"
#include "platform/win/win.h"

namespace {


Tforme_dessin* ligne(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, COLORREF c) {
  auto* l = new Tforme_dessin(x, y);
  l->elements->add_ligne(dx, dy);
  l->couleur_pinceau = c;
  l->calcul();
  return l;
}

// An open ring of 64 segments round (cx, cy): an outline source.
Tforme_dessin* anneau(std::int32_t cx, std::int32_t cy, std::int32_t r, COLORREF c) {
  auto* a = new Tforme_dessin(cx + r, cy);
  for (int i = 1; i < 64; ++i) {
    const double t = 2 * std::numbers::pi * i / 64;
    a->elements->add_ligne(std::int32_t(std::lround(r * std::cos(t))) - r, std::int32_t(std::lround(r * std::sin(t))));
  }
  a->couleur_pinceau = c;
  a->calcul();
  return a;
}

// The square and its sources, all selected, in a fresh drawing.
void remplir(tcol_plan& plan) {
  TCalque* c = plan.Get_calque_actif();
  c->vide_selection();  // the last run's picture was selected
  c->FreeAll();
  auto* carre = Tforme_dessin::create_rectangle(2000, 2000, 1000, 1000);
  carre->brush1.lbColor = RGB(0, 200, 0);
  carre->couleur_pinceau = RGB(0, 200, 0);
  carre->calcul();
  // The selection runs from the highest index down: the element selected
  // last, the one the operation works on, is the first of the layer.
  c->metalist::insert(carre);
  c->metalist::insert(ligne(1500, 1800, 2000, 0, RGB(255, 0, 0)));
  c->metalist::insert(ligne(1500, 3200, 2000, 0, RGB(0, 0, 255)));
  c->metalist::insert(ligne(1800, 1500, 0, 2000, RGB(255, 255, 0)));
  c->metalist::insert(ligne(3200, 1500, 0, 2000, RGB(255, 0, 255)));
  c->metalist::insert(anneau(2500, 2500, 250, RGB(0, 0, 0)));
  for (std::int32_t i = 0; i < c->count(); ++i) c->Ajoute_un_index(i);
}

void BM_Interpoline(benchmark::State& state) {
  platform::use_headless_backend();
  auto liste = std::make_unique<TListe_des_fenetres>();
  tcol_plan plan;
  double pixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    remplir(plan);
    state.ResumeTiming();
    Interpoline(&plan, nullptr, RGB(255, 255, 255), 1.0);
    state.PauseTiming();
    TCalque* c = plan.Get_calque_actif();
    auto* image = c->count() == 1 ? dynamic_cast<Tforme_TBitMap*>(c->forme(0)) : nullptr;
    if (image == nullptr || !image->BitMap) {
      state.SkipWithError("Interpoline made no picture");
      break;
    }
    pixels = double(image->BitMap->Width()) * image->BitMap->Height();
    state.ResumeTiming();
  }
  state.counters["pixels"] = pixels;
}
BENCHMARK(BM_Interpoline)->Unit(benchmark::kMillisecond);

// 10,000 facets: a circle of 400 pieces swept by 25 facets each.
std::unique_ptr<t_col_4coins> facettes() {
  auto f = std::make_unique<t_col_4coins>(TPoint{960, 540}, TPoint{960, 540}, 30, 120);
  constexpr int kPieces = 400, kParPiece = 25;
  for (int i = 0; i < kPieces * kParPiece; ++i) {
    const double a = 2 * std::numbers::pi * i / (kPieces * kParPiece), b = 2 * std::numbers::pi * (i + 1) / (kPieces * kParPiece);
    f->ajoute_facette(TPoint{960 + std::int32_t(400 * std::cos(a)), 540 + std::int32_t(400 * std::sin(a))},
                      TPoint{960 + std::int32_t(400 * std::cos(b)), 540 + std::int32_t(400 * std::sin(b))});
  }
  f->Resort();
  return f;
}

void BM_Facettes_de_relief(benchmark::State& state) {
  platform::use_headless_backend();
  TBitmap image(1920, 1080);
  HDC dc = image.Canvas()->Handle();
  auto f = facettes();
  for (auto _ : state) {
    if (state.range(0) == 1) f = facettes();
    f->paint(dc, RGB(200, 120, 40), 100, 30, 0, nullptr, false, false, false);
  }
  state.counters["facettes"] = double(f->Count());
}
BENCHMARK(BM_Facettes_de_relief)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
