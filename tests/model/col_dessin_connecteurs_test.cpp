// Connectors beside the selected element (one line per direction, the
// separator's bar, three branches centred below an element with their bar),
// the arrow of size 0, nothing without exactly one selected element, and
// the swallow-tail nests on a triangle.

#include <gtest/gtest.h>

#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"

namespace {

using Pt = std::pair<int, int>;

std::pair<Pt, Pt> bouts(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  const TestNode* n = d->elements->noeud(1);
  return {{d->x, d->y}, {d->x + n->x, d->y + n->y}};
}

Tforme_dessin* rectangle(int x, int y, int w, int h) {
  Tforme_dessin* r = Tforme_dessin::create_rectangle(x, y, w, h);
  r->epaisseur = r->epaisseur_went = 0;
  r->calcul();
  return r;
}

class Connecteurs : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    genre_ = organigramme_a_dessiner;
    branches_ = nombre_de_branches;
  }
  void TearDown() override {
    organigramme_a_dessiner = genre_;
    nombre_de_branches = branches_;
    DocumentTest::TearDown();
  }
  Type_Organigramme_Separateur genre_;
  std::int32_t branches_;
};

TEST_F(Connecteurs, OneLinePerDirection) {
  struct Cas {
    const char* nom;
    Type_Organigramme_Separateur genre;
    type_alignement direction;
    std::pair<Pt, Pt> attendu;
    int formes;
  };
  // A 1000 x 600 element at (0, 0): U = 500.
  const Cas cas[] = {
      {"above", TOS_ligne_simple, add_haut, {{500, 0}, {500, -500}}, 2},
      {"below", TOS_ligne_double, add_bas, {{500, 600}, {500, 1100}}, 2},
      {"right", TOS_avec_fleche, add_droite, {{1000, 300}, {1500, 300}}, 2},
      {"left", TOS_ligne_simple, add_gauche, {{0, 300}, {-500, 300}}, 2},
      {"separator below: a bar first", TOS_ligne_separateur, add_bas, {{500, 600}, {500, 1100}}, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    calque.metalist::insert(rectangle(0, 0, 1000, 600));
    calque.tout_selectionner();
    organigramme_a_dessiner = c.genre;
    calque.Dessinez_un_composant(nullptr, c.direction);
    ASSERT_EQ(calque.count(), c.formes);
    EXPECT_EQ(calque.long_deja, 500);
    EXPECT_EQ(bouts(calque.at(c.formes - 1)), c.attendu);
    EXPECT_EQ(calque.col_select->At(0)->pos, c.formes - 1);
    auto* p = static_cast<Tforme_dessin*>(calque.at(c.formes - 1));
    if (c.genre == TOS_ligne_double) {
      EXPECT_EQ(p->style_line, 6);
    }
    if (c.genre == TOS_avec_fleche) {
      EXPECT_EQ(p->cotation.fin, 1);
    }
    if (c.formes == 3) {
      EXPECT_EQ(bouts(calque.at(1)), (std::pair<Pt, Pt>{{250, 850}, {750, 850}}));
    }
  }
}

TEST_F(Connecteurs, ThreeBranchesCentredBelow) {
  TCalque calque("c");
  calque.metalist::insert(rectangle(0, 0, 1000, 600));
  calque.tout_selectionner();
  organigramme_a_dessiner = TOS_parrallele_simple;
  nombre_de_branches = 3;
  calque.Dessinez_un_composant(nullptr, add_bas);
  ASSERT_EQ(calque.count(), 1 + 3 + 2);
  EXPECT_EQ(calque.long_deja, 500);
  const int xs[3] = {-1000, 500, 2000};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bouts(calque.at(1 + i)), (std::pair<Pt, Pt>{{xs[i], 1100}, {xs[i], 1600}}));
  EXPECT_EQ(bouts(calque.at(4)), (std::pair<Pt, Pt>{{500, 600}, {500, 1100}}));     // the trunk
  EXPECT_EQ(bouts(calque.at(5)), (std::pair<Pt, Pt>{{-1748, 1100}, {2749, 1100}}));  // the bar
}

TEST_F(Connecteurs, ArrowOfSizeZeroAndNoSelection) {
  auto* p = new Tforme_dessin(0, 0);
  p->elements->add_ligne(400, 100);
  p->epaisseur = p->epaisseur_went = 0;
  Tcol_dessin::affecter_attribut_cotation_flecher(p, 0);
  EXPECT_EQ(p->cotation.cota_taille, 454);  // 80 tenths of a millimetre, more than 400 div 4
  EXPECT_EQ(p->cotation.cota_angle, 18);
  EXPECT_EQ(p->cotation.cota_cote_position, 100);
  delete p;
  TCalque calque("c");
  calque.metalist::insert(rectangle(0, 0, 100, 100));
  calque.metalist::insert(rectangle(500, 0, 100, 100));
  organigramme_a_dessiner = TOS_ligne_simple;
  calque.Dessinez_un_composant(nullptr, add_bas);  // none selected
  calque.tout_selectionner();
  calque.Dessinez_un_composant(nullptr, add_bas);  // two selected
  EXPECT_EQ(calque.count(), 2);
}

TEST_F(Connecteurs, NestsOnATriangle) {
  TCalque calque("c");
  auto* t = new Tforme_dessin(1000, 1000);
  t->elements->add_ligne(1000, 0);
  t->elements->add_ligne(0, 1000);
  t->elements->add_ligne(0, 0);
  t->elements->add_poly();
  t->calcul();
  calque.metalist::insert(t);
  calque.tout_selectionner();
  calque.Creer_nest_of_swallow_sur_object(nullptr);
  // One group per node that is not the closing one: the start, two
  // corners and the line back to the start.
  ASSERT_EQ(calque.count(), 1 + 4);
  for (int i = 1; i <= 4; ++i) {
    auto* g = dynamic_cast<tforme_groupe*>(calque.at(i));
    ASSERT_NE(g, nullptr) << i;
    EXPECT_EQ(g->nombre_de_membres(), 4);
    EXPECT_EQ(g->nom_de_la_forme(), "Spot Repère Nb=4");
  }
  auto* premier = static_cast<tforme_groupe*>(calque.at(1));
  auto* coin = static_cast<Tforme_dessin*>(premier->membre(0));
  EXPECT_EQ(Pt(coin->x, coin->y), Pt(1000, 667));
  EXPECT_EQ(static_cast<Tforme_dessin*>(premier->membre(2))->brush1.lbColor, 0x00FFFFu);
  EXPECT_EQ(calque.count_sel(), 4);
}

}  // namespace
