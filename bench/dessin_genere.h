#pragma once
// A generated drawing for the native writer's and reader's benchmarks:
// `formes` point-array squares and triangles of varied size, colour and
// width, spread over `calques` layers (the last layer takes the remainder),
// with every tenth element of each layer selected. The same seed gives the
// same drawing, so a file written by one benchmark can be read by another.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "model/col_plan.h"
#include "model/o_tabpt.h"
#include "model/tforme_tab.h"

namespace bench_document {

template <class Forme = tforme_tab>
inline Forme* forme_generee(std::mt19937& alea) {
  std::uniform_int_distribution<std::int32_t> position(0, 200000), taille(50, 3000), couleur(0, 0xFFFFFF),
      largeur(1, 40), sommets(3, 4);
  const std::int32_t x = position(alea), y = position(alea), c = taille(alea);
  auto* f = new Forme(x, y);
  f->Desactiver_tous_les_effets(0);
  f->couleur_pinceau = std::uint32_t(couleur(alea));
  f->brush1.lbColor = std::uint32_t(couleur(alea));
  f->epaisseur = f->epaisseur_went = largeur(alea);
  f->avec_remplissage = true;
  f->remplissage = 1;
  const bool triangle = sommets(alea) == 3;
  const T2DPOINT carre[5] = {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}};
  const T2DPOINT tri[4] = {{x, y}, {x + c, y}, {x + c / 2, y + c}, {x, y}};
  const std::int32_t n = triangle ? 4 : 5;
  f->listtabpt->insert(o_tabpt::Create_tab(n, 1, triangle ? tri : carre, &n));
  f->calcul();
  return f;
}

template <class Forme = tforme_tab>
inline std::unique_ptr<tcol_plan> dessin_genere(std::int32_t formes, std::int32_t calques, std::uint32_t graine = 20) {
  std::mt19937 alea(graine);
  auto d = std::make_unique<tcol_plan>();
  for (std::int32_t k = 1; k < calques; ++k) d->list_calque->Add(new TCalque("Calque " + std::to_string(k + 1)));
  const std::int32_t par_calque = formes / calques;
  for (std::int32_t k = 0; k < calques; ++k) {
    TCalque* c = d->calque(k);
    const std::int32_t n = k == calques - 1 ? formes - par_calque * (calques - 1) : par_calque;
    for (std::int32_t i = 0; i < n; ++i) c->metalist::insert(forme_generee<Forme>(alea));
    for (std::int32_t i = 0; i < n; i += 10) c->col_select->select->Add(new tindex(i));
    c->col_select->sort();
  }
  return d;
}

}  // namespace bench_document
