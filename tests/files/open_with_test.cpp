// The outside programs of an extension on a made-up desktop (desktop
// entries, MIME globs, default programs and programs on the PATH in a
// throw-away folder), the open-with chooser's lines, names and resolution
// text, and the launches it makes, checked on the launch record; the
// release of the press that picked a line, over a drawing window.

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv

#include <cstring>  // strlen
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "files/open_with.h"
#include "framework/occupation.h"  // services_d_occupation
#include "files/programmes_exterieurs.h"
#include "foundation/trace_log.h"
#include "foundation/u_date.h"
#include "foundation/uregedit.h"
#include "framework/associations.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/col_plan.h"
#include "platform/system/command_mapper.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"  // run_until_idle
#include "platform/win/win.h"
#include "support/checkers.h"     // lire
#include "support/fenetres.h"     // controles_qui_se_chevauchent
#include "support/golden.h"       // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempFolder
#include "view/disque_window.h"
#include "view/disque_window_fixture.h"  // vue::FenetreTest: a drawing window

namespace {

using Textes = std::vector<std::string>;

class Bureau : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    for (const char* v : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char* a = std::getenv(v);
      avant_.push_back({v, a != nullptr ? std::optional<std::string>(a) : std::nullopt});
    }
    ::setenv("PATH", (dossier_ / "bin").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dossier_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (dossier_ / "share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dossier_ / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (dossier_ / "etc").c_str(), 1);
    for (const char* p : {"krita", "gimp-2.10", "libreoffice", "gedit"}) programme(p);
    entree("org.kde.krita.desktop", "Krita", "krita %F", "image/png;", "krita");
    entree("gimp.desktop", "GNU Image Manipulation Program", "gimp-2.10 %U", "image/png;image/svg+xml;");
    entree("libreoffice-draw.desktop", "LibreOffice Draw", "libreoffice --draw %U",
           "application/vnd.oasis.opendocument.graphics;");
    entree("org.gnome.gedit.desktop", "Éditeur de texte", "gedit %U", "text/plain;");
    entree("sans-exec.desktop", "Sans Exec", "", "image/png;");
    entree("absent.desktop", "Absent", "programme-absent %f", "image/png;");
    ecrire("share/mime/globs2",
           "# shared-mime-info\n50:image/png:*.png\n50:image/jpeg:*.jpg\n50:image/jpeg:*.jpeg\n"
           "50:text/plain:*.txt\n50:image/svg+xml:*.svg\n");
    ecrire("config/mimeapps.list", "[Default Applications]\ntext/plain=org.gnome.gedit.desktop;\n");
    platform::set_desktop_launches_recorded(1);
    platform::clear_launch_log();
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    fenetres_.reset();
    ouvrir_avec_plusieurs_programmes = nullptr;
    platform::set_desktop_launches_recorded(-1);
    for (const auto& [nom, valeur] : avant_) {
      if (valeur) ::setenv(nom.c_str(), valeur->c_str(), 1);
      else ::unsetenv(nom.c_str());
    }
    platform::registry_reset();
  }
  void ecrire(const std::string& chemin, const std::string& texte) {
    const std::string p = dossier_ / chemin;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << texte;
  }
  void programme(const std::string& nom) {
    ecrire("bin/" + nom, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(dossier_ / ("bin/" + nom), std::filesystem::perms::owner_all);
  }
  void entree(const std::string& id, const std::string& nom, const std::string& exec, const std::string& types,
              const std::string& icone = "") {
    std::string t = "[Desktop Entry]\nType=Application\nName=" + nom + "\n";
    if (!exec.empty()) t += "Exec=" + exec + "\n";
    if (!icone.empty()) t += "Icon=" + icone + "\n";
    t += "MimeType=" + types + "\n[Desktop Action new]\nExec=autre\n";
    ecrire("share/applications/" + id, t);
  }
  std::string app(const std::string& id) { return dossier_ / ("share/applications/" + id); }
  static void valeur(const char* cle, const std::string& v) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, cle, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()), DWORD(v.size() + 1));
    RegCloseKey(h);
  }
  static std::string cle(const char* section, const std::string& nom) {
    char v[1025] = {};
    RegGetPrivateProfileString(section, nom.c_str(), "", v, sizeof v);
    return v;
  }

  test_support::ScopedSettingsDirs reglages_{"ouvrir-avec"};
  test_support::TempFolder dossier_{"bureau"};
  std::vector<std::pair<std::string, std::optional<std::string>>> avant_;
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(Bureau, CandidatesOfEachExtension) {
  struct Cas {
    const char* extension;
    Textes liste;  // after the explorer
    std::int32_t compteur;
  } cas[] = {
      // No group of detectors for ".jpeg", and no desktop entry for its type.
      {".jpeg", {}, 1},
      {".zzz", {}, 1},
      // The text program twice (the text files' default, then NotePad's
      // stand-in); ".txt" ends its group with the office suite.
      {".txt", {app("org.gnome.gedit.desktop"), app("org.gnome.gedit.desktop"), app("libreoffice-draw.desktop")}, 4},
      {".ato", {app("org.gnome.gedit.desktop"), app("org.gnome.gedit.desktop")}, 3},
      // Gimp_Alpha, Libre_Office_Rozo, Krita, Gimp_2_8 and Open_Office; the
      // entry without Exec and the one naming a missing program are left out.
      {".png",
       {app("gimp.desktop"), app("libreoffice-draw.desktop"), app("org.kde.krita.desktop"), app("gimp.desktop"),
        app("libreoffice-draw.desktop")},
       6},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> liste;
    EXPECT_EQ(open_and_enum_key(c.extension, liste), c.compteur) << c.extension;
    Textes attendu{kExplorateur};
    attendu.insert(attendu.end(), c.liste.begin(), c.liste.end());
    EXPECT_EQ(liste, attendu) << c.extension;
  }
  // The tool bar's busy sign, blue, brackets the search.
  std::vector<std::string> etats;
  services_d_occupation = {[&](COLORREF c) { etats.push_back("occupe " + std::to_string(c)); },
                           [&] { etats.push_back("libre"); }};
  std::vector<std::string> liste;
  open_and_enum_key(".png", liste);
  services_d_occupation = {};
  EXPECT_EQ(etats, (std::vector<std::string>{"occupe " + std::to_string(0xFF0000), "libre"}));
}

