/*
 * Loads the preferences from a settings store that each test empties and fills itself, then checks
 * both what reaches the globals and what is written back. The fixture resets the store and the
 * main preference records; a test stores its texts, runs a reader, and looks at the globals and at
 * the stored texts. The readers range from the full program start to a single section. Texts must
 * be stored before the reader runs, since a reader may write defaults for keys it finds absent. In
 * the LongBool fields true is -1, not 1.
 */
#include "foundation/kv_ini.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "foundation/taille_doc_state.h"
#include "foundation/k_derodez.h"
#include "foundation/marqueurs.h"  // marqueurs_ronds
#include "foundation/relation.h"
#include "foundation/settings_sandbox.h"
#include "foundation/uregedit.h"
#include "foundation/wutil.h"
#include "platform/system/profile.h"
#include "platform/system/registry.h"  // a value of another type
#include "foundation/trec_pref.h"

namespace {

// Every test starts from an empty store, as on the program's first start,
// with the preference globals at their start values.
class Preferences : public SettingsSandbox {
 protected:
  // The line presets are reset along with the records because a reader leaves a preset as it was
  // when its stored value is absent or unusable. Without this, values loaded by one test would
  // pass for defaults in the next.
  void SetUp() override {
    renew_store();
    trec_pref = PreferenceRecord();
    grille_ini = GridPreferences();
    Rec_Taille_doc_partage = Trec_Taille_doc();
    const std::int32_t w[4] = {1, 5, 10, 15};
    // Colours are COLORREF values with red in the low byte, so these are black, blue, red and
    // green.
    const COLORREF c[4] = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00};
    for (int i = 0; i < 4; ++i) {
      epaisseur_ligne[i] = w[i];
      couleur_ligne[i] = c[i];
    }
    // Tests overwrite the decimal separator, so it is kept here for TearDown. The copy takes all
    // 101 bytes whatever the text's length, so sDecimal must be at least that large.
    std::memcpy(separateur_, sDecimal, sizeof separateur_);
  }
  void TearDown() override { std::memcpy(sDecimal, separateur_, sizeof separateur_); }

  // Returns the text under a key, or "<absent>" when there is none. No test stores that text, so
  // it tells "never written" apart from a written default.
  static std::string stored(const char* section, const char* key) {
    char buf[1025];
    RegGetPrivateProfileString(section, key, "<absent>", buf, 1024);
    return buf;
  }
  // Writes a text straight into the store, past the preference code, so that a test decides
  // exactly what the reader will find.
  static void store(const char* section, const char* key, const char* text) {
    RegWritePrivateProfileString(section, key, text);
  }

 private:
  char separateur_[101];
};

