// Named colours: the lines of "ansicoul.txt", reading the file, and the
// nearest-colour search.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/lec_color.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

// Exercises three layers that build on each other: the parser of one line, the list filled from a
// file, and the global list behind the free search function. Each fixture test gets its own folder
// under /tmp, which the lookup uses only after set_colour_names_folder, so a test can leave the
// file absent and write it later. That folder setting and liste_couleurs_nommees outlive a test,
// so TearDown resets both.
class LecColor : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template has to be a writable array; dir_ copies
    // the result before tmpl goes out of scope.
    char tmpl[] = "/tmp/lec-color-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    set_colour_names_folder("");
    delete liste_couleurs_nommees;
    // Left dangling, the pointer would be deleted again by the next TearDown.
    liste_couleurs_nommees = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Writes the bytes as they are (the file's own Windows-1252).
  std::string write_file(const std::string& bytes) {
    const std::string path = dir_ + "/ansicoul.txt";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // path is returned. An empty string still creates the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir_;
};

TEST(LecColorLine, Forms) {
  const struct {
    const char* line;
    bool read;
    const char* name;
    COLORREF colour;
  } table[] = {
      {"Rouge #FF0000", true, "Rouge", RGB(255, 0, 0)},
      {"Rouge #ff0000", true, "Rouge", RGB(255, 0, 0)},
      {"Bleu nuit #0F056B", true, "Bleu nuit", RGB(0x0F, 0x05, 0x6B)},
      {"Gris moyen = 0.5 0.5 0.5", true, "Gris moyen", RGB(128, 128, 128)},  // 127.5 to the even 128
      {"Orange = 1 0.5;0", true, "Orange", RGB(255, 128, 0)},                // any other character separates
      {"Un = 0.2 0.4 0.6 0.8", true, "Un", RGB(51, 102, 153)},               // a fourth number is ignored
      {"Court = 1", true, "Court", RGB(255, 0, 0)},                          // missing components stay 0
      {"Trop = 2 -1 0", true, "Trop", RGB(255, 255, 0)},                      // kept within a byte
      {"Dièse = 0 0 0 #00FF00", true, "Dièse = 0 0 0", RGB(0, 255, 0)},      // "#" decides the form
      {"Bref #F", true, "Bref", RGB(15, 0, 0)},
      {"#123456", true, "", RGB(0x12, 0x34, 0x56)},
      {"sans couleur", false, "", 0},
      {"", false, "", 0},
  };
  for (const auto& row : table) {
    std::string name;
    COLORREF colour = 0;
    EXPECT_EQ(read_colour_line(row.line, name, colour), row.read) << row.line;
    // After a refused line neither output is checked, so the table promises nothing about what
    // name and colour then hold.
    if (!row.read) continue;
    EXPECT_EQ(name, row.name) << row.line;
    EXPECT_EQ(colour, row.colour) << row.line;
  }
}

TEST_F(LecColor, ReadsTheFileInOrderFromWindows1252) {
  // "Vert d'eau" and an accented name in Windows-1252 bytes, CR LF breaks.
  const std::string path = write_file("Rouge #FF0000\r\nrien\r\nGris fonc\xE9 #404040\r\nCoquille d'\x9C uf #FDE9E0");
  set_colour_names_folder(dir_);
  EXPECT_EQ(colour_names_path(), path);
  T_Col_Named list;
  ASSERT_TRUE(list.Lecture_fichier_couleur());
  // Four lines give three entries: "rien" has no colour and is skipped without stopping the read,
  // and the last line counts although no line break ends it.
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.at(0)->name, "Rouge");
  EXPECT_EQ(list.at(1)->name, "Gris foncé");
  EXPECT_EQ(list.at(2)->name, "Coquille d'œ uf");
  EXPECT_EQ(list.at(3), nullptr);
  EXPECT_EQ(list.at(-1), nullptr);
}

TEST_F(LecColor, MissingFileReadsNothingEmptyFileReadsTrue) {
  set_colour_names_folder(dir_);
  T_Col_Named list;
  EXPECT_FALSE(list.Lecture_fichier_couleur());
  write_file("");
  EXPECT_TRUE(list.Lecture_fichier_couleur());
  EXPECT_EQ(list.Count(), 0);
  // A non-null start value, never dereferenced, proves that the search itself writes null when the
  // list is empty.
  T_color_name* entry = reinterpret_cast<T_color_name*>(1);
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(1, 2, 3), entry), nullptr);
  EXPECT_EQ(entry, nullptr);
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(1, 2, 3)), "");
}

TEST_F(LecColor, NearestIsTheFirstOfEquallyNearEntries) {
  T_Col_Named list;
  list.Add(new T_color_name("A", RGB(10, 0, 0)));
  list.Add(new T_color_name("B", RGB(0, 10, 0)));  // as far from black as A
  list.Add(new T_color_name("C", RGB(100, 100, 100)));
  list.Add(new T_color_name("D", RGB(100, 100, 100)));
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(0, 0, 0)), "A");
  // (1, 9, 0) differs from A by 9 in red and 9 in green, from B by only 1 and 1.
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(1, 9, 0)), "B");
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(100, 100, 100)), "C");
  // The search has no distance limit: white is 155 away from C in each component and still gets
  // its name.
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(255, 255, 255)), "C");
  // One colour names everything.
  T_Col_Named one;
  one.Add(new T_color_name("Seule", RGB(1, 2, 3)));
  for (COLORREF c : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 3, 90)})
    EXPECT_EQ(one.Recherche_couleur_plus_proche(c), "Seule");
}

TEST_F(LecColor, NamesKeepFiftyCharacters) {
  const std::string long_name(60, 'x');
  T_color_name e(long_name, 0);
  EXPECT_EQ(e.name.size(), 50u);
  // The limit counts characters, not bytes: 49 letters and one "é" make 50 characters but 51 bytes
  // in UTF-8. A cut at 50 bytes would split the "é".
  T_color_name accents(std::string(49, 'a') + "éé", 0);
  EXPECT_EQ(accents.name, std::string(49, 'a') + "é");
}

TEST_F(LecColor, GlobalListExistsOnlyWhenTheFileWasRead) {
  set_colour_names_folder(dir_);
  Initialisation_lec_color();
  EXPECT_EQ(liste_couleurs_nommees, nullptr);
  // With no global list the free function answers an empty name instead of failing.
  EXPECT_EQ(Recherche_couleur_plus_proche(RGB(255, 0, 0)), "");
  write_file("Rouge #FF0000\nVert #00FF00\n");
  Initialisation_lec_color();
  ASSERT_NE(liste_couleurs_nommees, nullptr);
  EXPECT_EQ(Recherche_couleur_plus_proche(RGB(250, 10, 0)), "Rouge");
}

TEST(LecColorShipped, TheShippedFileNamesThePrimaries) {
  T_Col_Named list;
  ASSERT_TRUE(list.Lecture_fichier_couleur(std::string(ZIZIRE_SOURCE_DIR) + "/resources/ansicoul.txt"));
  // A lower bound, so that colours can be added to the shipped file without touching this test.
  EXPECT_GT(list.Count(), 100);
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(255, 0, 0)), "Rouge");
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(0, 0, 0)), "Noir");
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(255, 255, 255)), "Blanc");
  EXPECT_EQ(list.Recherche_couleur_plus_proche(RGB(64, 64, 64)), "Gris foncé");
}

}  // namespace
