// The TrueType glyph converter: outline buffers read into paths, glyphs
// packed side by side, upright, their frame's corner on the asked point;
// the text line's glyph extraction through the installed converter.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dialogs/u_convert.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "model/font_ob2.h"          // polyNode
#include "model/noeuds_chemin.h"     // pointNode, splineNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"     // tforme_ligne, convertir_en_glyphes

namespace {

using attributs::DialoguesAttributs;

std::int32_t compter(Tforme_dessin& d, auto est) {
  std::int32_t n = 0;
  for (std::int32_t k = 0; k < d.elements->count(); ++k)
    if (est(d.elements->noeud(k))) ++n;
  return n;
}

TEST(Convertisseur, FixedPointNumbersRoundOnTheTopBitOfTheFraction) {
  struct Cas {
    WORD fract;
    SHORT value;
    std::int32_t attendu;
  };
  for (const Cas& c : {Cas{0, 5, 5}, Cas{0x7FFF, 5, 5}, Cas{0x8000, 5, 6}, Cas{0xFFFF, -3, -2}, Cas{0x8000, -1, 0}}) {
    FIXED f;
    f.fract = c.fract;
    f.value = c.value;
    EXPECT_EQ(fixed_to_int(f), c.attendu) << c.value << " + " << c.fract;
  }
  const MAT2 m = IdentityMat(48);
  EXPECT_EQ(m.eM11.value, 48);
  EXPECT_EQ(m.eM22.value, 48);
  EXPECT_EQ(m.eM11.fract, 0);
  EXPECT_EQ(m.eM12.value, 0);
  EXPECT_EQ(m.eM21.value, 0);
}

// A contour buffer by hand: header (cb, 24, start), then records.
struct Tampon {
  std::vector<std::uint8_t> octets;
  void mot(std::uint16_t v) {
    octets.push_back(std::uint8_t(v));
    octets.push_back(std::uint8_t(v >> 8));
  }
  void dmot(std::uint32_t v) {
    mot(std::uint16_t(v));
    mot(std::uint16_t(v >> 16));
  }
  void point(std::int16_t x, std::int16_t y) {
    mot(0);
    mot(std::uint16_t(x));
    mot(0);
    mot(std::uint16_t(y));
  }
  // One contour from (0, 0): a line record of `lignes` points, a quadratic
  // record of two points, and a cubic record of one point.
  void contour(std::int16_t dx, bool avec_cubique) {
    const std::size_t debut = octets.size();
    dmot(0);
    dmot(24);
    point(dx, 0);
    mot(TT_PRIM_LINE);
    mot(2);
    point(std::int16_t(dx + 100), 0);
    point(std::int16_t(dx + 100), 100);
    mot(TT_PRIM_QSPLINE);
    mot(2);
    point(std::int16_t(dx + 50), 150);
    point(dx, 100);
    if (avec_cubique) {
      mot(TT_PRIM_CSPLINE);
      mot(1);
      point(dx, 50);
    }
    const std::uint32_t cb = std::uint32_t(octets.size() - debut);
    std::memcpy(octets.data() + debut, &cb, 4);
  }
};

TEST_F(DialoguesAttributs, AnOutlineBufferBecomesOnePathOfLinesSplinesAndSubPaths) {
  TCalque brouillon("?");
  Tampon t;
  t.contour(0, false);
  t.contour(1000, false);
  RozoT2Outline(&brouillon, "o", t.octets.data(), t.octets.size());
  ASSERT_EQ(brouillon.count(), 1);
  auto* d = dynamic_cast<Tforme_dessin*>(brouillon.forme(0));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->nom_de_la_forme(), "Lettre o");
  EXPECT_EQ(compter(*d, [](TestNode* n) { return dynamic_cast<polyNode*>(n) != nullptr; }), 2);
  // Past the start node, one point node: the one that opens the second contour.
  EXPECT_EQ(compter(*d, [&](TestNode* n) { return n != d->elements->noeud(0) && dynamic_cast<pointNode*>(n) != nullptr; }), 1);
  EXPECT_EQ(compter(*d, [](TestNode* n) { return dynamic_cast<splineNode*>(n) != nullptr; }), 4);
  EXPECT_EQ(compter(*d, [](TestNode* n) { return dynamic_cast<ligneNode*>(n) != nullptr; }), 4);
  EXPECT_EQ(d->cotation.debut, 0);
  EXPECT_EQ(d->cotation.fin, 0);

  // A cubic record is reported once and its point dropped.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  TCalque cubique("?");
  Tampon c;
  c.contour(0, true);
  RozoT2Outline(&cubique, "s", c.octets.data(), c.octets.size());
  ASSERT_EQ(cubique.count(), 1);
  auto* s = dynamic_cast<Tforme_dessin*>(cubique.forme(0));
  EXPECT_EQ(compter(*s, [](TestNode* n) { return dynamic_cast<splineNode*>(n) != nullptr; }), 2);

