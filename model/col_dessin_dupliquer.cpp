// The duplication's export: the selected elements written as native text,
// by bands of selection entries on workers for a large selection.

#include <chrono>  // milliseconds
#include <memory>
#include <string>
#include <thread>  // sleep_for
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_two_trans.h"  // Tmemorystream_with_memory, table_de_progression
#include "model/col_dessin.h"
#include "model/lecture_ato_state.h"  // Ecrire_l_element_ato: the block and the fields it leaves out
#include "model/style_fixe.h"          // kLigne_du_style_fixe, style_fixe
#include "model/text_stream.h"   // Ecrire_ligne_ansi
#include "model/wformes.h"       // TForme

namespace {

struct TDuplication {
  tcol_dessin_main* collection;
  HWND fenetre;
  std::vector<std::unique_ptr<Tmemorystream_with_memory>>* flux;
  bool sur_des_workers;
};

// TThread_Dupliquer_ces_elements: the band's entries from the last to the
// first into the band's own stream, then "*EOF".
void TThread_Dupliquer_ces_elements(void* c, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto* d = static_cast<TDuplication*>(c);
  if (d->sur_des_workers && index < 32) table_de_progression[index].total = dernier - premier;
  Tmemorystream_with_memory* f = (*d->flux)[std::size_t(index)].get();
  bool signale = false;  // one report for the band
  // The omitted fields are weighed against the fixed style, as in a file:
  // the reader starts the copies from it.
  Ecrire_ligne_ansi(f, kLigne_du_style_fixe);
  for (std::int32_t k = dernier; k >= premier; --k) {
    // A pause every hundred entries leaves the interface thread its turns.
    if (d->sur_des_workers && k % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    TForme* e = d->collection->formindex(d->collection->col_select->At(k));
    if (e == nullptr) continue;
    bool erreur = false;
    try {
      Ecrire_l_element_ato(e, f, erreur, d->fenetre);
    } catch (...) {
      // An element that cannot be written is not duplicated.
      if (!signale) Signaler_l_echec("Duplication de l'élément « " + std::string(e->name) + " »");
      signale = true;
    }
  }
  Ecrire_ligne_ansi(f, "*EOF");
  f->Copier_dans_la_memoire();
}

}  // namespace

std::vector<std::string> Exporter_pour_dupliquer(tcol_dessin_main& collection, HWND fenetre) {
  std::vector<std::string> textes;
  const std::int32_t n = collection.count_sel();
  style_fixe();  // made here, before the bands weigh against it
  bandes_de_la_derniere_repartition.clear();
  if (n == 0) return textes;
  const std::int32_t processeurs = nombre_de_processeurs();
  const bool workers = processeurs > 1 && processeurs < n && !monocoeur();
  const std::vector<TBande> bandes = workers ? bandes_de_travail(n - 1, processeurs) : std::vector<TBande>{{0, n - 1}};
  std::vector<std::unique_ptr<Tmemorystream_with_memory>> flux;
  for (std::size_t i = 0; i < bandes.size(); ++i) flux.push_back(std::make_unique<Tmemorystream_with_memory>());
  TDuplication d{&collection, workers ? nullptr : fenetre, &flux, workers};
  if (workers) {
    repartir_sur_des_workers(bandes, TThread_Dupliquer_ces_elements, &d);
  } else {
    TThread_Dupliquer_ces_elements(&d, 0, 0, n - 1);
  }
  for (auto i = flux.rbegin(); i != flux.rend(); ++i)
    textes.emplace_back(reinterpret_cast<const char*>((*i)->memoire), std::size_t((*i)->une_taille));
  return textes;
}