TEST_F(Bureau, RegistryDetectorsAndThePathStandIn) {
  // A registered GIMP command whose program exists is taken as it is
  // registered (quotes kept, its %1 cut); a program found on the PATH alone
  // stands for a detector without desktop entry.
  const std::string gimp = platform::to_windows_path((dossier_ / "bin/gimp-2.10"));
  valeur("GIMP2.alpha\\shell\\open\\command", "\"" + gimp + "\" \"%1\"");
  programme("inkscape");
  std::vector<std::string> liste;
  open_and_enum_key(".svg", liste);
  EXPECT_NE(std::find(liste.begin(), liste.end(), "\"" + gimp + "\""), liste.end());
  EXPECT_NE(std::find(liste.begin(), liste.end(), dossier_ / "bin/inkscape"), liste.end());
  EXPECT_EQ(Type_mime_de_l_extension(".SVG"), "image/svg+xml");
  EXPECT_EQ(Programmes_par_defaut("text/plain"), Textes{"org.gnome.gedit.desktop"});
}

TEST_F(Bureau, TheChooserKeepsEachProgramOnceAndNamesIt) {
  std::vector<std::string> liste;
  open_and_enum_key(".png", liste);
  TD_Open_with d(nullptr, liste, "/tmp/a.png", -1, -1);
  d.entrees = Entrees_de_bureau();
  d.Rechercher_les_extensions();
  EXPECT_EQ(liste, (Textes{kExplorateur, app("gimp.desktop"), app("libreoffice-draw.desktop"),
                           app("org.kde.krita.desktop")}));
  d.Lecture_des_icones();
  Textes noms;
  for (const auto& l : d.ma_liste_de_nom_et_d_icone) noms.push_back(l->nom);
  EXPECT_EQ(noms, (Textes{"Explorateur de fichiers...", "Gimp", "Krita", "LibreOffice Draw"}));

  struct Nom {
    const char* candidat;
    const char* nom;
  } regles[] = {
      {"C:\\Corel\\painter\\krita.exe", "Krita"},  // the first rule wins
      {"C:\\Adobe\\Photoshop.exe", "Adobe Photoshop"},
      {"C:\\gs\\bin\\gswin64.exe", "GhostScript"},
      {"\"C:\\Program Files\\GIMP 2\\bin\\gimp-2.10.exe\" \"%1\"", "Gimp"},
      {kExplorateur, "Explorateur de fichiers..."},
      {"C:\\Outils\\Visionneuse.exe", "C:\\outils\\visionneuse"},
      {"monoutil", "MONOUTIL"},
      {"C:\\Zizire\\bin\\Drumvel.exe", "Drumvel..."},
  };
  for (const Nom& r : regles) EXPECT_STREQ(d.Ligne_du_candidat(r.candidat)->nom, r.nom) << r.candidat;
  // The program's own viewer is started under its own launch name.
  EXPECT_EQ(d.Lancer(*d.Ligne_du_candidat("C:\\Zizire\\bin\\Drumvel.exe")), "Drumvel...");
}

