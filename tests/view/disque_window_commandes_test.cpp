// Commands of the drawing window sent as WM_COMMAND: a new document, the
// page formats, the control-point sizes, the view memories and the grid.

#include <gtest/gtest.h>

#include "model/tool_defaults.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/menus.h"
#include "platform/win/controls.h"  // SB_*: the scroll messages
#include "foundation/trec_pref.h"
#include "view/disque_window_fixture.h"
#include "foundation/uregedit.h"              // "Project"/"Save as"
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/system/files.h"           // DeleteFileA
#include "platform/win/dialogs.h"            // IDNO, IDCANCEL
#include "view/disque_window_ouvrir.h"       // Rouvrir_le_dessin_maintenu
#include "view/maintien_du_dessin.h"     // Tenir_la_copie_maintenue_a_jour, Copie_maintenue_en_cours
#include "support/child_process.h"       // wait_until
#include "platform/vcl/printers.h"           // save_printer
#include "view/menu_contextuel.h"            // services_du_menu_popup
#include "view/panneaux_state.h"             // redessiner_le_curseur_du_zoom
#include "view/centre_de_controle_state.h"   // centre_de_controle_services
#include "model/lecture_ato_state.h"         // the reader's switches
#include <cstdlib>                           // abs
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialogs/ligne_d_etat_temoin.h"     // LigneDEtatTemoin
#include "platform/system/paths.h"           // to_linux_path
#include "foundation/wutil_files.h"          // Verif_et_creer_repertoire
#include "support/checkers.h"                // lire
#include "foundation/trace_log.h"             // obtenir_le_dossier_des_traces_logiques
#include "foundation/u_date.h"                // date_to_pchar_inverser_yyyy_mm_dd
#include "platform/win/modal_loop.h"         // script_answer
#include "platform/win/test_api.h"           // key_down
#include "view/disque_window_ouvrir.h"       // Lecture_du_fichier

namespace {

class Commandes : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.int_edit_limiter_les_annuler = 24;
    trec_pref.scroll_nb_annuler.Position = 50;
  }
};

int popups = 0;
void compter_les_popups() { ++popups; }
int popups_fermes = 0;
void compter_les_popups_fermes() { ++popups_fermes; }

TEST_F(Commandes, NewGivesZoomPointFourAndTheInitialUndoStep) {
  fenetre->wmsg.col_dessin->Annul_String("avant");
  fenetre->wmsg.zoom_coef = 3;
  fenetre->wmsg.dec_origine = TPoint{5, 5};
  fenetre->wmsg.colec_guide_verticale->Insert_guide(new T_Guide_couleur(3000), true);
  popups = popups_fermes = 0;
  services_du_menu_popup.actualiser_le_popup_des_calques = compter_les_popups;
  services_du_menu_popup.fermer_le_popup_des_calques = compter_les_popups_fermes;
  int animations_arretees = 0;
  centre_de_controle_services.arreter_l_animation = [&] { ++animations_arretees; };
  // A reading that never finished left its switches set.
  lecture_ato_en_cours = lecture_d_un_dessin = true;
  fenetre->Set_dirty();
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));  // not saved
  commande(100);
  services_du_menu_popup.actualiser_le_popup_des_calques = nullptr;
  services_du_menu_popup.fermer_le_popup_des_calques = nullptr;
  centre_de_controle_services.arreter_l_animation = nullptr;
  // The layer pop-ups list the new drawing's layer; the first bar's open
  // one is closed; the control centre's animation stops.
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(popups_fermes, 1);
  EXPECT_EQ(animations_arretees, 1);
  EXPECT_FALSE(lecture_ato_en_cours);
  EXPECT_FALSE(lecture_d_un_dessin);
  const tcol_plan* d = fenetre->wmsg.col_dessin;
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 0.4);
  EXPECT_EQ(fenetre->wmsg.origine.x, 0);
  EXPECT_EQ(fenetre->wmsg.dec_origine.x, 0);
  EXPECT_EQ(fenetre->wmsg.colec_guide_verticale->count(), 0);
  ASSERT_EQ(d->annuler_liste->count(), 1);
  EXPECT_NE(d->annuler_liste->at(0)->ce_nom_de_l_element_annuler.find("État initial"), std::string::npos);
  EXPECT_EQ(d->annuler_liste->current_position, 0);
  // The drawing before it was replaced, kept to return to.
  EXPECT_TRUE(FileExists(TDisque_window_base::Fichier_revenir()));
}

