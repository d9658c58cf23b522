// The layer's drawing interface: the path under construction, its nodes,
// names and arrows, and the figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"

namespace {

using CalqueDs = document::DocumentTest;

// Gives null when the entry at i is of another class. The tests dereference the result at once, so
// they ask only for indexes where a path was built.
Tforme_dessin* element(TCalque& c, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(c.at(i)); }

TEST_F(CalqueDs, RelativeNodesTakeAbsolutePointsAndSkipTheOrigin) {
  struct Cas {
    const char* quoi;
    void (*construire)(TCalque&);
    const char* attendu;
  };
  // Each case starts its path at (100, 200), and the relative calls store the absolute point minus
  // that start: (300.4, 200.6) gives 200.4 and 0.6, kept as 200,1. The form without a flag skips
  // too: (100.2, 199.8) leaves 0.2 and -0.2, which round to 0,0, so no node is added.
  const Cas cas[] = {
      {"skip at the origin", [](TCalque& c) { c.Ds_Add_relative_ligne(100, 200, true); }, "point:0,0 "},
      {"no skip", [](TCalque& c) { c.Ds_Add_relative_ligne(100, 200, false); }, "point:0,0 line:0,0 "},
      {"double rounds", [](TCalque& c) { c.Ds_Add_relative_ligne(300.4, 200.6); }, "point:0,0 line:200,1 "},
      {"double skips", [](TCalque& c) { c.Ds_Add_relative_ligne(100.2, 199.8); }, "point:0,0 "},
      {"ray after (10, 20)",
       [](TCalque& c) {
         // Ds_Add_ligne stores its numbers as they are, already relative to the start. The ray
         // leaves from that last node: at 90 degrees, y goes down by 1000, from 20 to -980.
         c.Ds_Add_ligne(10, 20);
         c.Ds_Follow_ray(90, 1000);
       },
       "point:0,0 line:10,20 line:10,-980 "},
      {"back to the start", [](TCalque& c) { c.Ds_zero_path(); }, "point:0,0 line:0,0 "},
      {"closing nodes removed",
       [](TCalque& c) {
         // Two closing nodes, one of them in the middle of the path: the removal must take out
         // both and keep the lines around them.
         c.Ds_Add_ligne(5, 5);
         c.Ds_Close_path();
         c.Ds_Add_ligne(7, 7);
         c.Ds_Close_path();
         c.Ds_Remove_Close_path();
       },
       "point:0,0 line:5,5 line:7,7 "},
      {"last node removed",
       [](TCalque& c) {
         c.Ds_Add_Bezier(1, 2);
         c.Ds_Add_Spline(3, 4);
         c.Ds_Remove_last_plot();
       },
       "point:0,0 bézier:1,2 "},
  };
  for (const Cas& k : cas) {
    // A new layer for each case, so no node is carried over. The path is read through Ds_chemin()
    // while under construction, without being added to the layer.
    TCalque c("a");
    c.Ds_Start_path(100, 200);
    k.construire(c);
    ASSERT_NE(c.Ds_chemin(), nullptr);
    EXPECT_EQ(noeuds(*c.Ds_chemin()->elements), k.attendu) << k.quoi;
  }
}

TEST_F(CalqueDs, AddKeepsThePathDesignatedAndASecondAddDoesNothing) {
  TCalque c("a");
  c.Ds_Add_ligne(1, 1);  // no path: nothing
  c.Ds_Add_ce_chemin();
  EXPECT_EQ(c.count(), 0);
  c.Ds_Start_path(0, 0);
  c.Ds_Start_path(5, 6);  // the first one is abandoned, never added
  c.Ds_Add_ligne(1, 1);
  c.Ds_Add_ce_chemin();
  // The path stays designated after the first add, so only a check inside the call keeps the same
  // element from entering the layer twice.
  c.Ds_Add_ce_chemin();
  ASSERT_EQ(c.count(), 1);
  EXPECT_EQ(c.Ds_chemin(), c.at(0));
  c.Ds_Set_stroke_color(0x123456);  // still the added path
  EXPECT_EQ(element(c, 0)->couleur_pinceau, 0x123456u);
  // Ds_chemin() pointed at this very element, so the removal has to clear it. The stroke call that
  // follows then finds no path and must do nothing.
  c.atfree(0);  // the element leaves the layer: no path any more
  EXPECT_EQ(c.Ds_chemin(), nullptr);
  c.Ds_Set_stroke_color(1);
}

TEST_F(CalqueDs, NamesAreCutOrRefused) {
  // Longer than the 31 characters a name keeps. Ds_add_un_nom refuses such a name and leaves
  // "court" in place, whereas Ds_Add_name_l_element cuts it to its first 31.
  const std::string quarante(40, 'n');
  TCalque c("a");
  c.Ds_Start_path(0, 0);
  c.Ds_add_un_nom("court");
  c.Ds_add_un_nom(quarante);
  EXPECT_STREQ(c.Ds_chemin()->name, "court");
  c.Ds_Add_name_l_element(quarante);
  EXPECT_EQ(std::string(c.Ds_chemin()->name), std::string(31, 'n'));
}

TEST_F(CalqueDs, ArrowToFinishSetsTheDimensionRecord) {
  TCalque c("a");
  c.Ds_Start_path(0, 0);
  c.Ds_Add_ligne(1000, 0);
  c.Ds_Add_arrow_to_finish(0x00FF00);
  // A reference into the path's own record, so the checks further down see what the later calls
  // change without fetching it again.
  const T_forme_cotation& k = c.Ds_chemin()->cotation;
  EXPECT_EQ(k.cota_taille, 360);
  EXPECT_EQ(k.cota_angle, 16);
  EXPECT_EQ(k.fin, 1);
  EXPECT_EQ(k.une_couleur_bien_choisie, 0x00FF00u);
  // The colour passed in goes to the dimension record only; the brush gets 255 whatever that
  // colour is.
  EXPECT_EQ(c.Ds_chemin()->brush1.lbColor, 255u);
  EXPECT_STREQ(c.Ds_chemin()->name, "Arrow");
  c.Ds_Add_set_small_arrow();
  EXPECT_EQ(k.cota_taille, 567);
  c.Ds_Add_arrow_to_begin();
  c.Ds_Add_arrow_to_Each();
  // Both ends were switched on by the two calls before, so the zero sum shows that the cleaning
  // clears the start as well as the finish.
  c.Ds_Clean_tag_cotation();
  EXPECT_EQ(k.debut + k.fin, 0);
  EXPECT_FALSE(k.bool_check_multiligne);
}

TEST_F(CalqueDs, FiguresBuildTheirNodes) {
  TCalque c("a");
  // The circle and the hexagon enter the layer by themselves, while the two rectangles wait for
  // Ds_Add_ce_chemin. The circle is given by its diameter: 101 halves to a radius of 50, the x of
  // its node.
  c.Ds_add_cercle(0, 0, 101, false, 0x0000FF);
  c.Ds_add_rectangle(10, 20, 30, 40, true);
  c.Ds_Add_ce_chemin();
  c.Ds_Ajouter_un_hexagone(0, 0, 100);
  c.Ds_Start_path(0, 0);
  c.Ds_add_rectangle_arrondis(100, 50, 10, false);
  c.Ds_Add_ce_chemin();
  ASSERT_EQ(c.count(), 4);
  EXPECT_EQ(noeuds(*element(c, 0)->elements), "point:0,0 circle:50,0 ");
  EXPECT_EQ(element(c, 0)->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(noeuds(*element(c, 1)->elements), "point:0,0 line:30,0 line:30,40 line:0,40 line:0,0 poly:0,0 ");
  // Corners at 100 from the centre: half of it is 50, and 100 times the sine of 60 degrees is
  // 86.6, rounded to 87. The outline ends by a line back to its first corner.
  EXPECT_EQ(noeuds(*element(c, 2)->elements),
            "point:-100,0 line:-50,87 line:50,87 line:100,0 line:50,-87 line:-50,-87 line:-100,0 ");
  EXPECT_STREQ(element(c, 2)->name, "Hexagone");
  // The start point is the end of the top left rounding, one radius to the right of the left side,
  // which therefore runs at x = -10. Straight sides stop a radius short of the corners: 100 - 10 =
  // 90 and 50 - 10 = 40.
  EXPECT_EQ(noeuds(*element(c, 3)->elements),
            "point:0,0 line:90,0 quart:100,10 line:100,40 quart:90,50 line:0,50 quart:-10,40 line:-10,10 "
            "quart:0,0 ");
}

TEST_F(CalqueDs, GradientAcrossThePathHasTwoStops) {
  TCalque c("a");
  c.Ds_add_rectangle(0, 0, 200, 100, false);
  c.Ds_Ajouter_un_gradian(0, 0x0000FF, 0xFF0000);
  Tforme_dessin* f = c.Ds_chemin();
  // The rectangle was asked for with its closing flag off, yet the path must count as closed once
  // it has its gradient.
  EXPECT_TRUE(f->is_fermer());
  EXPECT_EQ(f->degrader.degrader, degra_deux_point);
  ASSERT_TRUE(f->col_degra);
  ASSERT_EQ(f->col_degra->Count(), 2);
  EXPECT_EQ(f->col_degra->stop(1)->pos, 1000);
  // With 0 as first argument the axis is horizontal, and its first point lies to the right of the
  // second.
  EXPECT_EQ(f->degrader.y1, f->degrader.y2);
  EXPECT_GT(f->degrader.x1, f->degrader.x2);
}

TEST_F(CalqueDs, TextLinesAndLabels) {
  TCalque c("a");
  c.Ds_add_True_Type_Texte_at_this_point(10, 20, 0, "Texte", "Arial", 12, 0x0000FF, "nom");
  c.Ds_add_True_Type_Texte_at_this_point(10, 20, 0, "Texte", "Arial", 12, 0, std::string(40, 'n'));
  // This form stores half the height it is given, 24 becoming 12, and the angle in tenths of a
  // degree, 90 becoming 900.
  c.Ds_add_True_Type_Texte_at_this_point_and_rotation(0, 0, 0, 90, 0, "T", "Arial", 24, 0, "");
  c.Ds_add_True_Type_Texte_center_on_this_point(1000, 1000, 0, "Centre", "Arial", 12, false, false, 0, "");
  c.Ds_add_little_texte(5, 6, 0, 3, "petit", 0xFF0000);
  // A label centred on a point takes the name it is given, a long one cut.
  c.Ds_add_little_texte_center_on_this_point(100, 100, 0, 3, "centre", 0, std::string(40, 'n'));
  c.Ds_add_little_texte_center_on_this_point(100, 100, 0, 3, "centre", 0, "");
  ASSERT_EQ(c.count(), 7);
  EXPECT_EQ(std::string(dynamic_cast<tforme_little_texte*>(c.at(5))->name), std::string(31, 'n'));
  // An empty name falls back on the text of the label.
  EXPECT_STREQ(dynamic_cast<tforme_little_texte*>(c.at(6))->name, "centre");
  auto* a = dynamic_cast<tforme_ligne*>(c.at(0));
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->name, "nom");
  EXPECT_EQ(a->brush1.lbColor, 0x0000FFu);
  EXPECT_STREQ(dynamic_cast<tforme_ligne*>(c.at(1))->name, "Texte");  // a long name is refused
  auto* r = dynamic_cast<tforme_ligne*>(c.at(2));
  EXPECT_EQ(r->size, 12);
  EXPECT_EQ(r->rotation, 900);
  // The labels added afterwards do not take over ds_forme_ligne: it stays on the last text line.
  EXPECT_EQ(c.ds_forme_ligne, c.at(3));
  // Measured with the line's own font: its frame is centred on the point.
  auto* centre = dynamic_cast<tforme_ligne*>(c.at(3));
  EXPECT_LT(centre->position.x, 1000);
  // The frame has whole coordinates, so its middle can miss the point by a half; the tolerance of
  // 1 allows for that.
  EXPECT_NEAR((centre->rect.left + centre->rect.right) / 2.0, 1000, 1);
  EXPECT_NEAR((centre->rect.top + centre->rect.bottom) / 2.0, 1000, 1);
  auto* l = dynamic_cast<tforme_little_texte*>(c.at(4));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->couleur_pinceau, 0xFF0000u);
  EXPECT_STREQ(l->name, "petit");
}

}  // namespace

