// The luminous trail of a point array: the path shape's glow, through a
// temporary open path that follows the array's points.

#include <memory>

#include "model/font_ob2.h"  // ligneNode
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"

void o_tabpt::Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool* flag, metalist* list,
                                      TR_Transparent_Methode method, std::uint32_t colour, bool flag2) {
  if (nw >= 2 || Npt < 1 || tab == nullptr || flag == nullptr) return;
  auto chemin = std::make_unique<Tforme_dessin>(tab[0].x, tab[0].y);
  chemin->Desactiver_tous_les_effets(1);
  chemin->couleur_pinceau = colour;
  for (std::int32_t i = 1; i < Npt; ++i) {
    if (tab[i].x == tab[i - 1].x && tab[i].y == tab[i - 1].y) continue;
    chemin->elements->insert(new ligneNode(tab[i].x - tab[0].x, tab[i].y - tab[0].y));
  }
  chemin->calcul();
  chemin->Ajouter_chemin_lumineux(a, b, *flag, list, method, flag2);
}
