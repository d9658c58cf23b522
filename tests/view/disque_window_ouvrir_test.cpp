// Opening files in the drawing window: a failed read keeps the drawing open,
// a version file names its drawing, the recent list stops at 61, a zoom on
// the bound is refused, the extension chooses the reader, inserting appends
// the layers read, the clipboard format is registered.

#include <gtest/gtest.h>
#include "model/dessin_courant.h"

#include <filesystem>
#include <functional>
#include <cstdio>    // remove
#include <fstream>
#include <iterator>  // istreambuf_iterator
#include <memory>
#include <string>
#include <vector>

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/relation.h"  // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/unity.h"  // avec_des_points
#include "foundation/uregedit.h"
#include "io/elements_fixture.h"  // chemin
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/guides.h"  // the guides of a drawing
#include "platform/system/paths.h"  // to_linux_path
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"  // IDOK
#include "platform/win/modal_loop.h"
#include "io/u_lecture.h"  // Lire_le_fichier_entier
#include "support/corpus.h"
#include "platform/vcl/printers.h"  // Printer, save_printer
#include "platform/win/win.h"      // EnumChildWindows
#include "support/fenetres.h"     // textes_des_enfants, sans_blancs
#include "support/temp_folder.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // Ajouter_aux_dessins_recents, Ajouter_ce_fichier
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap_db.h"  // the own renderer's smoothing switches
#include "foundation/u_two_trans.h"      // progress_services
#include "foundation/wmain_state.h"      // video_inverse
#include "io/suivi_de_lecture.h"         // services_de_lecture_ato, Sans_progression_de_lecture
#include "model/lecture_ato_state.h"     // cotation_de_reference_trouvee
#include "view/outils.h"                 // Ttool_drawing
#include "view/panneaux_state.h"         // the time displays
#include "view/disque_window_commandes.h"  // demarrage_en_cours
#include "framework/wbase.h"             // TWinbase
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin

namespace {

class Ouverture : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    Disque_window = &fenetre_;
    // A window made without its system window gets its drawing here, as
    // its set-up would give it.
    if (fenetre_.wmsg.col_dessin == nullptr) fenetre_.wmsg.col_dessin = new tcol_plan();
    fenetre_.wmsg.col_dessin->calque(0)->nom = "ouvert";
    fenetre_.wmsg.col_dessin->calque(0)->metalist::insert(document::carre(0, 0, 10));
  }
  void TearDown() override {
    Disque_window = nullptr;
    document::DocumentTest::TearDown();
  }
  std::string fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier_.path() + "/" + nom;
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  static std::string ato(const std::vector<std::string>& lignes) {
    std::string t = "*Created by Zorid Rozo\r\n";
    for (const std::string& l : lignes) t += l + "\r\n";
    return t;
  }
  TDisque_window fenetre_;
  test_support::TempFolder dossier_{"ouvrir"};
};

// The text of the message box the next call shows, answered OK.
void texte_de_la_boite(std::string& texte) {
  texte.clear();
  platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
    texte = test_support::textes_des_enfants(boite);
    PostMessageA(boite, WM_COMMAND, IDOK, 0);
  }));
}

TEST_F(Ouverture, AFailedReadKeepsTheOpenDrawingAndTheRecentList) {
  fenetre_.document.grille.pas_x = 123;
  struct Cas {
    std::string chemin;
    const char* message;  // what the box says
  };
  const Cas cas[] = {
      // A node list cut short after two elements: the reader's error, where, and that nothing was taken.
      {fichier("coupe.ato", ato({"*Grid pas x=9", "Layer name=\"lu\"", "line{", "mve{1;1;5;5;}", "}", "line{",
                                 "mve{1;1;5;5;}", "}", "rozo{", "xpos=1"})),
       "Le fichier \"coupe.ato\" est en erreur de lecture : contenu illisible, ligne 11 sur 11.\nRien n'en "
       "est repris (2 éléments lus avant l'erreur) : le dessin ouvert reste tel quel."},
      // A file cut inside a group: cut short, as the file is, not unreadable.
      {fichier("groupe_coupe.ato", ato({"Layer name=\"lu\"", "group{", "line{", "mve{1;1;5;5;}", "}"})),
       "Le fichier \"groupe_coupe.ato\" est en erreur de lecture : fin de fichier prématurée, ligne 6 sur 6.\nRien "
       "n'en est repris (1 élément lu avant l'erreur) : le dessin ouvert reste tel quel."},
      {fichier("sans_fin.ato", ato({"Layer name=\"lu\""})),
       "Le fichier \"sans_fin.ato\" est en erreur de lecture : fin de fichier prématurée, ligne 2 sur 2.\nRien n'en "
       "est repris : le dessin ouvert reste tel quel."},
      // The older form's first bytes 24 and 31: the file is no drawing, and
      // the message gives the two bytes and their word as the reader says them.
      {fichier("ancien.ato", std::string("\x18\x1f") + "rien"),
       "Le fichier \"ancien.ato\" est en erreur de lecture : ce n'est pas un dessin (ni \"*Created\" au début d'un "
       "texte, ni la marque \"BB\" du binaire) : 24 / 31   $1F18  7960.\nRien n'en est repris : le dessin ouvert reste "
       "tel quel."},
      {dossier_.path() + "/absent.ato",
       "Le fichier \"absent.ato\" est en erreur de lecture : fichier introuvable.\nRien n'en est repris : le dessin "
       "ouvert reste tel quel."},
  };
  for (const Cas& c : cas) {
    std::string texte;
    texte_de_la_boite(texte);
    EXPECT_FALSE(Lecture_du_fichier(fenetre_, c.chemin, TAjouter_ce_fichier_aux_xfiles, false)) << c.chemin;
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "no message for " << c.chemin;
    // The box wraps its text over several lines: compared without the blanks.
    EXPECT_NE(test_support::sans_blancs(texte).find(test_support::sans_blancs(c.message)), std::string::npos) << texte;
    ASSERT_EQ(fenetre_.wmsg.col_dessin->compte_tout_les_plans(), 1);
    EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "ouvert");
    EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->count(), 1);
  }
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "count", -1), -1);
  EXPECT_EQ(fenetre_.document.grille.pas_x, 123);  // the settings read are put back
  EXPECT_FALSE(Lecture_du_fichier(fenetre_, "a-b.ato", TAjouter_ce_fichier_aux_xfiles, false));
}

