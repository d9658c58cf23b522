// The designation table: rows of the elements carrying a chosen variable,
// "-" for a missing one, the index and name columns in front, the header,
// ruling lines; the dialog's lists, its colour-button switches and the
// drawing without variables.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dialogs/placer_ces_variables.h"
#include "foundation/uregedit.h"
#include "model/tforme_textes.h"
#include "model/var_nom_qualite.h"
#include "placement_fixture.h"

namespace attributs {
namespace {

// Builds designation tables on the fixture's drawing, through direct calls to the placer and
// through the dialog of command 869. The tests first give squares names and variables, then note
// the active layer's count, so that each shape from that index on belongs to the new table. The
// helpers read those shapes back, as texts by position or as counts by name. Message boxes are
// gathered during a test and the sink is removed at its end.
class TableDesVariables : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    recueillir_les_boites();
    // Starts from an empty selection: a square left selected would upset the later check that the
    // selected count equals the number of shapes added.
    actif().vide_selection();
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    PlacementFixture::TearDown();
  }
  // Square i named `nom` carrying the variables given.
  void porter(std::int32_t i, const char* nom, std::initializer_list<std::pair<const char*, const char*>> v) {
    // The reference cast throws std::bad_cast if the shape is not a tforme_color, so a wrong index
    // or fixture fails the test at once.
    auto& f = dynamic_cast<tforme_color&>(forme(i));
    // Bounded by the size of the name field: a longer name is cut and still ends with a null.
    std::snprintf(f.name, sizeof f.name, "%s", nom);
    for (const auto& [n, q] : v) f.ses_variables->insert(new Tvar_nom_qualite(n, q, 0, ""));
  }
  // The text cells added after index n0, by their place: (top, left) -> text.
  std::map<std::pair<std::int32_t, std::int32_t>, std::string> cellules(std::int32_t n0) {
    // The key sorts by top, then left, so iterating gives reading order whatever the insertion
    // order. Two texts at the same place would count as one.
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> m;
    for (std::int32_t i = n0; i < actif().count(); ++i)
      if (auto* t = dynamic_cast<tforme_ligne*>(actif().forme(i))) m[{t->top(), t->left()}] = t->ligne;
    return m;
  }
  std::int32_t nommes(std::int32_t n0, const char* nom) {
    std::int32_t k = 0;
    for (std::int32_t i = n0; i < actif().count(); ++i) k += std::string(actif().forme(i)->name) == nom ? 1 : 0;
    return k;
  }
};

TEST_F(TableDesVariables, RowsOfTheCarriersWithIndexNameHeaderAndRules) {
  porter(0, "Vis", {{"diametre", "6"}, {"longueur", "40"}});
  porter(1, "Ecrou", {{"diametre", "8"}});
  // Square 2 carries none of them: no row.
  EXPECT_EQ(Variables_du_dessin(dessin()), (std::vector<std::string>{"diametre", "longueur"}));
  // Taken after porter, which changes squares but adds no shape to the layer.
  const std::int32_t n0 = actif().count();
  Toptions_de_la_table o;
  o.indices = o.noms = o.entete = true;
  ASSERT_GT(Placer_la_table_des_variables(dessin(), actif(), {"diametre", "longueur"}, o), 0);

  // Rows top to bottom, cells left to right.
  std::vector<std::vector<std::string>> lignes;
  // No cell has this top, so the first one opens a row; without that, back() would be called on an
  // empty vector. Cells of one row must share exactly the same top.
  std::int32_t haut = -1;
  for (const auto& [place, texte] : cellules(n0)) {
    if (place.first != haut) lignes.emplace_back(), haut = place.first;
    lignes.back().push_back(texte);
  }
  const std::vector<std::vector<std::string>> attendu = {
      {"Dénomination", "diametre", "longueur"},  // the blank cell over the indices is gone
      {"1", "Vis", "6", "40"},
      {"2", "Ecrou", "8", "-"},
  };
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(nommes(n0, "Ligne_horizontale"), 4) << "above every row and below the last";
  // Three rows, header included, with four columns (index, name, two variables) give 4 + 1 rules
  // each, 15 in all.
  EXPECT_EQ(nommes(n0, "Ligne verticale"), 3 * 5) << "every row: one per column and the right end";
  EXPECT_EQ(nommes(n0, "Case du tableau"), 0);
  EXPECT_EQ(actif().count_sel(), actif().count() - n0) << "everything added ends selected";
  // The table was moved by (500, 500): the index column starts there.
  std::int32_t gauche = 1 << 30;
  for (std::int32_t i = n0; i < actif().count(); ++i)
    if (auto* t = dynamic_cast<tforme_ligne*>(actif().forme(i))) gauche = std::min(gauche, t->left());
  EXPECT_EQ(gauche, 500);
}