  // A first record that is no contour, or a contour longer than the
  // buffer, reads nothing past the buffer.
  TCalque rien("?");
  Tampon mauvais = t;
  mauvais.octets[4] = 25;
  RozoT2Outline(&rien, "x", mauvais.octets.data(), mauvais.octets.size());
  EXPECT_EQ(rien.count(), 0);
  Tampon long_ = t;
  const std::uint32_t enorme = 100000;
  std::memcpy(long_.octets.data(), &enorme, 4);
  RozoT2Outline(&rien, "x", long_.octets.data(), long_.octets.size());
  ASSERT_EQ(rien.count(), 1);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(rien.forme(0))->elements->count(), 1);
}

TEST_F(DialoguesAttributs, GlyphsArePlacedUprightSideBySideWithTheirFrameCornerOnThePoint) {
  TCalque c("?");
  ASSERT_TRUE(convert_true_type_glyph_dans(&c, "o", "Arial", 48, 2000, 3000, nullptr));
  ASSERT_EQ(c.count(), 1);
  auto* o = dynamic_cast<Tforme_dessin*>(c.forme(0));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(compter(*o, [](TestNode* n) { return dynamic_cast<polyNode*>(n) != nullptr; }), 2);
  // The second contour is opened by a point node right after the first closing.
  std::int32_t premiere_fermeture = -1;
  for (std::int32_t k = 0; k < o->elements->count() && premiere_fermeture < 0; ++k)
    if (dynamic_cast<polyNode*>(o->elements->noeud(k)) != nullptr) premiere_fermeture = k;
  ASSERT_GE(premiere_fermeture, 0);
  ASSERT_LT(premiere_fermeture + 1, o->elements->count());
  EXPECT_NE(dynamic_cast<pointNode*>(o->elements->noeud(premiere_fermeture + 1)), nullptr);
  EXPECT_EQ(c.rect_select->left(), 2000);
  EXPECT_EQ(c.rect_select->top(), 3000);
  EXPECT_EQ(c.count_sel(), 1);

  TCalque deux("?");
  ASSERT_TRUE(convert_true_type_glyph_dans(&deux, "Lo", "Arial", 48, 500, 700, nullptr));
  ASSERT_EQ(deux.count(), 2);
  EXPECT_EQ(deux.count_sel(), 2);
  EXPECT_EQ(deux.forme(0)->nom_de_la_forme(), "Lettre L");
  EXPECT_EQ(deux.forme(1)->nom_de_la_forme(), "Lettre o");
  EXPECT_EQ(deux.rect_select->left(), 500);
  EXPECT_EQ(deux.rect_select->top(), 700);
  // Packed by drawn extents: the "o" starts where the "L" ends.
  EXPECT_GE(deux.forme(1)->left(), deux.forme(0)->right() - 5);
  // Upright: the "L"'s foot (its widest part) is at the bottom.
  auto* l = dynamic_cast<Tforme_dessin*>(deux.forme(0));
  std::int32_t bas = 0, haut = 0;
  const std::int32_t milieu = (l->top() + l->bottom()) / 2;
  for (std::int32_t k = 0; k < l->elements->count(); ++k) {
    const std::int32_t y = l->y + l->elements->noeud(k)->y;
    const std::int32_t x = l->x + l->elements->noeud(k)->x;
    if (x > l->left() + (l->right() - l->left()) / 2) (y > milieu ? bas : haut)++;
  }
  EXPECT_GT(bas, haut);

  // Blanks only: nothing built, a success.
  TCalque blancs("?");
  EXPECT_TRUE(convert_true_type_glyph_dans(&blancs, "   ", "Arial", 48, 0, 0, nullptr));
  EXPECT_EQ(blancs.count(), 0);
  EXPECT_FALSE(convert_true_type_glyph_dans(nullptr, "o", "Arial", 48, 0, 0, nullptr));
}

TEST_F(DialoguesAttributs, GlyphExtractionReplacesTheTextLineOrKeepsItWhenNothingConverts) {
  auto ajouter_la_ligne = [&] {
    auto* ligne = new tforme_ligne(2000, 3000, 0, "Io", "Arial", 24, false, false, false, false, 0x0000FF);
    ligne->calcul();
    actif().vide_selection();
    actif().metalist::insert(ligne);
    actif().Ajoute_index_dernier();
    return ligne;
  };
  ajouter_la_ligne();
  const std::int32_t n = actif().count();
  const std::int32_t avant = etapes();
  commande(10190);
  ASSERT_EQ(actif().count(), n + 1) << "the line gives way to its two glyphs";
  EXPECT_EQ(actif().forme(n - 1)->nom_de_la_forme(), "Lettre I");
  EXPECT_EQ(actif().forme(n)->nom_de_la_forme(), "Lettre o");
  EXPECT_EQ(etapes(), avant + 1);

  // Without the converter the line stays and no step is recorded.
  convertir_en_glyphes = nullptr;
  tforme_ligne* reste = ajouter_la_ligne();
  const std::int32_t m = actif().count();
  const std::int32_t pas = etapes();
  commande(10190);
  EXPECT_EQ(actif().count(), m);
  EXPECT_EQ(actif().forme(m - 1), reste);
  EXPECT_EQ(etapes(), pas);
  installer_le_convertisseur_de_glyphes();
}

}  // namespace