// A drawing read at the user's request joins the File menu's recent files;
// one read for a preview or an undo does not. Both join the drawings list
// of the explorer.
TEST_F(Ouverture, AReadDrawingJoinsTheRecentFilesWhenAsked) {
  auto dans_le_menu = [](const std::string& chemin) {
    for (std::int32_t i = 1; i <= RegGetPrivateProfileInt("xfile", "count", 0); ++i) {
      char lu[1024] = {};
      RegGetPrivateProfileString("xfile", std::to_string(i).c_str(), "", lu, sizeof lu);
      if (chemin == lu) return true;
    }
    return false;
  };
  const std::string ouvert = fichier("ouvert.ato", ato({"line{", "mve{1;1;5;5;}", "}", "*EOF"}));
  const std::string relu = fichier("relu.ato", ato({"line{", "mve{1;1;5;5;}", "}", "*EOF"}));
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, ouvert, TAjouter_ce_fichier_aux_xfiles, false));
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, relu, Tsans_ajouter_aux_xfile, false));
  EXPECT_TRUE(dans_le_menu(ouvert));
  EXPECT_FALSE(dans_le_menu(relu));
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "count", -1), 1);
}

TEST_F(Ouverture, AReadReplacesTheDrawingAndNamesItsVersionFile) {
  const std::string chemin = fichier("plan#3.ato", ato({"*zoom_coef=12000", "*X_origine=5", "Layer name=\"A\"",
                                                         "Layer name=\"B\"", "actif", "line{", "mve{1;1;5;5;}", "}", "line{", "mve{1;1;5;5;}", "}", "line{", "mve{1;1;5;5;}", "}", "&2", "*EOF"}));
  fenetre_.wmsg.zoom_coef = 2.0;
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, chemin, TAjouter_ce_fichier_aux_xfiles, false));
  tcol_plan& d = *fenetre_.wmsg.col_dessin;
  EXPECT_EQ(dessin_ouvert, &d) << "the shapes reach the drawing read";
  ASSERT_EQ(d.compte_tout_les_plans(), 2);  // the layer made for the read went, not listed twice
  EXPECT_EQ(d.calque(1)->nom, "B");
  EXPECT_EQ(d.index_actif, 1);
  EXPECT_EQ(d.calque(1)->count_sel(), 1);
  EXPECT_DOUBLE_EQ(fenetre_.wmsg.zoom_coef, 2.0);  // 12000 is on the bound: refused
  EXPECT_EQ(chemin_du_dessin_courant, dossier_.path() + "/plan.ato");
  EXPECT_EQ(d.annuler_liste->count(), 1);  // "Lecture courante"
  char lu[1024] = {};
  RegGetPrivateProfileString("Explorer_zizire", "0", "", lu, sizeof lu);
  EXPECT_EQ(std::string(lu), chemin);

  const std::string zoome = fichier("z.ato", ato({"*zoom_coef=2500", "*X_origine=5", "*EOF"}));
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, zoome, Tsans_ajouter_aux_xfile, false));
  EXPECT_DOUBLE_EQ(fenetre_.wmsg.zoom_coef, 2.5);
  EXPECT_EQ(fenetre_.wmsg.origine.x, 5);
  EXPECT_EQ(fenetre_.wmsg.col_dessin->compte_tout_les_plans(), 1);  // an empty drawing keeps one layer
}

// The page of the drawing read is the page shown, and the page dialog finds
// its format: a custom size, a landscape A4.
TEST_F(Ouverture, TheDrawingsPageIsThePageShown) {
  const Trec_Taille_doc avant = Rec_Taille_doc_partage;
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("p.ato", ato({"*Page size:14400,10080", "*EOF"})),
                                 Tsans_ajouter_aux_xfile, false));
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 14400);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.y, 10080);
  EXPECT_EQ(fenetre_.largeur_page(), 14400);
  EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_Autre);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_autre_x, 254);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_autre_y, 178);
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("a4.ato", ato({"*Page size:16838,11906", "*EOF"})),
                                 Tsans_ajouter_aux_xfile, false));
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 16838);
  EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_A4);
  EXPECT_NE(Rec_Taille_doc_partage.orientation_paysage, 0);
  EXPECT_EQ(Rec_Taille_doc_partage.orientation_portrait, 0);
  // A drawing inserted keeps the page shown, one read without a page is on
  // an A4 sheet.
  ASSERT_TRUE(Ajouter_ce_fichier(fenetre_, fichier("insere.ato", ato({"*Page size:5000,5000", "*EOF"}))));
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 16838);
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("sans.ato", ato({"*EOF"})), Tsans_ajouter_aux_xfile, false));
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 11906);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.y, 16838);
  EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_A4);
  EXPECT_NE(Rec_Taille_doc_partage.orientation_portrait, 0);
  Rec_Taille_doc_partage = avant;
}

