// The hooks of docs/layering.md once the program has started: each one the
// start-up installs (the shell's start-up, the main frame, the drawing
// window and the panels it makes) is set, and the page lists no hook this
// test does not place either there or among those installed only while their
// window is open.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/pavage_dialogs.h"          // taille_de_la_page_en_twips
#include "foundation/u_two_trans.h"          // progress_services
#include "model/wformes2.h"                  // executer_dialogue_pavage
#include "bitmap/curseur_au_dessin.h"         // curseur_au_dessin_installe
#include "files/echange_ftp.h"                // ouvreur_ftp
#include "files/fenetres_des_fichiers.h"      // fenetres_des_fichiers
#include "foundation/boite_de_message.h"      // boite_de_message
#include "foundation/disque_window_handle.h"  // poignee_de_la_fenetre_de_dessin
#include "framework/associations.h"           // ouvrir_avec_plusieurs_programmes
#include "framework/cadre_button.h"           // afficher_l_angle_de_rotation_en_radian
#include "framework/color_button.h"           // ouvrir_pipette_rectangle
#include "framework/fenetre_de_dessin.h"      // fenetre_de_dessin_installee
#include "framework/fenetres_du_shell.h"      // fenetres_du_shell
#include "framework/help_dialogs.h"           // Dessin_a_une_derniere_selection
#include "framework/status_line.h"            // status_line_service
#include "framework/wmain_services.h"         // wmain_services
#include "io/image_lue.h"                     // creation_image_lue
#include "io/suivi_de_lecture.h"              // services_de_lecture_ato
#include "model/actions_comptees.h"           // apres_une_action_comptee
#include "model/dialplan.h"                   // palette_amarree_visible
#include "model/document_de_la_fenetre.h"     // services_fenetre_de_dessin
#include "model/forme_bitmap_services.h"      // services_forme_bitmap
#include "model/guides.h"                     // Tcollec_guide
#include "model/u_object.h"                   // tindex
#include "model/guides_services.h"            // ajouteur_de_guide, rafraichisseur_principal
#include "model/mesure_du_dessin.h"           // afficher_la_mesure_du_dessin
#include "model/document_export_services.h"   // the export dialogs' questions
#include "view/unit_menu.h"                   // mesurer_le_bitmap_selectionne, redessiner_la_taille_du_fichier
#include "view/affichage_selection.h"         // montrer_le_nombre_d_intersections
#include "model/tforme_textes.h"              // convertir_en_glyphes
#include "model/calque.h"                     // TCalque
#include "platform/win/win.h"                 // SendMessageA
#include "model/wformes2_bicubic.h"           // tforme_bicubic
#include "panels/barre_popup.h"               // services_des_barres_popup
#include "panels/plein_ecran.h"               // ouvrir_la_palette_dxf
#include "panels/ruban_services.h"            // plein_ecran_de_l_inventeur
#include "platform/base/surface.h"            // Surface
#include "platform/gdi/gdi.h"                 // GetDC, SetPixelV
#include "platform/win/test_api.h"            // run_until_idle, read_window_pixels
#include "shell/app_zizire.h"                 // shell_startup, TApp_zizire
#include "shell/cadre_window.h"               // Ouvrir_la_fenetre_principale
#include "shell/lectures_typographiques.h"    // Ajouter_les_menus_typographiques
#include "shell_fixture.h"
#include "view/commandes_installees.h"        // Commandes_installees, question_de_la_typographie_du_collage
#include "view/dialogues_de_la_vue.h"         // dialogues_de_la_vue
#include "view/disque_window.h"               // Disque_window, the drawing window's static hooks
#include "view/disque_window_ouvrir.h"        // apres_l_installation_de_la_vue
#include "view/fenetre_des_calques.h"         // fenetre_des_calques, liste_des_images_services
#include "view/fenetres_auxiliaires.h"        // fenetres_auxiliaires
#include "view/fenetres_d_aide.h"             // fenetres_d_aide
#include "view/fenetres_de_couleur.h"         // fenetres_de_couleur
#include "view/figures_inserees.h"            // the inserted figures' dialogs
#include "view/interpolation.h"               // dialogues_d_interpolation
#include "view/outil_fleche_services.h"       // Deplacement_anime
#include "view/outils.h"                      // ouvrir_l_aide_de_l_outil
#include "view/panneaux_state.h"              // rafraichir_les_panneaux_de_la_selection
#include "view/rotation_precise.h"            // demander_une_rotation_precise_installee
#include "view/typographie_services.h"        // services_typographiques
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using shelltest::ShellTest;

