// The scissors tool: where a cut is allowed, a closed path opened at a
// node, an open path split in two, and a click that records one undo step
// before the cut.

#include <gtest/gtest.h>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/outil_ciseaux.h"
#include "view/outil_fleche_etat.h"     // options_outil_fleche
#include "view/outil_texte.h"
#include "view/outils_fixture.h"

namespace {

using Noeuds = std::vector<TPoint>;

// A path at (x, y) through the points (relative to the origin), closed on
// demand with its last node back on the start, as the drawing tools make it.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, const Noeuds& points, bool fermer) {
  auto* f = new Tforme_dessin(x, y);
  for (const TPoint& p : points) f->Get_elements()->add_ligne(p.x, p.y);
  if (fermer) {
    f->Get_elements()->add_ligne(0, 0);
    f->Get_elements()->fermer();
  }
  f->calcul();
  return f;
}

class Ciseaux : public vue::OutilsTest {};

TEST(CiseauxRegle, WhereACutIsAllowed) {
  struct Cas {
    bool fermee;
    std::int32_t i, n;
    bool permise;
  };
  const Cas cas[] = {{true, 0, 5, true},   {true, 3, 5, true},   {false, 0, 3, false}, {false, 1, 3, true},
                     {false, 2, 3, false}, {false, 1, 2, false}, {false, 0, 2, false}, {false, -1, 4, false}};
  for (const Cas& c : cas) EXPECT_EQ(Toutil_Ciseaux::Coupe_permise(c.fermee, c.i, c.n), c.permise) << c.i << "/" << c.n;
}

TEST(CiseauxCoupe, AClosedPathOpensAtTheNodeAndAnOpenOneSplits) {
  // Closed square clicked on its second corner: it now starts and ends there.
  std::unique_ptr<Tforme_dessin> carre(chemin(100, 100, {{1000, 0}, {1000, 1000}, {0, 1000}}, true));
  Tforme_dessin* suite = nullptr;
  ASSERT_TRUE(Toutil_Ciseaux::Couper(carre.get(), 1, &suite));
  EXPECT_EQ(suite, nullptr);
  EXPECT_FALSE(carre->is_fermer());
  Noeuds absolus;
  for (std::int32_t i = 0; i < carre->Get_elements()->count(); ++i) {
    auto* n = dynamic_cast<TestNode*>(carre->Get_elements()->at(i));
    absolus.push_back(TPoint{carre->x + n->x, carre->y + n->y});
  }
  EXPECT_EQ(absolus, (Noeuds{{1100, 100}, {1100, 1100}, {100, 1100}, {100, 100}, {1100, 100}}));
  // Closed path clicked on the node before the closing marker: only opened.
  std::unique_ptr<Tforme_dessin> triangle(chemin(0, 0, {{900, 0}, {0, 900}}, true));
  const std::int32_t n = triangle->Get_elements()->count();
  ASSERT_TRUE(Toutil_Ciseaux::Couper(triangle.get(), n - 2, nullptr));
  EXPECT_FALSE(triangle->is_fermer());
  EXPECT_EQ(triangle->Get_elements()->count(), n - 1);
  // Open path of three nodes cut at its middle: two segments.
  std::unique_ptr<Tforme_dessin> ligne(chemin(50, 60, {{300, 0}, {300, 400}}, false));
  ASSERT_TRUE(Toutil_Ciseaux::Couper(ligne.get(), 1, &suite));
  std::unique_ptr<Tforme_dessin> garde(suite);
  ASSERT_NE(suite, nullptr);
  EXPECT_EQ(ligne->Get_elements()->count(), 2);
  EXPECT_EQ(suite->Get_elements()->count(), 2);
  EXPECT_EQ((TPoint{suite->x, suite->y}), (TPoint{350, 60}));
  auto* fin = dynamic_cast<TestNode*>(suite->Get_elements()->at(1));
  EXPECT_EQ((TPoint{suite->x + fin->x, suite->y + fin->y}), (TPoint{350, 460}));
  // An end of an open path cannot be cut.
  EXPECT_FALSE(Toutil_Ciseaux::Couper(ligne.get(), 1, nullptr));
}