// A page that is the printer's surface, either way round, is found as the
// printer's format and turns the printer to the page's way round; the
// record's own orientation is left as it was.
TEST_F(Ouverture, APageOfThePrintersSurfaceTurnsThePrinter) {
  const Trec_Taille_doc avant = Rec_Taille_doc_partage;
  platform::PrinterDesc bureau;
  bureau.name = "Bureau";
  bureau.dpi = 100;
  ASSERT_TRUE(platform::save_printer(bureau));
  TPrinter* imprimante = Printer();
  imprimante->SetOrientation(poPortrait);
  T2DPOINT s;
  ASSERT_TRUE(TDisque_window_base::Surface_de_l_imprimante(s));
  ASSERT_LT(s.x, s.y);
  const std::int32_t x = _10mm_to_log_pouce(s.x), y = _10mm_to_log_pouce(s.y);
  ASSERT_EQ(log_pouce_to_10mm(double(x)), s.x);
  ASSERT_EQ(log_pouce_to_10mm(double(y)), s.y);
  const struct {
    const char* quoi;
    std::int32_t largeur, hauteur;
    TPrinterOrientation sens;
  } cas[] = {{"landscape page", y, x, poLandscape}, {"portrait page", x, y, poPortrait}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    Rec_Taille_doc_partage.orientation_portrait = -1;
    Rec_Taille_doc_partage.orientation_paysage = 0;
    const std::string page = "*Page size:" + std::to_string(c.largeur) + "," + std::to_string(c.hauteur);
    ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("p.ato", ato({page, "*EOF"})), Tsans_ajouter_aux_xfile, false));
    EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_imprimante);
    EXPECT_EQ(imprimante->Orientation(), c.sens);
    EXPECT_NE(Rec_Taille_doc_partage.orientation_portrait, 0);
    EXPECT_EQ(Rec_Taille_doc_partage.orientation_paysage, 0);
    // The surface as the printer now lies.
    const T2DPOINT lu = Rec_Taille_doc_partage.taille_de_surface_imprimante;
    EXPECT_EQ(lu.x > lu.y, c.sens == poLandscape);
  }
  // A page of another size leaves the printer as it is.
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("a5.ato", ato({"*Page size:11906,8391", "*EOF"})),
                                 Tsans_ajouter_aux_xfile, false));
  EXPECT_NE(Rec_Taille_doc_partage.index_radio_taille_page, TITD_imprimante);
  EXPECT_EQ(imprimante->Orientation(), poPortrait);
  ASSERT_TRUE(platform::remove_printer("Bureau"));
  Rec_Taille_doc_partage = avant;
}

// The inverse video and the reference dimension are the file's: a reading
// clears both before it starts and a path read as the reference sets the
// second (an insertion, which does not look for it in the drawing after,
// shows it); a reading that fails puts both back.
TEST_F(Ouverture, TheInverseVideoAndTheReferenceDimensionAreTheFilesOwn) {
  const bool video = video_inverse, reference = cotation_de_reference_trouvee;
  video_inverse = true;
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("clair.ato", ato({"*EOF"})), Tsans_ajouter_aux_xfile, false));
  EXPECT_FALSE(video_inverse);
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("sombre.ato", ato({"*Video inverse=1", "*EOF"})),
                                 Tsans_ajouter_aux_xfile, false));
  EXPECT_TRUE(video_inverse);
  ASSERT_TRUE(Ajouter_ce_fichier(
      fenetre_, fichier("reference.ato", ato({"rozo{", "xpos=0", "ypos=0", "cotation element of reference=1", "}", "*EOF"}))));
  EXPECT_TRUE(cotation_de_reference_trouvee);
  EXPECT_FALSE(video_inverse);  // the inserted file has no inverse video
  video_inverse = true;
  std::string boite;
  texte_de_la_boite(boite);
  EXPECT_FALSE(Lecture_du_fichier(fenetre_, fichier("casse.ato", ato({"Layer name=\"lu\"", "rozo{", "xpos=1"})),
                                  Tsans_ajouter_aux_xfile, false));
  EXPECT_TRUE(video_inverse);
  EXPECT_TRUE(cotation_de_reference_trouvee);
  ASSERT_TRUE(Ajouter_ce_fichier(fenetre_, fichier("sans_reference.ato", ato({"rozo{", "xpos=0", "ypos=0", "}", "*EOF"}))));
  EXPECT_FALSE(cotation_de_reference_trouvee);
  video_inverse = video;
  cotation_de_reference_trouvee = reference;
}

// The page's paper and outside colours of the file read are the window's,
// and the renderer it was saved with is the one shown.
TEST_F(Ouverture, TheWindowTakesTheColoursAndTheRendererOfTheFileRead) {
  const Trec_Taille_doc avant = Rec_Taille_doc_partage;
  const PreferenceRecord pref = trec_pref;
  fenetre_.window_outils = std::make_unique<Ttool_drawing>();
  fenetre_.rec_Taille_doc.couleur_cadre_externe = 0x123456;
  ASSERT_TRUE(Lecture_du_fichier(
      fenetre_, fichier("couleurs.ato", ato({"*Paper color=10,20,30", "*Border-color=40,50,60", "*Mode video=Gdi", "*EOF"})),
      Tsans_ajouter_aux_xfile, false));
  EXPECT_EQ(fenetre_.rec_Taille_doc.couleur, RGB(10, 20, 30));
  EXPECT_EQ(fenetre_.rec_Taille_doc.couleur_cadre_externe, RGB(40, 50, 60));
  EXPECT_EQ(Rec_Taille_doc_partage.couleur_cadre_externe, RGB(40, 50, 60));
  EXPECT_NE(trec_pref.bool_radio_affichage_avec_crenelage, 0);
  EXPECT_EQ(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("plus.ato", ato({"*Mode video=Plus", "*EOF"})),
                                 Tsans_ajouter_aux_xfile, false));
  EXPECT_NE(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  EXPECT_EQ(fenetre_.rec_Taille_doc.couleur, RGB(255, 255, 255));  // no paper named: white
  // A name the program does not know leaves the renderer as it is.
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("autre.ato", ato({"*Mode video=Autre", "*EOF"})),
                                 Tsans_ajouter_aux_xfile, false));
  EXPECT_NE(trec_pref.bool_radio_affichage_anti_crenelage, 0);
  fenetre_.window_outils.reset();
  trec_pref = pref;
  Rec_Taille_doc_partage = avant;
}