// With an empty store, everything found afterwards was written by the start itself. Switches leave
// their default behind, while integers leave nothing.
TEST_F(Preferences, FirstStartWritesTheDefaults) {
  kv_ini_initialization();
  // Booleans of the three tables, written where absent.
  EXPECT_EQ(stored("Préférence", "Point Contrôle en couleur"), "Oui");
  EXPECT_EQ(stored("Préférence", "Dégradé rapide"), "Non");
  EXPECT_EQ(stored("Préférence", "Activer l'action revenir "), "Oui");
  // The key has two blanks after "de", and the lookup needs both.
  EXPECT_EQ(stored("Préférence", "Demander de  confirmer les écritures sur un fichier déjà existant !"), "Non");
  EXPECT_EQ(stored("Préférence", "Indiquer le centre des éléments survolllé"), "Non");
  EXPECT_EQ(stored("Préférence", "Régles"), "Oui");
  EXPECT_EQ(stored("Grille", "Visible"), "Non");
  EXPECT_EQ(stored("Grille", "Quadrillage fin"), "Non");
  EXPECT_EQ(stored("Configurer Page", "Afficher les points de contrôles"), "Oui");
  EXPECT_EQ(stored("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes"), "Oui");
  // Integers are read strictly and not written.
  EXPECT_EQ(stored("Préférence", "Nombre d'annuler"), "<absent>");
  EXPECT_EQ(stored("Grille", "Pas visible X"), "<absent>");
  // Line presets with their comment, the bitmap editor, and no "~".
  EXPECT_EQ(stored("Lignes", "*"), "Le rouge est à droite ! (00BBVVRR).");
  EXPECT_EQ(stored("Lignes", "1"), "1");
  EXPECT_EQ(stored("Lignes", "4"), "15");
  EXPECT_EQ(stored("Lignes", "C1"), "00000000");
  // Colours are written as eight hexadecimal digits with leading zeros: 0xFF0000 becomes
  // "00FF0000".
  EXPECT_EQ(stored("Lignes", "C2"), "00FF0000");
  EXPECT_EQ(stored("Lignes", "C4"), "0000FF00");
  EXPECT_EQ(stored("Bitmap", "Nb"), "1");
  EXPECT_EQ(stored("Bitmap", "1"), "PBRUSH.EXE");
  // The help file's path is worked out at the start, as checked below, but no "Help" entry is
  // stored for it.
  EXPECT_EQ(stored("Répertoire", "Help"), "<absent>");
  ASSERT_EQ(editeurs_bitmap.size(), 1u);
  EXPECT_EQ(editeurs_bitmap[0], "PBRUSH.EXE");

  // The globals hold the defaults.
  EXPECT_EQ(trec_pref.Pt_Ctrl_couleur, -1);
  EXPECT_TRUE(point_controle_couleur);
  EXPECT_EQ(trec_pref.Degrader_rapide, 0);
  EXPECT_EQ(trec_pref.edit_taille_point_controle, 16);
  // The distance is five times the control point size: 16 gives 80 here, and a stored 12 gives 60
  // in the next test.
  EXPECT_EQ(distance_point_de_controle, 80.0);
  EXPECT_EQ(trec_pref.deplacer_en_contour, 0);
  EXPECT_EQ(trec_pref.edit_size_of_magnetic_approche, 6);
  EXPECT_EQ(trec_pref.int_edit_coefficient_des_regles, 100);
  EXPECT_EQ(coefficient_des_regles, 100);
  EXPECT_EQ(unite_affichage, TCorrd_Metre);  // the stored default is 1
  EXPECT_EQ(grille_ini.af_pasx, 10);
  EXPECT_EQ(grille_ini.Couleur_de_la_grille, 13029372u);
  EXPECT_EQ(trec_pref.bool_radio_affichage_en_memoire | trec_pref.bool_radio_affichage_avec_crenelage |
                trec_pref.bool_radio_affichage_anti_crenelage,
            0);

  // A4 portrait, white paper, red frame, page size in twips.
  EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_A4);
  EXPECT_EQ(Rec_Taille_doc_partage.orientation_portrait, -1);
  EXPECT_EQ(Rec_Taille_doc_partage.couleur, 16777215u);
  EXPECT_EQ(Rec_Taille_doc_partage.cadre_color, 255u);
  // A twip is 1/1440 inch, so 210 mm is 210 / 25.4 x 1440 = 11905.5, rounded to 11906; 297 mm
  // gives 16838 in the same way.
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 11906);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.y, 16838);

  // The help file sits in the program's folder; WIN.INI got the old
  // extension registration with the executable's path.
  char dossier[1025];
  get_dir_derodez_demmarage(dossier);
  ASSERT_GT(std::strlen(dossier), 0u);
  // The folder ends with a backslash, so a file name can be appended without adding one.
  EXPECT_EQ(dossier[std::strlen(dossier) - 1], '\\');
  EXPECT_EQ(fichier_d_aide, std::string(dossier) + "DERODEZ.HLP");
  char quv[1025];
  GetProfileStringA("Extensions", "Quv", "", quv, sizeof quv);
  // The suffix " ^.quv" is six characters long, so finding it at length - 6 means that the entry
  // ends with it, whatever path stands before.
  EXPECT_EQ(std::string(quv).rfind(" ^.quv"), std::strlen(quv) - 6) << quv;
}

