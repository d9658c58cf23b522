// A stroke-font text exploded into one path per character: the names, the
// blank that makes no shape but moves the next letter on, the characters
// placed downward with `descendant`, the selection of the shapes made, and
// the refusal without a font.

#include <gtest/gtest.h>

#include <string>

#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "tforme_textes_fixture.h"

namespace {

class Eclater : public textes_test::Fixture {};

tforme_text* texte(const std::string& t, bool descendant) {
  auto* e = new tforme_text(1000, 2000);
  e->af.nom = font_catalogue->entree(0)->name;
  e->af.raf.taille = 24;
  e->af.raf.pourcent = 100;
  e->af.raf.texte = t;
  e->af.raf.descendant = descendant;
  e->calcul();
  return e;
}

struct Lettres {
  int faites;
  std::vector<std::string> noms;
  std::vector<TPoint> origines;
};

Lettres eclater(const std::string& t, bool descendant) {
  TCalque c("c");
  c.metalist::insert(texte(t, descendant));
  c.tout_selectionner();
  Lettres l;
  l.faites = c.eclater_texte(nullptr);
  EXPECT_EQ(c.count(), l.faites);  // the text is gone
  EXPECT_EQ(c.count_sel(), l.faites);
  for (int i = 0; i < c.count(); ++i) {
    auto* p = dynamic_cast<Tforme_dessin*>(c.at(i));
    EXPECT_NE(p, nullptr);
    if (p == nullptr) continue;
    l.noms.push_back(p->nom_de_la_forme());
    l.origines.push_back(TPoint{p->x, p->y});
  }
  return l;
}

TEST_F(Eclater, OnePathPerCharacter) {
  ASSERT_NE(font_catalogue->entree(0), nullptr);
  const Lettres espace = eclater("a b", false);
  ASSERT_EQ(espace.faites, 2);
  EXPECT_EQ(espace.noms, (std::vector<std::string>{"Caractère : a", "Caractère : b"}));
  const Lettres collees = eclater("ab", false);
  ASSERT_EQ(collees.faites, 2);
  // The blank moves "b" on by the width of an "e".
  EXPECT_GT(espace.origines[1].x - espace.origines[0].x, collees.origines[1].x - collees.origines[0].x + 50);
  const Lettres bas = eclater("ab", true);
  ASSERT_EQ(bas.faites, 2);
  EXPECT_GT(bas.origines[1].y, bas.origines[0].y);
  EXPECT_LT(std::abs(bas.origines[1].x - bas.origines[0].x), collees.origines[1].x - collees.origines[0].x);
  const Lettres accent = eclater("é", false);
  ASSERT_EQ(accent.faites, 1);
  EXPECT_EQ(accent.noms[0], "Caractère : é");
}

TEST_F(Eclater, WithoutAFontTheTextStays) {
  TCalque c("c");
  tforme_text* t = texte("ab", false);
  t->af.nom = "inconnue";
  c.metalist::insert(t);
  c.tout_selectionner();
  EXPECT_EQ(c.eclater_texte(nullptr), 0);
  EXPECT_EQ(c.count(), 1);
  EXPECT_EQ(c.at(0), t);
  TCalque d("d");
  d.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 10, 10));
  d.tout_selectionner();
  EXPECT_EQ(d.eclater_texte(nullptr), 0);
}

}  // namespace
