// The shape's style exchange with the current attributes, the growth of its
// rectangle for each effect, the ten gradient presets, the parameters and
// the property tree.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/gradient_editor.h"
#include "model/transferts_effets.h"
#include "model/arbre_memoire.h"
#include "model/font_ob2.h"
#include "model/index_color.h"
#include "model/var_nom_qualite.h"
#include "model/wformes.h"
#include "mstyle_fixture.h"
#include "model/panneau_degrade_state.h"
#include "support/golden.h"

namespace {

// Shared fixture for the tests below. The current attributes they exchange with a shape (`ppr`,
// the current brushes, the `col_point_couleur_*` lists) are globals, so they are reset both before
// and after a test; otherwise a value left by one test would become the starting state of the
// next.
class StyleForme : public ::testing::Test {
 protected:
  void SetUp() override { reset_current_attributes(); }
  void TearDown() override {
    // These three records and two colour lists are emptied by name because tests here fill them.
    // TearDown also runs after a failed ASSERT, so a test that stops halfway still leaves nothing
    // behind in them.
    ppr.Rec_Mirroir = TRec_mirroir{};
    ppr.Rec_outline = TRec_outline{};
    ppr.Rec_degrader = Trec_degrader{};
    col_point_couleur_ombre.reset();
    col_point_couleur_relief.reset();
    reset_current_attributes();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the scoped directories
  // cover the whole life of a test.
  test_support::ScopedSettingsDirs dirs_{"wformes-style"};
};

// Each pair: fill the current record with values that survive the tenths
// to twips conversion, let the element take them, clear the record, let the
// element give them back, and compare.
TEST_F(StyleForme, EveryEffectPairRoundTripsThroughTheCurrentAttributes) {
  // One row per effect. The functions run in the order remplir, prendre, vider, donner, verifier.
  // `verifier` gets the shape because some checks look at what it stored, in twips, and others at
  // what came back into `ppr`.
  struct Paire {
    const char* nom;
    std::function<void()> remplir, vider;
    // Mind the direction of the names: the shape's `get_` methods copy the current attributes into
    // the shape, and its `set_` methods copy the shape's style back out to the current attributes.
    void (TForme::*prendre)();
    void (TForme::*donner)();
    std::function<void(TForme&)> verifier;
  };
  const std::vector<Paire> paires = {
      {"hachure",
       [] { ppr.Rec_hachure = Trec_hachure{-1, 0, 120, -1, 7, 8, 30, 40, 45, 135, 0x0000FF, 0x00FF00}; },
       [] { ppr.Rec_hachure = Trec_hachure{}; }, &TForme::get_hachure, &TForme::set_hachure,
       [](TForme& f) {
         EXPECT_EQ(f.rec_hachure.angle_dos, 135);
         EXPECT_EQ(ppr.Rec_hachure.num_angle_uno, 0);  // not exchanged
         EXPECT_EQ(ppr.Rec_hachure.color_hach_dos, 0x00FF00u);
         EXPECT_EQ(ppr.Rec_hachure.espacement, 120);
       }},
      {"miroir",
       [] {
         // Lengths are entered in tenths of a millimetre and transparency in percent. One tenth is
         // about 5.669 twips, so 50 gives 283.46, stored as 283; 40 % of 255 gives 102.
         ppr.Rec_Mirroir = TRec_mirroir{-1, 50, 40, 0, -1};
         // The second brush is current state outside the record. It is set here because taking the
         // mirror also copies this colour into the shape's `brush2`, which `verifier` checks.
         brosse_seconde_courante.lbColor = 0x112233;
       },
       [] { ppr.Rec_Mirroir = TRec_mirroir{}; }, &TForme::get_mirroir, &TForme::set_mirroir,
       [](TForme& f) {
         EXPECT_EQ(f.rec_mirroir.mirroir_decalage, 283);  // 50 tenths in twips
         EXPECT_EQ(f.rec_mirroir.mirroir_transparence, 102);
         EXPECT_EQ(ppr.Rec_Mirroir.mirroir_decalage, 50);
         EXPECT_EQ(ppr.Rec_Mirroir.mirroir_transparence, 40);
         EXPECT_EQ(ppr.Rec_Mirroir.bool_couleur_graduelle, -1);
         EXPECT_EQ(f.brush2.lbColor, 0x112233u);
       }},
      {"ombre",
       [] {
         Trec_Ombre& o = ppr.Rec_Ombre;
         o = Trec_Ombre{};
         o.activer = -1, o.longeur = 30, o.decalage = 12, o.epaisseur_ombre = 5, o.nbetape = 9, o.angle = 45;
         o.color_devant = 0x0000FF, o.color_fond = 0xFF00FF, o.Check_transparence = -1, o.Valeur_Transparence = 60;
       },
       [] { ppr.Rec_Ombre = Trec_Ombre{}; }, &TForme::get_ombre, &TForme::set_ombre,
       [](TForme& f) {
         // 30 tenths are 170.07 twips, stored as 170. Converting back must round to 30 rather than
         // truncate, since 170 twips are 29.99 tenths.
         EXPECT_EQ(f.rec_ombre.longeur, 170);
         EXPECT_EQ(ppr.Rec_Ombre.longeur, 30);
         EXPECT_EQ(ppr.Rec_Ombre.decalage, 12);
         EXPECT_EQ(ppr.Rec_Ombre.nbetape, 9);
         EXPECT_EQ(ppr.Rec_Ombre.color_fond, 0xFF00FFu);
         EXPECT_EQ(ppr.Rec_Ombre.Valeur_Transparence, 60);
       }},
      {"relief",
       [] {
         Trec_Relief& r = ppr.Rec_Relief;
         r = Trec_Relief{};
         // `check_Smoothing` is given 5 on purpose: a switch is stored as 0 or -1, so a nonzero
         // value that is not -1 shows whether taking it normalises it.
         r.activer = -1, r.angle = 30, r.longeur = 25, r.lumiere = 70, r.minimum = 10, r.check_Smoothing = 5;
         r.relief_Roue_de_paon = -1, r.color = 0x00FFFF, r.decalage_lumiere = 15, r.color_ligne_de_fuite = 7;
       },
       [] { ppr.Rec_Relief = Trec_Relief{}; }, &TForme::get_relief, &TForme::set_relief,
       [](TForme& f) {
         EXPECT_EQ(f.rec_relief.check_Smoothing, -1);  // normalised
         EXPECT_EQ(f.rec_relief.color_ligne_de_fuite, 0u);  // not exchanged
         EXPECT_EQ(ppr.Rec_Relief.longeur, 25);
         EXPECT_EQ(ppr.Rec_Relief.decalage_lumiere, 15);
         EXPECT_EQ(ppr.Rec_Relief.relief_Roue_de_paon, -1);
       }},
      {"lumière",
       [] { ppr.Rec_lumiere = TRec_lumiere{-1, 0, -1, 0, 40, -1, 0, 60, 0x00FF00}; },
       [] { ppr.Rec_lumiere = TRec_lumiere{}; }, &TForme::get_lumiere, &TForme::set_lumiere,
       [](TForme& f) {
         EXPECT_EQ(f.couleur_pinceau, 0x00FF00u);  // taking the light also takes its colour as pen
         EXPECT_EQ(ppr.Rec_lumiere.longeur, 40);
         EXPECT_EQ(ppr.Rec_lumiere.angle, 60);
       }},
      {"gradian",
       [] {
         ppr.Rec_gradian = Trec_gradian_dialog{-1, 20, -1, 0, -1, -1, 35};
         brosse_seconde_courante.lbColor = 0x445566;
       },
       [] { ppr.Rec_gradian = Trec_gradian_dialog{}; }, &TForme::get_gradian, &TForme::set_gradian,
       [](TForme& f) {
         // The thickness goes to the shape's own `epaisseur`, not just to the record: 20 tenths
         // are 113.4 twips, kept as 113. With a second thickness of 35, the second pass is
         // switched on as well.
         EXPECT_EQ(f.epaisseur, 113);
         EXPECT_TRUE(f.avec_deuxieme_passage);
         EXPECT_EQ(ppr.Rec_gradian.epaisseur, 20);
         EXPECT_EQ(ppr.Rec_gradian.Num_deuxieme_Epaisseur, 35);
         EXPECT_EQ(ppr.Rec_gradian.gradian_exp, -1);
       }},
      {"contour",
       [] { ppr.Rec_outline = TRec_outline{-1, 15, -1, 0, -1, 0, -1, 0, 3}; },
       [] { ppr.Rec_outline = TRec_outline{}; }, &TForme::get_outline, &TForme::set_outline,
       [](TForme& f) {
         // 15 tenths are 85.04 twips, stored as 85. The sinusoid value 3 comes back as it went in.
         EXPECT_EQ(f.rec_outline.border_outline_size, 85);
         EXPECT_EQ(ppr.Rec_outline.border_outline_size, 15);
         EXPECT_EQ(ppr.Rec_outline.border_outline_sinusoidale, 3);
       }},
      {"motifs",
       [] {
         TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
         // `activer` is not set here, yet the shape's record must end up active: taking a line
         // style switches it on.
         m.Size_Ligne = 10, m.Size_1 = 20, m.Size_2 = 2000, m.Size_3 = 0, m.Size_4 = 5, m.selection_plume = 3;
       },
       [] {
         // Unlike the other rows, this clears single fields instead of assigning an empty record.
         // The three values checked in `ppr` afterwards, `Size_Ligne`, `Size_1` and
         // `selection_plume`, are among those cleared.
         ppr.Rec_Motif_plume.Size_Ligne = ppr.Rec_Motif_plume.Size_1 = ppr.Rec_Motif_plume.Size_2 = 0;
         ppr.Rec_Motif_plume.selection_plume = 0;
       },
       &TForme::get_style_lignes, &TForme::set_style_lignes,
       [](TForme& f) {
         EXPECT_TRUE(f.rec_motif_plume.activer);
         EXPECT_EQ(f.rec_motif_plume.Size_2, 999);  // 2000 tenths clamped
         // `Size_Ligne` also becomes the stroke thickness: 10 tenths are 56.7 twips, rounded to
         // 57.
         EXPECT_EQ(f.epaisseur, 57);
         EXPECT_EQ(ppr.Rec_Motif_plume.Size_Ligne, 10);
         EXPECT_EQ(ppr.Rec_Motif_plume.Size_1, 20);
         EXPECT_EQ(ppr.Rec_Motif_plume.selection_plume, 3);
       }},
  };
  for (const Paire& p : paires) {
    // Adds the effect's name to a failure message, since the rows share the same few lines of
    // code.
    SCOPED_TRACE(p.nom);
    // A new shape for each row, so that one effect's values cannot satisfy the checks of the next.
    TForme f(0, 0, 1000, 1000);
    p.remplir();
    (f.*p.prendre)();
    // Without this step the record would still hold what `remplir` wrote, and the checks on `ppr`
    // would pass even if `donner` copied nothing.
    p.vider();
    (f.*p.donner)();
    p.verifier(f);
  }
}

// Follows one shape through successive exchanges, so the order matters: "none" must leave the
// stops alone, a real gradient must replace them by the current list, and giving back must build a
// list where the shape has none.
TEST_F(StyleForme, GradientExchangeAndColourLists) {
  ppr.Rec_degrader = Trec_degrader{};
  ppr.Rec_degrader.rb_aucun = -1;
  TForme f(0, 0, 1000, 500);
  f.col_degra = std::make_unique<T_Col_point_couleur>();
  // A lone stop in mid-range serves as a marker: if it is still there after the call, the list was
  // not replaced.
  f.col_degra->insert(new T_index_color(500, 0x123456, true));
  f.get_degrader(false);
  EXPECT_EQ(f.degrader.degrader, degra_nul);
  ASSERT_NE(f.col_degra, nullptr);  // untouched
  EXPECT_EQ(f.col_degra->Count(), 1);

  ppr.Rec_degrader.rb_aucun = 0;
  ppr.Rec_degrader.rb_carre = -1;
  // The kind of gradient comes from two fields together: the radio button picks the square, and
  // the strobe box turns it into `degra_carre_strobo`. The step of 10 tenths becomes 57 twips.
  ppr.Rec_degrader.cb_strobo = -1;
  ppr.Rec_degrader.pas = 10;
  f.get_degrader(false);
  EXPECT_EQ(f.degrader.degrader, degra_carre_strobo);
  EXPECT_EQ(f.degrader.pas, 57);
  EXPECT_EQ(f.col_degra, nullptr);  // the current list was missing

  // Clearing the whole record first drops the square button and the strobe box, so the two-point
  // button is the one choice left.
  ppr.Rec_degrader = Trec_degrader{};
  ppr.Rec_degrader.rb_deux_point = -1;
  f.get_degrader(false);
  // The two points are placed from the shape's 1000 by 500 rectangle: 100 in from the left and
  // right edges, and at half height, 250.
  EXPECT_EQ(f.degrader.x1, 100);
  EXPECT_EQ(f.degrader.x2, 900);
  EXPECT_EQ(f.degrader.y1, 250);

  // Giving without stops: two stops in the colours of the two brushes.
  f.col_degra.reset();
  f.brush1.lbColor = 0x0000FF;
  f.brush2.lbColor = 0x00FF00;
  // The reverse of the decoding above: one stored kind must set two fields again, the circular
  // button and the strobe box, and leave the square button at 0.
  f.degrader.degrader = degra_circulaire_strobo;
  f.set_degrader();
  EXPECT_EQ(ppr.Rec_degrader.rb_circulaire, -1);
  EXPECT_EQ(ppr.Rec_degrader.cb_strobo, -1);
  EXPECT_EQ(ppr.Rec_degrader.rb_carre, 0);
  ASSERT_NE(col_point_couleur_degrade, nullptr);
  ASSERT_EQ(col_point_couleur_degrade->Count(), 2);
  EXPECT_EQ(col_point_couleur_degrade->stop(0)->color, 0x0000FFu);
  // Stop positions run from 0 to 1000, so the second of the two stops sits at the very end.
  EXPECT_EQ(col_point_couleur_degrade->stop(1)->pos, 1000);

  // The shadow takes a copy of the current list only with several colours.
  col_point_couleur_ombre = std::make_unique<T_Col_point_couleur>();
  col_point_couleur_ombre->insert(new T_index_color(0, 0xABCDEF, true));
  // This switch is what makes `get_ombre` take the list.
  ppr.Rec_Ombre.Check_color_multiple = -1;
  f.get_ombre();
  ASSERT_NE(f.rec_ombre.col_ombre, nullptr);
  // The pointers must differ while the colours agree. If the shape held the current list itself, a
  // later change or reset of that global would reach into the shape.
  EXPECT_NE(f.rec_ombre.col_ombre, col_point_couleur_ombre.get());
  EXPECT_EQ(f.rec_ombre.col_ombre->stop(0)->color, 0xABCDEFu);
}

TEST_F(StyleForme, RaysAndProjectionAndTheirSwitches) {
  TForme f(0, 0, 100, 100);
  // Rays and projection pass through transfer records given as arguments, not through `ppr`. Their
  // numeric fields hold the value in a `Position` member.
  Trec_transfert_rayon r;
  r.direction_angle.Position = 30;
  r.direction_length.Position = 100;
  r.nombre_delement.Position = 7;
  r.check_Par_segment = -1;
  f.set_rayon(r);
  EXPECT_NE(f.rec_rayon.activer, 0);
  // The length is converted from tenths to twips, 100 giving 566.9, rounded to 567, while the
  // number of elements is stored as it is.
  EXPECT_EQ(f.rec_rayon.rayon_longeur, 567);
  EXPECT_EQ(f.rec_rayon.rayon_nombre_d_element, 7);
  EXPECT_TRUE(f.rec_rayon.rayon_check_par_segment);
  f.unset_rayon();
  EXPECT_EQ(f.rec_rayon.activer, 0);

  Trec_transfert_projection p;
  p.direction_angle.Position = 45;
  p.direction_length.Position = 80;
  p.longeur_du_tronc_cone.Position = 12;
  p.bool_check_effet_teepee = -1;
  p.methode_gradians_gris = -1;
  p.bool_fermer_les_polygone = -1;
  f.set_projection(p);
  EXPECT_NE(f.rec_point_de_fuite.activer, 0);
  // An empty record receives the values, so what is compared below can only have come from the
  // shape. The lengths 80 and 12 must survive the trip through it unchanged.
  Trec_transfert_projection q;
  f.get_projection(q);
  EXPECT_EQ(q.direction_angle.Position, 45);
  EXPECT_EQ(q.direction_length.Position, 80);
  EXPECT_EQ(q.longeur_du_tronc_cone.Position, 12);
  EXPECT_EQ(q.bool_check_effet_teepee, -1);
  EXPECT_EQ(q.methode_gradians_gris, -1);
  EXPECT_EQ(q.bool_fermer_les_polygone, -1);
  f.unset_projection();
  EXPECT_EQ(f.rec_point_de_fuite.activer, 0);

  // A removal of an absent effect recomputes nothing.
  struct Compte : TForme {
    // Counts calls to the virtual `calcul`, which makes a recomputation visible without looking at
    // geometry.
    Compte() : TForme(0, 0, 1, 1) {}
    int calculs = 0;
    void calcul() override { ++calculs; }
  } c;
  c.rec_ombre.activer = 0;
  c.supprimer_l_ombre();
  EXPECT_EQ(c.calculs, 0);
  // Counterpart of the case above: here the effect is on, so its removal recomputes once and the
  // count goes from 0 to 1.
  c.rec_relief.activer = -1;
  EXPECT_TRUE(c.is_relief_enable());
  c.supprimer_le_relief();
  EXPECT_EQ(c.calculs, 1);
  EXPECT_FALSE(c.is_relief_enable());
}

// Each row switches on one effect, calls its own calculation and gives the rectangle expected from
// a starting one of (1000, 1000, 2000, 2000). Angles turn counter-clockwise with y pointing down,
// so 90° lowers `top` and 270° raises `bottom`. For the shadow, offset and length add up: 100 + 50
// moves one side by 150.
TEST_F(StyleForme, EachEffectGrowsTheRectangleItsOwnWay) {
  struct Cas {
    const char* nom;
    std::function<void(TForme&)> regler;
    TRect attendu;
  };
  const std::vector<Cas> cas = {
      {"ombre 0°", [](TForme& f) { f.rec_ombre = Trec_Ombre{-1}; f.rec_ombre.decalage = 100; f.rec_ombre.longeur = 50; f.calcul_ombre(); },
       TRect{1000, 1000, 2150, 2000}},
      {"ombre 90°",
       [](TForme& f) { f.rec_ombre = Trec_Ombre{-1}; f.rec_ombre.angle = 90; f.rec_ombre.decalage = 100; f.rec_ombre.longeur = 50; f.calcul_ombre(); },
       TRect{1000, 850, 2000, 2000}},
      {"rayons 180°", [](TForme& f) { f.rec_rayon.activer = -1; f.rec_rayon.rayon_direction = 180; f.rec_rayon.rayon_longeur = 300; f.calcul_rayon(); },
       TRect{700, 1000, 2000, 2000}},
      {"relief paon",
       [](TForme& f) { f.rec_relief.activer = -1; f.rec_relief.relief_Roue_de_paon = -1; f.rec_relief.longeur = 40; f.calcul_relief(); },
       TRect{960, 960, 2040, 2040}},
      {"relief 270°", [](TForme& f) { f.rec_relief.activer = -1; f.rec_relief.angle = 270; f.rec_relief.longeur = 40; f.calcul_relief(); },
       TRect{1000, 1000, 2000, 2040}},
      {"lumière", [](TForme& f) { f.rec_lumiere.activer = -1; f.rec_lumiere.longeur = 10; f.calcul_lumiere(); },
       TRect{990, 990, 2010, 2010}},
      {"contour", [](TForme& f) { f.rec_outline.activer = -1; f.rec_outline.border_outline_size = 5; f.calcul_outline(); },
       TRect{995, 995, 2005, 2005}},
      {"projection 0°",
       [](TForme& f) {
         f.rec_point_de_fuite = Trec_point_de_fuite{};
         f.rec_point_de_fuite.activer = -1;
         // The distance counts from the centre, not from the edge: the centre is at x = 1500, so
         // the vanishing point lies at 2500 and the right side moves by 500 only.
         f.rec_point_de_fuite.distance_du_centre_au_point_de_fuite = 1000;
         f.calcul_projection();
       },
       TRect{1000, 1000, 2500, 2000}},
      {"éteint", [](TForme& f) { f.rec_ombre.decalage = 500; f.calcul_ombre(); f.calcul_lumiere(); }, TRect{1000, 1000, 2000, 2000}},
  };
  for (const Cas& c : cas) {
    TForme f(1000, 1000, 2000, 2000);
    // Clears the effects first, so that growth can come only from the one set by `regler`. The
    // last row depends on this: its shadow has an offset of 500 but is off, and the rectangle must
    // not move.
    f.Desactiver_tous_les_effets(0);
    c.regler(f);
    EXPECT_EQ(f.rect.left, c.attendu.left) << c.nom;
    EXPECT_EQ(f.rect.top, c.attendu.top) << c.nom;
    EXPECT_EQ(f.rect.right, c.attendu.right) << c.nom;
    EXPECT_EQ(f.rect.bottom, c.attendu.bottom) << c.nom;
  }
  // The fan relief also leaves its enlarged rectangle in `rect_relief`: a length of 40 around a
  // shape of 0 to 100 gives -40 to 140.
  TForme paon(0, 0, 100, 100);
  paon.rec_relief.activer = -1;
  paon.rec_relief.relief_Roue_de_paon = -1;
  paon.rec_relief.longeur = 40;
  paon.calcul_relief();
  EXPECT_EQ(paon.rect_relief.left, -40);
  EXPECT_EQ(paon.rect_relief.bottom, 140);
}

// Checks each preset by its number of stops, its two ends and the colour of one chosen stop,
// rather than by its full list.
TEST_F(StyleForme, TheTenGradientPresets) {
  struct Preset {
    void (TForme::*appliquer)();
    int arrets;
    std::int32_t pos;
    COLORREF couleur;  // of the stop at pos
  };
  const std::vector<Preset> presets = {
      {&TForme::set_degrader_noir_et_blanc, 7, 498, RGB(0, 0, 0)},
      {&TForme::set_degrader_cup_of_java, 6, 0, RGB(219, 181, 36)},
      {&TForme::set_degrader_french_flag, 7, 500, RGB(255, 0, 0)},
      {&TForme::set_degrader_sky_of_venus, 5, 493, RGB(255, 255, 0)},
      {&TForme::set_degrader_filet_gris, 5, 752, RGB(128, 128, 128)},
      {&TForme::set_degrader_altern_fine, 10, 665, RGB(255, 58, 0)},
      {&TForme::set_degrader_zebra_africa, 8, 741, RGB(255, 0, 0)},
      {&TForme::set_degra_soft_purple, 5, 843, RGB(193, 11, 244)},
      {&TForme::set_degra_light_ray, 5, 613, RGB(255, 58, 0)},
      {&TForme::set_degra_futur_ecologiste, 7, 690, RGB(0, 197, 255)},
  };
  for (std::size_t i = 0; i < presets.size(); ++i) {
    TForme f(0, 0, 100, 100);
    f.col_degra = std::make_unique<T_Col_point_couleur>();
    f.col_degra->insert(new T_index_color(1, 1, true));  // replaced, not kept
    (f.*presets[i].appliquer)();
    ASSERT_NE(f.col_degra, nullptr);
    // An ASSERT, because the stops are indexed just below with the expected count; a shorter list
    // must end the test here.
    ASSERT_EQ(f.col_degra->Count(), presets[i].arrets) << "preset " << i;
    EXPECT_EQ(f.degrader.degrader, degra_parallele);
    EXPECT_EQ(f.degrader.angle, 90);
    EXPECT_EQ(f.col_degra->stop(0)->pos, 0);
    EXPECT_EQ(f.col_degra->stop(presets[i].arrets - 1)->pos, 1000);
    // The colour is compared only when a stop at the wanted position turns up. Without this flag,
    // a preset lacking that stop would pass with nothing compared.
    bool trouve = false;
    for (int k = 0; k < f.col_degra->Count(); ++k)
      if (f.col_degra->stop(k)->pos == presets[i].pos) {
        EXPECT_EQ(f.col_degra->stop(k)->color, presets[i].couleur) << "preset " << i;
        EXPECT_TRUE(f.col_degra->stop(k)->visible);
        trouve = true;
      }
    EXPECT_TRUE(trouve) << "preset " << i;
  }
}

// Applies a gradient twice to one shape. The first call places the axis from the rectangle; the
// second finds points already there and may change the colours only.
TEST_F(StyleForme, TwoColourGradientKeepsExistingPoints) {
  // The end colour depends on two globals of the gradient panel: a flag saying that a colour was
  // chosen, and a switch used when none was.
  couleur_fin_degrade_choisie = false;
  interrupteur_fin_degrade = 1;
  TForme f(0, 0, 200, 100);
  bool fait = false;
  f.Appliquer_un_gradian(fait, 0x0000FF);
  EXPECT_TRUE(fait);
  // In a rectangle 200 wide and 100 high, the axis starts at half the width, x = 100, and ends at
  // the bottom, y = 100.
  EXPECT_EQ(f.degrader.x1, 100);
  EXPECT_EQ(f.degrader.y2, 100);
  EXPECT_EQ(f.col_degra->stop(1)->color, 0u);  // black with the panel's switch at 1
  // A value the placement would not produce, so finding 7 afterwards proves that the points were
  // not computed again.
  f.degrader.x1 = 7;
  // The switch is still at 1, which gave black before; a chosen colour must take precedence over
  // it.
  couleur_fin_degrade_choisie = true;
  couleur_fin_degrade_choix = 0x00FF00;
  f.Appliquer_un_gradian(fait, 0xFF0000);
  EXPECT_EQ(f.degrader.x1, 7);
  EXPECT_EQ(f.col_degra->stop(1)->color, 0x00FF00u);
  // Puts both panel globals back to no chosen colour and switch at 0 for the tests that follow.
  couleur_fin_degrade_choisie = false;
  interrupteur_fin_degrade = 0;
}

// The calls share one shape, so later checks build on earlier ones: the values read for laser 9
// must still be there after the rejected number 21.
TEST_F(StyleForme, ParametersFromTheStrokeWindows) {
  TForme f(0, 0, 100, 100);
  f.avec_bordure = false;
  // Both colours passed are the same green. The list then gets the complement as its second stop,
  // 0xFFFFFF - 0x00FF00 = 0xFF00FF, so that the two ends differ. The call also switches the border
  // on.
  f.Appliquer_un_parametre(Tchoose_color_of_laser, 0x00FF00, 0x00FF00);
  ASSERT_NE(f.cocarde_liste, nullptr);
  EXPECT_EQ(f.cocarde_liste->stop(1)->color, 0xFF00FFu);  // the complement of the same colour
  EXPECT_TRUE(f.avec_bordure);
  EXPECT_EQ(f.bordure, 1440);
  EXPECT_EQ(f.etape, 20);
  // 254 tenths of a millimetre are one inch, which is 1440 twips. The size goes to the border, and
  // the stroke thickness is 0.
  f.Appliquer_un_parametre(Tchoose_size_of_laser, 254, 0);
  EXPECT_EQ(f.bordure, 1440);
  EXPECT_EQ(f.epaisseur, 0);
  f.Appliquer_un_parametre(Tchoose_laser_quoi, 9, 0);
  EXPECT_EQ(f.couleur_pinceau, 0x099CFBu);
  EXPECT_EQ(f.border_color, 0x00FFFFu);
  EXPECT_EQ(f.bordure, 1888);
  EXPECT_EQ(f.etape, 18);
  f.Appliquer_un_parametre(Tchoose_laser_quoi, 21, 0);  // outside the table: nothing read
  EXPECT_EQ(f.couleur_pinceau, 0x099CFBu);
  // Both arguments of the next call are 0: the thickness follows this global choice. The second
  // thickness is twice the first, 360 for 180, and the global is put back to 0 afterwards.
  choix_epaisseur_de_trait = 1;
  f.Appliquer_un_parametre(Tchoose_epaisseur_trait, 0, 0);
  EXPECT_EQ(f.epaisseur, 180);
  EXPECT_EQ(f.epaisseur_seconde, 360);
  choix_epaisseur_de_trait = 0;

  f.rec_ombre.activer = 0;
  f.rec_relief.activer = -1;
  // Varies the angle linearly from a start to an end value, here step 1 of 4 between 10 and 50: 10
  // + 40 × 1 / 4 = 20.
  f.fait_varier_l_effet(TDT_relief, 10, 50, 1, 4);
  EXPECT_EQ(f.rec_relief.angle, 20);
  // Zero steps in total would mean a division by zero; the start value, 33, is used instead.
  f.fait_varier_l_effet(TDT_relief, 33, 50, 3, 0);
  EXPECT_EQ(f.rec_relief.angle, 33);
  f.rec_ombre.angle = 5;
  // The shadow is off, so its angle keeps the 5 set just before.
  f.fait_varier_l_effet(TDT_ombre, 90, 0, 1, 2);
  EXPECT_EQ(f.rec_ombre.angle, 5);
}

// ---- property tree

TEST_F(StyleForme, PropertyTreeLabelsAreExact) {
  TForme f(0, 0, 1440, 720);
  f.Desactiver_tous_les_effets(0);
  // With no gradient and no colour list, the exact comparison below holds just the basic entries.
  f.degrader.degrader = degra_nul;
  f.cocarde_liste.reset();
  f.set_name("carré");
  Tarbre_memoire arbre;
  // 1440 by 720 twips are 25.40 by 12.70 mm. The centimetre line rounds to whole numbers, 2.54 to
  // 3 and 1.27 to 1, so it is much coarser than the line above it.
  f.Tree_enum(nullptr, &arbre, nullptr, false, 1, false, 1);
  EXPECT_EQ(arbre.textes(nullptr), (std::vector<std::string>{"Nom=\"carré\"", "Rectangle= (0.00,0.00,25.40,12.70) mm",
                                                             "Position (0;0;3;1) cm soit 3 x 1 cm",
                                                             "Rectangle Entier=0,0,1440,720 twips",
                                                             "Nombre d'éléments=1"}));
  // Each top-level entry carries the shape it describes, so the shape can be found again from the
  // entry.
  for (const auto& e : arbre.racine.enfants) EXPECT_EQ(e->objet, &f);

  Tarbre_memoire detail;
  f.transparent = 128;
  f.style_line = 2;
  // The label writes red first, $123456, although a COLORREF keeps red in its low byte and holds
  // this colour as 0x563412.
  f.brush1.lbColor = RGB(0x12, 0x34, 0x56);
  f.rec_ombre.activer = -1;
  // Shown in tenths of a millimetre: 1440 twips are 25.4 mm, hence 254 in the label.
  f.rec_ombre.longeur = 1440;
  f.rec_relief.activer = -1;
  f.rec_relief.angle = 45;
  // With the fourth argument true the list gains detail such as the frame line, absent from the
  // exact list above. The fifth is the element count, and a count of 0 gets no line.
  f.Tree_enum(nullptr, &detail, nullptr, true, 0, false, 1);
  const auto t = detail.textes(nullptr);
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[0], "Ombre");  // groups first, the later one on top
  EXPECT_EQ(t[1], "Relief");
  // Searches the top level whatever the position, so these checks hold if other entries are added
  // between them.
  auto contient = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
  // 128 out of 255 is 50.2 %, shown as 50.
  EXPECT_TRUE(contient("Transparence: 50 %"));
  EXPECT_TRUE(contient("Filet en pointillé"));
  EXPECT_TRUE(contient("Hexafillcolor=$123456"));
  EXPECT_TRUE(contient("Afficher rectangle d'encadrement : 0"));
  EXPECT_FALSE(contient("Nombre d'éléments=0"));
  const auto ombre = detail.textes(detail.racine.enfants[0].get());
  EXPECT_EQ(ombre[0], "Ombre : 1");
  EXPECT_EQ(ombre[2], "Ombre longeur = 254");
  const auto relief = detail.textes(detail.racine.enfants[1].get());
  EXPECT_EQ(relief[1], "Relief angle = 45°");

