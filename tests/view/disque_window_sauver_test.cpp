// The native save of the drawing window: which file a name writes and in
// which form, the copies around it (".bic", ".bto", "Before", versions, the
// keep file's successive copies), the settings it keeps ("xfile"/"Work" and
// "Number"), the failures that leave the drawing modified, and a save
// killed half-way.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>  // setrlimit
#include <sys/stat.h>      // chmod
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/occupation.h"  // the busy mark
#include "framework/status_line.h"  // grouper_par_blancs
#include "model/positionnement_fwd.h"  // positionnement_chaine
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/system/error_text.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/win/dialogs.h"  // IDOK
#include "platform/win/modal_loop.h"
#include "platform/vcl/sysutils.h"  // FileExists
#include "support/checkers.h"  // lire
#include "support/fenetres.h"  // textes_des_enfants
#include "support/child_process.h"
#include "support/echecs_dits.h"
#include "support/temp_folder.h"
#include "io/elements_fixture.h"  // a path the binary form keeps whole
#include "view/disque_window_fixture.h"
#include "view/disque_window_sauver.h"
#include "model/wformes2.h"  // tforme_groupe
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell
#include "foundation/trec_pref.h"
#include "view/disque_window.h"

namespace {

std::string lire_cle(const char* section, const char* cle) {
  char v[1025] = {};
  RegGetPrivateProfileString(section, cle, "", v, sizeof v);
  return v;
}

std::string ecrire(const std::string& chemin, const std::string& contenu) {
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin;
}

bool existe(const std::string& linux) { return std::filesystem::exists(linux); }

class Sauvegarde : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    fenetre->wmsg.col_dessin->calque(0)->metalist::insert(elements::chemin("Carre", 100, 100, 500, 500));
    fenetre->touche_ctrl = [] { return ctrl_; };
    ctrl_ = false;
    nom_avant_ = Nom_du_document;
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    Nom_du_document = nom_avant_;
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    FenetreTest::TearDown();
  }
  // The Windows spelling the program uses for a file of the test folder.
  std::string w(const std::string& nom) const { return platform::to_windows_path(dossier_ / nom); }
  std::string l(const std::string& nom) const { return dossier_ / nom; }
  void sauver(const std::string& nom) {
    fenetre->Is_Dirty = true;
    fenetre->Sauvegarder_en_ATO(nom, false, true, false, true);
  }
  std::string donnees(const std::string& nom) const { return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\" + nom); }

  static inline bool ctrl_ = false;
  test_support::TempFolder dossier_{"sauver"};
  std::string nom_avant_;
};

TEST_F(Sauvegarde, TheNameChoosesTheFileAndItsForm) {
  struct Cas {
    const char* donne;
    const char* ecrit;
    bool binaire;
  };
  const Cas cas[] = {
      {"x.bio", "x.bio", true},
      {"X.BIO", "X.ato", false},
      {"plan.txt", "plan.ato", false},
      {"plan", "plan.ato", false},
      {"plan.ato.old", "plan.ato.old", false},
      {"doc.atp", "doc.ato", false},
      {"plan/plan.ato", "plan.ato", false},
      {"xplan/plan.ato", "xplan/plan.ato", false},
  };
  for (const Cas& c : cas) {
    std::filesystem::remove_all(dossier_.path());
    std::filesystem::create_directories(dossier_.path());
    std::string donne = c.donne;
    const std::string::size_type barre = donne.find('/');
    if (barre != std::string::npos) std::filesystem::create_directories(l(donne.substr(0, barre)));
    sauver(w(donne));
    EXPECT_EQ(fenetre->resultat_de_la_sauvegarde, TDisque_window_base::TResultat_sauvegarde::reussie) << c.donne;
    EXPECT_FALSE(fenetre->Is_Dirty) << c.donne;
    ASSERT_TRUE(existe(l(c.ecrit))) << c.donne;
    const std::string contenu = test_support::lire(l(c.ecrit));
    EXPECT_EQ(contenu.rfind("*Created by Zorid Rozo", 0) != 0, c.binaire) << c.donne;
    EXPECT_TRUE(existe(donnees(std::string("Before\\") + std::filesystem::path(c.ecrit).filename().string())))
        << c.donne;
    if (std::string(c.donne) == "doc.atp") {
      EXPECT_FALSE(existe(l("doc.atp")));
    }
  }
  EXPECT_TRUE(ecriture_binaire);  // the writer's switch is back at rest
}

