// An undo step copies the style blocks it already wrote for the same style
// (model/styles_ecrits.h): its bytes must be those of a step that writes
// every block from its fields, for every element kind, and for elements
// that differ from one written before in a single thing only (a copied
// block that missed it would give the first one's text). A step recorded
// after another, which compares each element's bytes with the piece the
// other holds as they are written, gives the same bytes too.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/elements_fixture.h"
#include "model/col_plan.h"
#include "model/index_color.h"
#include "model/style_champs.h"
#include "model/style_fixe.h"
#include "model/style_marqueur.h"
#include "model/styles_ecrits.h"
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"
#include "platform/vcl/streams.h"
#include "platform/win/resources.h"  // set_resource_dir
#include "support/temp_folder.h"

namespace {

std::string pas_d_annulation(tcol_plan& plan) {
  TMemoryStream pas;
  bool erreur = false;
  plan.Ecrire_un_pas_d_annulation(&pas, erreur, nullptr);
  EXPECT_FALSE(erreur);
  // The frame line of one path moves from one computation to the next
  // (elements::Tcas::cadre_instable); frames are written outside the kept
  // blocks.
  return elements::sans_cadre(std::string(static_cast<const char*>(pas.Memory()), std::size_t(pas.Size())));
}

// Where two steps part: the first line that differs, with the lines
// before it.
std::string difference(const std::string& attendu, const std::string& obtenu) {
  std::size_t i = 0;
  while (i < attendu.size() && i < obtenu.size() && attendu[i] == obtenu[i]) ++i;
  const std::size_t debut = attendu.rfind("Style sans perte{", i);
  const std::size_t de = debut == std::string::npos ? 0 : debut;
  return "expected:\n" + attendu.substr(de, i - de + 200) + "\n\ngot:\n" + obtenu.substr(de, i - de + 200);
}

// The step written with every block from its fields, then twice with the
// blocks kept (the first time they are kept, the second they are all
// copied).
void les_trois_ecritures_sont_les_memes(tcol_plan& plan) {
  Garder_les_styles_ecrits(false);
  const std::string attendu = pas_d_annulation(plan);
  Garder_les_styles_ecrits(true);
  for (const char* tour : {"blocks written and kept", "blocks copied"}) {
    SCOPED_TRACE(tour);
    const std::string obtenu = pas_d_annulation(plan);
    EXPECT_TRUE(obtenu == attendu) << difference(attendu, obtenu);
  }
}

class StylesEcrits : public document::DocumentTest {
 protected:
  void TearDown() override {
    Garder_les_styles_ecrits(true);
    document::DocumentTest::TearDown();
  }
};

// One thing changed in an element that is otherwise its kind's.
struct Changement {
  const char* nom;
  std::function<void(tforme_color&)> faire;
};

const std::vector<Changement>& changements() {
  static const std::vector<Changement> c = {
      {"pen colour", [](tforme_color& f) { f.couleur_pinceau ^= 0x010203; }},
      {"fill colour", [](tforme_color& f) { f.brush1.lbColor ^= 0x300000; }},
      {"width", [](tforme_color& f) { f.epaisseur += 7; }},
      {"width of the line end apart", [](tforme_color& f) { f.epaisseur_went = f.epaisseur + 11; }},
      // The holes' other line forms: a system colour's "Champ" line holds
      // more digits than its RGB line; the fixed style's fill writes no
      // "Champ" line; widths whose texts end one another's.
      {"pen colour a system colour", [](tforme_color& f) { f.couleur_pinceau = 0x80000005; }},
      {"fill colour the fixed style's", [](tforme_color& f) { f.brush1.lbColor = style_fixe().brush1.lbColor; }},
      {"width 5", [](tforme_color& f) { f.epaisseur = 5; }},
      {"width 155", [](tforme_color& f) { f.epaisseur = 155; }},
      {"width 15, line end 5", [](tforme_color& f) {
         f.epaisseur = 15;
         f.epaisseur_went = 5;
       }},
      {"mirror colour", [](tforme_color& f) { f.brush2.lbColor ^= 0x000040; }},
      {"system colour of the vector", [](tforme_color& f) { f.couleur_vecteur = 0x80000005; }},
      {"texture", [](tforme_color& f) { f.texture = "pierre.bmp"; }},
      {"name", [](tforme_color& f) { f.set_name("Autre nom"); }},
      {"name with an accent", [](tforme_color& f) { f.set_name("Élément"); }},
      {"shadow switched on", [](tforme_color& f) { f.rec_ombre.activer = -1; }},
      {"relief switched on", [](tforme_color& f) { f.rec_relief.activer = -1; }},
      // Its block repeats the width: a hole in two lines.
      {"stroke gradient switched on", [](tforme_color& f) { f.rec_gradian.activer = -1; }},
      {"stroke gradient and another width",
       [](tforme_color& f) {
         f.rec_gradian.activer = -1;
         f.epaisseur += 9;
       }},
      {"pen motif switched on", [](tforme_color& f) { f.rec_motif_plume.activer = !f.rec_motif_plume.activer; }},
      {"gradient kind", [](tforme_color& f) { f.degrader.degrader = type_degrader(3); }},
      // Its stops are written only with a gradient: the same gradient
      // with one stop more comes after it.
      {"gradient", [](tforme_color& f) { f.degrader.degrader = type_degrader(1); }},
      {"gradient with a stop more",
       [](tforme_color& f) {
         f.degrader.degrader = type_degrader(1);
         if (!f.col_degra) f.col_degra = std::make_unique<T_Col_point_couleur>();
         f.col_degra->insert(new T_index_color(300, 0x123456, 77, true));
       }},
      {"laser stop", [](tforme_color& f) {
         if (!f.cocarde_liste) f.cocarde_liste = std::make_unique<T_Col_point_couleur>();
         f.cocarde_liste->insert(new T_index_color(500, 0x00FF00, 128, true));
       }},
      {"marker", [](tforme_color& f) {
         if (!f.liste_marqueur) f.liste_marqueur = std::make_unique<metalist>();
         f.liste_marqueur->insert(new TStyle_marqueur(0, 0xFF, 120, 1, 3));
       }},
      {"variable", [](tforme_color& f) { f.ses_variables->insert(new Tvar_nom_qualite_numeric("n", "1", 7, "")); }},
  };
  return c;
}

// Every kind, each followed by its copies changed in one thing; on one
// processor (one thread keeps every block) and on four (each band's
// worker its own).
TEST_F(StylesEcrits, AStepOfEveryKindIsWrittenTheSameWhenBlocksAreCopied) {
  for (const std::int32_t n : {1, 4}) {
    SCOPED_TRACE(std::to_string(n) + " processors");
    processeurs(n);
    tcol_plan plan;
    for (const elements::Tcas& c : elements::toutes_les_sortes_et_variantes()) {
      plan.calque(0)->metalist::insert(c.faire());
      for (const Changement& ch : changements()) {
        TForme* e = c.faire();
        ch.faire(*e);
        plan.calque(0)->metalist::insert(e);
      }
    }
    les_trois_ecritures_sont_les_memes(plan);
  }
}

// Every number, switch and colour of the style table moved in turn off
// the value of a path that is written before it: more styles than a
// thread keeps, so its blocks are also dropped on the way.
TEST_F(StylesEcrits, EachStyleFieldAloneMakesItsOwnBlock) {
  processeurs(1);
  tcol_plan plan;
  std::int64_t k = 0;
  for (const Champ_de_style& c : champs_de_style()) {
    if (c.sorte == Sorte_de_champ::texte) continue;
    for (auto* faire : {+[] { return static_cast<TForme*>(elements::chemin("c", 10, 10)); },
                        +[] { return static_cast<TForme*>(elements::chemin_complet()); }}) {
      plan.calque(0)->metalist::insert(faire());
      TForme* e = faire();
      ++k;
      const std::int64_t v = c.lire(*e);
      c.poser(*e, c.sorte == Sorte_de_champ::drapeau ? (v != 0 ? 0 : -1) : v + 1 + k % 3);
      plan.calque(0)->metalist::insert(e);
    }
  }
  ASSERT_GT(std::size_t(plan.calque(0)->count()), 2 * kBlocs_gardes_max);
  les_trois_ecritures_sont_les_memes(plan);
}

// The kept blocks are those of one writer: another writer of the same
// style writes its own text, and the first one's block stays its own.
TEST_F(StylesEcrits, AnotherWriterOfTheSameStyleWritesItsOwnText) {
  const std::unique_ptr<Tforme_dessin> chemin(elements::chemin("c", 10, 10));
  const auto bloc = [&](void (*ecrire)(TStream*, tforme_color&)) {
    TMemoryStream s;
    Ecrire_le_style_garde(&s, *chemin, ecrire);
    return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  };
  const std::string style = bloc(Ecrire_le_style_ato_apres_le_cadre);
  ASSERT_NE(style.find("line width="), std::string::npos);
  EXPECT_EQ(bloc(+[](TStream* s, tforme_color&) { s->WriteBuffer("autre\r\n", 7); }), "autre\r\n");
  EXPECT_EQ(bloc(Ecrire_le_style_ato_apres_le_cadre), style);
}

// A kept block holds texts of the string table ("texture" is one): once
// the table is read again from another folder, the next step writes the
// new texts, never the kept ones.
TEST_F(StylesEcrits, TheStringTableReadAgainIsNotCopiedFromTheKeptBlocks) {
  const test_support::TempFolder dossier("chaines");
  std::ofstream(dossier / "strings.txt") << "470\tmotif\n";
  tcol_plan plan;
  plan.calque(0)->metalist::insert(elements::chemin("c", 10, 10));
  const std::string avant = pas_d_annulation(plan);
  platform::set_resource_dir(dossier.path());
  const std::string apres = pas_d_annulation(plan);
  Garder_les_styles_ecrits(false);
  const std::string attendu = pas_d_annulation(plan);
  platform::set_resource_dir("");
  EXPECT_NE(attendu.find("\r\nmotif="), std::string::npos);
  EXPECT_NE(attendu, avant);
  EXPECT_TRUE(apres == attendu) << difference(attendu, apres);
}

// A step recorded after another takes the other's piece where an element
// writes the same bytes at the same place, comparing them as they are
// written: an element changed in one thing (its text longer, shorter or
// differing within), every kind, and the elements moved up a place by a
// deletion, still give the bytes of the step written anew; on one
// processor and on four.
TEST_F(StylesEcrits, AStepAfterAnotherHoldsTheBytesOfAStepWrittenAnew) {
  auto pas_enregistre = [](tcol_plan& plan, const char* nom) {
    plan.Annul_Action_avec_une_chaine(nom, TK_Pas_d_indication_du_temps);
    const Tannuler_list& l = *plan.annuler_liste;
    return elements::sans_cadre(l.at(l.current_position)->Texte());
  };
  for (const std::int32_t n : {1, 4}) {
    SCOPED_TRACE(std::to_string(n) + " processors");
    processeurs(n);
    tcol_plan plan;
    TCalque* c = plan.calque(0);
    for (int fois = 0; fois < 2; ++fois)
      for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) c->metalist::insert(cas.faire());
    ASSERT_EQ(pas_enregistre(plan, "avant"), pas_d_annulation(plan));
    std::size_t i = 0;
    for (std::int32_t k = 0; k < c->count(); k += 2)
      changements()[i++ % changements().size()].faire(*dynamic_cast<tforme_color*>(c->at(k)));
    std::string attendu = pas_d_annulation(plan), obtenu = pas_enregistre(plan, "changes");
    EXPECT_TRUE(obtenu == attendu) << difference(attendu, obtenu);
    c->vide_selection();
    c->atfree(c->count() / 3);
    attendu = pas_d_annulation(plan);
    obtenu = pas_enregistre(plan, "deletion");
    EXPECT_TRUE(obtenu == attendu) << difference(attendu, obtenu);
  }
}

}  // namespace