// A binary drawing's smoothing switches are the renderer's once it is read:
// the renderer softens, blurs and doubles as the file says, and leaves its
// supersampling off.
TEST_F(Ouverture, ABinaryDrawingsSmoothingSwitchesDriveTheRenderer) {
  const LongBool soften = Anti_alisasing_flou_soften, flou = Anti_alisasing_flou_Blur_more,
                 double_ = Anti_alisasing_double;
  const bool quadruple = anti_aliasing_quadruple;
  fenetre_.document.adoucir = fenetre_.document.flou_plus = fenetre_.document.double_taille = true;
  fenetre_.document.quadruple_taille = false;
  TMemoryStream s;
  bool erreur = false;
  const bool forme = ecriture_binaire;
  ecriture_binaire = true;
  fenetre_.wmsg.col_dessin->Export_ato(&s, TArguments_export_ato{}, erreur);
  ecriture_binaire = forme;
  fenetre_.document = Tdocument_de_la_fenetre{};
  Anti_alisasing_flou_soften = Anti_alisasing_flou_Blur_more = Anti_alisasing_double = 0;
  anti_aliasing_quadruple = true;
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, fichier("lisse.bic", document::contenu(s)), Tsans_ajouter_aux_xfile, false));
  EXPECT_TRUE(fenetre_.document.adoucir);
  EXPECT_NE(Anti_alisasing_flou_soften, 0);
  EXPECT_NE(Anti_alisasing_flou_Blur_more, 0);
  EXPECT_NE(Anti_alisasing_double, 0);
  EXPECT_FALSE(anti_aliasing_quadruple);
  Anti_alisasing_flou_soften = soften;
  Anti_alisasing_flou_Blur_more = flou;
  Anti_alisasing_double = double_;
  anti_aliasing_quadruple = quadruple;
}

// A long file's reading repaints the drawing window every 9,999 lines under
// "Aperçu avant impression" with the progress shown; not for a preview,
// nor for a dialog's scratch file, nor without the preference.
TEST_F(Ouverture, ALongReadRepaintsTheWindowEvery9999Lines) {
  const PreferenceRecord pref = trec_pref;
  static int repeints = 0;
  auto (*avant)() = services_de_lecture_ato.redessiner_pendant_la_lecture;
  services_de_lecture_ato.redessiner_pendant_la_lecture = [] { ++repeints; };
  std::vector<std::string> lignes(20000, "*Grid pas x=1");
  lignes.push_back("*EOF");
  const std::string long_fichier = fichier("long.ato", ato(lignes));
  const struct {
    bool progression, apercu_avant_impression, apercu, brouillon;
    int repeints;
  } cas[] = {{true, true, false, false, 2},
             {false, true, false, false, 0},
             {true, false, false, false, 0},
             {true, true, true, false, 0},
             {true, true, false, true, 0}};
  for (const auto& c : cas) {
    trec_pref.bool_check_afficher_la_progression = c.progression ? -1 : 0;
    trec_pref.bool_check_print_preview = c.apercu_avant_impression ? -1 : 0;
    lecture_pour_un_apercu = c.apercu;
    repeints = 0;
    {
      std::unique_ptr<Sans_progression_de_lecture> brouillon;
      if (c.brouillon) brouillon = std::make_unique<Sans_progression_de_lecture>();
      ASSERT_TRUE(Lecture_du_fichier(fenetre_, long_fichier, Tsans_ajouter_aux_xfile, false));
    }
    EXPECT_EQ(repeints, c.repeints) << c.progression << c.apercu_avant_impression << c.apercu << c.brouillon;
  }
  EXPECT_NE(reader_progress_display, 0);  // put back
  lecture_pour_un_apercu = false;
  services_de_lecture_ato.redessiner_pendant_la_lecture = avant;
  trec_pref = pref;
}

// The console's bar shows, white, while a drawing is read or inserted, and
// hides at the end; a file not found shows nothing.
TEST_F(Ouverture, TheConsoleBarShowsWhileADrawingIsRead) {
  static std::vector<std::pair<bool, COLORREF>> appels;
  appels.clear();
  auto (*avant)(bool, COLORREF) = progress_services.show_console_bar;
  progress_services.show_console_bar = [](bool montrer, COLORREF fond) { appels.emplace_back(montrer, fond); };
  const std::string f = fichier("barre.ato", ato({"*EOF"}));
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, f, Tsans_ajouter_aux_xfile, false));
  ASSERT_TRUE(Ajouter_ce_fichier(fenetre_, f));
  const std::vector<std::pair<bool, COLORREF>> attendus = {
      {true, 0xFFFFFF}, {false, 0xFFFFFF}, {true, 0xFFFFFF}, {false, 0xFFFFFF}};
  EXPECT_EQ(appels, attendus);
  appels.clear();
  std::string boite;
  texte_de_la_boite(boite);
  EXPECT_FALSE(Lecture_du_fichier(fenetre_, dossier_.path() + "/absent.ato", Tsans_ajouter_aux_xfile, false));
  EXPECT_TRUE(appels.empty());
  progress_services.show_console_bar = avant;
}

TEST_F(Ouverture, RecentListStopsGrowingAtSixtyOne) {
  for (int i = 0; i < 70; ++i) Ajouter_aux_dessins_recents("d" + std::to_string(i) + ".ato");
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "count", -1), 61);
  char lu[64] = {};
  RegGetPrivateProfileString("Explorer_zizire", "61", "", lu, sizeof lu);
  EXPECT_EQ(std::string(lu), "d69.ato");
  RegGetPrivateProfileString("Explorer_zizire", "60", "", lu, sizeof lu);
  EXPECT_EQ(std::string(lu), "d60.ato");
  // A path already listed adds no entry but still raises the count.
  RegWritePrivateProfileInt("Explorer_zizire", "count", 3);
  Ajouter_aux_dessins_recents("d1.ato");
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "count", -1), 4);
  RegGetPrivateProfileString("Explorer_zizire", "4", "", lu, sizeof lu);
  EXPECT_EQ(std::string(lu), "d4.ato");  // untouched
}

