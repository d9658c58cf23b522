// The command hint table and the undo step's action as the menus name it.

#include <gtest/gtest.h>

#include <string>

#include "foundation/trec_pref.h"
#include "view/dialbeli.h"
#include "view/disque_window_fixture.h"

namespace {

// Zero means that the id has no string. The pairs probe the edges of the ranges: 10331 still gives
// 2333 while 10332 gives 0, and 1211 and 1212 give 40 and 39, against the order of the ids.
TEST(Dialbeli, StringIdsOfTheTableItsRangesAndQuit) {
  const struct {
    std::int32_t id, chaine;
  } cas[] = {
      {0, 0},       {99, 0},      {100, 1},     {101, 2},      {121, 3},     {123, 5},    {1206, 33},
      {1208, 35},   {1209, 37},   {1210, 38},   {1211, 40},    {1212, 39},   {10228, 1140}, {10231, 1143},
      {10331, 2333}, {10332, 0},  {789, 151},   {790, 152},    {133, 16},    {134, 23},
  };
  for (const auto& c : cas) {
    // Both outputs start with values the call must overwrite, so a result left untouched fails the
    // test.
    std::int32_t genre = -1;
    std::string texte = "avant";
    EXPECT_EQ(Cherche_strid(c.id, genre, texte), c.chaine) << c.id;
    EXPECT_EQ(genre, 0);
    EXPECT_EQ(texte, "") << c.id;  // no drawing window: no step to name
  }
  // The preference is shared by the whole program. The checks below are EXPECTs, which do not stop
  // the test, so the last line restores it even after a failure.
  const LongBool avant = trec_pref.bool_check_Maintenir_les_donner_dessiner;
  std::int32_t genre = 0;
  std::string texte;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  EXPECT_EQ(Cherche_strid(131, genre, texte), 168);
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  EXPECT_EQ(Cherche_strid(131, genre, texte), 11);
  trec_pref.bool_check_Maintenir_les_donner_dessiner = avant;
}

// Undo names the current step, Redo the one after it; an empty list names none.
class DialbeliEtapes : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    Disque_window = fenetre.get();
  }
  void TearDown() override {
    // Cleared before the base class tears down, so the global does not outlive the fixture's
    // window and tests without a window find it null.
    Disque_window = nullptr;
    FenetreTest::TearDown();
  }
};

TEST_F(DialbeliEtapes, UndoAndRedoNameTheirSteps) {
  std::int32_t genre = 0;
  std::string texte = "avant";
  EXPECT_EQ(Cherche_strid(133, genre, texte), 16);
  EXPECT_EQ(texte, "");
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  plan->Annul_Action_avec_une_chaine("Grouper", TK_Pas_d_indication_du_temps);
  plan->Annul_Action_avec_une_chaine("Couper", TK_Pas_d_indication_du_temps);
  EXPECT_EQ(Cherche_strid(133, genre, texte), 16);
  EXPECT_EQ(texte, "Couper");
  EXPECT_EQ(Cherche_strid(134, genre, texte), 23);
  EXPECT_EQ(texte, "");  // the current step is the last
  // The position counts from 0 and is moved by hand, leaving both steps in the list: Undo now
  // names entry 0, "Grouper", and Redo entry 1, "Couper".
  plan->annuler_liste->current_position = 0;
  EXPECT_EQ(Cherche_strid(133, genre, texte), 16);
  EXPECT_EQ(texte, "Grouper");
  EXPECT_EQ(Cherche_strid(134, genre, texte), 23);
  EXPECT_EQ(texte, "Couper");
}

TEST(Dialbeli, HintTextsSkipWordsNotKnown) {
  EXPECT_EQ(Texte_d_aide_de_la_commande(100), "Créer un nouveau document (Ctrl+N)");
  EXPECT_EQ(Texte_d_aide_de_la_commande(122), "");   // string 4: wording not known
  EXPECT_EQ(Texte_d_aide_de_la_commande(9641), "");  // no hint
}

// A leading clock goes, and so does a duration after the comma, even one with spaced thousands or
// a core count. A comma alone cuts nothing: "A, b" and the carré's "2.54 Cm" stay whole.
TEST(Dialbeli, TheStepsActionWithoutClockNorDuration) {
  const struct {
    const char* label;
    const char* action;
  } cas[] = {
      {"12:03:04 Le carré, d'un coté = 2.54 Cm", "Le carré, d'un coté = 2.54 Cm"},
      {"12:03:04 Grouper, 5 ms", "Grouper"},
      {"08:00:00 Grouper, 1 234 ms", "Grouper"},
      {"08:00:00 Ombre, 2 secondes 15 ms", "Ombre"},
      {"08:00:00 Flou, 3 ms 4 Cœurs", "Flou"},
      {"Grouper, 5 ms", "Grouper"},
      {"Grouper", "Grouper"},
      {"12:03:04 A, b", "A, b"},
  };
  for (const auto& c : cas) EXPECT_EQ(Action_du_pas_d_annulation(c.label), c.action) << c.label;
}

}  // namespace
