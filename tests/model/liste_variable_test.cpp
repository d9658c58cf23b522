// The document's variable library: deep copies, date indices, the colour
// spread and the personal library in the settings store.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "foundation/u_date.h"  // correction_bissextile
#include "model/liste_variable.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

// Gives each test an emptied settings store and the headless backend. dirs_ is a member, so it is
// built before SetUp and destroyed after TearDown, and both resets run while its folders are in
// place.
class ListeVariable : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_headless_backend();
    platform::registry_reset();
  }
  void TearDown() override { platform::registry_reset(); }
  test_support::ScopedSettingsDirs dirs_{"liste-variable"};
};

// Fills a list with one variable of each kind, clones it over a list already in use, then changes
// the copy and looks at the source to prove that nothing is shared.
TEST_F(ListeVariable, CloneIsDeepAndKeepsWhatEachKindCarries) {
  const std::string image = dirs_.root() + "/pic.bmp";
  {
    // The block ends the bitmap's life once it is saved, so the indices below have only the file
    // to load from.
    TBitmap b(4, 3);
    b.SaveToFile(image);
  }
  TD_Liste_variable source;
  auto* l = new TD_Var_libelle("Matière");
  l->insert(new TD_Indice("Bois", 1, image.c_str()));
  // No file has this name; the index is still made, and its copy must have a null picture too.
  l->insert(new TD_Indice("Verre", 2, (dirs_.root() + "/absent.bmp").c_str()));
  source.insert(l);
  auto* n = new TD_Var_numerique("Poids");
  n->Rec_Numerique.format_entier = 5;
  n->Rec_Numerique.format_decimal = 3;
  source.insert(n);
  auto* d = new TD_Var_Date("Jour");
  d->Rec_Date.day = 7;
  source.insert(d);
  ASSERT_NE(l->Indice_a(0)->image, nullptr);

  TD_Liste_variable copie;
  // Clone must empty its target first: were this variable kept, the count below would be 4 instead
  // of 3.
  copie.insert(new TD_Var_libelle("freed by the copy"));
  source.clone(copie);
  ASSERT_EQ(copie.count(), 3);
  TD_Indice* bois = copie.Variable_a(0)->Indice_a(0);
  ASSERT_NE(bois, l->Indice_a(0));
  ASSERT_NE(bois->image, nullptr);  // its own picture, loaded again
  EXPECT_NE(bois->image.get(), l->Indice_a(0)->image.get());
  EXPECT_EQ(bois->image->Width(), 4);
  EXPECT_EQ(copie.Variable_a(0)->Indice_a(1)->image, nullptr);
  // Written through the copy only; the source must still say "Bois" with colour 1.
  bois->couleur = 99;
  std::snprintf(bois->nom, sizeof bois->nom, "Chêne");
  EXPECT_STREQ(l->Indice_a(0)->nom, "Bois");
  EXPECT_EQ(l->Indice_a(0)->couleur, 1u);

  auto* n2 = dynamic_cast<TD_Var_numerique*>(copie.Variable_a(1));
  ASSERT_NE(n2, nullptr);
  EXPECT_EQ(n2->Rec_Numerique.format_entier, 5);
  EXPECT_EQ(n2->Rec_Numerique.format_decimal, 3);
  auto* d2 = dynamic_cast<TD_Var_Date*>(copie.Variable_a(2));
  ASSERT_NE(d2, nullptr);
  EXPECT_EQ(d2->Rec_Date.day, 0);  // the date record is not carried over
}

