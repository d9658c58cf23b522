// What the layer window does to the layer list: deletion and the active
// layer, reordering, the visibility buttons with and without Ctrl, the
// double click, the animation step and the merge into one layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/operations_des_calques.h"

namespace {

class OperationsDesCalques : public document::DocumentTest {
 protected:
  // A drawing of layers "A", "B"... with the given display states.
  static void dessin(tcol_plan& d, const std::vector<std::uint8_t>& etats, std::int32_t actif) {
    d.list_calque->Clear();
    for (std::size_t i = 0; i < etats.size(); ++i) {
      auto* c = new TCalque(std::string(1, char('A' + i)));
      c->visible = etats[i];
      d.list_calque->Add(c);
    }
    d.index_actif = actif;
  }
  static std::string noms(const tcol_plan& d) {
    std::string s;
    for (std::int32_t i = 0; i < d.list_calque->Count(); ++i) s += d.calque(i)->nom;
    return s;
  }
  static std::string etats(const tcol_plan& d) {
    std::string s;
    for (std::int32_t i = 0; i < d.list_calque->Count(); ++i) s += char('0' + d.calque(i)->visible);
    return s;
  }
};

TEST_F(OperationsDesCalques, DeletingKeepsTheRightLayerActive) {
  struct Cas {
    std::int32_t couches, actif, supprime;
    bool fait;
    const char* reste;
    char actif_apres;
  };
  const Cas cas[] = {
      {4, 2, 0, true, "BCD", 'C'},   // before the active one: the same layer stays active
      {4, 2, 2, true, "ABD", 'D'},   // the active one: the layer taking its index
      {4, 3, 3, true, "ABC", 'C'},   // the active last one: the new last
      {4, 1, 3, true, "ABC", 'B'},   // after it: nothing moves
      {1, 0, 0, false, "A", 'A'},    // never the only layer
      {3, 0, 5, false, "ABC", 'A'},  // no such layer
  };
  for (const Cas& c : cas) {
    tcol_plan d;
    dessin(d, std::vector<std::uint8_t>(std::size_t(c.couches), kCalque_visible), c.actif);
    EXPECT_EQ(Supprimer_le_calque(d, c.supprime), c.fait) << c.supprime;
    EXPECT_EQ(noms(d), c.reste);
    EXPECT_EQ(d.calque_actif()->nom[0], c.actif_apres) << c.supprime;
  }
}

TEST_F(OperationsDesCalques, MovingAndInsertingLayers) {
  tcol_plan d;
  dessin(d, {1, 1, 1}, 0);
  EXPECT_FALSE(Monter_le_calque(d, 0));
  EXPECT_FALSE(Descendre_le_calque(d, 2));
  EXPECT_TRUE(Descendre_le_calque(d, 0));
  EXPECT_EQ(noms(d), "BAC");
  EXPECT_EQ(d.index_actif, 1);
  EXPECT_TRUE(Monter_le_calque(d, 2));
  EXPECT_EQ(noms(d), "BCA");
  EXPECT_EQ(d.index_actif, 1);
  // Inserted at the active index: the new layer is the active one.
  EXPECT_TRUE(Inserer_un_calque(d, 1, "N"));
  EXPECT_EQ(noms(d), "BNCA");
  EXPECT_EQ(d.calque_actif()->nom, "N");
  EXPECT_TRUE(Inserer_un_calque(d, 4, "Z"));
  EXPECT_EQ(noms(d), "BNCAZ");
  EXPECT_FALSE(Inserer_un_calque(d, 9, "X"));
}

TEST_F(OperationsDesCalques, VisibilityButtonsAndDoubleClick) {
  struct Cas {
    const char* quoi;
    std::uint8_t bouton;
    bool ctrl;
    std::int32_t cible;
    const char* apres;  // from "1021" with layer 1 active
  };
  const Cas cas[] = {
      {"V", kCalque_visible, false, 2, "1011"},       {"I on another", kCalque_invisible, false, 0, "0021"},
      {"I on active", kCalque_invisible, false, 1, "1021"}, {"F", kCalque_filaire, false, 3, "1022"},
      {"Ctrl+I", kCalque_invisible, true, -1, "0000"}, {"Ctrl+V", kCalque_visible, true, -1, "1111"},
  };
  for (const Cas& c : cas) {
    tcol_plan d;
    dessin(d, {1, 0, 2, 1}, 1);
    EXPECT_TRUE(Visibilite_du_calque(d, c.cible, c.bouton, c.ctrl)) << c.quoi;
    EXPECT_EQ(etats(d), c.apres) << c.quoi;
  }
  // Ctrl+I keeps the active layer as it was: here a visible one.
  tcol_plan d;
  dessin(d, {1, 1, 1}, 2);
  Visibilite_du_calque(d, -1, kCalque_invisible, true);
  EXPECT_EQ(etats(d), "001");

  // Double click: an invisible layer becomes active and visible; on the
  // visible active layer, wireframe then visible again.
  dessin(d, {1, 0, 1}, 0);
  EXPECT_TRUE(Double_clic_sur_le_calque(d, 1));
  EXPECT_EQ(d.index_actif, 1);
  EXPECT_EQ(etats(d), "111");
  EXPECT_TRUE(Double_clic_sur_le_calque(d, 1));
  EXPECT_EQ(etats(d), "121");
  EXPECT_TRUE(Double_clic_sur_le_calque(d, 1));
  EXPECT_EQ(etats(d), "111");
  EXPECT_FALSE(Double_clic_sur_le_calque(d, 7));
  // Making an invisible layer active shows it as wireframe.
  dessin(d, {1, 0}, 0);
  EXPECT_TRUE(Activer_le_calque(d, 1));
  EXPECT_EQ(etats(d), "12");
}

TEST_F(OperationsDesCalques, AnimationShowsOneLayerAtATimeAndWraps) {
  tcol_plan d;
  dessin(d, {2, 1, 2, 0}, 0);
  const char* attendus[] = {"0010", "0001", "1000", "0100", "0010"};
  for (const char* a : attendus) {
    Pas_d_animation_des_calques(d);
    EXPECT_EQ(etats(d), a);
  }
  dessin(d, {0, 0}, 0);  // none visible: the first
  Pas_d_animation_des_calques(d);
  EXPECT_EQ(etats(d), "10");
}

TEST_F(OperationsDesCalques, MergingKeepsTheElementsInLayerOrder) {
  tcol_plan d;
  dessin(d, {1, 1, 1}, 2);
  std::vector<node*> ordre;
  for (std::int32_t k = 0; k < 3; ++k)
    for (std::int32_t e = 0; e < 2; ++e) {
      auto* f = document::carre(k * 100, e * 100, 50);
      d.calque(k)->insert(f);
      ordre.push_back(f);
    }
  EXPECT_TRUE(Un_seul_calque(d));
  ASSERT_EQ(d.list_calque->Count(), 1);
  EXPECT_EQ(d.index_actif, 0);
  ASSERT_EQ(d.calque(0)->count(), 6);
  for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(d.calque(0)->at(i), ordre[std::size_t(i)]);
}

}  // namespace