namespace {

using CalqueConstructions = document::DocumentTest;

// The position, then the nodes relative to it, in one string such as "0,-100|point:0,0 line:1000,0
// ". An element of another class gives "none", so the comparison fails instead of a null being
// read.
std::string decrire(node* n) {
  auto* f = dynamic_cast<Tforme_dessin*>(n);
  return f ? std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements) : "none";
}

TEST_F(CalqueConstructions, TubeAxisAndPolygon) {
  TCalque c("a");
  // The width of 200 is shared between both sides of the axis, giving two separate strokes at y =
  // -100 and y = 100. With the axis and the polygon that makes four elements.
  c.Ds_add_tube_aux_boulons(0, 0, 1000, 0, 200, 0x00FF00);
  c.Ds_add_un_axe(0, 0, 100, 100, 0xFF);
  c.Ds_add_curciforme(0, 0, 400, 4, 0x123456);
  ASSERT_EQ(c.count(), 4);
  EXPECT_EQ(decrire(c.at(0)), "0,-100|point:0,0 line:1000,0 ");
  EXPECT_EQ(decrire(c.at(1)), "0,100|point:0,0 line:1000,0 ");
  EXPECT_EQ(element(c, 0)->couleur_pinceau, 0x00FF00u);
  EXPECT_STREQ(element(c, 2)->name, "Axe");
  EXPECT_EQ(element(c, 2)->style_line, 103);
  // In absolute terms the corners are (100,0), (0,-100), (-100,0) and (0,100). The closing node
  // joins the last to the first, with no line back.
  EXPECT_EQ(decrire(c.at(3)), "100,0|point:0,0 line:-100,-100 line:-200,0 line:-100,100 poly:0,0 ");
  EXPECT_EQ(element(c, 3)->brush1.lbColor, 0x123456u);
}