// One row of the table below: a hook's name and the outcome of looking at it. The outcome is a
// plain bool worked out when the row is built, so a table of these must be filled after the
// program has started; a row made earlier would keep its old answer.
struct Crochet {
  const char* nom;  // as docs/layering.md names it first on its line
  // For a hook made of several functions or pointers, true only when the ones its row joins with
  // && are all set.
  bool installe;
};

// The hooks the page says are installed only while a window or a dialog is
// open (or by a window the start-up does not make): they are not looked at.
const std::set<std::string> kPendantUneFenetre = {
    "apres_une_copie_pour_les_panneaux",
    "accorder_le_panneau_des_attributs",
    "cacher_les_fichiers_du_jour",
    "copies_du_perimetre",
    "services_du_menu_popup",
    "suivre_dans_la_liste_des_gradians",
    "editeurs_exterieurs",  // by every thumbnail preview made
    // No code of the program sets these: each has its fallback (tests pin the clocks).
    "demander_le_nom_de_l_element",
    "horloge_du_document",
    "zizire_gl_begin_lines",
    "small_alias_en_mode_alias_installe",
    "repeindre_les_touches_du_clavier",
    "fenetre_du_clavier_visible",
    "VariableDialog_instance",
    "information_de_la_selection",
    "dialogue_liste_des_guides",
    "dialogue_degrade_ouvert",
    "ouvreur_de_la_fenetre_des_couleurs_de_lumiere",
    "console_TreeView1",
    "console_temps_d_affichage",
    "console_boutons",
    "console_remplir_l_arbre",
    "Ecouter_les_elements_remplaces",
    "positionnement_affichage",
    "Plume_de_lune_a_l_autre_Dialog",
    "dial_edit_forme",
    "Win_Show_a_loupe",
    "wmain_services.redessiner_le_plein_ecran",
    "fermer_la_fenetre_objet",
    "apres_une_ligne_du_journal",
    "Tiroir_sous_le_pointeur",
    "Win_ruban",
    "libelles_de_la_barre_tempo",
    "type_de_l_editeur_de_degrade",
    "centre_de_controle_services",
    "redessiner_le_curseur_du_zoom",
    "fenetres_des_fichiers",
    "services_d_occupation",
    "redessiner_le_bouton_typographique",
    "positionnement_chaine",
    "positionnement_rectangle",
    "positionnement_cercle",
    "positionnement_ellipse",
    "positionnement_redessin",
    "generateurs_lances.jour_de_la_semaine",
    // The shortcut editor and the control centre install these when they open.
    "fenetres_du_shell.ajouter_un_raccourcis",
    // Set by each of those windows when it is made, or while the console is docked.
    "fenetres_singulieres",
    "console_dans_le_cadre",
};