TEST_F(Commandes, ClosingKeepsACopyWithoutAsking) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  fenetre->Set_dirty();
  EXPECT_TRUE(fenetre->Canclose());  // no box: none is scripted
  EXPECT_TRUE(FileExists(TDisque_window_base::Fichier_maintenir()));
}

// New on a modified drawing does what a close does first: asks whether to
// save it, or, with the preference "Maintenir les données", keeps the copy
// without a word. The new drawing is unnamed.
TEST_F(Commandes, NewOnAModifiedDrawingAsksOrKeepsItFirst) {
  const std::string nom_avant = Nom_du_document;
  auto modifie = [&] {
    fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
    fenetre->Set_dirty();
  };
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Nom_du_document = "C:\\dessins\\ancien.ato";
  modifie();
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(100);
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 1) << "cancelled: the drawing stays";
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(Nom_du_document, "C:\\dessins\\ancien.ato");
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  commande(9334);  // a page format starts a new drawing too
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 0);
  EXPECT_TRUE(Nom_du_document.empty()) << "the new drawing kept the old one's name";
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  // Not modified: nothing asked, nothing written.
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  commande(100);
  EXPECT_TRUE(platform::modal_failures().empty());
  Nom_du_document = nom_avant;
}

// With "Maintenir les données", every drawing that New or Open replaces is
// kept in a file of its own, named after it: two New in a row, the kept
// copy's timer between them, lose neither drawing; the status line says
// where the last one went once the command has said its own words.
TEST_F(Commandes, EachReplacedDrawingIsKeptInItsOwnFile) {
  const std::string nom_avant = Nom_du_document;
  LigneDEtatTemoin temoin;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  auto dessiner = [&](int carres) {
    for (int i = 0; i < carres; ++i)
      fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000 + 600 * i, 1000, 500));
    fenetre->Set_dirty();
  };
  Nom_du_document.clear();
  dessiner(1);
  commande(100);
  dessiner(2);
  Tenir_la_copie_maintenue_a_jour(*fenetre);  // the kept copy's timer
  commande(100);
  Nom_du_document = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\plan.ato");  // a named drawing
  dessiner(3);
  Ouvrir_ce_fichier(*fenetre, TDisque_window_base::Fichier_maintenir());  // Open
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty()) << "nothing is asked";
  // What the window's one-shot timer runs once the command has said its own
  // words (seen on the real window's status line).
  Dire_ou_le_dessin_remplace_est_garde(*fenetre);
  ASSERT_FALSE(temoin.ligne.messages.empty());
  // Said last, short enough for the status line's field.
  EXPECT_EQ(temoin.ligne.messages.back().texte, "Dessin remplacé gardé : Dessins remplacés/plan.ato");
  const std::string dossier = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\Dessins remplacés");
  EXPECT_GE(temoin.ligne.messages.back().duree, 10000) << "long enough to read a path";
  const struct {
    const char* fichier;
    int elements;
  } gardes[] = {{"Sans titre.ato", 1}, {"Sans titre 2.ato", 2}, {"plan.ato", 3}};
  for (const auto& g : gardes) {
    const std::string f = dossier + "/" + g.fichier;
    SCOPED_TRACE(f);
    ASSERT_TRUE(FileExists(f));
    fenetre->ReSet_dirty();
    Ouvrir_ce_fichier(*fenetre, f);
    EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), g.elements);
  }
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Nom_du_document = nom_avant;
}

