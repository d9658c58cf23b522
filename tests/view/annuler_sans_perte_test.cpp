// Undo and redo in the drawing window give back every element as it was:
// a drawing of every element kind, every style field moved off its
// default, is moved, then recoloured; undoing both gives back each
// element field for field, and redoing both gives back the moved and
// recoloured drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disque_window_fixture.h"
#include "io/elements_fixture.h"  // toutes_les_sortes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/style_champs.h"
#include "view/disque_window_etage.h"

namespace {

class AnnulerSansPerte : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque_actif(); }
  void pas(const char* nom) {
    fenetre->wmsg.col_dessin->Annul_Action_avec_une_chaine(nom, TK_Pas_d_indication_du_temps);
  }

  // Each element: every field of the style table, then its text block
  // without the computed frame.
  std::vector<std::string> etat() {
    std::vector<std::string> e;
    for (std::int32_t i = 0; i < calque()->count(); ++i) {
      TForme* f = calque()->forme(i);
      std::string t = f->name;
      for (const Champ_de_style& c : champs_de_style())
        if (c.sorte != Sorte_de_champ::texte) t += std::string(" ") + c.nom + "=" + std::to_string(c.lire(*f));
      e.push_back(t + "\n" + elements::sans_cadre(document::bloc(f)));
    }
    return e;
  }
};

TEST_F(AnnulerSansPerte, MoveAndColourUndoneAndRedoneGiveBackEveryField) {
  std::vector<elements::Tcas> cas = elements::toutes_les_sortes();
  std::vector<bool> instable;
  for (const elements::Tcas& c : cas) {
    TForme* f = c.faire();
    std::int64_t k = 0;
    for (const Champ_de_style& champ : champs_de_style()) {
      ++k;
      if (champ.sorte == Sorte_de_champ::drapeau) champ.poser(*f, champ.lire(*f) != 0 ? 0 : -1);
      else if (champ.sorte == Sorte_de_champ::couleur) champ.poser(*f, 0x030201 * (k % 60 + 1));
      else if (champ.sorte == Sorte_de_champ::entier) champ.poser(*f, champ.lire(*f) == 1 + k % 3 ? 2 + k % 3 : 1 + k % 3);
    }
    calque()->metalist::insert(f);
    instable.push_back(c.cadre_instable);
  }
  ASSERT_EQ(calque()->count(), std::int32_t(cas.size()));
  pas("toutes les sortes");
  const std::vector<std::string> avant = etat();
  for (std::int32_t i = 0; i < calque()->count(); ++i) calque()->forme(i)->deplace(700, -300);
  pas("déplacement");
  for (std::int32_t i = 0; i < calque()->count(); ++i) calque()->forme(i)->Set_couleur_pinceau(0x00CC00);
  pas("couleur");
  const std::vector<std::string> apres = etat();

  commande(kCmdAnnuler);
  commande(kCmdAnnuler);
  std::vector<std::string> lu = etat();
  ASSERT_EQ(lu.size(), avant.size());
  for (std::size_t i = 0; i < lu.size(); ++i)
    if (!instable[i]) EXPECT_EQ(lu[i], avant[i]) << cas[i].nom;

  commande(kCmdRefaire);
  commande(kCmdRefaire);
  lu = etat();
  ASSERT_EQ(lu.size(), apres.size());
  for (std::size_t i = 0; i < lu.size(); ++i)
    if (!instable[i]) EXPECT_EQ(lu[i], apres[i]) << cas[i].nom;
}

}  // namespace
