// Selection stepping: "< Pred" and "Next >" on a layer of five elements,
// with Shift, from one or two selected elements, and their undo steps; a
// tree exploded into paths of its layer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tformedk.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class PasAPas : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    focus_ = std::make_unique<vue::FocusDesTouches>();
    for (int i = 0; i < 5; ++i) calque()->metalist::insert(document::carre(i * 1000, 0, 500, 0));
  }
  std::unique_ptr<vue::FocusDesTouches> focus_;  // the keys held reach GetKeyState
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  void choisir(std::vector<std::int32_t> positions) {
    calque()->vide_selection();
    for (std::int32_t p : positions) calque()->Ajoute_un_index(p);
  }
  std::int32_t seule() {
    EXPECT_EQ(calque()->count_sel(), 1);
    return calque()->count_sel() == 1 ? calque()->col_select->At(0)->pos : -1;
  }
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
};

TEST_F(PasAPas, StepsForwardAndBack) {
  struct Cas {
    std::vector<std::int32_t> avant;
    std::int32_t id;
    bool majuscule;
    std::int32_t apres;
  };
  const Cas cas[] = {
      {{0}, kCmdElementPrecedent, false, 4}, {{0}, kCmdElementSuivant, false, 1}, {{1}, kCmdElementSuivant, true, 0},
      {{4}, kCmdElementSuivant, false, 0},   {{2, 3}, kCmdElementPrecedent, false, 0},
      {{2, 3}, kCmdElementSuivant, false, 3}, {{0}, kCmdElementSuivant, true, 0},  // no wrap backwards
      {{}, kCmdElementSuivant, false, 0},
  };
  for (const Cas& c : cas) {
    choisir(c.avant);
    const std::int32_t avant = pas();
    if (c.majuscule) platform::key_down(VK_SHIFT);
    platform::run_until_idle();
    commande(c.id);
    if (c.majuscule) platform::key_up(VK_SHIFT);
    platform::run_until_idle();
    EXPECT_EQ(seule(), c.apres) << c.id << " from " << (c.avant.empty() ? -1 : c.avant[0]);
    // "Next >" records "Sélection suivante"; "< Pred" nothing.
    const bool suivant = c.id == kCmdElementSuivant;
    ASSERT_EQ(pas(), avant + (suivant ? 1 : 0));
    if (suivant)
      EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find(
                    "Sélection suivante"),
                std::string::npos);
  }
}

class ExploserLArborescence : public vue::FenetreTest {
 protected:
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  std::string dernier_pas() const {
    auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    return l->count() > 0 ? l->at(l->count() - 1)->ce_nom_de_l_element_annuler : "";
  }
  tformedb_arbo* arbre() {
    auto* a = new tformedb_arbo(2000, 2000, 1200);
    a->Nb_branche = 2;
    a->Nb_profondeur = 2;
    a->calcul();
    return a;
  }
};

TEST_F(ExploserLArborescence, TheOneSelectedTreeBecomesPathsAndGoes) {
  TForme* carre = document::carre(100, 100, 900);
  calque()->metalist::insert(carre);
  calque()->metalist::insert(arbre());
  calque()->vide_selection();
  calque()->select_dernier();
  commande(9181);
  // The square, then the trunk, 2 + 4 + 12 branches and 12 leaves.
  ASSERT_EQ(calque()->count(), 1 + 1 + 2 + 4 + 12 + 12);
  EXPECT_EQ(calque()->at(0), carre);
  for (std::int32_t i = 1; i < calque()->count(); ++i)
    ASSERT_NE(dynamic_cast<Tforme_dessin*>(calque()->at(i)), nullptr) << i;
  EXPECT_EQ(calque()->count_sel(), 0);
  EXPECT_NE(dernier_pas().find("Exploser l'arborescence"), std::string::npos) << dernier_pas();
}

TEST_F(ExploserLArborescence, AnyOtherSelectionChangesNothing) {
  calque()->metalist::insert(arbre());
  calque()->metalist::insert(document::carre(100, 100, 900));
  calque()->tout_selectionner();  // two elements
  commande(9181);
  EXPECT_EQ(calque()->count(), 2);
  calque()->vide_selection();
  calque()->select_dernier();  // the square alone
  commande(9181);
  EXPECT_EQ(calque()->count(), 2);
  EXPECT_EQ(calque()->count_sel(), 1);
}

}  // namespace