// "Revenir" (Ctrl Maj N) replaces the drawing as New and Open do: the one
// it replaces is kept in "Dessins remplacés" and the status line says
// where. The drawing brought back has its first undo step, and an edit of
// it is undone and redone.
TEST_F(Commandes, RevenirKeepsTheDrawingItReplaces) {
  const std::string nom_avant = Nom_du_document;
  LigneDEtatTemoin temoin;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  trec_pref.bool_check_activer_l_option_revenir = -1;
  auto calque = [&] { return fenetre->wmsg.col_dessin->calque_actif(); };
  Nom_du_document = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\plan.ato");
  calque()->metalist::insert(document::carre(1000, 1000, 500));
  fenetre->Set_dirty();
  commande(100);    // Ctrl N
  commande(9438);   // Ctrl Maj N: the drawing comes back
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(Nom_du_document, platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\plan.ato"));
  const tcol_plan* d = fenetre->wmsg.col_dessin;
  ASSERT_GE(d->annuler_liste->count(), 1);
  // An oval drawn, then "Revenir" again: the drawing with the oval is kept.
  calque()->metalist::insert(document::carre(3000, 1000, 500));
  fenetre->Set_dirty();
  const std::string dossier = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\Dessins remplacés");
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
  commande(9438);
  EXPECT_EQ(calque()->count(), 1);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty()) << "nothing is asked";
  Dire_ou_le_dessin_remplace_est_garde(*fenetre);
  ASSERT_FALSE(temoin.ligne.messages.empty());
  EXPECT_EQ(temoin.ligne.messages.back().texte, "Dessin remplacé gardé : Dessins remplacés/plan.ato");
  fenetre->ReSet_dirty();
  Ouvrir_ce_fichier(*fenetre, dossier + "/plan.ato");
  EXPECT_EQ(calque()->count(), 2) << "the replaced drawing, oval and all";
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Nom_du_document = nom_avant;
}

// With "Maintenir les données", the kept copy follows a modified drawing on
// the window's timer, so that an abnormal end leaves the last work where the
// next start reopens it; an unchanged drawing is not written again.
TEST_F(Commandes, TheKeptCopyFollowsAModifiedDrawingOnTheTimer) {
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  // The timer's ticks until the copy is made and written (a thread writes
  // the file), as the window's timer comes back while one is under way.
  auto tic = [&] {
    DeleteFileA(garde.c_str());
    Tenir_la_copie_maintenue_a_jour(*fenetre);
    EXPECT_TRUE(test_support::wait_until([] { return !Copie_maintenue_en_cours(); },
                                         [&] { Tenir_la_copie_maintenue_a_jour(*fenetre); }));
    return FileExists(garde);
  };
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  fenetre->ReSet_dirty();
  EXPECT_FALSE(tic()) << "not modified";
  fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
  fenetre->Set_dirty();
  EXPECT_TRUE(tic());
  EXPECT_FALSE(tic()) << "no change since";
  fenetre->Set_dirty();
  EXPECT_TRUE(tic());
  char dernier[1024] = {0};
  RegGetPrivateProfileString("Project", "Save as", "", dernier, sizeof dernier);
  EXPECT_EQ(std::string(dernier), garde);
  // What the next start does with it.
  fenetre->Set_dirty();
  ASSERT_TRUE(tic());
  fenetre->wmsg.col_dessin->calque_actif()->FreeAll();
  fenetre->ReSet_dirty();  // a start's new drawing
  EXPECT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, dernier));
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 1);
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  fenetre->Set_dirty();
  EXPECT_FALSE(tic()) << "the preference off";
}

// A drawing reopened from the kept copy after an abnormal end is its own
// file again: its name, still modified, and Ctrl S writes that file, not
// the copy in the data folder. One never saved stays unnamed.
TEST_F(Commandes, ARecoveredDrawingSavesToItsOwnFile) {
  const std::string nom_avant = Nom_du_document;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  const std::string propre = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\mes dessins\\plan.ato");
  for (const std::string& nom : {propre, std::string()}) {
    SCOPED_TRACE(nom);
    Nom_du_document = nom;
    fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
    fenetre->Set_dirty();
    Tenir_la_copie_maintenue_a_jour(*fenetre);  // then the program is killed
    Attendre_la_copie_maintenue();              // its writing thread done
    char dernier[1024] = {0};
    RegGetPrivateProfileString("Project", "Save as", "", dernier, sizeof dernier);
    // Named, and naming itself, as this system spells paths.
    for (const std::string& t : {std::string(dernier), test_support::lire(dernier)}) {
      EXPECT_EQ(t.find("ProgramData"), std::string::npos);
      EXPECT_EQ(t.find("c:\\"), std::string::npos);
    }
    fenetre->wmsg.col_dessin->calque_actif()->FreeAll();
    Nom_du_document.clear();
    fenetre->ReSet_dirty();  // the next start's new drawing
    ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, dernier));
    EXPECT_EQ(Nom_du_document, nom);
    EXPECT_TRUE(fenetre->Is_Dirty) << "the drawing's own file lacks these changes";
    fenetre->wmsg.col_dessin->calque_actif()->FreeAll();
  }
  Nom_du_document = propre;
  fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
  fenetre->Set_dirty();
  Tenir_la_copie_maintenue_a_jour(*fenetre);
  Attendre_la_copie_maintenue();
  Nom_du_document.clear();
  ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, TDisque_window_base::Fichier_maintenir()));
  Verif_et_creer_repertoire("c:\\ProgramData\\ZoridRozo\\mes dessins");
  commande(121);  // Ctrl S
  EXPECT_TRUE(FileExists(propre));
  EXPECT_FALSE(fenetre->Is_Dirty);
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Nom_du_document = nom_avant;
}