TEST_F(Preferences, StoredTextsAreReadAsGiven) {
  store("Préférence", "Dégradé rapide", "oui");  // only the exact "Oui" is true
  store("Préférence", "Afficher index", "Oui");
  // The stored question is the reverse of the field: "Non" to moving the filled shape sets
  // deplacer_en_contour to true.
  store("Préférence", "Déplacer forme pleine", "Non");
  store("Préférence", "Taille point de contrôle", "12");
  store("Préférence", "Coefficient des règles", "150");
  store("Préférence", "Afficher le symbole origine", "Oui");
  store("Préférence", "Marqueurs ronds", "Oui");
  store("Zizire N°15", "Distance d'approche", "9");
  // This switch is stored as a number, so "1" is true here where other switches need "Oui".
  store("Configurer Page", "Display approximations bubbles", "1");
  kv_ini_initialization();
  EXPECT_EQ(trec_pref.Degrader_rapide, 0);
  EXPECT_EQ(stored("Préférence", "Dégradé rapide"), "oui");  // a present text is not rewritten
  EXPECT_EQ(trec_pref.afficher_index, -1);
  EXPECT_EQ(trec_pref.deplacer_en_contour, -1);
  EXPECT_EQ(trec_pref.edit_taille_point_controle, 12);
  EXPECT_EQ(distance_point_de_controle, 60.0);
  EXPECT_EQ(coefficient_des_regles, 150);
  EXPECT_EQ(trec_pref.symbole_dessin_origine, -1);
  EXPECT_EQ(marqueurs_ronds, 1);
  // SetUp does not reset this global, so the test puts it back before other tests run.
  marqueurs_ronds = 0;
  EXPECT_EQ(trec_pref.edit_size_of_magnetic_approche, 9);
  EXPECT_EQ(trec_pref.bool_check_Afficher_les_bulles, -1);
  EXPECT_EQ(trec_pref.bool_check_Afficher_les_positions_des_points, 0);
}

// Values stored as another type than a text (numbers written by another
// tool): each preference reads as its default and the start goes on; a
// switch takes its default text, as on a first start.
TEST_F(Preferences, ValuesOfAnotherTypeReadAsTheirDefaults) {
  // Writes a REG_DWORD through the registry functions, since store() can only write texts.
  // ASSERT_EQ leaves just the lambda, not the test that calls it.
  const auto nombre = [](const std::string& section, const char* cle) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, ("orveldraw\\" + section).c_str(), &h), ERROR_SUCCESS);
    const DWORD v = 1;
    EXPECT_EQ(RegSetValueExA(h, cle, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v), ERROR_SUCCESS);
    RegCloseKey(h);
  };
  nombre("Préférence", "Afficher index");             // default "Non"
  nombre("Préférence", "Point Contrôle en couleur");  // default "Oui"
  nombre("Grille", "Visible");
  nombre("Préférence", "Taille point de contrôle");
  ASSERT_NO_THROW(kv_ini_initialization());
  EXPECT_EQ(trec_pref.afficher_index, 0);
  EXPECT_EQ(trec_pref.Pt_Ctrl_couleur, -1);
  EXPECT_EQ(grille_ini.grille_visible, 0);
  // Compared with a fresh record instead of a literal, so the check follows the default if that
  // changes.
  EXPECT_EQ(trec_pref.edit_taille_point_controle, PreferenceRecord().edit_taille_point_controle);
  EXPECT_EQ(stored("Préférence", "Afficher index"), "Non");
}

// The limits are 10 for the minimum and 1200 for the maximum. A maximum of 3000 is cut to 1200 in
// memory while its stored text stays. A maximum below the minimum, 300 against 500, becomes 1200
// and is also written back.
TEST_F(Preferences, ZoomBounds) {
  struct Case {
    const char* min;
    const char* max;
    std::int32_t lo, hi;
    const char* written_max;
  } cases[] = {{"5", "3000", 10, 1200, "3000"}, {"500", "300", 500, 1200, "1200"}, {"30", "400", 30, 400, "400"}};
  for (const Case& c : cases) {
    store("Préférence", "zoom coefficient minimum", c.min);
    store("Préférence", "zoom coefficient maximum", c.max);
    init_profile_string(nullptr);
    EXPECT_EQ(trec_pref.edit_coefficient_minimum_du_zoom, c.lo) << c.min << " " << c.max;
    EXPECT_EQ(trec_pref.edit_coefficient_maximum_du_zoom, c.hi) << c.min << " " << c.max;
    EXPECT_EQ(stored("Préférence", "zoom coefficient maximum"), c.written_max);
  }
}

