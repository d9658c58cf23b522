// The inserted figures that make the most elements: the imaginary effect
// (12 circles and 1200 disks) and the cone (72 wedges), each inserted into
// an empty drawing then painted at 1920 x 1080 by the drawing window's own
// renderer, and the paint alone of the imaginary effect. The goal of a
// paint is one frame (16 ms).
//
//   BM_EffetImaginaire_Inserer        the command on an empty layer
//   BM_Cone_Inserer                   the same for the cone
//   BM_EffetImaginaire_Redessiner/r   one paint of the 1212 elements by
//                                     renderer r (0 GDI, 1 GDI+, 2 own);
//                                     contours_gardes_Mo: the outlines the
//                                     GDI+ strokes kept for the next paint
//   BM_Cone_Redessiner/r              one paint of the 72 wedges

#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus_measure.h"  // KeptOutlineBytes
#include "platform/win/test_api.h"
#include "view/disque_window.h"

namespace {

constexpr int kL = 1920, kH = 1080;

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  Vue() {
    platform::use_headless_backend();
    Rec_Taille_doc_partage.taille_ecran = {11906, 16838};
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = new tcol_plan();
    fenetre->wmsg.zoom_coef = 0.1;
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    SelectObject(dc, bm);
  }
  void vider() {
    TCalque* c = fenetre->calque_actif();
    c->vide_selection();
    c->DeleteAll();
    if (auto& l = fenetre->wmsg.col_dessin->annuler_liste; l)
      while (l->count() > 0) l->atfree(l->count() - 1);
  }
  void peindre(TRendu rendu = TRendu::propre) { fenetre->Peindre_la_vue(dc, TRect{0, 0, kL, kH}, rendu); }
};

Vue& vue() {
  static Vue v;
  return v;
}

void inserer(benchmark::State& state, void (TDisque_window::*commande)()) {
  Vue& v = vue();
  for (auto _ : state) {
    state.PauseTiming();
    v.vider();
    state.ResumeTiming();
    (v.fenetre.get()->*commande)();
    v.peindre();
  }
  state.counters["elements"] = double(v.fenetre->calque_actif()->count());
}

// The renderer is the argument: 0 GDI, 1 GDI+, 2 the own renderer.
void redessiner(benchmark::State& state, void (TDisque_window::*commande)()) {
  Vue& v = vue();
  v.vider();
  (v.fenetre.get()->*commande)();
  const auto rendu = static_cast<TRendu>(state.range(0));
  for (auto _ : state) v.peindre(rendu);
  state.counters["elements"] = double(v.fenetre->calque_actif()->count());
  // What the GDI+ strokes kept for the next paint (their outlines).
  state.counters["contours_gardes_Mo"] = double(Gdiplus::KeptOutlineBytes()) / (1 << 20);
}

void BM_EffetImaginaire_Inserer(benchmark::State& s) { inserer(s, &TDisque_window::Ajouter_effet_imaginaire); }
void BM_Cone_Inserer(benchmark::State& s) { inserer(s, &TDisque_window::Placer_un_cone); }
void BM_EffetImaginaire_Redessiner(benchmark::State& s) { redessiner(s, &TDisque_window::Ajouter_effet_imaginaire); }
void BM_Cone_Redessiner(benchmark::State& s) { redessiner(s, &TDisque_window::Placer_un_cone); }

BENCHMARK(BM_EffetImaginaire_Inserer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cone_Inserer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffetImaginaire_Redessiner)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cone_Redessiner)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
