// Start-up defaults: the first values of the dialogs' records and of the
// shared switches, and the menu pictures loaded from the resources.

#include <filesystem>

#include "desk_fixture.h"
#include "foundation/k_derodez_switches.h"
#include "foundation/unit_initialisation.h"
#include "platform/codecs/png_file.h"
#include "platform/vcl/classes.h"
#include "platform/win/resources.h"

namespace {

class StartUpDefaults : public DeskTest {
 protected:
  // Runs after each test, so the finalization is also called when a test never ran the
  // initialization, and a second time after a test that already finalized. It has to accept both.
  // The resource folder is reset here because it is a process-wide setting that would otherwise
  // reach the next test.
  void TearDown() override {
    unit_initialisation_finalization();
    platform::set_resource_dir("");
    DeskTest::TearDown();
  }
  // A resource folder holding only the named pictures.
  void resources_with(std::initializer_list<const char*> names) const {
    const std::string dir = root() + "/resources";
    std::filesystem::create_directories(dir + "/bitmaps");
    platform::Surface surface(4, 4, 32);
    // A failed ASSERT leaves only this helper, not the calling test. The resource folder is then
    // never switched, and the later checks in the test fail as well.
    for (const char* name : names)
      ASSERT_TRUE(platform::write_png(surface, dir + "/bitmaps/" + name + ".png")) << name;
    platform::set_resource_dir(dir);
  }
};

TEST_F(StartUpDefaults, SharedSwitches) {
  EXPECT_TRUE(k_derodez_bitmaps_rendus);
  EXPECT_FALSE(k_derodez_calques_forces);
  EXPECT_TRUE(k_derodez_regles_au_repos);
}

TEST_F(StartUpDefaults, RecordsGetTheirFirstValues) {
  // Both fields get values that differ from the defaults first, so the checks for 5 and 10 show
  // that the initialization overwrites what a run left behind.
  rec_damier.hori = 99;  // a dialog confirmed during the run
  rec_nombre_d_interpolations = 3;
  unit_initialisation_initialization();
  EXPECT_EQ(rec_damier.hori, 5);
  EXPECT_EQ(rec_damier.verti, 4);
  // The flags are compared with exactly -1, so a default of 1 would fail here even though it also
  // counts as true in C++.
  EXPECT_EQ(rec_damier.Afficher_la_bordure, -1);
  EXPECT_EQ(rec_damier.Orientation_vers_l_eclair, -1);
  EXPECT_EQ(rec_damier.couleur_deux, 0xFFFFFFu);
  EXPECT_EQ(rec_nombre_d_interpolations, 10);
  EXPECT_EQ(rec_taille_de_l_image.bool_pixel, -1);
  EXPECT_EQ(rec_taille_de_l_image.nombre_de_point_par_pouce, 300);
  EXPECT_EQ(rec_taille_de_l_image.edit_taille_de_la_bordure, 5);
  EXPECT_EQ(rec_taille_de_l_image.color_fond_bitmap, 0xFFFFFF);
  EXPECT_EQ(rec_format_de_carte.Carte_bancaire_85_6_mm_x_55_mm, -1);
  EXPECT_EQ(rec_format_de_carte.int_nombre_vertical, 5);
  EXPECT_EQ(rec_format_de_carte.espace_interstice, 20);
  EXPECT_EQ(rec_format_de_carte.couleur_du_fond, 0xC0C0C0u);
  EXPECT_EQ(rec_ouvrir_des_jpeg.radio_comme_des_miniatures, -1);
  EXPECT_EQ(rec_ouvrir_des_jpeg.en_centimetre, 12);
  EXPECT_EQ(rec_adoucir_les_bords.proportionnel, -1);
  EXPECT_EQ(rec_decouper_en_tranche.number_of_tranche, 3);
  EXPECT_EQ(rec_decouper_en_tranche.bool_vertical, -1);
  EXPECT_EQ(rec_mosaique.numeric_largeur_horizontale, 320);
  EXPECT_EQ(rec_rotation_precise.check_degre, -1);
  EXPECT_EQ(rec_deplacer_un_point.check_decalage, -1);
  EXPECT_EQ(rec_prolonger_par_un_angle_droit.nombre_de_fois, 10);
  EXPECT_STREQ(rec_prolonger_par_un_angle_droit.angle, "");
  EXPECT_EQ(rec_capture_ecran.largeur, 320);
  EXPECT_EQ(rec_capture_ecran.inserer, -1);
  EXPECT_EQ(rec_distribution.x, 1);
  EXPECT_EQ(rec_distribution.y, 1);
  EXPECT_EQ(rec_ajustement_resolution.int_resolution_ppp, 72);
  EXPECT_EQ(Revenir_sur_la_commande_nouveau, 0);
  // This one is an ASSERT because the next line dereferences the list.
  ASSERT_NE(rec_parametre_du_canvas.list_fichier, nullptr);
  EXPECT_EQ(rec_parametre_du_canvas.list_fichier->Count(), 0);
  EXPECT_EQ(rec_parametre_du_canvas.color_border, 0xFF0000u);
  EXPECT_EQ(rec_parametre_du_canvas.b, 2);
}

TEST_F(StartUpDefaults, MenuPicturesLoadByNumberAndName) {
  // The folder must be in place before the initialization, which is what loads the pictures. Three
  // names are enough, since slots without a file are part of the test.
  resources_with({"6000", "ROTATED", "9339"});
  unit_initialisation_initialization();
  EXPECT_NE(bitmaps_menu_contextuel[0], nullptr);  // 6000
  EXPECT_EQ(bitmaps_menu_contextuel[1], nullptr);  // 6010 is missing: a null handle, nothing reported
  // "ROTATED" three times: three separate handles.
  ASSERT_NE(bitmaps_boite_magique[3], nullptr);
  EXPECT_NE(bitmaps_boite_magique[4], nullptr);
  // Slots 3, 4 and 5 are compared in neighbouring pairs. A handle shared between slots would be
  // released more than once by code that frees slot by slot.
  EXPECT_NE(bitmaps_boite_magique[3], bitmaps_boite_magique[4]);
  EXPECT_NE(bitmaps_boite_magique[4], bitmaps_boite_magique[5]);
  EXPECT_EQ(bitmaps_boite_magique[7], nullptr);
  EXPECT_EQ(bitmaps_menu_annuler[0], nullptr);
  EXPECT_NE(bitmaps_menu_annuler[1], nullptr);  // 9339
  // Called by hand so that the cleared slots and the null list can be checked. TearDown then calls
  // it again on this emptied state.
  unit_initialisation_finalization();
  EXPECT_EQ(bitmaps_menu_contextuel[0], nullptr);
  EXPECT_EQ(bitmaps_boite_magique[3], nullptr);
  EXPECT_EQ(rec_parametre_du_canvas.list_fichier, nullptr);
}

}  // namespace