TEST_F(Sauvegarde, SafetyCopyOfTheTargetOnlyWhenItExisted) {
  sauver(w("plan.ato"));
  EXPECT_FALSE(existe(l("plan.bic")));
  const std::string premier = test_support::lire(l("plan.ato"));
  fenetre->wmsg.col_dessin->calque(0)->metalist::insert(elements::chemin("Carre", 900, 900, 50, 50));
  sauver(w("plan.ato"));
  ASSERT_TRUE(existe(l("plan.bic")));
  EXPECT_EQ(test_support::lire(l("plan.bic")), premier);
  EXPECT_NE(test_support::lire(l("plan.ato")), premier);
}

TEST_F(Sauvegarde, PreviousVersionCopyForAnExistingAtoWithoutCtrl) {
  fenetre->Menu_file_recopier(w("absent.ato"));
  EXPECT_FALSE(existe(l("absent.bto")));
  ecrire(l("dessin.bio"), "binaire");
  fenetre->Menu_file_recopier(w("dessin.bio"));
  EXPECT_FALSE(existe(l("dessin.bto")));
  ecrire(l("plan.ato"), "avant");
  ctrl_ = true;
  fenetre->Menu_file_recopier(w("plan.ato"));
  EXPECT_FALSE(existe(l("plan.bto")));
  ctrl_ = false;
  fenetre->Menu_file_recopier(w("plan.ato"));
  EXPECT_EQ(test_support::lire(l("plan.bto")), "avant");
}

TEST_F(Sauvegarde, VersionCopiesCountPerFullName) {
  trec_pref.bool_sauvegarde_incrementielle = -1;
  std::string panneau;
  positionnement_chaine = [&panneau](const std::string& t) {
    if (t.rfind("Enregistrer", 0) == 0) panneau = t;
  };
  sauver(w("plan.ato"));
  positionnement_chaine = nullptr;
  // The positioning window tells the size of what is kept as a version.
  EXPECT_EQ(panneau, "Enregistrer " + Unit_status::textes::grouper_par_blancs(
                                           std::int64_t(std::filesystem::file_size(l("plan.ato")))) + " Octets");
  sauver(w("plan.ato"));
  EXPECT_TRUE(existe(l("plan/plan#1.ato")));
  EXPECT_TRUE(existe(l("plan/plan#2.ato")));
  EXPECT_EQ(lire_cle("fileindex", w("plan.ato").c_str()), "2");
  // A version saved itself starts its own count under its own name.
  std::filesystem::copy_file(l("plan/plan#2.ato"), l("plan#2.ato"));
  sauver(w("plan#2.ato"));
  EXPECT_EQ(lire_cle("fileindex", w("plan#2.ato").c_str()), "1");
  EXPECT_EQ(Nom_de_la_version(w("plan#2.ato"), 3), w("plan/plan#3.ato"));
}

TEST_F(Sauvegarde, KeepFileCopiesAndTheSaveSettings) {
  RegWritePrivateProfileString("Zizire N°15", "Enregistrement succésif", "1");
  RegWritePrivateProfileString("Zizire N°15", "Incrémentiel", "10");  // the painting tools' step
  RegWritePrivateProfileString("xfile", "Number", "1");
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  sauver(garde);  // nothing to copy yet
  sauver(garde);
  sauver(garde);
  EXPECT_TRUE(existe(donnees("Sauvegarde\\1.ato")));
  EXPECT_TRUE(existe(donnees("Sauvegarde\\2.ato")));
  EXPECT_FALSE(existe(donnees("Sauvegarde\\3.ato")));
  EXPECT_EQ(lire_cle("Zizire N°15", "Incrémentiel"), "10");
  EXPECT_EQ(lire_cle("xfile", "Work"), "-");
  EXPECT_EQ(lire_cle("xfile", "Number"), "0");  // 1, then never below 0
  EXPECT_EQ(lire_cle("Zizire N°15", "Compteur d'enregistrement"), "1");
  EXPECT_EQ(lire_cle("Mémorisation", "1"), garde);
}

