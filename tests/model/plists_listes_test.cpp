// Lists of point arrays: creation, the painters' choice of members, hit
// tests and combined answers, maintenance, the property tree and the
// operations passed on to every member.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "model/dxf_file.h"
#include "model/inkscape_stream.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "plists_membre.h"
#include "support/golden.h"  // ScopedSettingsDirs

using plists::Membre;

namespace {

// Member order matters here. dir_ is initialised from dirs_, and liste_ is declared after
// journal_, so it is destroyed first, while the journal its members point to still exists.
class ListesTest : public ::testing::Test {
 protected:
  // Hands the raw pointer to liste_ and returns it so that the test can set the member's answers
  // afterwards. The fixture does not delete it itself.
  Membre* ajouter(const TRect& r, const std::string& nom) {
    auto* m = new Membre(r, &journal_, nom);
    liste_.insert(m);
    return m;
  }
  test_support::ScopedSettingsDirs dirs_{"plists"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
  std::vector<std::string> journal_;
  o_listtabpt liste_;
};

// A closed ring: the fifth point repeats the first, so the array counts 5 points for 4 corners.
const T2DPOINT kCarre[5] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};

TEST_F(ListesTest, AjouteSkipsEmptyInputAndCotaGoesFirstWhenAsked) {
  // Either a zero count or a null table is enough to add nothing, even when the other argument is
  // valid.
  liste_.ajoute(0, 1, kCarre, nullptr);
  liste_.ajoute(5, 1, nullptr, nullptr);
  EXPECT_EQ(liste_.count(), 0);
  liste_.ajoute(5, 1, kCarre, nullptr);
  // The count of 0 wins over the request to go first: the list stays at one member.
  liste_.ajoute_like_cota(0, 1, kCarre, nullptr, 0xFF, true);
  EXPECT_EQ(liste_.count(), 1);
  // The last argument chooses the end of the list: true puts this array at index 0 and pushes the
  // plain one to 1, false puts the next at index 2.
  liste_.ajoute_like_cota(3, 1, kCarre, nullptr, 0xFF, true);
  liste_.ajoute_like_cota(3, 0, kCarre, nullptr, 0xFF00, false);
  ASSERT_EQ(liste_.count(), 3);
  auto* tete = dynamic_cast<o_tabpt_coter*>(liste_.at(0));
  ASSERT_NE(tete, nullptr);
  EXPECT_EQ(tete->une_couleur, 0xFFu);
  // typeid compares the exact class, so a dimension array in this place would fail even if it
  // could be cast to o_tabpt.
  EXPECT_EQ(typeid(*liste_.at(1)), typeid(o_tabpt));
  EXPECT_EQ(static_cast<o_tabpt*>(liste_.at(1))->Npt, 5);
  EXPECT_EQ(dynamic_cast<o_tabpt_coter*>(liste_.at(2))->une_couleur, 0xFF00u);
}

TEST_F(ListesTest, DimensionExterieurIsTheUnionAndKeepsREmpty) {
  // With no member the rectangle comes back as it went in, hence the recognisable values 1 to 4.
  TRect r{1, 2, 3, 4};
  liste_.get_dimension_exterieur(r);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.bottom, 4);
  ajouter({10, 20, 30, 40}, "a");
  ajouter({-5, 25, 15, 60}, "b");
  // r still holds 1, 2, 3, 4 here, yet top comes out as 20 and not 2: the old contents are
  // replaced, not merged into the union.
  liste_.get_dimension_exterieur(r);
  EXPECT_EQ(r.left, -5);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right, 30);
  EXPECT_EQ(r.bottom, 60);
}

