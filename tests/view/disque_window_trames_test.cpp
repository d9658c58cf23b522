// Walls of the selection: the entry of k millimetres gives a wall of k
// half-millimetres (tenths of a millimetre in twips) to the one selected
// path; any other selection keeps its wall. The kind of cell and the
// wire-frame switch of the last selected screen; textures removed.

#include <gtest/gtest.h>

#include <string>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "platform/win/test_api.h"  // recorded_beeps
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

// A kind or switch that changes is one step "Trame"; a kind chosen again
// records nothing; a last selected element that is not a screen beeps and
// keeps everything.
TEST_F(Murettes, TheScreenKindAndItsWireFrameSwitchAreOneStepEach) {
  Tforme_dessin* d = chemin(2000);  // under the screen
  auto* t = new tforme_buffer(3, 2, 0, 0, 600, 400, KOT_cercle);
  calque().metalist::insert(t);
  calque().Ajoute_un_index(1);
  const auto pas = [&] { return fenetre->wmsg.col_dessin->annuler_liste->count(); };
  const auto dernier = [&] {
    const auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    return std::string(l->at(l->count() - 1)->ce_nom_de_l_element_annuler);
  };
  const struct {
    std::int32_t id;
    T_Kind_Of_Trame kind;
  } cas[] = {{725, KOT_relier_ligne_vertical}, {893, KOT_Fondus}, {894, KOT_Etoile}, {892, KOT_Etoile_variant},
             {723, KOT_Relier_hori}, {726, KOT_rectangle}, {720, KOT_carre}};
  for (const auto& c : cas) {
    const auto avant = pas();
    commande(c.id);
    EXPECT_EQ(t->Kind_of_trame, c.kind) << c.id;
    EXPECT_EQ(pas(), avant + 1) << c.id;
    EXPECT_NE(dernier().find("Trame"), std::string::npos) << dernier();
  }
  auto avant = pas();
  commande(720);  // the same kind again
  EXPECT_EQ(pas(), avant);
  commande(10196);
  EXPECT_TRUE(t->filiaire);
  commande(10196);
  EXPECT_FALSE(t->filiaire);
  EXPECT_EQ(pas(), avant + 2);

  // Both selected: the selection runs from the top down, the path is last.
  calque().Ajoute_un_index(0);
  ASSERT_EQ(calque().last_selection(), d);
  platform::clear_recorded_beeps();
  avant = pas();
  commande(721);
  EXPECT_EQ(t->Kind_of_trame, KOT_carre);
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  EXPECT_EQ(pas(), avant);

  // Removing the textures records its step, with or without a texture.
  d->texture = "bois.bmp";
  commande(875);
  EXPECT_TRUE(d->texture.empty());
  EXPECT_EQ(pas(), avant + 1);
  commande(875);
  EXPECT_EQ(pas(), avant + 2);
  EXPECT_NE(dernier().find("Annuler le style de ligne"), std::string::npos) << dernier();
}

}  // namespace