TEST_F(Ciseaux, AClickOnANodeCutsWithOneUndoStep) {
  Toutil_Ciseaux* t = choisir<Toutil_Ciseaux>(496, 817);
  Tforme_dessin* f = chemin(150, 150, {{1500, 0}, {1500, 1500}}, false);
  Inserer_dans_le_dessin(dessin(), f);
  calque()->vide_selection();
  calque()->addindex(calque()->count() - 1);
  const std::int32_t avant = pas_d_annulation();
  // (1650, 150) twips is (110, 10) pixels: the middle node.
  souris(&TDisque_window_base::WMMousemove, 110, 10);
  EXPECT_EQ(t->depla, TSur_point_ligne);
  geste({110, 10}, {});
  ASSERT_EQ(calque()->count(), 2);
  EXPECT_EQ(pas_d_annulation(), avant + 1);
  EXPECT_EQ(dernier_libelle(), "Couper avec le ciseau");
  EXPECT_EQ(calque()->last_selection(), calque()->at(1));
  // Its end is no place for a cut: hovering it clears the mark.
  souris(&TDisque_window_base::WMMousemove, 10, 10);
  EXPECT_NE(t->depla, TSur_point_ligne);
}

// A closed path clicked on its last node before the closing marker is only
// opened, and that cut is one undo step as well (Undo took it back with the
// step before it).
TEST_F(Ciseaux, OpeningAClosedPathAtItsLastNodeIsOneUndoStepToo) {
  choisir<Toutil_Ciseaux>(496, 817);
  auto* f = new Tforme_dessin(150, 150);
  f->Get_elements()->add_ligne(1500, 0);
  f->Get_elements()->add_ligne(0, 1500);
  f->Get_elements()->fermer();
  f->calcul();
  Inserer_dans_le_dessin(dessin(), f);
  calque()->vide_selection();
  calque()->addindex(calque()->count() - 1);
  const std::int32_t noeuds = f->Get_elements()->count();
  const std::int32_t avant = pas_d_annulation();
  // (150, 1650) twips is (10, 110) pixels: the node before the marker.
  souris(&TDisque_window_base::WMMousemove, 10, 110);
  geste({10, 110}, {});
  EXPECT_FALSE(f->is_fermer());
  EXPECT_EQ(f->Get_elements()->count(), noeuds - 1);
  EXPECT_EQ(pas_d_annulation(), avant + 1);
  EXPECT_EQ(dernier_libelle(), "Couper avec le ciseau");
}

// With the search in every layer, a pick of the scissors or of the text
// tool on an element of another layer makes that layer active and refills
// the open layer window's list, as the arrow's pick does.
TEST_F(Ciseaux, APickInAnotherLayerRefillsTheLayerWindowForTheScissorsAndTheTextTool) {
  for (const bool texte : {false, true}) {
    SCOPED_TRACE(texte ? "text tool" : "scissors");
    if (texte)
      choisir<Toutil_text>();
    else
      choisir<Toutil_Ciseaux>(496, 817);
    while (dessin()->compte_tout_les_plans() > 0) dessin()->list_calque->Delete(0);
    dessin()->list_calque->Add(new TCalque("Bas"));
    dessin()->list_calque->Add(new TCalque("Haut"));
    dessin()->index_actif = 0;
    Inserer_dans_le_dessin(dessin(), chemin(1500, 1500, {{1500, 0}, {1500, 1500}, {0, 1500}}, true));
    dessin()->index_actif = 1;
    const bool avant = options_outil_fleche.recherche_multi_calques;
    options_outil_fleche.recherche_multi_calques = true;
    int remplissages = 0;
    const auto remplir = fenetre_des_calques.remplir;
    fenetre_des_calques.remplir = [&remplissages] { ++remplissages; };
    // (2250, 1500) twips is (150, 100) pixels: on the square's top side.
    souris(&TDisque_window_base::WMMousemove, 150, 100);
    geste({150, 100}, {});
    fenetre_des_calques.remplir = remplir;
    options_outil_fleche.recherche_multi_calques = avant;
    EXPECT_EQ(dessin()->index_actif, 0);
    EXPECT_GE(remplissages, 1);
  }
}

}  // namespace
