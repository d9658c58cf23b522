// The ".pal" files: written and read back, the lines readers skip, long
// and short files, the pop-up bar's export form, lines that do not parse,
// the missing file, and the written bytes as another program sees them.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/palette_fichier.h"
#include "framework/color_button.h"  // palette_couleurs_initiale
#include "framework/message_box.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "support/child_process.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/temp_folder.h"

namespace {

// Each test starts with palette_ holding a copy of the initial colours, 8 rows of 16, so a cell
// that a read left alone can be told from one it filled.
class PaletteFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int p = 0; p < 8; ++p)
      for (int c = 0; c < 16; ++c) palette_[p][c] = palette_couleurs_initiale[p][c];
  }
  // Binary mode keeps the CR LF of contenu as given. The unnamed stream closes at the end of its
  // statement, so the file is complete before its path is handed to a reader.
  std::string fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier_.path() + "/" + nom;
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  // Line i carries red (depart + i) % 256 with green 1 and blue 2, so a cell's low byte tells
  // which line filled it.
  static std::string lignes(std::int32_t n, std::int32_t depart = 0) {
    std::string t;
    for (std::int32_t i = 0; i < n; ++i)
      t += "RGB=" + std::to_string((depart + i) % 256) + ",1,2\r\n";
    return t;
  }
  test_support::TempFolder dossier_{"palette_fichier"};
  Tpalette_128 palette_{};
};

// A COLORREF keeps red in its low byte, hence "RGB=1,2,3" expects 0x030201.
TEST(ExtractRGB, ReadsTheThreeComponentsAndNothingMore) {
  const struct {
    const char* ligne;
    COLORREF attendu;
  } cas[] = {
      {"RGB=0,0,128", 0x800000},      {"RGB=1,2,3", 0x030201},
      {"RGB=12,34", 0},               // a missing component: black
      {"RGB=255,0,0,99", 0x0000FF},   // a fourth part is ignored
      {"RGB=300,0,0", 0x0000FF},      // clamped to 255
      {"RGB=-5,7,8", 0x080700},       // clamped to 0
  };
  for (const auto& c : cas) EXPECT_EQ(Extract_RGB(c.ligne), c.attendu) << c.ligne;
  // A component that is no number throws instead of counting as black, unlike a missing one.
  EXPECT_THROW(Extract_RGB("RGB=a,1,2"), std::invalid_argument);
}

TEST_F(PaletteFichier, WrittenThenReadGivesTheSame128Colours) {
  Tpalette_128 ecrite;
  // The 128 values all differ, so a swapped or shifted cell would show. The largest, at i = 127,
  // is 0x807F82, which leaves the top byte clear.
  for (int i = 0; i < 128; ++i) ecrite[i / 16][i % 16] = std::uint32_t(i * 0x010305 + 7) & 0xFFFFFF;
  const std::string chemin = dossier_.path() + "/essai.pal";
  ASSERT_TRUE(Ecrire_une_palette(chemin, ecrite));
  ASSERT_EQ(Lire_une_palette(chemin, palette_), Tlecture_palette::lue);
  EXPECT_EQ(std::memcmp(palette_, ecrite, sizeof ecrite), 0);
}

TEST_F(PaletteFichier, TheWrittenFileAsAnotherProgramReadsIt) {
  const std::string chemin = dossier_.path() + "/exterieur.pal";
  ASSERT_TRUE(Ecrire_une_palette(chemin, palette_));
  // 129 lines, each ended by CR LF, the first in Windows-1252.
  std::string sortie;
  // With "\n" as record separator the CR stays at the end of each record, and bad counts the
  // records without one. Octal 351 is the byte 0xE9, the e acute of Windows-1252.
  const int statut = test_support::run_program(
      {"awk",
       "BEGIN{RS=\"\\n\"} { if (substr($0, length($0), 1) != \"\\r\") bad++; n++ } "
       "NR==1 { first=$0 } END { print n, bad+0, (first == \"//G\\351n\\351rated by Zorid-Rozo\\r\") }",
       chemin},
      {}, 30, &sortie);
  ASSERT_EQ(statut, 0) << sortie;
  // One heading line plus 128 colours, no line without its CR, and the heading equal byte for
  // byte.
  EXPECT_EQ(sortie, "129 0 1\n");
  std::string liste;
  ASSERT_EQ(test_support::run_program({"grep", "-c", "^RGB=[0-9]*,[0-9]*,[0-9]*\r$", chemin}, {}, 30, &liste), 0);
  EXPECT_EQ(liste, "128\n");
}

