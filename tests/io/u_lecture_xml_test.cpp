// XML, HTML and text files drawn as trees.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/u_two_trans.h"  // progress_services
#include "foundation/uregedit.h"
#include "io/u_lecture_xml.h"
#include "model/arbre_memoire.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "support/corpus.h"

namespace {

using XmlLecture = document::DocumentTest;

// "text(children) ..." for a tree.
std::string forme(const std::vector<std::unique_ptr<t_data>>& l) {
  std::string s;
  for (const auto& d : l) {
    s += d->denomination;
    if (!d->liste_descendante.empty()) s += "(" + forme(d->liste_descendante) + ")";
    s += " ";
  }
  return s;
}

TEST_F(XmlLecture, TokensAndLevels) {
  struct Cas {
    const char* texte;
    const char* arbre;
  };
  const Cas cas[] = {
      {"<?xml version=\"1.0\"?>\n<a><b/>texte<c>\tx</c></a>", "<?xml version=\"1.0\"?>(<a>(<b/> texte <c>(x ) </c> ) </a> ) "},
            // A stray end tag closes the open level; one with none open stays where it is.
      {"<html>\n<!-- note -->\n</p>\n</html>", "<html>(<!-- note --> ) </p> </html> "},
      {"un <b> deux\n\ntrois>", "un  <b>  deux trois> "},
  };
  for (const Cas& k : cas) EXPECT_EQ(forme(Arbre_du_texte(k.texte)), k.arbre) << k.texte;
}

// The tree is drawn and freed by recursion: 5,000 nested tags stop opening
// levels at 1,000, the deeper ones staying at the deepest level.
TEST_F(XmlLecture, NestingIsBoundedAtAThousandLevels) {
  std::string texte = "<?xml?>";
  for (int i = 0; i < 5000; ++i) texte += "<a>";
  const auto arbre = Arbre_du_texte(texte);
  int profondeur = 0;
  for (const auto* l = &arbre; !l->empty(); l = &l->back()->liste_descendante) ++profondeur;
  EXPECT_EQ(profondeur, 1001);  // the "<?xml?>" line, then 1,000 levels
}

TEST_F(XmlLecture, TheTreeViewGetsEveryItemUnderItsParent) {
  Tarbre_memoire vue;
  parcours_tree_liste(Arbre_du_texte("<?xml?>\n<a><b/>t</a>\n<!-- c -->"), vue);
  ASSERT_EQ(vue.textes(nullptr), std::vector<std::string>({"<?xml?>"}));
  Tarbre_memoire::Entree* xml = vue.racine.enfants[0].get();
  // The end tag sits at the level of its start tag.
  EXPECT_EQ(vue.textes(xml), std::vector<std::string>({"<a>", "</a>", "<!-- c -->"}));
  EXPECT_EQ(vue.textes(xml->enfants[0].get()), std::vector<std::string>({"<b/>", "t"}));
}

// The console's progress bar, while it shows, runs to the number of nodes
// as they are drawn; hidden, it is left alone.
TEST_F(XmlLecture, TheConsoleBarFollowsTheNodesDrawn) {
  static std::vector<std::array<std::int32_t, 3>> positions;
  static bool visible = true;
  const ProgressServices avant = progress_services;
  progress_services.console_bar_visible = [] { return visible; };
  progress_services.set_console_bar = [](std::int32_t a, std::int32_t b, std::int32_t c) {
    positions.push_back({a, b, c});
  };
  for (bool montree : {true, false}) {
    SCOPED_TRACE(montree);
    visible = montree;
    positions.clear();
    tcol_plan plan;
    Dessiner_l_arbre_xml("<?xml?>\n<a><b/>t</a>\n", plan, TOptions_xml{});
    if (montree) {
      const std::vector<std::array<std::int32_t, 3>> attendu = {{0, 5, 1}, {0, 5, 2}, {0, 5, 3}, {0, 5, 4}, {0, 5, 5}};
      EXPECT_EQ(positions, attendu);
    } else {
      EXPECT_TRUE(positions.empty());
    }
  }
  progress_services = avant;
}

TEST_F(XmlLecture, ItemsAreIndentedWithOrWithoutBoxes) {
  tcol_plan avec;
  TOptions_xml o;
  const TResultat_import r = Dessiner_l_arbre_xml("<xml>\n<a>b</a>\n</xml>", avec, o);
  // Two boxed tags (box and two strokes each) and five text lines.
  EXPECT_EQ(r.elements, 2 * 3 + 5);
  tcol_plan sans;
  o.afficher_les_cases = false;
  EXPECT_EQ(Dessiner_l_arbre_xml("<xml>\n<a>b</a>\n</xml>", sans, o).elements, 5);
  TCalque* c = sans.calque_actif();
  auto* racine = dynamic_cast<tforme_ligne*>(c->at(0));
  auto* enfant = dynamic_cast<tforme_ligne*>(c->at(1));
  auto* fin = dynamic_cast<tforme_ligne*>(c->at(4));
  ASSERT_TRUE(racine && enfant && fin);
  EXPECT_EQ(racine->position.x, 0);
  EXPECT_GT(enfant->position.x, 0);
  EXPECT_EQ(fin->position.x, 0);  // the end tag at the start tag's level
  EXPECT_EQ(fin->ligne, "</xml>");
  auto* boite = dynamic_cast<Tforme_dessin*>(avec.calque_actif()->at(0));
  ASSERT_NE(boite, nullptr);
  EXPECT_TRUE(boite->is_fermer());
  auto* texte = dynamic_cast<tforme_ligne*>(avec.calque_actif()->at(3));
  ASSERT_NE(texte, nullptr);
  EXPECT_GT(texte->position.x, 6);  // 6 twips and a line height to the right
}

TEST_F(XmlLecture, TallTreesContinueInANewColumn) {
  std::string texte;
  for (int i = 0; i < 200; ++i) texte += "ligne " + std::to_string(i) + "\n";
  tcol_plan plan;
  TOptions_xml o;
  o.afficher_les_cases = false;
  Dessiner_l_arbre_xml(texte, plan, o);
  TCalque* c = plan.calque_actif();
  ASSERT_EQ(c->count(), 200);
  auto* derniere = dynamic_cast<tforme_ligne*>(c->at(199));
  EXPECT_GT(derniere->position.x, 720);
  EXPECT_LE(derniere->position.y, 15840);
}

// A file of tens of thousands of tags draws its first 5,000 nodes and says
// so; the tree keeps them all.
TEST_F(XmlLecture, HugeTreesDrawABoundedNumberOfNodes) {
  std::string texte = "<?xml version=\"1.0\"?>";
  for (int i = 0; i < 6000; ++i) texte += "<a/>";
  tcol_plan plan;
  TOptions_xml o;
  o.afficher_les_cases = false;
  std::vector<std::unique_ptr<t_data>> arbre;
  const TResultat_import r = Dessiner_l_arbre_xml(texte, plan, o, &arbre);
  EXPECT_EQ(r.elements, 5000);
  EXPECT_NE(r.message.find("5000 premiers nœuds"), std::string::npos) << r.message;
  std::int32_t items = 0;
  for (const auto& d : arbre) items += d->count_tout();
  EXPECT_GE(items, 6001);
}

TEST_F(XmlLecture, CorpusFilesAreDrawn) {
  for (const std::string& f : test_support::corpus_folder("xml")) {
    tcol_plan plan;
    std::vector<std::unique_ptr<t_data>> arbre;
    const TResultat_import r = read_an_xml_file(f, plan, TOptions_xml{}, &arbre);
    EXPECT_TRUE(r.lu) << f;
    std::int32_t items = 0;
    for (const auto& d : arbre) items += d->count_tout();
    EXPECT_GT(items, 10) << f;
    EXPECT_GE(r.elements, items) << f;
  }
  tcol_plan plan;
  EXPECT_FALSE(read_an_xml_file("/nonexistent.xml", plan, TOptions_xml{}).lu);
}

TEST_F(XmlLecture, OptionsComeFromTheSettingsWithTheirDefaults) {
  const TOptions_xml d = Lire_les_options_xml(12);
  EXPECT_EQ(d.couleur_des_cases, 0xFF0000u);
  EXPECT_EQ(d.couleur_du_bord_des_cases, 0x000080u);
  EXPECT_EQ(d.couleur_des_commentaires, 0x00FF00u);
  EXPECT_EQ(d.typographie, "Arial");
  EXPECT_EQ(d.taille, 12);
  EXPECT_TRUE(d.afficher_les_cases);
  EXPECT_FALSE(d.cases_en_degrade);
  TOptions_xml o = d;
  o.cases_en_degrade = true;
  o.couleur_des_textes = 0x123456;
  o.typographie = "Courier New";
  Ecrire_les_options_xml(o);
  const TOptions_xml lu = Lire_les_options_xml();
  EXPECT_TRUE(lu.cases_en_degrade);
  EXPECT_EQ(lu.couleur_des_textes, 0x123456u);
  EXPECT_EQ(lu.typographie, "Courier New");
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "font_xml_typo_size", -1), 12);
}

}  // namespace
