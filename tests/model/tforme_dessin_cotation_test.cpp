// The dimension and angle settings of a path shape: their exchange with the
// current drawing attributes and the dimension outline built at recompute.

#include <gtest/gtest.h>

#include <cstring>

#include "model/couleurs_de_cotation.h"
#include "model/noeuds_chemin.h"
#include "model/o_cote_pt.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"

namespace {

// The dimension settings pass through two globals: a new shape reads ppr and couleurs_de_cotation,
// and set_cotation writes the shape's values back to them. Both are copied before a test and put
// back after it, so nothing set here reaches another test. Values a shape must pick up have to be
// in the globals before it is constructed.
class CotationDuChemin : public ::testing::Test {
 protected:
  void SetUp() override {
    sauve_ = ppr;
    couleurs_ = couleurs_de_cotation;
    // The two dimension records start from their defaults. The angle record in ppr is not reset
    // here, so a test that depends on it sets the fields it needs.
    ppr.Rec_forme_cotation = T_forme_cotation{};
    ppr.Rec_Cotation = Trec_Cotation{};
  }
  void TearDown() override {
    ppr = sauve_;
    couleurs_de_cotation = couleurs_;
  }
  Rec_Record sauve_;
  T_couleurs_de_cotation couleurs_;
};

TEST_F(CotationDuChemin, WithoutDimensionTheDefaultsAreStoredAndTheRestKept) {
  ppr.Rec_Cotation.rec_echelle.numerateur = 7;
  ppr.Rec_Cotation.check_cote = -1;
  ppr.Rec_Cotation.deb_fleche = -1;
  Tforme_dessin f(0, 0);
  // Zero at both ends stands for no dimension, which the record shows as deb_sans_cotation and
  // fin_sans_cotation. The arrow flag raised above must be cleared, while the scale's 7 and
  // check_cote must survive.
  f.cotation.debut = f.cotation.fin = 0;
  f.cotation.boolean_tangente_activer = true;
  f.cotation.couleur_de_la_tangente = 0x123456;
  f.set_cotation();
  const Trec_Cotation& r = ppr.Rec_Cotation;
  EXPECT_EQ(r.cotation_taille, 80);
  EXPECT_EQ(r.cotation_angle, 16);
  EXPECT_EQ(r.cotation_taquet_sup, 100);
  EXPECT_EQ(r.cotation_taquet_inf, 100);
  EXPECT_EQ(r.deb_sans_cotation, -1);
  EXPECT_EQ(r.fin_sans_cotation, -1);
  EXPECT_EQ(r.deb_fleche, 0);
  EXPECT_EQ(r.rec_echelle.numerateur, 7);
  EXPECT_EQ(r.check_cote, -1);
  // The tangent settings are stored even without a dimension. A true becomes -1 in the record, and
  // the colour goes to the separate colour global.
  EXPECT_EQ(r.tangente_boolean_activer, -1);
  EXPECT_EQ(couleurs_de_cotation.tangente, 0x123456u);
}

// Each row pairs two end codes with the flag each must raise, or null for none. Start and end are
// numbered apart: 12 raises deb_reglette at the start but fin_barre at the end, where the start's
// bar is 16.
TEST_F(CotationDuChemin, EndMarkFlags) {
  struct {
    std::int32_t debut, fin;
    LongBool Trec_Cotation::*debut_attendu;
    LongBool Trec_Cotation::*fin_attendu;
  } cas[] = {
      {12, 1, &Trec_Cotation::deb_reglette, &Trec_Cotation::fin_fleche},
      {16, 12, &Trec_Cotation::deb_barre, &Trec_Cotation::fin_barre},
      {13, 14, nullptr, nullptr},
      {15, 11, nullptr, &Trec_Cotation::fin_special},
  };
  for (const auto& c : cas) {
    Tforme_dessin f(0, 0);
    f.cotation.debut = c.debut;
    f.cotation.fin = c.fin;
    ppr.Rec_Cotation.deb_fleche = -1;  // every flag is cleared first
    f.set_cotation();
    const Trec_Cotation& r = ppr.Rec_Cotation;
    // The count reads 27 LongBool fields in a row from deb_fleche, so it depends on their order
    // and adjacency in Trec_Cotation.
    const LongBool* flags = &r.deb_fleche;
    int levees = 0;
    for (int i = 0; i < 27; ++i) levees += flags[i] != 0;
    // The total catches a stray flag, which the two named checks below would miss: 12 and 1 give
    // two, 13 and 14 give none.
    EXPECT_EQ(levees, (c.debut_attendu ? 1 : 0) + (c.fin_attendu ? 1 : 0)) << c.debut;
    if (c.debut_attendu) {
      EXPECT_EQ(r.*c.debut_attendu, -1) << c.debut;
    }
    if (c.fin_attendu) {
      EXPECT_EQ(r.*c.fin_attendu, -1) << c.fin;
    }
    // The code itself is stored too, even when it raises no flag, as 13 does.
    EXPECT_EQ(ppr.Rec_forme_cotation.debut, c.debut);
  }
}

TEST_F(CotationDuChemin, GetThenSetKeepsSizesUpToRounding) {
  Trec_Cotation& r = ppr.Rec_Cotation;
  ppr.Rec_forme_cotation.debut = 1;
  ppr.Rec_forme_cotation.fin = 6;
  r.cotation_taille = 88;
  r.cotation_angle = 20;
  r.cotation_taquet_sup = 33;
  r.cotation_taquet_inf = 41;
  r.cotation_cote_position = 57;
  r.check_multiligne = -1;
  r.check_symbole_dessous = 1;
  couleurs_de_cotation.cotation = 0x0000AA;
  Tforme_dessin f(0, 0);
  EXPECT_EQ(f.cotation.debut, 1);
  EXPECT_EQ(f.cotation.fin, 6);
  // 8.8 mm x 1440 / 25.4 is 498.9, rounded to 499. On the way back 499 gives 88.02 tenths, so 88
  // is found again.
  EXPECT_EQ(f.cotation.cota_taille, 499);  // 88 tenths of a millimetre in twips
  EXPECT_EQ(f.cotation.cota_taquet_sup_double, f.cotation.cota_taquet_superieur);
  EXPECT_TRUE(f.cotation.bool_check_multiligne);
  EXPECT_TRUE(f.cotation.check_symbole_dessous);
  EXPECT_EQ(f.cotation.une_couleur_bien_choisie, 0x0000AAu);
  // r refers to the global record, so this wipes it. The values checked next can then come only
  // from the shape. The symbol flag set to 1 returns as -1, the stored form of true.
  r = Trec_Cotation{};
  f.set_cotation();
  EXPECT_EQ(r.cotation_taille, 88);
  EXPECT_EQ(r.cotation_angle, 20);
  EXPECT_EQ(r.cotation_taquet_sup, 33);
  EXPECT_EQ(r.cotation_taquet_inf, 41);
  EXPECT_EQ(r.cotation_cote_position, 57);
  EXPECT_EQ(r.check_multiligne, -1);
  EXPECT_EQ(r.check_symbole_dessous, -1);
  EXPECT_EQ(r.deb_fleche, -1);
  EXPECT_EQ(r.fin_plume, -1);
}

TEST_F(CotationDuChemin, AngleSettingsOfAShapeShowingOnlyRadiansAreNotStored) {
  ppr.Rec_indiquer_angle.distance_angle = 50;
  ppr.Rec_indiquer_angle.bool_grades = -1;
  Tforme_dessin f(0, 0);
  f.get_indiquer_angle();
  EXPECT_TRUE(f.angle_cotation.grade);
  // 50 tenths of a millimetre are 283.46 twips, rounded to 283.
  EXPECT_EQ(f.angle_cotation.distance, 283);
  f.angle_cotation.degre = f.angle_cotation.grade = false;
  f.angle_cotation.radian = true;
  f.angle_cotation.distance = 1000;
  bool change = false;
  f.set_indiquer_angle(&change);
  EXPECT_FALSE(change);
  EXPECT_EQ(ppr.Rec_indiquer_angle.distance_angle, 50);
  // Only this switch differs between the two calls, and it is enough for a change to be reported.
  f.bool_indiquer_les_angles = true;
  f.set_indiquer_angle(&change);
  EXPECT_TRUE(change);
  f.angle_cotation.degre = true;
  f.set_indiquer_angle(&change);
  // 1000 twips are 176.4 tenths of a millimetre, rounded to 176. With degrees shown, the shape's
  // distance replaces the 50.
  EXPECT_EQ(ppr.Rec_indiquer_angle.distance_angle, 176);
  EXPECT_EQ(ppr.Rec_indiquer_angle.bool_degres, -1);
  EXPECT_EQ(ppr.Rec_indiquer_angle.bool_grades, 0);
}

TEST_F(CotationDuChemin, RecomputeBuildsTheDimensionAndItsValue) {
  Tforme_dessin f(1000, 1000);
  f.elements->add_ligne(1440, 0);
  f.cotation.debut = 1;
  f.cotation.fin = 1;
  f.cotation.cota_taille = 200;
  f.cotation.bool_check_cote = true;
  f.cotation.rec_echelle.numerateur = f.cotation.rec_echelle.denominateur = 1;
  std::strcpy(f.cotation.rec_echelle.unite, "mm");
  f.calcul();
  ASSERT_NE(f.listtabpt, nullptr);
  int fleches = 0, textes = 0;
  for (std::int32_t i = 0; i < f.listtabpt->count(); ++i) {
    fleches += dynamic_cast<o_tabpt_coter*>(f.listtabpt->at(i)) != nullptr;
    textes += dynamic_cast<o_cote_pt*>(f.listtabpt->at(i)) != nullptr;
  }
  EXPECT_EQ(fleches, 2);
  EXPECT_EQ(textes, 1);
  // 1440 twips are one inch, 25.4 mm, which at a scale of 1 to 1 is written as 25. The unit is
  // followed by a space.
  EXPECT_EQ(f.Get_cotation_value(), "25 mm ");

  // The special start on a straight path: nothing at the start.
  f.cotation.debut = 11;
  // The list is rebuilt, not added to: with nothing at the start, only the end's arrow is left.
  f.calcul();
  fleches = 0;
  for (std::int32_t i = 0; i < f.listtabpt->count(); ++i)
    fleches += dynamic_cast<o_tabpt_coter*>(f.listtabpt->at(i)) != nullptr;
  EXPECT_EQ(fleches, 1);

  Tforme_dessin vide(0, 0);
  vide.listtabpt.reset();
  EXPECT_EQ(vide.Get_cotation_value(), "");
}

// A curved path with the special dimension ends: its outline takes the
// place of the path's own arrays, which are freed (LeakSanitizer would
// report them: a drawing read from a file with such a path leaked them),
// and the path owns the outline, recomputed as often as it likes.
TEST_F(CotationDuChemin, TheSpecialOutlineOfACurveReplacesItsArraysAndIsOwned) {
  Tforme_dessin f(0, 0);
  // With the path's start node this makes 13 nodes, that is four cubic segments, whose y
  // alternates between 200 and 0.
  for (std::int32_t i = 1; i <= 12; ++i) f.elements->insert(new BezierNode(300 * i, (i % 2) * 200));
  f.cotation.debut = 11;
  f.cotation.fin = 11;
  f.cotation.cota_taille = 20;
  // The second round recomputes a path whose list already holds the outline, so replacing must
  // work on the result of a replacement too.
  for (int fois = 0; fois < 2; ++fois) {
    f.calcul();
    ASSERT_NE(f.listtabpt, nullptr);
    EXPECT_TRUE(f.listtabpt->list->OwnsObjects());
    ASSERT_EQ(f.listtabpt->count(), 1);
    EXPECT_NE(dynamic_cast<o_tabpt*>(f.listtabpt->at(0)), nullptr);
  }
}

TEST_F(CotationDuChemin, AngleMarksAtRecompute) {
  auto* f = Tforme_dessin::create_rectangle(0, 0, 2000, 1000);
  f->bool_indiquer_les_angles = true;
  f->angle_cotation.distance = 200;
  f->calcul();
  int textes = 0;
  for (std::int32_t i = 0; i < f->listtabpt->count(); ++i)
    if (auto* t = dynamic_cast<o_cote_pt*>(f->listtabpt->at(i))) {
      // Each corner is a right angle, and the label writes it as a fraction of Pi.
      EXPECT_EQ(t->texte, "Pi/2");
      ++textes;
    }
  EXPECT_EQ(textes, 4);
  delete f;
}

}  // namespace