TEST_F(PaletteFichier, SkippedLinesLongAndShortFiles) {
  // Lower case and commented colour lines are not colours.
  const std::string saute = fichier("saute.pal", "//x\r\nrgb=1,2,3\r\n// RGB=1,2,3\r\n\r\nRGB=9,8,7\r\n");
  ASSERT_EQ(Lire_une_palette(saute, palette_), Tlecture_palette::lue);
  // The four lines before "RGB=9,8,7" took no cell, so this colour lands in the first one.
  EXPECT_EQ(palette_[0][0], 0x070809u);
  EXPECT_EQ(palette_[0][1], palette_couleurs_initiale[0][1]) << "a short file leaves the other cells";

  ASSERT_EQ(Lire_une_palette(fichier("long.pal", lignes(200)), palette_), Tlecture_palette::lue);
  EXPECT_EQ(palette_[0][0], 0x020100u);
  EXPECT_EQ(palette_[7][15], 0x02017Fu) << "the first 128 colour lines fill the palette";
}

TEST_F(PaletteFichier, ThePopupBarsExportReadsTheSameColours) {
  std::string t = "//Bien sur ces codes sont lisible en Ascii\r\n//G\xE9n\xE9rated by Zorid-Rozo\r\n"
                  "//14/12/2026 01:00:00\r\n//c:\\dessins\\a.pal\r\n";
  std::string simple = "//G\xE9n\xE9rated by Zorid-Rozo\r\n";
  for (int i = 0; i < 128; ++i) {
    const std::string l = "RGB=" + std::to_string(i) + "," + std::to_string(255 - i) + ",3\r\n";
    // A name line follows each colour in this form only; it must be skipped without using up a
    // cell.
    t += l + "Nom numéro " + std::to_string(i) + "\r\n";
    simple += l;
  }
  Tpalette_128 a, b;
  std::memcpy(a, palette_, sizeof a);
  std::memcpy(b, palette_, sizeof b);
  ASSERT_EQ(Lire_une_palette(fichier("popup.pal", t), a), Tlecture_palette::lue);
  ASSERT_EQ(Lire_une_palette(fichier("simple.pal", simple), b), Tlecture_palette::lue);
  EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
  // For i = 127 the line is "RGB=127,128,3". This check shows that the last cell was really read,
  // since a and b start equal and would also match if both had stayed unfilled.
  EXPECT_EQ(a[7][15], 0x03807Fu);
}

TEST_F(PaletteFichier, ABadLineOrAMissingFileLeavesThePalette) {
  Tpalette_128 avant;
  std::memcpy(avant, palette_, sizeof avant);
  // The 70 good lines before the bad one would fill four rows and six cells if colours were stored
  // as they are parsed, so the palette may change only once the whole file has been read.
  EXPECT_EQ(Lire_une_palette(fichier("mauvais.pal", lignes(70) + "RGB=x,1,2\r\n" + lignes(5)), palette_),
            Tlecture_palette::illisible);
  EXPECT_EQ(std::memcmp(palette_, avant, sizeof avant), 0) << "nothing of a file that did not parse";
  EXPECT_EQ(Lire_une_palette(dossier_.path() + "/absent.pal", palette_), Tlecture_palette::absente);
  EXPECT_EQ(std::memcmp(palette_, avant, sizeof avant), 0);
}

// The dialog's Open: the missing file's message 8367, the bad file's 8363.
std::vector<std::string>& boites() {
  static std::vector<std::string> b;
  return b;
}
void noter(const char* texte, UINT) { boites().push_back(texte); }

TEST_F(PaletteFichier, OpenShowsWhatWentWrong) {
  test_support::ScopedSettingsDirs dirs("palette_ouvrir");
  platform::use_headless_backend();
  installer_les_boites_de_message();
  platform::set_message_box_sink(&noter);
  // The list outlives a single run of the test, and the count below must cover this opening alone.
  boites().clear();
  Tpalette_128 avant;
  std::memcpy(avant, palette_, sizeof avant);
  // The answer is queued first because Ouvrir_une_palette asks for the file name within the call.
  platform::script_answer(platform::ScriptedAnswer::file(fichier("mauvais.pal", "RGB=1,2,z\r\n")));
  EXPECT_FALSE(Ouvrir_une_palette(nullptr, palette_));
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_NE(boites()[0].find("Cette opération ne s'est pas faite."), std::string::npos) << boites()[0];
  EXPECT_EQ(std::memcmp(palette_, avant, sizeof avant), 0);
  platform::script_answer(platform::ScriptedAnswer::file(fichier("bon.pal", "RGB=1,2,3\r\n")));
  EXPECT_TRUE(Ouvrir_une_palette(nullptr, palette_));
  EXPECT_EQ(palette_[0][0], 0x030201u);
  // The sink and the queued answers belong to the whole process, so they are cleared for the tests
  // that follow.
  platform::set_message_box_sink(nullptr);
  platform::clear_scripted_answers();
}

}  // namespace