TEST_F(CalqueConstructions, CirclesRoundACircle) {
  // Circles touching each other and the middle one satisfy r = (R + r) sin(180/n), about 2414 for
  // n = 4; the values expected here lie slightly below. For n = 2 the sine is 1 and no radius
  // fits, yet the result must stay finite.
  EXPECT_EQ(Rayon_des_cercles_autour(1000, 4), 2408);
  EXPECT_EQ(Rayon_des_cercles_autour(1000, 8), 617);
  EXPECT_EQ(Rayon_des_cercles_autour(1000, 2), 51000);
  TCalque c("a");
  c.Ds_add_cercle(0, 0, 2000, true, 0);
  EXPECT_FALSE(c.Repartir_des_cercles_autour_de_ce_cercle(4));  // nothing selected
  c.addindex(0);
  EXPECT_FALSE(c.Repartir_des_cercles_autour_de_ce_cercle(1));
  ASSERT_TRUE(c.Repartir_des_cercles_autour_de_ce_cercle(4));
  ASSERT_EQ(c.count(), 5);
  // The centre lies at 1000 + 2408 = 3408 from the middle. The next circle is a quarter turn on,
  // towards negative y, and its radius node turns with it, pointing outwards.
  EXPECT_EQ(decrire(c.at(1)), "3408,0|point:0,0 circle:2408,0 ");
  EXPECT_EQ(decrire(c.at(2)), "0,-3408|point:0,0 circle:0,-2408 ");
}

