// The exchange windows of the control centre: the local list's rows and
// scroll bar, and the remote list that tells a missing account or an
// unreachable server and closes, without any network.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "files/echange_ftp.h"
#include "files/fenetres_des_fichiers.h"
#include "foundation/uregedit.h"
#include "foundation/wutil.h"  // GetTickCount
#include "framework/window_list.h"  // TListe_des_fenetres
#include "panels/centre_tuiles.h"   // TFilenameControle
#include "panels/control_centre_sauvegarde.h"  // Get_Name_of_path
#include "panels/fenetres_d_echange.h"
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