// Save without a name asks for one, Ctrl held or not (Ctrl S holds it):
// the drawing is written to the file chosen and takes its name, never the
// kept copy's.
TEST_F(Sauvegarde, SaveCommandWithoutANameAsksForOne) {
  Nom_du_document.clear();
  const auto raccourci = fenetres_du_shell.ajouter_un_raccourcis;
  std::vector<std::pair<std::int32_t, std::int32_t>> raccourcis;
  fenetres_du_shell.ajouter_un_raccourcis = [&raccourcis](std::int32_t c, std::int32_t l) {
    raccourcis.emplace_back(c, l);
  };
  ctrl_ = true;
  platform::script_answer(platform::ScriptedAnswer::file(l("avec ctrl.ato")));
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  EXPECT_EQ(Nom_du_document, l("avec ctrl.ato"));
  ctrl_ = false;
  Nom_du_document.clear();
  platform::script_answer(platform::ScriptedAnswer::file(l("sans.ato")));
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  fenetres_du_shell.ajouter_un_raccourcis = raccourci;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  // Both unnamed roads are recorded in the shortcuts as "Enregistrer".
  const std::pair<std::int32_t, std::int32_t> enregistrer{121, 1885};
  EXPECT_EQ(raccourcis, (std::vector<std::pair<std::int32_t, std::int32_t>>{enregistrer, enregistrer}));
  EXPECT_EQ(Nom_du_document, l("sans.ato"));
  EXPECT_FALSE(fenetre->Is_Dirty);
  EXPECT_FALSE(FileExists(TDisque_window_base::Fichier_maintenir()));
  // The text form, which keeps every field.
  for (const char* f : {"avec ctrl.ato", "sans.ato"}) EXPECT_EQ(test_support::lire(l(f)).rfind("*Created", 0), 0u) << f;
  EXPECT_EQ(lire_cle("Count", "Save usage"), "2");
}

// With "Sauver en bitmap à l'enregistrement" on, Save, Save As and Save as
// it each write the drawing's picture beside the drawing's own file: Save as
// it leaves the drawing its name, so the picture is the drawing's, not the
// copy's.
TEST_F(Sauvegarde, SaveSaveAsAndSaveAsItWriteThePictureOfTheDrawing) {
  // The window's command handling, as the menu reaches it.
  const auto commande = [this](WPARAM id) {
    TMessage m;
    m.WParam = id;
    fenetre->WMCOMMAND(m);
  };
  RegWritePrivateProfileString("Configurer Page", "Sauver en bitmap à l'enregistrement", "Oui");
  Nom_du_document = l("plan.ato");
  fenetre->Is_Dirty = true;
  commande(121);
  EXPECT_TRUE(existe(l("plan.bmp")));
  EXPECT_EQ(test_support::lire(l("plan.bmp")).rfind("BM", 0), 0u);

  platform::script_answer(platform::ScriptedAnswer::file(l("autre.ato")));
  commande(122);
  EXPECT_EQ(Nom_du_document, l("autre.ato"));
  EXPECT_TRUE(existe(l("autre.bmp")));

  std::filesystem::remove(l("autre.bmp"));
  platform::script_answer(platform::ScriptedAnswer::file(l("copie.ato")));
  commande(123);
  EXPECT_TRUE(existe(l("copie.ato")));
  EXPECT_FALSE(existe(l("copie.bmp")));
  EXPECT_TRUE(existe(l("autre.bmp")));
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);

  // Off, no picture.
  RegWritePrivateProfileString("Configurer Page", "Sauver en bitmap à l'enregistrement", "Non");
  std::filesystem::remove(l("autre.bmp"));
  commande(121);
  EXPECT_FALSE(existe(l("autre.bmp")));
}