TEST_F(ListesTest, PaintersReachOnlyMembersWhoseExtendedBoxMeetsClip) {
  ajouter({0, 0, 100, 100}, "a");
  ajouter({1000, 0, 1100, 100}, "b");
  tforme_color style(0, 0, 10, 10);
  // The full 40 carries the right edge of a from 100 to 140, past the clip's left edge at 130. The
  // left edge of b moves to 960, still far from the clip's right edge at 200.
  style.epaisseur = 40;
  style.avec_bordure = false;
  style.rec_relief.activer = 0;
  const TRect clip{130, 0, 200, 100};  // 30 twips right of a
  liste_.affiche_poly(nullptr, &clip, &style);
  EXPECT_EQ(journal_, std::vector<std::string>{"a:poly"}) << "inflated by epaisseur";
  journal_.clear();
  // The GDI+ painters inflate by epaisseur div 2 only: 20 does not reach.
  liste_.affiche_rozo(nullptr, &clip, &style, 1.0f, false, 0);
  // 100 + 20 = 120 stops 10 short of the clip, so neither painter reaches a.
  liste_.affiche_rozo_gradian(nullptr, &clip, &style, 1.0f);
  EXPECT_TRUE(journal_.empty());
  style.avec_bordure = true;
  style.bordure = 20;
  liste_.affiche_rozo(nullptr, &clip, &style, 1.0f, false, 0);
  EXPECT_EQ(journal_, std::vector<std::string>{"a:rozo"}) << "and by the border";
  journal_.clear();
  liste_.affiche_poly(nullptr, &clip, nullptr);
  EXPECT_TRUE(journal_.empty()) << "no style, no painting";
  // The relief offset extends the box toward its angle (0 degrees: right).
  style.avec_bordure = false;
  // -1 is the true value of these long booleans. Half the width reaches 120, and the relief length
  // of 50 to the right then takes the box past 130.
  style.rec_relief.activer = -1;
  style.rec_relief.angle = 0;
  style.rec_relief.longeur = 50;
  liste_.affiche_rozo(nullptr, &clip, &style, 1.0f, false, 0);
  EXPECT_EQ(journal_, std::vector<std::string>{"a:rozo"});
}

TEST_F(ListesTest, OwnRendererChoosesLaserWentOrPlainPerStyle) {
  ajouter({0, 0, 100, 100}, "a");
  const TRect area{0, 0, 100, 100};
  tforme_color plain(0, 0, 10, 10);
  plain.avec_bordure = false;
  plain.epaisseur = 10;
  plain.epaisseur_went = 50;  // not a path: no went stroke
  liste_.Methode_Zorid(nullptr, nullptr, 1, nullptr, &plain, false, area);
  // Same widths as the plain style but another class: the class is what lets epaisseur_went select
  // the went stroke.
  Tforme_dessin chemin(0, 0);
  chemin.avec_bordure = false;
  chemin.epaisseur = 10;
  chemin.epaisseur_went = 50;
  liste_.Methode_Zorid(nullptr, nullptr, 1, nullptr, &chemin, false, area);
  chemin.cotation.debut = 1;  // a dimension line keeps the plain stroke
  liste_.Methode_Zorid(nullptr, nullptr, 1, nullptr, &chemin, false, area);
  // cotation.debut and epaisseur_went are still set, so this call also shows that the border is
  // decided before both of them.
  chemin.avec_bordure = true;
  liste_.Methode_Zorid(nullptr, nullptr, 1, nullptr, &chemin, false, area);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:zorid", "a:went", "a:zorid", "a:laser"}));
}

TEST_F(ListesTest, BorderOutlineProgressesOutwardByTurns) {
  ajouter({0, 0, 10, 10}, "a");
  tforme_color style(0, 0, 10, 10);
  style.rec_outline.border_outline_progress_outside = 0;
  // With the progression off, the member is painted once with the width as given, 800.
  liste_.affiche_paint_border_outline(nullptr, &style, 800);
  style.rec_outline.border_outline_progress_outside = -1;
  // 800 holds two whole turns of 360, so K is 720 and the member is painted at 720, then at 360.
  // The larger outline comes first in the journal.
  liste_.affiche_paint_border_outline(nullptr, &style, 800);  // K = 720
  liste_.affiche_paint_border_outline(nullptr, &style, 100);  // K = 0: none
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:outline 800", "a:outline 720", "a:outline 360"}));
}