// The usage log of today, whole.
std::string journal_du_jour() {
  char jour[40] = {};
  date_to_pchar_inverser_yyyy_mm_dd(jour);
  return test_support::lire(obtenir_le_dossier_des_traces_logiques() + "/" + jour + ".txt");
}

// A drawing whose kept copy was written while it had no name, then saved
// under a name of its own and closed: the next start reopens it under that
// name, and Ctrl S writes that file (with the usage log's line), not the
// kept copy.
TEST_F(Commandes, ADrawingSavedAfterItsCopyReopensUnderItsNameAndCtrlSWritesIt) {
  const std::string nom_avant = Nom_du_document;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  Verif_et_creer_repertoire("c:\\ProgramData\\ZoridRozo\\docs");
  const std::string propre = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\docs\\pic.ato");
  Nom_du_document.clear();
  fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
  fenetre->Set_dirty();
  Tenir_la_copie_maintenue_a_jour(*fenetre);  // the copy of the unnamed drawing
  Attendre_la_copie_maintenue();
  ASSERT_TRUE(FileExists(garde));
  platform::script_answer(platform::ScriptedAnswer::file(propre));
  commande(122);  // "Enregistrer sous..."
  ASSERT_EQ(Nom_du_document, propre);
  EXPECT_TRUE(fenetre->Canclose());  // Ctrl Q
  char dernier[1024] = {0};
  RegGetPrivateProfileString("Project", "Save as", "", dernier, sizeof dernier);
  ASSERT_EQ(std::string(dernier), garde);

  // The next start.
  fenetre->wmsg.col_dessin->calque_actif()->FreeAll();
  Nom_du_document.clear();
  fenetre->ReSet_dirty();
  ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, dernier));
  EXPECT_EQ(Nom_du_document, propre);
  const std::string copie_avant = test_support::lire(garde);
  fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(3000, 1000, 500));
  fenetre->Set_dirty();
  platform::key_down(VK_CONTROL);  // Ctrl S: the command with Ctrl held
  commande(121);
  platform::key_up(VK_CONTROL);
  EXPECT_FALSE(fenetre->Is_Dirty);
  EXPECT_EQ(test_support::lire(garde), copie_avant) << "the kept copy is not the drawing's file";
  fenetre->wmsg.col_dessin->calque_actif()->FreeAll();
  Lecture_du_fichier(*fenetre, propre, Tsans_ajouter_aux_xfile, true);
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 2) << "its own file holds both squares";
  EXPECT_NE(journal_du_jour().find("Ecriture - " + propre), std::string::npos) << journal_du_jour();
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Nom_du_document = nom_avant;
}

// Ctrl S on a drawing without a file of its own (none, or only the kept
// copy's name) asks for a name; cancelled, nothing is written and the
// drawing stays modified.
TEST_F(Commandes, CtrlSOnADrawingWithoutAFileOfItsOwnAsksForAName) {
  const std::string nom_avant = Nom_du_document;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  Verif_et_creer_repertoire("c:\\ProgramData\\ZoridRozo\\docs");
  const std::string propre = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\docs\\nouveau.ato");
  for (const std::string& nom : {std::string(), garde}) {
    SCOPED_TRACE(nom);
    DeleteFileA(garde.c_str());
    DeleteFileA(propre.c_str());
    Nom_du_document = nom;
    fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
    fenetre->Set_dirty();
    platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
    platform::key_down(VK_CONTROL);
    commande(121);
    platform::key_up(VK_CONTROL);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "a name was asked";
    EXPECT_FALSE(FileExists(garde));
    EXPECT_TRUE(fenetre->Is_Dirty);
    platform::script_answer(platform::ScriptedAnswer::file(propre));
    commande(121);
    EXPECT_TRUE(FileExists(propre));
    EXPECT_EQ(Nom_du_document, propre);
    EXPECT_FALSE(fenetre->Is_Dirty);
    EXPECT_FALSE(FileExists(garde));
  }
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Nom_du_document = nom_avant;
}