TEST_F(ListeVariable, DateIndexIsFormattedOrRefused) {
  struct Cas {
    const char *jour, *mois, *annee;
    bool valide;
    const char* attendu;  // the text, or a piece of the message
  };
  // Sets the length of February for the calls that follow, here 28 days, as the "31/2" row
  // expects. The setting outlasts the call, so it must come before the table is run.
  correction_bissextile(2023);
  const Cas cas[] = {
      {"5", "3", "2024", true, "05/03/2024"},
      {"12", "11", "1999", true, "12/11/1999"},
      {"28", "2", "2023", true, "28/02/2023"},
      {"31", "2", "2023", false, "La valeur du jour '31' n'est pas compris dans un intervale acceptable '1' - '28'"},
      {"0", "5", "2023", false, "La valeur du jour '00'"},
      {"3", "13", "2023", false, "La valeur du mois '13' n'est pas compris dans un intervale acceptable '1' - '12'"},
      {"3", "x", "2023", false, "Attention, la date n'est pas au bon format."},
      {"", "3", "2023", false, "Attention, la date n'est pas au bon format."},
  };
  for (const Cas& c : cas) {
    const TDate_d_indice r = Formater_Verifier_la_date(c.jour, c.mois, c.annee);
    EXPECT_EQ(r.valide, c.valide) << c.jour << "/" << c.mois;
    // Searches the text of a valid date or the message of a refused one, so a row may give just a
    // piece of it, such as the day shown padded as '00'.
    EXPECT_NE((c.valide ? r.texte : r.erreur).find(c.attendu), std::string::npos) << r.texte << r.erreur;
  }
  correction_bissextile(2024);
  EXPECT_EQ(Formater_Verifier_la_date("31", "2", "2024").erreur.find("'1' - '29'") != std::string::npos, true);
  // An index name checks in its own year.
  EXPECT_TRUE(Indice_de_date_valide("29/02/2024"));
  // Refused although the last call to correction_bissextile was for 2024: the year inside the name
  // decides.
  EXPECT_FALSE(Indice_de_date_valide("29/02/2023"));
  EXPECT_FALSE(Indice_de_date_valide("lundi"));
}

TEST_F(ListeVariable, SpreadColoursSetsTheMiddleToTheChannelMean) {
  TD_Var_libelle v("v");
  v.insert(new TD_Indice("a", RGB(0, 100, 200)));
  v.insert(new TD_Indice("b", RGB(9, 9, 9)));
  v.Repartir_les_couleurs();  // two indices: nothing changes
  EXPECT_EQ(v.Indice_a(1)->couleur, RGB(9, 9, 9));
  // With a third index there is a middle one. Its own RGB(9, 9, 9) is dropped for the mean of the
  // two ends: (0 + 200) / 2 = 100, (100 + 0) / 2 = 50, (200 + 100) / 2 = 150.
  v.insert(new TD_Indice("c", RGB(200, 0, 100)));
  v.Repartir_les_couleurs();
  EXPECT_EQ(v.Indice_a(0)->couleur, RGB(0, 100, 200));
  EXPECT_EQ(v.Indice_a(1)->couleur, RGB(100, 50, 150));
  EXPECT_EQ(v.Indice_a(2)->couleur, RGB(200, 0, 100));
}

// The look-up answers as a search of the list would after every change the
// list makes (the index follows appends, is made again after the others).
TEST_F(ListeVariable, LookUpFindsTheFirstOfANameAfterEveryChange) {
  TD_Liste_variable l;
  // The reference answer: a plain walk from the front, which returns the first variable of that
  // name or null. It captures the list by reference and so sees its present state.
  auto premier = [&](const std::string& nom) -> TD_Var_base* {
    for (std::int32_t i = 0; i < l.count(); ++i)
      if (TD_Var_base* v = l.Variable_a(i); v != nullptr && nom == v->nom) return v;
    return nullptr;
  };
  const char* noms[] = {"e", "cle", "a", "b", "c", "d"};  // the new names first
  auto verifier = [&](const char* quand) {
    // Compares pointers, not names, so a second variable of the same name is a wrong answer; names
    // not in the list must give null.
    for (const char* n : noms) EXPECT_EQ(l.Chercher(n), premier(n)) << quand << ": " << n;
  };
  for (const char* n : {"a", "b", "a", "c"}) l.insert(new TD_Var_libelle(n));
  verifier("appended");
  EXPECT_EQ(l.Chercher("a"), l.Variable_a(0));  // the first of two
  const struct {
    const char* quand;
    std::function<void()> faire;
  } changements[] = {
      {"append", [&] { l.insert(new TD_Var_numerique("d")); }},
      {"insert first", [&] { l.atinsert(0, new TD_Var_libelle("c")); }},
      {"swap", [&] { l.swap(0, 3); }},
      {"rename", [&] { l.Renommer(*l.Variable_a(1), "cle"); }},
      {"free the first", [&] { l.atfree(0); }},
      {"free the last, append another", [&] {
         l.atfree(l.count() - 1);
         l.insert(new TD_Var_libelle("e"));
       }},
      {"delete the first", [&] { l.atdelete(0); }},
      {"empty and refill", [&] {
         l.FreeAll();
         l.insert(new TD_Var_libelle("d"));
       }},
      {"delete all", [&] { l.DeleteAll(); }},
  };
  // The changes build on one another, so their order matters. From a b a c, the first three give a
  // a b c c d; renaming the second and freeing the first leaves cle b c c d, where "a" must now
  // give null and not the freed variable.
  for (const auto& c : changements) {
    c.faire();
    verifier(c.quand);
  }
}

