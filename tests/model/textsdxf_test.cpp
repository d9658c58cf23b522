// The single-stroke lettering: the strokes, node kinds and offsets of a
// glyph, the pen's advance, the names and styles of the paths, and the
// characters without a glyph.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "model/textsdxf.h"
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

class Lettrage : public ::testing::Test {
 protected:
  // The text written at (1000, 2000) with letters `hauteur` high; the pen
  // ends in `stylo`, the group in `liste`.
  tforme_groupe* ecrire(const std::string& texte, double hauteur = 30, bool xor_ = false) {
    stylo = TPoint{1000, 2000};
    Ajoute_ces_caracteres_style_dxf(&stylo, texte, &liste, hauteur, xor_, 0x0000FF, 7);
    return liste.count() ? dynamic_cast<tforme_groupe*>(liste.at(liste.count() - 1)) : nullptr;
  }
  Tforme_dessin* chemin(tforme_groupe* g, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(g->membre(i)); }

  test_support::ScopedSettingsDirs dirs_{"textsdxf"};
  metalist liste;
  TPoint stylo{0, 0};
};

TEST_F(Lettrage, AtHeight30OneUnitIsOneTwip) {
  tforme_groupe* g = ecrire("-");
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->nombre_de_membres(), 1);
  Tforme_dessin* d = chemin(g, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->x, 1000);
  EXPECT_EQ(d->y, 2000 - 15);
  ASSERT_EQ(d->elements->count(), 2);
  TestNode* n = d->elements->noeud(1);
  EXPECT_EQ(typeid(*n), typeid(ligneNode));
  EXPECT_EQ(n->x, 20);
  EXPECT_EQ(n->y, 0);
  EXPECT_EQ(stylo.x, 1000 + 24);
  EXPECT_EQ(d->nom_de_la_forme(), "-");
  EXPECT_EQ(d->couleur_pinceau, 0x0000FFu);
  EXPECT_EQ(d->epaisseur, 7);
  EXPECT_EQ(d->rop2, 13);
}

TEST_F(Lettrage, AdvancesOfNarrowAndWideGlyphs) {
  struct Cas {
    const char* texte;
    std::int32_t avance;
  };
  for (const Cas c : {Cas{"W", 44}, Cas{"[", 8}, Cas{"]", 8}, Cas{"(", 14}, Cas{")", 14}, Cas{".", 16},
                      Cas{"\xC3\xA9", 24}}) {
    ecrire(c.texte);
    EXPECT_EQ(stylo.x - 1000, c.avance) << c.texte;
  }
  // Offsets are rounded one by one: at height 45 a unit is 1.5 twips.
  tforme_groupe* g = ecrire("-", 45);
  EXPECT_EQ(stylo.x - 1000, 36);
  EXPECT_EQ(chemin(g, 0)->y, 2000 - 22);  // round(15 x 1.5) = 22, halves to even
  // The advance is rounded by itself, not with the pen: at height 15 "("
  // leaves the pen at 1007 and "j" adds round(9.5) = 10 (1016 if the pen's
  // 1016.5 were rounded to even).
  ecrire("(j", 15);
  EXPECT_EQ(stylo.x, 1000 + 7 + 10);
}

TEST_F(Lettrage, SpacesAndUnknownCharactersDrawNothingButSpacesAdvance) {
  EXPECT_EQ(ecrire("  ~$"), nullptr);
  EXPECT_EQ(liste.count(), 0);
  EXPECT_EQ(stylo.x, 1000 + 48);
  ecrire("");
  EXPECT_EQ(stylo.x, 1000);
}

TEST_F(Lettrage, EveryPathIsNamedAfterItsCharacterAndXorWhenAsked) {
  tforme_groupe* g = ecrire("i", 30, true);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->nombre_de_membres(), 2);
  for (std::int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(chemin(g, i)->nom_de_la_forme(), "i");
    EXPECT_EQ(chemin(g, i)->rop2, 7);
  }
  // A character past ASCII names its paths in UTF-8, as every name is.
  tforme_groupe* e = ecrire("\xC3\xA9");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(chemin(e, 0)->nom_de_la_forme(), "\xC3\xA9");
  EXPECT_EQ(chemin(e, 1)->nom_de_la_forme(), "\xC3\xA9");
  // The dot is a circle about its start point.
  TestNode* point = chemin(g, 1)->elements->noeud(1);
  EXPECT_EQ(typeid(*point), typeid(cercleNode));
  // Quarter circles of both senses keep their kinds ("2").
  tforme_groupe* deux = ecrire("2");
  Tforme_dessin* d = chemin(deux, 0);
  ASSERT_EQ(d->elements->count(), 5);
  EXPECT_EQ(typeid(*d->elements->noeud(3)), typeid(QuartiNode));
  EXPECT_EQ(d->elements->noeud(3)->y, -30);
}

}  // namespace
