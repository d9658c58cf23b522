// The illustration dictionary's files: the sorted name trees read character
// by character, the word list, the related words of a word and the
// drawings a word finds in the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/collection_text.h"
#include "files/dictionnaire_illustre.h"
#include "foundation/u_two_trans.h"  // progress_services
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/vcl/encoding.h"  // utf8_to_cp1252
#include "platform/system/error_text.h"
#include "support/checks.h"         // REQUIRE_CHECKER
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs: a read-only folder
#include "support/echecs_dits.h"
#include "support/golden.h"         // ScopedSettingsDirs
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"

namespace {

// The dictionary fixture, written as Windows-1252 like the shipped files.
const char* const kDico =
    "abeille = ( insecte; ruche; miel; );\r\n"
    "chat = ( félin; matou; ); \r\n"
    "Chien = ( animal; );\r\n"
    "été = ( saison; );\r\n"
    "éléphant = ( animal; trompe; );\r\n"
    "zèbre = ( rayure; );\r\n"
    "arc_en_ciel = ( pluie; );\r\n"
    "une ligne de commentaire\r\n"
    "chat= ( autre; );\r\n"
    "Maison = ( toit; );\r\n"
    "mouche = ( insecte; );\r\n";

// Each line gives a path and the words that find it. The underscore in chat_noir.ato reads as a
// blank, so the fixture has to write that file as "chat noir.ato"; renaming one without the other
// turns it into a missing drawing. The line order matters too, since the lookup test expects its
// two results in this order.
const char* const kCatalogue =
    "\\vuk\\animaux\\chat_noir.ato = ( chat; animal; );\r\n"
    "\\vuk\\objets\\maison.ato = ( maison; );\r\n"
    "\\vuk\\animaux\\absent.ato = ( chat; );\r\n"
    "\\vuk\\animaux\\casse.ato = ( chat; );\r\n"
    "sanschemin = ( chat; );\r\n"
    "\\vuk\\achat.ato = ( achat; );\r\n";

// No "*EOF" line is added here: a caller passes it as the last line, or leaves it out to get a
// drawing that is cut short.
std::string ato(const std::vector<std::string>& lignes) {
  std::string t = "*Created by Zorid Rozo\r\n";
  for (const std::string& l : lignes) t += l + "\r\n";
  return t;
}

// Binary mode keeps the "\r\n" ends and the Windows-1252 bytes as given. The stream creates the
// file but not its folders, so these must exist first.
void ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
}

// Gives the names of one level, in the collection's own order; the items of a group need a second
// call on that group.
std::vector<std::string> noms(const Tcollection_Text& c) {
  std::vector<std::string> v;
  for (int i = 0; i < c.Count(); ++i) v.push_back(c.item(i)->nom);
  return v;
}

Ttexte_du_dico texte(const std::string& s) { return Ttexte_du_dico{s, 0}; }

TEST(CollectionText, ReadsGroupsLeavesAndJoinsNames) {
  struct Cas {
    const char* texte;
    std::vector<std::string> racine;
    std::vector<std::string> premier_groupe;  // items of the first root item
  };
  const Cas cas[] = {
      // "_" is a blank, a blank joins the two parts.
      {"arc_en ciel;", {"arc enciel"}, {}},
      // The final ")" and the trailing blank add nothing.
      {"chat = ( félin; matou; ); ", {"chat"}, {"félin", "matou"}},
      // A name that no "=" or ";" follows is dropped; signs never belong to a name.
      {"a!b#c; orphelin", {"abc"}, {}},
      // Groups are sorted with their accents folded.
      {"z = ( ô; ébène; a; );", {"z"}, {"a", "ébène", "ô"}},
  };
  for (const Cas& c : cas) {
    Tcollection_Text t("t");
    Ttexte_du_dico f = texte(c.texte);
    t.lecture(f);
    EXPECT_EQ(noms(t), c.racine) << c.texte;
    // An empty premier_groupe means that the group is not compared, not that it must be empty.
    if (!c.premier_groupe.empty()) {
      // Stops the test before item(0) is taken from an empty collection.
      ASSERT_GT(t.Count(), 0);
      EXPECT_EQ(noms(*t.item(0)), c.premier_groupe) << c.texte;
    }
  }
}