// The first name in backticks of each line of the page's "Hooks" section.
std::vector<std::string> crochets_de_la_page() {
  // A page that cannot be opened is not reported here: the loop then reads no line and the list
  // comes back empty, which the caller must tell apart from a page without hooks.
  std::ifstream in(std::string(ZIZIRE_SOURCE_DIR) + "/docs/layering.md");
  std::vector<std::string> noms;
  // Starts false, so list lines standing before the first level-two heading are passed over.
  bool dans_la_section = false;
  // Anchored at the start of the line, so an indented list item or a name further along the text
  // does not match. The group takes what stands between the first pair of backticks: "-
  // `ouvreur_ftp` and `autre`" gives ouvreur_ftp alone.
  const std::regex premier("^- `([^`]+)`");
  for (std::string ligne; std::getline(in, ligne);) {
    // Each "## " heading sets the flag anew: "## Hooks" turns it on and the next heading of that
    // level turns it off. A "### " heading does not begin with "## ", so it leaves the flag as it
    // was. The comparison is exact; one more character on the heading, even a trailing space,
    // would leave the whole section unread.
    if (ligne.rfind("## ", 0) == 0) dans_la_section = ligne == "## Hooks";
    std::smatch m;
    // The match points into the line just read, so the name is copied into the list at once,
    // before the next turn overwrites that line. A line of the section that is not such a list
    // item adds nothing.
    if (dans_la_section && std::regex_search(ligne, m, premier)) noms.push_back(m[1]);
  }
  // Names come in page order, and one listed twice stays twice; the caller only looks each of them
  // up, so this does no harm.
  return noms;
}

// Runs the program's start-up inside a test and puts the process back afterwards. SetUp saves the
// preferences and five hooks, then empties those hooks; a test calls demarrer itself, once;
// TearDown takes the program down and gives the saved values back. A hook added to the saved ones
// needs its three steps: saved, emptied, restored.
class Demarrage : public ShellTest {
 protected:
  // The base fixture is set up first, so what is saved here is the state it leaves; TearDown
  // undoes things in the opposite order and ends with the base.
  void SetUp() override {
    ShellTest::SetUp();
    // The whole record is copied, so whatever the start-up or a test changes in the preferences is
    // undone by one assignment in TearDown.
    pref_ = trec_pref;
    // What an earlier test may have installed is taken away: only the
    // start-up below may set these. They are given back afterwards, since
    // the tests after this one rely on what their program installed.
    boite_ = boite_de_message;
    // This hook is a structure of several services, saved by value; emptying the global afterwards
    // does not touch the copy.
    bitmap_ = services_forme_bitmap;
    image_lue_ = creation_image_lue;
    guide_ = ajouteur_de_guide;
    rafraichisseur_ = rafraichisseur_principal;
    // Emptying begins only once all five values are saved. Without it a hook left by an earlier
    // test would read as set even if the start-up no longer installed it.
    boite_de_message = nullptr;
    // The empty braces reset the members together, so one added to the structure later is cleared
    // too with no change here.
    services_forme_bitmap = {};
    creation_image_lue = nullptr;
    ajouteur_de_guide = nullptr;
    rafraichisseur_principal = nullptr;
  }
  // Also runs when a test stopped at a failed assertion, perhaps with the start only half done, so
  // no step here may count on the main window having been opened.
  void TearDown() override {
    // Called first, while the windows and the application object still exist; the steps after it
    // take them away.
    Attendre_le_lecteur_true_type();
    platform::reset_window_manager();
    // Destroyed here by hand, after the windows and before the shell's shutdown. Left to the
    // fixture's destructor it would outlive both the shutdown and the restored globals. When
    // demarrer was not reached the pointer is null and this does nothing.
    app_.reset();
    // The counterpart of shell_startup in demarrer.
    shell_shutdown();
    // The saved values go back only after the shutdown, so nothing done while the program is taken
    // down can overwrite them.
    trec_pref = pref_;
    boite_de_message = boite_;
    services_forme_bitmap = bitmap_;
    creation_image_lue = image_lue_;
    ajouteur_de_guide = guide_;
    rafraichisseur_principal = rafraichisseur_;
    ShellTest::TearDown();
  }
  // The program's start, as its main runs it with windows.
  void demarrer() {
    // Runs before the window manager is reset and before the application object exists; the main
    // window is opened last of these, once the other three steps are done.
    shell_startup();
    // Gives the start a fresh window manager, whatever windows an earlier test may have left.
    platform::reset_window_manager();
    app_ = std::make_unique<TApp_zizire>();
    // A failed ASSERT leaves only this function, not the test that called it. That is why the
    // tests check Disque_window themselves right after demarrer.
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    Ajouter_les_menus_typographiques();
    // Messages queued while the windows were made are handled here, so the tests look at a program
    // that has settled and not at one halfway through its opening.
    platform::run_until_idle();
  }
  // Null until demarrer makes it, and owned by the fixture for the length of one test.
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
  // The decltype keeps the saved copy of the same type as the hook, whether that is a plain
  // function pointer or a function object, so a change of the hook's declaration needs none here.
  decltype(boite_de_message) boite_ = nullptr;
  Tservices_forme_bitmap bitmap_;
  decltype(creation_image_lue) image_lue_ = nullptr;
  decltype(ajouteur_de_guide) guide_ = nullptr;
  decltype(rafraichisseur_principal) rafraichisseur_ = nullptr;
};