// A drawing opened from a Linux file whose name holds a backslash: the Save
// command says why that name cannot be kept and asks another; nothing is
// written under the old name nor into a folder its backslash would name.
TEST_F(Sauvegarde, SaveOfANameWithABackslashAsksAnotherName) {
  const std::string avant = ecrire(l("a\\b.ato"), "avant");
  Nom_du_document = l("a\\b.ato");
  std::string texte;
  platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
    texte = test_support::textes_des_enfants(boite, " ");
    PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::file(l("b.ato")));
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_NE(texte.find("contient une barre oblique inverse"), std::string::npos) << texte;
  EXPECT_EQ(test_support::lire(avant), "avant");
  EXPECT_FALSE(existe(l("a")));
  EXPECT_EQ(Nom_du_document, l("b.ato"));
  EXPECT_EQ(test_support::lire(l("b.ato")).rfind("*Created", 0), 0u);
  EXPECT_FALSE(fenetre->Is_Dirty);
}

TEST_F(Sauvegarde, FailuresLeaveTheDrawingModifiedAndThePreviousFile) {
  ecrire(l("plan.ato"), "avant");
  // An element whose writer fails: message 8331, the file as it was.
  fenetre->wmsg.col_dessin->calque(0)->metalist::insert(new document::ElementQuiEchoue(false));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  sauver(w("plan.ato"));
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(fenetre->resultat_de_la_sauvegarde, TDisque_window_base::TResultat_sauvegarde::ecrivain_en_erreur);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(test_support::lire(l("plan.ato")), "avant");
  EXPECT_EQ(lire_cle("xfile", "Work"), "-");

  // The Save command after such a failure leaves the drawing modified too.
  Nom_du_document = w("plan.ato");
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  fenetre->Is_Dirty = true;
  // The busy mark (red) is taken away after the failure too.
  const TServices_d_occupation services = services_d_occupation;
  std::vector<COLORREF> marques;
  services_d_occupation.occuper = [&](COLORREF c) { marques.push_back(c); };
  services_d_occupation.libre = [&] { marques.push_back(COLORREF(-1)); };
  fenetre->Menu_file_save();
  services_d_occupation = services;
  EXPECT_EQ(marques, (std::vector<COLORREF>{kOccupeEnregistrer, COLORREF(-1)}));
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(test_support::lire(l("plan.ato")), "avant");

  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->atfree(c->count() - 1);

  // An empty file after the Save command: message 1126 with the free space.
  ecrire(l("vide.ato"), "");
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_TRUE(fenetre->Annoncer_un_fichier_Nul(w("vide.ato")));
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_FALSE(fenetre->Annoncer_un_fichier_Nul(w("plan.ato")));
  EXPECT_FALSE(fenetre->Annoncer_un_fichier_Nul(w("absent.ato")));
}