// A program started while another runs: the other's kept copy (its lock
// held by this parent, as the running program holds it) is neither
// reopened nor written; this one keeps its own copy beside it.
class SecondProgramme : public Commandes {
 public:
  void TestBody() override {}
  // `partage`: the data folder the parent shares with this child, where the
  // other program keeps its copy; the fixture's own is put back at the end.
  void Executer(const std::string& partage) {
    SetUp();
    const std::string propre = std::getenv("ZIZIRE_DATA_DIR");
    ::setenv("ZIZIRE_DATA_DIR", partage.c_str(), 1);
    trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
    const std::string autre = platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\Maintenir.ato");
    const std::string contenu = test_support::lire(autre);
    ASSERT_FALSE(contenu.empty()) << autre;
    RegWritePrivateProfileString("Project", "Save as", autre.c_str());
    const std::string mienne = TDisque_window_base::Fichier_maintenir();
    EXPECT_NE(mienne, autre);
    EXPECT_TRUE(Est_le_fichier_maintenu(mienne));
    EXPECT_FALSE(Rouvrir_le_dessin_maintenu(*fenetre, autre));
    EXPECT_NE(Nom_du_document, autre);
    fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
    fenetre->Set_dirty();
    Tenir_la_copie_maintenue_a_jour(*fenetre);
    Attendre_la_copie_maintenue();
    EXPECT_TRUE(fenetre->Canclose());
    EXPECT_TRUE(FileExists(mienne));
    EXPECT_EQ(test_support::lire(autre), contenu);
    trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
    ::setenv("ZIZIRE_DATA_DIR", propre.c_str(), 1);
    TearDown();
  }
};

CHILD_TEST(CopieMaintenue, SecondProgramme) {
  const std::string partage = std::getenv("ZIZIRE_DATA_DIR");  // before the fixture's own folders
  SecondProgramme().Executer(partage);
}

TEST(CopieMaintenue, AProgramStartedBesideAnotherLeavesTheOthersKeptCopyAlone) {
  const std::string dossier = test_support::fresh_folder("zizire-second-programme");
  ASSERT_FALSE(dossier.empty());
  std::filesystem::create_directories(dossier + "/data");
  {
    std::ofstream f(dossier + "/data/Maintenir.ato", std::ios::binary);
    f << "le dessin de l'autre programme";
  }
  platform::ProcessFileLock premier;
  ASSERT_TRUE(premier.take(dossier + "/data/Maintenir.verrou"));
  const int rc = test_support::run_child({}, "CopieMaintenue.SecondProgramme", {}, dossier);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(test_support::lire(dossier + "/data/Maintenir.ato"), "le dessin de l'autre programme");
  premier.release();
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

// A large drawing's kept copy is made a slice a tick (each slice ends when
// the writers' clock passes its time), so the window answers in between; a
// change between two slices starts it again, and the file then holds the
// drawing as it is, byte for byte what the copy written at once holds.
TEST_F(Commandes, TheKeptCopyIsMadeInSlicesAndFollowsAChangeMadeMeanwhile) {
  static std::int64_t horloge = 0;
  const auto ticks_avant = ticks_du_document;
  const auto horloge_avant = horloge_du_document;
  ticks_du_document = [] { return horloge += 1000; };
  horloge_du_document = [] { return std::time_t(1700000000); };
  tcol_plan& d = *fenetre->wmsg.col_dessin;
  d.list_calque->Add(new TCalque("Vide"));
  d.list_calque->Add(new TCalque("Haut"));
  for (int i = 0; i < 600; ++i) d.calque(0)->metalist::insert(document::carre(10 * i, 7 * i, 40 + i % 9));
  for (int i = 0; i < 10; ++i) d.calque(2)->metalist::insert(document::carre(5000 + i, 300, 60));
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  DeleteFileA(garde.c_str());
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  fenetre->Set_dirty();
  Tenir_la_copie_maintenue_a_jour(*fenetre);
  EXPECT_TRUE(Copie_maintenue_en_cours()) << "600 blocks in one slice";
  // A block the first slice wrote changes, and the layer not yet written.
  static_cast<TForme*>(d.calque(0)->at(0))->couleur_pinceau = 0x0000FF;
  d.calque(2)->metalist::insert(document::carre(9000, 9000, 90));
  fenetre->Set_dirty();
  int tics = 1;
  EXPECT_TRUE(test_support::wait_until([] { return !Copie_maintenue_en_cours(); }, [&] {
    Tenir_la_copie_maintenue_a_jour(*fenetre);
    ++tics;
  }));
  EXPECT_GE(tics, 4);
  auto lire = [&] {
    std::ifstream f(platform::to_linux_path(garde), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  auto sans_le_temps = [&] {
    const std::string t = lire();
    std::string r;
    for (std::size_t debut = 0; debut < t.size();) {
      std::size_t fin = t.find('\n', debut);
      fin = fin == std::string::npos ? t.size() : fin + 1;
      if (t.compare(debut, 17, "*Temps d'\xE9" "criture") != 0) r.append(t, debut, fin - debut);
      debut = fin;
    }
    return r;
  };
  const std::string par_tranches = sans_le_temps();
  EXPECT_NE(par_tranches.find("* Fin des \xE9l\xE9ments du calque \"Haut\" #11"), std::string::npos);
  // Closing finds the copy current and writes nothing again.
  const std::string entier = lire();
  fenetre->Maintenir_les_donner_dessiner();
  EXPECT_EQ(lire(), entier);
  fenetre->Set_dirty();
  fenetre->Maintenir_les_donner_dessiner();
  EXPECT_NE(lire(), entier) << "its writing time differs";
  EXPECT_EQ(par_tranches, sans_le_temps());
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  ticks_du_document = ticks_avant;
  horloge_du_document = horloge_avant;
}

TEST_F(Commandes, PageFormatsByIdTable) {
  struct Cas {
    std::int32_t id;
    std::int32_t largeur, hauteur;
    TIndex_Taille_doc index;
    bool paysage;
  };
  const Cas cas[] = {
      {9350, 16837, 11905, TITD_A4, true},   {9334, 11905, 16837, TITD_A4, false},
      {9332, 8390, 11905, TITD_A5, false},   {9358, 67351, 47622, TITD_A0, true},
      {9346, 12240, 15840, TITD_Lettre_US, false},
  };
  for (const auto& c : cas) {
    commande(c.id);
    EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, c.largeur) << c.id;
    EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.y, c.hauteur) << c.id;
    EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, c.index) << c.id;
    EXPECT_EQ(fenetre->rec_Taille_doc.orientation_paysage != 0, c.paysage) << c.id;
    const LongBool* f = &fenetre->rec_Taille_doc.bool_radio_TITD_imprimante;
    for (int i = 0; i < 17; ++i) EXPECT_EQ(f[i] != 0, i == c.index) << c.id << " switch " << i;
    EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 0.4);  // a new document first
  }
}

