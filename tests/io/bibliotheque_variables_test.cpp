// The document's variable library in the native text format: written by
// the document writer, read back by the text reader, and a damaged section
// that keeps what it can.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "io/imporato.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/liste_variable.h"
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"

namespace {

class BibliothequeVariablesAto : public document::DocumentTest {
 protected:
  static std::string ecrire(tcol_plan& d, TD_Liste_variable* variables) {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = false;
    TArguments_export_ato args;
    args.variables = variables;
    d.Export_ato(&s, args, erreur);
    EXPECT_FALSE(erreur);
    return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  }
  static IMPATO lire(const std::string& t, tcol_plan& d, TD_Liste_variable* variables) {
    TPoint origine{};
    return Lire_ato_depuis_la_memoire(t.data(), t.size(), d.calque(0), &d, nullptr, nullptr, nullptr, nullptr, false, origine,
                                      nullptr, variables);
  }
  // A document of one square carrying one value of each kind.
  static void un_element_avec_valeurs(tcol_plan& d) {
    auto* f = document::carre(0, 0, 1000);
    f->ses_variables->insert(new Tvar_nom_qualite_libeler("Matière", "Bois", 0x336699, "c:\\img\\bois.bmp"));
    f->ses_variables->insert(new Tvar_nom_qualite_numeric("Poids", "12", 255, ""));
    f->ses_variables->insert(new Tvar_nom_qualite_unedate("Livraison", "05/03/2024", 0xFF000000u, " "));
    d.calque(0)->insert(f);
  }
  static void bibliotheque(TD_Liste_variable& b) {
    auto* libelle = new TD_Var_libelle("Mati\u00e8re \"brute\"");
    libelle->insert(new TD_Indice("Bois", 0x336699));
    libelle->insert(new TD_Indice("Acier", 0x80FF0000u));  // top bit set
    b.insert(libelle);
    auto* poids = new TD_Var_numerique("Poids");
    poids->Rec_Numerique.format_entier = 4;
    poids->Rec_Numerique.format_decimal = 2;
    poids->insert(new TD_Indice("12", 255));
    b.insert(poids);
    b.insert(new TD_Var_numerique("Jamais"));  // never edited: counts 0
    auto* date = new TD_Var_Date("Livraison");
    date->insert(new TD_Indice("05/03/2024", 0xFF00));
    date->insert(new TD_Indice("29/02/2024", 0xFF));  // leap year
    b.insert(date);
  }
};

TEST_F(BibliothequeVariablesAto, LibraryAndElementValuesRoundTrip) {
  tcol_plan d;
  un_element_avec_valeurs(d);
  TD_Liste_variable b;
  bibliotheque(b);
  const std::string texte = ecrire(d, &b);
  // Written in the file's ANSI code page.
  EXPECT_NE(texte.find("*Variables\r\nVariables{\r\nString=\"Mati\xe8re \"brute\"\"\r\nlibeler=\"Bois\"\r\ncolor=3368601\r\n"
                       "Texture=\r\nlibeler=\"Acier\"\r\ncolor=-2130771968\r\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Numeric=\"Jamais\"\r\nInteger=0\r\nDecimal=0\r\nDate="), std::string::npos);

  tcol_plan relu;
  TD_Liste_variable lue;
  lue.insert(new TD_Var_libelle("ancienne"));  // replaced by the section
  ASSERT_EQ(lire(texte, relu, &lue), IMPATO_Ok);
  EXPECT_TRUE(variables_refusees_lues.empty());
  ASSERT_EQ(lue.count(), 4);
  auto* l0 = dynamic_cast<TD_Var_libelle*>(lue.Variable_a(0));
  ASSERT_NE(l0, nullptr);
  EXPECT_STREQ(l0->nom, "Matière \"brute\"");
  ASSERT_EQ(l0->count(), 2);
  EXPECT_EQ(l0->Indice_a(1)->couleur, 0x80FF0000u);
  auto* p = dynamic_cast<TD_Var_numerique*>(lue.Variable_a(1));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Rec_Numerique.format_entier, 4);
  EXPECT_EQ(p->Rec_Numerique.format_decimal, 2);
  ASSERT_NE(dynamic_cast<TD_Var_Date*>(lue.Variable_a(3)), nullptr);
  EXPECT_STREQ(lue.Variable_a(3)->Indice_a(1)->nom, "29/02/2024");
  // Written again, the reading gives the same text: nothing lost or added.
  EXPECT_EQ(ecrire(relu, &lue), texte);