// A program registered with its DDE switch is known by its file name: a
// later copy of it goes, another program's "/dde" command stays.
TEST_F(Bureau, ARepeatedProgramIsKnownByItsFileNameBeforeItsDdeSwitch) {
  std::vector<std::string> liste{"C:\\Jasc\\psp.exe /dde", "C:\\Autre\\PSP.EXE", "C:\\Corel\\coreldrw.exe /dde"};
  TD_Open_with d(nullptr, liste, "/tmp/a.png", -1, -1);
  d.Rechercher_les_extensions();
  EXPECT_EQ(liste, (Textes{"C:\\Jasc\\psp.exe /dde", "C:\\Corel\\coreldrw.exe /dde"}));
}

// A program no rule names starts from the command registered for it: the
// file takes the place of "%1" (or "%L") with the command's other arguments
// kept around it, or comes last; the DDE switch goes. The registered
// program is this one, which the command mapper starts with its arguments.
TEST_F(Bureau, TheGeneralLaunchPutsTheFileInThePlaceOfItsPlaceholder) {
  const std::string outil = platform::executable_path();
  const std::string fichier = dossier_ / "plan d'été.png";
  const struct {
    std::string commande;
    Textes argv;
  } cas[] = {
      {"\"" + outil + "\" -ouvrir \"%1\" -fin", {outil, "-ouvrir", fichier, "-fin"}},
      {outil + " --fichier=%L", {outil, "--fichier=" + fichier}},
      {outil + " -n", {outil, "-n", fichier}},
      {outil + " /dde", {outil, fichier}},
  };
  for (const auto& c : cas) {
    valeur("Applications\\monoutil\\shell\\open\\command", c.commande);
    std::vector<std::string> liste;
    TD_Open_with d(nullptr, liste, fichier, -1, -1);
    platform::clear_launch_log();
    EXPECT_EQ(d.Lancer(TNom_icone("MONOUTIL", "monoutil", nullptr)), "") << c.commande;
    const std::vector<platform::LaunchRecord> log = platform::launch_log();
    ASSERT_EQ(log.size(), 1u) << c.commande;
    EXPECT_EQ(log[0].argv, c.argv) << c.commande;
  }
}

// A plotter file given to the program that reads it as ".hgl": the copy is
// made beside the file (a point in its folder's name cuts nothing) under a
// name of its own, and a ".hgl" already there stays as it was.
TEST_F(Bureau, APlotterFileIsCopiedBesideItUnderAFreeName) {
  ecrire("trace.v2/plan.plt", "PLT");
  ecrire("trace.v2/plan.hgl", "autre");
  std::vector<std::string> liste;
  TD_Open_with d(nullptr, liste, platform::to_windows_path(dossier_ / "trace.v2/plan.plt"), -1, -1);
  d.Lancer(TNom_icone("Paint Shop Pro", "C:\\Jasc\\psp.exe", nullptr));
  EXPECT_EQ(test_support::lire(dossier_ / "trace.v2/plan.hgl"), "autre");
  EXPECT_EQ(test_support::lire(dossier_ / "trace.v2/plan 2.hgl"), "PLT");
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "trace.hgl"));
}

TEST_F(Bureau, ResolutionAndSizeText) {
  ecrire("k.png", std::string(1024, 'x'));
  ecrire("o.png", std::string(1023, 'x'));
  std::vector<std::string> liste;
  struct Cas {
    std::string fichier;
    std::int32_t x, y;
    std::string texte;
  } cas[] = {
      {dossier_ / "k.png", 1000, 1000, "Résolution 1000 x  1000 = 1 000 000 Pixels Taille du fichier : 1 Kio"},
      {dossier_ / "o.png", 1, 1, "Résolution 1 x  1 = 1 Pixel Taille du fichier : 1023 Octets"},
      {dossier_ / "absent.png", 2, 3, "Résolution 2 x  3 = 6 Pixels"},
      {dossier_ / "k.png", -1, -1, ""},
      {dossier_ / "k.png", 0, 0, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TD_Open_with(nullptr, liste, c.fichier, c.x, c.y).Texte_de_resolution(), c.texte);
}

// Runs the chooser on the file and picks its line of that index.
void choisir(const std::string& fichier, const std::string& extension, int ligne, std::int32_t x, std::int32_t y,
             std::string* resolution = nullptr) {
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();  // the set-up runs from a posted message
    HWND liste = GetDlgItem(dlg, 200);
    if (resolution != nullptr) {
      char t[256] = {};
      GetWindowTextA(GetDlgItem(dlg, 120), t, sizeof t);
      *resolution = t;
    }
    ASSERT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0), 4);
    SendMessageA(liste, LB_SETCURSEL, WPARAM(ligne), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(200, LBN_SELCHANGE), LPARAM(liste));
  }));
  EXPECT_TRUE(Ouvrir_avec_de_multiple_programme_et_choisir(nullptr, extension, fichier, x, y));
}

