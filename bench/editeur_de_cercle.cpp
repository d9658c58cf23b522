// One live change of the hemisphere editor on a 10,000-element drawing:
// the light moved on the edited sphere and copied to the other selected
// one, then the area the editor invalidates (the selection's rectangle,
// here 240 x 240 pixels about the spheres) painted again with GDI. The
// goal is one change within 16 ms.
//
//   BM_ChangementDeLumiere  the change and the repaint, per change

#include <benchmark/benchmark.h>

#include <memory>

#include "dessin_genere.h"
#include "dialogs/d_cercle.h"
#include "foundation/taille_doc_state.h"
#include "foundation/trec_pref.h"
#include "framework/window_list.h"
#include "model/calque.h"
#include "model/tformedk.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "view/disque_window.h"

namespace {

constexpr int kL = 1920, kH = 1080;

struct Banc {
  std::unique_ptr<TListe_des_fenetres> fenetres;
  std::unique_ptr<TDisque_window> fenetre;
  tformedk_demisphere *a = nullptr, *b = nullptr;
  std::unique_ptr<TD_Phong_edit> editeur;
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  Banc() {
    platform::use_headless_backend();
    if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
    Rec_Taille_doc_partage.taille_ecran = {200000, 200000};
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = bench_document::dessin_genere(10000, 4).release();
    fenetre->wmsg.zoom_coef = 0.1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    TCalque* c = fenetre->calque_actif();
    c->vide_selection();
    a = new tformedk_demisphere(6000, 6000, 1000, 90, 90, 20, false, false, false, false, false, true, 0);
    b = new tformedk_demisphere(9000, 6000, 1000, 90, 90, 20, false, false, false, false, false, true, 0);
    for (tformedk_demisphere* s : {a, b}) {
      s->calcul();
      c->metalist::insert(s);
      c->Ajoute_un_index(c->count() - 1);
    }
    editeur = std::make_unique<TD_Phong_edit>(nullptr, a, c);
    dc = CreateCompatibleDC(nullptr);
    bm = CreateCompatibleBitmap(dc, kL, kH);
    SelectObject(dc, bm);
  }
};

void BM_ChangementDeLumiere(benchmark::State& state) {
  static Banc banc;
  std::int32_t angle = 0;
  for (auto _ : state) {
    banc.a->angle_lumiere_horizontal = angle;
    angle = (angle + 7) % 181;
    banc.editeur->Appliquer_a_la_selection();
    banc.fenetre->Peindre_la_vue(banc.dc, TRect{520, 520, 760, 760}, TRendu::gdi);
  }
  state.counters["angle"] = double(banc.b->angle_lumiere_horizontal);
}

}  // namespace

BENCHMARK(BM_ChangementDeLumiere)->Unit(benchmark::kMillisecond);