// An import from the recent drawings keeps the drawing it adds to as the
// copy "Revenir" gives back.
TEST_F(Ouverture, AnImportKeepsTheDrawingForRevenir) {
  const bool option = trec_pref.bool_check_activer_l_option_revenir;
  trec_pref.bool_check_activer_l_option_revenir = -1;
  std::remove(TDisque_window_base::Fichier_revenir().c_str());
  fenetre_.wmsg.col_dessin->calque(0)->nom = "avant l'import";
  const std::string svg = fichier("x.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                                           "<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\"/></svg>");
  Ouvrir_ce_fichier(fenetre_, svg, true);
  trec_pref.bool_check_activer_l_option_revenir = option;
  std::ifstream copie(TDisque_window_base::Fichier_revenir(), std::ios::binary);
  ASSERT_TRUE(copie.good());
  const std::string texte((std::istreambuf_iterator<char>(copie)), std::istreambuf_iterator<char>());
  EXPECT_NE(texte.find("avant l'import"), std::string::npos);
}

TEST_F(Ouverture, TheExtensionChoosesTheReader) {
  Ouvrir_ce_fichier(fenetre_, fichier("rien.ztz", ato({"Layer name=\"non\"", "*EOF"})));
  EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "ouvert");
  Ouvrir_ce_fichier(fenetre_, fichier("x.ATO", ato({"Layer name=\"texte\"", "*EOF"})));
  EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "texte");
  EXPECT_DOUBLE_EQ(fenetre_.wmsg.zoom_coef, 0.4);
  // A drawing in the binary form opens as one whatever the case of its
  // extension: the reading goes by what the file holds.
  tcol_plan b;
  b.calque(0)->nom = "binaire";
  TMemoryStream s;
  bool erreur = false;
  ecriture_binaire = true;
  b.Export_ato(&s, TArguments_export_ato{}, erreur);
  const std::string octets = document::contenu(s);
  Ouvrir_ce_fichier(fenetre_, fichier("b.BIC", octets));
  EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "binaire");
  fenetre_.wmsg.col_dessin->calque(0)->nom = "avant";
  EXPECT_TRUE(Lecture_du_fichier(fenetre_, fichier("y.BIO", octets), Tsans_ajouter_aux_xfile, false));
  EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "binaire");
  // A compressed SVG goes to the SVG reader, which inflates it.
  std::string svgz;
  ASSERT_TRUE(Lire_le_fichier_entier(test_support::corpus_file("svg/openclipart_laos_flag_guides.svgz"), svgz));
  TCalque* actif = fenetre_.wmsg.col_dessin->calque(fenetre_.wmsg.col_dessin->index_actif);
  ASSERT_NE(actif, nullptr);
  const std::int32_t avant = actif->count();
  Ouvrir_ce_fichier(fenetre_, fichier("drapeau.svgz", svgz));
  EXPECT_EQ(actif->count(), avant + 3);
}

// Every way into a drawing reads it by what it holds: the binary form under
// ".bic" or ".BIO", the text form under ".bio", each into the window. A file
// that is neither is refused with its cause, and the window keeps its
// drawing.
TEST_F(Ouverture, EveryRouteReadsTheFormTheFileHolds) {
  auto octets = [](bool binaire) {
    tcol_plan d;
    d.calque(0)->nom = binaire ? "binaire" : "texte";
    d.calque(0)->metalist::insert(document::carre(100, 100, 50));
    d.calque(0)->metalist::insert(document::carre(300, 100, 50));
    TMemoryStream s;
    bool erreur = false;
    const bool forme = ecriture_binaire;
    ecriture_binaire = binaire;
    d.Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = forme;
    return document::contenu(s);
  };
  const struct {
    const char* nom;
    bool binaire;
  } fichiers[] = {{"a.bic", true}, {"b.BIO", true}, {"c.bio", false}, {"d.Bic", false}};
  // Each route leaves the drawing it read in the window (an insertion as
  // its last layer).
  const struct {
    const char* route;
    std::function<void(TDisque_window&, const std::string&)> ouvrir;
    bool insertion;
  } routes[] = {
      // The Open command, the command line, the recent drawings, the kept copy.
      {"Ouvrir_ce_fichier", [](TDisque_window& w, const std::string& f) { Ouvrir_ce_fichier(w, f); }, false},
      // A drop, "Revenir", a version, the exchange windows.
      {"Lecture_du_fichier",
       [](TDisque_window& w, const std::string& f) { Lecture_du_fichier(w, f, Tsans_ajouter_aux_xfile, false); },
       false},
      {"Ajouter_ce_fichier", [](TDisque_window& w, const std::string& f) { Ajouter_ce_fichier(w, f); }, true},
      {"Menu_revenir",
       [](TDisque_window& w, const std::string& f) {
         const std::string revenir = platform::to_linux_path(TDisque_window_base::Fichier_revenir());
         std::filesystem::create_directories(std::filesystem::path(revenir).parent_path());
         std::filesystem::copy_file(f, revenir, std::filesystem::copy_options::overwrite_existing);
         w.Menu_revenir();
       },
       false},
  };
  for (const auto& r : routes)
    for (const auto& c : fichiers) {
      SCOPED_TRACE(std::string(r.route) + " " + c.nom);
      fenetre_.wmsg.col_dessin->calque(0)->nom = "ouvert";
      r.ouvrir(fenetre_, fichier(c.nom, octets(c.binaire)));
      tcol_plan& d = *fenetre_.wmsg.col_dessin;
      TCalque* lu = d.calque(r.insertion ? d.compte_tout_les_plans() - 1 : 0);
      ASSERT_NE(lu, nullptr);
      EXPECT_EQ(lu->nom, c.binaire ? "binaire" : "texte");
      EXPECT_EQ(lu->count(), 2);
    }
  // Neither form: refused, said with the file's name and the cause.
  for (const char* nom : {"rien.bio", "rien.ato", "vide.bio"}) {
    SCOPED_TRACE(nom);
    const std::string chemin = fichier(nom, std::string(nom).rfind("vide", 0) == 0 ? "" : "ni l'un ni l'autre");
    std::string texte;
    texte_de_la_boite(texte);
    fenetre_.wmsg.col_dessin->calque(0)->nom = "ouvert";
    EXPECT_FALSE(Lecture_du_fichier(fenetre_, chemin, Tsans_ajouter_aux_xfile, false));
    EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "ouvert");
    EXPECT_NE(test_support::sans_blancs(texte).find(test_support::sans_blancs(std::string("\"") + nom +
                                                                              "\" est en erreur de lecture : ")),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find(std::string(nom).rfind("vide", 0) == 0 ? "fichier vide" : "pas un dessin"),
              std::string::npos)
        << texte;
  }
}

