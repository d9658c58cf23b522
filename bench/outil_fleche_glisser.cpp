// One drag step of the selection tool (a move of the selection) over
// drawings of 500 and 5,000 generated shapes in a 1920 x 1080 drawing
// window, for each renderer: the off-screen picture, the drawing with the
// moved selection and the one copy to the window, per mouse move. The peak
// resident memory of the process is reported beside the time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "dessin_genere.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "foundation/trec_pref.h"
#include "view/disque_window.h"
#include "view/outil_fleche.h"

namespace {

constexpr int kL = 1920, kH = 1080;
constexpr const char* kClasse = "Zizire_banc_fleche";
LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TApp_zizire& application() {
  static TApp_zizire app;
  return app;
}

struct Glisser {
  Tcadre_Window cadre;
  TDisque_window* fenetre = nullptr;
  Toutil_fleche* outil = nullptr;

  explicit Glisser(std::int32_t formes) {
    platform::use_headless_backend();
    application();
    Rec_Taille_doc_partage.taille_ecran = {200000, 200000};
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    trec_pref.bool_radio_Affichage_progressif = 0;
    WNDCLASSA wc{};
    wc.lpfnWndProc = &proc;
    wc.lpszClassName = kClasse;
    RegisterClassA(&wc);
    cadre.hwindow = CreateWindowExA(0, kClasse, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, kL, kH, nullptr, nullptr,
                                    nullptr, nullptr);
    fenetre = new TDisque_window();
    fenetre->wmsg.col_dessin = bench_document::dessin_genere(formes, 1).release();
    fenetre->Creer_la_fenetre(&cadre);
    ShowWindow(fenetre->hwindow, SW_SHOW);
    fenetre->wmsg.zoom_coef = 0.1;
    fenetre->wmsg.origine = TPoint{0, 0};
    fenetre->wmsg.receiver = fenetre->hwindow;
    fenetre->window_outils = std::make_unique<Ttool_drawing>();
    outil = static_cast<Toutil_fleche*>(
        fenetre->window_outils->Ajouter(std::make_unique<Toutil_fleche>(nullptr, 0, 0, 24, 29, 0, 0)));
  }
  // The selection is being dragged from (100, 100): the state a press on
  // it leaves.
  void presser() {
    tcol_plan* d = fenetre->wmsg.col_dessin;
    d->cherche_le_cadre();
    outil->depla = TSur_total;
    outil->un_point = TPoint{1500, 1500};
    outil->point_depart = TPoint{d->rect_select->rect.left, d->rect_select->rect.top};
    fenetre->ButtonDown = -1;
  }
};

void glisser(benchmark::State& state, TRendu rendu) {
  trec_pref.bool_radio_affichage_avec_crenelage = rendu == TRendu::gdi ? -1 : 0;
  trec_pref.bool_radio_affichage_en_memoire = rendu == TRendu::propre ? -1 : 0;
  trec_pref.bool_radio_affichage_anti_crenelage = rendu == TRendu::gdiplus ? -1 : 0;
  static Glisser petit(500), grand(5000);
  Glisser& g = state.range(0) == 500 ? petit : grand;
  g.presser();
  std::int32_t i = 0;
  for (auto _ : state) {
    TMessage m;
    m.WParam = 0x0001;  // MK_LBUTTON
    const std::int32_t x = 100 + i % 400, y = 100 + (i * 3) % 300;
    m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
    g.fenetre->WMMousemove(m);
    ++i;
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["pic_Mo"] = double(u.ru_maxrss) / 1024.0;
  g.fenetre->ButtonDown = 0;
}

void BM_GlisserGdi(benchmark::State& state) { glisser(state, TRendu::gdi); }
void BM_GlisserGdiPlus(benchmark::State& state) { glisser(state, TRendu::gdiplus); }
void BM_GlisserPropre(benchmark::State& state) { glisser(state, TRendu::propre); }

BENCHMARK(BM_GlisserGdi)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlisserGdiPlus)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlisserPropre)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
