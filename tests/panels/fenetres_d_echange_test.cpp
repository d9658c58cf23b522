// The exchange windows of the control centre: the local list's rows and
// scroll bar, the remote list that tells a missing account or an
// unreachable server and closes, and the centre's three tiles against a
// server in memory (lists placed, rows clicked, drawings sent, downloaded
// and opened), without any network.

#include <gtest/gtest.h>

#include <algorithm>  // copy_n, min
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "centre_fixture.h"  // the control centre over a drawing window
#include "files/echange_ftp.h"
#include "files/fenetres_des_fichiers.h"
#include "foundation/uregedit.h"
#include "foundation/wutil.h"  // GetTickCount
#include "framework/window_list.h"  // TListe_des_fenetres
#include "panels/centre_tuiles.h"   // TFilenameControle
#include "panels/control_centre_sauvegarde.h"  // Get_Name_of_path
#include "panels/fenetres_d_echange.h"
#include "model/col_plan_fixture.h"  // carre
#include "platform/display/display.h"  // MonitorDesc
#include "platform/system/paths.h"     // to_linux_path
#include "platform/system/registry.h"
#include "platform/win/controls.h"  // SB_BOTTOM
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "../dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat

namespace {

class FenetresDEchange : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    garde_ = ouvreur_ftp;
  }
  void TearDown() override {
    ouvreur_ftp = garde_;
    for (const std::string& e : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << e;
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
  }
  void dessins(int n) {
    const std::string d = Get_Name_of_path(true);
    for (int i = 0; i < n; ++i) std::ofstream(d + "/d" + std::to_string(100 + i) + ".ato") << "x";
  }
  test_support::ScopedSettingsDirs reglages_;
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  TOuvreur_ftp garde_;
};