// A file the system refuses, through the Save command: a box names the
// file and the system's reason, the drawing stays modified and the
// previous file whole, nothing is left beside it. The causes are ones the
// superuser the tests may run as cannot bypass: a folder that is a file,
// and a file-size limit (whose signal the program ignores, so that the
// write fails instead of the program ending).
TEST_F(Sauvegarde, AFailedSaveNamesTheFileAndTheCause) {
  auto texte_de_la_boite = [](std::string& texte) {
    texte.clear();
    platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
      texte = test_support::textes_des_enfants(boite, " ");
      PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
    }));
  };
  ecrire(l("fichier"), "x");
  std::string texte;
  texte_de_la_boite(texte);
  Nom_du_document = w("fichier/plan.ato");
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(fenetre->resultat_de_la_sauvegarde, TDisque_window_base::TResultat_sauvegarde::flux_en_erreur);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_NE(texte.find("L'écriture du fichier " + w("fichier/plan.ato") + " a échoué."), std::string::npos)
      << texte;
  EXPECT_NE(texte.find(platform::error_text(ENOTDIR)), std::string::npos) << texte;

  // A file-size limit below the drawing's size.
  for (int i = 0; i < 300; ++i)
    fenetre->wmsg.col_dessin->calque(0)->metalist::insert(elements::chemin("Carre", 10 * i, 0, 500, 500));
  ecrire(l("plan.ato"), "avant");
  struct rlimit avant {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  struct rlimit petite = avant;
  petite.rlim_cur = 100000;  // above the settings store's own files
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
  texte_de_la_boite(texte);
  Nom_du_document = w("plan.ato");
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, signal_avant);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_NE(texte.find(w("plan.ato")), std::string::npos) << texte;
  EXPECT_NE(texte.find(platform::error_text(EFBIG)), std::string::npos) << texte;
  EXPECT_EQ(test_support::lire(l("plan.ato")), "avant");
  std::vector<std::string> restes;
  for (const auto& e : std::filesystem::directory_iterator(dossier_.path()))
    if (e.path().filename().string().rfind(".plan.ato.~", 0) == 0) restes.push_back(e.path());
  EXPECT_TRUE(restes.empty());
}