TEST_F(Bureau, ChoosingALineStartsTheProgramLogsAndRemembersIt) {
  installer_les_programmes_exterieurs();
  const std::string fichier = dossier_ / "photo d'été \"1\".png";
  ecrire("photo d'été \"1\".png", std::string(1024, 'x'));
  std::string resolution;
  choisir(fichier, ".png", 2, 1000, 1000, &resolution);  // Explorateur, Gimp, Krita, LibreOffice Draw
  EXPECT_EQ(resolution, "Résolution 1000 x  1000 = 1 000 000 Pixels Taille du fichier : 1 Kio");
  const std::vector<platform::LaunchRecord> log = platform::launch_log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().argv, (Textes{dossier_ / "bin/krita", fichier}));
  EXPECT_EQ(log.back().outcome, platform::LaunchRecord::Outcome::Recorded);
  EXPECT_EQ(cle("Open with", "Krita"), app("org.kde.krita.desktop"));
  EXPECT_EQ(cle("Open with", "Krita_view"), fichier);
  char jour[40] = {};
  date_to_pchar_inverser_yyyy_mm_dd(jour);
  const std::string journal =
      test_support::lire(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + jour + ".txt"));
  EXPECT_NE(journal.find("Lancement - Krita - "), std::string::npos);

  // The explorer shows the file selected in its folder (the folder alone
  // when no file manager answers), remembered as "Internet explorer".
  choisir(fichier, ".png", 0, -1, -1);
  const Textes montrer = platform::launch_log().back().argv;
  ASSERT_EQ(montrer.size(), 6u);
  EXPECT_EQ(montrer[0], "/bin/sh");
  EXPECT_EQ(montrer[4], "file://" + dossier_.path() + "/photo%20d%27%C3%A9t%C3%A9%20%221%22.png");
  EXPECT_EQ(montrer[5], dossier_.path());
  EXPECT_EQ(cle("Open with", "Internet explorer_view"), fichier);

  // With a drawing window, the time the user took stays on the status line
  // (the window's time displays get it as "Refexion").
  {
    LigneDEtatTemoin temoin;
    auto fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = new tcol_plan();
    TDisque_window* const fenetre_avant = Disque_window;
    Disque_window = fenetre.get();
    choisir(fichier, ".png", 1, -1, -1);
    Disque_window = fenetre_avant;
    ASSERT_FALSE(temoin.ligne.messages_et_temps.empty());
    EXPECT_EQ(temoin.ligne.messages_et_temps.back().first, "Temps de réflexion");
  }

  // The hook is what the lower folders call.
  ouvrir_avec_plusieurs_programmes = nullptr;
  EXPECT_FALSE(Ouvrir_avec_de_multiple_programme(nullptr, ".png", fichier, -1, -1));
}


// The labels are whole on one line in the dialog's font, which is wider
// here than the one the dialog was laid out for: "Nom du fichier :" before
// the file's name.
TEST_F(Bureau, TheFileNameLabelIsWholeBesideTheName) {
  const std::string fichier = dossier_ / "a.png";
  ecrire("a.png", "x");
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    HWND libelle = GetDlgItem(dlg, 600), nom = GetDlgItem(dlg, 300);
    char t[64] = {};
    GetWindowTextA(libelle, t, sizeof t);
    EXPECT_STREQ(t, "Nom du fichier :");
    HDC dc = GetDC(libelle);
    HGDIOBJ avant = SelectObject(dc, HGDIOBJ(SendMessageA(libelle, WM_GETFONT, 0, 0)));
    SIZE taille{};
    GetTextExtentPoint32A(dc, t, int(std::strlen(t)), &taille);
    SelectObject(dc, avant);
    ReleaseDC(libelle, dc);
    RECT l{}, n{};
    GetWindowRect(libelle, &l);
    GetWindowRect(nom, &n);
    EXPECT_LE(taille.cx, l.right - l.left) << "the label wraps";
    EXPECT_LE(l.right, n.left) << "the label runs under the name";
    EXPECT_EQ(test_support::controles_qui_se_chevauchent(dlg), Textes{});
    SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  }));
  EXPECT_FALSE(Ouvrir_avec_de_multiple_programme_et_choisir(nullptr, ".png", fichier, -1, -1));
}