  auto* f = dynamic_cast<tforme_color*>(relu.calque(0)->at(0));
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->ses_variables->count(), 3);
  auto* date = dynamic_cast<Tvar_nom_qualite_unedate*>(f->ses_variables->at(2));
  ASSERT_NE(date, nullptr);
  EXPECT_STREQ(date->qualite, "05/03/2024");
  EXPECT_EQ(date->couleur, 0xFF000000u);
}

TEST_F(BibliothequeVariablesAto, EmptyLibraryWritesNoSectionAndOldFilesStillRead) {
  tcol_plan d;
  un_element_avec_valeurs(d);
  TD_Liste_variable vide;
  const std::string texte = ecrire(d, &vide);
  EXPECT_EQ(texte.find("Variables{"), std::string::npos);
  EXPECT_EQ(texte.find("*Variables"), std::string::npos);
  EXPECT_EQ(texte, ecrire(d, nullptr));
  // A file without the section: the drawing reads as before, the library
  // stays as the caller gave it.
  tcol_plan relu;
  TD_Liste_variable lue;
  ASSERT_EQ(lire(texte, relu, &lue), IMPATO_Ok);
  EXPECT_EQ(lue.count(), 0);
  EXPECT_EQ(relu.calque(0)->count(), 1);
}

TEST_F(BibliothequeVariablesAto, DamagedSectionKeepsTheOtherVariablesAndTheDrawing) {
  tcol_plan d;
  un_element_avec_valeurs(d);
  TD_Liste_variable b;
  bibliotheque(b);
  std::string texte = ecrire(d, &b);
  // An unknown kind with an index, and a date index that is no date.
  const std::string date = "Date=\"Livraison\"\r\n";
  texte.insert(texte.find(date), "Booleen=\"Fragile\"\r\nlibeler=\"oui\"\r\ncolor=1\r\nTexture=\r\n");
  const std::string bonne = "libeler=\"29/02/2024\"";
  texte.replace(texte.find(bonne), bonne.size(), "libeler=\"29/02/2023\"");
  // The section as an older writer left it, with the old spelling of keys.
  tcol_plan relu;
  TD_Liste_variable lue;
  ASSERT_EQ(lire(texte, relu, &lue), IMPATO_Ok);
  ASSERT_EQ(lue.count(), 4);
  EXPECT_EQ(lue.Chercher("Fragile"), nullptr);
  EXPECT_EQ(lue.Chercher("Jamais")->count(), 0);  // the refused kind's index went with it
  ASSERT_EQ(lue.Chercher("Livraison")->count(), 1);
  EXPECT_STREQ(lue.Chercher("Livraison")->Indice_a(0)->nom, "05/03/2024");
  ASSERT_EQ(variables_refusees_lues.size(), 2u);
  EXPECT_NE(variables_refusees_lues[0].find("Booleen=\"Fragile\""), std::string::npos);
  EXPECT_NE(variables_refusees_lues[1].find("29/02/2023"), std::string::npos);
  EXPECT_EQ(relu.calque(0)->count(), 1);
}

TEST_F(BibliothequeVariablesAto, UnterminatedSectionIsAPrematureEnd) {
  const std::string texte = "*C\r\nVariables{\r\nString=\"a\"\r\nlibeler=\"b\"\r\n";
  tcol_plan d;
  TD_Liste_variable lue;
  EXPECT_NE(lire(texte, d, &lue), IMPATO_Ok);
}

}  // namespace
