// The measuring panels with a layer of 10,000 path rectangles written and
// read back through the native text form: one paint of the perimeter
// panel and one of the designation panel (each within a frame, 16 ms, in a
// Release build: only the rows in sight cost), and the text report of the
// whole drawing (within 200 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>

#include "framework/window_list.h"  // TListe_des_fenetres
#include "io/imporato.h"            // Lire_un_pas_d_annulation
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "panels/wpanel_denomination.h"
#include "panels/wpanel_perimetre.h"
#include "platform/system/clock.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window.h"

namespace {

struct Mesures {
  std::unique_ptr<TListe_des_fenetres> liste;
  Twindow* cadre = nullptr;
  TDisque_window* fenetre = nullptr;
  twpanel_perimetre* perimetre = nullptr;
  twpanel_denomination* denomination = nullptr;
  Mesures() {
    platform::use_headless_backend();
    liste = std::make_unique<TListe_des_fenetres>();
    cadre = new Twindow(nullptr, "Zizire", 0, 0, 1200, 1000, false, false, nullptr, -1);
    ShowWindow(cadre->hwindow, SW_SHOW);
    fenetre = new TDisque_window();  // freed with its window
    fenetre->wmsg.col_dessin = new tcol_plan();
    Disque_window = fenetre;
    fenetre->Creer_la_fenetre(cadre);
    // The layer goes through the writer and the reader of the undo steps,
    // as a drawing read from a file.
    tcol_plan source;
    std::mt19937 alea(7);
    std::uniform_int_distribution<std::int32_t> position(0, 20000), taille(200, 3000);
    TCalque* c = source.Get_calque_actif();
    for (int i = 0; i < 10000; ++i)
      c->metalist::insert(Tforme_dessin::create_rectangle(position(alea), position(alea), taille(alea), taille(alea)));
    Tannuler_object pas("mesures");
    bool erreur = false;
    source.Ecrire_un_pas_d_annulation(&pas, erreur, nullptr);
    tcol_plan lu;
    Lire_un_pas_d_annulation(pas.Memory(), pas.Size(), &lu);
    tcol_plan* d = fenetre->wmsg.col_dessin;
    std::swap(d->list_calque, lu.list_calque);
    d->index_actif = lu.index_actif;
    d->Get_calque_actif()->addindex(5000);
    perimetre = new twpanel_perimetre(cadre, "panel_perimeter");
    denomination = new twpanel_denomination(cadre, "Dénomination");
    MoveWindow(perimetre->hwindow, 0, 0, 420, 900, TRUE);
    MoveWindow(denomination->hwindow, 430, 0, 300, 900, TRUE);
  }
};

Mesures& mesures() {
  static Mesures m;
  return m;
}

void peindre(TWinbase* w) {
  InvalidateRect(w->hwindow, nullptr, FALSE);
  UpdateWindow(w->hwindow);
}

void BM_PanneauDesPerimetres(benchmark::State& state) {
  Mesures& m = mesures();
  for (auto _ : state) peindre(m.perimetre);
}
BENCHMARK(BM_PanneauDesPerimetres)->Unit(benchmark::kMillisecond);

void BM_PanneauDesDenominations(benchmark::State& state) {
  Mesures& m = mesures();
  for (auto _ : state) peindre(m.denomination);
}
BENCHMARK(BM_PanneauDesDenominations)->Unit(benchmark::kMillisecond);

void BM_RapportDesMesures(benchmark::State& state) {
  mesures();
  for (auto _ : state) benchmark::DoNotOptimize(Rapport_des_mesures(GetTickCount()));
}
BENCHMARK(BM_RapportDesMesures)->Unit(benchmark::kMillisecond);

}  // namespace