// The stored palette choice is taken modulo 3 with its sign; a negative one
// is written back as the compact palette.
TEST_F(Preferences, ToolPaletteChoice) {
  // The sign of the remainder decides. -5 leaves -2, which is negative, so the choice becomes 2
  // and "2" is written; -3 leaves 0, so the choice is 0 and the stored "-3" stays.
  const struct {
    const char* stored;
    std::int32_t choice;
    const char* written;
  } cases[] = {{"0", 0, "0"}, {"2", 2, "2"}, {"4", 1, "4"}, {"-1", 2, "2"}, {"-3", 0, "-3"}, {"-5", 2, "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store("Préférence", "Afficher la palette des outils flottants", c.stored);
    init_profile_string(nullptr);
    EXPECT_EQ(Choix_de_la_palette_des_outils(), c.choice);
    EXPECT_EQ(stored("Préférence", "Afficher la palette des outils flottants"), c.written);
  }
}

// Each pass overwrites the same key and loads again, so a value left over from the pass before
// would show up as a failure.
TEST_F(Preferences, DisplayUnitAndRenderer) {
  // Numbers outside the list and texts that are no number end differently: "-1" gives centimetres,
  // "x" falls back to the default, metres.
  struct Unit {
    const char* stored;
    t_coordonne unite;
  } units[] = {{"7", TCorrd_Centimetre}, {"3", TCorrd_pixel}, {"5", TCorrd_Pourcent}, {"-1", TCorrd_Centimetre},
               {"x", TCorrd_Metre}};
  for (const Unit& u : units) {
    store("Préférence", "Unité des coordonnées", u.stored);
    init_profile_string(nullptr);
    EXPECT_EQ(unite_affichage, u.unite) << u.stored;
  }
  // At most one flag is set, and the text must match in case. "plus" comes right after "Plus" and
  // expects three zeros, so loading has to clear the flag set before.
  struct Renderer {
    const char* text;
    LongBool alias, gdi, plus;
  } renderers[] = {{"Alias", -1, 0, 0}, {"Gdi", 0, -1, 0}, {"Plus", 0, 0, -1}, {"plus", 0, 0, 0}, {"Oui", 0, 0, 0}};
  for (const Renderer& r : renderers) {
    store("Zizire N°15", "Anti-Crenelage", r.text);
    init_profile_string(nullptr);
    EXPECT_EQ(trec_pref.bool_radio_affichage_en_memoire, r.alias) << r.text;
    EXPECT_EQ(trec_pref.bool_radio_affichage_avec_crenelage, r.gdi) << r.text;
    EXPECT_EQ(trec_pref.bool_radio_affichage_anti_crenelage, r.plus) << r.text;
  }
}

TEST_F(Preferences, RecentFilesStopAtTheFirstGap) {
  const std::string existing = sandbox_dir() + "/dessin.ato";
  // The file must really exist, because an entry is active only if its file is found. The
  // temporary stream closes at the end of the statement, before the list is read.
  std::ofstream(existing) << "x";
  store("Program", "1", ("Mon dessin," + std::string("  ") + existing + " 3 calques").c_str());
  store("Program", "3", "Perdu,/nulle/part.ato");
  std::vector<std::string> liste;
  // Entry 3 is stored but entry 2 is not, so reading ends after one. The text before the comma is
  // the title; the path loses its leading blanks and the trailing " 3 calques", which the plain
  // list keeps.
  std::vector<RecentFileEntry> e = Lecture_section_Program(&liste);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].texte, "Mon dessin");
  EXPECT_EQ(e[0].chemin, existing);
  EXPECT_TRUE(e[0].actif);
  EXPECT_EQ(e[0].commande, 601);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0], existing + " 3 calques");

  // Filling the gap brings entry 3 into view. A text without a comma becomes the title as a whole
  // and gives an inactive entry.
  store("Program", "2", "Sans virgule");
  e = Lecture_section_Program(nullptr);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1].texte, "Sans virgule");
  EXPECT_FALSE(e[1].actif);
  EXPECT_EQ(e[2].chemin, "/nulle/part.ato");
  EXPECT_FALSE(e[2].actif);
  // The command number is 600 plus the entry's number: 601 for the first, 603 for the third.
  EXPECT_EQ(e[2].commande, 603);
}

