// The tool-default record `ppr`: start values and the settings it reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/dialogue_etoile.h"
#include "model/etat_des_outils.h"  // EtatDesOutilsSauve
#include "foundation/settings_sandbox.h"
#include "foundation/uregedit.h"
#include "foundation/utile.h"
#include "model/points.h"
#include "model/tool_defaults.h"
#include "platform/vcl/classes.h"
#include "shell/wmain.h"
#include "view/woutil.h"

namespace {

// Every test starts on a renewed settings store, so what one test writes is not what the next one
// reads. The record `ppr` is a global that SetUp itself does not touch, so each test calls the
// init function for the part it checks.
class ToolDefaults : public SettingsSandbox {
 protected:
  void SetUp() override { renew_store(); }
  // Not named by any test: it acts only through its construction and destruction. googletest
  // builds a new fixture object for each test, so both happen once per test.
  document::EtatDesOutilsSauve etat_;
};

TEST_F(ToolDefaults, StartValuesOnAnEmptyStore) {
  init_ppr();

  const Trec_dess& d = ppr.Rec_dess;
  EXPECT_EQ(d.epaisseur, 1);
  EXPECT_EQ(d.epaisseur_went, 1);
  EXPECT_EQ(d.epaisseur_bordure, 80);
  EXPECT_EQ(d.nb_etape, 20);
  EXPECT_EQ(d.fermer, 2);
  EXPECT_EQ(d.remplit, 1);
  // The LongBool flags hold -1 for set and 0 for clear, so they are compared with -1 and not with
  // 1 or true.
  EXPECT_EQ(d.rb_copy, -1);
  EXPECT_EQ(d.rb_and, 0);
  EXPECT_EQ(d.rb_alternate, -1);
  EXPECT_EQ(d.rb_transparent, -1);
  EXPECT_EQ(d.edit_transparence, 255);
  EXPECT_EQ(d.valeur_numerique_du_dessin_du_rayon, 12);
  EXPECT_EQ(d.with_circle_who_as_diameter_of, 32);
  EXPECT_EQ(d.Number_of_division_concentrique, 4);
  // Read as a COLORREF, whose bytes run 0x00BBGGRR, this is pure blue, not red.
  EXPECT_EQ(d.couleur_numerique_du_dessin_des_cercles, 0xFF0000u);

  // The tool bar texts come from the string table, in order.
  ASSERT_NE(ppr.Col_Barre_Tempo, nullptr);
  // ASSERT rather than EXPECT: the indexed reads below need a filled list.
  ASSERT_EQ(ppr.Col_Barre_Tempo->Count(), 27);
  EXPECT_EQ(ppr.Col_Barre_Tempo->Strings(0), "Cloner");
  EXPECT_EQ(ppr.Col_Barre_Tempo->Strings(1), "Déformer");
  EXPECT_EQ(ppr.Col_Barre_Tempo->Strings(15), "Écrire");

  // The scale is set twice during the start; the second truncation wins.
  const Trec_Cotation& c = ppr.Rec_Cotation;
  EXPECT_EQ(c.rec_echelle.nb_decimal_tronquer, 2);
  EXPECT_EQ(c.rec_echelle.nb_entier, 4);
  // STREQ compares the characters; EXPECT_EQ on character arrays would compare their addresses.
  EXPECT_STREQ(c.rec_echelle.unite, "mm");
  EXPECT_STREQ(c.rec_echelle.logfont.lfFaceName, "Arial");
  EXPECT_STREQ(c.rec_tolerance.plus, "+0.1");
  EXPECT_STREQ(c.rec_tolerance.moins, "-0.1");
  EXPECT_EQ(c.cotation_taille, 100);
  EXPECT_EQ(c.deb_sans_cotation, -1);
  EXPECT_EQ(c.fin_sans_cotation, -1);
  EXPECT_EQ(c.cotation_angle, 25);
  EXPECT_EQ(c.cotation_taquet_inf, 200);
  EXPECT_EQ(c.tangente_integer_diametre, 3);

  // Grid: six unit texts, "mm" selected.
  ASSERT_NE(ppr.Rec_grid.list_des_unites, nullptr);
  ASSERT_EQ(ppr.Rec_grid.list_des_unites->Count(), 6);
  EXPECT_EQ(ppr.Rec_grid.list_des_unites->Strings(0), "mm");
  EXPECT_EQ(ppr.Rec_grid.list_des_unites->Strings(5), "1/32 pouce");
  EXPECT_EQ(ppr.Rec_grid.index_unite_active, 0);
  EXPECT_EQ(ppr.Rec_grid.amplitude, 66);
  EXPECT_EQ(ppr.Rec_grid.Couleur_de_la_grille_seconde, 0x6075F9);

  EXPECT_EQ(ppr.Rec_Cercle.quart, -1);
  EXPECT_EQ(ppr.Rec_Cercle.DM_scroll_phong.HighValue, 100);
  EXPECT_EQ(ppr.Rec_Cercle.DM_scroll_phong.Position, 20);
  EXPECT_EQ(ppr.Rec_rectangle.rect, -1);
  EXPECT_EQ(ppr.Rec_rectarond.pourcent_50, -1);
  EXPECT_EQ(ppr.Rec_Accoler.Tab_alig[4], -1);
  EXPECT_EQ(ppr.Rec_Accoler.Tab_alig[3], 0);

  // The star settings apply at once: 8 branches by default selects the
  // octagon in place of the pentagon the record starts with.
  EXPECT_EQ(ppr.Rec_Star.etoile, -1);
  EXPECT_EQ(ppr.Rec_Star.nb_branche, 8);
  EXPECT_EQ(ppr.Rec_Star.pentagone, 0);
  EXPECT_EQ(ppr.Rec_Star.octogone, -1);

  // Shadow lengths in twips, relief length in tenths of a millimetre.
  EXPECT_EQ(ppr.Rec_Ombre.longeur, 567);
  EXPECT_EQ(ppr.Rec_Ombre.decalage, 283);
  EXPECT_EQ(ppr.Rec_Ombre.color_devant, RGB(192, 192, 192));
  EXPECT_EQ(ppr.Rec_Ombre.Valeur_Transparence, 100);
  EXPECT_EQ(ppr.Rec_Relief.longeur, 100);
  EXPECT_EQ(ppr.Rec_Relief.lumiere, 125);
  EXPECT_EQ(ppr.Rec_hachure.espacement, 50);
  EXPECT_EQ(ppr.Rec_hachure.color_hach_uno, RGB(0, 255, 0));
  EXPECT_EQ(ppr.Rec_lumiere.paralelle, -1);
  EXPECT_EQ(ppr.Rec_lumiere.Color, RGB(128, 128, 128));
  EXPECT_EQ(ppr.Rec_Mirroir.mirroir_transparence, 255);
  EXPECT_EQ(ppr.Rec_outline.border_outline_with_hls_color, -1);
  EXPECT_EQ(ppr.Rec_indiquer_angle.logfont.lfHeight, 14);
  EXPECT_STREQ(ppr.Rec_indiquer_angle.logfont.lfFaceName, "Arial");
  EXPECT_EQ(ppr.Rec_escalier.Nombre_marche.Position, 12);
  EXPECT_EQ(ppr.Rec_comete.RayonComete2, 500);
  EXPECT_EQ(ppr.Rec_pref_ligne.largeur_dela_regle, 20);
  // With nothing stored the list must still exist and merely be empty; the null check comes first
  // because Count() is called through the pointer.
  ASSERT_NE(ppr.Rec_Motif_plume.list_plume, nullptr);
  EXPECT_EQ(ppr.Rec_Motif_plume.list_plume->Count(), 0);
  EXPECT_EQ(ppr.Rec_Motif_plume.Size_2, 20);
  EXPECT_EQ(ppr.Rec_Motif_plume.Color_Motifs_des_plumes[1], 0xFF0000u);

  const TRec_Bordure_de_la_page& b = ppr.Rec_Bordure_de_la_page;
  EXPECT_FALSE(b.activer);
  EXPECT_EQ(b.division_horizontale, 5);
  EXPECT_EQ(b.division_verticale, 8);
  EXPECT_EQ(b.couleur_une_remplissage, 0xFFFF85u);
  EXPECT_EQ(b.couleur_deux_de_bordure, 0xFFFF85u);
}

// Pointers to members let one table name the expected flag in both records. The same number is
// stored under both keys, so each case checks the circle and the rectangle choice in one pass.
TEST_F(ToolDefaults, CircleAndRectangleDialogsOpenOnTheStoredShape) {
  struct Case {
    int stored;
    LongBool Trec_Cercle::*circle;
    LongBool Trec_rectangle::*rectangle;
  } cases[] = {
      {1, &Trec_Cercle::circle, &Trec_rectangle::losange},
      {2, &Trec_Cercle::ovale, &Trec_rectangle::boite_pointue},
      {3, &Trec_Cercle::diametre, &Trec_rectangle::rect_avec_biseau},
      {4, &Trec_Cercle::ellipse, &Trec_rectangle::rect},  // 4 skips demi_cercle; no rectangle 4
      {7, &Trec_Cercle::quart, &Trec_rectangle::rect},
  };
  for (const Case& c : cases) {
    renew_store();
    // `ppr` outlives each pass, so a flag set by the previous case would otherwise still be there
    // and could satisfy or spoil the checks below.
    ppr.Rec_Cercle = {};
    ppr.Rec_rectangle = {};
    RegWritePrivateProfileInt("Config Tool", "Paramétrage du dialogue cercle", c.stored);
    RegWritePrivateProfileInt("Config Tool", "Paramétrage du dialogue rectangle", c.stored);
    init_rec_sphere_cercle_rect();
    // The dot binds tighter than `.*`, so this reads the Rec_Cercle flag that c.circle points to.
    EXPECT_EQ(ppr.Rec_Cercle.*c.circle, -1) << c.stored;
    // The default flag must be cleared when another shape is stored: case 1 expects circle at -1
    // and quart at 0, while case 7 expects quart itself at -1.
    EXPECT_EQ(ppr.Rec_Cercle.quart, c.circle == &Trec_Cercle::quart ? -1 : 0) << c.stored;
    EXPECT_EQ(ppr.Rec_Cercle.demi_cercle, 0) << c.stored;
    EXPECT_EQ(ppr.Rec_rectangle.*c.rectangle, -1) << c.stored;
    // rect is also the fallback: 4 and 7 match no other rectangle shape, so both expect it at -1.
    EXPECT_EQ(ppr.Rec_rectangle.rect, c.rectangle == &Trec_rectangle::rect ? -1 : 0) << c.stored;
  }
}

TEST_F(ToolDefaults, StarDialogSettingsSelectShapeAndPolygon) {
  RegWritePrivateProfileString("Zorid-draw", "interface dialog star", "Pétale");
  RegWritePrivateProfileInt("Zorid-draw", "interface dialog number of branch", 6);
  RegWritePrivateProfileInt("Zorid-draw", "interface dialog interior", 30);
  RegWritePrivateProfileInt("Zorid-draw", "interface dialog angulary", 45);
  init_Rec_Star();
  const TRec_Star& s = ppr.Rec_Star;
  EXPECT_EQ(s.Petale, -1);
  EXPECT_EQ(s.etoile, 0);
  // 6 branches select the hexagon, and the two other polygons checked must then be clear.
  EXPECT_EQ(s.hexagone, -1);
  EXPECT_EQ(s.pentagone, 0);
  EXPECT_EQ(s.octogone, 0);
  EXPECT_EQ(s.cercle_int, 30);
  EXPECT_EQ(s.angle_depart, 45);

  // An unknown shape clears all seven; 12 branches leave the polygons alone.
  RegWritePrivateProfileString("Zorid-draw", "interface dialog star", "petale");
  RegWritePrivateProfileInt("Zorid-draw", "interface dialog number of branch", 12);
  init_Rec_Star();
  EXPECT_EQ(ppr.Rec_Star.Petale, 0);
  EXPECT_EQ(ppr.Rec_Star.etoile, 0);
  // The first call had left pentagone at 0 and hexagone at -1. Finding -1 here shows that each
  // call puts the starting pentagon back before it looks at the branch count.
  EXPECT_EQ(ppr.Rec_Star.pentagone, -1);
  EXPECT_EQ(ppr.Rec_Star.nb_branche, 12);
}

TEST_F(ToolDefaults, PageBorderReadFromItsSection) {
  RegWritePrivateProfileInt("Bordure", "Autoriser", 1);
  RegWritePrivateProfileInt("Bordure", "Horizon", 3);
  RegWritePrivateProfileInt("Bordure", "couleur_une_de_bordure", 0x123456);
  init_bordure_page();
  EXPECT_TRUE(ppr.Rec_Bordure_de_la_page.activer);
  EXPECT_EQ(ppr.Rec_Bordure_de_la_page.division_horizontale, 3);
  // No vertical count was written, so the default 8 stays beside the stored horizontal 3.
  EXPECT_EQ(ppr.Rec_Bordure_de_la_page.division_verticale, 8);
  EXPECT_EQ(ppr.Rec_Bordure_de_la_page.couleur_une_de_bordure, 0x123456u);
  RegWritePrivateProfileInt("Bordure", "Autoriser", 2);  // only 1 allows it
  // Writing to the store does not change `ppr`; the section has to be read again.
  init_bordure_page();
  EXPECT_FALSE(ppr.Rec_Bordure_de_la_page.activer);
}

// The expected factor is the first length over 57 cm times the scale, held between 0.12 and 0.5.
// So 57 cm gives 1, cut to 0.5; 2 cm gives 0.035, raised to 0.12; 20 cm gives about 0.351, or
// 0.175 at scale 0.5, both kept.
TEST(ToolDefaultsHelpers, MinimumSizeFactorIsKeptWithinItsBounds) {
  const double avant = taille_mini;
  // Centimetres to whole twips, the 0.5 rounding to nearest: 20 cm is 11338.58, hence 11339. That
  // rounding is why the unclamped results are compared with a tolerance of 1e-4.
  auto twips = [](double cm) { return std::int32_t(cm / 2.54 * 1440 + 0.5); };
  EXPECT_DOUBLE_EQ(taille_mini_de_la_taille(twips(57), twips(10), 1), 0.5);
  // The function also stores its result in this global, which is why the test saves it first.
  EXPECT_DOUBLE_EQ(taille_mini, 0.5);
  EXPECT_DOUBLE_EQ(taille_mini_de_la_taille(twips(2), twips(1), 1), 0.12);
  EXPECT_NEAR(taille_mini_de_la_taille(twips(20), twips(3), 1), 20.0 / 57, 1e-4);
  EXPECT_NEAR(taille_mini_de_la_taille(twips(20), twips(3), 0.5), 10.0 / 57, 1e-4);
  // No window: an empty client area.
  const double scale = 1;
  EXPECT_DOUBLE_EQ(calculer_taille_mini(nullptr, &scale), 0.12);
  EXPECT_DOUBLE_EQ(calculer_taille_mini(nullptr, nullptr), 0.12);
  // The checks above are all EXPECT, which carry on after a failure, so this restore is still
  // reached.
  taille_mini = avant;
}

TEST(ToolDefaultsHelpers, AngleAndDistanceOfTwoPoints) {
  EXPECT_EQ(int_distance(TDPoint(0, 0), TDPoint(3, 4)), 5);
  // Only the agreement of the point overload with the four-integer one is checked; the angle's
  // origin and direction are not fixed here.
  EXPECT_EQ(int_angle_degree(TDPoint(0, 0), TDPoint(10, 0)), int_angle_degree(0, 0, 10, 0));
  EXPECT_EQ(int_angle_degree(TDPoint(0, 0), TDPoint(0, -10)), int_angle_degree(0, 0, 0, -10));
}

// Each mode is compared with its own earlier value, so the three need not start equal. The second
// call both proves the switch reversible and gives later tests their modes back.
TEST(DisplayModes, BlackAndWhiteSwitchTurnsTheThreeModesOverTogether) {
  const bool dark = interface_sombre, black = mode_fond_noir, inverse = video_inverse;
  Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  EXPECT_NE(interface_sombre, dark);
  EXPECT_NE(mode_fond_noir, black);
  EXPECT_NE(video_inverse, inverse);
  Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  EXPECT_EQ(interface_sombre, dark);
  EXPECT_EQ(mode_fond_noir, black);
  EXPECT_EQ(video_inverse, inverse);
}

}  // namespace
