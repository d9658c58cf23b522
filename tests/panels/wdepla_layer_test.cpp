// The layer separator bar's line, its hover text and its stored position.

#include <gtest/gtest.h>

#include <string>

#include "panels/panneaux_du_cadre.h"  // Position_du_separateur_lue
#include "panels/wdepla_layer.h"
#include "foundation/uregedit.h"

namespace {

// The rows vary the layer count (singular or plural wording), the active name (null drops both
// "Afficher" and the name) and the action. A time of 0 is still shown when idle, but it is left
// out once an action is named.
TEST(Separateur, IdleAndActionLines) {
  const std::string nom = "Fond";
  struct Cas {
    const char* action;
    std::int64_t duree;
    std::int32_t calques, droite;
    const std::string* actif;
    const char* attendu;
  } cas[] = {
      {"", 0, 1, 200, &nom, "Afficher le calque #1  Temps = 0 ms Fond"},
      {"", 1234, 3, 200, &nom, "Afficher les calques #3  Temps = 1,234 ms Fond"},
      {"", 5, 2, 150, nullptr, "Calques #2  Temps = 5 ms"},
      {"", 5, 1, 154, nullptr, "Calque #1  Temps = 5 ms"},
      {"Grouper", 0, 2, 200, &nom, "Action : Grouper"},
      {"Grouper", 12, 2, 200, &nom, "Action : Grouper  Temps = 12 ms"},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(Ligne_du_separateur(k.action, k.duree, k.calques, k.droite, k.actif), k.attendu) << k.attendu;
}

TEST(Separateur, ALongLineIsCutOnACharacterWithAnEllipsis) {
  // The text before the name takes 36 characters, so 63 of the 120 letters fit before the ellipsis
  // and the final accent is never reached.
  const std::string long_ = std::string(120, 'e') + "é";
  const std::string l = Ligne_du_separateur("", 0, 1, 200, &long_);
  EXPECT_EQ(l.substr(l.size() - 3), "…");
  // 99 characters and the ellipsis.
  std::size_t caracteres = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts characters. The
  // three-byte ellipsis counts once.
  for (unsigned char b : l)
    if ((b & 0xC0) != 0x80) ++caracteres;
  EXPECT_EQ(caracteres, 100u);
  const std::string court = "é";
  EXPECT_EQ(Ligne_du_separateur("", 0, 1, 200, &court), "Afficher le calque #1  Temps = 0 ms é");
}

TEST(Separateur, HoverTextAndStoredPosition) {
  // The third argument is a zero-based layer index: 0 is shown as 1/3. Thousands are parted by a
  // blank here, by a comma in the bar's line.
  EXPECT_EQ(Etat_du_separateur(2, 1234, 0, 3, 1500, "Grouper"),
            "Elément(s) = 2/1 234 Nombre de calque = 1/3, glisser ce séparateur  1 500 ms Grouper"
            "Avec cette option le temps s'affiche en millisecondes.");
  // 300 - 20 + 2 = 282, while 30 goes the other way: 30 + 20 - 2 = 48.
  EXPECT_EQ(Position_du_separateur(300, 20, 2), 282);
  EXPECT_EQ(Position_du_separateur(30, 20, 2), 48);
}

TEST(Separateur, StoredPositionIsBoundedByTheColumn) {
  // Default 780 in a frame of 1000 with a column of 1000: kept.
  EXPECT_EQ(Position_du_separateur_lue(1000, 1000), 780);
  // At most the frame height - 120.
  EXPECT_EQ(Position_du_separateur_lue(600, 600), 480);
  // Getting back the default 0 shows that neither call above stored its result.
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Position séparateur", 0), 0);
  // A column too short for the value: column - 105 used, column - 85 written.
  EXPECT_EQ(Position_du_separateur_lue(1000, 800), 695);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Position séparateur", 0), 715);
  // Replaces the 715 just stored; 20 is then raised to 100.
  RegWritePrivateProfileInt("Zizire N°15", "Position séparateur", 20);
  EXPECT_EQ(Position_du_separateur_lue(1000, 1000), 100);
}

}  // namespace
