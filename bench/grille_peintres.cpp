// The grid painters over a full-screen view (1920 x 1080) at the densest
// step the grid dialog allows (1), one row per kind of grid (goal: one
// frame, 16 ms). Zoom 3 is above the density floors, so every step is
// painted. Each grid is the one the grid dialog's OK stores, read back
// through the start-up reader from a settings store of the run's own.
//
//   BM_Points            dots every 1/10 mm
//   BM_Plus              plus marks every 1/10 mm
//   BM_Lignes            ruled lines every 1/10 mm
//   BM_Lignes_fines      ruled lines every mm, dotted nine in ten
//   BM_Isometrique       isometric lattice at step 2 (halved to 1/10 mm)
//   BM_Seizieme_pouce    1/16 inch cells with their fifteen sub-lines
//   BM_Alias_lignes      the own renderer's ruled lines, every mm
//   BM_Alias_points      the own renderer's marks (1/32 inch)

#include <benchmark/benchmark.h>
#include <stdlib.h>  // setenv

#include <memory>
#include <string>

#include "bench/dossier_de_bench.h"
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/grille_reglages.h"
#include "model/tool_defaults.h"  // ppr
#include "model/view_mapping.h"  // map_mode
#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "view/grille_peintres.h"

namespace {

constexpr int kL = 1920, kH = 1080;
constexpr double kZoom = 3.0;

struct Reglage {
  std::int32_t unite = 0, pas = 1;
  bool plus = false, carreaux = false, isometrique = false;
};

// The grid as the dialog's OK stores it, then read back as at start.
Trec_grid grille(const Reglage& r) {
  static const bool magasin = [] {
    static const Dossier_de_bench dossier("grille");
    setenv("ZIZIRE_CONFIG_DIR", dossier.chemin.c_str(), 1);
    platform::registry_reset();
    return true;
  }();
  (void)magasin;
  Trec_grid& g = ppr.Rec_grid;
  g.grille_visible = -1;
  g.grille_en_plus = r.plus ? -1 : 0;
  g.grille_en_carreaux = r.carreaux ? -1 : 0;
  g.isometric = r.isometrique ? -1 : 0;
  g.af_pasx = g.af_pasy = g.af_pasz = r.pas;
  g.check_un_sur_deux = -1;
  Enregistrer_les_options_de_la_grille(r.unite);
  TStringList* unites = g.list_des_unites;
  g = Trec_grid{};
  g.list_des_unites = unites;
  Lire_les_options_de_la_grille();
  return g;
}

// A full-screen surface under the view mapping at kZoom.
struct Surface {
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  HGDIOBJ avant = nullptr;
  TRect twips{0, 0, 0, 0};
  Surface() {
    platform::use_headless_backend();
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    avant = SelectObject(dc, bm);
    map_mode(dc, type_mode::client, TPoint{0, 0}, kZoom);
    POINT coins[2] = {{0, 0}, {kL, kH}};
    DPtoLP(dc, coins, 2);
    twips = TRect{coins[0].x, coins[0].y, coins[1].x, coins[1].y};
  }
  ~Surface() {
    SelectObject(dc, avant);
    DeleteObject(bm);
    DeleteDC(dc);
  }
};

void gdi(benchmark::State& state, const Reglage& r) {
  Surface s;
  const Trec_grid g = grille(r);
  TVue_de_la_grille vue;
  vue.zoom = kZoom;
  for (auto _ : state) local_paint_grille(s.dc, s.twips, vue, g);
}

void alias(benchmark::State& state, const Reglage& r) {
  platform::use_headless_backend();
  const Trec_grid g = grille(r);
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(kL, kH);
  Tdbbitmap toile(&b);
  TVue_de_la_grille vue;
  vue.zoom = kZoom;
  // Twips per bitmap pixel at kZoom on a 96 dpi screen.
  const double echelle = 1440.0 / 96 / kZoom;
  for (auto _ : state)
    Dessin_de_la_grille_en_mode_alias(toile, TRect{0, 0, kL, kH}, echelle, kL, kH, vue, g, false);
}

void BM_Points(benchmark::State& s) { gdi(s, {1, 1}); }
void BM_Plus(benchmark::State& s) { gdi(s, {1, 1, true}); }
void BM_Lignes(benchmark::State& s) { gdi(s, {1, 1, false, true}); }
void BM_Lignes_fines(benchmark::State& s) { gdi(s, {0, 1, false, true}); }
void BM_Isometrique(benchmark::State& s) { gdi(s, {1, 2, false, false, true}); }
void BM_Seizieme_pouce(benchmark::State& s) { gdi(s, {4, 1, false, true}); }
void BM_Alias_lignes(benchmark::State& s) { alias(s, {0, 1, false, true}); }
void BM_Alias_points(benchmark::State& s) { alias(s, {5, 1}); }

BENCHMARK(BM_Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lignes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lignes_fines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Isometrique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seizieme_pouce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alias_lignes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alias_points)->Unit(benchmark::kMillisecond);

}  // namespace