// The copies around a save (the "Before" copy, the version, the previous
// version ".bto", the keep file's successive copy) each say a failure with
// the copy's name and the system's reason, and leave a copy already there
// as it was; the save itself stands.
TEST_F(Sauvegarde, AFailedCopyIsSaidAndLeavesTheOldCopy) {
  // The copies the program names itself are named by their real paths.
  const std::string profil = platform::to_linux_path(SpecialFolder(CSIDL_PROFILE)) + "/Orveldraw";
  for (const std::string& dossier : {donnees("Before"), donnees("Sauvegarde"), profil})
    ecrire(dossier, "un fichier à la place du dossier");
  trec_pref.bool_sauvegarde_incrementielle = -1;
  ecrire(l("plan"), "un fichier à la place du dossier des versions");
  RegWritePrivateProfileString("Zizire N°15", "Enregistrement succésif", "1");
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  sauver(garde);  // the keep file to copy from now on
  {
    test_support::EchecsDits echecs;
    sauver(w("plan.ato"));
    EXPECT_EQ(fenetre->resultat_de_la_sauvegarde, TDisque_window_base::TResultat_sauvegarde::reussie);
    sauver(garde);
    EXPECT_EQ(fenetre->resultat_de_la_sauvegarde, TDisque_window_base::TResultat_sauvegarde::reussie);
    const std::string dits = echecs.ensemble();
    for (const std::string& copie : {donnees("Before") + "/plan.ato", profil + "/plan.ato",
                                     donnees("Sauvegarde") + "/1.ato", w("plan/plan#1.ato")})
      EXPECT_NE(dits.find("vers « " + copie + " » a échoué (" + platform::error_text(ENOTDIR) + ")"),
                std::string::npos)
          << copie << "\n" << dits;
  }
  trec_pref.bool_sauvegarde_incrementielle = 0;
  RegWritePrivateProfileString("Zizire N°15", "Enregistrement succésif", "0");
  for (const std::string& dossier : {donnees("Before"), donnees("Sauvegarde"), profil}) std::filesystem::remove(dossier);

  // A full disk (a file-size limit below the drawing) while the previous
  // version is copied: the old ".bto" stays whole, nothing is left beside it.
  ecrire(l("plan.ato"), std::string(200000, 'n'));
  ecrire(l("plan.bto"), "ancien");
  struct rlimit avant {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  struct rlimit petite = avant;
  petite.rlim_cur = 100000;
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  std::string dits;
  {
    test_support::EchecsDits echecs;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    fenetre->Menu_file_recopier(w("plan.ato"));
    ::setrlimit(RLIMIT_FSIZE, &avant);
    dits = echecs.ensemble();
  }
  std::signal(SIGXFSZ, signal_avant);
  EXPECT_NE(dits.find(w("plan.bto")), std::string::npos) << dits;
  EXPECT_NE(dits.find(platform::error_text(EFBIG)), std::string::npos) << dits;
  EXPECT_EQ(test_support::lire(l("plan.bto")), "ancien");
  for (const auto& e : std::filesystem::directory_iterator(dossier_.path()))
    EXPECT_NE(e.path().filename().string().rfind(".plan.bto.~", 0), 0u) << e.path();
}

// A read-only file is refused, not replaced; on a full disk (a file-size
// limit here) the previous ".bic" backup stays whole and each box names the
// file that could not be written and why.
TEST_F(Sauvegarde, ARefusedOrCutSaveKeepsTheFileAndItsBackup) {
  std::vector<std::string> boites;
  auto lire_les_boites = [&boites](int n) {
    boites.clear();
    for (int i = 0; i < n; ++i)
      platform::script_answer(platform::ScriptedAnswer::run([&boites](HWND boite) {
        boites.push_back(test_support::textes_des_enfants(boite, " "));
        PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
      }));
  };
  ecrire(l("plan.ato"), "avant");
  ::chmod(l("plan.ato").c_str(), 0444);
  lire_les_boites(1);
  Nom_du_document = w("plan.ato");
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(test_support::lire(l("plan.ato")), "avant");
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find(w("plan.ato")), std::string::npos) << boites[0];
  EXPECT_NE(boites[0].find(platform::error_text(EACCES)), std::string::npos) << boites[0];

  std::filesystem::remove(l("plan.ato"));
  ecrire(l("plan.ato"), std::string(200000, 'a'));
  ecrire(l("plan.bic"), "la copie d'avant");
  for (int i = 0; i < 300; ++i)
    fenetre->wmsg.col_dessin->calque(0)->metalist::insert(elements::chemin("Carre", 10 * i, 0, 500, 500));
  struct rlimit avant {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  struct rlimit petite = avant;
  petite.rlim_cur = 100000;  // above the settings store's own files
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
  lire_les_boites(2);
  fenetre->Is_Dirty = true;
  fenetre->Menu_file_save();
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, signal_avant);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(test_support::lire(l("plan.bic")), "la copie d'avant");
  EXPECT_EQ(test_support::lire(l("plan.ato")), std::string(200000, 'a'));
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_NE(boites[0].find(w("plan.bic")), std::string::npos) << boites[0];
  EXPECT_NE(boites[1].find(w("plan.ato")), std::string::npos) << boites[1];
  for (const std::string& b : boites) EXPECT_NE(b.find(platform::error_text(EFBIG)), std::string::npos) << b;
  for (const auto& e : std::filesystem::directory_iterator(dossier_.path()))
    EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
}

TEST_F(Sauvegarde, ADroppedDrawingIsWrittenAgainInBinaryForm) {
  sauver(w("plan.ato"));
  std::string nom = w("plan.ato");
  fenetre->Sauvegarder_en_Bionic(nom);
  EXPECT_EQ(nom, w("plan.bio"));
  ASSERT_TRUE(existe(l("plan.bio")));
  EXPECT_NE(test_support::lire(l("plan.bio")).rfind("*Created by Zorid Rozo", 0), 0u);
}

// An element whose text writer ends the process: the save dies half-way.
class ElementQuiTue : public tforme_tab {
 public:
  ElementQuiTue() : tforme_tab(0, 0) {}
  void Export_ato(TStream* f, bool& flag, HWND w) override {
    tforme_tab::Export_ato(f, flag, w);
    ::kill(::getpid(), SIGKILL);
  }
};