// Checks two things: that the hooks of the table are set after the start, and that each name on
// the page is known either to the table or to kPendantUneFenetre. The second check goes one way
// only: a name known here but absent from the page is not reported.
TEST_F(Demarrage, EveryHookTheStartUpInstallsIsSet) {
  demarrer();
  ASSERT_NE(Disque_window, nullptr);
  // The conditions are evaluated as the table is built, so this must stay after demarrer. A row
  // may look at several hooks under one name: the ajouteur_de_guide row also needs
  // rafraichisseur_principal, and a failure names only the first, so read the whole condition
  // before searching for the cause.
  const Crochet crochets[] = {
      {"boite_de_message", boite_de_message != nullptr},
      {"services_forme_bitmap", services_forme_bitmap.symetrie != nullptr && services_forme_bitmap.image != nullptr},
      {"creation_image_lue", creation_image_lue != nullptr},
      {"poignee_de_la_fenetre_de_dessin", poignee_de_la_fenetre_de_dessin != nullptr},
      {"fenetre_de_dessin_installee", fenetre_de_dessin_installee != nullptr},
      {"services_fenetre_de_dessin", services_fenetre_de_dessin.dessin != nullptr &&
                                         services_fenetre_de_dessin.document != nullptr &&
                                         services_fenetre_de_dessin.regles != nullptr},
      {"curseur_au_dessin_installe", curseur_au_dessin_installe != nullptr},
      {"ajouteur_de_guide", ajouteur_de_guide && rafraichisseur_principal},
      {"obtenir_la_taille_du_bitmap",
       obtenir_la_taille_du_bitmap && cadre_de_la_selection_active && nombre_d_elements_selectionnes},
      {"mesurer_le_bitmap_selectionne", bool(mesurer_le_bitmap_selectionne)},
      {"redessiner_la_taille_du_fichier", bool(redessiner_la_taille_du_fichier)},
      {"montrer_le_nombre_d_intersections", bool(montrer_le_nombre_d_intersections)},
      {"status_line_service", status_line_service != nullptr},
      {"afficher_la_mesure_du_dessin", afficher_la_mesure_du_dessin != nullptr && largeur_de_la_fenetre_de_dessin != nullptr},
      {"services_de_lecture_ato", services_de_lecture_ato.demarrage != nullptr &&
                                      services_de_lecture_ato.indication_du_rendu != nullptr &&
                                      services_de_lecture_ato.calque_ajoute != nullptr &&
                                      services_de_lecture_ato.repeindre != nullptr},
      {"fenetres_du_shell.cadre", fenetres_du_shell.cadre && fenetres_du_shell.creer_le_menu &&
                                      fenetres_du_shell.aide_mini && fenetres_du_shell.aide_des_outils},
      {"fenetres_du_shell.regle_horizontale", fenetres_du_shell.regle_horizontale &&
                                                  fenetres_du_shell.regle_verticale &&
                                                  fenetres_du_shell.regle_origine},
      {"wmain_services.fenetre_du_dessin", bool(wmain_services.fenetre_du_dessin)},
      {"wmain_services.calque_actif", wmain_services.calque_actif && wmain_services.redraw &&
                                          wmain_services.selection_changer && wmain_services.resize &&
                                          wmain_services.ajouter_le_menu && wmain_services.hwindow_de},
      {"dialogues_de_la_vue", dialogues_de_la_vue != nullptr},
      {"palette_amarree_visible", bool(palette_amarree_visible)},
      {"fenetre_des_calques", fenetre_des_calques.basculer && fenetre_des_calques.ouverte && fenetre_des_calques.remplir &&
                                   fenetre_des_calques.fermer},
      {"ouvreur_ftp", bool(ouvreur_ftp)},
      {"wmain_services.time_line_redessiner", wmain_services.time_line_redessiner &&
                                                  wmain_services.time_line_duree &&
                                                  wmain_services.time_line_duree_lue},
      {"plein_ecran_de_l_inventeur", bool(plein_ecran_de_l_inventeur)},
      {"ouvrir_la_palette_dxf", bool(ouvrir_la_palette_dxf)},
      {"ouvrir_avec_plusieurs_programmes", bool(ouvrir_avec_plusieurs_programmes)},
      {"Commandes_installees", !Commandes_installees().empty() && commande_d_explorateur_installee},
      {"Inscrire_le_dialogue_d_attribut", true},  // its table, read through the commands above
      {"Dessin_a_une_derniere_selection", Dessin_a_une_derniere_selection != nullptr},
      {"fenetres_de_couleur", fenetres_de_couleur.basculer_la_loupe && fenetres_de_couleur.attributs_palette &&
                                  fenetres_de_couleur.basculer_l_histogramme &&
                                  fenetres_de_couleur.suivre_la_selection},
      {"ouvrir_pipette_rectangle", ouvrir_pipette_rectangle != nullptr},
      {"fenetres_auxiliaires", fenetres_auxiliaires.dialogue_dessin && fenetres_auxiliaires.indiquer_les_angles &&
                                   fenetres_auxiliaires.largeurs_ouvertes && fenetres_auxiliaires.relire_les_largeurs &&
                                   fenetres_auxiliaires.actualiser_les_largeurs},
      {"rafraichir_les_panneaux_de_la_selection", bool(rafraichir_les_panneaux_de_la_selection)},
      {"invalider_les_panneaux_du_survol", bool(invalider_les_panneaux_du_survol)},
      {"TDisque_window::demander_une_rotation_precise", demander_une_rotation_precise_installee != nullptr},
      {"recharger_le_panneau_des_attributs", bool(recharger_le_panneau_des_attributs)},
      {"apres_une_action_comptee", bool(apres_une_action_comptee)},
      {"convertir_en_glyphes", convertir_en_glyphes != nullptr},
      {"TDisque_window::faire_une_revolution", TDisque_window::faire_une_revolution != nullptr},
      {"dialogues_d_interpolation", dialogues_d_interpolation.editer_l_interpolation &&
                                        dialogues_des_projections.sinus && dialogues_des_generateurs.blob &&
                                        dialogues_des_objets.bizeau && dialogues_de_placement.carrelage},
      {"services_typographiques", services_typographiques.nom_de_la_true_type != nullptr &&
                                      services_typographiques.changement_de_true_type != nullptr &&
                                      services_typographiques.changement_de_fonte != nullptr},
      {"fenetres_de_couleur.cacher_la_couleur", bool(fenetres_de_couleur.cacher_la_couleur)},
      {"fenetres_du_shell.ecran_d_accueil", bool(fenetres_du_shell.ecran_d_accueil)},
      {"fenetres_du_shell.formulaire_de_l_auteur", bool(fenetres_du_shell.formulaire_de_l_auteur)},
      {"fenetres_d_aide", fenetres_d_aide.montrer_le_logometre && fenetres_d_aide.fermer_les_composants &&
                               fenetres_d_aide.oublier_le_dictionnaire},
      {"apres_l_installation_de_la_vue", apres_l_installation_de_la_vue != nullptr},
      {"TDisque_window::creer_une_cotation", TDisque_window::creer_une_cotation != nullptr &&
                                                 TDisque_window::afficher_les_relations_de_la_cotation != nullptr},
      {"services_des_barres_popup", services_des_barres_popup.palette_chromatique &&
                                        services_des_barres_popup.basculer_la_palette_chromatique},
      {"Deplacement_anime", Deplacement_anime != nullptr},
      {"fenetres_de_couleur.redessiner_la_palette", bool(fenetres_de_couleur.redessiner_la_palette)},
      {"question_de_la_typographie_du_collage", bool(question_de_la_typographie_du_collage)},
      {"afficher_l_angle_de_rotation_en_radian", bool(afficher_l_angle_de_rotation_en_radian)},
      {"ouvrir_l_aide_de_l_outil", bool(ouvrir_l_aide_de_l_outil)},
      {"progress_services", progress_services.show_a_message_court != nullptr &&
                                progress_services.show_temps_d_evolution != nullptr},
      {"apres_une_copie_du_dessin", bool(apres_une_copie_du_dessin)},
      {"dialogues_des_fonctions", dialogues_des_fonctions.traver && dialogues_des_fonctions.gauss},
      {"executer_dialogue_pavage", executer_dialogue_pavage != nullptr},
      {"taille_de_la_page_en_twips", taille_de_la_page_en_twips != nullptr},
      {"liste_des_images_services", liste_des_images_services.basculer && liste_des_images_services.selection_changee},
      {"survol_de_l_explorateur_installe", bool(survol_de_l_explorateur_installe)},
      {"cercles_concentriques_installes", bool(cercles_concentriques_installes)},
  };
  // Starts as a copy of the names that are not looked at; the table's names join it in the loop,
  // and a name present in both simply stays once.
  std::set<std::string> connus(kPendantUneFenetre);
  for (const Crochet& c : crochets) {
    // An EXPECT and not an ASSERT, so one run lists all the missing hooks.
    EXPECT_TRUE(c.installe) << c.nom << " is not set once the program has started";
    // Added even when the hook is not set: a missing hook then gives one failure, and not a second
    // one below as an unknown name.
    connus.insert(c.nom);
  }
  const std::vector<std::string> page = crochets_de_la_page();
  // A page that was not found, or whose heading was renamed, gives an empty list, and the loop
  // below would then pass without checking anything. The floor of 40 stops that.
  ASSERT_GT(page.size(), 40u) << "docs/layering.md's hooks were not read";
  // Names are compared as whole strings, prefix included: "wmain_services.calque_actif" on the
  // page is not matched by "calque_actif" here.
  for (const std::string& nom : page)
    EXPECT_TRUE(connus.count(nom)) << nom << " (docs/layering.md): say here whether the start-up installs it";
}