// A format chosen is the page shown: the view after it is the page fit of
// the new page, as "Positionner sur la page" (9478) then gives it, not the
// fit of the page the new document started with. The page is fitted once
// a command, as for "Nouveau": the count of page fits grows by one.
TEST_F(Commandes, AChosenFormatShowsItsOwnPage) {
  const auto vue = [this] {
    const Tascenseur h = fenetre->ascenseur_horizontal(), v = fenetre->ascenseur_vertical();
    return std::vector<std::int32_t>{h.nMin, h.nMax, h.nPage, h.nPos, v.nMin, v.nMax, v.nPage, v.nPos};
  };
  const auto ajustements = [] { return RegGetPrivateProfileInt("Zoom Enable", "zoom number", 0); };
  for (std::int32_t id : {100, 9334, 9350, 9358, 9332, 9331}) {
    SCOPED_TRACE(id);
    const std::int32_t avant = ajustements();
    commande(id);
    EXPECT_EQ(ajustements(), avant + 1) << "the page is fitted once";
    const std::vector<std::int32_t> apres_le_format = vue();
    commande(9478);
    EXPECT_EQ(apres_le_format, vue());
  }
}

// 9331: a new drawing on the printer's page, landscape when the page is
// wider than high; without a printer only the new drawing.
TEST_F(Commandes, PrinterSurfaceGivesThePageOfThePrinter) {
  for (const auto& p : platform::read_printers()) platform::remove_printer(p.name);
  const T2DPOINT avant = Rec_Taille_doc_partage.taille_ecran;
  fenetre->wmsg.zoom_coef = 1.0;
  commande(9331);
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 0.4);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, avant.x);
  platform::PrinterDesc p;
  p.name = "Surface";
  p.width_mm = 150;
  p.height_mm = 100;
  ASSERT_TRUE(platform::save_printer(p));
  commande(9331);
  // 150 x 100 mm in twips (1440 / 25.4 a millimetre), within a millimetre.
  EXPECT_LE(std::abs(Rec_Taille_doc_partage.taille_ecran.x - 8504), 57);
  EXPECT_LE(std::abs(Rec_Taille_doc_partage.taille_ecran.y - 5669), 57);
  EXPECT_EQ(Rec_Taille_doc_partage.index_radio_taille_page, TITD_imprimante);
  EXPECT_NE(fenetre->rec_Taille_doc.bool_radio_TITD_imprimante, 0);
  EXPECT_NE(fenetre->rec_Taille_doc.orientation_paysage, 0);
  platform::remove_printer(p.name);
}

