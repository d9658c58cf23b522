// Walls of the selection: the entry of k millimetres gives a wall of k
// half-millimetres (tenths of a millimetre in twips) to the one selected
// path; any other selection keeps its wall.

#include <gtest/gtest.h>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class Murettes : public vue::FenetreTest {
 protected:
  TCalque& calque() { return *fenetre->wmsg.col_dessin->calque(0); }
  Tforme_dessin* chemin(std::int32_t x) {
    auto* d = new Tforme_dessin(x, 0);
    d->elements->add_ligne(1000, 0);
    d->elements->add_ligne(1000, 1000);
    d->calcul();
    calque().metalist::insert(d);
    return d;
  }
};

TEST_F(Murettes, TheEntryInMillimetresGivesAWallOfHalfAsManyMillimetres) {
  Tforme_dessin* d = chemin(0);
  calque().Ajoute_un_index(0);
  const struct {
    std::int32_t mm, twips;
  } cas[] = {{4, 113}, {0, 0}, {1, 28}, {10, 283}, {20, 567}};
  for (const auto& c : cas) {
    commande(kCmdMurette + c.mm);
    EXPECT_EQ(d->attrib_murette, c.twips) << c.mm << " mm";
  }
}

TEST_F(Murettes, TwoSelectedOrAnElementThatIsNotAPathKeepTheirWalls) {
  Tforme_dessin* a = chemin(0);
  Tforme_dessin* b = chemin(3000);
  calque().tout_selectionner();
  commande(kCmdMurette + 4);
  EXPECT_EQ(a->attrib_murette, 0);
  EXPECT_EQ(b->attrib_murette, 0);
  TForme* carre = document::carre(6000, 0, 1000);
  calque().metalist::insert(carre);
  calque().vide_selection();
  calque().Ajoute_un_index(2);
  commande(kCmdMurette + 4);
  EXPECT_EQ(carre->attrib_murette, 0);
}

}  // namespace