TEST_F(CalqueConstructions, ScrewNutAndStrokes) {
  TCalque c("a");
  c.Ds_add_vis(0, 0, 1000, 0, 1000, 200, true, true, true, 0xFF, 0xFF00, 0xFF0000, 0, "Vis");
  // Outline, two threads and the axis.
  ASSERT_EQ(c.count(), 4);
  EXPECT_STREQ(element(c, 0)->name, "Vis");
  EXPECT_TRUE(element(c, 0)->is_fermer());
  EXPECT_EQ(element(c, 0)->couleur_pinceau, 0xFF00u);
  EXPECT_EQ(element(c, 0)->brush1.lbColor, 0xFFu);
  EXPECT_STREQ(element(c, 1)->name, "Filet");
  EXPECT_STREQ(element(c, 3)->name, "Axe");
  // The axis runs past both ends of the 1000 long screw by 100, hence the start at -100 and the
  // length of 1200.
  EXPECT_EQ(decrire(c.at(3)), "-100,0|point:0,0 line:1200,0 ");
  TCalque b("b");
  b.Ds_add_boulon(0, 0, 1000, 0, 0, 100);
  EXPECT_EQ(b.count(), 6);
  TCalque t("t");
  t.Ds_add_un_trait_perpendiculaire_a_l_axe_a_cette_distance(0, 0, 1000, 0, 500, 200, true, 0xFF);
  ASSERT_EQ(t.count(), 4);
  // Centred on the axis, 500 along it: the stroke goes from y = 100 down to y = -100.
  EXPECT_EQ(decrire(t.at(0)), "500,100|point:0,0 line:0,-200 ");
  TCalque k("k");
  k.Ds_add_position_cle(0, 0, 1000, 0, 100, true, 0, 0xFF);
  EXPECT_EQ(k.count(), 4);
  // The slanted part is 50 long at 45 degrees, so 35 each way after rounding: 50 + 35 = 85.
  EXPECT_EQ(decrire(k.at(0)), "-100,-50|point:0,0 line:50,0 line:85,35 ");
}

