// The drawing window's GDI+ repaint (its default renderer) of a large
// drawing at 1920 x 1080, the whole drawing in view, its layers in one band
// against one band per processor. The drawings are the plain path shapes of
// bench/dessin_genere.h (`dessin_de_chemins`: filled rectangles, filled
// circles, closed Bézier curves with fill and stroke, dashed rectangles,
// over five layers), written by the native writer and read back through
// the text reader, as a drawing opened from a file.
//
//   BM_GdiPlus/N/bandes   warm repaints of N shapes in 1 band or in every
//                         band (bandes = 0)
//   BM_GdiPlusRapport/N/B one band then B bands (0: every band) in turns, so that both
//                         meet the same load: `rapport_mur` is the median of
//                         the pairs' all-bands ÷ one band in wall time (the
//                         goal at 10,000 shapes: at most 0.3 on a quiet
//                         machine; at 100,000 every band under 1 s)
//   BM_PageTransparente/N/B the same pairs on the whole-page see-through
//                         family (`Famille::transparents_de_page`: N thin-pen
//                         rectangles, circles and curves, fill and line at
//                         alpha 160, over a page of 1920 x 1080 pixels) at
//                         zoom 1, the page filling the view: mur1_ms is the
//                         repaint on one band (goal under 3 s at 100,000),
//                         murN_ms on the bands (under 1 s)
//
// Counters, medians in milliseconds: mur1_ms and murN_ms (wall), cpu1_ms and
// cpuN_ms (processor time of the whole process, band workers included);
// and for the all-band paint, split on the calling thread: serieN_ms (what
// ran there alone: the page, the frame walk's start, the composition of the
// bands' surfaces, starting and ending each job of bands), remiseN_ms
// (handing the bands to their threads), attenteN_ms (waiting for the
// slowest band after its own). `bandes` is the number of bands of the last
// paint, `charge` the machine's load average over the last minute when
// the row ended (a shared machine's figures say little without it).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "dessin_genere.h"
#include "foundation/trec_pref.h"
#include "io/imporato.h"  // Lire_ato_depuis_la_memoire
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tool_defaults.h"  // init_rec_dessin
#include "peinture_de_bench.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "view/disque_window.h"

namespace {

using namespace bench_mesures;

constexpr int kL = 1920, kH = 1080;
constexpr int kCalques = 5;
// The generated drawing lies within 14,400 x 10,400 twips; at 15 / 1.4
// twips a pixel it takes 1,344 x 971 pixels of the view.
constexpr double kZoom = 1.4;
// A whole-page family's page (1920 x 1080 pixels of 15 units) fills the
// view at 15 twips a pixel.
constexpr double kZoom_de_page = 1.0;

using bench_document::Famille;

std::int32_t elements(tcol_plan& d) {
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < d.compte_tout_les_plans(); ++k)
    if (TCalque* c = d.calque(k)) n += c->count();
  return n;
}

// The drawing of `formes` shapes as the text reader reads it in the
// program, whose drawing tools start with their defaults (a path read from
// the text form takes its fill switch from them: filled).
std::unique_ptr<tcol_plan> dessin_lu(std::int32_t formes, Famille famille) {
  init_rec_dessin();
  std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(formes, kCalques, false, 30, famille);
  const std::string texte = bench_document::ecrit_en_memoire(*d, false);
  auto lu = std::make_unique<tcol_plan>();
  TPoint origine{0, 0};
  Lire_ato_depuis_la_memoire(texte.data(), texte.size(), lu->calque(0), lu.get(), nullptr, nullptr, nullptr, nullptr,
                             false, origine, nullptr);
  return lu;
}

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  HGDIOBJ ancien = nullptr;
  std::int32_t formes = 0, lus = 0;
  Famille famille;
  Vue(std::int32_t n, Famille f) : formes(n), famille(f) {
    platform::use_headless_backend();
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = dessin_lu(n, f).release();
    lus = elements(*fenetre->wmsg.col_dessin);
    fenetre->wmsg.zoom_coef = bench_document::famille_de_page(f) ? kZoom_de_page : kZoom;
    fenetre->wmsg.origine = TPoint{0, 0};
    trec_pref.bool_check_ne_pas_changer = -1;  // the paint mode stays cached
    trec_pref.bool_radio_Affichage_progressif = 0;
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    ancien = SelectObject(dc, bm);
  }
  ~Vue() {
    SelectObject(dc, ancien);
    DeleteObject(bm);
    DeleteDC(dc);
  }
  Vue(const Vue&) = delete;
  Vue& operator=(const Vue&) = delete;
};

// One drawing in memory at a time: the last one asked for.
Vue& vue(std::int32_t n, Famille f = Famille::opaques) {
  static std::unique_ptr<Vue> v;
  if (!v || v->formes != n || v->famille != f) {
    v.reset();
    v = std::make_unique<Vue>(n, f);
  }
  return *v;
}

Mesure peindre_une_fois(Vue& v) {
  return bench_mesures::peindre_une_fois(*v.fenetre, v.dc, TRect{0, 0, kL, kH}, TRendu::gdiplus);
}

bool lu_en_entier(benchmark::State& state, const Vue& v) {
  if (v.lus == v.formes) return true;
  state.SkipWithError("the drawing read back does not hold every shape written");
  return false;
}

void BM_GdiPlus(benchmark::State& state) {
  Vue& v = vue(std::int32_t(state.range(0)));
  if (!lu_en_entier(state, v)) return;
  if (state.range(1) == 1)
    une_bande();
  else
    toutes_les_bandes();
  peindre_une_fois(v);  // warm
  peintures(state, [&] { return peindre_une_fois(v); });
  state.counters["bandes"] = bandes_de_la_derniere_peinture;
  state.counters["charge"] = charge();
}

// The view's pixels as last painted.
std::vector<std::uint8_t> pixels(const Vue& v) {
  std::vector<std::uint8_t> p(std::size_t(kL) * kH * 4);
  GetBitmapBits(v.bm, LONG(p.size()), p.data());
  return p;
}

// The bands (and the shapes they leave out) must give the one-band picture
// for their time to mean anything.
bool memes_pixels(benchmark::State& state, Vue& v, std::int32_t bandes) {
  une_bande();
  peindre_une_fois(v);
  const std::vector<std::uint8_t> une = pixels(v);
  toutes_les_bandes(bandes);
  peindre_une_fois(v);
  if (pixels(v) == une) return true;
  state.SkipWithError("the bands' pixels are not the one band's");
  return false;
}

void BM_GdiPlusRapport(benchmark::State& state) {
  Vue& v = vue(std::int32_t(state.range(0)));
  if (!lu_en_entier(state, v) || !memes_pixels(state, v, std::int32_t(state.range(1)))) return;
  rapport_des_bandes(state, [&] { return peindre_une_fois(v); }, std::int32_t(state.range(1)));
}

void BM_PageTransparente(benchmark::State& state) {
  Vue& v = vue(std::int32_t(state.range(0)), Famille::transparents_de_page);
  if (!lu_en_entier(state, v) || !memes_pixels(state, v, std::int32_t(state.range(1)))) return;
  rapport_des_bandes(state, [&] { return peindre_une_fois(v); }, std::int32_t(state.range(1)));
}

BENCHMARK(BM_GdiPlus)
    ->ArgNames({"formes", "bandes"})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GdiPlusRapport)
    ->ArgNames({"formes", "bandes"})
    ->Args({10000, 8})
    ->Args({10000, 0})
    ->Args({100000, 8})
    ->Args({100000, 0})
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PageTransparente)
    ->ArgNames({"formes", "bandes"})
    ->Args({100000, 0})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
