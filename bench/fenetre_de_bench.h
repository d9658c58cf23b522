#pragma once
// A headless frame holding a drawing window whose drawing is one layer of
// 10,000 path rectangles written and read back through the native text form
// (the undo steps' writer and reader), as a drawing read from a file. The
// panels' benchmarks build their panels on `cadre`.

#include <cstdint>
#include <memory>
#include <random>
#include <utility>

#include "bitmap/forme_bitmap.h"     // installer_la_forme_bitmap
#include "framework/message_box.h"  // installer_les_boites_de_message
#include "framework/window_list.h"  // TListe_des_fenetres
#include "io/imporato.h"            // Lire_un_pas_d_annulation
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window.h"

namespace bench_document {

struct Fenetre_de_bench {
  std::unique_ptr<TListe_des_fenetres> liste;
  Twindow* cadre = nullptr;
  TDisque_window* fenetre = nullptr;

  // `graine` chooses the rectangles; `nom` names the undo step they go through.
  Fenetre_de_bench(std::uint32_t graine, const char* nom) {
    platform::use_headless_backend();
    // What the program's start-up installs first: the readers and the model
    // reach the bitmap shape, the reports show their boxes.
    installer_les_boites_de_message();
    installer_la_forme_bitmap();
    liste = std::make_unique<TListe_des_fenetres>();
    cadre = new Twindow(nullptr, "Zizire", 0, 0, 1200, 1000, false, false, nullptr, -1);
    ShowWindow(cadre->hwindow, SW_SHOW);
    fenetre = new TDisque_window();  // freed with its window
    fenetre->wmsg.col_dessin = new tcol_plan();
    Disque_window = fenetre;
    fenetre->Creer_la_fenetre(cadre);
    tcol_plan source;
    std::mt19937 alea(graine);
    std::uniform_int_distribution<std::int32_t> position(0, 20000), taille(200, 3000);
    TCalque* c = source.Get_calque_actif();
    for (int i = 0; i < 10000; ++i)
      c->metalist::insert(Tforme_dessin::create_rectangle(position(alea), position(alea), taille(alea), taille(alea)));
    Tannuler_object pas(nom);
    bool erreur = false;
    Tmorceaux_partages partage;
    source.Ecrire_un_pas_d_annulation(pas, partage, erreur);
    tcol_plan lu;
    Lire_un_pas_d_annulation(pas, &lu);
    tcol_plan* d = fenetre->wmsg.col_dessin;
    std::swap(d->list_calque, lu.list_calque);
    d->index_actif = lu.index_actif;
  }
};

}  // namespace bench_document
