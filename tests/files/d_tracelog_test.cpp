// The reading rules of the usage log on lines and day files made here and on
// a day written by the log itself.

#include "files/d_tracelog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/trace_log.h"
#include "foundation/u_date.h"
#include "platform/vcl/classes.h"  // TList
#include "platform/system/paths.h"  // to_linux_path
#include "platform/win/dialogs.h"   // set_message_box_sink
#include "platform/win/modal_loop.h"
#include "platform/win/win.h"
#include "support/golden.h"       // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempFolder

namespace {

// Checks how the usage log is read: the time in a line, the time of use in a day, the sort orders
// and the labels of days. Day files are either written by hand with chosen times, which gives
// exact totals, or by the log itself, which gives only a range. A period runs from a start line to
// the next closing line, and a day adds up its complete periods. The comparison functions are
// tried through a real list sort, and message boxes are caught by a sink that must be removed
// again.
TEST(TracelogLecture, HeureDesDebutsEtDesClotures) {
  struct Cas {
    const char* ligne;
    bool ok;
    std::int32_t secondes;
  };
  const Cas cas[] = {
      {"Initialisation - 2024/3/7 -  - 09:15:02", true, 33302},
      {"Clôture -  - 10:30:00", true, 37800},
      {"Exporter - C:\\a.png - 10:00:00", false, 0},
      {"Clôture -  - 10:3x", false, 0},
      {"Initialisation - 2024/3/7 -  - ", false, 0},
      {"", false, 0},
  };
  for (const Cas& c : cas) {
    // Preset to the opposite of the expected value, so a function that never sets it fails the
    // case.
    bool ok = !c.ok;
    // 09:15:02 gives 9 × 3600 + 15 × 60 + 2 = 33302. The export line is refused although its time
    // is well formed, because only starts and closings bound a period.
    const std::int32_t s = Quelle_heure_seconde(c.ligne, ok);
    EXPECT_EQ(ok, c.ok) << c.ligne;
    if (c.ok) {
      EXPECT_EQ(s, c.secondes) << c.ligne;
    }
  }
}

TEST(TracelogLecture, PetitsOutils) {
  // A zero goes in front of any of these texts that is not two characters long, even the empty one
  // and "123"; it is not padding to a width.
  const std::vector<std::pair<std::string, std::string>> zeros = {{"7", "07"}, {"", "0"}, {"123", "0123"}, {"12", "12"}};
  // The pair is copied, not referenced, because ajoute_zero changes its argument in place and the
  // table is const.
  for (auto [entree, attendu] : zeros) {
    ajoute_zero(entree);
    EXPECT_EQ(entree, attendu);
  }
  // An empty line contains nothing, not even the empty word, whereas a filled line does contain
  // the empty word. Case counts.
  EXPECT_FALSE(is_this_string_in("", ""));
  EXPECT_TRUE(is_this_string_in("Clôture -  - 10:00:00", ""));
  EXPECT_TRUE(is_this_string_in("Clôture -  - 10:00:00", "Clôture"));
  EXPECT_FALSE(is_this_string_in("clôture", "Clôture"));
  EXPECT_FALSE(is_this_string_in("Clô", "Clôture"));
}

class JourDeTrace : public ::testing::Test {
 protected:
  test_support::TempFolder dossier{"zizire-tracelog"};
  // Every call writes the same file name, so a new day replaces the one before it and only the
  // last content can be read.
  std::string ecrire(const std::vector<std::string>& lignes) {
    const std::string chemin = dossier.path() + "/2024_03_07.txt";
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& l : lignes) f << l << "\r\n";
    return chemin;
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
};

TEST_F(JourDeTrace, TempsDUtilisation) {
  struct Cas {
    std::vector<std::string> lignes;
    std::int32_t secondes;
  };
  // In the first case 09:00 to 10:30 gives 5400 seconds and the start at 14:00, never closed, adds
  // nothing. In the second the later start replaces the earlier one: 09:10 to 09:30 is 1200. A
  // closing without a start is ignored, and an unreadable line does not break the period around
  // it.
  const Cas cas[] = {
      {{"Initialisation - 2024/3/7 -  - 09:00:00", "Exporter - C:\\a.png - 09:30:00", "Clôture -  - 10:30:00",
        "Initialisation - 2024/3/7 -  - 14:00:00"},
       5400},
      {{"Initialisation - 2024/3/7 -  - 09:00:00", "Initialisation - 2024/3/7 -  - 09:10:00",
        "Clôture -  - 09:30:00"},
       1200},
      // A closing without a start, and a broken line among good ones.
      {{"Clôture -  - 08:00:00", "Initialisation - 2024/3/7 -  - 09:00:00", "ligne cassée\x01",
        "Clôture -  - 09:00:30"},
       30},
      {{"Initialisation - 2024/3/7 -  - 23:00:00"}, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(Calculer_pour_un_jour(ecrire(c.lignes), false), c.secondes);
  EXPECT_EQ(Calculer_pour_un_jour(dossier.path() + "/absent.txt", false), 0);
  // With the second argument false, even a missing file must not open a box.
  EXPECT_TRUE(platform::modal_failures().empty());
}

// The sink is a plain function without state of its own, so the texts are gathered at namespace
// scope and each test using them has to clear them first.
std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT type) {
  boites.emplace_back(texte);
  EXPECT_TRUE(type & MB_ICONINFORMATION);
}

TEST_F(JourDeTrace, SansClotureLeSignaleQuandOnLeDemande) {
  const std::string chemin = ecrire({"Initialisation - 2024/3/7 -  - 09:00:00"});
  boites.clear();
  platform::set_message_box_sink(&noter_la_boite);
  EXPECT_EQ(Calculer_pour_un_jour(chemin, true), 0);
  EXPECT_EQ(Calculer_pour_un_jour(ecrire({"Initialisation - 2024/3/7 -  - 09:00:00", "Clôture -  - 09:00:10"}), true),
            10);
  // A day file that cannot be read has no complete period either.
  EXPECT_EQ(Calculer_pour_un_jour(dossier.path() + "/absent.txt", true), 0);
  // Removed before the fatal assertion below, which could leave the test early with the sink still
  // in place.
  platform::set_message_box_sink(nullptr);
  // Three calls, two boxes: the day with a complete period of ten seconds reports its time in
  // silence.
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0], "Affiche le temps d'utilisation si l'indice de clôture est présent - relancer l'applicatif.");
  EXPECT_EQ(boites[1], boites[0]);
}