TEST_F(Commandes, ControlPointSizeIsOneOfSeventeenChecked) {
  HMENU menu = CreatePopupMenu();
  for (UINT id = 10278; id <= 10294; ++id) AppendMenuA(menu, MF_STRING, id, "Pixels");
  fenetre->un_menu = menu;
  commande(10287);  // the tenth: 32 pixels
  EXPECT_EQ(trec_pref.edit_taille_point_controle, 32);
  int cochees = 0;
  for (UINT id = 10278; id <= 10294; ++id)
    if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) ++cochees;
  EXPECT_EQ(cochees, 1);
  EXPECT_TRUE(GetMenuState(menu, 10287, MF_BYCOMMAND) & MF_CHECKED);
  DestroyMenu(menu);
}

bool shift_appuye() { return true; }
bool rien_d_appuye() { return false; }

TEST_F(Commandes, ViewMemoriesStoreRecallAndShiftForgets) {
  fenetre->touche_maj_ou_ctrl = rien_d_appuye;
  fenetre->wmsg.zoom_coef = 1.7;
  commande(789);  // store view 1
  EXPECT_TRUE(fenetre->vues_memorisees[0].defini);
  EXPECT_TRUE(fenetre->Is_Dirty);
  commande(793);  // store view 3
  EXPECT_TRUE(fenetre->vues_memorisees[2].defini);
  fenetre->wmsg.zoom_coef = 0.5;
  commande(788);  // recall view 1
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 1.7);
  fenetre->touche_maj_ou_ctrl = shift_appuye;
  commande(788);  // Shift+recall forgets it
  EXPECT_FALSE(fenetre->vues_memorisees[0].defini);
  EXPECT_TRUE(fenetre->Is_Dirty);
}

// A recalled view is the one the scroll bars then move from: an arrow
// click after the recall goes one step from the stored place, not from the
// place the view had before the recall.
TEST_F(Commandes, ARecalledViewScrollsFromItsOwnPlace) {
  fenetre->touche_maj_ou_ctrl = rien_d_appuye;
  // The scroll bar's messages, as the window's handlers take them.
  const auto defiler = [this](int barre, WPARAM w) {
    TMessage m;
    m.Msg = barre == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    m.WParam = w;
    m.LParam = 0;
    if (barre == SB_HORZ)
      fenetre->WMHSCROLL(m);
    else
      fenetre->WMVSCROLL(m);
  };
  const auto aller = [&](int barre, std::int32_t p) { defiler(barre, MAKEWPARAM(SB_THUMBPOSITION, WORD(p))); };
  const auto un_pas = [&](int barre) { defiler(barre, MAKEWPARAM(SB_LINEDOWN, 0)); };
  for (std::int32_t memoriser : {789, 791}) {
    SCOPED_TRACE(memoriser);
    aller(SB_HORZ, 40);
    aller(SB_VERT, 30);
    const TPoint garde = fenetre->wmsg.origine;
    commande(memoriser);
    aller(SB_HORZ, 200);
    aller(SB_VERT, 180);
    commande(memoriser - 1);  // recall
    EXPECT_EQ(fenetre->wmsg.origine.x, garde.x);
    EXPECT_EQ(fenetre->wmsg.origine.y, garde.y);
    un_pas(SB_HORZ);
    un_pas(SB_VERT);
    EXPECT_EQ(fenetre->wmsg.origine.x, garde.x + 16);
    EXPECT_EQ(fenetre->wmsg.origine.y, garde.y + 16);
  }
}