// The chooser over a drawing window, on a desktop with one image program
// besides the explorer.
class ChoixSurLeDessin : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    for (const char* v : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char* a = std::getenv(v);
      avant_.push_back({v, a != nullptr ? std::optional<std::string>(a) : std::nullopt});
      ::setenv(v, (dossier_ / v).c_str(), 1);
    }
    const std::string krita = dossier_ / "PATH/krita";
    std::filesystem::create_directories(dossier_ / "PATH");
    std::filesystem::create_directories(dossier_ / "XDG_DATA_DIRS/applications");
    std::filesystem::create_directories(dossier_ / "XDG_DATA_DIRS/mime");
    std::ofstream(krita) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(krita, std::filesystem::perms::owner_all);
    std::ofstream(dossier_ / "XDG_DATA_DIRS/applications/org.kde.krita.desktop")
        << "[Desktop Entry]\nType=Application\nName=Krita\nExec=krita %F\nMimeType=image/png;\n";
    std::ofstream(dossier_ / "XDG_DATA_DIRS/mime/globs2") << "50:image/png:*.png\n";
    platform::set_desktop_launches_recorded(1);
    hote_ = new Twindow(nullptr, "hote", 0, 0, 1300, 900, false, true, nullptr, -1);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(hote_);
    fenetre.reset(d);
    Disque_window = d;
    // The chooser only: the program's other start-up readings stay out.
    ouvrir_avec_plusieurs_programmes = Ouvrir_avec_de_multiple_programme_et_choisir;
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    ouvrir_avec_plusieurs_programmes = nullptr;
    DestroyWindow(hote_->hwindow);  // frees the drawing window with it
    (void)fenetre.release();
    Disque_window = nullptr;
    platform::set_desktop_launches_recorded(-1);
    for (const auto& [nom, valeur] : avant_) {
      if (valeur) ::setenv(nom.c_str(), valeur->c_str(), 1);
      else ::unsetenv(nom.c_str());
    }
    FenetreTest::TearDown();
  }

  test_support::TempFolder dossier_{"choix-sur-le-dessin"};
  std::vector<std::pair<std::string, std::optional<std::string>>> avant_;
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  Twindow* hote_ = nullptr;
};

// The chooser closes on the press that picks a line; the release then comes
// to the drawing window beneath it, which saw no press: it leaves the
// drawing as it was (neither a tool's release nor a modified mark).
TEST_F(ChoixSurLeDessin, TheReleaseAfterALinePickedWithTheMouseLeavesTheDrawingAlone) {
  const std::string fichier = dossier_ / "photo.png";
  std::ofstream(fichier) << "x";
  ShowWindow(hote_->hwindow, SW_SHOW);
  RECT tout{};
  GetClientRect(hote_->hwindow, &tout);
  MoveWindow(fenetre->hwindow, 0, 0, tout.right, tout.bottom, TRUE);
  ShowWindow(fenetre->hwindow, SW_SHOW);
  platform::run_until_idle();
  fenetre->ReSet_dirty();
  journal.clear();
  POINT ligne{};
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();  // the set-up runs from a posted message
    HWND liste = GetDlgItem(dlg, 200);
    ASSERT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0), 2);
    RECT r{};
    SendMessageA(liste, LB_GETITEMRECT, 1, LPARAM(&r));
    ligne = {r.left + 40, (r.top + r.bottom) / 2};
    ClientToScreen(liste, &ligne);
    platform::mouse_move(ligne.x, ligne.y);
    platform::mouse_press(platform::MouseButton::left);
  }));
  EXPECT_TRUE(Ouvrir_avec_de_multiple_programme(fenetre->hwindow, ".png", fichier, 0, 0));
  POINT p = ligne;
  ScreenToClient(fenetre->hwindow, &p);
  RECT c{};
  GetClientRect(fenetre->hwindow, &c);
  ASSERT_TRUE(PtInRect(&c, p)) << "the chooser lay over the drawing window";
  platform::mouse_release(platform::MouseButton::left);
  platform::run_until_idle();
  EXPECT_FALSE(fenetre->Is_Dirty);
  EXPECT_EQ(journal, std::vector<std::string>{});
  // A click of its own in the drawing still marks it, as before.
  platform::mouse_click(ligne.x, ligne.y);
  platform::run_until_idle();
  EXPECT_TRUE(fenetre->Is_Dirty);
}

}  // namespace