TEST_F(JourDeTrace, UnJourEcritParLeJournal) {
  // Has to exist before the first Trace_log, so that the lines go to separate folders and not to
  // the user's own log.
  test_support::ScopedSettingsDirs reglages;
  Trace_log("Initialisation", "");
  Trace_log("Exporter", "C:\\Images\\plan.png");
  Trace_log("Clôture", "");
  T_DATE d;
  get_system_date(d);
  const std::string fichier = Get_nom_fichier_trace_log(d.Jour, d.Mois, d.Annee);
  // The month stands between underscores with two digits, as in "_03_".
  EXPECT_NE(fichier.find("_" + std::string(d.Mois < 10 ? "0" : "") + std::to_string(d.Mois) + "_"), std::string::npos);
  // The three lines may straddle a second; a period is complete all the same.
  const std::int32_t s = Calculer_pour_un_jour(fichier, false);
  EXPECT_GE(s, 0);
  EXPECT_LE(s, 2);
  std::ifstream f(fichier);  // named by its real path
  EXPECT_TRUE(f.good()) << fichier;
}

// TList keeps untyped pointers and does not own them. The vector of unique_ptr keeps the names
// alive during the sort, and the result is copied out before they are freed.
std::vector<std::string> trier(const std::vector<std::string>& noms, const TListSortCompare& compare) {
  TList liste;
  std::vector<std::unique_ptr<T_Un_nom>> elements;
  for (const std::string& n : noms) {
    elements.push_back(std::make_unique<T_Un_nom>(n));
    liste.Add(elements.back().get());
  }
  liste.Sort(compare);
  std::vector<std::string> sortie;
  for (int i = 0; i < liste.Count(); ++i) sortie.push_back(static_cast<T_Un_nom*>(liste.Items(i))->un_nom);
  return sortie;
}

TEST(TracelogLecture, OrdreDesJoursEtLibelles) {
  T_DATE aujourd_hui;
  get_system_date(aujourd_hui);
  std::string m = std::to_string(aujourd_hui.Mois), j = std::to_string(aujourd_hui.Jour);
  ajoute_zero(m);
  ajoute_zero(j);
  // Month and day are padded to two digits, so today has the same shape as the fixed names, such
  // as "2024 03 07".
  const std::string nom_du_jour = std::to_string(aujourd_hui.Annee) + " " + m + " " + j;
  const auto tries = trier({"2024 03 07", nom_du_jour, "2023 12 31", "2024 02 29"}, compare_date_in_the_trace_logique);
  EXPECT_EQ(tries, (std::vector<std::string>{nom_du_jour, "2024 03 07", "2024 02 29", "2023 12 31"}));

  std::string libelle = "2024 03 07";
  completer_le_libelle_du_jour(libelle);
  EXPECT_EQ(libelle, "2024 03 07 Soit le Jeudi 07, Mars 2024");
  completer_le_libelle_du_jour(libelle);
  // Completing a label twice must change nothing, so a list can be refreshed without the date
  // being added again.
  EXPECT_EQ(libelle, "2024 03 07 Soit le Jeudi 07, Mars 2024");
  std::string libelle_du_jour = nom_du_jour;
  completer_le_libelle_du_jour(libelle_du_jour);
  // Today's label gets "Aujourd'hui" and the weekday in place of the "Soit le" form.
  EXPECT_EQ(libelle_du_jour, nom_du_jour + " Aujourd'hui " + Jour_de_la_semaine(aujourd_hui).jour);
}