// The same drawing opened from its ".ato" and from its ".bio" shows the same
// view, whatever view and scroll bars the window had before: the binary
// branch kept them.
TEST_F(Ouverture, ABioOpensOnTheViewOfItsAtoTwin) {
  tcol_plan b;
  b.calque(0)->metalist::insert(elements::chemin("sur la page", 100, 100));
  b.calque(0)->metalist::insert(elements::chemin("loin", -20000, 30000));  // far off the page
  TArguments_export_ato a;
  a.zoom = 2.5;
  a.etat_de_la_vue = true;  // as a save writes it
  std::string octets[2];
  for (int binaire = 0; binaire < 2; ++binaire) {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = binaire != 0;
    b.Export_ato(&s, a, erreur);
    octets[binaire] = document::contenu(s);
  }
  ecriture_binaire = true;
  const std::string chemins[2] = {fichier("jumeau.ato", octets[0]), fichier("jumeau.bio", octets[1])};
  struct Vue {
    double zoom;
    TPoint origine;
    Tascenseur h, v;
  } vues[2];
  for (int i = 0; i < 2; ++i) {
    // Whatever view the window had before, on another drawing.
    fenetre_.wmsg.zoom_coef = 0.7 + i;
    fenetre_.wmsg.origine = TPoint{-300 + 77 * i, 140};
    fenetre_.Determiner_les_ascenseurs(false);
    Ouvrir_ce_fichier(fenetre_, chemins[i]);
    ASSERT_EQ(fenetre_.wmsg.col_dessin->calque(0)->count(), 2) << chemins[i];
    vues[i] = {fenetre_.wmsg.zoom_coef, fenetre_.wmsg.origine, fenetre_.ascenseur_horizontal(),
               fenetre_.ascenseur_vertical()};
  }
  EXPECT_DOUBLE_EQ(vues[0].zoom, 0.4);
  EXPECT_DOUBLE_EQ(vues[1].zoom, vues[0].zoom);
  EXPECT_EQ(vues[1].origine.x, vues[0].origine.x);
  EXPECT_EQ(vues[1].origine.y, vues[0].origine.y);
  for (auto m : {&Tascenseur::nMin, &Tascenseur::nMax, &Tascenseur::nPage, &Tascenseur::nPos}) {
    EXPECT_EQ(vues[1].h.*m, vues[0].h.*m);
    EXPECT_EQ(vues[1].v.*m, vues[0].v.*m);
  }
  // Read without the Open command (a drop, a recent drawing): the zoom the
  // file was saved at, the view at the drawing's origin, in both forms.
  for (int i = 0; i < 2; ++i) {
    fenetre_.wmsg.zoom_coef = 0.7 + i;
    fenetre_.wmsg.origine = TPoint{-300 + 77 * i, 140};
    ASSERT_TRUE(Lecture_du_fichier(fenetre_, chemins[i], Tsans_ajouter_aux_xfile, false)) << chemins[i];
    EXPECT_DOUBLE_EQ(fenetre_.wmsg.zoom_coef, 2.5) << chemins[i];
    EXPECT_EQ(fenetre_.wmsg.origine.x, 0) << chemins[i];
    EXPECT_EQ(fenetre_.wmsg.origine.y, 0) << chemins[i];
  }
}

TEST_F(Ouverture, InsertingAppendsTheLayersRead) {
  ASSERT_TRUE(Ajouter_ce_fichier(fenetre_, fichier("ajout.ato", ato({"Layer name=\"calque 2\"", "*EOF"}))));
  tcol_plan& d = *fenetre_.wmsg.col_dessin;
  ASSERT_EQ(d.compte_tout_les_plans(), 2);
  EXPECT_EQ(d.calque(0)->count(), 1);
  EXPECT_EQ(d.calque(1)->nom, "ajout.ato");  // "calque" in its name: it takes the file's
  EXPECT_FALSE(Ajouter_ce_fichier(fenetre_, fichier("coupe.ato", ato({"Layer name=\"x\""}))));
  EXPECT_EQ(d.compte_tout_les_plans(), 2);
}

TEST_F(Ouverture, OpenCommandThroughTheDialogCountsAndReads) {
  const std::string chemin = fichier("dialogue.ato", ato({"Layer name=\"choisi\"", "*EOF"}));
  platform::script_answer(platform::ScriptedAnswer::file(chemin));
  Ouvrir_loadfile(fenetre_);
  EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "choisi");
  EXPECT_EQ(RegGetPrivateProfileInt("Count", "Open usage", 0), 1);
  char lu[1024] = {};
  RegGetPrivateProfileString("xfile", "Dernier fichier ouvert", "", lu, sizeof lu);
  EXPECT_EQ(std::string(lu), chemin);
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  Ouvrir_loadfile(fenetre_);
  EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "choisi");
  EXPECT_EQ(RegGetPrivateProfileInt("Count", "Open usage", 0), 2);
}