TEST_F(ListesTest, SurNeedsTheInflatedBoxBeforeAskingTheMember) {
  Membre* a = ajouter({0, 0, 100, 100}, "a");
  tforme_color style(0, 0, 10, 10);
  // Widths from the current attributes may be anything: none, so the
  // margin (Max_epaisseur) is its least, 220.
  style.epaisseur = style.epaisseur_went = style.epaisseur_seconde = style.bordure = 0;
  // The points below are chosen from this margin, so the test stops here if it differs: 100 + 220
  // puts the right edge at 320.
  ASSERT_EQ(style.Max_epaisseur(), 220);
  EXPECT_FALSE(liste_.sur({1000, 50}, &style));
  EXPECT_TRUE(journal_.empty()) << "the member is not asked outside its box";
  EXPECT_TRUE(liste_.sur({300, 50}, &style));
  EXPECT_FALSE(liste_.sur({320, 50}, &style)) << "right edge excluded";
  // The point is well inside the box, so the refusal can come from the member alone.
  a->reponse_sur = false;
  EXPECT_FALSE(liste_.sur({50, 50}, &style));
}

TEST_F(ListesTest, CombinedAnswers) {
  Membre* a = ajouter({0, 0, 10, 10}, "a");
  Membre* b = ajouter({0, 0, 10, 10}, "b");
  a->points = 3;
  b->points = 4;
  a->surface = 10;
  b->surface = 5.5;
  // b keeps its height of 0 and a its position of 0, so the two lookups below show which end of
  // the list answers.
  a->hauteur = 1.5;
  b->position = 77;
  EXPECT_EQ(liste_.compte_nb_point(), 7);
  EXPECT_DOUBLE_EQ(liste_.calcul_surface(), 15.5);
  EXPECT_DOUBLE_EQ(liste_.Cherche_hauteur_correspondante(0), 1.5) << "the first member's";
  EXPECT_EQ(liste_.Chercher_la_position_correspondante(0), 77) << "the last member's";
  // Each member appends its name and a blank, so the string shows the list order and keeps a
  // trailing blank.
  EXPECT_EQ(liste_.Get_cotation_value(), "a b ");
  std::int32_t n = 1;
  liste_.cherche_max_bloc(n);
  EXPECT_EQ(n, 3);

  double d = 42;
  EXPECT_FALSE(liste_.Ray_trace({0, 0}, d, 5));
  EXPECT_EQ(d, 42) << "a miss leaves d";
  // Both members are hit now, at 30 and 12, and the smaller distance is the one returned.
  a->ray = b->ray = true;
  a->ray_d = 30;
  b->ray_d = 12;
  EXPECT_TRUE(liste_.Ray_trace({0, 0}, d, 5));
  EXPECT_EQ(d, 12);

  // An empty list still answers: 0 for the height and the position, but 100 for the cursor.
  o_listtabpt vide;
  EXPECT_EQ(vide.Cherche_hauteur_correspondante(0), 0.0);
  EXPECT_EQ(vide.Chercher_la_position_correspondante(0), 0);
  EXPECT_EQ(vide.curseur_x(0), 100);
}

TEST_F(ListesTest, CurseurXIsTheGapBetweenNeighbouringStrokes) {
  const T2DPOINT s1[2] = {{0, 0}, {100, 0}};
  const T2DPOINT s2[2] = {{300, 0}, {500, 0}};
  liste_.ajoute(2, 0, s1, nullptr);
  liste_.ajoute(2, 0, s2, nullptr);
  // The first stroke ends at x = 100 and the second starts at 300, which leaves 200. The last
  // stroke has no follower, and the answer is then 500, its own right end.
  EXPECT_EQ(liste_.curseur_x(0), 200);
  EXPECT_EQ(liste_.curseur_x(1), 500);
}

TEST_F(ListesTest, ConvexityOfASingleMemberAndCounts) {
  Membre* a = ajouter({0, 0, 10, 10}, "a");
  // Starting from -1 shows that the counts are reset by the call. The later calls confirm it,
  // since convexes stays at 1 and does not add up.
  std::int32_t concaves = -1, convexes = -1;
  EXPECT_FALSE(liste_.is_it_a_convexe_polygone(concaves, convexes));
  EXPECT_EQ(concaves, 0);
  EXPECT_EQ(convexes, 0);
  a->f2 = -1;
  a->convexe = -1;
  EXPECT_TRUE(liste_.is_it_a_convexe_polygone(concaves, convexes));
  EXPECT_EQ(convexes, 1);
  Membre* b = ajouter({0, 0, 10, 10}, "b");
  // b sets f2 but leaves convexe at 0, so it raises the concave count while a stays the convex
  // one.
  b->f2 = -1;
  EXPECT_FALSE(liste_.is_it_a_convexe_polygone(concaves, convexes)) << "two members";
  EXPECT_EQ(concaves, 1);
  EXPECT_EQ(convexes, 1);
}