// Case folds as well as accents: by bytes "C" (67) would come before "b" (98), yet "b" must sort
// first. The cedilla is the exception in this table, as "ça" stays after "ca". Pairs such as "été"
// and "ETE" are given both ways round, to show that neither side is folded alone.
TEST(CollectionText, FoldedAccentsSortEqualInEitherOrder) {
  const struct {
    const char *a, *b;
    int signe;
  } cas[] = {{"été", "ETE", 0}, {"ETE", "été", 0}, {"zèbre", "Zebre", 0}, {"où", "OU", 0},
             {"b", "C", -1},    {"côte", "cote", 0}, {"ça", "ca", 1}};
  for (const auto& c : cas) {
    const int r = Compare_proc_when_lecture_is_done(c.a, c.b);
    // Reduces the result to its sign, so a comparison may return any size of number: -7 gives 0 -
    // 1 = -1.
    EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.a << " / " << c.b;
  }
}

TEST(CollectionText, FileIndexBuildsFullPathsAndSearchesExactWords) {
  test_support::TempFolder dossier{"collection"};
  const std::string index = dossier / "file_dico.txt";
  // A path that starts with "\" continues from the folder of the entry before it, so the order of
  // these lines decides the results. After c:\d\w.bmp, "\x.bmp" becomes c:\d\x.bmp and "\s\y.bmp"
  // becomes c:\d\s\y.bmp; "\z.bmp" then lands in c:\d\s, not in c:\d.
  ecrire(index, "c:\\d\\w.bmp = ( chat; );\n\\x.bmp = ( chien; chat; );\n\\s\\y.bmp = ( Chat; );\n"
                "\\z.bmp = ( chaton; );\n");
  Tcollection_Fichier f(index);
  std::vector<std::string> tous = noms(f);
  // Sorted here so that the check covers the paths built and not the order the collection keeps
  // them in.
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(tous, (std::vector<std::string>{"c:\\d\\s\\y.bmp", "c:\\d\\s\\z.bmp", "c:\\d\\w.bmp", "c:\\d\\x.bmp"}));

  Tcollection_fichier_select choix;
  f.cherche_les_fichiers("chat", choix);
  std::sort(choix.textes.begin(), choix.textes.end());
  EXPECT_EQ(choix.textes, (std::vector<std::string>{"c:\\d\\w.bmp", "c:\\d\\x.bmp"}));  // case counts
  // The same list is passed again with its two earlier results in it: a search has to empty it
  // first, even when it finds nothing.
  f.cherche_les_fichiers("oiseau", choix);
  EXPECT_EQ(choix.Count(), 0);

  // A file that does not exist gives an empty collection that still carries the path as its name.
  Tcollection_Principale absent(dossier / "absent.txt");
  EXPECT_EQ(absent.nom, dossier / "absent.txt");
  EXPECT_EQ(absent.Count(), 0);
}

// The data object d_ is constructed before SetUp writes the files, so a test has to call the
// reading methods itself before it looks at any words or drawings.
class DictionnaireIllustre : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dossier_ / "dico/vuk/animaux");
    ecrire(dossier_ / "dico/dico.txt", platform::vcl::utf8_to_cp1252(kDico));
    ecrire(dossier_ / "dico/file_dico.txt", platform::vcl::utf8_to_cp1252(kCatalogue));
    // Two closed line blocks make two elements, the count that the lookup test expects in the
    // layer.
    const std::string dessin = ato({"Layer name=\"a\"", "line{", "mve{1;1;5;5;}", "}", "line{", "mve{2;2;9;9;}", "}", "*EOF"});
    ecrire(dossier_ / "dico/vuk/animaux/chat noir.ato", dessin);
    ecrire(dossier_ / "dico/vuk/achat.ato", dessin);
    ecrire(dossier_ / "dico/vuk/animaux/casse.ato", ato({"Layer name=\"a\"", "line{"}));  // cut short
  }
  // Words and their related words share one collection and differ by class alone; the cast
  // separates them. With relations true only the related words come back, otherwise only the
  // dictionary's words.
  std::vector<std::string> mots(const Tdonnees_du_dictionnaire& d, bool relations) {
    std::vector<std::string> v;
    for (int i = 0; i < d.collection_du_dictionnaire.count(); ++i)
      if ((dynamic_cast<T_relation_du_dictionnaire*>(d.element(i)) != nullptr) == relations)
        v.push_back(d.element(i)->nom);
    return v;
  }
  test_support::ScopedSettingsDirs reglages_{"dico"};
  // Must stay declared before d_, whose initialiser uses its path; members are constructed in the
  // order of declaration.
  test_support::TempFolder dossier_{"dico"};
  Tdonnees_du_dictionnaire d_{dossier_.path() + "/"};
};

