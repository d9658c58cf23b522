// Services the style record relies on: colours from the settings store and
// the typed variables of an element.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/settings_sandbox.h"
#include "foundation/uregedit.h"
#include "model/couleur_base_registre.h"
#include "model/var_nom_qualite.h"

namespace {

class StyleServices : public SettingsSandbox {
 protected:
  // Renewing the store before each test keeps colours written by one test from being read by the
  // next.
  void SetUp() override { renew_store(); }
};

TEST_F(StyleServices, ColourFromTheSettingsOrTheDefaultWrittenThere) {
  EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(RGB(255, 128, 0), "Couleur test"), RGB(255, 128, 0));
  char text[101] = {};
  RegGetPrivateProfileString("Couleur", "Couleur test", "", text, 100);
  // The text puts red first: RGB(255, 128, 0) is 0x0080FF as a number but is stored as #FF8000.
  EXPECT_STREQ(text, "#FF8000") << "the default is stored for the user to edit";

  // Text after # is read as red, green, blue, so "#ff" gives red 255 and zero for the rest. Plain
  // digits are the colour number itself, where 255 is also pure red.
  struct Case {
    const char* stored;
    COLORREF expected;
  } cases[] = {{"#0A0B0C", RGB(10, 11, 12)}, {"255", 255}, {"#ff", RGB(255, 0, 0)}};
  for (const Case& c : cases) {
    RegWritePrivateProfileString("Couleur", "Couleur lue", c.stored);
    EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(0x123456, "Couleur lue"), c.expected) << c.stored;
  }
  // Without a key name, empty or null, the default comes back.
  EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(0x123456, ""), 0x123456u);
  EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(0x123456, nullptr), 0x123456u);
}

TEST(StyleVariables, CloneKeepsTheKindAndLongTextsAreCutOnACharacter) {
  Tvar_nom_qualite_unedate d("jour", "12/12/2026", 7, "bois");
  std::unique_ptr<node> c(d.Clone());
  auto* copy = dynamic_cast<Tvar_nom_qualite_unedate*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->nom, "jour");
  EXPECT_STREQ(copy->qualite, "12/12/2026");
  EXPECT_EQ(copy->couleur, 7u);
  EXPECT_STREQ(copy->nom_de_la_texture, "bois");
  // The temporary unique_ptr frees the clone at the end of the statement, so the cast result may
  // be compared here but not kept.
  EXPECT_NE(dynamic_cast<Tvar_nom_qualite_numeric*>(std::unique_ptr<node>(
                Tvar_nom_qualite_numeric("n", "1", 0, "").Clone()).get()),
            nullptr);

  // 99 ASCII bytes and a two-byte "é": the é does not fit in 100 bytes.
  Tvar_nom_qualite v(std::string(99, 'a') + "é", "", 0, "");
  EXPECT_EQ(std::string(v.nom), std::string(99, 'a'));
  // 98 + 2 bytes make exactly 100, so the whole é stays.
  Tvar_nom_qualite w(std::string(98, 'a') + "é", "", 0, "");
  EXPECT_EQ(std::string(w.nom), std::string(98, 'a') + "é");
}

}  // namespace
