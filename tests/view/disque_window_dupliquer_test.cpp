// The duplicate command: the selection comes back as new selected elements
// at the same places, its export split over workers giving the text of the
// sequential export.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disque_window_fixture.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/tforme_dessin.h"
#include "view/disque_window_etage.h"

namespace {

class Dupliquer : public vue::FenetreTest {
 protected:
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque_actif(); }
  void carres(int n) {
    // Path shapes: the element kind the native reader reads back.
    for (int i = 0; i < n; ++i) calque()->metalist::insert(Tforme_dessin::create_rectangle(100 * i, 50 * i, 80 + i, 60));
  }
  std::vector<std::int32_t> selection() {
    std::vector<std::int32_t> s;
    for (std::int32_t k = 0; k < calque()->count_sel(); ++k) s.push_back(calque()->col_select->At(k)->pos);
    return s;
  }
  // An element's block without its name lines: the reader names the
  // unnamed copies it makes (the full block of a path has two).
  static std::string sans_nom(node* e) {
    std::string b = document::bloc(e);
    for (auto p = b.find("name="); p != std::string::npos; p = b.find("name=", p))
      b.erase(p, b.find("\r\n", p) + 2 - p);
    return b;
  }
  static std::string tout(const std::vector<std::string>& textes) {
    std::string s;
    for (const auto& t : textes) s += t;
    return s;
  }
};

TEST_F(Dupliquer, TheCopiesAreAddedAboveTheLayerAndSelected) {
  carres(4);
  calque()->sel_ins_ab(1, 2);
  calque()->sel_calcul();
  commande(kCmdDupliquer);
  ASSERT_EQ(calque()->count(), 6);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{5, 4}));
  // Copies of elements 1 and 2, in that order, written as their originals are.
  EXPECT_EQ(sans_nom(calque()->at(4)), sans_nom(calque()->at(1)));
  EXPECT_EQ(sans_nom(calque()->at(5)), sans_nom(calque()->at(2)));
}

TEST_F(Dupliquer, NothingSelectedChangesNothing) {
  carres(2);
  commande(kCmdDupliquer);
  EXPECT_EQ(calque()->count(), 2);
}

TEST_F(Dupliquer, WorkersGiveTheSequentialText) {
  carres(18);
  calque()->tout_selectionner();
  trec_pref.bool_check_utilisation_monocoeur = -1;
  const std::vector<std::string> seul = Exporter_pour_dupliquer(*calque(), nullptr);
  ASSERT_EQ(seul.size(), 1u);
  EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
  processeurs(4);
  const std::vector<std::string> quatre = Exporter_pour_dupliquer(*calque(), nullptr);
  EXPECT_EQ(bandes_de_la_derniere_repartition,
            (std::vector<TBande>{{0, 3}, {4, 7}, {8, 11}, {12, 17}}));
  ASSERT_EQ(quatre.size(), 4u);
  // Each text starts with the fixed style's line and ends "*EOF"; without
  // those lines the four give the one text.
  auto sans_fin = [](std::string t) {
    for (const std::string fin : {std::string("*EOF\r\n"), std::string("*Champs omis=style fixe\r\n")}) {
      std::string s;
      for (std::size_t p; (p = t.find(fin)) != std::string::npos;) {
        s += t.substr(0, p);
        t = t.substr(p + fin.size());
      }
      t = s + t;
    }
    return t;
  };
  for (const auto& t : quatre) EXPECT_EQ(t.substr(t.size() - 6), "*EOF\r\n");
  EXPECT_EQ(sans_fin(tout(quatre)), sans_fin(seul[0]));
  // Eighteen entries on 18 processors or more stay on the calling thread.
  processeurs(18);
  EXPECT_EQ(Exporter_pour_dupliquer(*calque(), nullptr).size(), 1u);
  // And the command duplicates the 18 in order.
  processeurs(4);
  commande(kCmdDupliquer);
  ASSERT_EQ(calque()->count(), 36);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(sans_nom(calque()->at(18 + i)), sans_nom(calque()->at(i))) << i;
}

}  // namespace