// The bicubic patch's guides, from its context menu's "Ajouter des guides"
// (9925): one of each orientation through every control point but the two
// inner ones of the middle, on the drawing window's lists.
TEST_F(Demarrage, TheBicubicPatchPutsItsGuidesOnTheDrawingWindow) {
  demarrer();
  ASSERT_NE(Disque_window, nullptr);
  Tcollec_guide* verticales = Disque_window->wmsg.colec_guide_verticale;
  Tcollec_guide* horizontales = Disque_window->wmsg.colec_guide_horizontale;
  ASSERT_NE(verticales, nullptr);
  ASSERT_NE(horizontales, nullptr);
  // Control points with coordinates of their own (a guide already at a
  // position is not added again).
  TCalque* calque = Disque_window->calque_actif();
  // The patch goes into the active layer, where the command is to find it through the selection.
  ASSERT_NE(calque, nullptr);
  auto* patch = new tforme_bicubic;
  // Indices run from 1 to 4. Point (1,1) is at x 1100, y 21100 and point (4,4) at x 4400, y 24400.
  // The sixteen x values all differ, as do the sixteen y values, and the two ranges do not meet,
  // so a guide placed in the wrong list would show.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) patch->tableau[i][j] = {1000 * i + 100 * j, 20000 + 100 * i + 1000 * j};
  // The qualified name calls the list's own insert directly, bypassing an override in the layer if
  // there is one. The test keeps no ownership: it does not delete the patch.
  calque->metalist::insert(patch);
  // The selection is emptied first so that the patch is the only element the command can work on.
  calque->vide_selection();
  // The index of the last element, which is the patch just inserted.
  calque->ajoute_l_index_i_ssi_il_ny_est_pas(calque->count() - 1);
  // Gathers the positions of one list as a set, so order does not matter and equal positions count
  // once. An element that is not a tindex makes the cast null and is skipped.
  const auto positions = [](Tcollec_guide* liste) {
    std::set<std::int64_t> p;
    for (std::int32_t k = 0; k < liste->count(); ++k)
      if (auto* g = dynamic_cast<tindex*>(liste->at(k))) p.insert(g->pos);
    return p;
  };
  // Taken before the command, since the window's lists may already hold guides; only the
  // difference is judged.
  const auto v0 = positions(verticales), h0 = positions(horizontales);
  // SendMessage returns once the window has handled the command, so the lists can be read straight
  // away without running the message loop.
  SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(9925), 0);
  // Only positions absent before the command are kept, vertical guides in v and horizontal ones in
  // h.
  std::set<std::int64_t> v, h;
  for (std::int64_t p : positions(verticales))
    if (!v0.count(p)) v.insert(p);
  for (std::int64_t p : positions(horizontales))
    if (!h0.count(p)) h.insert(p);
  // Sixteen control points less the two inner ones make 14 positions in each direction.
  EXPECT_EQ(v.size(), 14u);
  EXPECT_EQ(h.size(), 14u);
  // Vertical guides carry x: 1100 and 4400 are the corners (1,1) and (4,4), while 2300 and 3200
  // are the points (2,3) and (3,2), which must get none.
  EXPECT_TRUE(v.count(1100) && v.count(4400) && !v.count(2300) && !v.count(3200));
  // The same four points by their y: (2,3) is at 20000 + 200 + 3000 = 23200 and (3,2) at 20000 +
  // 300 + 2000 = 22300.
  EXPECT_TRUE(h.count(21100) && h.count(24400) && !h.count(23200) && !h.count(22300));
}