TEST(TracelogLecture, OrdreDesLignesDUnJour) {
  const auto tries = trier({"Initialisation - 2024/3/7 -  - 09:15:02", "Exporter - C:\\a.png - 18:02:11",
                            "Clôture -  - 10:00:00"},
                           compare_date_in_the_time_in_a_day);
  // Latest first: 18:02:11, 10:00:00, 09:15:02. The time at the end decides, not the action at the
  // start.
  EXPECT_EQ(tries, (std::vector<std::string>{"Exporter - C:\\a.png - 18:02:11", "Clôture -  - 10:00:00",
                                              "Initialisation - 2024/3/7 -  - 09:15:02"}));
  T_Un_nom a("Exporter - C:\\a.png - 1x:00:00"), b("Clôture -  - 10:00:00");
  // An hour that cannot be read makes the two lines equal, so neither is moved ahead of the other.
  EXPECT_EQ(compare_date_in_the_time_in_a_day(&a, &b), 0);
}

TEST(TracelogLecture, OrdresDesFichiersTrouves) {
  T_nom_date a("C:\\b\\zeta.png", T_DATE{5, 3, 2024}, 0);
  T_nom_date b("C:\\a\\Alpha.svg", T_DATE{7, 3, 2024}, 0);
  T_nom_date c("D:\\c\\milieu", T_DATE{1, 1, 2023}, 0);
  // None of the four expected orders is this one, so a comparison that leaves the list untouched
  // cannot pass.
  const std::vector<T_nom_date*> tous = {&a, &b, &c};
  auto ordre = [&](const TListSortCompare& compare) {
    TList liste;
    for (T_nom_date* r : tous) liste.Add(r);
    liste.Sort(compare);
    std::string sortie;
    for (int i = 0; i < liste.Count(); ++i) sortie += static_cast<T_nom_date*>(liste.Items(i))->un_nom + ";";
    return sortie;
  };
  EXPECT_EQ(ordre(Comparer_les_dates), "C:\\a\\Alpha.svg;C:\\b\\zeta.png;D:\\c\\milieu;");
  // Only the file name counts here: "milieu" comes before "zeta" although its drive is D.
  EXPECT_EQ(ordre(comparer_les_noms), "C:\\a\\Alpha.svg;D:\\c\\milieu;C:\\b\\zeta.png;");
  // A name without an extension comes first, then .png, then .svg.
  EXPECT_EQ(ordre(comparer_les_extensions), "D:\\c\\milieu;C:\\b\\zeta.png;C:\\a\\Alpha.svg;");
  EXPECT_EQ(ordre(comparer_les_repertoires), "C:\\a\\Alpha.svg;C:\\b\\zeta.png;D:\\c\\milieu;");
  T_nom_date meme_jour("E:\\x.png", T_DATE{5, 3, 2024}, 0);
  EXPECT_EQ(Comparer_les_dates(&a, &meme_jour), 0);
  // Across a new year the newest stays first (a key of year × 366 +
  // month × 31 + day put 1 January after 31 December).
  T_nom_date fin("F:\\fin.png", T_DATE{31, 12, 2026}, 0), debut("F:\\debut.png", T_DATE{1, 1, 2027}, 0);
  // Counted from the start of 2026, that key gives 12 × 31 + 31 = 403 for 31 December and 366 + 31
  // + 1 = 398 for 1 January, the wrong way round.
  EXPECT_LT(Comparer_les_dates(&debut, &fin), 0);
  EXPECT_GT(Comparer_les_dates(&fin, &debut), 0);
}

TEST(TracelogLecture, CheminsNotesDuJour) {
  TException_relever_aujourd_hui notes;
  EXPECT_FALSE(notes.is_notable("C:\\a.png"));
  notes.add_exception("C:\\a.png");
  EXPECT_TRUE(notes.is_notable("C:\\a.png"));
  // Paths are compared exactly: another case of the drive letter is another path, although Windows
  // would open the same file.
  EXPECT_FALSE(notes.is_notable("c:\\a.png"));
  EXPECT_EQ(notes.count(), 1);
}

}  // namespace