CHILD_TEST(SauvegardeTuee, Enfant) {
  TDisque_window fenetre;
  fenetre.wmsg.col_dessin = new tcol_plan();
  fenetre.wmsg.col_dessin->calque(0)->metalist::insert(elements::chemin("Carre", 0, 0, 100, 100));
  fenetre.wmsg.col_dessin->calque(0)->metalist::insert(new ElementQuiTue);
  fenetre.Sauvegarder_en_ATO(std::getenv("ZIZIRE_CIBLE"), false, false, false, false);
}

TEST_F(Sauvegarde, ASaveKilledHalfWayLeavesThePreviousContent) {
  ecrire(l("plan.ato"), "le contenu d'avant");
  const int statut = test_support::run_child({}, "SauvegardeTuee.Enfant", {{"ZIZIRE_CIBLE", w("plan.ato")}}, {});
  EXPECT_EQ(statut, -3);  // ended by the signal
  platform::registry_reset();
  EXPECT_EQ(test_support::lire(l("plan.ato")), "le contenu d'avant");
  EXPECT_EQ(test_support::lire(l("plan.bic")), "le contenu d'avant");
  EXPECT_EQ(lire_cle("xfile", "Work"), w("plan.ato"));
}

TEST(ReglesDeSauvegarde, OwnFolderAndForm) {
  EXPECT_EQ(Cible_dans_son_propre_dossier("C:\\d\\plan\\plan.ato"), "C:\\d\\plan.ato");
  EXPECT_EQ(Cible_dans_son_propre_dossier("C:\\d\\xplan\\plan.ato"), "C:\\d\\xplan\\plan.ato");
  EXPECT_EQ(Cible_dans_son_propre_dossier("C:\\d\\Plan\\plan.ato"), "C:\\d\\Plan\\plan.ato");  // case counts
  EXPECT_EQ(Cible_dans_son_propre_dossier("plan.ato"), "plan.ato");
  EXPECT_TRUE(Est_un_nom_binaire("C:\\a.b\\x.bio"));
  EXPECT_FALSE(Est_un_nom_binaire("C:\\x.BIO"));
  EXPECT_FALSE(Est_un_nom_binaire("C:\\x.bio.ato"));
}

}  // namespace

