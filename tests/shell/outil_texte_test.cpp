// The text tool through the drawing window: a click starts a text line
// that the keyboard fills, a long drag draws a TrueType block, characters
// typed with nothing selected start a new line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tforme_textes.h"
#include "view/outil_texte.h"
#include "view/outils_fixture.h"
#include "view/woutil.h"  // fenetre_du_clavier_visible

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

// A drag that went into text first (no new block) selects, in the block it
// crosses, the characters from the first it crosses to the last, those
// between included: across two lines, the end of the first line and the
// start of the second too.
TEST_F(OutilTexte, ADragAcrossABlockSelectsFromTheFirstCrossedCharacterToTheLast) {
  Toutil_text* t = choisir<Toutil_text>();
  auto* b = new TForme_bloc_de_true_type(0, 0, 400, 200);
  for (int i = 0; i < 9; ++i) {
    auto* c = new Tun_carac(i == 4 ? 13 : 'a');
    const int ligne = i < 4 ? 0 : 1, colonne = i < 4 ? i : i == 4 ? 4 : i - 5;
    c->rect = TRect{100 * colonne, 100 * ligne, 100 * colonne + (i == 4 ? 0 : 100), 100 * ligne + 100};
    b->une_collection->insert(c);
  }
  calque()->metalist::insert(b);
  twmsg ev;
  ev.col_dessin = dessin();
  t->debut_bloc = false;
  t->coordonner_depart = TPoint{150, 50};  // between the second and third of the first line
  ev.point = TPoint{250, 150};             // to the third of the second line
  t->movedown(ev);
  std::vector<bool> choisis;
  for (std::int32_t i = 0; i < b->une_collection->count(); ++i)
    if (Tun_carac* c = b->carac(i)) choisis.push_back(c->selected);
  EXPECT_EQ(choisis, (std::vector<bool>{false, true, true, true, true, true, true, true, false}));
  EXPECT_EQ(calque()->count_sel(), 1);
}

// A character typed with nothing selected starts a line: on the on-screen
// keyboard, an inch from the left of the view and halfway down; with the
// keyboard open and the mouse elsewhere, at the mouse even outside the
// view; without the keyboard and the mouse outside, an inch into the view.
TEST_F(OutilTexte, WhereATypedLineStartsWithAndWithoutTheOnScreenKeyboard) {
  choisir<Toutil_text>();
  static HWND clavier = nullptr;
  clavier = hwnd();  // the drawing window stands for the keyboard: the mouse over it is over both
  auto avant = fenetre_du_clavier_visible;
  RECT cadre{0, 0, 0, 0}, client{0, 0, 0, 0};
  GetWindowRect(hwnd(), &cadre);
  GetClientRect(hwnd(), &client);
  struct Cas {
    bool avec_clavier;
    POINT ecran;
    bool au_curseur;  // the line starts at the mouse
    TPoint attendu;   // otherwise, twips
  };
  const Cas cas[] = {
      {true, {cadre.left + 5, cadre.top + 5}, false, {1440, client.bottom * 15 / 2}},
      {true, {cadre.right + 40, cadre.top + 10}, true, {}},
      {false, {cadre.right + 40, cadre.top + 10}, false, {1440, 1440}},
  };
  for (const Cas& c : cas) {
    fenetre_du_clavier_visible = c.avec_clavier ? +[]() { return clavier; } : nullptr;
    platform::mouse_move(c.ecran.x, c.ecran.y);
    platform::run_until_idle();
    dessin()->vide_toutes_les_selections();
    const std::int32_t n = calque()->count();
    caractere('z');
    ASSERT_EQ(calque()->count(), n + 1);
    auto* ligne = dynamic_cast<tforme_text*>(calque()->forme(n));
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->af.raf.texte, "z");
    POINT client_pt = c.ecran;
    ScreenToClient(hwnd(), &client_pt);
    const TPoint attendu = c.au_curseur ? TPoint{client_pt.x * 15, client_pt.y * 15} : c.attendu;
    EXPECT_EQ(ligne->af.raf.x, attendu.x) << c.avec_clavier << " " << c.au_curseur;
    EXPECT_EQ(ligne->af.raf.y, attendu.y) << c.avec_clavier << " " << c.au_curseur;
  }
  fenetre_du_clavier_visible = avant;
}

}  // namespace