TEST_F(CalqueConstructions, SnappingGradientsAndCounts) {
  TCalque c("a");
  c.Ds_Start_path(0, 0);
  c.Ds_Add_ligne(100, 0);
  c.Ds_Add_ce_chemin();
  c.Ds_Start_path(110, 5);
  c.Ds_Add_ligne(500, 0);
  c.Ds_Add_ce_chemin();
  c.addindex(0);
  // Of the selected path, the node nearest to (90, 0) is (100, 0). It moves onto (110, 5), the
  // start of the other path, while its own start stays where it was.
  EXPECT_TRUE(c.Coller_au_point_le_plus_proche({90, 0}));
  EXPECT_EQ(decrire(c.at(0)), "0,0|point:0,0 line:110,5 ");
  c.Selectionner_Parametre_des_Degraders_couleur(1, 2);
  ASSERT_TRUE(element(c, 0)->col_degra);
  EXPECT_EQ(element(c, 0)->col_degra->Count(), 2);
  c.Selectionner_Parametre_des_Degraders_radial(degra_circulaire);
  EXPECT_EQ(element(c, 0)->degrader.degrader, degra_circulaire);
  // The paths differ at first; the copy of the second one then counts as one, not as a pair.
  EXPECT_EQ(c.Cherche_le_nombre_de_elements_identiques(), 0);
  c.Ds_Start_path(110, 5);
  c.Ds_Add_ligne(500, 0);
  c.Ds_Add_ce_chemin();
  EXPECT_EQ(c.Cherche_le_nombre_de_elements_identiques(), 1);
}

TEST_F(CalqueConstructions, PhongHemispheresAndCrossFade) {
  TCalque c("a");
  c.Ds_add_Phong(1000, 2000, 501, 0x00FF00, "ignored");
  c.Ds_Add_A_Phong_Light(0, 0, 400, 65, std::string(40, 'L'));
  ASSERT_EQ(c.count(), 2);
  auto* p = dynamic_cast<tformedk_demisphere*>(c.at(0));
  ASSERT_NE(p, nullptr);
  // The size is a diameter: 501 halves to 250, so the frame goes from 1000 - 250 = 750 on the left
  // to 2000 + 250 = 2250 at the bottom.
  EXPECT_EQ(p->r, 250);
  EXPECT_EQ(p->rect.left, 750);
  EXPECT_EQ(p->rect.bottom, 2250);
  EXPECT_EQ(p->angle_lumiere_horizontal, 50);
  EXPECT_EQ(p->angle_lumiere_vertical, 50);
  EXPECT_EQ(p->pourcent_phong, 80);
  EXPECT_TRUE(p->avec_effet_fondu);
  EXPECT_FALSE(p->avec_perturbation || p->avec_concentrique || p->avec_paralelle || p->avec_des_lignes_rouges ||
               p->avec_des_axes);
  EXPECT_EQ(p->number_of_ramdom_pixel, 0);
  EXPECT_EQ(p->brush1.lbColor, 0x00FF00u);
  EXPECT_STREQ(p->name, "Phong");
  auto* l = dynamic_cast<tformedk_demisphere*>(c.at(1));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->angle_lumiere_horizontal, 90);
  EXPECT_EQ(l->angle_lumiere_vertical, 90);
  EXPECT_EQ(l->pourcent_phong, 65);
  EXPECT_EQ(std::string(l->name), std::string(31, 'L'));

  // The cross-fade toggles on the selected text lines only, and a line
  // that comes on is made opaque.
  TCalque t("t");
  t.metalist::insert(new tforme_ligne(0, 0, 0, "abc", "arial", 12, false, false, false, false, 0));
  t.Ds_Start_path(0, 0);
  t.Ds_Add_ligne(10, 0);
  t.Ds_Add_ce_chemin();
  // Only the path is selected here, so there is no text line to toggle and the call reports false.
  t.addindex(1);
  EXPECT_FALSE(t.Selectionner_le_fondu_enchainer());
  t.addindex(0);
  auto* ligne = static_cast<tforme_ligne*>(t.at(0));
  ligne->transparent = 40;
  EXPECT_TRUE(t.Selectionner_le_fondu_enchainer());
  EXPECT_TRUE(ligne->fondu_enchainer);
  EXPECT_EQ(ligne->transparent, 255);
  // Set back to 40 to show that switching the fade off leaves the transparency alone; only
  // switching it on forces 255.
  ligne->transparent = 40;
  EXPECT_TRUE(t.Selectionner_le_fondu_enchainer());
  EXPECT_FALSE(ligne->fondu_enchainer);
  EXPECT_EQ(ligne->transparent, 40);
  EXPECT_FALSE(static_cast<TForme*>(t.at(1))->fondu_enchainer);
}

}  // namespace