TEST_F(ListesTest, FreeindexKeepsNMinusOne) {
  for (int i = 0; i < 5; ++i) ajouter({i, 0, i + 1, 1}, std::to_string(i));
  // n = 3 keeps two members, "0" and "1". With n = 0 nothing is left to keep and the list is
  // emptied.
  std::int32_t n = 3;
  liste_.freeindex(n);
  ASSERT_EQ(liste_.count(), 2);
  EXPECT_EQ(static_cast<Membre*>(liste_.at(1))->nom, "1");
  n = 0;
  liste_.freeindex(n);
  EXPECT_EQ(liste_.count(), 0);
}

TEST_F(ListesTest, PassedOnToEveryMemberAndDxfCountsObjects) {
  ajouter({0, 0, 10, 10}, "a");
  ajouter({0, 0, 10, 10}, "b");
  // The journal must show a then b for one operation before the next begins: the list finishes its
  // round within each call.
  liste_.Set_stroke_width(7);
  TDXF_File dxf(dir_ + "/t.dxf");
  liste_.DXF_out(&dxf, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:width 7", "b:width 7", "a:dxf", "b:dxf"}));
  // The member's DXF_out just writes to the journal, so the count of 2 comes from the list.
  EXPECT_EQ(dxf.nb_objet, 2);
}

TEST_F(ListesTest, SvgReliefIsOneGroup) {
  ajouter({0, 0, 10, 10}, "a");
  const std::string f = dir_ + "/r.svg";
  {
    // The inner scope destroys the stream, so the file is complete before it is loaded below.
    TInkscapeStream s(f);
    liste_.Save_inkscape_Relief(&s, Trec_Relief{});
  }
  TMemoryStream m;
  m.LoadFromFile(f);
  // Membre does not override the relief writer and adds no text here, which leaves the bare group.
  EXPECT_EQ(plists::contenu(m), "\t<g>\r\n\t</g>\r\n");
}

// A property tree that keeps its entries as indented lines.
class Arbre : public node_tree_objet {
 public:
  struct E {
    std::string texte;
    int niveau;
  };
  std::vector<E> lignes;
  entry AddChildFirst(entry parent, const std::string& text) override { return ajouter(parent, text); }
  entry AddChildObject(entry parent, const std::string& text, void*) override { return ajouter(parent, text); }

 private:
  // The entry is not a real pointer but the level plus one. A null parent gives level 0 and
  // returns 1; a child of that entry gets level 1 and returns 2. It must not be dereferenced.
  entry ajouter(entry parent, const std::string& text) {
    const int niveau = parent ? static_cast<int>(reinterpret_cast<std::intptr_t>(parent)) : 0;
    lignes.push_back({text, niveau});
    return reinterpret_cast<entry>(std::intptr_t(niveau + 1));
  }
};

TEST_F(ListesTest, TreeCountsArraysAndPoints) {
  Arbre vide;
  liste_.Tree_enum(&vide, nullptr);
  EXPECT_TRUE(vide.lignes.empty());
  Membre* a = ajouter({0, 0, 10, 10}, "a");
  a->points = 4;
  a->f2 = -1;
  a->convexe = -1;
  Arbre arbre;
  liste_.Tree_enum(&arbre, nullptr);
  // The lines are indexed next, so a wrong count has to stop the test here.
  ASSERT_EQ(arbre.lignes.size(), 3u);
  EXPECT_EQ(arbre.lignes[0].texte, "Nombre de tableau = 1");
  EXPECT_EQ(arbre.lignes[1].texte, "Nombre de points = 4");
  EXPECT_EQ(arbre.lignes[2].texte, "Un polygone Convexe");
  ajouter({0, 0, 10, 10}, "b");
  Arbre deux;
  liste_.Tree_enum(&deux, nullptr);
  // The wording of the first line depends on the number of members: "tableau" for one,
  // "sous-tableaux" for two.
  EXPECT_EQ(deux.lignes[0].texte, "Nombre de sous-tableaux = 2");
}

}  // namespace