TEST_F(Preferences, GridNumbersFollowTheDecimalComma) {
  // The separator has to be set before loading, since the numbers are read with it.
  std::strcpy(sDecimal, ",");
  store("Grille", "Pas visible X", "12,6");
  store("Grille", "Pas visible Y", "12,5");
  store("Grille", "Pas visible Z", "abc");
  store("Grille", "Pas magnétique X", "13,5");
  store("Grille", "Couleurs", "255");
  store("Grille", "Visible", "Oui");
  init_profile_string(nullptr);
  EXPECT_EQ(grille_ini.af_pasx, 13);
  // Halves go to the even neighbour: 12,5 gives 12 and 13,5 gives 14. A text that is no number
  // reads as 0, whereas the absent key for mg_pasy leaves the default 10.
  EXPECT_EQ(grille_ini.af_pasy, 12);
  EXPECT_EQ(grille_ini.af_pasz, 0);
  EXPECT_EQ(grille_ini.mg_pasx, 14);
  EXPECT_EQ(grille_ini.mg_pasy, 10);
  EXPECT_EQ(grille_ini.Couleur_de_la_grille, 255u);
  EXPECT_EQ(grille_ini.grille_visible, -1);
}

TEST_F(Preferences, StoredLinePresets) {
  // Keys count from 1 and the arrays from 0, so "1" and "C1" fill element 0.
  store("Lignes", "1", "3");
  store("Lignes", "2", "abc");  // strict reader: the preset keeps its width
  store("Lignes", "C1", "000000FF");
  store("Lignes", "C2", "01000000");  // not a Windows RGB value: ignored
  // Colours are read as hexadecimal in either case and without needing all eight digits.
  store("Lignes", "C3", "ff00");
  Lecture_section_Epaisseur_ligne();
  EXPECT_EQ(epaisseur_ligne[0], 3);
  EXPECT_EQ(epaisseur_ligne[1], 5);
  EXPECT_EQ(couleur_ligne[0], 0xFFu);
  EXPECT_EQ(couleur_ligne[1], 0xFF0000u);
  EXPECT_EQ(couleur_ligne[2], 0xFF00u);
  EXPECT_EQ(couleur_ligne[3], 0x00FF00u);
  EXPECT_EQ(stored("Lignes", "*"), "<absent>");  // stored presets are not rewritten
}

TEST_F(Preferences, BitmapEditors) {
  store("Bitmap", "Nb", "12");
  for (int i = 1; i <= 12; ++i) {
    // A gap does not end this list, unlike the recent files: the editors after number 4 are still
    // read and move up one place.
    if (i != 4) store("Bitmap", std::to_string(i).c_str(), ("editeur" + std::to_string(i)).c_str());
  }
  Lecture_section_Bitmap();
  ASSERT_EQ(editeurs_bitmap.size(), 9u);  // ten read, the empty fourth skipped
  EXPECT_EQ(editeurs_bitmap[3], "editeur5");
  EXPECT_EQ(editeurs_bitmap.back(), "editeur10");
}