namespace {

// A ".bio" save of a drawing holding what the binary form does not keep
// asks first, once: Oui saves as ".ato" (and the drawing takes that name),
// Non as ".bio", Annuler writes nothing. A drawing the binary form keeps
// whole is saved without a word.
TEST_F(Sauvegarde, BinarySaveThatWouldLoseFieldsAsksFirst) {
  tcol_plan& d = *fenetre->wmsg.col_dessin;
  fenetre->Is_Dirty = true;
  Nom_du_document = w("garde.bio");
  fenetre->Menu_file_save();  // a square: kept whole, no question
  EXPECT_TRUE(existe(l("garde.bio")));
  // A patch's light, with every style field set: the binary form has no
  // record for it.
  TForme* carreau = elements::patch();
  elements::tout_hors_defaut(*carreau, 100);
  carreau->calcul();
  d.calque(0)->metalist::insert(carreau);

  const struct {
    int reponse;
    const char* ecrit;    // the file written, or none
    const char* absent;   // the file not written
  } cas[] = {
      {IDCANCEL, nullptr, "plan.bio"},
      {IDNO, "plan.bio", "plan.ato"},
      {IDYES, "plan.ato", "plan.bio"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reponse);
    std::filesystem::remove(l("plan.bio"));
    std::filesystem::remove(l("plan.ato"));
    Nom_du_document = w("plan.bio");
    fenetre->Is_Dirty = true;
    platform::script_answer(platform::ScriptedAnswer::button(c.reponse));
    fenetre->Menu_file_save();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    if (c.ecrit != nullptr) EXPECT_TRUE(existe(l(c.ecrit)));
    EXPECT_FALSE(existe(l(c.absent)));
    EXPECT_EQ(fenetre->Is_Dirty, c.ecrit == nullptr);
    EXPECT_EQ(Nom_du_document, w(c.ecrit != nullptr ? c.ecrit : "plan.bio"));
  }
}

// Closing a modified drawing that has a name asks by that name; Oui saves it
// under it (a ".bio" stays binary), Annuler keeps the program open.
TEST_F(Sauvegarde, ClosingAModifiedNamedDrawingAsksByNameAndSavesUnderIt) {
  const auto garder = trec_pref.bool_check_Maintenir_les_donner_dessiner;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  const struct {
    int reponse;
    const char* nom;
    bool ferme;
  } cas[] = {{IDCANCEL, "ferme.ato", false}, {IDYES, "ferme.ato", true}, {IDYES, "ferme.bio", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove(l(c.nom));
    Nom_du_document = w(c.nom);
    fenetre->Is_Dirty = true;
    std::string texte;
    platform::script_answer(platform::ScriptedAnswer::run([&texte, &c](HWND boite) {
      texte = test_support::textes_des_enfants(boite, " ");
      PostMessageA(boite, WM_COMMAND, WPARAM(c.reponse), 0);
    }));
    EXPECT_EQ(fenetre->Canclose(), c.ferme);
    EXPECT_NE(texte.find(c.nom), std::string::npos) << texte;
    EXPECT_EQ(existe(l(c.nom)), c.ferme);
    EXPECT_EQ(fenetre->Is_Dirty, !c.ferme);
  }
  trec_pref.bool_check_Maintenir_les_donner_dessiner = garder;
}

// The close notes which windows are open, for the next start, even when it
// then keeps the program open.
TEST_F(Sauvegarde, ClosingNotesTheOpenWindows) {
  const auto garder = trec_pref.bool_check_Maintenir_les_donner_dessiner;
  const auto raccourcis = fenetres_du_shell.raccourcis_ouvert;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  fenetre->Is_Dirty = false;
  const struct {
    bool ouverts;
    const char *raccourcis, *objet;
  } cas[] = {{true, "1", "Oui"}, {false, "0", "Non"}};
  for (const auto& c : cas) {
    fenetres_du_shell.raccourcis_ouvert = [&c] { return c.ouverts; };
    // Only its presence is read.
    static char marque = 0;
    fenetre->ObjectWindow = c.ouverts ? reinterpret_cast<TObjectWindow*>(&marque) : nullptr;
    EXPECT_TRUE(fenetre->Canclose());
    EXPECT_EQ(lire_cle("Zizire N°15", "Raccourcis"), c.raccourcis);
    EXPECT_EQ(lire_cle("Zizire N°15", "object"), c.objet);
    EXPECT_EQ(lire_cle("Zizire N°15", "information"), "Non");
  }
  fenetre->ObjectWindow = nullptr;
  fenetres_du_shell.raccourcis_ouvert = raccourcis;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = garder;
}

}  // namespace

namespace {

// The save dialog answers in the system's own spelling ("/"): a drawing
// saved through it inside a folder of its own name lands beside that
// folder, and its versions go into that folder, as with a "\\" name.
TEST_F(Sauvegarde, ANameFromTheSaveDialogGetsItsFolderAndItsVersionsRight) {
  trec_pref.bool_sauvegarde_incrementielle = -1;
  std::filesystem::create_directories(l("plan"));
  platform::script_answer(platform::ScriptedAnswer::file(l("plan/plan.ato")));
  TMessage m;
  m.WParam = 122;
  fenetre->WMCOMMAND(m);
  fenetre->Is_Dirty = true;
  m.WParam = 121;
  fenetre->WMCOMMAND(m);
  trec_pref.bool_sauvegarde_incrementielle = 0;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(existe(l("plan.ato")));
  EXPECT_FALSE(existe(l("plan/plan.ato")));
  EXPECT_TRUE(existe(l("plan/plan#1.ato")));
  EXPECT_TRUE(existe(l("plan/plan#2.ato")));
  std::int32_t fichiers = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(l("plan")))
    if (e.is_regular_file()) ++fichiers;
  EXPECT_EQ(fichiers, 2);  // the two versions, nothing in a copy of the path
}

}  // namespace