TEST_F(Commandes, GridCommandsByIdTable) {
  struct Cas {
    std::int32_t id;
    LongBool visible, actif, dessus;
    std::int32_t pas;
  };
  ppr.Rec_grid.af_pasx = 7;
  ppr.Rec_grid.index_unite_active = 3;
  const Cas cas[] = {
      {9308, -1, 0, 0, 5},  {9313, -1, -1, 0, 20}, {9316, -1, 0, 0, 20},
      {9321, -1, 0, -1, 20}, {9317, 0, 0, -1, 20},  {9319, -1, 0, -1, 20},
  };
  for (const auto& c : cas) {
    commande(c.id);
    EXPECT_EQ(ppr.Rec_grid.grille_visible, c.visible) << c.id;
    EXPECT_EQ(ppr.Rec_grid.actif, c.actif) << c.id;
    EXPECT_EQ(ppr.Rec_grid.grille_dessus, c.dessus) << c.id;
    EXPECT_EQ(ppr.Rec_grid.af_pasx, c.pas) << c.id;
    // The menu's steps are in the first unit, which every change stores.
    EXPECT_EQ(ppr.Rec_grid.index_unite_active, 0) << c.id;
    ppr.Rec_grid.index_unite_active = 3;
  }
  char unite[8] = {};
  RegGetPrivateProfileString("Grille", "Unité", "", unite, sizeof unite);
  EXPECT_STREQ(unite, "0");
  // "Quadrillage fin" twice: fine squares off again, the squares form on.
  commande(10699);
  commande(10699);
  EXPECT_EQ(ppr.Rec_grid.quadrillage_fin, 0);
  EXPECT_NE(ppr.Rec_grid.grille_en_carreaux, 0);
  EXPECT_EQ(ppr.Rec_grid.grille_en_plus, 0);
}

// "Couleur Grille..." (9314): the colour chosen shows the grid in it and is
// saved; a cancel changes nothing and writes nothing.
TEST_F(Commandes, GridColourFromTheDialogAndACancelWritesNothing) {
  ppr.Rec_grid.grille_visible = 0;
  ppr.Rec_grid.Couleur_de_la_grille = 0x123456;
  RegWritePrivateProfileString("Grille", "Couleurs", "777");
  auto cle = [] {
    char t[32] = {};
    RegGetPrivateProfileString("Grille", "Couleurs", "", t, sizeof t);
    return std::string(t);
  };
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  commande(9314);
  EXPECT_EQ(ppr.Rec_grid.Couleur_de_la_grille, 0x123456u);
  EXPECT_EQ(ppr.Rec_grid.grille_visible, 0);
  EXPECT_EQ(cle(), "777");
  platform::script_answer(platform::ScriptedAnswer::colour_pick(0x00AA55));
  commande(9314);
  EXPECT_EQ(ppr.Rec_grid.Couleur_de_la_grille, 0x00AA55u);
  EXPECT_NE(ppr.Rec_grid.grille_visible, 0);
  EXPECT_EQ(cle(), std::to_string(0x00AA55));
}

TEST_F(Commandes, ExplorerRangesAreNotReadByTheirLowWord) {
  // Both values have the low word of the grid's "Visible" command (9319).
  ppr.Rec_grid.grille_visible = 0;
  TMessage m;
  m.Msg = WM_COMMAND;
  m.WParam = WPARAM(0x90000 + 9319);  // 599463: not an explorer entry
  fenetre->WMCOMMAND(m);
  EXPECT_TRUE(ppr.Rec_grid.grille_visible);
  ppr.Rec_grid.grille_visible = 0;
  m.WParam = WPARAM(0xA0000 + 9319);  // 664679: an explorer entry of the 600000 range
  fenetre->WMCOMMAND(m);
  EXPECT_FALSE(ppr.Rec_grid.grille_visible);
}

TEST_F(Commandes, FitAllElementsStaysWithinItsBounds) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->metalist::insert(document::carre(0, 0, 40000000));
  int curseurs = 0;
  redessiner_le_curseur_du_zoom = [&curseurs] { ++curseurs; };
  commande(303);
  redessiner_le_curseur_du_zoom = nullptr;
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 0.1);  // a huge drawing: the smallest zoom
  EXPECT_EQ(curseurs, 1);  // the zoom slider shows the new zoom
  // The view starts at the origin, and both thumbs say so.
  EXPECT_EQ(fenetre->wmsg.origine.x, 0);
  EXPECT_EQ(fenetre->wmsg.origine.y, 0);
  EXPECT_EQ(fenetre->ascenseur_horizontal().nPos, 0);
  EXPECT_EQ(fenetre->ascenseur_vertical().nPos, 0);
}

}  // namespace
