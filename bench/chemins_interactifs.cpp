// The path commands a user runs by hand (node menu, line effects, flow
// charts) on a drawing of 10,000 generated paths written by the native
// writer and read back through the text reader, with one path of five nodes
// on top, selected, and its node 2 remembered as the node menu leaves it.
// Each command goes through the drawing window's dispatch and records its
// undo step. Their own work is a few nodes: the goal is one frame (16 ms)
// per command whatever the size of the drawing.
//
//   BM_Chemin_Genre_du_point     9449 then 9451: the remembered node's kind
//   BM_Chemin_Guides_sur_point   10254: two guides on the remembered node
//   BM_Chemin_Angle_droit        9477: a right-angle prolongation (the node
//                                it adds is taken away untimed)
//   BM_Chemin_Orthogonal         627: the selected path straightened
//   BM_Chemin_Organigramme       10622: a flow-chart rectangle and its
//                                junction beside the path (taken away untimed)

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dessin_genere.h"
#include "foundation/trec_pref.h"
#include "io/imporato.h"  // Lire_ato_depuis_la_memoire
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "platform/win/test_api.h"
#include "view/disque_window.h"
#include "view/outil_fleche_etat.h"  // outil_fleche_cote_organigramme

namespace {

constexpr std::int32_t kElements = 10000;

struct Vue {
  std::unique_ptr<TDisque_window> fenetre;
  Tforme_dessin* chemin = nullptr;

  Vue() {
    platform::use_headless_backend();
    Rec_Taille_doc_partage.taille_ecran = {11906, 16838};
    trec_pref.bool_radio_Affichage_progressif = 0;
    std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(kElements, 1);
    const std::string texte = bench_document::ecrit_en_memoire(*d, false);
    auto* plan = new tcol_plan();
    TPoint origine{0, 0};
    Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan->calque(0), plan, nullptr, nullptr, nullptr, nullptr,
                               false, origine, nullptr);
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = plan;
    fenetre->wmsg.zoom_coef = 0.1;
    chemin = new Tforme_dessin(2000, 2000);
    for (const TPoint p : {TPoint{1000, 0}, TPoint{1000, 800}, TPoint{0, 800}, TPoint{0, 1}})
      chemin->elements->add_ligne(p.x, p.y);
    chemin->calcul();
    calque().metalist::insert(chemin);
    choisir();
  }
  TCalque& calque() { return *fenetre->wmsg.col_dessin->calque(0); }
  // The five-node path alone selected, its node 2 remembered.
  void choisir() {
    calque().vide_selection();
    calque().addindex(calque().IndexOf(chemin));
    fenetre->memorisation_de_la_forme_selectionner = chemin;
    fenetre->memorisation_du_point_selectionner = chemin->elements->noeud(2);
  }
  // The undo steps of the previous runs, and the elements beyond `garder`.
  void remettre(std::int32_t garder) {
    while (calque().count() > garder) calque().free_item(calque().forme(calque().count() - 1));
    if (auto& l = fenetre->wmsg.col_dessin->annuler_liste; l)
      while (l->count() > 0) l->atfree(l->count() - 1);
    choisir();
  }
  void commande(std::int32_t id) { fenetre->Executer_le_second_etage(id); }
};

Vue& vue() {
  static Vue v;
  return v;
}

// One command per iteration; `apres` puts the drawing back, untimed.
template <typename Apres>
void mesurer(benchmark::State& state, std::int32_t id, Apres apres) {
  Vue& v = vue();
  const std::int32_t n = v.calque().count();
  for (auto _ : state) {
    v.commande(id);
    state.PauseTiming();
    apres(v);
    v.remettre(n);
    state.ResumeTiming();
  }
  state.counters["elements"] = double(n);
}

void BM_Chemin_Genre_du_point(benchmark::State& state) {
  bool spline = true;
  Vue& v = vue();
  for (auto _ : state) {
    v.commande(spline ? 9449 : 9451);
    spline = !spline;
    state.PauseTiming();
    v.remettre(v.calque().count());
    state.ResumeTiming();
  }
  state.counters["elements"] = double(v.calque().count());
}

void BM_Chemin_Guides_sur_point(benchmark::State& state) { mesurer(state, 10254, [](Vue&) {}); }

void BM_Chemin_Angle_droit(benchmark::State& state) {
  mesurer(state, 9477, [](Vue& v) {
    elementlist* e = v.chemin->elements.get();
    e->atfree(e->count() - 1);
    v.chemin->calcul();
  });
}

void BM_Chemin_Orthogonal(benchmark::State& state) { mesurer(state, 627, [](Vue&) {}); }

void BM_Chemin_Organigramme(benchmark::State& state) {
  outil_fleche_cote_organigramme = 42;  // to the right
  mesurer(state, 10622, [](Vue&) {});
}

BENCHMARK(BM_Chemin_Genre_du_point)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chemin_Guides_sur_point)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chemin_Angle_droit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chemin_Orthogonal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chemin_Organigramme)->Unit(benchmark::kMillisecond);

}  // namespace