// The effects' repaint: the drawing window is painted again at once, before
// any message is dispatched (a mark drawn over it is gone).
TEST_F(Demarrage, TheMainWindowRepaintPaintsTheDrawingWindowAtOnce) {
  demarrer();
  ASSERT_NE(Disque_window, nullptr);
  const HWND w = Disque_window->hwindow;
  // Reads the window's pixels afresh at each call and converts the one asked for to a COLORREF, so
  // it compares directly with RGB values. The check inside is an EXPECT because an ASSERT cannot
  // be used in a function that returns a value.
  const auto couleur_en = [w](int x, int y) {
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(w, s));
    return platform::colorref_from_pixel(s.get(x, y));
  };
  const COLORREF avant = couleur_en(40, 40);
  // The mark must differ from what is already there, or its disappearance could not be seen:
  // magenta, or green when the pixel is itself magenta.
  const COLORREF marque = avant == RGB(255, 0, 255) ? RGB(0, 255, 0) : RGB(255, 0, 255);
  HDC dc = GetDC(w);
  SetPixelV(dc, 40, 40, marque);
  ReleaseDC(w, dc);
  // Proves that the mark really reached the window; otherwise the last check would pass with no
  // repaint at all.
  ASSERT_EQ(couleur_en(40, 40), marque);
  // No message loop runs between this call and the next reading. A repaint that only marked the
  // window as invalid and waited for its paint message would leave the mark in place and fail.
  rafraichir_la_fenetre_principale();
  EXPECT_EQ(couleur_en(40, 40), avant);
}

}  // namespace