// Saves a library twice with a colour changed in between, reads it back by name and kind, then
// adds keys by hand and reads again into the same list.
TEST_F(ListeVariable, PersonalLibraryRoundTripsAndKeepsOneColourPerIndex) {
  TD_Liste_variable b;
  EXPECT_FALSE(Relire_la_bibliotheque_du_registre(b));  // no key yet
  auto* l = new TD_Var_libelle("Matière");
  l->insert(new TD_Indice("Bois", 0x336699));
  b.insert(l);
  auto* n = new TD_Var_numerique("Poids");
  n->insert(new TD_Indice("12", 0xFF0000));
  b.insert(n);
  b.insert(new TD_Var_Date("Jour"));
  ASSERT_TRUE(Enregistrer_la_bibliotheque_dans_le_registre(b));
  // The second save must not leave the first colour's key beside the new one; the reading below
  // expects one index, coloured 0xFF.
  l->Indice_a(0)->couleur = 0xFF;  // recoloured, then saved again
  ASSERT_TRUE(Enregistrer_la_bibliotheque_dans_le_registre(b));

  TD_Liste_variable lue;
  ASSERT_TRUE(Relire_la_bibliotheque_du_registre(lue));
  // Checks the kind as well as the presence, and stops the test on null before the lines below use
  // the pointer.
  ASSERT_NE(dynamic_cast<TD_Var_libelle*>(lue.Chercher("Matière")), nullptr);
  ASSERT_EQ(lue.Chercher("Matière")->count(), 1);
  EXPECT_EQ(lue.Chercher("Matière")->Indice_a(0)->couleur, 0xFFu);
  ASSERT_NE(dynamic_cast<TD_Var_numerique*>(lue.Chercher("Poids")), nullptr);
  EXPECT_EQ(lue.Chercher("Poids")->Indice_a(0)->couleur, 0xFF0000u);
  EXPECT_NE(dynamic_cast<TD_Var_Date*>(lue.Chercher("Jour")), nullptr);

  // The form older saves left: two colour keys under one index gives one
  // index, with the last colour; an unknown kind gives no variable.
  HKEY k = nullptr;
  // The path runs variable, index, colour, the colour being a key name in decimal: 65280 is
  // 0x00FF00.
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, "orveldraw\\variable\\Matière\\Bois\\65280", &k), ERROR_SUCCESS);
  RegCloseKey(k);
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, "orveldraw\\variable\\Autre", &k), ERROR_SUCCESS);
  // The key's unnamed value holds the kind. The size 8 is the seven letters plus the closing zero.
  RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("Booleen"), 8);
  RegCloseKey(k);
  ASSERT_TRUE(Relire_la_bibliotheque_du_registre(lue));
  EXPECT_EQ(lue.Chercher("Matière")->count(), 1);
  EXPECT_EQ(lue.Chercher("Autre"), nullptr);
  // The list already held three variables before this second reading; three and not six shows that
  // reading replaces the contents.
  EXPECT_EQ(lue.count(), 3);
}

}  // namespace