TEST_F(DictionnaireIllustre, WordListIsSortedByBytesAndTrimsBeforeTheEqualsSign) {
  // Capitals come first and accented letters after "z", as their bytes are higher; "éléphant"
  // precedes "été" because "l" is below "t". The line without an equals sign gives no word, the
  // repeated "chat" is kept twice, and "arc_en_ciel" keeps its underscores, unlike in the name
  // trees.
  d_.lire_le_dictionnaire();
  // "chat= (" gives "chat" like "chat = (": the blanks are trimmed, nothing else is cut.
  EXPECT_EQ(mots(d_, false), (std::vector<std::string>{"Chien", "Maison", "abeille", "arc_en_ciel", "chat", "chat",
                                                      "mouche", "zèbre", "éléphant", "été"}));
}

TEST_F(DictionnaireIllustre, RelatedWordsOfTheFirstMatchingLineOnly) {
  d_.lire_le_dictionnaire();
  d_.Memoriser_les_relations();
  const struct {
    const char* mot;
    std::vector<std::string> relations;
  } cas[] = {
      {"chat", {"félin", "matou"}},  // the later "chat=" line is not used
      {"CHAT", {"félin", "matou"}},
      {"Été", {}},  // only A to Z fold
      {"été", {"saison"}},
      {"abeille", {"insecte", "ruche", "miel"}},
      {"inconnu", {}},
  };
  for (const auto& c : cas) {
    // All cases run on the same object, so each search must remove the related words of the one
    // before: "inconnu" follows "abeille" and its three words, and must leave none. Related words
    // keep the order of the line and are not sorted.
    d_.Rechercher_les_relations_without_case(c.mot);
    EXPECT_EQ(mots(d_, true), c.relations) << c.mot;
    // Eleven fixture lines less the one without an equals sign make 10; related words are not
    // counted.
    EXPECT_EQ(d_.nombre_de_mots(), 10) << c.mot;  // the words stay once
  }
}

TEST_F(DictionnaireIllustre, LookupReadsTheDrawingsOfTheWordAndSkipsTheOthers) {
  d_.lire_les_association();
  // The console's bar shows each illustration's reading.
  static std::vector<bool> barre;
  // The list is static so that the lambda can use it without a capture; it therefore outlives one
  // run of the test and has to be emptied for a repeated run.
  barre.clear();
  const auto barre_avant = progress_services.show_console_bar;
  progress_services.show_console_bar = [](bool montree, COLORREF) { barre.push_back(montree); };
  d_.Lecture_du_fichier_pour_ce_mot_without_case("Chat");
  progress_services.show_console_bar = barre_avant;
  // Three pairs of shown and hidden, though two drawings are kept: the bar is also hidden again
  // after a reading that fails.
  EXPECT_EQ(barre, (std::vector<bool>{true, false, true, false, true, false}));
  // "achat;" matches too; the missing, unreadable and pathless lines are left out.
  // Named by their real paths: the full-screen window shows the name.
  const std::string vuk = dossier_.path() + "/dico/vuk";
  EXPECT_EQ(d_.une_collection_nom_fichier,
            (std::vector<std::string>{vuk + "/animaux/chat noir.ato", vuk + "/achat.ato"}));
  ASSERT_EQ(d_.une_collection_ouverte.size(), 2u);
  EXPECT_EQ(d_.une_collection_ouverte[0]->calque_actif()->count(), 2);
  EXPECT_TRUE(d_.bool_lecture_ok);
  // Points at the last drawing read, index 1 of 2. It is borrowed from the smart pointer in the
  // list and is valid no longer than that entry.
  EXPECT_EQ(d_.acol_des_plans, d_.une_collection_ouverte[1].get());

  // A word without drawings must clear what the previous lookup left, both the drawings and their
  // names.
  d_.Lecture_du_fichier_pour_ce_mot_without_case("oiseau");
  EXPECT_TRUE(d_.une_collection_ouverte.empty());
  EXPECT_TRUE(d_.une_collection_nom_fichier.empty());
}

TEST_F(DictionnaireIllustre, MissingFilesGiveEmptyLists) {
  // This folder is not created, so each call below meets a missing file and has to return normally
  // with nothing read.
  Tdonnees_du_dictionnaire vide(dossier_ / "ailleurs/");
  vide.lire_le_dictionnaire();
  vide.Memoriser_les_relations();
  vide.lire_les_association();
  vide.Rechercher_les_relations_without_case("chat");
  vide.Lecture_du_fichier_pour_ce_mot_without_case("chat");
  EXPECT_EQ(vide.collection_du_dictionnaire.count(), 0);
  EXPECT_TRUE(vide.une_collection_ouverte.empty());
}