  // Gradient stops: listed up to 20, none beyond.
  for (int n : {20, 21}) {
    TForme g(0, 0, 10, 10);
    g.Desactiver_tous_les_effets(0);
    g.degrader.degrader = degra_parallele;
    g.col_degra = std::make_unique<T_Col_point_couleur>();
    for (int i = 0; i < n; ++i) g.col_degra->insert(new T_index_color(i * 10, 0, true));
    Tarbre_memoire a;
    g.Tree_enum(nullptr, &a, nullptr, false, 1, false, 1);
    auto* groupe = a.racine.enfants[0].get();
    EXPECT_EQ(groupe->texte, "Dégradé");
    EXPECT_EQ(groupe->enfants[0]->texte, "Dégradé parallèle");
    EXPECT_EQ(groupe->enfants.size(), n == 20 ? 21u : 1u);
    if (n == 20) {
      // Child 0 is the kind and child 1 the stop at 0, so child 2 is the second stop, at 1 × 10 =
      // 10.
      EXPECT_EQ(groupe->enfants[2]->texte, "Couleur dégradé Transparence=100% Positions=10");
    }
  }
}

// The console edits an entry found by its text: every label of every effect
// group, in order, with each switch and value telling which field it shows.
TEST_F(StyleForme, EveryEffectGroupListsItsFieldsInOrder) {
  TForme f(0, 0, 100, 100);
  f.Desactiver_tous_les_effets(0);
  f.degrader.degrader = degra_nul;
  f.cocarde_liste.reset();
  Trec_Relief& r = f.rec_relief;
  // The numbers differ from field to field, in the thirties for the relief, forties for the rays
  // and so on, and neighbouring switches alternate between -1 and 0. A label reading the wrong
  // neighbour therefore shows a wrong value.
  r.activer = -1, r.angle = 31, r.longeur = 32, r.lumiere = 33, r.minimum = 34;
  r.check_multiple_color_relief = -1, r.Check_relief_HLS = 0, r.Check_relief_Exp = -1, r.check_Smoothing = 0;
  r.check_qui_sestompe = -1, r.decalage_lumiere = 35, r.Check_transition_du_chemin = 0, r.relief_ondulatoire = -1;
  r.relief_symetrique = 0, r.relief_simple_profondeur = -1, r.relief_Roue_de_paon = 0;
  r.relief_Roue_de_paon_bordure = -1, r.relief_Roue_de_paon_relier = 0, r.relief_Ray_sinusoidal = -1;
  r.edit_nombre_boucle = 36;
  TRec_Rayon& y = f.rec_rayon;
  y.activer = -1, y.rayon_direction = 41, y.rayon_longeur = 42, y.rayon_nombre_d_element = 43;
  y.rayon_check_couleurs_transitions = true, y.rayon_check_hls = false, y.rayon_check_exp = true;
  Trec_Ombre& o = f.rec_ombre;
  // The shadow's length is shown converted, 1440 twips as 254, while its thickness and offset,
  // like the lengths of the rays, relief and light, appear as stored.
  o.activer = -1, o.angle = 51, o.longeur = 1440, o.epaisseur_ombre = 53, o.decalage = 54;
  TRec_lumiere& l = f.rec_lumiere;
  // The kinds of light have no value after their label: one that is on gets a line and one that is
  // off gets none, so the parallel light is missing from the expected list.
  l.activer = -1, l.binaire = -1, l.paralelle = 0, l.oblique = -1, l.angle = 61, l.longeur = 62;
  f.rec_gradian.activer = -1, f.rec_gradian.gradian_tls = -1, f.rec_gradian.gradian_avec_finesse = 0;
  // The "Gradian Stroke" label shows this thickness of the shape, not a field of `rec_gradian`.
  f.epaisseur = 71;
  TRec_outline& c = f.rec_outline;
  c.activer = -1, c.border_outline_size = 81, c.border_outline_with_hls_color = -1, c.border_outline_repartition_hls = 0;
  c.border_outline_lighty = -1, c.border_outline_show_the_way_as_a_light = 0, c.border_outline_progress_outside = -1;
  c.outline_border_relier = 0, c.border_outline_sinusoidale = 82;
  Tarbre_memoire arbre;
  f.Tree_enum(nullptr, &arbre, nullptr, false, 1, false, 1);
  using V = std::vector<std::string>;
  const std::vector<std::pair<std::string, V>> attendu = {
      {"Contour",
       {"Contour : 1", "Taille du contour= 81", "Le contour avec des couleurs HLS : 1",
        "Le contour avec une répartition HLS : 0", "Le contour avec une bordure lumineuse : 1",
        "Le contour comme illuminé : 0", "Le contour comme une progression externe : 1",
        "Le contour est connecté : 0", "Le contour est une sinusoïde=82"}},
      {"Gradian border", {"Gradian border : 1", "Gradian Stroke: 71", "Gradian Hue lum sat : 1", "Gradian fin : 0"}},
      {"Lumière",
       {"Lumière : 1", "Lumière binaire", "Lumière oblique", "Lumière angle: 61°", "Lumière longeur: 62",
        "Lumière couleur"}},
      {"Ombre",
       {"Ombre : 1", "Ombre angle = 51°", "Ombre longeur = 254", "Ombre epaisseur = 53", "Ombre decalage = 54",
        "Ombre couleur avant", "Ombre couleur arriere", "Ombre sinusoïdale"}},
      {"Rayon",
       {"Rayon : 1", "Rayon angle = 41°", "Rayon longeur = 42", "Rayon nb intermédiaire = 43",
        "Rayon de couleur multiple : 1", "Rayon avec TLS : 0", "Rayon avec Exp : 1"}},
      {"Relief",
       {"Relief : 1", "Relief angle = 31°", "Relief longeur = 32", "Relief lumière = 33%", "Relief minimum = 34%",
        "Relief color", "Relief de multiple couleur : 1", "Relief avec TLS : 0", "Relief avec Exp : 1",
        "Relief Smooth : 0", "Relief qui s'estompe : 1", "Relief décalage de la lumière= 35°",
        "Relief transition du chemin : 0", "Relief ondulatoire : 1", "Relief symétrique : 0",
        "Relief simple profondeur : 1", "Relief Roue de paon : 0", "Relief Roue de paon bordure : 1",
        "Relief Roue de paon relier : 0", "Relief Rayon sinusoïdale : 1", "Relief Ray numbre boucle= 36"}}};
  // At least, not exactly: the six groups come first and the basic entries, such as the rectangle,
  // follow them.
  ASSERT_GE(arbre.racine.enfants.size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    auto* groupe = arbre.racine.enfants[i].get();
    EXPECT_EQ(groupe->texte, attendu[i].first);
    EXPECT_EQ(arbre.textes(groupe), attendu[i].second) << attendu[i].first;
  }
}

// Two variables of the shape bear the name asked for and one does not, so the first call must give
// two cells in order of insertion and pass over "marque".
TEST_F(StyleForme, TableOfVariablesGivesOneCellPerMatchingVariable) {
  TForme f(0, 0, 10, 10);
  f.set_name("pompe");
  f.ses_variables->insert(new Tvar_nom_qualite("débit", "12 l", 0, ""));
  f.ses_variables->insert(new Tvar_nom_qualite("marque", "Acme", 0, ""));
  f.ses_variables->insert(new Tvar_nom_qualite("débit", "14 l", 0, ""));
  metalist noms, lignes;
  Tvar_nom_qualite debit("débit", "", 0, ""), couleur("couleur", "", 0, "");
  std::int32_t n = 0;
  f.Explore_for_table(0, 0, 0, n, &noms, &debit, "Arial", 12, &lignes);
  // The first argument is now 1 and the same lists are passed, so the result is added to the row
  // opened by the first call. A name the shape lacks still gives a cell, "-".
  f.Explore_for_table(1, 0, 0, n, &noms, &couleur, "Arial", 12, &lignes);  // the same row
  ASSERT_EQ(lignes.count(), 1);
  ASSERT_EQ(noms.count(), 1);
  auto* ligne = dynamic_cast<metalist*>(lignes.at(0));
  // Two cells for "débit" and one for the missing "couleur".
  ASSERT_EQ(ligne->count(), 3);
  EXPECT_EQ(std::string(dynamic_cast<tforme_color*>(ligne->at(0))->name), "12 l");
  EXPECT_EQ(std::string(dynamic_cast<tforme_color*>(ligne->at(1))->name), "14 l");
  EXPECT_EQ(std::string(dynamic_cast<tforme_color*>(ligne->at(2))->name), "-");  // no such variable
}

TEST_F(StyleForme, OriginOfATwoNodePath) {
  // A minimal path: it keeps its nodes and origin in plain members and counts recomputations, so
  // the method can be followed through the virtual functions it calls.
  struct Chemin : TForme {
    Chemin() : TForme(0, 0, 10, 10) {}
    elementlist noeuds;
    std::int32_t ox = 100, oy = 200;
    int calculs = 0;
    elementlist* get_elements() override { return &noeuds; }
    std::int32_t Get_x() override { return ox; }
    std::int32_t Get_y() override { return oy; }
    void Set_x(std::int32_t x) override { ox = x; }
    void Set_y(std::int32_t y) override { oy = y; }
    void calcul() override { ++calculs; }
  };
  Chemin c;
  c.noeuds.insert(new ligneNode(10, 20));
  c.noeuds.insert(new ligneNode(50, 70));
  ligneNode ici(10, 20);
  // The node at the given point becomes the new origin. The origin moves by (10, 20) and the nodes
  // by the opposite, so the drawing stays in place: the second node was at 100 + 50 and is now at
  // 110 + 40, still 150.
  EXPECT_TRUE(c.Adapter_le_point_d_origine_pour_le_remetre_en_zero(&ici));
  EXPECT_EQ(c.ox, 110);
  EXPECT_EQ(c.oy, 220);
  auto* second = dynamic_cast<TDPoint*>(c.noeuds.at(1));
  EXPECT_EQ(second->x, 40);
  EXPECT_EQ(second->y, 50);
  EXPECT_EQ(dynamic_cast<TDPoint*>(c.noeuds.at(0))->x, 0);
  c.noeuds.insert(new ligneNode(1, 1));
  // After the first call the first node is at (0, 0), so this point does match a node; the refusal
  // comes from the number of nodes.
  ligneNode zero(0, 0);
  EXPECT_FALSE(c.Adapter_le_point_d_origine_pour_le_remetre_en_zero(&zero));  // three nodes
  EXPECT_EQ(c.calculs, 2);  // recomputed all the same
  EXPECT_FALSE(c.Adapter_le_point_d_origine_pour_le_remetre_en_zero(nullptr));
}

TEST_F(StyleForme, MemoryTreeInsertsSiblingsAndExpands) {
  Tarbre_memoire a;
  auto x = a.AddChildObject(nullptr, "a", nullptr);
  a.AddChildObject(nullptr, "c", nullptr);
  // `AddObject` takes a sibling, not a parent: "b" lands right after "a" and before "c", which was
  // already there.
  a.AddObject(x, "b", &a);
  a.AddChildObjectFirst(nullptr, "0", nullptr);
  a.Expand(x);
  EXPECT_EQ(a.textes(nullptr), (std::vector<std::string>{"0", "a", "b", "c"}));
  // Index 2 is "b" once "0" has been put in front; its object must have stayed with it through
  // that insertion.
  EXPECT_EQ(a.racine.enfants[2]->objet, &a);
  EXPECT_TRUE(Tarbre_memoire::de(x)->deplie);
}

}  // namespace
