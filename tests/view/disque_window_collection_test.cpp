// The drawing window's "Séparer" (1202) on a selection holding a dot screen
// beside a group: the group gives back its members, the dot screen (a group
// of rows of dots, not of shapes) stays whole, and the step is recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_buffer.h"
#include "model/trame.h"
#include "model/wformes2.h"
#include "view/disque_window_fixture.h"
#include "view/numeros_des_commandes.h"

namespace {

class CommandesDeCollection : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
  }
  TCalque& calque() { return *fenetre->wmsg.col_dessin->calque(0); }
  std::vector<int> entrees() {
    std::vector<int> out;
    for (int k = 0; k < calque().col_select->Count(); ++k) out.push_back(calque().col_select->At(k)->pos);
    return out;
  }
  std::string dernier_pas() {
    const auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.count() > 0 ? l.at(l.count() - 1)->ce_nom_de_l_element_annuler : std::string();
  }
};

TEST_F(CommandesDeCollection, SeparerLeavesADotScreenWholeAndUngroupsTheGroupBesideIt) {
  auto* trame = new tforme_buffer(3, 2, 0, 0, 600, 400, KOT_cercle);
  for (int r = 0; r < 2; ++r) {
    auto* rangee = new tarray_trame(3);
    for (int k = 0; k < 3; ++k) rangee->add_a_dot(200 * k, 200 * r, 40, 0x102030);
    trame->Ajouter_une_rangee(rangee);
  }
  trame->calcul();
  calque().metalist::insert(trame);
  calque().metalist::insert(document::carre(1000, 0, 20));
  calque().metalist::insert(document::carre(1100, 0, 20));
  calque().sel_ins_ab(1, 2);
  commande(kCmdGrouper);  // [screen, group of the two squares]
  ASSERT_EQ(calque().count(), 2);
  ASSERT_NE(dynamic_cast<tforme_groupe*>(calque().at(1)), nullptr);

  calque().vide_selection();
  calque().sel_ins_ab(0, 1);
  commande(kCmdSeparer);
  ASSERT_EQ(calque().count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(calque().forme(i), nullptr) << i;
  EXPECT_EQ(calque().at(0), trame);
  EXPECT_EQ(trame->nombre_de_rangees(), 2);
  EXPECT_EQ(entrees(), (std::vector<int>{2, 1})) << "the released squares, not the screen's rows";
  EXPECT_NE(dernier_pas().find("La séparation"), std::string::npos) << dernier_pas();

  // The screen alone: nothing is ungrouped and the selection stays.
  calque().vide_selection();
  calque().sel_ins_ab(0, 0);
  commande(kCmdSeparer);
  EXPECT_EQ(calque().count(), 3);
  EXPECT_EQ(calque().at(0), trame);
  EXPECT_EQ(trame->nombre_de_rangees(), 2);
  EXPECT_EQ(entrees(), std::vector<int>{0});
}

}  // namespace
