// The text tool through the drawing window: a click starts a text line
// that the keyboard fills, a long drag draws a TrueType block, characters
// typed with nothing selected start a new line.

#include <gtest/gtest.h>

#include <string>

#include "model/tforme_textes.h"
#include "view/outil_texte.h"
#include "view/outils_fixture.h"

namespace {

class OutilTexte : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    calque()->FreeAll();
  }
  void taper(const std::string& s) {
    for (char c : s) caractere(std::uint8_t(c));
  }
};

TEST_F(OutilTexte, AClickStartsALineThatTheKeyboardFills) {
  choisir<Toutil_text>();
  geste({40, 60}, {});
  ASSERT_EQ(calque()->count(), 1);
  auto* t = dynamic_cast<tforme_text*>(calque()->forme(0));
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->af.raf.texte.empty());
  EXPECT_EQ(calque()->count_sel(), 1);
  taper("Bonjour");
  EXPECT_EQ(t->af.raf.texte, "Bonjour");
  // The caret moves with the arrows; a character goes in at the caret.
  touche(VK_HOME);
  touche(VK_RIGHT);
  taper("X");
  EXPECT_EQ(t->af.raf.texte, "BXonjour");
}

TEST_F(OutilTexte, TypingWithNothingSelectedStartsANewLine) {
  choisir<Toutil_text>();
  taper("Ab");
  ASSERT_EQ(calque()->count(), 1);
  auto* t = dynamic_cast<tforme_text*>(calque()->forme(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->af.raf.texte, "Ab");
}

TEST_F(OutilTexte, ALongDragDrawsATrueTypeBlockAShortOneDoesNot) {
  choisir<Toutil_text>();
  const std::int32_t pas = pas_d_annulation();
  geste({10, 10}, {{50, 50}, {100, 100}});  // 1350 x 1350 twips: under an inch's diagonal
  EXPECT_EQ(dynamic_cast<TForme_bloc_de_true_type*>(calque()->forme(calque()->count() - 1)), nullptr);
  calque()->FreeAll();
  geste({10, 10}, {{100, 100}, {150, 130}});  // 2100 x 1800 twips
  auto* b = dynamic_cast<TForme_bloc_de_true_type*>(calque()->forme(calque()->count() - 1));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(dernier_libelle(), "Le bloc de texte");
  EXPECT_GT(pas_d_annulation(), pas);
  taper("abc");
  EXPECT_EQ(b->Compte_tous_les_caracteres(), 3);
}

}  // namespace
