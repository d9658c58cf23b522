// The attribute panel on a layer of 10,000 path rectangles written and read
// back through the native text form: one reload after a change of the
// selection (the panel takes the element selected last and lays its rows
// out again), which should stay within a frame (16 ms) in a Release build,
// and one paint of the dimension-style panel mirroring the first selected
// path.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>

#include "framework/window_list.h"  // TListe_des_fenetres
#include "io/imporato.h"            // Lire_un_pas_d_annulation
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "panels/wpanel_cotation.h"
#include "panels/wpanelattr.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/panneaux_state.h"

namespace {

struct Attributs {
  std::unique_ptr<TListe_des_fenetres> liste;
  Twindow* cadre = nullptr;
  TDisque_window* fenetre = nullptr;
  twpanelattr* panneau = nullptr;
  twpanel_cotation* cotation = nullptr;
  Attributs() {
    platform::use_headless_backend();
    liste = std::make_unique<TListe_des_fenetres>();
    cadre = new Twindow(nullptr, "Zizire", 0, 0, 1200, 1000, false, false, nullptr, -1);
    ShowWindow(cadre->hwindow, SW_SHOW);
    fenetre = new TDisque_window();  // freed with its window
    fenetre->wmsg.col_dessin = new tcol_plan();
    Disque_window = fenetre;
    fenetre->Creer_la_fenetre(cadre);
    tcol_plan source;
    std::mt19937 alea(11);
    std::uniform_int_distribution<std::int32_t> position(0, 20000), taille(200, 3000);
    TCalque* c = source.Get_calque_actif();
    for (int i = 0; i < 10000; ++i)
      c->metalist::insert(Tforme_dessin::create_rectangle(position(alea), position(alea), taille(alea), taille(alea)));
    Tannuler_object pas("attributs");
    bool erreur = false;
    source.Ecrire_un_pas_d_annulation(&pas, erreur, nullptr);
    tcol_plan lu;
    Lire_un_pas_d_annulation(pas.Memory(), pas.Size(), &lu);
    tcol_plan* d = fenetre->wmsg.col_dessin;
    std::swap(d->list_calque, lu.list_calque);
    d->index_actif = lu.index_actif;
    panneau = new twpanelattr(cadre, "Panelattribute");  // freed with its window
    cotation = new twpanel_cotation(cadre);
    MoveWindow(panneau->hwindow, 0, 0, 195, 900, TRUE);
    MoveWindow(cotation->hwindow, 200, 0, 220, 900, TRUE);
    ShowWindow(panneau->hwindow, SW_SHOW);
    ShowWindow(cotation->hwindow, SW_SHOW);
  }
};

Attributs& attributs() {
  static Attributs a;
  return a;
}

void BM_RechargementDuPanneauDesAttributs(benchmark::State& state) {
  Attributs& a = attributs();
  TCalque* c = a.fenetre->wmsg.col_dessin->Get_calque_actif();
  std::int32_t i = 0;
  for (auto _ : state) {
    c->vide_selection();
    c->addindex(i);
    i = (i + 997) % 10000;
    Recharger_le_panneau_des_attributs();
  }
}
BENCHMARK(BM_RechargementDuPanneauDesAttributs)->Unit(benchmark::kMillisecond);

void BM_PanneauDesCotations(benchmark::State& state) {
  Attributs& a = attributs();
  TCalque* c = a.fenetre->wmsg.col_dessin->Get_calque_actif();
  c->vide_selection();
  c->addindex(5000);
  for (auto _ : state) {
    a.cotation->Regler_lascensseur();
    InvalidateRect(a.cotation->hwindow, nullptr, FALSE);
    UpdateWindow(a.cotation->hwindow);
  }
}
BENCHMARK(BM_PanneauDesCotations)->Unit(benchmark::kMillisecond);

}  // namespace
