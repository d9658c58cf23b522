// The style record: its fields and their defaults, the current drawing
// attributes in both directions, and the operations that change the style.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/settings_sandbox.h"
#include "model/lecture_ato_state.h"
#include "model/index_color.h"
#include "model/style_marqueur.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "model/var_nom_qualite.h"
#include "mstyle_fixture.h"

namespace {

// Gives each test a renewed settings store and the start state of the current attributes, which
// are globals that constructors and setters of the style record read or write.
class StyleRecord : public SettingsSandbox {
 protected:
  void SetUp() override {
    renew_store();
    reset_current_attributes();
  }
  // Resets again afterwards, because the globals outlive the test and would reach tests that do
  // not use this fixture.
  void TearDown() override { reset_current_attributes(); }
};

// A shape that counts its recomputations.
struct CountingShape : tforme_color {
  CountingShape() : tforme_color(0, 0, 100, 50) {}
  // Replaces the recomputation without calling the base, so the count shows only whether and how
  // often a setter asked for it.
  void calcul() override { ++calculs; }
  int calculs = 0;
};

// Builds a list of colour stops from triples of position, colour and transparency. The caller owns
// the returned list and must hand it to an element or a smart pointer.
T_Col_point_couleur* stops(std::initializer_list<std::array<int, 3>> list) {
  auto* c = new T_Col_point_couleur();
  // The last argument creates the stops as not visible, which a later test uses to show that
  // copying turns them visible.
  for (const auto& s : list) c->insert(new T_index_color(s[0], std::uint32_t(s[1]), s[2], false));
  return c;
}

// ---- fields and defaults ---------------------------------------------------------

TEST_F(StyleRecord, FieldsFollowTheDeclaredOrder) {
  tforme_color e(0, 0, 10, 10);
  // Members of one access level are laid out in declaration order, so
  // increasing addresses prove both presence and order.
  const std::vector<const void*> fields = {
      &e.rect, &e.visible, &e.texture, &e.name, &e.show_rect_cadre, &e.show_rect_cadre_avec_cette_couleur,
      &e.brush1, &e.brush2, &e.brush3, &e.couleur_pinceau, &e.couleur_vecteur, &e.longeur_vecteur,
      &e.Case_afficher_le_vecteur, &e.Case_fermer_le_triangle, &e.switch_marqueur, &e.liste_marqueur,
      &e.style_line, &e.second_Style_line, &e.epaisseur, &e.epaisseur_went, &e.epaisseur_seconde, &e.rop2,
      &e.remplissage, &e.fond, &e.avec_deuxieme_passage, &e.extremiter_circulaire,
      &e.valeur_numerique_du_dessin_du_rayon, &e.couleur_numerique_du_dessin_des_cercles,
      &e.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel, &e.with_regular_circle_on_the_rozo,
      &e.with_circle_who_as_diameter_of, &e.Dans_ce_cas_afficher_une_division_concentrique,
      &e.Number_of_division_concentrique, &e.avec_remplissage, &e.avec_bordure, &e.bordure, &e.etape,
      &e.border_color, &e.definitif_progressive, &e.pen_terminated_style, &e.degrader, &e.texture_offset,
      &e.texture_scale, &e.rec_hachure, &e.rec_ombre, &e.rec_mirroir, &e.rec_relief, &e.rec_lumiere,
      &e.rec_gradian, &e.rec_outline, &e.rec_rayon, &e.rec_point_de_fuite, &e.rect_relief, &e.rec_motif_plume,
      &e.nombre_d_arrete, &e.array_hachure, &e.size_array_hachure, &e.col_degra, &e.plein_et_delier,
      &e.mode_tracer, &e.cocarde_liste, &e.cocarde_remplissage, &e.attrib_murette, &e.ses_variables,
      &e.scannage_de_la_ligne, &e.Normal_extra_style_ligne, &e.transparence_des_corps, &e.transparent,
      &e.transparence_ligne, &e.rect_designation, &e.and_coodinate_afficher, &e.remplissage_evider};
  // Starts at 1 because each address is compared with the one before it. The strict comparison
  // also catches a field listed twice.
  for (std::size_t i = 1; i < fields.size(); ++i)
    EXPECT_LT(reinterpret_cast<std::uintptr_t>(fields[i - 1]), reinterpret_cast<std::uintptr_t>(fields[i]))
        << "field " << i;
  // These sizes are checked when the test is compiled, so a changed field type stops the build
  // before any test runs.
  static_assert(sizeof(e.name) == 33);
  static_assert(sizeof(e.transparent) == 1 && sizeof(e.pen_terminated_style) == 1 && sizeof(e.mode_tracer) == 1);
  static_assert(sizeof(e.size_array_hachure) == 2 && sizeof(e.remplissage_evider) == 4);
}

TEST_F(StyleRecord, NewElementHasTheStartValues) {
  // The corners are passed in reverse, so the expected left 0 and bottom 720 also show that the
  // constructor sorts them.
  tforme_color e(1440, 720, 0, 0);
  // Wide integers let colours, flags, enumerations and widths share one table. Pointers enter as a
  // comparison with null, so an expected 0 means that no list exists yet.
  struct Case {
    const char* field;
    std::int64_t actual, expected;
  };
  // Widths: 1 tenth of a mm is 6 twips, 10 -> 57, 32 -> 181, 80 -> 454,
  // 100 -> 567, 1000 -> 5669, 20 -> 113.
  const Case cases[] = {
      {"rect.left", e.rect.left, 0}, {"rect.bottom", e.rect.bottom, 720}, {"visible", e.visible, 1},
      {"name", std::strcmp(e.name, "?"), 0}, {"show_rect_cadre", e.show_rect_cadre, 0},
      {"cadre colour", e.show_rect_cadre_avec_cette_couleur, RGB(250, 9, 128)},
      {"brush1.lbStyle", e.brush1.lbStyle, 0}, {"brush1.lbColor", e.brush1.lbColor, 0x808080},
      {"brush2.lbColor", e.brush2.lbColor, 0xFFFFFF}, {"brush2.lbHatch", std::int64_t(e.brush2.lbHatch), 0},
      {"brush3.lbColor", e.brush3.lbColor, 0}, {"couleur_pinceau", e.couleur_pinceau, 0},
      {"couleur_vecteur", e.couleur_vecteur, 0xFF0000}, {"longeur_vecteur", e.longeur_vecteur, 0},
      {"liste_marqueur", e.liste_marqueur != nullptr, 0}, {"style_line", e.style_line, 0},
      {"epaisseur", e.epaisseur, 6}, {"epaisseur_went", e.epaisseur_went, 6},
      {"epaisseur_seconde", e.epaisseur_seconde, 0}, {"rop2", e.rop2, 13}, {"remplissage", e.remplissage, 1},
      {"fond", e.fond, 0}, {"avec_deuxieme_passage", e.avec_deuxieme_passage, 0},
      {"valeur_numerique_du_dessin_du_rayon", e.valeur_numerique_du_dessin_du_rayon, 12},
      {"couleur des cercles", e.couleur_numerique_du_dessin_des_cercles, 0xFF0000},
      {"with_circle_who_as_diameter_of", e.with_circle_who_as_diameter_of, 181},
      {"Number_of_division_concentrique", e.Number_of_division_concentrique, 4},
      {"avec_remplissage", e.avec_remplissage, 1}, {"avec_bordure", e.avec_bordure, 0},
      {"bordure", e.bordure, 454}, {"etape", e.etape, 20}, {"border_color", e.border_color, 255},
      {"definitif_progressive", e.definitif_progressive, 0}, {"pen_terminated_style", e.pen_terminated_style, 1},
      {"degrader kind", e.degrader.degrader, 0}, {"degrader.pas", e.degrader.pas, 57},
      {"degrader.angle", e.degrader.angle, 45}, {"degrader.centrex", e.degrader.centrex, 50},
      {"degrader.centrey", e.degrader.centrey, 50}, {"degrader.x2", e.degrader.x2, 0},
      {"texture_offset.x", e.texture_offset.x, 0}, {"texture_scale.x", e.texture_scale.x, 1},
      {"texture_scale.y", e.texture_scale.y, 1},
      {"hachure on", e.rec_hachure.activer_uno | e.rec_hachure.activer_dos | e.rec_hachure.bool_tiretet, 0},
      {"hachure.espacement", e.rec_hachure.espacement, 50}, {"hachure.num_width_une", e.rec_hachure.num_width_une, 6},
      {"hachure.angle_uno", e.rec_hachure.angle_uno, 45}, {"hachure.num_angle_uno", e.rec_hachure.num_angle_uno, 0},
      {"hachure.color_hach_uno", e.rec_hachure.color_hach_uno, RGB(0, 255, 0)},
      {"hachure.color_hach_dos", e.rec_hachure.color_hach_dos, RGB(0, 0, 255)},
      {"ombre.activer", e.rec_ombre.activer, 0}, {"ombre.longeur", e.rec_ombre.longeur, 567},
      {"ombre.decalage", e.rec_ombre.decalage, 283}, {"ombre.nbetape", e.rec_ombre.nbetape, 20},
      {"ombre.color_devant", e.rec_ombre.color_devant, RGB(192, 192, 192)},
      {"ombre.Valeur_Transparence", e.rec_ombre.Valeur_Transparence, 100},
      {"ombre.col_ombre", e.rec_ombre.col_ombre != nullptr, 0},
      {"mirroir.mirroir_transparence", e.rec_mirroir.mirroir_transparence, 255},
      {"mirroir.bool_couleur_unis", e.rec_mirroir.bool_couleur_unis != 0, 1},
      {"mirroir.bool_couleur_graduelle", e.rec_mirroir.bool_couleur_graduelle, 0},
      {"relief.activer", e.rec_relief.activer, 0}, {"relief.longeur", e.rec_relief.longeur, 567},
      {"relief.lumiere", e.rec_relief.lumiere, 125}, {"relief.minimum", e.rec_relief.minimum, 20},
      {"relief.color", e.rec_relief.color, RGB(0, 0, 255)}, {"relief.edit_nombre_boucle", e.rec_relief.edit_nombre_boucle, 4},
      {"lumiere.paralelle", e.rec_lumiere.paralelle != 0, 1}, {"lumiere.longeur", e.rec_lumiere.longeur, 10},
      {"lumiere.Color", e.rec_lumiere.Color, RGB(128, 128, 128)},
      {"gradian.activer", e.rec_gradian.activer, 0}, {"outline.activer", e.rec_outline.activer, 0},
      {"outline.size", e.rec_outline.border_outline_size, 567},
      {"outline.hls", e.rec_outline.border_outline_with_hls_color != 0, 1},
      {"outline.lighty", e.rec_outline.border_outline_lighty, 0},
      {"rayon.direction", e.rec_rayon.rayon_direction, 45}, {"rayon.longeur", e.rec_rayon.rayon_longeur, 567},
      {"rayon.elements", e.rec_rayon.rayon_nombre_d_element, 40},
      {"fuite.activer", e.rec_point_de_fuite.activer, 0},
      {"fuite.direction", e.rec_point_de_fuite.vers_point_de_fuite, 45},
      {"fuite.distance", e.rec_point_de_fuite.distance_du_centre_au_point_de_fuite, 5669},
      {"fuite.arrondi", e.rec_point_de_fuite.distance_de_projection_de_l_arrondit, 567},
      {"fuite.arc_en_ciel", e.rec_point_de_fuite.methode_arc_en_ciel != 0, 1},
      {"fuite.gris", e.rec_point_de_fuite.methode_gradians_gris, 0},
      {"rect_relief.right", e.rect_relief.right, 0},
      {"motif.activer", e.rec_motif_plume.activer, 0}, {"motif.Size_1", e.rec_motif_plume.Size_1, 57},
      {"motif.Size_2", e.rec_motif_plume.Size_2, 113}, {"motif.Size_Ligne", e.rec_motif_plume.Size_Ligne, 6},
      {"motif.Transparent_4", e.rec_motif_plume.Transparent_4, 255},
      {"motif.Color_1", e.rec_motif_plume.Color_Motifs_des_plumes[1], 0xFF0000},
      {"motif.list shared", e.rec_motif_plume.list_plume == ppr.Rec_Motif_plume.list_plume, 1},
      {"nombre_d_arrete", e.nombre_d_arrete, 0}, {"array_hachure", e.array_hachure != nullptr, 0},
      {"col_degra", e.col_degra != nullptr, 0}, {"plein_et_delier", e.plein_et_delier != nullptr, 0},
      {"mode_tracer", e.mode_tracer, TDM_Ligne}, {"cocarde_liste", e.cocarde_liste != nullptr, 0},
      {"ses_variables empty", e.ses_variables && e.ses_variables->count() == 0, 1},
      {"scannage_de_la_ligne", e.scannage_de_la_ligne, 0}, {"Normal_extra_style_ligne", e.Normal_extra_style_ligne, 0},
      {"transparence_des_corps", e.transparence_des_corps, 0}, {"transparent", e.transparent, 255},
      {"transparence_ligne", e.transparence_ligne, 255}, {"rect_designation.left", e.rect_designation.left, -1},
      {"rect_designation.bottom", e.rect_designation.bottom, -2},
      {"and_coodinate_afficher", e.and_coodinate_afficher, 0}, {"remplissage_evider", e.remplissage_evider, 0},
  };
  // The field name is printed on failure, since the line number would be the same for all rows.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
}

TEST_F(StyleRecord, CreationAdjustsPenWidthAndRasterWhateverTheCurrentAttributes) {
  // The constructor takes the pen from this global and then adjusts it, turning white into black
  // unless the laser border is on.
  couleur_pinceau_courante = RGB(255, 255, 255);
  {
    tforme_color e(0, 0, 10, 10);
    EXPECT_EQ(e.couleur_pinceau, RGB(0, 0, 0)) << "a white pen without laser border becomes black";
  }
  // Flags in these records use -1 for true and 0 for false.
  ppr.Rec_dess.check_bordure = -1;
  {
    tforme_color e(0, 0, 10, 10);
    EXPECT_EQ(e.couleur_pinceau, RGB(255, 255, 255)) << "the laser border draws the stroke";
  }
  // Selects another raster operation on purpose: a new element must still get 13, the plain copy
  // mode, whatever the record says.
  ppr.Rec_dess.rb_copy = 0;
  ppr.Rec_dess.rb_xor = -1;
  ppr.Rec_dess.epaisseur_seconde = 50;
  // Building an element has a side effect here: the zero width is raised to 1 in the global record
  // itself, and that 1 then becomes 6 twips in the element.
  ppr.Rec_dess.epaisseur = 0;
  tforme_color e(0, 0, 10, 10);
  EXPECT_EQ(e.rop2, 13);
  EXPECT_EQ(e.epaisseur_seconde, 0);
  EXPECT_EQ(ppr.Rec_dess.epaisseur, 1) << "the current width is raised in the global";
  EXPECT_EQ(e.epaisseur, 6);
}

// Fills the fields that refer to separate memory, then checks that the copy has equal contents at
// different addresses. A shared list would be freed twice when both elements are destroyed.
TEST_F(StyleRecord, CopyIsDeepAndOwnsItsLists) {
  tforme_color a(0, 0, 100, 100);
  a.col_degra.reset(stops({{0, 255, 255}, {1000, 0xFF0000, 128}}));
  // The shadow and relief lists are plain pointers, not smart ones, yet the element owns them.
  // They are null in a new element, so this assignment loses nothing.
  a.rec_ombre.col_ombre = stops({{10, 1, 2}});
  a.rec_relief.col_relief = stops({{20, 3, 4}});
  a.cocarde_liste.reset(stops({{30, 5, 6}}));
  a.liste_marqueur = std::make_unique<metalist>();
  a.liste_marqueur->insert(new TStyle_marqueur(1, 2, 3, 4, 5));
  // A derived class is used so that the check on the copy can show that the real type survives,
  // not just the base part.
  a.ses_variables->insert(new Tvar_nom_qualite_numeric("n", "1", 7, ""));
  // The count belongs to the array allocated next and has to match its length, because the array
  // carries no length of its own.
  a.nombre_d_arrete = 2;
  a.array_hachure = std::make_unique<tbipoint[]>(2);
  a.array_hachure[1] = tbipoint{{1, 2}, {3, 4}};
  // The size in bytes: two entries of two points, each point holding two 32-bit integers, make 2 *
  // 16 = 32.
  a.size_array_hachure = 32;
  a.texture = "bois.bmp";
  std::strcpy(a.name, "carré");

  tforme_color b(a);
  EXPECT_STREQ(b.name, "carré");
  EXPECT_EQ(b.texture, "bois.bmp");
  ASSERT_TRUE(b.col_degra);
  EXPECT_NE(b.col_degra.get(), a.col_degra.get());
  EXPECT_EQ(b.col_degra->stop(1)->transparent, 128);
  EXPECT_NE(b.rec_ombre.col_ombre, a.rec_ombre.col_ombre);
  EXPECT_NE(b.rec_relief.col_relief, a.rec_relief.col_relief);
  EXPECT_EQ(b.rec_relief.col_relief->stop(0)->pos, 20);
  EXPECT_NE(b.cocarde_liste.get(), a.cocarde_liste.get());
  ASSERT_EQ(b.liste_marqueur->count(), 1);
  EXPECT_NE(b.liste_marqueur->at(0), a.liste_marqueur->at(0));
  ASSERT_EQ(b.ses_variables->count(), 1);
  EXPECT_NE(dynamic_cast<Tvar_nom_qualite_numeric*>(b.ses_variables->at(0)), nullptr);
  EXPECT_EQ(b.array_hachure[1].b.y, 4);
  EXPECT_EQ(b.size_array_hachure, 32);
  // Cloning goes through the node interface, and the result must still be a tforme_color.
  std::unique_ptr<node> c(b.Clone());
  EXPECT_NE(dynamic_cast<tforme_color*>(c.get()), nullptr);
  // Each element frees its own lists: the sanitizer run proves no double free.
}

// ---- current drawing attributes -------------------------------------------------

TEST_F(StyleRecord, InkAttributeChangesOnlyThePen) {
  tforme_color e(0, 0, 100, 100);
  // A snapshot taken before the globals change, used as the reference for the fields that must
  // stay as they were.
  tforme_color before(e);
  // All these globals are moved away from the element's values, so a group that copied too much
  // would show up in the comparisons below.
  couleur_pinceau_courante = RGB(1, 2, 3);
  brosse_courante.lbColor = RGB(4, 5, 6);
  brosse_seconde_courante.lbColor = RGB(7, 8, 9);
  ppr.Rec_dess.epaisseur = 40;
  ppr.Rec_dess.check_bordure = -1;
  ppr.Rec_dess.remplit = 0;
  e.get_dess_attributs(TQA_encre);
  EXPECT_EQ(e.couleur_pinceau, RGB(1, 2, 3));
  EXPECT_EQ(e.brush1.lbColor, before.brush1.lbColor);
  EXPECT_EQ(e.brush2.lbColor, before.brush2.lbColor);
  EXPECT_EQ(e.epaisseur, before.epaisseur);
  EXPECT_EQ(e.avec_bordure, before.avec_bordure);
  EXPECT_EQ(e.avec_remplissage, before.avec_remplissage);
}

TEST_F(StyleRecord, AttributeGroupsCopyTheirOwnFields) {
  // An alias for the global record, so the assignments below change the current attributes and not
  // a local copy.
  Trec_dess& D = ppr.Rec_dess;
  // Widths here are in tenths of a millimetre and become twips by the factor 1440 / 254: 20 gives
  // 113.4, so 113, and 40 gives 226.8, so 227.
  D.epaisseur = 20;
  D.epaisseur_went = 40;
  D.check_progressive = -1;
  D.rb_or = -1;
  // With the alternate mode off, the fill mode expected later is 2, the winding rule.
  D.rb_alternate = 0;
  D.rb_masque = 1;
  D.check_bordure = -1;
  D.epaisseur_bordure = 10;
  D.nb_etape = 7;
  // Too large for the one-byte field on purpose: 300 - 256 = 44.
  D.edit_transparence = 300;
  extremite_courante = 2;
  couleur_laser_courante = 0x123456;
  col_point_couleur_degrade.reset(stops({{0, 9, 255}, {1000, 8, 255}}));

  tforme_color e(0, 0, 10, 10);
  // This group writes the main width into both ends. The constructor had already taken the far-end
  // width of 40, so the 113 found there shows that it was overwritten.
  e.get_dess_attributs(TQA_epaisseur);
  EXPECT_EQ(e.epaisseur, 113);
  EXPECT_EQ(e.epaisseur_went, 113) << "the width group ignores the far-end width";
  EXPECT_TRUE(e.definitif_progressive);

  // This group takes the far-end width, raster operation, fill mode, background, laser border and
  // transparency from the record, and copies the global stop list.
  e.get_dess_attributs(TQA_autre);
  EXPECT_EQ(e.epaisseur_went, 227);
  EXPECT_EQ(e.rop2, 15);
  EXPECT_EQ(e.remplissage, 2);
  EXPECT_EQ(e.fond, 4);
  EXPECT_EQ(e.bordure, 57);
  EXPECT_EQ(e.etape, 7);
  EXPECT_EQ(e.border_color, 0x123456u);
  EXPECT_EQ(e.transparent, 44) << "the low byte of the dialog's value";
  EXPECT_EQ(e.pen_terminated_style, 2);
  ASSERT_TRUE(e.cocarde_liste);
  // The element holds its own copy of the list, so replacing or freeing the global one does not
  // affect it.
  EXPECT_NE(e.cocarde_liste.get(), col_point_couleur_degrade.get());
  EXPECT_EQ(e.cocarde_liste->Count(), 2);

  // Style, colour and hatch all differ from the start values, so the checks show that the whole
  // brush is copied and not just its colour.
  brosse_seconde_courante = tagLOGBRUSH{2, 0xABCDEF, 3};
  e.get_dess_attributs(TQA_fin_degrader);
  EXPECT_EQ(e.brush2.lbStyle, 2u);
  EXPECT_EQ(e.brush2.lbColor, 0xABCDEFu);
  EXPECT_EQ(e.brush2.lbHatch, 3u);
  EXPECT_EQ(e.epaisseur, 113) << "shadow and relief groups copy nothing";
  // After both calls the raster operation must still be the 15 set by the earlier group.
  e.get_dess_attributs(TQA_ombre);
  e.get_dess_attributs(TQA_relief);
  EXPECT_EQ(e.rop2, 15);
}

TEST_F(StyleRecord, FillAttributeColoursADimensionLine) {
  Tforme_dessin d(0, 0);  // its start node, then one line: a dimension line
  d.elements->add_ligne(1000, 0);
  // Non-zero ends mark the line as a dimension line, and the fill colour then also goes to its
  // dimension colour.
  d.cotation.debut = 1;
  d.cotation.fin = 3;
  brosse_courante.lbColor = RGB(9, 9, 9);
  d.get_dess_attributs(TQA_fond);
  EXPECT_EQ(d.brush1.lbColor, RGB(9, 9, 9));
  EXPECT_EQ(d.cotation.une_couleur_bien_choisie, RGB(9, 9, 9));

  Tforme_dessin plain(0, 0);  // no dimension ends: its colour stays
  plain.elements->add_ligne(1000, 0);
  // With both ends zero the same call must leave the dimension colour alone, so that colour gets a
  // recognisable value first.
  plain.cotation.debut = plain.cotation.fin = 0;
  plain.cotation.une_couleur_bien_choisie = RGB(1, 2, 3);
  plain.get_dess_attributs(TQA_fond);
  EXPECT_EQ(plain.cotation.une_couleur_bien_choisie, RGB(1, 2, 3));
}

TEST_F(StyleRecord, ElementAttributesBecomeCurrentAndComeBack) {
  // Sends values from the element to the global attributes and back into a new element, which
  // covers both directions of the conversion in one pass.
  tforme_color e(0, 0, 10, 10);
  e.brush1.lbColor = 0x111111;
  e.brush2 = tagLOGBRUSH{0, 0x222222, 0};
  e.couleur_pinceau = 0x333333;
  // Widths are converted back to tenths of a millimetre: 113 * 254 / 1440 = 19.9 gives 20, 227
  // gives 40 and 57 gives 10. Rounding makes the twips survive the round trip.
  e.epaisseur = 113;
  e.epaisseur_went = 227;
  e.definitif_progressive = true;
  // One number in the element corresponds to a set of radio flags in the record: 9 turns rb_and
  // on, and rb_copy and rb_xor must be off.
  e.rop2 = 9;
  e.remplissage = 2;
  e.avec_bordure = true;
  e.bordure = 57;
  e.etape = 3;
  e.border_color = 0x444444;
  e.transparent = 200;
  e.avec_remplissage = false;
  e.scannage_de_la_ligne = true;
  e.cocarde_liste.reset(stops({{0, 1, 255}}));
  // Overwrites the global attributes, so elements built after this call start with this style.
  e.set_dess_attributs();

  const Trec_dess& D = ppr.Rec_dess;
  EXPECT_EQ(D.epaisseur, 20);
  EXPECT_EQ(D.epaisseur_went, 40);
  EXPECT_EQ(D.check_progressive, -1);
  EXPECT_EQ(D.rb_and, -1);
  EXPECT_EQ(D.rb_copy, 0);
  EXPECT_EQ(D.rb_xor, 0);
  EXPECT_EQ(D.rb_winding, -1);
  EXPECT_EQ(D.rb_alternate, 0);
  EXPECT_EQ(D.check_bordure, -1);
  EXPECT_EQ(D.epaisseur_bordure, 10);
  EXPECT_EQ(D.fermer, 2);
  EXPECT_EQ(D.remplit, 0);
  EXPECT_EQ(D.afficher_une_ligne_avec_une_apparence_flou, -1);
  EXPECT_EQ(couleur_laser_courante, 0x444444u);
  ASSERT_TRUE(col_point_couleur_degrade);
  // The global list is a copy, so the element and the global can be destroyed in either order.
  EXPECT_NE(col_point_couleur_degrade.get(), e.cocarde_liste.get());

  // Takes its style from the globals just written. The raster operation is the exception: the 9
  // does not come back.
  tforme_color f(0, 0, 10, 10);
  EXPECT_EQ(f.brush1.lbColor, 0x111111u);
  EXPECT_EQ(f.brush2.lbColor, 0x222222u);
  EXPECT_EQ(f.couleur_pinceau, 0x333333u);
  EXPECT_EQ(f.epaisseur, 113);
  EXPECT_EQ(f.epaisseur_went, 227);
  EXPECT_EQ(f.rop2, 13) << "a new element always copies";
  EXPECT_EQ(f.remplissage, 2);
  EXPECT_EQ(f.transparent, 200);
  EXPECT_TRUE(f.avec_bordure);
  EXPECT_FALSE(f.avec_remplissage);
  EXPECT_TRUE(f.scannage_de_la_ligne);
  ASSERT_TRUE(f.cocarde_liste);
  EXPECT_EQ(f.cocarde_liste->Count(), 1);
}

// ---- operations ---------------------------------------------------------------------------

TEST_F(StyleRecord, TransparencyClampsTheFillAndWrapsTheLine) {
  tforme_color e(0, 0, 10, 10);
  // Four separate lists are filled because Set_transparence has to reach the stops in all of them
  // as well as the element's own two fields.
  e.col_degra.reset(stops({{0, 1, 255}}));
  e.cocarde_liste.reset(stops({{0, 1, 255}}));
  e.rec_ombre.col_ombre = stops({{0, 1, 255}, {5, 1, 255}});
  e.rec_relief.col_relief = stops({{0, 1, 255}});
  // The fill value is limited to 0..255 while the line value keeps the low byte: 300 gives 255 and
  // 300 - 256 = 44, and -5 gives 0 and 256 - 5 = 251.
  struct Case {
    int t, fill, line;
  } cases[] = {{300, 255, 44}, {-5, 0, 251}, {128, 128, 128}};
  for (const Case& c : cases) {
    e.Set_transparence(c.t);
    EXPECT_EQ(e.transparent, c.fill) << c.t;
    EXPECT_EQ(e.transparence_ligne, c.line) << c.t;
    EXPECT_EQ(e.col_degra->stop(0)->transparent, c.fill);
    EXPECT_EQ(e.cocarde_liste->stop(0)->transparent, c.fill);
    // Looks at the second stop, so a loop that handled only the first would fail here.
    EXPECT_EQ(e.rec_ombre.col_ombre->stop(1)->transparent, c.fill);
    EXPECT_EQ(e.rec_relief.col_relief->stop(0)->transparent, c.fill);
  }
  // Changes the gradient stops only. The other list keeps the 128 from the last row above.
  e.Affecter_transparence_degrader(17);
  EXPECT_EQ(e.col_degra->stop(0)->transparent, 17);
  EXPECT_EQ(e.cocarde_liste->stop(0)->transparent, 128);
}

TEST_F(StyleRecord, MaximumWidthAndPerimeter) {
  // The result is half of the largest of the four widths, but at least 220: 1000 gives 500, 1001
  // also gives 500, 441 gives 220, and zero or negative widths fall back to 220.
  struct Case {
    int e, went, second, bordure, expected;
  } cases[] = {{100, 100, 0, 1000, 500}, {0, 0, 0, 0, 220}, {0, 1000, 0, 0, 500}, {0, 0, 1001, 0, 500},
               {441, 0, 0, 0, 220}, {-5000, 0, 0, -5000, 220}};
  tforme_color e(0, 0, 100, 50);
  for (const Case& c : cases) {
    e.epaisseur = c.e;
    e.epaisseur_went = c.went;
    e.epaisseur_seconde = c.second;
    e.bordure = c.bordure;
    EXPECT_EQ(e.Max_epaisseur(), c.expected) << c.e << " " << c.went << " " << c.second << " " << c.bordure;
  }
  // The perimeter of the rectangle: 2 * (100 + 50) = 300.
  EXPECT_DOUBLE_EQ(e.Calcul_perimetre(), 300.0);
}

TEST_F(StyleRecord, WidthSettersRecomputeUnlessADrawingIsBeingRead) {
  CountingShape s;
  // Sets both ends of the stroke to the same width and asks for one recomputation.
  s.set_stroke_width(30);
  EXPECT_EQ(s.epaisseur, 30);
  EXPECT_EQ(s.epaisseur_went, 30);
  s.set_epaisseur_seconde(7);
  s.set_epaisseur_went(9);
  // Three setters were called, so three recomputations are expected, one per call.
  EXPECT_EQ(s.calculs, 3);
  // While a drawing is being read the setters still store their values but skip the recomputation,
  // so the count stays at 3.
  lecture_ato_en_cours = true;
  s.set_stroke_width(1);
  s.set_epaisseur_went(2);
  s.set_epaisseur_seconde(3);
  // Has to be cleared here: the flag is global, and the setters would go on skipping the
  // recomputation.
  lecture_ato_en_cours = false;
  EXPECT_EQ(s.calculs, 3);
  EXPECT_EQ(s.epaisseur_went, 2);
  EXPECT_EQ(s.epaisseur_seconde, 3);

  // The line transparency keeps the low byte, 300 - 256 = 44, and is not limited to 255.
  s.set_stroke_transparency(300);
  EXPECT_EQ(s.transparence_ligne, 44);
  // These colour setters change the shape and the current attribute together, so the next element
  // drawn will use the same colours.
  s.Set_couleur_pinceau(0x010203);
  s.Set_brush(0x040506);
  s.Set_brush_seconde(0x070809);
  EXPECT_EQ(couleur_pinceau_courante, 0x010203u);
  EXPECT_EQ(brosse_courante.lbColor, 0x040506u);
  EXPECT_EQ(brosse_seconde_courante.lbColor, 0x070809u);
  EXPECT_EQ(s.brush2.lbColor, 0x070809u);
  s.set_Rop2(7);
  EXPECT_EQ(s.rop2, 7);
}

TEST_F(StyleRecord, SwitchingEffectsOffKeepsHatchingLaserAndSecondPass) {
  CountingShape s;
  // Everything is switched on first, both the effects that must go off and the three settings that
  // must survive.
  s.rec_motif_plume.activer = true;
  s.rec_point_de_fuite.activer = s.rec_outline.activer = s.rec_rayon.activer = -1;
  s.rec_gradian.activer = s.rec_mirroir.activer = s.rec_lumiere.activer = -1;
  s.rec_relief.activer = s.rec_ombre.activer = -1;
  s.rec_hachure.activer_uno = -1;
  s.avec_bordure = true;
  s.avec_deuxieme_passage = true;
  s.degrader.degrader = degra_carre;
  // The argument decides whether the shape is recomputed: 0 leaves that to the caller, -1 does it
  // once.
  s.Desactiver_tous_les_effets(0);
  EXPECT_EQ(s.calculs, 0);
  EXPECT_FALSE(s.rec_motif_plume.activer);
  // Joining the flags with a bitwise or gives zero only if each of them is zero, so one check
  // covers them all.
  EXPECT_EQ(s.rec_point_de_fuite.activer | s.rec_outline.activer | s.rec_rayon.activer | s.rec_gradian.activer |
                s.rec_mirroir.activer | s.rec_lumiere.activer | s.rec_relief.activer | s.rec_ombre.activer,
            0);
  EXPECT_EQ(s.degrader.degrader, degra_nul);
  EXPECT_EQ(s.rec_hachure.activer_uno, -1);
  EXPECT_TRUE(s.avec_bordure);
  EXPECT_TRUE(s.avec_deuxieme_passage);
  s.Desactiver_tous_les_effets(-1);
  EXPECT_EQ(s.calculs, 1);
}

TEST_F(StyleRecord, MovingMovesTheGradientPoints) {
  // The corners stay sorted and the gradient points get distinct values, so a swapped coordinate
  // or a missed point would be visible.
  tforme_color e(0, 0, 100, 50);
  e.degrader.x1 = 10;
  e.degrader.y1 = 20;
  e.degrader.x2 = 30;
  e.degrader.y2 = 40;
  // Shifts the rectangle and both gradient points by the same offset: y1 goes from 20 to 13 and y2
  // from 40 to 33.
  e.deplace(5, -7);
  EXPECT_EQ(e.rect.left, 5);
  EXPECT_EQ(e.rect.bottom, 43);
  EXPECT_EQ(e.degrader.x1, 15);
  EXPECT_EQ(e.degrader.y1, 13);
  EXPECT_EQ(e.degrader.x2, 35);
  EXPECT_EQ(e.degrader.y2, 33);
}

TEST_F(StyleRecord, VariablesAreAddedOncePerName) {
  tforme_color e(0, 0, 10, 10);
  e.ses_variables->insert(new Tvar_nom_qualite_libeler("prix", "12", 1, ""));
  e.ses_variables->insert(new Tvar_nom_qualite_unedate("date", "1/1/2026", 2, ""));
  metalist list;
  // Shares its name with a variable of the element but has another class and value, which shows
  // that the name alone decides whether a variable is already present.
  list.insert(new Tvar_nom_qualite("prix", "autre", 3, ""));
  // \"prix\" is skipped and \"date\" is appended, so the count goes from 1 to 2.
  e.Ajouter_variable_dans(&list);
  ASSERT_EQ(list.count(), 2);
  // The appended variable must keep its derived type and its text.
  auto* added = dynamic_cast<Tvar_nom_qualite_unedate*>(list.at(1));
  ASSERT_NE(added, nullptr);
  EXPECT_STREQ(added->qualite, "1/1/2026");
  // The list receives a clone, so the element keeps its own variable.
  EXPECT_NE(list.at(1), e.ses_variables->at(1));
  // Repeating the call adds nothing, because both names are now in the list.
  e.Ajouter_variable_dans(&list);
  EXPECT_EQ(list.count(), 2);
  // The comparison is case-sensitive.
  e.ses_variables->insert(new Tvar_nom_qualite("Prix", "", 0, ""));
  e.Ajouter_variable_dans(&list);
  EXPECT_EQ(list.count(), 3);
}

TEST_F(StyleRecord, StopsOfAnotherElementAreCopiedVisible) {
  tforme_color source(0, 0, 10, 10), e(0, 0, 10, 10);
  source.col_degra.reset(stops({{0, 1, 2}, {1000, 3, 4}}));
  // A null entry in the source is passed over: three entries are there, but only two stops arrive.
  source.col_degra->insert(nullptr);
  source.rec_relief.col_relief = stops({{5, 6, 7}});
  // Starts with more stops than the source has, so a count of 2 afterwards shows replacement, not
  // appending.
  e.col_degra.reset(stops({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}}));
  e.Inserer_les_deux_collection(source);
  ASSERT_EQ(e.col_degra->Count(), 2);
  EXPECT_EQ(e.col_degra->stop(1)->color, 3u);
  EXPECT_EQ(e.col_degra->stop(1)->transparent, 4);
  // The source stops were built as not visible, so this flag is set during the copy and not taken
  // over.
  EXPECT_NE(e.col_degra->stop(1)->visible, 0);
  ASSERT_NE(e.rec_relief.col_relief, nullptr);
  EXPECT_EQ(e.rec_relief.col_relief->stop(0)->pos, 5);

  // Without source lists: the gradient stops stay, the relief stops go.
  tforme_color empty(0, 0, 10, 10);
  // The two lists are treated differently when the source has none, so callers cannot rely on this
  // method to clear the gradient.
  e.Inserer_les_deux_collection(empty);
  EXPECT_EQ(e.col_degra->Count(), 2);
  EXPECT_EQ(e.rec_relief.col_relief, nullptr);
  // Source and target are the same element here. Emptying the target before reading the source
  // would lose the stops, and the count of 2 guards against that.
  e.Inserer_les_deux_collection(e);
  EXPECT_EQ(e.col_degra->Count(), 2);
}

}  // namespace