// Past the start-up, a read ends with its time, the file's name and its
// size on the status line for five seconds; the start-up's reads say none.
TEST_F(Ouverture, AReadShowsItsTimeFileAndSizeOnTheStatusLine) {
  const std::string contenu = ato({"Layer name=\"lu\"", "*EOF"});
  const std::string chemin = fichier("temps.ato", contenu);
  const std::string fin =
      " - Fichier 'temps.ato' Taille du fichier = " + std::to_string(contenu.size()) + " Octets";
  auto dit = [&](const LigneDEtatTemoin& t) {
    for (const auto& m : t.ligne.messages)
      if (m.texte.rfind("Temps de lecture", 0) == 0 && m.texte.ends_with(fin) && m.duree == 5000) return true;
    return false;
  };
  const bool demarrage = demarrage_en_cours;
  for (const bool au_demarrage : {false, true}) {
    demarrage_en_cours = au_demarrage;
    LigneDEtatTemoin temoin;
    platform::script_answer(platform::ScriptedAnswer::file(chemin));
    Ouvrir_loadfile(fenetre_);
    EXPECT_EQ(fenetre_.wmsg.col_dessin->calque(0)->nom, "lu");
    EXPECT_EQ(dit(temoin), !au_demarrage) << fin;
    // The read's duration goes to the time panels only: no "Lecture" with
    // its time comes after the text to cover it.
    if (!au_demarrage) {
      EXPECT_TRUE(temoin.ligne.messages_et_temps.empty()) << temoin.ligne.messages_et_temps.front().first;
    }
  }
  demarrage_en_cours = demarrage;
}

// A ".bio" holds its page-frame block exactly when its frames were on:
// opened, it turns the frames on with their settings, or off without it,
// whatever the drawing open before had.
TEST_F(Ouverture, ABinaryDrawingBringsItsPageFramesOrNone) {
  auto ecrire = [&](const char* nom, bool cadres) {
    fenetre_.document.cadres = {cadres, 3, 2, 100, true, 0x123456, 0x654321, 1, 2, 3, 4, true, 40};
    tcol_plan d;
    d.calque(0)->metalist::insert(document::carre(100, 100, 50));
    TMemoryStream s;
    bool erreur = false;
    const bool forme = std::exchange(ecriture_binaire, true);
    d.Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = forme;
    return fichier(nom, document::contenu(s));
  };
  const std::string avec = ecrire("avec.bio", true), sans = ecrire("sans.bio", false);
  fenetre_.document.cadres = {};
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, avec, Tsans_ajouter_aux_xfile, false));
  EXPECT_TRUE(fenetre_.document.cadres.allow);
  EXPECT_EQ(fenetre_.document.cadres.number_x, 3);
  EXPECT_EQ(fenetre_.document.cadres.color_gutter, 0x654321u);
  ASSERT_TRUE(Lecture_du_fichier(fenetre_, sans, Tsans_ajouter_aux_xfile, false));
  EXPECT_FALSE(fenetre_.document.cadres.allow);
}

// A drawing opened brings its own guides: opened twice, or after another
// drawing, it shows its guides once, none of the drawing before.
TEST_F(Ouverture, ADrawingOpenedBringsItsOwnGuidesOnly) {
  Tcollec_guide v, h, a;
  v.insert(new T_Guide_couleur(300, 0xFF, true));
  TArguments_export_ato args;
  args.guides_verticaux = &v;
  args.guides_horizontaux = &h;
  args.guides_angulaires = &a;
  tcol_plan d;
  d.calque(0)->metalist::insert(document::carre(100, 100, 50));
  TMemoryStream s;
  bool erreur = false;
  const bool forme = std::exchange(ecriture_binaire, true);
  d.Export_ato(&s, args, erreur);
  ecriture_binaire = forme;
  const std::string chemin = fichier("guides.bio", document::contenu(s));
  if (fenetre_.wmsg.colec_guide_verticale == nullptr) fenetre_.wmsg.colec_guide_verticale = new Tcollec_guide();
  fenetre_.wmsg.colec_guide_verticale->insert(new T_Mini_Guide(5, 6, 0xAB));  // the open drawing's
  for (int fois = 0; fois < 2; ++fois) {
    ASSERT_TRUE(Lecture_du_fichier(fenetre_, chemin, Tsans_ajouter_aux_xfile, false));
    ASSERT_EQ(fenetre_.wmsg.colec_guide_verticale->count(), 1) << fois;
    EXPECT_NE(dynamic_cast<T_Guide_couleur*>(fenetre_.wmsg.colec_guide_verticale->at(0)), nullptr);
  }
}