TEST_F(FenetresDEchange, LocalListOfAnEmptyFolderHoldsOnlyTheFolderRow) {
  auto* w = new TOpenAfile(nullptr);
  ASSERT_EQ(w->Nombre_de_lignes(), 1);
  EXPECT_EQ(w->Ligne(0)->libeler, "Répertoire...");
  EXPECT_EQ(w->Getstyle() & WS_VSCROLL, 0u);
  // A notch towards the user on a list that fits: the rows stay where they are.
  SendMessageA(w->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
  platform::run_until_idle();
  EXPECT_EQ(w->position, 0);
  EXPECT_EQ(w->Ligne_sous(0), 0);
  DestroyWindow(w->hwindow);
}

TEST_F(FenetresDEchange, TwentyOneRowsBringTheScrollBarAndRowsScrollByWholeRows) {
  dessins(20);  // with the folder row: 21 rows
  auto* w = new TOpenAfile(nullptr);
  ASSERT_EQ(w->Nombre_de_lignes(), 21);
  EXPECT_EQ(w->Ligne(1)->libeler, "d100");
  EXPECT_NE(w->Getstyle() & WS_VSCROLL, 0u);
  SendMessageA(w->hwindow, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(w->position, 1);
  EXPECT_EQ(w->Ligne_sous(0), 1) << "scrolled by one row";
  SendMessageA(w->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);  // a notch away from the user
  platform::run_until_idle();
  EXPECT_EQ(w->position, 0);
  DestroyWindow(w->hwindow);
}

TEST_F(FenetresDEchange, RemoteListWithoutAccountOrServerTellsItAndCloses) {
  int appels = 0;
  ouvreur_ftp = [&](const TCompte_d_echange&) -> std::unique_ptr<TConnexion_ftp> {
    ++appels;
    return nullptr;
  };
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  new TOpenDistantFtpdirectory(nullptr);
  platform::run_until_idle();
  EXPECT_EQ(appels, 0) << "no account in the settings: nobody is contacted";
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the message was shown";

  RegWritePrivateProfileString("Echange", "serveur", "127.0.0.1");
  RegWritePrivateProfileString("Echange", "utilisateur", "essai");
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  new TOpenDistantFtpdirectory(nullptr);
  platform::run_until_idle();
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "\"Vous n'est pas connecté a internet !\" was shown";
}

TEST_F(FenetresDEchange, ControlCentreCommandsReachTheWindows) {
  Installer_les_fenetres_d_echange();
  ASSERT_TRUE(fenetres_des_fichiers.ouvrir_un_fichier);
  ASSERT_TRUE(fenetres_des_fichiers.envoyer_des_fichiers);
  ASSERT_TRUE(fenetres_des_fichiers.dossier_distant);
  // An empty local folder: the send window says so and closes.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  fenetres_des_fichiers.envoyer_des_fichiers(nullptr);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

// A server in memory whose every write takes 700 ms of the clock.
class ConnexionLente : public TConnexion_ftp {
 public:
  class Fichier : public TFichier_distant {
   public:
    bool Ecrire(const char*, std::uint32_t n, std::uint32_t& ecrits) override {
      platform::advance_clock(700);
      ecrits = n;
      return true;
    }
    bool Lire(char*, std::uint32_t, std::uint32_t& lus) override {
      lus = 0;
      return true;
    }
    bool Fermer() override { return true; }
  };
  bool Changer_de_dossier(const std::string&) override { return true; }
  bool Creer_un_dossier(const std::string&) override { return true; }
  bool Lister(const std::string&, std::vector<TEntree_distante>&) override { return false; }
  std::unique_ptr<TFichier_distant> Ouvrir(const std::string&, bool) override { return std::make_unique<Fichier>(); }
};

// The summary's duration runs from the start, counted in whole seconds, to
// the end in milliseconds: the milliseconds of the end are kept.
TEST_F(FenetresDEchange, TheSendSummaryKeepsTheMillisecondsOfItsDuration) {
  Installer_les_fenetres_d_echange();
  RegWritePrivateProfileString("Echange", "serveur", "127.0.0.1");
  RegWritePrivateProfileString("Echange", "utilisateur", "essai");
  ouvreur_ftp = [](const TCompte_d_echange&) -> std::unique_ptr<TConnexion_ftp> {
    return std::make_unique<ConnexionLente>();
  };
  dessins(1);  // one drawing of one byte: one write
  LigneDEtatTemoin temoin;
  // The start falls 300 ms past a whole second.
  platform::advance_clock(1000 - wutil::GetTickCount() % 1000 + 300);
  fenetres_des_fichiers.envoyer_des_fichiers(nullptr);
  platform::run_until_idle();
  platform::advance_clock(20);  // the transfer starts on its timer (10 ms at the least)
  platform::run_until_idle();
  ASSERT_EQ(temoin.ligne.messages_et_temps.size(), 1u);
  EXPECT_EQ(temoin.ligne.messages_et_temps[0].first, "Envoi de 1 fichier(s) d'une capacité de 0 Kio en ");
  // 300 ms past the second it started in, the 20 ms and the write's 700
  // (whole seconds at both ends would say 1000).
  EXPECT_EQ(temoin.ligne.messages_et_temps[0].second, 1020);
  platform::advance_clock(1100);  // the window closes a second after its summary
  platform::run_until_idle();
}

}  // namespace

// ---- the control centre's exchange tiles, row clicks included ----------------------------

namespace {

// An exchange server in memory: files by their remote path.
struct Serveur {
  std::map<std::string, std::string> fichiers;
};

class ConnexionEnMemoire : public TConnexion_ftp {
 public:
  explicit ConnexionEnMemoire(Serveur& s) : s_(s) {}
  class Fichier : public TFichier_distant {
   public:
    Fichier(Serveur& s, std::string chemin, bool ecriture) : s_(s), chemin_(std::move(chemin)), ecriture_(ecriture) {
      if (!ecriture_) lu_ = s_.fichiers.at(chemin_);
    }
    bool Ecrire(const char* o, std::uint32_t n, std::uint32_t& ecrits) override {
      ecrit_.append(o, n);
      ecrits = n;
      return true;
    }
    bool Lire(char* o, std::uint32_t n, std::uint32_t& lus) override {
      lus = std::uint32_t(std::min<std::size_t>(n, lu_.size() - position_));
      std::copy_n(lu_.data() + position_, lus, o);
      position_ += lus;
      return true;
    }
    bool Fermer() override {
      if (ecriture_) s_.fichiers[chemin_] = ecrit_;
      return true;
    }

   private:
    Serveur& s_;
    std::string chemin_, lu_, ecrit_;
    bool ecriture_;
    std::size_t position_ = 0;
  };
  bool Changer_de_dossier(const std::string& d) override {
    courant_ = d;
    return true;
  }
  bool Creer_un_dossier(const std::string&) override { return true; }
  // "*." lists the folders under the current one, "*.ato" its files.
  bool Lister(const std::string& motif, std::vector<TEntree_distante>& e) override {
    const std::string debut = courant_ + "/";
    for (const auto& [chemin, octets] : s_.fichiers) {
      if (chemin.rfind(debut, 0) != 0) continue;
      const std::string reste = chemin.substr(debut.size());
      const auto barre = reste.find('/');
      if (motif == "*." && barre != std::string::npos) {
        const std::string dossier = reste.substr(0, barre);
        if (e.empty() || e.back().nom != dossier) e.push_back({dossier, 0});
      } else if (motif == "*.ato" && barre == std::string::npos) {
        e.push_back({reste, std::int64_t(octets.size())});
      }
    }
    return !e.empty();
  }
  std::unique_ptr<TFichier_distant> Ouvrir(const std::string& chemin, bool ecriture) override {
    if (!ecriture && s_.fichiers.count(chemin) == 0) return nullptr;
    return std::make_unique<Fichier>(s_, chemin, ecriture);
  }

 private:
  Serveur& s_;
  std::string courant_;
};

class EchangeParLeCentre : public centre::CentreTest {
 protected:
  void SetUp() override {
    CentreTest::SetUp();
    garde_ = ouvreur_ftp;
    RegWritePrivateProfileString("Echange", "serveur", "127.0.0.1");
    RegWritePrivateProfileString("Echange", "utilisateur", "essai");
    ouvreur_ftp = [this](const TCompte_d_echange&) -> std::unique_ptr<TConnexion_ftp> {
      return std::make_unique<ConnexionEnMemoire>(serveur_);
    };
  }
  void TearDown() override {
    for (const char* classe : {"WinBirdFtpfilesfound", "WinBirdFtpdirectory", "WinBirdOpenAfile"})
      if (HWND h = FindWindowA(classe, nullptr)) DestroyWindow(h);
    ouvreur_ftp = garde_;
    platform::reset_test_metrics();
    CentreTest::TearDown();
  }
  // The bytes of a drawing of n squares.
  static std::string dessin(int n) {
    tcol_plan plan;
    for (int i = 0; i < n; ++i) plan.calque(0)->metalist::insert(document::carre(1000 + 2000 * i, 1000, 1500));
    const std::string chemin = Get_Name_of_path(false) + "/source.ato";
    TArguments_export_ato a;
    a.nom_de_fichier = chemin;
    EXPECT_TRUE(Enregistrer_dans_un_fichier(plan, chemin, a));
    std::ifstream in(platform::to_linux_path(chemin), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void commande(WPARAM id) {
    SendMessageA(centre_->hwindow, WM_COMMAND, id, 0);
    platform::run_until_idle();
  }
  static TShowlist_of_item* liste(const char* classe) {
    return dynamic_cast<TShowlist_of_item*>(FindWindow(FindWindowA(classe, nullptr)));
  }
  static void cliquer(TShowlist_of_item* l, int y) {
    SendMessageA(l->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, y));
    platform::run_until_idle();
  }
  std::int32_t elements_du_dessin() { return Disque_window->wmsg.col_dessin->calque_actif()->count(); }

  Serveur serveur_;
  TOuvreur_ftp garde_;
};

// "Ouvrir": the local drawings, sorted after the folder row; a click on
// the line between two rows opens the lower row's drawing. With one
// monitor the list is centred in the full-screen client area and no wider
// than it less 50.
TEST_F(EchangeParLeCentre, TheOpenTileListsTheLocalDrawingsAndARowOpensItsDrawing) {
  platform::TestMetrics m;
  m.cx_fullscreen = 300;
  m.cy_fullscreen = 1000;
  platform::set_test_metrics(m);
  const std::string d = Get_Name_of_path(true);
  const std::string long_nom = "un_dessin_au_nom_assez_long_pour_la_largeur";
  for (const std::string& nom : {std::string("plan"), long_nom})
    std::ofstream(platform::to_linux_path(d + "/" + nom + ".ato"), std::ios::binary) << dessin(nom == "plan" ? 2 : 1);
  commande(9499);
  TShowlist_of_item* l = liste("WinBirdOpenAfile");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->Nombre_de_lignes(), 3);
  EXPECT_EQ(l->Ligne(1)->libeler, "plan");
  EXPECT_EQ(l->Ligne(2)->libeler, long_nom);
  RECT r{};
  GetWindowRect(l->hwindow, &r);
  EXPECT_EQ(r.right - r.left, 250);
  EXPECT_EQ(r.left, 25);
  EXPECT_EQ(r.top, (1000 - (r.bottom - r.top)) / 2);

  cliquer(l, 24);  // the edge between "Répertoire..." and "plan"
  EXPECT_EQ(elements_du_dessin(), 2);
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, 0.4);
}

// Each list closes by its title bar as by its own close: the desktop's
// request reaches it as the system close command, which its default
// handling turns into the close that destroys the window and frees it.
TEST_F(EchangeParLeCentre, TheListsCloseByTheirTitleBar) {
  std::ofstream(platform::to_linux_path(Get_Name_of_path(true) + "/plan.ato"), std::ios::binary) << dessin(1);
  commande(9499);
  TShowlist_of_item* l = liste("WinBirdOpenAfile");
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(platform::desktop_window_event(l->hwindow, platform::display::Event::Kind::close));
  platform::run_until_idle();
  EXPECT_EQ(FindWindowA("WinBirdOpenAfile", nullptr), nullptr);
  // Opened again, it lists and closes the same way.
  commande(9499);
  l = liste("WinBirdOpenAfile");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Nombre_de_lignes(), 2);
  ASSERT_TRUE(platform::desktop_window_event(l->hwindow, platform::display::Event::Kind::close));
  platform::run_until_idle();
  EXPECT_EQ(FindWindowA("WinBirdOpenAfile", nullptr), nullptr);
}

// "Recevoir": the exchange's folders, one row each; a click lists the
// folder's drawings, a click on one downloads it into a folder of that
// name under the local drawings folder and opens it. With two monitors
// the list is centred on the one under the pointer.
TEST_F(EchangeParLeCentre, TheReceiveTileListsFoldersAndFilesAndARowDownloadsItsDrawing) {
  platform::TestMetrics m;
  platform::display::MonitorDesc second;
  second.bounds = RECT{1920, 0, 3200, 1024};
  second.work = RECT{1920, 0, 3200, 984};
  m.monitors.push_back(second);
  platform::set_test_metrics(m);
  SetCursorPos(2500, 500);
  platform::run_until_idle();
  serveur_.fichiers["/_send_/poste/croquis.ato"] = dessin(3);
  serveur_.fichiers["/_send_/atelier/vide.ato"] = dessin(1);
  commande(9463);
  TShowlist_of_item* dossiers = liste("WinBirdFtpdirectory");
  ASSERT_NE(dossiers, nullptr);
  ASSERT_EQ(dossiers->Nombre_de_lignes(), 2);
  EXPECT_NE(dynamic_cast<TName_of_distant_directory*>(dossiers->Ligne(0)), nullptr);
  EXPECT_EQ(dossiers->Ligne(1)->libeler, "poste");
  RECT r{};
  GetWindowRect(dossiers->hwindow, &r);
  EXPECT_EQ(r.left, 1920 + (1280 - (r.right - r.left)) / 2);
  EXPECT_EQ(r.top, (1024 - (r.bottom - r.top)) / 2);

  cliquer(dossiers, 24 + 12);
  TShowlist_of_item* fichiers = liste("WinBirdFtpfilesfound");
  ASSERT_NE(fichiers, nullptr);
  ASSERT_EQ(fichiers->Nombre_de_lignes(), 1);
  EXPECT_EQ(fichiers->Ligne(0)->libeler, "croquis.ato");

  cliquer(fichiers, 12);
  EXPECT_TRUE(std::filesystem::exists(platform::to_linux_path(Get_Name_of_path(true) + "/poste/croquis.ato")));
  EXPECT_EQ(elements_du_dessin(), 3);
  EXPECT_DOUBLE_EQ(Disque_window->wmsg.zoom_coef, 0.4);
}

// "Envoyer": every local drawing goes to this computer's folder of the
// exchange, byte for byte; the window closes a second after its summary.
TEST_F(EchangeParLeCentre, TheSendTileSendsTheLocalDrawingsToThisComputersFolder) {
  const std::string octets = dessin(1);
  std::ofstream(platform::to_linux_path(Get_Name_of_path(true) + "/a.ato"), std::ios::binary) << octets;
  commande(9462);
  platform::advance_clock(20);  // the transfer starts on its timer
  platform::run_until_idle();
  const std::string distant = "/_send_/" + Nom_de_l_ordinateur() + "/a.ato";
  ASSERT_EQ(serveur_.fichiers.count(distant), 1u);
  EXPECT_EQ(serveur_.fichiers[distant], octets);
  EXPECT_NE(FindWindowA("ZizireBirdSendFtpfiles", nullptr), nullptr);
  platform::advance_clock(1100);
  platform::run_until_idle();
  EXPECT_EQ(FindWindowA("ZizireBirdSendFtpfiles", nullptr), nullptr);
}

}  // namespace