TEST_F(Preferences, PageSetUp) {
  // Size 16 is the custom format, the one that makes the two "Autre" lengths count.
  store("Configurer Page", "Taille", "16");
  store("Configurer Page", "Autre X", "70000");  // low 16 bits kept: 4464
  store("Configurer Page", "Autre Y", "200");
  store("Configurer Page", "Orientation", "0");
  // Read as a decimal number with the comma set below, then rounded: 255,4 gives 255.
  store("Configurer Page", "Couleur", "255,4");
  store("Configurer Page", "Ne pas afficher le cadre", "1");
  std::strcpy(sDecimal, ",");
  Lecture_section_Config_page();
  // A reference to the shared record, so it shows the state after the latest load.
  const Trec_Taille_doc& r = Rec_Taille_doc_partage;
  EXPECT_EQ(r.index_radio_taille_page, TITD_Autre);
  EXPECT_EQ(r.taille_autre_x, 4464);
  EXPECT_EQ(r.taille_autre_y, 200);
  EXPECT_EQ(r.orientation_portrait, 0);
  EXPECT_EQ(r.orientation_paysage, -1);
  EXPECT_EQ(r.couleur, 255u);
  EXPECT_EQ(r.couleur_cadre_externe, 16777215u);
  EXPECT_EQ(r.check_ne_pas_afficher_le_cadre, -1);
  // Landscape custom size: (200 x 10, 4464 x 10) tenths of a millimetre in twips.
  EXPECT_EQ(r.taille_ecran.x, 11339);
  EXPECT_EQ(r.taille_ecran.y, 253077);

  store("Configurer Page", "Taille", "99");  // no such format: A4
  Lecture_section_Config_page();
  EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_A4);

  // The arguments are the paper, outside and frame colours, the flag that hides the frame, and the
  // size. The three colours differ, so a swapped pair would show. Colours are stored in decimal
  // here, unlike those of the line presets, and the flag as "0" or "1".
  sauver_l_ini_couleur_de_la_page(0x123456, 0, 255, false, 3);
  EXPECT_EQ(stored("Configurer Page", "Couleur"), std::to_string(0x123456));
  EXPECT_EQ(stored("Configurer Page", "Couleur externe à la page"), "0");
  EXPECT_EQ(stored("Configurer Page", "Couleur du cadre de la page  "), "255");
  EXPECT_EQ(stored("Configurer Page", "Ne pas afficher le cadre"), "0");
  EXPECT_EQ(stored("Configurer Page", "Taille"), "3");
}

TEST_F(Preferences, ShutDownWritesThePageOptionsBack) {
  kv_ini_initialization();
  EXPECT_TRUE(afficher_les_points_de_controles);
  // Both options are turned away from the values the start stored, so the texts checked below can
  // only come from the shutdown.
  afficher_le_nom_des_points = true;
  afficher_les_points_de_controles = false;
  ouvrir_les_associations = false;  // not written back
  kv_ini_finalization();
  EXPECT_EQ(stored("Configurer Page", "Afficher le nom des points"), "Oui");
  EXPECT_EQ(stored("Configurer Page", "Afficher les points de contrôles"), "Non");
  EXPECT_EQ(stored("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes"), "Oui");
}

TEST_F(Preferences, BooleanOperations) {
  // Returns whether the text is "Oui"; for an absent key it takes the given default and stores it.
  EXPECT_TRUE(global_ini_comparaison("Cotation", "k", "Oui"));
  EXPECT_EQ(stored("Cotation", "k"), "Oui");
  store("Cotation", "k", "");  // an empty text counts as absent
  EXPECT_FALSE(global_ini_comparaison("Cotation", "k", "Non"));
  EXPECT_EQ(stored("Cotation", "k"), "Non");

  EXPECT_TRUE(Global_ini_read_boolean("Cotation", "lu", true));
  EXPECT_EQ(stored("Cotation", "lu"), "<absent>");  // reading by key writes nothing
  // Called with an id and a text default, the same function does store the default. The key is the
  // string-table text of the id, here "Cadre page".
  EXPECT_TRUE(Global_ini_read_boolean("Cotation", 2157, "Oui"));
  EXPECT_EQ(stored("Cotation", "Cadre page"), "Oui");

  Global_ini_write_boolean("Cotation", "w", false);
  EXPECT_EQ(stored("Cotation", "w"), "Non");
  Global_ini_write_boolean("Cotation", 2166, true);
  EXPECT_EQ(stored("Cotation", "Cotation une par une"), "Oui");
  Global_ini_Write_boolean_preference(2441, false);
  EXPECT_EQ(stored("Préférence", "Tracer le centre du quadrilatere"), "Non");
  // An id without a key text writes nothing anywhere.
  Global_ini_Write_boolean_preference(1, true);
  EXPECT_EQ(stored("Préférence", ""), "<absent>");

  // ini_read_longint and ini_comparaison take no section; they use the one named in this global,
  // so it must be set first.
  std::strcpy(section_ini_courante, "Grille");
  store("Grille", "n", "7.5");
  EXPECT_EQ(ini_read_longint("n", 3), 8);
  EXPECT_EQ(ini_read_longint("absent", 3), 3);
  EXPECT_TRUE(ini_comparaison("c", "Oui"));
  // Id 2071 is the key "Autre X"; nothing is stored under it, so the given 297 comes back.
  EXPECT_EQ(get_private_taille_doc_int(2071, 297), 297);
}

}  // namespace