// A DXF import tells the file's size, its reading time and the entities it
// read (a block reference counts, though it draws nothing) as soon as the
// file is read; the shapes are inserted after.
TEST_F(Ouverture, ADxfImportTellsItsSizeTimeAndEntitiesRead) {
  std::string t;
  for (const auto& [c, v] : std::vector<std::pair<std::string, std::string>>{
           {"0", "SECTION"}, {"2", "ENTITIES"},
           {"0", "LINE"}, {"8", "A"}, {"10", "0"}, {"20", "0"}, {"11", "10"}, {"21", "5"},
           {"0", "LINE"}, {"8", "A"}, {"10", "0"}, {"20", "5"}, {"11", "10"}, {"21", "0"},
           {"0", "INSERT"}, {"8", "A"}, {"2", "BLOC"}, {"10", "1"}, {"20", "1"},
           {"0", "ENDSEC"}, {"0", "EOF"}})
    t += c + "\n" + v + "\n";
  const std::string chemin = fichier("plan.dxf", t);
  LigneDEtatTemoin temoin;
  fenetre_.Ouvrir_un_dxf(chemin, false);
  ASSERT_NE(fenetre_.wmsg.col_dessin->calque(fenetre_.wmsg.col_dessin->compte_tout_les_plans() - 1)->count(), 0);
  const std::string debut = "Taille du fichier = " + avec_des_points(std::int64_t(t.size())) + " Octets Temps de lecture ";
  const std::string fin = " Milliseconde Nombre d'élément = 3";
  bool dit = false;
  for (const auto& m : temoin.ligne.messages)
    dit = dit || (m.texte.rfind(debut, 0) == 0 && m.texte.ends_with(fin) && m.duree == 6400 && m.minute);
  EXPECT_TRUE(dit) << (temoin.ligne.messages.empty() ? "" : temoin.ligne.messages.front().texte);
  // A file with nothing to draw is refused, and leaves the drawing clean.
  fenetre_.ReSet_dirty();
  std::string boite;
  texte_de_la_boite(boite);
  fenetre_.Ouvrir_un_dxf(fichier("vide.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"), false);
  EXPECT_NE(boite.find("vide.dxf"), std::string::npos) << boite;
  EXPECT_FALSE(fenetre_.Is_Dirty);
}

// The duration of a drawing read goes where every duration goes: the layer
// time line keeps it with the read's name while the layer panel shows, and
// the menu panel writes it in blue.
TEST_F(Ouverture, TheReadsDurationShowsInTheTimeDisplays) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "Zizire_panneau_du_temps";
  RegisterClassA(&wc);
  auto panneau = [&](int largeur) {
    auto p = std::make_unique<TWinbase>(nullptr);
    p->hwindow = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, largeur, 60, nullptr, nullptr,
                                 nullptr, nullptr);
    return p;
  };
  auto menu = panneau(300), panneau_des_calques = panneau(200);
  wpanel_menu = menu.get();
  wpanel_layer = panneau_des_calques.get();
  fenetre_.panel_layer = -1;
  nom_de_la_derniere_operation.clear();
  // Past the start-up, whose reads report no duration.
  const bool demarrage = demarrage_en_cours;
  demarrage_en_cours = false;
  const std::int32_t calques = fenetre_.wmsg.col_dessin->compte_tout_les_plans();
  platform::script_answer(platform::ScriptedAnswer::file(fichier("duree.ato", ato({"Layer name=\"lu\"", "*EOF"}))));
  ASSERT_TRUE(fenetre_.Commande_de_fichier(kCmdInsererUnDessin));
  ASSERT_EQ(fenetre_.wmsg.col_dessin->compte_tout_les_plans(), calques + 1);
  // The insertion's undo label names the file and its size.
  EXPECT_NE(nom_de_la_derniere_operation.find("duree"), std::string::npos) << nom_de_la_derniere_operation;
  EXPECT_NE(nom_de_la_derniere_operation.find(" Kio"), std::string::npos) << nom_de_la_derniere_operation;
  HDC dc = GetDC(menu->hwindow);
  bool bleu = false;
  for (int y = 0; y < 60 && !bleu; ++y)
    for (int x = 150; x < 300 && !bleu; ++x) bleu = GetPixel(dc, x, y) == RGB(0, 0, 255);
  ReleaseDC(menu->hwindow, dc);
  EXPECT_TRUE(bleu) << "no time written in the menu panel";
  demarrage_en_cours = demarrage;
  wpanel_menu = nullptr;
  wpanel_layer = nullptr;
  fenetre_.panel_layer = 0;
  for (auto* p : {menu.get(), panneau_des_calques.get()}) DestroyWindow(p->hwindow);
}

TEST_F(Ouverture, InsertCommandThroughItsDialogAppendsTheDrawing) {
  // Command 103 reaches the insert dialog; a cancel changes nothing.
  tcol_plan& d = *fenetre_.wmsg.col_dessin;
  const std::int32_t avant = d.compte_tout_les_plans();
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  ASSERT_TRUE(fenetre_.Commande_de_fichier(kCmdInsererUnDessin));
  EXPECT_EQ(fenetre_.wmsg.col_dessin->compte_tout_les_plans(), avant);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  platform::script_answer(platform::ScriptedAnswer::file(
      fichier("insere.ato", ato({"Layer name=\"calque 9\"", "*EOF"}))));
  ASSERT_TRUE(fenetre_.Commande_de_fichier(kCmdInsererUnDessin));
  tcol_plan& apres = *fenetre_.wmsg.col_dessin;
  ASSERT_EQ(apres.compte_tout_les_plans(), avant + 1);
  EXPECT_EQ(apres.calque(avant)->nom, "insere.ato");
}

// The open dialog starts on the form of the drawing open now, and on the
// text form (what a first save writes) when none is named.
TEST(FiltreDOuverture, StartsOnTheFormOfTheDrawingOpen) {
  const struct {
    const char* dessin;
    std::int32_t index;
    const char* motif;
  } cas[] = {{"", 3, "*.ato"},           {"/d/plan.ato", 3, "*.ato"}, {"/d/PLAN.BIO", 1, "*.bio"},
             {"/d/plan.bic", 2, "*.bic"}, {"/d/image.svg", 3, "*.ato"}};
  for (const auto& c : cas) {
    const TFiltre_d_ouverture f = Filtre_d_ouverture(c.dessin);
    EXPECT_EQ(f.index, c.index) << c.dessin;
    EXPECT_STREQ(f.motif, c.motif) << c.dessin;
  }
}

TEST_F(Ouverture, ClipboardFormatIsRegistered) {
  EXPECT_NE(Register_clipbord_format(fenetre_), 0u);
  EXPECT_EQ(fenetre_.ato_clipbord_format, RegisterClipboardFormatA("zorid-rozo"));
}

}  // namespace
