// The counts panel's line, its counting by kind and the layer animation.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_two_trans.h"  // TStringList_Unique
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes2.h"
#include "panels/wpanel_synthetique.h"
#include "platform/vcl/contnrs.h"

namespace {

tforme_groupe* groupe(std::int32_t membres) {
  auto* g = new tforme_groupe(0, 0, 10, 10);
  for (std::int32_t i = 0; i < membres; ++i) g->groupe->insert(new tforme_groupe(0, 0, 1, 1));
  return g;
}

class Synthese : public ::testing::Test {
 protected:
  void SetUp() override { dessin_.list_calque->Clear(); }
  TCalque& calque(const char* nom, std::int32_t elements) {
    auto* c = new TCalque(nom);
    for (std::int32_t i = 0; i < elements; ++i) c->metalist::insert(groupe(0));
    dessin_.list_calque->Add(c);
    return *c;
  }
  tcol_plan dessin_;
};

TEST_F(Synthese, LineOfTheActiveLayer) {
  TCalque& c = calque("A", 10);
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément = 0/10");
  c.addindex(4);
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément =  #5/1/10");
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, false), "Nombre d'élément =  #5/10");
  // An unfolded group of 3 members before the selection.
  c.list->Delete(1);
  c.list->Insert(1, groupe(3));
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément = #8/1/13");
  static_cast<tforme_groupe*>(c.forme(1))->plier = true;
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'élément =  #5/1/10");
  c.vide_selection();
  calque("B", 20);
  calque("C", 5);
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, false),
            "Nombre d'élément = 10 Maximum=35, sur tous les calques 3");
}

TEST_F(Synthese, PhotographsWithExif) {
  TCalque& c = calque("A", 2);
  auto* photo = new Tforme_TBitMap();
  photo->propriete_exif = std::make_unique<TStringList_Unique>();
  photo->propriete_exif->Add("Make=Test");
  c.metalist::insert(photo);
  EXPECT_EQ(Texte_du_panneau_synthetique(c, dessin_, true), "Nombre d'image(s) Exif=1");
  const TComptes_par_genre k = Compter_par_genre(c);
  EXPECT_EQ(k.images, 1);
  EXPECT_EQ(k.groupes, 2);
}

TEST_F(Synthese, AnimationSteps) {
  calque("A", 0);
  calque("B", 0);
  calque("C", 0);
  auto visibles = [this] {
    std::string s;
    for (int i = 0; i < 3; ++i) s += dessin_.calque(i)->visible == 1 ? "1" : "0";
    return s + "/" + std::to_string(dessin_.index_actif);
  };
  std::int32_t k = 0;
  const char* progressif[] = {"100/0", "110/1", "111/2", "100/0"};
  for (const char* attendu : progressif) {
    Pas_de_l_animation_des_calques(dessin_, k, true);
    EXPECT_EQ(visibles(), attendu);
  }
  k = 0;
  const char* seul[] = {"100/0", "010/1", "001/2"};
  for (const char* attendu : seul) {
    Pas_de_l_animation_des_calques(dessin_, k, false);
    EXPECT_EQ(visibles(), attendu);
  }
  dessin_.list_calque->Clear();
  Pas_de_l_animation_des_calques(dessin_, k, false);  // nothing to show: nothing happens
}

TEST(SyntheseTextes, HoverDescription) {
  EXPECT_EQ(Description_du_calque_synthetique("A", 0, 1),
            "Ce calque : \"A\" Parmis 1 calque Maj F12 montre son menu surgissant");
  EXPECT_EQ(Description_du_calque_synthetique("Fond", 1, 3),
            "Ce calque : \"Fond\" Parmis 3 calques soit 2/3 Maj F12 montre son menu surgissant");
}

}  // namespace