TEST_F(TableDesVariables, CellsAndNoCarrierAddsNothing) {
  porter(0, "A", {{"poids", "2"}});
  porter(1, "B", {{"poids", "-"}});  // reads "-" only: dropped like a missing value
  const std::int32_t n0 = actif().count();
  Toptions_de_la_table o;
  o.cases = true;
  ASSERT_GT(Placer_la_table_des_variables(dessin(), actif(), {"poids"}, o), 0);
  EXPECT_EQ(nommes(n0, "Case du tableau"), 1);
  // Only A's "2" remains: no index, name or header is asked for, and B has no row.
  EXPECT_EQ(cellules(n0).size(), 1u);
  const std::int32_t n1 = actif().count();
  EXPECT_EQ(Placer_la_table_des_variables(dessin(), actif(), {"couleur"}, o), 0);
  EXPECT_EQ(Placer_la_table_des_variables(dessin(), actif(), {}, o), 0);
  EXPECT_EQ(actif().count(), n1);
}

TEST_F(TableDesVariables, DialogMovesVariablesBuildsOneStepAndFollowsItsChecks) {
  porter(0, "Vis", {{"diametre", "6"}, {"longueur", "40"}});
  // Stored as off beforehand, so the 1 read at the end can only come from the dialog saving its
  // options.
  RegWritePrivateProfileInt("Zizire N°15", "cell_filled", 0);
  commande(869);
  pomper();
  ASSERT_NE(Dernier_dialogue_des_designations(), nullptr);
  HWND d = Dernier_dialogue_des_designations()->hwindow;
  EXPECT_FALSE(actif(d, 1)) << "nothing chosen: Valider disabled";
  SendMessageA(GetDlgItem(d, 100), LB_SETCURSEL, 1, 0);
  // LB_SETCURSEL sends the parent no notification, so the double click is posted to the dialog by
  // hand.
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(100, LBN_DBLCLK), LPARAM(GetDlgItem(d, 100)));
  pomper();
  EXPECT_EQ(SendMessageA(GetDlgItem(d, 101), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageA(GetDlgItem(d, 100), LB_GETCOUNT, 0, 0), 1);
  EXPECT_TRUE(actif(d, 1));
  EXPECT_FALSE(visible(d, 502)) << "no cells: their colour hidden";
  EXPECT_FALSE(actif(d, 501));
  cliquer(d, 500);
  EXPECT_TRUE(visible(d, 502));
  EXPECT_TRUE(actif(d, 501));
  // Read just before Valider, so that the whole table must cost exactly one undo step.
  const std::int32_t n0 = actif().count(), e0 = etapes();
  cliquer(d, 1);
  EXPECT_GT(actif().count(), n0);
  EXPECT_EQ(etapes(), e0 + 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "cell_filled", 0), 1) << "the options are kept";
  EXPECT_EQ(Dernier_dialogue_des_designations(), nullptr) << "Valider closes it";
}

TEST_F(TableDesVariables, ADrawingWithoutVariablesSaysSoAndCloses) {
  commande(869);
  pomper();
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Aucune variable n'a été trouvée.");
  EXPECT_EQ(Dernier_dialogue_des_designations(), nullptr);
}

TEST_F(TableDesVariables, TheFontSampleShortensALongName) {
  HDC dc = GetDC(fenetre_->hwindow);
  const std::string nom = "Liberation Sans Narrow Bold Italic Condensed";
  // Measures with the same device context that is given to the function, hence with the same font.
  auto largeur = [&](const std::string& t) {
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    return std::int32_t(s.cx);
  };
  const std::int32_t moitie = largeur(nom) / 2;
  const std::string court = Nom_de_fonte_raccourci(dc, nom, moitie);
  EXPECT_FALSE(court.empty());
  EXPECT_EQ(nom.compare(0, court.size(), court), 0) << "shortened from its end";
  EXPECT_LT(largeur(court), moitie);
  // With the check above, this proves the result is the longest prefix narrower than the limit.
  EXPECT_GE(largeur(nom.substr(0, court.size() + 1)), moitie) << "one character more would not fit";
  EXPECT_EQ(Nom_de_fonte_raccourci(dc, nom, 100000), nom);
  // Reached even when a check fails, since EXPECT, unlike ASSERT, does not leave the test.
  ReleaseDC(fenetre_->hwindow, dc);
}

}  // namespace
}  // namespace attributs