// The catalogue's drawings are written back in the text form; one that
// cannot be read is left as it is.
class DictionnaireReenregistrement : public vue::FenetreTest {
 protected:
  test_support::TempFolder dossier_{"dico-web"};
};

TEST_F(DictionnaireReenregistrement, ResavesEveryReadableCataloguedDrawing) {
  std::filesystem::create_directories(dossier_ / "dico/vuk/animaux");
  // These paths carry no "\vuk", unlike those of the lookup fixture: the command finds the
  // drawings below dico/vuk.
  ecrire(dossier_ / "dico/file_dico.txt", "\\animaux\\vieux.ato = ( chat; );\r\n\\casse.ato = ( x; );\r\n"
                                          "\\absent.ato = ( y; );\r\n");
  const std::string vieux = dossier_ / "dico/vuk/animaux/vieux.ato";
  ecrire(vieux, ato({"Layer name=\"a\"", "line{", "mve{1;1;5;5;}", "}", "line{", "mve{2;2;9;9;}", "}", "*EOF"}));
  const std::string casse = ato({"Layer name=\"a\"", "line{"});
  ecrire(dossier_ / "dico/vuk/casse.ato", casse);

  // The command names the program's folder in the program's spelling.
  convertir_les_rezuzari_en_condenser(*fenetre, platform::to_windows_path(dossier_.path()) + "\\");

  std::ifstream lu(vieux, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  EXPECT_NE(texte.find("*Version="), std::string::npos) << "written anew by the program's writer";
  EXPECT_NE(texte.find("*Filename=" + vieux + "\r\n"), std::string::npos) << "named by its real path";
  std::unique_ptr<tcol_plan> plan;
  TCalque* calque = nullptr;
  // Reading the file back shows that the rewritten drawing still loads, with its single layer and
  // both lines.
  ASSERT_TRUE(Charger_une_illustration(vieux, plan, calque));
  EXPECT_EQ(plan->compte_tout_les_plans(), 1);
  EXPECT_EQ(plan->calque(0)->count(), 2);
  std::ifstream c(dossier_ / "dico/vuk/casse.ato", std::ios::binary);
  // Compared byte for byte, since a drawing that fails to load must not be replaced by a partial
  // one.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(c)), std::istreambuf_iterator<char>()), casse);
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "dico/vuk/absent.ato"));
}

// On a disk that refuses the writing, each drawing keeps its file and is
// said with its path and the system's reason.
TEST_F(DictionnaireReenregistrement, ADrawingThatCannotBeWrittenIsSaidAndKeepsItsFile) {
  test_support::DossierEnTmpfs disque({});
  REQUIRE_CHECKER(disque.monte(), "a tmpfs mount (the superuser)");
  std::filesystem::create_directories(disque.chemin() + "/dico/vuk");
  ecrire(disque.chemin() + "/dico/file_dico.txt", "\\a.ato = ( chat; );\r\n\\b.ato = ( chien; );\r\n");
  const std::string texte = ato({"Layer name=\"a\"", "line{", "mve{1;1;5;5;}", "}", "*EOF"});
  const std::string a = disque.chemin() + "/dico/vuk/a.ato", b = disque.chemin() + "/dico/vuk/b.ato";
  ecrire(a, texte);
  ecrire(b, texte);
  // The folder becomes read-only once the catalogue and both drawings are in place; any earlier
  // and they could not be written.
  REQUIRE_CHECKER(disque.figer(), "a read-only tmpfs mount (the superuser)");
  test_support::EchecsDits dits;
  convertir_les_rezuzari_en_condenser(*fenetre, platform::to_windows_path(disque.chemin()) + "\\");
  // Two messages for two drawings: the failure on the first does not stop the command from trying
  // the second. The assertion also guards the indexing below.
  ASSERT_EQ(dits.tous().size(), 2u) << dits.ensemble();
  for (std::size_t i = 0; i < 2; ++i) {
    // Messages come in catalogue order, a.ato before b.ato.
    EXPECT_NE(dits.tous()[i].find(i == 0 ? a : b), std::string::npos) << dits.tous()[i];
    EXPECT_NE(dits.tous()[i].find(platform::error_text(EROFS)), std::string::npos) << dits.tous()[i];
  }
  for (const std::string& f : {a, b}) {
    std::ifstream lu(f, std::ios::binary);
    // The whole content is compared, as a failed write must not leave the file emptied or
    // shortened.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>()), texte);
  }
}

}  // namespace
